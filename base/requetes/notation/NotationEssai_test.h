// Test support of the grading queries: a planning base with a grid from Monday 1 September
// 2025 (44 weeks), helpers that add the marking side's articles, and lesson and absence
// queries whose durations the test chooses and whose calls it records.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/requetes/Requetes_CalculMoyenne.h"
#include "base/requetes/notation/Requetes_Notation.h"
#include "base/tables/TableQV_Appreciation.h"
#include "base/tables/TableQV_CalendrierNotation.h"
#include "base/tables/TableQV_Devoir.h"
#include "base/tables/TableQV_DevoirDeRattrapage.h"
#include "base/tables/TableQV_GenreNotation.h"
#include "base/tables/TableQV_MaquetteBulletin.h"
#include "base/tables/TableQV_MaquetteBulletinMultiAnnee.h"
#include "base/tables/TableQV_ModuleNotation.h"
#include "base/tables/TableQV_NiveauMention.h"
#include "base/tables/TableQV_NoteDEleve.h"
#include "base/tables/TableQV_NoteDeRattrapageDEleve.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_PeriodeNotation.h"
#include "base/tables/TableQV_RelationCoordinateurPromotion.h"
#include "base/tables/TableQV_RelationDevoirRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationEleveRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationEleveServiceNotation.h"
#include "base/tables/TableQV_RelationHistoriqueRessourceEleve.h"
#include "base/tables/TableQV_RelationModuleNotationEleve.h"
#include "base/tables/TableQV_RelationPeriodeNotationModuleNotation.h"
#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_RelationRessourceMaquetteBulletin.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "base/tables/TableQV_RelationRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationRessourceServiceNotation.h"
#include "base/tables/TableQV_RelationServiceNotationGenreNotation.h"
#include "base/tables/TableQV_RelationServiceNotationModuleNotation.h"
#include "base/tables/TableQV_RelationServicesNotation.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_ServiceNotation.h"
#include "base/tables/TableQV_ValidationECTS.h"
#include "model/domains/Calendrier.h"
#include "model/records/TransactionBaseMemoire.h"

namespace qv::essai_notation {

using namespace essai_base_qv;

inline const TDateTime KLundi = EncoderDate(2025, 9, 1);
inline TDateTime Date(int AMois, int AJour) { return EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour); }
inline TDateTime Heures(double AHeures) { return AHeures / 24; }

// The lessons of a student as the test sets them; each call is recorded.
class TSeanceEssai : public TRequetesSeance {
public:
  struct TypeAppel {
    uint32_t Eleve;
    std::vector<uint32_t> Ressources;
    uint32_t Matiere;
    TDateTime Du, Au;
  };
  std::function<TypeDureesSeances(const TypeAppel&)> FDurees;
  mutable std::vector<TypeAppel> FAppels;
  TypeDureesSeances DureeSeancesEleveEntreDates(uint32_t AEleve, std::span<const uint32_t> ARessources, uint32_t AMatiere,
                                                TDateTime ADu, TDateTime AAu) const override {
    FAppels.push_back({AEleve, {ARessources.begin(), ARessources.end()}, AMatiere, ADu, AAu});
    return FDurees ? FDurees(FAppels.back()) : TypeDureesSeances{};
  }
};

// The absences of a student as the test sets them, in the order of the four durations.
class TAbsenceEssai : public TRequetesAbsenceEleve {
public:
  std::function<TypeDureesAbsences(uint32_t, TDateTime, TDateTime)> FDurees;
  mutable int32_t FAppels = 0;
  void DureesAbsencesEntreDates(uint32_t AEleve, std::span<const uint32_t>, uint32_t, TDateTime ADu, TDateTime AAu,
                                TypeDuree& A1, TypeDuree& A2, TypeDuree& A3, TypeDuree& A4) const override {
    ++FAppels;
    const TypeDureesAbsences L = FDurees ? FDurees(AEleve, ADu, AAu) : TypeDureesAbsences{};
    A1 = L[0], A2 = L[1], A3 = L[2], A4 = L[3];
  }
};

using TRequetesPropres = std::unique_ptr<TRequetesXi, TLibererObjet>;

struct TBaseNotationEssai {
  TComposantsEssai FComposants;
  TBasePropre FBase = CreerBase(FComposants);
  TBaseXiQV& B = *FBase;
  TRequetesPropres FSeance{Creer<TSeanceEssai>()};
  TRequetesPropres FAbsence{Creer<TAbsenceEssai>()};
  TRequetesPropres FRequetesEssai;

