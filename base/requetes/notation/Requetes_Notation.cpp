#include "base/requetes/notation/Requetes_Notation.h"

#include <algorithm>
#include <functional>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresTemps.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/requetes/Requetes_CalculMoyenne.h"
#include "base/tables/TableQV_Appreciation.h"
#include "base/tables/TableQV_CalendrierNotation.h"
#include "base/tables/TableQV_Devoir.h"
#include "base/tables/TableQV_MaquetteBulletin.h"
#include "base/tables/TableQV_ModuleNotation.h"
#include "base/tables/TableQV_NiveauMention.h"
#include "base/tables/TableQV_PeriodeNotation.h"
#include "base/tables/TableQV_RelationDevoirRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationHistoriqueRessourceEleve.h"
#include "base/tables/TableQV_RelationModuleNotationEleve.h"
#include "base/tables/TableQV_RelationPeriodeNotationModuleNotation.h"
#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_RelationRessourceMaquetteBulletin.h"
#include "base/tables/TableQV_RelationRessourcePeriodeNotation.h"
#include "base/tables/TableQV_RelationRessourceServiceNotation.h"
#include "base/tables/TableQV_RelationServiceNotationModuleNotation.h"
#include "base/tables/TableQV_RelationServicesNotation.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_ServiceNotation.h"
#include "base/tables/TableQV_ValidationECTS.h"
#include "core/base/HashMap.h"
#include "core/base/vocabulary/OptionsDebug.h"

namespace qv {

namespace {

// A duration counts when it is above a tenth of a microsecond.
constexpr TypeDuree KDureeNulle = 1.1574074074074076e-12;

bool EstPublicNote(TypeGenreRessource AGenre) { return AGenre == qv::Classe || AGenre == TD || AGenre == Option; }

// The fold of the values of one coefficient: the empty mark is skipped, the first other value
// is taken, a later different one (bit for bit) makes the result MarqueValeursMultiples.
class TValeurCommune {
public:
  // False once the values disagree: nothing can change the result any more.
  bool Ajouter(TypeNote AValeur) {
    if (NotesIdentiques(AValeur, MarqueNoteVide)) return true;
    if (NotesIdentiques(FValeur, MarqueNoteVide))
      FValeur = AValeur;
    else if (!NotesIdentiques(FValeur, AValeur))
      FValeur = MarqueValeursMultiples;
    return !NotesIdentiques(FValeur, MarqueValeursMultiples);
  }
  TypeNote Valeur() const { return FValeur; }

private:
  TypeNote FValeur = MarqueNoteVide;
};

void AjouterDurees(TypeDureesManquees& A, const TypeDureesManquees& B) {
  for (size_t I = 0; I < A.size(); ++I) A[I] += B[I];
}

}  // namespace

// A sub-service to measure: its subject and its audience. The same subject taught to the same
// audience is measured once.
struct TIdSousService {
  uint32_t NumeroMatiere = 0;
  TypeEnsemble<uint32_t> ListePublics;
  friend bool operator==(const TIdSousService& A, const TIdSousService& B) {
    return A.NumeroMatiere == B.NumeroMatiere && A.ListePublics == B.ListePublics;
  }
};

template <>
struct THachageDefaut<TIdSousService> {
  size_t operator()(const TIdSousService& A) const {
    size_t H = std::hash<uint32_t>{}(A.NumeroMatiere);
    for (uint32_t N : A.ListePublics) H = H * 31 + std::hash<uint32_t>{}(N);
    return H;
  }
};

TRequetesNotation::TRequetesNotation(
    TRequetesCalculMoyenne* ACalculMoyenne, TRequetesEleves* AEleves, TRequetesRessources* ARessources, TRequetesClasses* AClasses,
    TRequetesAbsenceEleve* AAbsenceEleve, TRequetesRetardEleve* ARetardEleve, TRequetesSeance* ASeance,
    TParametresTemps* AParametresTemps, TParametresNotation* AParametresNotation, TParametresConfiguration* AParametresConfiguration,
    TXiAppreciation* AAppreciations, TXiDevoir* ADevoirs, TXiDevoirDeRattrapage* ADevoirsDeRattrapage,
    TXiNiveauMention* ANiveauxMention, TXiNoteDEleve* ANotes, TXiNoteDeRattrapageDEleve* ANotesDeRattrapage,
    TXiPeriodeNotation* APeriodes, TXiCalendrierNotation* ACalendriers, TXiGenreNotation* AGenres, TXiServiceNotation* AServices,
    TXiRelationServicesNotation* ASousServices, TXiModuleNotation* AModules, TXiMaquetteBulletin* AMaquettes,
    TXiMaquetteBulletinMultiAnnee* AMaquettesMultiAnnees, TXiRelationHistoriqueRessourceEleve* AHistoriques,
    TXiRelationPeriodeNotationModuleNotation* AModulesParPeriode, TXiRelationPeriodeNotationServiceNotation* AServicesParPeriode,
    TXiRelationRessourceEleve* AMembres, TXiRelationRessourcePeriodeNotation* AClassesParPeriode,
    TXiRelationEleveRessourcePeriodeNotation* AElevesParPeriode, TXiRelationRessourceServiceNotation* ARessourcesDesServices,
    TXiRelationServiceNotationGenreNotation* AGenresDesServices, TXiRelationServiceNotationModuleNotation* AServicesDesModules,
    TXiRelationEleveServiceNotation* AElevesDesServices, TXiRelationDevoirRessourcePeriodeNotation* ADevoirsParPeriode,
    TXiRelationCoordinateurPromotion* ACoordinateurs, TXiRessource* ATableRessources,
    TXiRelationRessourceMaquetteBulletin* AMaquettesDesClasses, TXiRelationModuleNotationEleve* AModulesDesEleves,
    TXiValidationECTS* AValidationsECTS)
    : FCalculMoyenne(ACalculMoyenne), FEleves(AEleves), FRessources(ARessources), FClasses(AClasses), FAbsenceEleve(AAbsenceEleve),
      FRetardEleve(ARetardEleve), FSeance(ASeance), FParametresTemps(AParametresTemps), FParametresNotation(AParametresNotation),
      FParametresConfiguration(AParametresConfiguration), FAppreciations(AAppreciations), FDevoirs(ADevoirs),
      FDevoirsDeRattrapage(ADevoirsDeRattrapage), FNiveauxMention(ANiveauxMention), FNotes(ANotes),
      FNotesDeRattrapage(ANotesDeRattrapage), FPeriodes(APeriodes), FCalendriers(ACalendriers), FServices(AServices),
      FGenres(AGenres), FSousServices(ASousServices), FModules(AModules), FMaquettes(AMaquettes),
      FMaquettesMultiAnnees(AMaquettesMultiAnnees), FHistoriques(AHistoriques), FModulesParPeriode(AModulesParPeriode),
      FServicesParPeriode(AServicesParPeriode), FMembres(AMembres), FClassesParPeriode(AClassesParPeriode),
      FElevesParPeriode(AElevesParPeriode), FRessourcesDesServices(ARessourcesDesServices), FGenresDesServices(AGenresDesServices),
      FServicesDesModules(AServicesDesModules), FElevesDesServices(AElevesDesServices), FDevoirsParPeriode(ADevoirsParPeriode),
      FCoordinateurs(ACoordinateurs), FTableRessources(ATableRessources), FMaquettesDesClasses(AMaquettesDesClasses),
      FModulesDesEleves(AModulesDesEleves), FValidationsECTS(AValidationsECTS) {}

// ---------------------------------------------------------------------------------------------
// Shared lookups

uint32_t TRequetesNotation::RessourcePrincipale(uint32_t ARessource) const {
  return FRessources->NumeroRessourcePrincipale(ARessource);
}

std::vector<uint32_t> TRequetesNotation::PublicsDuService(uint32_t AService) const {
  std::vector<uint32_t> L;
  for (uint32_t R : FRessourcesDesServices->RelationsDuService(AService)) {
    const TypeRelationRessourceServiceNotation& LRelation = FRessourcesDesServices->ArticleExistant(R);
    if (LRelation.GenreRessourceHistorique == TH_Promo &&
        FTableRessources->Existe(LRelation.NumeroRessource) &&
        EstPublicNote(FTableRessources->GenreRessource(LRelation.NumeroRessource)))
      L.push_back(LRelation.NumeroRessource);
  }
  return L;
}

TypeEnsemble<uint32_t> TRequetesNotation::RessourcesPrincipalesDuService(uint32_t AService) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : ListeRessourcesPrincipalesNotees(AService)) L.Add(R);
  return L;
}

