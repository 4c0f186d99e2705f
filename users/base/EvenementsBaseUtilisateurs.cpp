#include "users/base/EvenementsBaseUtilisateurs.h"

#include <cstring>

#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "core/base/TraceSimple.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/ZurUrizUTI.h"

namespace qv {

namespace {

constexpr const char* KTraceEvenementsUTI = "EvenementsBaseUtilisateurs";

// The notifications' multicast of the base; nil for a base without interlocutor.
TGestionnaireInvocateursMultiplesCS* InvocateursDe(TBaseXiUTI* ABaseXi) {
  return ABaseXi ? ABaseXi->GestInvocateursCS() : nullptr;
}

// The state and user announced for article ANumero, applied through a modification of the table.
template <class T>
void AppliquerEtat(TXiClientServeur<T>* ATable, uint32_t ANumero, TypeEtatServeur AEtat, const TypeOctets& AUtilisePar,
                   const char* ANomTable) {
  if (!ATable || ANumero == 0) return;
  T L;
  if (!ATable->LireArticle(ANumero, L)) return;
  if (AUtilisePar.size() < sizeof(TGUID)) {
    TTraceSimple::FormatterEtTracer(KTraceEvenementsUTI, "Etat de %s %d ignoré : identifiant de %d octets",
                                    {ANomTable, ANumero, static_cast<int64_t>(AUtilisePar.size())}, 1);
    return;
  }
  L.Etat = AEtat;
  std::memcpy(&L.UtilisePar, AUtilisePar.data(), sizeof(TGUID));
  ATable->Modifier(ANumero, L);
}

// Hands the notifications to its target while it lives.
class TRelaisModificationEtatServeurs final
    : public TAvecInterfaces<TObjetInterfacable, INotifieurCSModificationDonneesRAMUTI> {
public:
  explicit TRelaisModificationEtatServeurs(INotifieurCSModificationDonneesRAMUTI* ACible)
      : TAvecInterfaces(true), Cible(ACible) {}
  void SurModificationEtatServeurDonnees(uint32_t ANumero, TypeEtatServeur AEtat, const TypeOctets& AUtilisePar) override {
    if (Cible) Cible->SurModificationEtatServeurDonnees(ANumero, AEtat, AUtilisePar);
  }
  void SurModificationEtatServeurSecondaire(uint32_t ANumero, TypeEtatServeur AEtat, const TypeOctets& AUtilisePar) override {
    if (Cible) Cible->SurModificationEtatServeurSecondaire(ANumero, AEtat, AUtilisePar);
  }
  INotifieurCSModificationDonneesRAMUTI* Cible;
};

}  // namespace

// ---- Instancier of subscribers

void TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::CreerAbonne(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) {
  if (!ABaseXi) return;
  TObjet* L = InstancierAbonne(ABaseXi, AZurUriz);
  if (!L) return;
  FClasse = std::make_unique<std::type_index>(typeid(*L));
  ABaseXi->EnregistrerObjet(*FClasse, L, true);
}

void TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::LibererAbonne(TBaseXiUTI* ABaseXi, TZurUrizUTI*) {
  if (ABaseXi && FClasse) ABaseXi->DeEnregistrerObjet(*FClasse, true);
}

// ---- Manager's follower

TGestionEvenementsBaseUtilisateurs::TGestionEvenementsBaseUtilisateurs(
    TRef<IGestionZurUrizUtilisateurs> AGestion, TRef<IInstanciateurAbonneEvenementsBaseUtilisateurs> AInstanciateur)
    : FGestion(std::move(AGestion)), FInstanciateur(std::move(AInstanciateur)) {
  if (!FGestion || !FInstanciateur) throw EArgumentInvalide("TGestionEvenementsBaseUtilisateurs sans gestionnaire !!");
  if (TGestionnaireInvocateursMultiples* G = FGestion->GetGestionnaireEvenements())
    G->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Abonner(
        TEvenementCreationBaseUtilisateurs{TEvenementCreationBaseUtilisateurs::De<&TGestionEvenementsBaseUtilisateurs::SurCreation>(this)});
  if (FGestion->GetBase()) FInstanciateur->CreerAbonne(FGestion->GetBase(), FGestion->GetZurUriz());
}

TGestionEvenementsBaseUtilisateurs::~TGestionEvenementsBaseUtilisateurs() {
  if (FGestion->GetBase()) FInstanciateur->LibererAbonne(FGestion->GetBase(), FGestion->GetZurUriz());
  if (TGestionnaireInvocateursMultiples* G = FGestion->GetGestionnaireEvenements())
    G->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Desabonner(
        TEvenementCreationBaseUtilisateurs{TEvenementCreationBaseUtilisateurs::De<&TGestionEvenementsBaseUtilisateurs::SurCreation>(this)});
}

void TGestionEvenementsBaseUtilisateurs::SurCreation(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) {
  FInstanciateur->CreerAbonne(ABaseXi, AZurUriz);
}

// ---- Subscribers

TCustomAbonneEvenementsBaseUtilisateurs::TCustomAbonneEvenementsBaseUtilisateurs(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz)
    : TObjetInterfacable(false), FBaseXi(ABaseXi), FZurUriz(AZurUriz) {}

TCustomAbonneEvenementsBaseUtilisateurs::~TCustomAbonneEvenementsBaseUtilisateurs() = default;

void TCustomAbonneEvenementsBaseUtilisateurs::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FZurUriz)
    FZurUriz->Abonner(this, [this](TZurUriz& Z, TypeEvenementZurUriz E) { SurEvenementZurUriz(Z, E); });
  Abonner(true);
}