  TBaseNotationEssai() {
    TSetupBaseXi::AffecterTransactionBase(B, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(&B)));
    for (int32_t I = 0; I < B.NombreParametres(); ++I) B.Parametres(I)->SetBaseTrans(B.TransactionBase().Get());
    TypeParametresGrilleNouvelleBase G;
    G.Init(KLundi, 62, 2, 10, 44, 1.0 / 24);
    B.FParametresTemps->Reinitialiser(G);
    B.FParametresNotation->SetBaremeNotation(20);
    B.FParametresNotation->SetSeuilNotation(10);
    B.FParametresNotation->SetInvPrecisionNotation(100);
  }

  // The base's own grading queries.
  TRequetesNotation& N() const { return *B.Requete<TRequetesNotation>(); }
  TSeanceEssai& Seance() const { return static_cast<TSeanceEssai&>(*FSeance); }
  TAbsenceEssai& Absence() const { return static_cast<TAbsenceEssai&>(*FAbsence); }
  // Grading queries over the same base, with the lessons and absences of the test.
  TRequetesNotation& NE() {
    if (!FRequetesEssai)
      FRequetesEssai.reset(Creer<TRequetesNotation>(
          B.Requete<TRequetesCalculMoyenne>(), B.Requete<TRequetesEleves>(), B.Requete<TRequetesRessources>(),
          B.Requete<TRequetesClasses>(), &Absence(), B.Requete<TRequetesRetardEleve>(), &Seance(), B.FParametresTemps,
          B.FParametresNotation, B.FParametresConfiguration, T<TXiAppreciation>(), T<TXiDevoir>(), T<TXiDevoirDeRattrapage>(),
          T<TXiNiveauMention>(), T<TXiNoteDEleve>(), T<TXiNoteDeRattrapageDEleve>(), T<TXiPeriodeNotation>(),
          T<TXiCalendrierNotation>(), T<TXiGenreNotation>(), T<TXiServiceNotation>(), T<TXiRelationServicesNotation>(),
          T<TXiModuleNotation>(), T<TXiMaquetteBulletin>(), T<TXiMaquetteBulletinMultiAnnee>(),
          T<TXiRelationHistoriqueRessourceEleve>(), T<TXiRelationPeriodeNotationModuleNotation>(),
          T<TXiRelationPeriodeNotationServiceNotation>(), T<TXiRelationRessourceEleve>(),
          T<TXiRelationRessourcePeriodeNotation>(), T<TXiRelationEleveRessourcePeriodeNotation>(),
          T<TXiRelationRessourceServiceNotation>(), T<TXiRelationServiceNotationGenreNotation>(),
          T<TXiRelationServiceNotationModuleNotation>(), T<TXiRelationEleveServiceNotation>(),
          T<TXiRelationDevoirRessourcePeriodeNotation>(), T<TXiRelationCoordinateurPromotion>(), T<TXiRessource>(),
          T<TXiRelationRessourceMaquetteBulletin>(), T<TXiRelationModuleNotationEleve>(), T<TXiValidationECTS>()));
    return static_cast<TRequetesNotation&>(*FRequetesEssai);
  }

  template <class X>
  X* T() const {
    return B.Table<X>();
  }
  template <class X, class R>
  uint32_t Ajouter(R ARecord) {
    const uint32_t L = T<X>()->AjouterArticleAvecNouvelIdent(&ARecord);
    if (L == 0) throw Exception("ajout refusé");
    return L;
  }
  template <class X, class R>
  void Modifier(uint32_t ANumero, const std::function<void(R&)>& AChangement) {
    R L = T<X>()->ArticleExistant(ANumero);
    AChangement(L);
    T<X>()->Modifier(ANumero, L);
  }

  uint32_t Ressource(TypeGenreRessource AGenre, bool AValidationECTS = false) {
    TypeRessource L;
    L.Genre = AGenre;
    L.ValidationModuleAvecECTS = AValidationECTS;
    return Ajouter<TXiRessource>(L);
  }
  // A TD group or option of a class, in the class's partition.
  uint32_t PartieDe(uint32_t AClasse, TypeGenreRessource AGenre = TD) {
    uint32_t P = 0;
    const std::vector<uint32_t> LPartitions = T<TXiPartition>()->ListeParClasse(AClasse);
    P = LPartitions.empty() ? Ajouter<TXiPartition>(TypePartition{0, "", AClasse, false}) : LPartitions.front();
    const uint32_t R = Ressource(AGenre);
    Ajouter<TXiRelationRessourcePartition>(TypeRelationRessourcePartition{0, R, P});
    return R;
  }
  uint32_t Calendrier(TypeGenreCalendrierNotation AGenre = GC_CalendrierAnnuel, const std::string& ALibelle = "Semestres",
                      uint32_t AAnnee = 0) {
    TypeCalendrierNotation L{0, ALibelle, AGenre, 0, AAnnee};
    return Ajouter<TXiCalendrierNotation>(L);
  }
  uint32_t Periode(uint32_t ACalendrier, TDateTime ADebut, TDateTime AFin, const std::string& ALibelle = "") {
    static int LCompteur = 0;
    TypePeriodeNotation L;
    L.Libelle = ALibelle.empty() ? "Période " + std::to_string(++LCompteur) : ALibelle;
    L.NumeroCalendrierNotation = ACalendrier;
    L.GenreCalendrierNotation = T<TXiCalendrierNotation>()->GenreCalendrier(ACalendrier);
    L.DateDebut = ADebut;
    L.DateFin = AFin;
    return Ajouter<TXiPeriodeNotation>(L);
  }
  uint32_t ClassePeriode(uint32_t AClasse, uint32_t APeriode, bool ACloture = false, TDateTime ADebut = 0, TDateTime AFin = 0,
                         TypeGenreTableHistorique AGenre = TH_Promo) {
    TypeRelationRessourcePeriodeNotation L;
    L.NumeroRessource = AClasse;
    L.GenreRessourceHistorique = AGenre;
    L.NumeroPeriodeNotation = APeriode;
    L.NumeroCalendrierNotation = T<TXiPeriodeNotation>()->CalendrierDePeriode(APeriode);
    L.DateDebut = ADebut;
    L.DateFin = AFin;
    L.EstCloture = ACloture;
    return Ajouter<TXiRelationRessourcePeriodeNotation>(L);
  }
  uint32_t Service(uint32_t AMatiere = 1, TypeNote ABareme = 20, TypeParametresMalusAbsences AMalus = {1.0, 10, false, true, false}) {
    TypeServiceNotation L;
    L.NumeroMatiere = AMatiere;
    L.Bareme = ABareme;
    L.Coefficient = 1;
    L.ParametresMalusDAbsences = AMalus;
    return Ajouter<TXiServiceNotation>(L);
  }
  void SousService(uint32_t APere, uint32_t AFils) {
    Ajouter<TXiRelationServicesNotation>(TypeRelationServicesNotation{0, AFils, APere});
  }
  void Public(uint32_t AService, uint32_t ARessource, TypeGenreTableHistorique AGenre = TH_Promo) {
    Ajouter<TXiRelationRessourceServiceNotation>(TypeRelationRessourceServiceNotation{0, AService, ARessource, AGenre});
  }
  uint32_t ServicePeriode(uint32_t AService, uint32_t APeriode, bool AActive = true, TypeCoefficient ACoefficient = 1,
                          bool AMoyenneParSousMatiere = true) {
    TypeRelationPeriodeNotationServiceNotation L;
    L.NumeroServiceNotation = AService;
    L.NumeroPeriodeNotation = APeriode;
    L.NumeroCalendrierNotation = T<TXiPeriodeNotation>()->CalendrierDePeriode(APeriode);
    L.PeriodeActive = AActive;
    L.MoyenneParSousMatiere = AMoyenneParSousMatiere;
    L.CoefficientService = ACoefficient;
    return Ajouter<TXiRelationPeriodeNotationServiceNotation>(L);
  }
  uint32_t Devoir(uint32_t AService, TDateTime ADate) {
    TypeDevoir L;
    L.NumeroServiceNotation = AService;
    L.DateDevoir = ADate;
    return Ajouter<TXiDevoir>(L);
  }
  void DevoirPeriode(uint32_t ADevoir, uint32_t ARessource, uint32_t APeriode) {
    Ajouter<TXiRelationDevoirRessourcePeriodeNotation>(TypeRelationDevoirRessourcePeriodeNotation{
        0, ADevoir, ARessource, TH_Promo, APeriode, T<TXiPeriodeNotation>()->CalendrierDePeriode(APeriode)});
  }
  uint32_t Module(uint32_t AClasse, const std::string& ALibelle = "UE") {
    static uint32_t LOrdre = 0;
    TypeModuleNotation L;
    L.Libelle = ALibelle;
    L.NumeroRessource = AClasse;
    L.GenreRessourceHistorique = TH_Promo;
    L.Ordre = ++LOrdre;
    return Ajouter<TXiModuleNotation>(L);
  }
  void ModuleService(uint32_t AModule, uint32_t AService, uint32_t APere = 0) {
    static uint32_t LOrdre = 0;
    Ajouter<TXiRelationServiceNotationModuleNotation>(TypeRelationServiceNotationModuleNotation{0, AService, AModule, APere, ++LOrdre});
  }
  void ModulePeriode(uint32_t AModule, uint32_t APeriode, TypeCoefficient ACoefficient) {
    TypeRelationPeriodeNotationModuleNotation L;
    L.NumeroModuleNotation = AModule;
    L.NumeroPeriodeNotation = APeriode;
    L.Coefficient = ACoefficient;
    Ajouter<TXiRelationPeriodeNotationModuleNotation>(L);
  }
  uint32_t Membre(uint32_t AEleve, uint32_t ARessource, TDateTime ADebut = 0, TDateTime AFin = 0) {
    TIntervalDatetimeDynArray LDates;
    if (ADebut != 0 || AFin != 0) LDates.push_back({ADebut, AFin});
    return Ajouter<TXiRelationRessourceEleve>(
        TypeRelationRessourceEleve{0, T<TXiRessource>()->GenreRessource(ARessource), ARessource, AEleve, std::move(LDates)});
  }
};

}  // namespace qv::essai_notation