std::vector<uint32_t> TRequetesNotation::ServicesDuModule(uint32_t AModule) const {
  std::vector<uint32_t> L;
  for (uint32_t R : FServicesDesModules->ListePar(1, 1, &TypeRelationServiceNotationModuleNotation::NumeroModuleNotation, AModule))
    L.push_back(FServicesDesModules->ArticleExistant(R).NumeroServiceNotation);
  return L;
}

std::vector<uint32_t> TRequetesNotation::ModulesDuService(uint32_t AService) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : FServicesDesModules->RelationsDuService(AService))
    L.Add(FServicesDesModules->ArticleExistant(R).NumeroModuleNotation);
  return L.Items();
}

uint32_t TRequetesNotation::RelationServicePeriode(uint32_t AService, uint32_t APeriode) const {
  return FServicesParPeriode->RelationDeCle(APeriode, FPeriodes->CalendrierDePeriode(APeriode), AService);
}

bool TRequetesNotation::ServiceActifSurPeriode(uint32_t AService, uint32_t APeriode) const {
  if (APeriode == 0) return false;
  const TypeRelationPeriodeNotationServiceNotation* L =
      FServicesParPeriode->ArticleDeNumero(RelationServicePeriode(AService, APeriode), mlNil);
  return L && L->PeriodeActive;
}

// The periods of the service's relations in annual or imported calendars; 0 for a relation
// of a whole calendar.
std::vector<uint32_t> TRequetesNotation::PeriodesDuService(uint32_t AService) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : FServicesParPeriode->RelationsDuService(AService)) {
    const uint32_t P = FServicesParPeriode->ArticleExistant(R).NumeroPeriodeNotation;
    if (P == 0 || FPeriodes->GenreCalendrierPeriode(P) != GC_CalendrierMultiAnnee) L.Add(P);
  }
  return L.Items();
}

TypeGenreCalendrierNotation TRequetesNotation::GenreCalendrierDePeriode(uint32_t APeriode) const {
  return FCalendriers->GenreCalendrier(FPeriodes->CalendrierDePeriode(APeriode));
}

bool TRequetesNotation::EstPeriodeImportee(uint32_t APeriode) const { return FPeriodes->EstPeriodeImportee(APeriode); }

bool TRequetesNotation::EstCalendrierMultiAnnee(uint32_t ACalendrier) const {
  return FCalendriers->Existe(ACalendrier) && FCalendriers->GenreCalendrier(ACalendrier) == GC_CalendrierMultiAnnee;
}

bool TRequetesNotation::EstPeriodeMultiAnnee(uint32_t APeriode) const {
  return EstCalendrierMultiAnnee(FPeriodes->CalendrierDePeriode(APeriode));
}

bool TRequetesNotation::ClasseCloturee(uint32_t AClasse, uint32_t APeriode) const {
  return FClassesParPeriode->EstCloturee(AClasse, APeriode);
}

// The periods of a class, ascending: those of annual calendars, or those without calendar.
std::vector<uint32_t> TRequetesNotation::PeriodesDeLaClasseSelonCalendrier(uint32_t AClasse, bool AAnnuelles) const {
  std::vector<uint32_t> L;
  for (uint32_t P : FClassesParPeriode->PeriodesDeLaRessource(AClasse, TH_Promo)) {
    const uint32_t C = FPeriodes->CalendrierDePeriode(P);
    if (!FPeriodes->Existe(P)) continue;
    if (AAnnuelles ? C != 0 && FCalendriers->GenreCalendrier(C) == GC_CalendrierAnnuel && FCalendriers->Existe(C) : C == 0)
      L.push_back(P);
  }
  return L;
}

uint32_t TRequetesNotation::CalendrierAnnuelDeLaClasse(uint32_t AClasse) const {
  const std::vector<uint32_t> L = PeriodesDeLaClasseSelonCalendrier(AClasse, true);
  return L.empty() ? 0 : FPeriodes->CalendrierDePeriode(L.front());
}

std::vector<uint32_t> TRequetesNotation::PeriodesDuDevoir(uint32_t ADevoir) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : FDevoirsParPeriode->RelationsDuDevoir(ADevoir))
    L.Add(FDevoirsParPeriode->ArticleExistant(R).NumeroPeriodeNotation);
  return L.Items();
}

bool TRequetesNotation::DevoirAPeriodeDeGenre(uint32_t ADevoir, TypeGenreCalendrierNotation AGenre) const {
  for (uint32_t P : PeriodesDuDevoir(ADevoir)) {
    const uint32_t C = FPeriodes->CalendrierDePeriode(P);
    if (FCalendriers->Existe(C) && FCalendriers->GenreCalendrier(C) == AGenre) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Modules and services

std::vector<uint32_t> TRequetesNotation::ListeElementsNotationDePeriode(uint32_t AClasse) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t M : FModules->ListeModules(AClasse, TH_Promo)) L.Add(M);
  TypeEnsemble<uint32_t> LMultiAnnees;
  for (uint32_t M : L)
    for (uint32_t R : FModulesParPeriode->RelationsDuModule(M)) {
      const TypeRelationPeriodeNotationModuleNotation& LRelation = FModulesParPeriode->ArticleExistant(R);
      if (EstPeriodeMultiAnnee(LRelation.NumeroPeriodeNotation)) {
        LMultiAnnees.Add(M);
        break;
      }
    }
  return (L - LMultiAnnees).Items();
}

uint32_t TRequetesNotation::PremierNumeroCommun(uint32_t ARessource, uint32_t AService) const {
  if (!FServices->Existe(AService)) return 0;
  uint32_t LService = AService;
  if (const uint32_t LPere = FSousServices->ServicePere(AService)) LService = LPere;
  const std::vector<uint32_t> LModules = ModulesDuService(LService);
  const std::vector<uint32_t> LDeLaClasse = ListeElementsNotationDePeriode(RessourcePrincipale(ARessource));
  const TypeEnsemble<uint32_t> LCommuns =
      TypeEnsemble<uint32_t>(std::span<const uint32_t>(LModules)) * TypeEnsemble<uint32_t>(std::span<const uint32_t>(LDeLaClasse));
  return LCommuns.IsEmpty() ? 0 : LCommuns[0];
}