void TCustomAbonneEvenementsBaseUtilisateurs::LibererInstance() {
  // The invokers hold it as an interface until it withdraws.
  Arreter();
  TObjetInterfacable::LibererInstance();
}

void TCustomAbonneEvenementsBaseUtilisateurs::Arreter() {
  if (!FZurUriz) return;
  FZurUriz->Desabonner(this);
  Abonner(false);
  FZurUriz = nullptr;
  FBaseXi = nullptr;
}

void TCustomAbonneEvenementsBaseUtilisateurs::SurEvenementZurUriz(TZurUriz&, TypeEvenementZurUriz AEvenement) {
  if (!FZurUriz) return;
  if (AEvenement == evt_FinLectureBase)
    SurFinLectureBase();
  else if (AEvenement == evt_DestructionBase)
    Arreter();
}

void TAbonneTousEvenementsBaseUtilisateurs::Abonner(bool AActif) {
  TGestionnaireInvocateursMultiplesCS* G = InvocateursDe(BaseXi());
  if (!G) return;
  const TRef<INotifieurCSBesoinSynchroUTIBaseProduit> LSynchro(static_cast<INotifieurCSBesoinSynchroUTIBaseProduit*>(this));
  const TRef<INotifieurCSGestionJetonsUTI> LJetons(static_cast<INotifieurCSGestionJetonsUTI*>(this));
  if (AActif) {
    G->GetInvocateur<INotifieurCSBesoinSynchroUTIBaseProduit>()->Abonner(LSynchro);
    G->GetInvocateur<INotifieurCSGestionJetonsUTI>()->Abonner(LJetons);
  } else {
    G->GetInvocateur<INotifieurCSGestionJetonsUTI>()->Desabonner(LJetons);
    G->GetInvocateur<INotifieurCSBesoinSynchroUTIBaseProduit>()->Desabonner(LSynchro);
  }
}

