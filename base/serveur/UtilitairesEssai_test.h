// Test support for the base's utilities: a planning base with a grid of 10 one-hour
// sequences of 2 places from Monday 1 September 2025 (44 weeks) and its transaction object,
// helpers that add resources, courses and their relations, and a placement engine whose
// answers the test chooses.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/serveur/MoteurPlacementBaseQV.h"
#include "base/tables/CoursEssai_test.h"
#include "base/tables/TableQV_CoutHoraire.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationCoutProfesseur.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_Ressource.h"
#include "model/domains/UtilitairesValeurs.h"
#include "model/records/EmpreinteBaseXi.h"
#include "model/records/TransactionBaseMemoire.h"

namespace qv::essai_utilitaires {

using namespace essai_base_qv;

inline const TDateTime KLundi = EncoderDate(2025, 9, 1);

// An engine whose answers the test sets; it counts the calls it receives.
class TMoteurEssai : public TAvecInterfaces<TObjetInterfacable, IMoteurPlacementBase> {
public:
  TMoteurEssai() : TAvecInterfaces(true) {}
  std::function<std::vector<TypeElementDiagnosticCours>(uint32_t, const TypeDomaine&)> FDiagnostic;
  std::function<std::vector<TypeCardinalDomaine>(uint32_t, const TypeDomaine&, int32_t)> FGenants;
  std::function<TypeDuree(uint32_t, uint32_t, const TypeDomaine&, bool&)> FDuree;
  std::vector<uint32_t> FLiensActualises;
  int32_t FAppelsGenants = 0;

  std::vector<TypeElementDiagnosticCours> DiagnostiquerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override {
    return FDiagnostic ? FDiagnostic(ANumeroCours, ADomaine) : std::vector<TypeElementDiagnosticCours>{};
  }
  std::vector<TypeCardinalDomaine> GetGenantsDirects(uint32_t ANumeroCours, const TypeDomaine& ADomaine, int32_t APlace,
                                                     const TypeDomaine&, TypeOptionsEvaluation) override {
    ++FAppelsGenants;
    return FGenants ? FGenants(ANumeroCours, ADomaine, APlace) : std::vector<TypeCardinalDomaine>{};
  }
  bool EstSymptomeMatiere(TypeSymptome ASymptome) override {
    return ASymptome == _DMatieresIncompatibles || ASymptome == _DMaxHeureJourMatiere || ASymptome == _DMaxHeureHebdoMatiere;
  }
  void ActualiserLiensPourLaRessource(uint32_t ANumeroRessource) override { FLiensActualises.push_back(ANumeroRessource); }
  TypeDuree DureeProfesseurDansCours(uint32_t AProfesseur, uint32_t ACours, const TypeDomaine& ADomaine,
                                     const TypeOptionsArrondiDuree&, bool& AAvecArrondi) override {
    AAvecArrondi = false;
    return FDuree ? FDuree(AProfesseur, ACours, ADomaine, AAvecArrondi) : 0;
  }
};

struct TBaseUtilitairesEssai {
  TComposantsEssai FComposants;
  TBasePropre FBase = CreerBase(FComposants);
  TBaseXiQV& B = *FBase;

  TBaseUtilitairesEssai() {
    TSetupBaseXi::AffecterTransactionBase(B, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(&B)));
    for (int32_t I = 0; I < B.NombreParametres(); ++I) B.Parametres(I)->SetBaseTrans(B.TransactionBase().Get());
    TypeParametresGrilleNouvelleBase G;
    G.Init(KLundi, 62, 2, 10, 44, 1.0 / 24);
    B.FParametresTemps->Reinitialiser(G);
  }

  // The engine the utilities will find in the base's extensions.
  TRef<TMoteurEssai> InstallerMoteur() {
    TRef<TMoteurEssai> L(Creer<TMoteurEssai>());
    B.Extensions().AjouterExtension(IMoteurPlacementBase::IID, TRef<IInterface>(static_cast<IMoteurPlacementBase*>(L.Get())));
    return L;
  }

  template <class X, class R>
  uint32_t Ajouter(R ARecord) {
    const uint32_t L = B.Table<X>()->AjouterArticleAvecNouvelIdent(&ARecord);
    if (L == 0) throw Exception("ajout refusé");
    return L;
  }
  uint32_t Ressource(TypeGenreRessource AGenre, uint32_t ACout = 0) {
    TypeRessource L{};
    L.Genre = AGenre;
    L.NumeroCoutHoraire = ACout;
    return Ajouter<TXiRessource>(L);
  }
  uint32_t Cout(double AValeur) {
    static int LCompteur = 0;
    return Ajouter<TXiCoutHoraire>(TypeCoutHoraire{0, gch_Prof, "Tarif " + std::to_string(++LCompteur), AValeur});
  }
  // A placed simple course at APlace over ASemaines, ADuree places long.
  uint32_t Cours(TypeDomaine ASemaines, int32_t APlace = 0, int32_t ADuree = 2,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, TypeEtatCours AEtat = TypeEtatCours::Pose) {
    if (!FReferencesCours) FReferencesCours = essai_tables::TReferencesCoursEssai::Creer(B);
    TypeCours L = FReferencesCours->Cours();
    L.ParenteCours = AParente;
    L.Etat = AEtat;
    L.DomaineCours = ASemaines;
    L.DomainePotentiel = ASemaines;
    L.Place = APlace;
    L.Duree = ADuree;
    L.NombreSemaines = ASemaines.NombreCycles();
    return Ajouter<TXiCours>(L);
  }
  uint32_t Relation(uint32_t ARessource, uint32_t ACours, TypeDomaine ASemaines, int32_t AOrdre = 1) {
    return Ajouter<TXiRelationCours>(TypeRelationCours{0, ARessource, ACours, AOrdre, ASemaines});
  }
  uint32_t Membre(uint32_t AEleve, uint32_t ARessource, TIntervalDatetimeDynArray ADates) {
    return Ajouter<TXiRelationRessourceEleve>(
        TypeRelationRessourceEleve{0, B.Table<TXiRessource>()->GenreRessource(ARessource), ARessource, AEleve, std::move(ADates)});
  }
  uint32_t CoutProfesseur(uint32_t AProfesseur, uint32_t APromotion, uint32_t ACout) {
    return Ajouter<TXiRelationCoutProfesseur>(TypeRelationCoutProfesseur{0, AProfesseur, APromotion, ACout});
  }
  // The first day of week AWeek.
  static TDateTime Semaine(int AWeek) { return KLundi + 7.0 * (AWeek - 1); }
  std::optional<essai_tables::TReferencesCoursEssai> FReferencesCours;
  std::string Empreinte() { return CalculerEmpreinteBaseXiMinimale(B.ListeTables()); }
};

}  // namespace qv::essai_utilitaires