uint32_t TRequetesNotation::ModuleParLibelle(uint32_t AClasse, const std::string& ALibelle) const {
  for (uint32_t M : ListeElementsNotationDePeriode(AClasse))
    if (FModules->ArticleExistant(M).Libelle == ALibelle) return M;
  return 0;
}

std::vector<uint32_t> TRequetesNotation::ListeRessourcesPrincipalesNotees(uint32_t AService) const {
  std::vector<uint32_t> L;
  for (uint32_t R : PublicsDuService(AService)) L.push_back(RessourcePrincipale(R));
  return L;
}

std::vector<uint32_t> TRequetesNotation::ServicesDesModulesDeLaClasse(uint32_t ARessource) const {
  if (!FTableRessources->Existe(ARessource) || FTableRessources->GenreRessource(ARessource) != qv::Classe) return {};
  std::vector<uint32_t> L;
  for (uint32_t M : ListeElementsNotationDePeriode(ARessource)) {
    const std::vector<uint32_t> LServices = ServicesDuModule(M);
    L.insert(L.end(), LServices.begin(), LServices.end());
  }
  return L;
}

bool TRequetesNotation::ServicePartageSurPeriode(uint32_t AService, uint32_t APeriode, uint32_t ARessource) const {
  for (uint32_t C : RessourcesPrincipalesDuService(AService))
    if (C != ARessource && FClassesParPeriode->ChercherRelationClasse(C, APeriode) != 0) return true;
  return false;
}

bool TRequetesNotation::ServicePartageSurCalendrier(uint32_t AService, uint32_t ACalendrier, uint32_t ARessource) const {
  for (uint32_t C : RessourcesPrincipalesDuService(AService))
    if (C != ARessource && CalendrierAnnuelDeLaClasse(C) == ACalendrier) return true;
  return false;
}

int32_t TRequetesNotation::IndiceDernierSousServiceDuModule(uint32_t AModule, uint32_t AServicePere) const {
  const auto N = static_cast<int32_t>(FServicesDesModules->ServicesDuModule(AModule, AServicePere).size());
  return N == 0 ? 0 : N - 1;
}

std::vector<uint32_t> TRequetesNotation::DevoirsDuService(uint32_t AService, bool AOrdreInverse) const {
  std::vector<uint32_t> L = FDevoirs->ListeParServiceNotation(AService);
  for (uint32_t LFils : FSousServices->ServicesFils(AService)) {
    const std::vector<uint32_t> LDuFils = FDevoirs->ListeParServiceNotation(LFils);
    L.insert(L.end(), LDuFils.begin(), LDuFils.end());
  }
  L = FDevoirs->TrierParDate(L);
  if (AOrdreInverse) std::reverse(L.begin(), L.end());
  return L;
}

std::vector<uint32_t> TRequetesNotation::DevoirsDuServiceFiltres(uint32_t AService, uint32_t APeriode, uint32_t ACalendrier,
                                                                 uint32_t ARessource) const {
  std::vector<uint32_t> L;
  for (uint32_t D : DevoirsDuService(AService, false))
    if (DevoirRattacheAPeriode(D, ACalendrier, APeriode, ARessource)) L.push_back(D);
  return L;
}

// Whether one of the assessment's relations with the period names a current resource owned
// by ARessource (any resource when it is 0).
bool TRequetesNotation::DevoirRattacheALaPeriode(uint32_t ADevoir, uint32_t APeriode, uint32_t ARessource) const {
  for (uint32_t R : FDevoirsParPeriode->RelationsDuDevoir(ADevoir)) {
    const TypeRelationDevoirRessourcePeriodeNotation& LRelation = FDevoirsParPeriode->ArticleExistant(R);
    if (LRelation.NumeroPeriodeNotation != APeriode || LRelation.GenreRessourceHistorique != TH_Promo) continue;
    if (ARessource == 0 || RessourcePrincipale(LRelation.NumeroRessource) == ARessource) return true;
  }
  return false;
}

bool TRequetesNotation::DevoirRattacheAPeriode(uint32_t ADevoir, uint32_t ACalendrier, uint32_t APeriode,
                                               uint32_t ARessource) const {
  if (!FDevoirs->Existe(ADevoir)) return false;
  if (ACalendrier == 0 && APeriode == 0) return true;
  if (APeriode != 0) return DevoirRattacheALaPeriode(ADevoir, APeriode, ARessource);
  for (uint32_t P : FPeriodes->PeriodesTrieesDuCalendrier(ACalendrier, false))
    if (DevoirRattacheALaPeriode(ADevoir, P, ARessource)) return true;
  return false;
}

bool TRequetesNotation::ASousServices(uint32_t AService) const { return FSousServices->ASousServices(AService); }

bool TRequetesNotation::EstSousService(uint32_t AService) const { return FSousServices->ExisteRelation(AService); }

bool TRequetesNotation::AppreciationParSousService(uint32_t AService) const {
  const TypeServiceNotation* L = FServices->ArticleDeNumero(AService, mlNil);
  if (!L) return false;
  if (L->AvecParamParDefaut) return FParametresNotation->GetAppreciationSousService();
  return L->OptionsAffichage.AppreciationParSousService;
}

bool TRequetesNotation::AppreciationSaisissableSurService(uint32_t AService) const {
  if (!FServices->Existe(AService)) return false;
  const uint32_t LPere = FSousServices->ServicePere(AService);
  return LPere == 0 || AppreciationParSousService(LPere);
}

bool TRequetesNotation::ProfesseurDuService(uint32_t AService, uint32_t ARessource) const {
  if (!FTableRessources->Existe(ARessource) || FTableRessources->GenreRessource(ARessource) != Professeur) return false;
  for (uint32_t R : FRessourcesDesServices->RelationsDuService(AService)) {
    const TypeRelationRessourceServiceNotation& LRelation = FRessourcesDesServices->ArticleExistant(R);
    if (LRelation.NumeroRessource == ARessource && LRelation.GenreRessourceHistorique == TH_Promo) return true;
  }
  return false;
}

std::vector<uint32_t> TRequetesNotation::ClassesNoteesDeLEleve(uint32_t AEleve) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : FMembres->ListePar(2, 1, &TypeRelationRessourceEleve::NumeroEleve, AEleve)) {
    const uint32_t LRessource = FMembres->ArticleExistant(R).NumeroRessource;
    if (!FRessourcesDesServices->RelationsDeLaRessource(LRessource, TH_Promo).empty()) L.Add(RessourcePrincipale(LRessource));
  }
  return L.Items();
}

// ---------------------------------------------------------------------------------------------
// Periods, calendars and closing

uint32_t TRequetesNotation::PeriodeCorrespondante(uint32_t APeriode, uint32_t ACalendrier) const {
  const TypePeriodeNotation* LPeriode = FPeriodes->ArticleDeNumero(APeriode, mlNil);
  if (!LPeriode) return 0;
  for (uint32_t P : FPeriodes->ListeParCalendrier(ACalendrier)) {
    const TypePeriodeNotation& L = FPeriodes->ArticleExistant(P);
    if (L.DateDebut == LPeriode->DateDebut && L.DateFin == LPeriode->DateFin) return P;
  }
  return 0;
}

