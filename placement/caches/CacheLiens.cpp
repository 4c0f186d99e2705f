#include "placement/caches/CacheLiens.h"

#include "base/planning/BaseXiQV.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_Ressource.h"
#include "model/basefiles/ZurUriz.h"
#include "model/records/FournisseursInfosTransaction.h"
#include "placement/moteur/MoteurPlacementBase.h"

namespace qv {

namespace {
constexpr const char* KNomInfosTransaction = "TInfosTransactionCacheLiens";
constexpr const char* KParametresConfiguration[] = {"LIENSAUTRESCLASSES", "GESTELEVES"};
constexpr const char* KParametreTemps = "PREMDATE";
}  // namespace

class TCacheLiens::TActualisation : public TAvecInterfaces<TObjetInterfacable, IActualisationLiensRessource> {
public:
  explicit TActualisation(TCacheLiens* ACache) : TAvecInterfaces(true), FCache(ACache) {}
  void ActualiserLiensPourLaRessource(uint32_t ANumeroRessource) override {
    if (FCache) FCache->ActualiserPourLaRessource(ANumeroRessource);
  }
  void Detacher() { FCache = nullptr; }

private:
  TCacheLiens* FCache;
};

TCacheLiens::TCacheLiens(TZurUriz* AZurUriz, TBaseXiQV& ABaseXiQV, TGestionnaireInvocateursMultiples* AGestEvenementsAppli,
                         TRef<IInstanciateurProgression> AInstanciateurProgression)
    : FXiLiensCalcules(Creer<TXiLiensCalcules>(ABaseXiQV, std::move(AInstanciateurProgression))),
      FBaseXiQV(&ABaseXiQV),
      FBaseXi(&ABaseXiQV),
      FRessources(ABaseXiQV.Table<TXiRessource>()),
      FLiensPartie(ABaseXiQV.Table<TXiLiensPartie>()),
      FMembres(ABaseXiQV.Table<TXiRelationRessourceEleve>()),
      FParametresConfiguration(ABaseXiQV.FParametresConfiguration),
      FParametresTemps(ABaseXiQV.FParametresTemps),
      FFournisseurs(&TFournisseursInfosTransaction::De(ABaseXiQV)),
      FZurUriz(AZurUriz),
      FGestEvenementsAppli(AGestEvenementsAppli) {
  FFournisseurs->Ajouter(this, [this] { return Creer<TInfosTransactionCacheLiens>(this); });
  FActualisation = TRef<TActualisation>(Creer<TActualisation>(this));
  ABaseXiQV.Extensions().AjouterExtension(IActualisationLiensRessource::IID, EnInterface(FActualisation.Get()));
  ABaseXiQV.EnregistrerObjet(typeid(TCacheLiens), this, true);
  if (FGestEvenementsAppli)
    InvocateurChangementModeExclusif(*FGestEvenementsAppli)
        ->Abonner(TEvenementChangementModeExclusif{
            TEvenementChangementModeExclusif::De<&TCacheLiens::SurChangementModeExclusif>(this)});
  AbonnerTables(true);
  AbonnerParametres(true);
  if (FZurUriz)
    FZurUriz->Abonner(this, [this](TZurUriz& Z, TypeEvenementZurUriz E) { SurEvenementZurUriz(Z, E); });
}

TCacheLiens::~TCacheLiens() {
  // The base's extensions may be gone already; the entry then answers nothing.
  FActualisation->Detacher();
  FXiLiensCalcules.reset();
  if (FGestEvenementsAppli)
    InvocateurChangementModeExclusif(*FGestEvenementsAppli)
        ->Desabonner(TEvenementChangementModeExclusif{
            TEvenementChangementModeExclusif::De<&TCacheLiens::SurChangementModeExclusif>(this)});
  AbonnerTables(false);
  AbonnerParametres(false);
  // A cache freed before its stored base goes must not be told of it afterwards.
  if (FZurUriz) FZurUriz->Desabonner(this);
  FFournisseurs->Retirer(this);
  FBaseXiQV = nullptr;
  FBaseXi = nullptr;
}

TCacheLiens& TCacheLiens::Instance(const TBaseXi& ABaseXi) { return *ABaseXi.ObjetsParClasse().Get<TCacheLiens>(false); }

void TCacheLiens::AbonnerTables(bool AAbonner) {
  TPublisherBaseXi& P = FBaseXi->Publisher();
  const auto G = [&](TypeCallbackNotificationXi C, TXiClientServeur_* T) { AAbonner ? P.Abonner(C, T) : P.Desabonner(C, T); };
  G(TypeCallbackNotificationXi::De<&TCacheLiens::SurRelationRessourceEleve>(this), FMembres);
  G(TypeCallbackNotificationXi::De<&TCacheLiens::SurLiensPartie>(this), FLiensPartie);
  G(TypeCallbackNotificationXi::De<&TCacheLiens::SurRessource>(this), FRessources);
}

void TCacheLiens::AbonnerParametres(bool AAbonner) {
  TPublisherBaseXi& P = FBaseXi->Publisher();
  const TypeCallbackNotification C = TypeCallbackNotification::De<&TCacheLiens::SurParametre>(this);
  for (const char* N : KParametresConfiguration)
    P.GestionAbonnementParametreBase(AAbonner, C, FParametresConfiguration, N, KApresModification);
  P.GestionAbonnementParametreBase(AAbonner, C, FParametresTemps, KParametreTemps, KApresModification);
}

// Reactions ------------------------------------------------------------------------------------

void TCacheLiens::SurRelationRessourceEleve(const TypeOperationXi& AOperation) {
  if (AOperation.Genre < KApresCreation || AOperation.Genre > KAvantSuppression) return;
  const TXiRelationRessourceEleve& LMembres = *FMembres;
  for (uint32_t N : AOperation.Numeros) {
    const TypeRelationRessourceEleve* L = LMembres.ArticleDeNumero(N, mlNil);
    if (!L) continue;
    Invalider(L->NumeroRessource);
    // A new member joins every resource he belongs to.
    if (AOperation.Genre == KApresCreation)
      for (uint32_t R : LMembres.RessourcesDeLEleve(L->NumeroEleve)) Invalider(R);
  }
}

void TCacheLiens::SurLiensPartie(const TypeOperationXi& AOperation) {
  const TXiLiensPartie& LLiens = *FLiensPartie;
  std::vector<uint32_t> LASupprimer;
  for (uint32_t N : AOperation.Numeros) {
    const TypeLiensPartie* L = LLiens.ArticleDeNumero(N, mlNil);
    if (!L) continue;
    switch (AOperation.Genre) {
      case KApresCreation:
      case KApresModification: FXiLiensCalcules->AjouterLienManuel(*L, false); break;
      case KAvantModification:
        // The pair it leaves keeps no stale link: both ends are computed again when asked.
        Invalider(L->NumeroRessource1);
        Invalider(L->NumeroRessource2);
        break;
      case KAvantSuppression:
        if (const uint32_t M = FXiLiensCalcules->NumeroLien(L->NumeroRessource1, L->NumeroRessource2, false))
          LASupprimer.push_back(M);
        break;
      default: break;
    }
  }
  if (LASupprimer.empty()) return;
  const TypeEnsemble<uint32_t> LUniques{std::span<const uint32_t>(LASupprimer)};
  FXiLiensCalcules->SupprimerArticles(LUniques.Items());
}

void TCacheLiens::SurRessource(const TypeOperationXi& AOperation) {
  if (AOperation.Genre == KAvantSuppression) {
    if (FBaseXi->EtatTransactionBase()) return;
    for (uint32_t R : AOperation.Numeros) FXiLiensCalcules->InvaliderRessource(R, true);
    return;
  }
  if (AOperation.Genre != KApresCreation && AOperation.Genre != KApresModification) return;
  const TRequetesClasses& LClasses = *FBaseXiQV->Requete<TRequetesClasses>();
  for (uint32_t R : AOperation.Numeros) {
    Invalider(R);
    // Nothing for another genre.
    for (uint32_t P : LClasses.EnsembleTDEtOptionsDeClasse(R)) Invalider(P);
  }
}

void TCacheLiens::SurParametre(TPublisher&, TypeCheminEvenement, void*) {
  if (FBaseXiQV) ActualiserTout();
}

void TCacheLiens::SurChangementModeExclusif(bool, TypeGenreApplicationVexor, bool, TypeActionExclusive, const TGUID&,
                                            uint32_t) {
  ActualiserTout();
}

void TCacheLiens::SurEvenementZurUriz(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement) {
  if (AEvenement == evt_FinLectureBase) return ActualiserTout();
  if (AEvenement != evt_DestructionBase) return;
  AZurUriz.Desabonner(this);
  FZurUriz = nullptr;
}

// Questions ------------------------------------------------------------------------------------

void TCacheLiens::ActualiserTout() { FXiLiensCalcules->Actualiser(false); }

void TCacheLiens::ActualiserPourLaRessource(uint32_t ANumeroRessource) { Invalider(ANumeroRessource); }

bool TCacheLiens::IlExisteUnLienAutoEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
  return FXiLiensCalcules->ExisteLienAuto(ANumeroRessource1, ANumeroRessource2);
}