TAbonneModificationEtatServeursUTI::TAbonneModificationEtatServeursUTI(TBaseXiUTI* ABaseXi)
    : TAvecInterfaces(false), FBaseXi(ABaseXi) {
  if (!FBaseXi) throw EArgumentInvalide("TAbonneModificationEtatServeursUTI sans base !!");
  FBaseXi->EnregistrerObjet(std::type_index(typeid(TAbonneModificationEtatServeursUTI)), this, true);
  FInvocateurs = InvocateursDe(FBaseXi);
  if (!FInvocateurs) return;
  FRelais = InterfaceDe<INotifieurCSModificationDonneesRAMUTI>(Creer<TRelaisModificationEtatServeurs>(this));
  FInvocateurs->GetInvocateur<INotifieurCSModificationDonneesRAMUTI>()->Abonner(FRelais);
}

TAbonneModificationEtatServeursUTI::~TAbonneModificationEtatServeursUTI() {
  if (!FRelais) return;
  static_cast<TRelaisModificationEtatServeurs*>(FRelais.Get())->Cible = nullptr;
  // Once the store is gone its invokers went with it.
  if (InvocateursDe(FBaseXi) == FInvocateurs)
    FInvocateurs->GetInvocateur<INotifieurCSModificationDonneesRAMUTI>()->Desabonner(FRelais);
}

void TAbonneModificationEtatServeursUTI::SurModificationEtatServeurDonnees(uint32_t ANumero, TypeEtatServeur AEtat,
                                                                           const TypeOctets& AUtilisePar) {
  AppliquerEtat(FBaseXi->ServeursDonnees(), ANumero, AEtat, AUtilisePar, "ServeurDonnees");
}

void TAbonneModificationEtatServeursUTI::SurModificationEtatServeurSecondaire(uint32_t ANumero, TypeEtatServeur AEtat,
                                                                              const TypeOctets& AUtilisePar) {
  AppliquerEtat(FBaseXi->ServeursSecondaires(), ANumero, AEtat, AUtilisePar, "ServeurSecondaire");
}

// ---- Sessions' caches

void TAbonneGestionCachesSessions::ViderCaches() {
  if (FGestion) FGestion->ViderCachesSessions();
}

TAbonneGestionCachesSessionsBaseUTI::TAbonneGestionCachesSessionsBaseUTI(TRef<IGestionZurUrizUtilisateurs> AGestion)
    : FGestion(std::move(AGestion)) {}

TAbonneGestionCachesSessionsBaseUTI::~TAbonneGestionCachesSessionsBaseUTI() { Activer(false); }

void TAbonneGestionCachesSessionsBaseUTI::Activer(bool AActif) {
  TGestionnaireInvocateursMultiples* G = FGestion ? FGestion->GetGestionnaireEvenements() : nullptr;
  if (!G || AActif == FActif) return;
  const TEvenementCreationBaseUtilisateurs L{
      TEvenementCreationBaseUtilisateurs::De<&TAbonneGestionCachesSessionsBaseUTI::SurCreation>(this)};
  if (AActif)
    G->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Abonner(L);
  else
    G->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Desabonner(L);
  FActif = AActif;
}

TAbonneGestionCachesSessionsBaseProduit::TAbonneGestionCachesSessionsBaseProduit(TRef<IListeZurUrizs> AListeZurUrizs)
    : FListeZurUrizs(std::move(AListeZurUrizs)) {}

TAbonneGestionCachesSessionsBaseProduit::~TAbonneGestionCachesSessionsBaseProduit() { Activer(false); }

void TAbonneGestionCachesSessionsBaseProduit::Activer(bool AActif) {
  if (!AActif) {
    FAbonneur.reset();
    return;
  }
  if (FAbonneur || !FListeZurUrizs) return;
  FAbonneur.reset(Creer<TAbonneurEvenementListeZurUriz>(
      FListeZurUrizs, -1, [this](TZurUriz& Z, TypeEvenementZurUriz E) { SurEvenementZurUriz(Z, E); }));
}

void TAbonneGestionCachesSessionsBaseProduit::SurEvenementZurUriz(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement) {
  if (AEvenement == evt_AvantLectureDonnees)
    ViderCaches();
  else if (AEvenement == evt_DestructionBase)
    AZurUriz.Desabonner(FAbonneur.get());
}

}  // namespace qv