bool TRequetesNotation::CalendriersEquivalents(uint32_t ACalendrierA, uint32_t ACalendrierB) const {
  if (ACalendrierA == ACalendrierB) return false;
  for (uint32_t C : {ACalendrierA, ACalendrierB})
    if (!FCalendriers->Existe(C) || FCalendriers->EstCalendrierImporte(C) || FCalendriers->CalendrierCorrespondant(C) != 0)
      return false;
  const std::vector<uint32_t> LPeriodesA = FPeriodes->ListeParCalendrier(ACalendrierA);
  if (LPeriodesA.size() != FPeriodes->ListeParCalendrier(ACalendrierB).size()) return false;
  return std::all_of(LPeriodesA.begin(), LPeriodesA.end(),
                     [&](uint32_t P) { return PeriodeCorrespondante(P, ACalendrierB) != 0; });
}

bool TRequetesNotation::ServiceClotureSurPeriode(uint32_t APeriode, uint32_t AService) const {
  for (uint32_t C : RessourcesPrincipalesDuService(AService)) {
    const TypeRelationRessourcePeriodeNotation* L =
        FClassesParPeriode->ArticleDeNumero(FClassesParPeriode->ChercherRelationClasse(C, APeriode), mlNil);
    if (L && !L->EstCloture) return false;
  }
  return true;
}

bool TRequetesNotation::ServiceNonClotureSurPeriode(uint32_t AService, uint32_t APeriode) const {
  if (EstPeriodeImportee(APeriode)) return false;
  for (uint32_t C : RessourcesPrincipalesDuService(AService))
    if (ClasseCloturee(C, APeriode)) return false;
  return true;
}

bool TRequetesNotation::ServiceSansPeriodeCloturee(uint32_t AService) const {
  const TypeEnsemble<uint32_t> LClasses = RessourcesPrincipalesDuService(AService);
  for (uint32_t P : PeriodesDuService(AService)) {
    if (!ServiceActifSurPeriode(AService, P)) continue;
    for (uint32_t C : LClasses)
      if (ClasseCloturee(C, P)) return false;
  }
  return true;
}

bool TRequetesNotation::ServiceADesDevoirsSurPeriodeCloturee(uint32_t AService) const {
  const TypeEnsemble<uint32_t> LClasses = RessourcesPrincipalesDuService(AService);
  std::vector<uint32_t> LDevoirs;
  for (uint32_t P : PeriodesDuService(AService)) {
    if (!ServiceActifSurPeriode(AService, P)) continue;
    for (uint32_t C : LClasses) {
      if (!ClasseCloturee(C, P)) continue;
      if (LDevoirs.empty()) LDevoirs = DevoirsDuService(AService, false);
      for (uint32_t D : LDevoirs)
        if (DevoirRattacheALaPeriode(D, P, C)) return true;
    }
  }
  return false;
}

bool TRequetesNotation::ServiceUniquementSurPeriodesImportees(uint32_t AService) const {
  std::vector<uint32_t> L = PeriodesDuService(AService);
  std::erase(L, 0u);
  return !L.empty() && std::all_of(L.begin(), L.end(), [this](uint32_t P) { return EstPeriodeImportee(P); });
}

bool TRequetesNotation::ServiceAPeriodesMultiAnnees(uint32_t AService) const {
  for (uint32_t R : FServicesParPeriode->RelationsDuService(AService)) {
    const TypeRelationPeriodeNotationServiceNotation& L = FServicesParPeriode->ArticleExistant(R);
    if (L.NumeroPeriodeNotation != 0 && FPeriodes->GenreCalendrierPeriode(L.NumeroPeriodeNotation) == GC_CalendrierMultiAnnee)
      return true;
    if (EstCalendrierMultiAnnee(L.NumeroCalendrierNotation)) return true;
  }
  return false;
}

bool TRequetesNotation::DevoirSurPeriodeCloturee(uint32_t ADevoir) const {
  const uint32_t LService = FDevoirs->ServiceNotationDuDevoir(ADevoir);
  for (uint32_t R : FRessourcesDesServices->RelationsDuService(LService)) {
    const TypeRelationRessourceServiceNotation& LPublic = FRessourcesDesServices->ArticleExistant(R);
    if (LPublic.GenreRessourceHistorique != TH_Promo) continue;
    const uint32_t LClasse = RessourcePrincipale(LPublic.NumeroRessource);
    for (uint32_t D : FDevoirsParPeriode->RelationsDuDevoir(ADevoir)) {
      const TypeRelationDevoirRessourcePeriodeNotation& L = FDevoirsParPeriode->ArticleExistant(D);
      if (L.NumeroRessource == LPublic.NumeroRessource && L.GenreRessourceHistorique == TH_Promo &&
          ClasseCloturee(LClasse, L.NumeroPeriodeNotation))
        return true;
    }
  }
  return false;
}

bool TRequetesNotation::DevoirSurPeriodeImportee(uint32_t ADevoir) const {
  return DevoirAPeriodeDeGenre(ADevoir, GC_CalendrierImporte);
}

bool TRequetesNotation::DevoirSurPeriodeMultiAnnee(uint32_t ADevoir) const {
  return DevoirAPeriodeDeGenre(ADevoir, GC_CalendrierMultiAnnee);
}

bool TRequetesNotation::DevoirSurPeriodeAnnuelle(uint32_t ADevoir) const {
  return DevoirAPeriodeDeGenre(ADevoir, GC_CalendrierAnnuel);
}

bool TRequetesNotation::DevoirModifiable(uint32_t ADevoir) const {
  return !DevoirSurPeriodeCloturee(ADevoir) && !DevoirSurPeriodeImportee(ADevoir);
}

bool TRequetesNotation::ServiceModifiable(uint32_t AService, uint32_t, uint32_t APeriode) const {
  if (APeriode == 0) return !ServiceADesDevoirsSurPeriodeCloturee(AService);
  return ServiceActifSurPeriode(AService, APeriode) && ServiceNonClotureSurPeriode(AService, APeriode);
}

bool TRequetesNotation::ServiceModifiableParProfesseur(uint32_t AService, uint32_t AProfesseur, uint32_t APeriode) const {
  return ProfesseurDuService(AService, AProfesseur) && ServiceModifiable(AService, 0, APeriode);
}

bool TRequetesNotation::AppreciationSaisissableParProfesseur(uint32_t AService, uint32_t AProfesseur) const {
  return ProfesseurDuService(AService, AProfesseur) && AppreciationSaisissableSurService(AService);
}

bool TRequetesNotation::AppreciationSaisissable(uint32_t AService, uint32_t) const {
  return AppreciationSaisissableSurService(AService);
}

uint32_t TRequetesNotation::PremierePeriodeOuverteDuService(uint32_t AService, uint32_t ARessource) const {
  const uint32_t C = RessourcePrincipale(ARessource);
  if (CalendrierAnnuelDeLaClasse(C) != 0)
    for (uint32_t P : PeriodesDeLaClasseSelonCalendrier(C, true))
      if (ServiceActifSurPeriode(AService, P) && !ClasseCloturee(C, P) && !EstPeriodeImportee(P)) return P;
  for (uint32_t P : PeriodesDeLaClasseSelonCalendrier(C, false))
    if (ServiceActifSurPeriode(AService, P) && !ClasseCloturee(C, P)) return P;
  return 0;
}