bool TCacheLiens::IlExisteUnLienManuelEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
  return FXiLiensCalcules->ExisteLienManuel(ANumeroRessource1, ANumeroRessource2);
}

bool TCacheLiens::LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
  return FXiLiensCalcules->ExisteLien(ANumeroRessource1, ANumeroRessource2);
}

TIntervalDatetimeDynArray TCacheLiens::GetIntervallesPartiesLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
  return FXiLiensCalcules->IntervallesLien(ANumeroRessource1, ANumeroRessource2);
}

TIntervalDatetimeDynArray TCacheLiens::DatesValiditeDuLienAuto(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
  return FXiLiensCalcules->IntervallesLienAuto(ANumeroRessource1, ANumeroRessource2);
}

std::vector<uint32_t> TCacheLiens::ListeRessourcesLieesDeRessourceNumero(uint32_t ANumeroRessource, bool AUniquementDansDiplome,
                                                                         bool AUniquementHorsDiplome) {
  return FXiLiensCalcules->RessourcesLieesDansAnnee(ANumeroRessource, AUniquementDansDiplome, AUniquementHorsDiplome);
}

TypeCardinalArrayOfTIntervalDynArray TCacheLiens::ListeRessourcesIntervallesDatesLiensDeRessource(
    uint32_t ANumeroRessource, TIntervalles AIntervallesDates, bool AUniquementDansDiplome, bool AUniquementHorsDiplome) {
  return FXiLiensCalcules->RessourcesEtIntervallesLies(ANumeroRessource, AIntervallesDates, AUniquementDansDiplome,
                                                      AUniquementHorsDiplome);
}