uint32_t TRequetesNotation::MaquetteBulletinDeRessource(uint32_t AClasse, uint32_t APeriode) const {
  if (FClassesParPeriode->ChercherRelationClasse(AClasse, APeriode) == 0) return 0;
  uint32_t LPeriode = APeriode;
  if (EstPeriodeImportee(APeriode)) {
    const uint32_t LAssocie = FCalendriers->CalendrierCorrespondant(FPeriodes->CalendrierDePeriode(APeriode));
    const std::vector<uint32_t> LPeriodes = FPeriodes->Index(3).NumerosTries(FPeriodes->ListeParCalendrier(LAssocie), false);
    if (LAssocie != 0 && !LPeriodes.empty()) LPeriode = LPeriodes.front();
  }
  return FMaquettesDesClasses->MaquetteDeRessource(AClasse, LPeriode);
}

bool TRequetesNotation::MaquetteBulletinDefinie(uint32_t AClasse, uint32_t APeriode) const {
  if (EstPeriodeMultiAnnee(APeriode)) return true;
  return FMaquettes->Existe(MaquetteBulletinDeRessource(AClasse, APeriode));
}

bool TRequetesNotation::DatesDePeriodeValides(TDateTime ADebut, TDateTime AFin, uint32_t APeriode) const {
  const TypePeriodeNotation* LPeriode = FPeriodes->ArticleDeNumero(APeriode, mlNil);
  if (!LPeriode || LPeriode->NumeroCalendrierNotation == 0 || EstPeriodeImportee(APeriode)) return true;
  if (ADebut > AFin) return false;
  for (uint32_t P : FPeriodes->ListeParCalendrier(LPeriode->NumeroCalendrierNotation)) {
    if (P == APeriode || EstPeriodeImportee(P)) continue;
    const TypePeriodeNotation& L = FPeriodes->ArticleExistant(P);
    if (PlagesSeChevauchent(ADebut, AFin, L.DateDebut, L.DateFin)) return false;
  }
  return true;
}

bool TRequetesNotation::DatesDePeriodeDeClasseValides(TDateTime ADebut, TDateTime AFin, uint32_t APeriode,
                                                      uint32_t AClasse) const {
  const TypePeriodeNotation* LPeriode = FPeriodes->ArticleDeNumero(APeriode, mlNil);
  if (!LPeriode || LPeriode->NumeroCalendrierNotation == 0 || EstPeriodeImportee(APeriode)) return true;
  const TDateTime LDebut = ADebut == 0 ? LPeriode->DateDebut : ADebut;
  const TDateTime LFin = AFin == 0 ? LPeriode->DateFin : AFin;
  if (LDebut > LFin) return false;
  for (uint32_t P : FPeriodes->ListeParCalendrier(LPeriode->NumeroCalendrierNotation)) {
    if (P == APeriode || EstPeriodeImportee(P)) continue;
    const TypeRelationRessourcePeriodeNotation* LRelation =
        FClassesParPeriode->ArticleDeNumero(FClassesParPeriode->ChercherRelationClasse(AClasse, P), mlNil);
    if (!LRelation) continue;
    const TypePeriodeNotation& L = FPeriodes->ArticleExistant(P);
    const TDateTime LAutreDebut = LRelation->DateDebut != 0 ? LRelation->DateDebut : L.DateDebut;
    const TDateTime LAutreFin = LRelation->DateFin != 0 ? LRelation->DateFin : L.DateFin;
    if (PlagesSeChevauchent(LDebut, LFin, LAutreDebut, LAutreFin)) return false;
  }
  return true;
}

int32_t TRequetesNotation::NombrePeriodesRenseignees(uint32_t AClasse) const {
  if (!FTableRessources->Existe(AClasse) || FTableRessources->GenreRessource(AClasse) != qv::Classe) return -1;
  const std::vector<uint32_t> LPeriodes =
      FPeriodes->Index(3).NumerosTries(PeriodesDeLaClasseSelonCalendrier(AClasse, true), false);
  std::vector<uint32_t> LRessources{AClasse};
  for (uint32_t R : FClasses->EnsembleTDEtOptionsDeClasse(AClasse)) LRessources.push_back(R);
  const std::vector<uint32_t> LServices = ServicesDesModulesDeLaClasse(AClasse);
  for (auto I = static_cast<int32_t>(LPeriodes.size()) - 1; I >= 0; --I) {
    const uint32_t P = LPeriodes[static_cast<size_t>(I)];
    const bool LAvecDevoir = std::any_of(LRessources.begin(), LRessources.end(),
                                         [&](uint32_t R) { return FDevoirsParPeriode->RessourceADesDevoirsSurPeriode(R, P); });
    const bool LAvecAppreciation = std::any_of(LServices.begin(), LServices.end(),
                                               [&](uint32_t S) { return FAppreciations->ServiceAAppreciationSurPeriode(S, P); });
    if (LAvecDevoir || LAvecAppreciation) return I + 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Dates and students

TDateTime TRequetesNotation::DateDebutPeriodeDeRessource(uint32_t ARessource, uint32_t APeriode, bool AAvecDefaut) const {
  const TypeRelationRessourcePeriodeNotation* L = FClassesParPeriode->ArticleDeNumero(
      FClassesParPeriode->ChercherRelationClasse(RessourcePrincipale(ARessource), APeriode), mlNil);
  if (!L) return 0;
  if (L->DateDebut != 0) return L->DateDebut;
  const TDateTime LDate = FPeriodes->DateDebutPeriode(APeriode);
  if (LDate == 0 && AAvecDefaut) return FParametresTemps->GetPremierLundiDeLAnnee();
  return LDate;
}

TDateTime TRequetesNotation::DateFinPeriodeDeRessource(uint32_t ARessource, uint32_t APeriode, bool AAvecDefaut) const {
  const TypeRelationRessourcePeriodeNotation* L = FClassesParPeriode->ArticleDeNumero(
      FClassesParPeriode->ChercherRelationClasse(RessourcePrincipale(ARessource), APeriode), mlNil);
  if (!L) return 0;
  if (L->DateFin != 0) return L->DateFin;
  const TDateTime LDate = FPeriodes->DateFinPeriode(APeriode);
  if (LDate == 0 && AAvecDefaut) return FParametresTemps->DateDernierJourAnnee();
  return LDate;
}

std::vector<uint32_t> TRequetesNotation::ElevesDesRessourcesSurPeriodes(std::span<const uint32_t> ARessources,
                                                                        uint32_t ACalendrier, uint32_t APeriode) const {
  std::vector<uint32_t> LPeriodesDonnees;
  if (ACalendrier != 0)
    LPeriodesDonnees = FPeriodes->ListeParCalendrier(ACalendrier);
  else if (APeriode != 0)
    LPeriodesDonnees = {APeriode};
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : ARessources) {
    const uint32_t LClasse = RessourcePrincipale(R);
    const std::vector<uint32_t> LPeriodes = ACalendrier != 0 || APeriode != 0
                                                ? LPeriodesDonnees
                                                : FClassesParPeriode->PeriodesDeLaRessource(LClasse, TH_Promo);
    for (uint32_t P : LPeriodes) {
      if (FClassesParPeriode->ChercherRelationClasse(LClasse, P) == 0) continue;
      const TypeIntervalDateTime LIntervalle{DateDebutPeriodeDeRessource(R, P, true), DateFinPeriodeDeRessource(R, P, true)};
      L.Add(FEleves->ElevesDeLaRessource(R, TIntervalles(&LIntervalle, 1)));
    }
  }
  return L.Items();
}

std::vector<uint32_t> TRequetesNotation::ElevesDeLaRessource(uint32_t ARessource, uint32_t ACalendrier, uint32_t APeriode,
                                                             bool AAvecModules) const {
  TypeEnsemble<uint32_t> LRessources{ARessource};
  if (AAvecModules && FTableRessources->Existe(ARessource) && FTableRessources->GenreRessource(ARessource) == qv::Classe) {
    TypeEnsemble<uint32_t> LDeLaClasse = FClasses->EnsembleTDEtOptionsDeClasse(ARessource);
    LDeLaClasse.Add(ARessource);
    for (uint32_t S : ServicesDesModulesDeLaClasse(ARessource))
      for (uint32_t R : PublicsDuService(S))
        if (LDeLaClasse.Contains(R)) LRessources.Add(R);
  }
  const std::vector<uint32_t> L = LRessources.Items();
  return ElevesDesRessourcesSurPeriodes(L, ACalendrier, APeriode);
}

std::vector<uint32_t> TRequetesNotation::ElevesDuService(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode) const {
  const uint32_t LCalendrier = APeriode != 0 ? FPeriodes->CalendrierDePeriode(APeriode) : ACalendrier;
  if (const uint32_t LAnnee = FCalendriers->NumeroAnneeCalendrier(LCalendrier))
    return ElevesHistoriquesDuService(AService, LAnnee, TH_Eleve);
  if (ASousServices(AService)) {
    TypeEnsemble<uint32_t> L;
    for (uint32_t LFils : FSousServices->ServicesFils(AService)) {
      const std::vector<uint32_t> LDuFils = ElevesDuService(LFils, ACalendrier, APeriode);
      L.Add(std::span<const uint32_t>(LDuFils));
    }
    return L.Items();
  }
  std::vector<uint32_t> LRessources;
  for (uint32_t R : FRessourcesDesServices->RelationsDuService(AService)) {
    const TypeRelationRessourceServiceNotation& LRelation = FRessourcesDesServices->ArticleExistant(R);
    if (LRelation.GenreRessourceHistorique == TH_Promo) LRessources.push_back(LRelation.NumeroRessource);
  }
  return ElevesDesRessourcesSurPeriodes(LRessources, ACalendrier, APeriode);
}

std::vector<uint32_t> TRequetesNotation::ElevesHistoriquesDuService(uint32_t AService, uint32_t AAnnee,
                                                                    TypeGenreTableHistorique AGenre) const {
  TypeEnsemble<uint32_t> L;
  if (ASousServices(AService)) {
    for (uint32_t LFils : FSousServices->ServicesFils(AService)) {
      const std::vector<uint32_t> LDuFils = ElevesHistoriquesDuService(LFils, AAnnee, AGenre);
      L.Add(std::span<const uint32_t>(LDuFils));
    }
    return L.Items();
  }
  for (uint32_t R : FRessourcesDesServices->RelationsDuService(AService)) {
    const TypeRelationRessourceServiceNotation& LRelation = FRessourcesDesServices->ArticleExistant(R);
    for (uint32_t H : FHistoriques->RelationsDeLaRessource(AAnnee, LRelation.NumeroRessource, LRelation.GenreRessourceHistorique)) {
      const TypeRelationHistoriqueRessourceEleve& LHistorique = FHistoriques->ArticleExistant(H);
      if (LHistorique.GenreEleveHistorique == AGenre) L.Add(LHistorique.NumeroEleve);
    }
  }
  return L.Items();
}

bool TRequetesNotation::EleveSuitLeServiceSurPeriode(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const {
  if (ASousServices(AService)) {
    const std::vector<uint32_t> LFils = FSousServices->ServicesFils(AService);
    return std::any_of(LFils.begin(), LFils.end(), [&](uint32_t F) { return EleveSuitLeServiceSurPeriode(AEleve, F, APeriode); });
  }
  const std::vector<uint32_t> LPublics = PublicsDuService(AService);
  if (EstPeriodeMultiAnnee(APeriode)) {
    const uint32_t LAnnee = FCalendriers->NumeroAnneeCalendrier(FPeriodes->CalendrierDePeriode(APeriode));
    for (uint32_t H : FHistoriques->RelationsDeLEleve(AEleve, TH_Eleve)) {
      const TypeRelationHistoriqueRessourceEleve& L = FHistoriques->ArticleExistant(H);
      if (L.NumeroAnnee == LAnnee && std::find(LPublics.begin(), LPublics.end(), L.NumeroRessource) != LPublics.end())
        return true;
    }
    return false;
  }
  return std::any_of(LPublics.begin(), LPublics.end(), [&](uint32_t R) {
    return FEleves->EleveDansRessourceEntreDates(AEleve, R, DateDebutPeriodeDeRessource(R, APeriode, true),
                                                 DateFinPeriodeDeRessource(R, APeriode, true));
  });
}

bool TRequetesNotation::EleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir) const {
  const TypeDevoir* LDevoir = FDevoirs->ArticleDeNumero(ADevoir, mlNil);
  if (!LDevoir) return false;
  for (uint32_t R : PublicsDuService(LDevoir->NumeroServiceNotation))
    for (uint32_t D : FDevoirsParPeriode->RelationsDuDevoir(ADevoir)) {
      const TypeRelationDevoirRessourcePeriodeNotation& L = FDevoirsParPeriode->ArticleExistant(D);
      if (L.NumeroRessource != R || L.GenreRessourceHistorique != TH_Promo) continue;
      if (EstPeriodeMultiAnnee(L.NumeroPeriodeNotation)) return true;
      if (EleveSuitLeServiceSurPeriode(AEleve, LDevoir->NumeroServiceNotation, L.NumeroPeriodeNotation) &&
          FEleves->EleveDansRessourceALaDate(AEleve, R, LDevoir->DateDevoir))
        return true;
    }
  return false;
}

// ---------------------------------------------------------------------------------------------
// ECTS and consistency

TypeObtentionECTS TRequetesNotation::ModeObtentionECTSDuModule(uint32_t AModule, uint32_t APeriode, uint32_t AEleve) const {
  const TypeRessource* LClasse = FTableRessources->ArticleDeNumero(FModules->RessourceDuModule(AModule), mlNil);
  if (!LClasse || !LClasse->ValidationModuleAvecECTS) return TOECTS_SelonMoyenne;
  const TypeRelationModuleNotationEleve* L =
      FModulesDesEleves->ArticleDeNumero(FModulesDesEleves->ChercherRelation(AModule, AEleve, APeriode), mlNil);
  if (!L) return TOECTS_EnAttente;
  return FValidationsECTS->ECTSValides(L->NumeroValidationECTS) ? TOECTS_Obtenus : TOECTS_Refuses;
}

bool TRequetesNotation::RelationModuleEleveIncoherente(uint32_t ARelation) const {
  const TypeRelationModuleNotationEleve* LRelation = FModulesDesEleves->ArticleDeNumero(ARelation, mlNil);
  if (!LRelation) return false;
  const TypeModuleNotation* LModule = FModules->ArticleDeNumero(LRelation->NumeroModuleNotation, mlNil);
  if (!LModule) return true;
  const std::vector<uint32_t> LPeriodes =
      FClassesParPeriode->PeriodesDeLaRessource(LModule->NumeroRessource, LModule->GenreRessourceHistorique);
  if (std::find(LPeriodes.begin(), LPeriodes.end(), LRelation->NumeroPeriodeNotation) == LPeriodes.end()) return true;

  TypeEnsemble<uint32_t> LDeLaClasse = FClasses->EnsembleTDEtOptionsDeClasse(LModule->NumeroRessource);
  LDeLaClasse.Add(LModule->NumeroRessource);
  const uint32_t LEleve = LRelation->NumeroEleve;
  TypeEnsemble<uint32_t> LDeLEleve;
  for (uint32_t R : FMembres->ListePar(2, 1, &TypeRelationRessourceEleve::NumeroEleve, LEleve))
    LDeLEleve.Add(FMembres->ArticleExistant(R).NumeroRessource);
  for (uint32_t C : ClassesNoteesDeLEleve(LEleve)) LDeLEleve.Add(C);
  for (uint32_t H : FHistoriques->RelationsDeLEleve(LEleve, TH_Eleve)) {
    const TypeRelationHistoriqueRessourceEleve& L = FHistoriques->ArticleExistant(H);
    if (L.GenreRessourceHistorique == TH_Promo || L.GenreRessourceHistorique == TH_PromoHistorique)
      LDeLEleve.Add(L.NumeroRessource);
  }
  return !LDeLaClasse.Intersects(LDeLEleve);
}

// ---------------------------------------------------------------------------------------------
// Common value of a coefficient

TypeNote TRequetesNotation::CoefficientDuModuleSurPeriodes(uint32_t AModule, std::span<const uint32_t> APeriodes) const {
  TValeurCommune L;
  for (uint32_t P : APeriodes) {
    const TypeRelationPeriodeNotationModuleNotation* R =
        FModulesParPeriode->ArticleDeNumero(FModulesParPeriode->ChercherRelation(AModule, P), mlNil);
    if (R && !L.Ajouter(R->Coefficient)) break;
  }
  return L.Valeur();
}

TypeNote TRequetesNotation::CoefficientDuServiceSurPeriode(uint32_t AService, uint32_t APeriode) const {
  if (!FServices->Existe(AService)) return MarqueNoteVide;
  const TypeRelationPeriodeNotationServiceNotation* LRelation =
      FServicesParPeriode->ArticleDeNumero(RelationServicePeriode(AService, APeriode), mlNil);
  if (!LRelation || !LRelation->PeriodeActive) return MarqueNoteVide;

  // The candidate classes: the owners of the current audiences, the former classes of the
  // former ones in the year of the period's calendar.
  struct TypeCandidat {
    uint32_t Numero;
    TypeGenreTableHistorique Genre;
  };
  std::vector<TypeCandidat> LCandidats;
  const uint32_t LAnnee = FCalendriers->NumeroAnneeCalendrier(FPeriodes->CalendrierDePeriode(APeriode));
  for (uint32_t R : FRessourcesDesServices->RelationsDuService(AService)) {
    const TypeRelationRessourceServiceNotation& L = FRessourcesDesServices->ArticleExistant(R);
    if (L.GenreRessourceHistorique == TH_Promo)
      LCandidats.push_back({RessourcePrincipale(L.NumeroRessource), TH_Promo});
    else if (L.GenreRessourceHistorique == TH_PromoHistorique)
      LCandidats.push_back({FHistoriques->ClasseHistoriqueDeRessource(LAnnee, L.NumeroRessource), TH_PromoHistorique});
  }
  const uint32_t LPere = FSousServices->ServicePere(AService);
  const TypeRelationPeriodeNotationServiceNotation* LRelationPere =
      LPere != 0 ? FServicesParPeriode->ArticleDeNumero(RelationServicePeriode(LPere, APeriode), mlNil) : nullptr;
  const TypeNote LValeur = LRelationPere && !LRelationPere->MoyenneParSousMatiere ? 1.0 : LRelation->CoefficientService;

  TValeurCommune LCommune;
  for (const TypeCandidat& C : LCandidats) {
    const bool LAvecPeriode =
        FClassesParPeriode->NumeroPar(1, 0, &TypeRelationRessourcePeriodeNotation::NumeroRessource, C.Numero,
                                      &TypeRelationRessourcePeriodeNotation::GenreRessourceHistorique, C.Genre,
                                      &TypeRelationRessourcePeriodeNotation::NumeroPeriodeNotation, APeriode) != 0;
    if (LAvecPeriode && !LCommune.Ajouter(LValeur)) break;
  }
  return LCommune.Valeur();
}

TypeNote TRequetesNotation::CoefficientDesServicesSurPeriodes(std::span<const uint32_t> AServices,
                                                              std::span<const uint32_t> APeriodes) const {
  TValeurCommune L;
  for (uint32_t S : AServices)
    for (uint32_t P : APeriodes)
      if (!L.Ajouter(CoefficientDuServiceSurPeriode(S, P))) return L.Valeur();
  return L.Valeur();
}

// ---------------------------------------------------------------------------------------------
// Absence durations and the absence penalty

TIntervalDatetimeDynArray TRequetesNotation::IntervallesDePeriodes(uint32_t ARessource, uint32_t ACalendrier,
                                                                   uint32_t APeriode) const {
  const TDateTime LPremier = FParametresTemps->DatePremierJourOuvre();
  const TDateTime LDernier = FParametresTemps->DateDernierJourOuvre();
  const auto LIntervalle = [&](uint32_t P) {
    const TDateTime LDebut = DateDebutPeriodeDeRessource(ARessource, P, false);
    const TDateTime LFin = DateFinPeriodeDeRessource(ARessource, P, false);
    return TypeIntervalDateTime{LDebut != 0 ? LDebut : LPremier, LFin != 0 ? LFin : LDernier};
  };
  TIntervalDatetimeDynArray L;
  if (APeriode != 0)
    L.push_back(LIntervalle(APeriode));
  else if (ACalendrier != 0)
    for (uint32_t P : FPeriodes->ListeParCalendrier(ACalendrier)) L.push_back(LIntervalle(P));
  else
    L.push_back({LPremier, LDernier});
  return FusionnerIntervalles(L);
}

TypeDureesAbsences TRequetesNotation::AbsencesDeLEleve(uint32_t AEleve, uint32_t ARessource, uint32_t ACalendrier,
                                                       uint32_t APeriode) const {
  TypeDureesAbsences L{};
  if (FCalendriers->EstCalendrierImporte(ACalendrier) || EstPeriodeImportee(APeriode)) return L;
  if (OptionsDebug().DebugNotationMultiAnnees && (EstPeriodeMultiAnnee(APeriode) || EstCalendrierMultiAnnee(ACalendrier)))
    return L;
  for (const TypeIntervalDateTime& I : IntervallesDePeriodes(ARessource, ACalendrier, APeriode)) {
    TypeDureesAbsences D{};
    FAbsenceEleve->DureesAbsencesEntreDates(AEleve, {}, 0, I.DateDebut, I.DateFin, D[0], D[1], D[2], D[3]);
    for (size_t K = 0; K < L.size(); ++K) L[K] += D[K];
  }
  return L;
}

// One service without sub-services in one period: the lessons count only while every audience
// of the service is in the period.
TypeDureesManquees TRequetesNotation::DureeManqueeDeServiceSimple(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const {
  TypeDureesManquees L{};
  const std::vector<uint32_t> LPublics = PublicsDuService(AService);
  if (LPublics.empty()) return L;
  TIntervalDatetimeDynArray LIntervalles = IntervallesDePeriodes(RessourcePrincipale(LPublics.front()), 0, APeriode);
  for (uint32_t R : LPublics)
    LIntervalles = IntersectionsIntervalles(LIntervalles, IntervallesDePeriodes(RessourcePrincipale(R), 0, APeriode));
  const uint32_t LMatiere = FServices->MatiereDuServiceNotation(AService);
  for (const TypeIntervalDateTime& I : LIntervalles) {
    TypeDureesManquees D{};
    FAbsenceEleve->DureesAbsencesEntreDates(AEleve, LPublics, LMatiere, I.DateDebut, I.DateFin, D[0], D[1], D[2], D[3]);
    const TypeDureesSeances LSeances = FSeance->DureeSeancesEleveEntreDates(AEleve, LPublics, LMatiere, I.DateDebut, I.DateFin);
    D[4] = LSeances.Duree;
    D[5] = LSeances.DureeAppelObligatoire;
    AjouterDurees(L, D);
  }
  return L;
}

TypeDureesManquees TRequetesNotation::DureeManqueeSurPeriode(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const {
  if (EstPeriodeImportee(APeriode) || !ASousServices(AService)) return DureeManqueeDeServiceSimple(AEleve, AService, APeriode);
  THashMap<TIdSousService, uint32_t> LSousServices;
  for (uint32_t LFils : FSousServices->ServicesFils(AService)) {
    const std::vector<uint32_t> LPublics = PublicsDuService(LFils);
    TIdSousService LCle{FServices->MatiereDuServiceNotation(LFils), TypeEnsemble<uint32_t>(std::span<const uint32_t>(LPublics))};
    bool LPresente = false;
    for (const TIdSousService& K : LSousServices.Keys())
      if (K == LCle) {
        LPresente = true;
        break;
      }
    if (!LPresente) LSousServices.Add(LCle, LFils);
  }
  TypeDureesManquees L{};
  const uint32_t LPeriodes[] = {APeriode};
  for (const TIdSousService& K : LSousServices.Keys())
    AjouterDurees(L, DureeManqueeDeService(AEleve, LSousServices.GetValueOrDefault(K), LPeriodes));
  return L;
}

TypeDureesManquees TRequetesNotation::DureeManqueeDeService(uint32_t AEleve, uint32_t AService,
                                                            std::span<const uint32_t> APeriodes) const {
  TypeDureesManquees L{};
  for (uint32_t P : APeriodes) {
    if (OptionsDebug().DebugNotationMultiAnnees && EstPeriodeMultiAnnee(P)) continue;
    AjouterDurees(L, DureeManqueeSurPeriode(AEleve, AService, P));
  }
  return L;
}

TypeDureesPourMalus TRequetesNotation::DureesPourMalus(uint32_t AEleve, uint32_t AService, std::span<const uint32_t> APeriodes,
                                                       const TypeParametresMalusAbsences& AParametres) const {
  const TypeDureesManquees D = DureeManqueeDeService(AEleve, AService, APeriodes);
  const bool LObligatoires = AParametres.UniquementCoursObligatoires;
  TypeDureesPourMalus L;
  if (AParametres.AvecAbsencesJustifiees) L.Absences += LObligatoires ? D[3] : D[2];
  if (AParametres.AvecAbsencesInjustifiees) L.Absences += LObligatoires ? D[1] : D[0];
  L.Cours = LObligatoires ? D[5] : D[4];
  return L;
}

TypeNote TRequetesNotation::MalusDAbsencesDuService(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const {
  const TypeServiceNotation* LService = FServices->ArticleDeNumero(AService, mlNil);
  if (!LService) return 0.0;
  const TypeParametresMalusAbsences& LParametres = LService->ParametresMalusDAbsences;
  const uint32_t LPeriodes[] = {APeriode};
  const TypeDureesPourMalus D = DureesPourMalus(AEleve, AService, LPeriodes, LParametres);
  if (D.Cours <= KDureeNulle || LParametres.RatioAbsences <= 0) return 0.0;
  const TypeNote LMalus =
      TRequetesCalculMoyenne::CalculerMalus(D.Absences, D.Cours, LParametres.RatioAbsences, LParametres.MalusUnitaire);
  return LMalus < -LService->Bareme ? -LService->Bareme : LMalus;
}

// ---------------------------------------------------------------------------------------------
// The mention scale

int32_t TRequetesNotation::PourcentageParDefautDeMention(TypeMention AMention) {
  switch (AMention) {
    case MentionA: return 100;
    case MentionB: return 90;
    case MentionC: return 65;
    case MentionD: return 35;
    case MentionE: return 10;
    case MentionFX: return 0;
    case MentionF: return -50;
    default: return 0;
  }
}

TypeNote TRequetesNotation::NoteEquivalenteParDefautDeMention(TypeMention AMention) const {
  const double N = FParametresNotation->GetBaremeNotation();
  const double T = FParametresNotation->GetSeuilNotation();
  TypeNote L;
  switch (AMention) {
    case MentionA: L = T + (N - T) * 4 / 5; break;
    case MentionB: L = T + (N - T) * 3 / 5; break;
    case MentionC: L = T + (N - T) * 2 / 5; break;
    case MentionD: L = T + (N - T) / 5; break;
    case MentionE: L = T; break;
    case MentionFX: L = T / 2; break;
    case MentionF: L = 0.0; break;
    default: return MarqueNoteVide;
  }
  return FCalculMoyenne->ArrondirNote(L);
}

TypeNote TRequetesNotation::NoteMinDeMention(TypeMention AMention) const {
  const TypeNiveauMention* L = FNiveauxMention->ArticleDeNumero(FNiveauxMention->NumeroParNiveau(AMention), mlNil);
  return L ? L->NoteEquivMin : MarqueNoteVide;
}

TypeNote TRequetesNotation::NoteMaxDeMention(TypeMention AMention) const {
  if (AMention == PasDeMention || AMention > MentionF) return MarqueNoteVide;
  if (AMention == MentionA) return FParametresNotation->GetBaremeNotation();
  TypeMention LSuperieure = MentionSuperieure(AMention);
  if (AMention == MentionF && !FParametresConfiguration->GetEchelleNotationAvecFx()) LSuperieure = MentionE;
  const TypeNote LMin = NoteMinDeMention(LSuperieure);
  if (!NoteEstNumerique(LMin)) return MarqueNoteVide;
  // A precision of 0 or less has no step: the bound is the next level's minimum itself.
  const int32_t LInverse = FParametresNotation->GetInvPrecisionNotation();
  return LMin - (LInverse > 0 ? 1.0 / LInverse : 0.0);
}

}  // namespace qv