std::vector<uint32_t> TCacheLiens::NumerosArticlesLiensCalcules() { return FXiLiensCalcules->NumerosLiens(); }

std::vector<uint32_t> TCacheLiens::NumerosArticlesLiensCalculesDeRessourceNumero(std::span<const uint32_t> ATabRessources,
                                                                                 bool AUniquementLiensAuto) {
  return FXiLiensCalcules->NumerosLiensDeRessources(ATabRessources, AUniquementLiensAuto);
}

std::vector<uint32_t> TCacheLiens::NumerosArticlesLiensAutos() { return FXiLiensCalcules->NumerosLiensAutos(); }

bool TCacheLiens::TryGetLienCalcule(uint32_t ANumeroLienCalcule, TypeLienCalcule& ALienCalcule) const {
  return FXiLiensCalcules->LireLien(ANumeroLienCalcule, ALienCalcule);
}

// The transaction record -----------------------------------------------------------------------

TInfosTransactionCacheLiens::TInfosTransactionCacheLiens(TCacheLiens* ACacheLiens)
    : TInfosTransactionSupplementaire(KNomInfosTransaction), FCacheLiens(ACacheLiens) {
  if (!FCacheLiens) return;
  FTransaction = std::make_unique<TypeTransactionXi>(FCacheLiens->Table().TransactionImbriquee());
  FRessourcesAJour = FCacheLiens->Table().SauverRessourcesAJour();
}

TInfosTransactionCacheLiens::~TInfosTransactionCacheLiens() = default;

void TInfosTransactionCacheLiens::Commit() {
  if (!FCacheLiens || !FTransaction) return;
  FTransaction->Commit();
  FTransaction.reset();
}

void TInfosTransactionCacheLiens::Rollback(TypeCasSimuRollback) {
  if (!FCacheLiens || !FTransaction) return;
  FTransaction->Rollback();
  FTransaction.reset();
  FCacheLiens->Table().RestaurerRessourcesAJour(FRessourcesAJour);
}

}  // namespace qv
