#include "app/server/GestionEtatModeExclusif.h"

#include <algorithm>
#include <cstring>

#include "app/server/ServiceAdministreUtilisateur.h"
#include "base/parametres/RefusModificationEnModeExclusif.h"
#include "comm/invocation/AbonneInterlocuteur.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/crypto/Empreintes.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

namespace {

const TGUID KGuidVide{};

// Runs an event whose failures are no concern of the caller.
template <class F>
void SansExceptions(F AAppel) {
  try {
    AAppel();
  } catch (...) {
  }
}

TRef<IGestionModeExclusifServeur> GestionModeExclusifServeur() {
  TRef<IGestionModeExclusifServeur> L;
  TSingletonDictionnaireExtensions::TryGet(L);
  return L;
}

class TAbonneChangementGenreBaseDemandee : public TAvecInterfaces<TObjetInterfacable, IAbonneChangementGenreBaseDemandee> {
public:
  explicit TAbonneChangementGenreBaseDemandee(TGestionEtatModeExclusifServeur& AEtat) : TAvecInterfaces(true), FEtat(AEtat) {}
  void SurChangementGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee AGenre, const std::string&) override {
    FEtat.SurChangementGenreBaseDemandee(AIdInterlocuteur, AGenre);
  }

private:
  TGestionEtatModeExclusifServeur& FEtat;
};

class TAbonneNotifSession : public TAvecInterfaces<TObjetInterfacable, INotifSession> {
public:
  explicit TAbonneNotifSession(TGestionEtatModeExclusifServeur& AEtat) : TAvecInterfaces(true), FEtat(AEtat) {}
  void NouvelleSession(TRef<ISessionUtilisateur>) override {}
  void ChangementSessionCourante(TRef<ISessionUtilisateur>) override {}
  void FermetureSession(TRef<ISessionUtilisateur> ASession) override {
    if (ASession) FEtat.RetirerSession(ASession->IdSession());
  }

private:
  TGestionEtatModeExclusifServeur& FEtat;
};

}  // namespace


// ---- genre of the requested base

void TInfosGenreBaseInterlocuteurDistant::AjouterAbonne(IAbonneChangementGenreBaseDemandee* AAbonne) {
  if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), TRef<IAbonneChangementGenreBaseDemandee>(AAbonne)) == FAbonnes.end())
    FAbonnes.emplace_back(AAbonne);
}

void TInfosGenreBaseInterlocuteurDistant::RetirerAbonne(IAbonneChangementGenreBaseDemandee* AAbonne) {
  std::erase(FAbonnes, TRef<IAbonneChangementGenreBaseDemandee>(AAbonne));
}

namespace {
// Tells the records which interlocutors go.
class TAbonneSuppressionInterlocuteur : public TAbonneInterlocuteurVide {
public:
  explicit TAbonneSuppressionInterlocuteur(TInfosGenreBaseInterlocuteurDistant* AInfos) : FInfos(AInfos) {}
  void SurDeconnexion(IInterlocuteur* AInterlocuteur) override {
    if (FInfos && AInterlocuteur) FInfos->SurSuppressionInterlocuteur(AInterlocuteur->GetIdentifiant());
  }
  void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override {
    if (FInfos) FInfos->SurSuppressionInterlocuteur(AIdentifiant);
  }
  TInfosGenreBaseInterlocuteurDistant* FInfos;  // not counted: it unsubscribes before it goes
};
}  // namespace

TInfosGenreBaseInterlocuteurDistant::TInfosGenreBaseInterlocuteurDistant(IInterlocuteur* AInterlocuteur)
    : TAvecInterfaces(true), FInterlocuteur(AInterlocuteur) {
  if (!FInterlocuteur) return;
  auto* L = Creer<TAbonneSuppressionInterlocuteur>(this);
  FAbonneInterlocuteur = InterfaceDe<IInterface>(L);
  FInterlocuteur->Abonner(InterfaceDe<IAbonneInterlocuteur>(L));
}

TInfosGenreBaseInterlocuteurDistant::~TInfosGenreBaseInterlocuteurDistant() {
  if (!FAbonneInterlocuteur) return;
  const TRef<IAbonneInterlocuteur> L = Interroger<IAbonneInterlocuteur>(FAbonneInterlocuteur);
  static_cast<TAbonneSuppressionInterlocuteur*>(L.Get())->FInfos = nullptr;
  FInterlocuteur->Desabonner(L.Get());
}

void TInfosGenreBaseInterlocuteurDistant::SetGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee AGenre,
                                                               const std::string& ANomBase) {
  const auto It = std::find_if(FEnregistrements.begin(), FEnregistrements.end(),
                               [&](const TypeInfosGenreBaseDemandee& E) { return E.IdInterlocuteurLogin == AIdInterlocuteur; });
  if (It != FEnregistrements.end()) {
    It->GenreBaseDemandee = AGenre;
    It->StrNomBase = ANomBase;
  } else {
    FEnregistrements.push_back({AIdInterlocuteur, AGenre, ANomBase});
  }
  for (const auto& A : std::vector(FAbonnes)) A->SurChangementGenreBaseDemandee(AIdInterlocuteur, AGenre, ANomBase);
}

void TInfosGenreBaseInterlocuteurDistant::GetGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee& AGenre,
                                                               std::string& ANomBase) {
  AGenre = GBD_Nul;
  ANomBase.clear();
  for (const TypeInfosGenreBaseDemandee& E : FEnregistrements)
    if (E.IdInterlocuteurLogin == AIdInterlocuteur) {
      AGenre = E.GenreBaseDemandee;
      ANomBase = E.StrNomBase;
      return;
    }
}

void TInfosGenreBaseInterlocuteurDistant::SurSuppressionInterlocuteur(const TGUID& AIdInterlocuteur) {
  std::erase_if(FEnregistrements, [&](const TypeInfosGenreBaseDemandee& E) { return E.IdInterlocuteurLogin == AIdInterlocuteur; });
}

// ---- subscribers

namespace {
template <class TEvenement, auto Methode>
void BasculerGestionnaire(TGestionnaireInvocateursMultiples& G, TAbonneChangementModeExclusif* A, bool AAbonner) {
  const TEvenement LGestionnaire{TEvenement::template De<Methode>(A)};
  if (AAbonner)
    G.GetInvocateur<TEvenement>()->Abonner(LGestionnaire);
  else
    G.GetInvocateur<TEvenement>()->Desabonner(LGestionnaire);
}
}  // namespace

void TAbonneChangementModeExclusif::Basculer(bool AAbonner) {
  auto& G = FGestionnaireEvenements;
  using T = TAbonneChangementModeExclusif;
  const auto Contient = [this](TypeAbonnementChangementModeExclusif AValeur) { return (FTypeAbonnements >> AValeur) & 1; };
  if (Contient(ACME_ModeExclusif))
    BasculerGestionnaire<TEvenementChangementModeExclusif, &T::SurChangementModeExclusif>(G, this, AAbonner);
  if (Contient(ACME_ModeExclusifNonFiltre))
    BasculerGestionnaire<TEvenementChangementModeExclusifNonFiltre, &T::SurChangementModeExclusifNonFiltre>(G, this, AAbonner);
  if (Contient(ACME_Verrou))
    BasculerGestionnaire<TEvenementChangementVerrouModeExclusif, &T::SurChangementVerrouModeExclusif>(G, this, AAbonner);
  if (Contient(ACME_VerrouNonFiltre))
    BasculerGestionnaire<TEvenementChangementVerrouModeExclusifNonFiltre, &T::SurChangementVerrouModeExclusifNonFiltre>(G, this,
                                                                                                                          AAbonner);
  if (Contient(ACME_VerrouNotifications))
    BasculerGestionnaire<TEvenementChangementVerrouNotificationsAppliME, &T::SurChangementVerrouNotificationsAppliME>(G, this,
                                                                                                                       AAbonner);
}

// ---- the state manager

namespace {
constexpr uint8_t KNotificationsVerrouillees = 1;
constexpr uint8_t KEvenementsPendantVerrouillage = 2;
constexpr uint8_t KPassageBaseChargeeImpossible = 4;
}  // namespace

TGestionEtatModeExclusif::TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples& AGestionnaireEvenements,
                                                   std::vector<TAbonneChangementModeExclusif*> AAbonnes,
                                                   bool ANotificationsVerrouillees, uint8_t AGenreGestionnaire)
    : TAvecInterfaces(true),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FAbonnes(std::move(AAbonnes)),
      FVerrouNotifications(ANotificationsVerrouillees ? KNotificationsVerrouillees : 0),
      FGenreGestionnaire(AGenreGestionnaire) {
  for (TAbonneChangementModeExclusif* A : FAbonnes) {
    A->FConsultationEtatModeExclusif = this;
    A->Abonner();
  }
}

TGestionEtatModeExclusif::~TGestionEtatModeExclusif() { ViderAbonnes(); }

void TGestionEtatModeExclusif::ViderAbonnes() {
  for (TAbonneChangementModeExclusif* A : FAbonnes) TObjet::Liberer(A);
  FAbonnes.clear();
}

bool TGestionEtatModeExclusif::ChangerModeExclusif(bool AModeExclusif, TypeGenreApplicationVexor AGenre,
                                                   const TGUID& AIdInterlocuteur, const TGUID& AIdInterlocuteurCible) {
  bool LResultat = false;
  if (AGenre == GAV_Client)
    LResultat = ChangerModeExclusifClient(AModeExclusif, AIdInterlocuteur);
  else if (AGenre == DIZ_ServeurDonnees)
    LResultat = ChangerModeExclusifServeur(AModeExclusif);
  if (LResultat)
    NotifierModeExclusifModifie(CallbacksANotifier(AGenre != DIZ_ServeurDonnees, AIdInterlocuteurCible), AModeExclusif, AGenre,
                                AIdInterlocuteurCible);
  return LResultat;
}

bool TGestionEtatModeExclusif::ChangerModeExclusifServeur(bool AMode) {
  bool LPermis = AMode != FModeExclusif;
  if (FGenreGestionnaire == 1)
    LPermis = LPermis && !FVerrouModeExclusif;
  else if (FGenreGestionnaire != 0)
    LPermis = false;
  if (LPermis) FModeExclusif = AMode;
  return LPermis;
}

bool TGestionEtatModeExclusif::ChangerVerrouModeExclusif(bool AVerrou, TypeGenreApplicationVexor AGenre,
                                                         const TGUID& AIdInterlocuteurCible) {
  bool LResultat = false;
  if (AGenre == GAV_Client) {
    LResultat = ChangerVerrouClient(AVerrou, AIdInterlocuteurCible);
  } else if (AGenre == DIZ_ServeurDonnees && AVerrou != FVerrouModeExclusif) {
    FVerrouModeExclusif = AVerrou;
    LResultat = true;
  }
  if (!LResultat) return false;
  const bool LFiltre = AGenre != DIZ_ServeurDonnees && !(AIdInterlocuteurCible == KGuidVide);
  NotifierVerrouModeExclusifModifie(CallbacksANotifier(LFiltre, AIdInterlocuteurCible), AVerrou, AGenre, AIdInterlocuteurCible);
  return true;
}

void TGestionEtatModeExclusif::NotifierModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AMode,
                                                           TypeGenreApplicationVexor AGenre, const TGUID& ACible) {
  auto& G = FGestionnaireEvenements;
  const bool LVerrouillees = FVerrouNotifications & KNotificationsVerrouillees;
  SansExceptions([&] {
    G.Invocateur<TEvenementChangementModeExclusifNonFiltre>()(AMode, AGenre, FModificationsValidees, ACible, FActionModeExclusif,
                                                              FIdInterlocuteurDemandeur, FIdentUtilisateurDemandeur, LVerrouillees,
                                                              !(FVerrouNotifications & KPassageBaseChargeeImpossible));
  });
  if (LVerrouillees) {
    FVerrouNotifications |= KEvenementsPendantVerrouillage;
    if (!AMode && AGenre == DIZ_ServeurDonnees && FModificationsValidees) {
      FVerrouNotifications |= KPassageBaseChargeeImpossible;
      G.Invocateur<TEvenementChangementVerrouNotificationsAppliME>()(true, false, true);
    }
  } else {
    G.Invocateur<TEvenementChangementModeExclusif>()(AMode, AGenre, FModificationsValidees, FActionModeExclusif,
                                                     FIdInterlocuteurDemandeur, FIdentUtilisateurDemandeur);
  }
  if (TRef<IGestionModeExclusifServeur> L = GestionModeExclusifServeur())
    L->NotifierChangementModeExclusif(ACallbacks, AMode, FModificationsValidees, FActionModeExclusif, FIdInterlocuteurDemandeur,
                                      FIdentUtilisateurDemandeur, AGenre, ACible);
}

void TGestionEtatModeExclusif::NotifierVerrouModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AVerrou,
                                                                 TypeGenreApplicationVexor AGenre, const TGUID& ACible) {
  auto& G = FGestionnaireEvenements;
  const bool LVerrouillees = FVerrouNotifications & KNotificationsVerrouillees;
  SansExceptions([&] { G.Invocateur<TEvenementChangementVerrouModeExclusifNonFiltre>()(AVerrou, AGenre, ACible, LVerrouillees); });
  if (LVerrouillees) {
    FVerrouNotifications |= KEvenementsPendantVerrouillage;
  } else {
    try {
      G.Invocateur<TEvenementChangementVerrouModeExclusif>()(AVerrou, AGenre, ACible);
    } catch (const Exception& E) {
      JournaliserException(E, "TGestionEtatModeExclusif.NotifierVerrouModeExclusifModifie ()");
    }
  }
  if (TRef<IGestionModeExclusifServeur> L = GestionModeExclusifServeur())
    SansExceptions([&] { L->NotifierChangementVerrouModeExclusif(ACallbacks, AVerrou, AGenre, ACible); });
}

bool TGestionEtatModeExclusif::DeverrouillerNotificationsApplicatif() {
  const uint8_t LEtat = FVerrouNotifications;
  FVerrouNotifications &= ~KNotificationsVerrouillees;
  const bool LResultat = !(LEtat & KPassageBaseChargeeImpossible);
  try {
    if (LResultat) {
      FGestionnaireEvenements.Invocateur<TEvenementChangementVerrouNotificationsAppliME>()(false, true,
                                                                                         LEtat & KEvenementsPendantVerrouillage);
      SurNotificationsDeverrouillees();
    }
  } catch (...) {
    FVerrouNotifications = 0;
    throw;
  }
  FVerrouNotifications = 0;
  return LResultat;
}

// ---- the server's manager

TGestionEtatModeExclusifServeur::TGestionEtatModeExclusifServeur(TGestionnaireInvocateursMultiples& AGestionnaireEvenements,
                                                                 std::vector<TAbonneChangementModeExclusif*> AAbonnes,
                                                                 TRef<IInfosGenreBaseInterlocuteurDistant> AInfosGenreBase,
                                                                 TRef<IGestionSessionsUtilisateurs> AGestionSessions,
                                                                 TRef<INotifieurChangementSession> ANotifieurSessions)
    : TAvecInterfaces(AGestionnaireEvenements, std::move(AAbonnes), false, 1),
      FInfosGenreBase(std::move(AInfosGenreBase)),
      FGestionSessions(std::move(AGestionSessions)),
      FNotifieurSessions(std::move(ANotifieurSessions)) {
  FAbonneGenreBase = InterfaceDe<IAbonneChangementGenreBaseDemandee>(Creer<TAbonneChangementGenreBaseDemandee>(*this));
  FAbonneSession = InterfaceDe<INotifSession>(Creer<TAbonneNotifSession>(*this));
  if (FInfosGenreBase) FInfosGenreBase->AjouterAbonne(FAbonneGenreBase.Get());
  if (FNotifieurSessions) FNotifieurSessions->Invocateur()->Abonner(FAbonneSession);
}

TGestionEtatModeExclusifServeur::~TGestionEtatModeExclusifServeur() {
  if (FInfosGenreBase) FInfosGenreBase->RetirerAbonne(FAbonneGenreBase.Get());
  if (FNotifieurSessions) FNotifieurSessions->Invocateur()->Desabonner(FAbonneSession);
  FClients.clear();
  FDetenteursVerrou.clear();
}

TGestionEtatModeExclusifServeur::TClients::iterator TGestionEtatModeExclusifServeur::ChercherInterlocuteur(
    const TGUID& AIdInterlocuteur) {
  auto LTrouve = FClients.end();
  for (auto It = FClients.begin(); It != FClients.end(); ++It)
    if (It->second.IDInterlocuteur == AIdInterlocuteur) LTrouve = It;
  return LTrouve;
}

bool TGestionEtatModeExclusifServeur::GetModeExclusifClients(const TGUID& AIdSession) {
  const auto It = FClients.find(AIdSession);
  return It != FClients.end() && It->second.ModeExclusif;
}

bool TGestionEtatModeExclusifServeur::GetVerrouModeExclusifClients(const TGUID& AIdSession) {
  const auto It = FClients.find(AIdSession);
  return It != FClients.end() && It->second.VerrouModeExclusif;
}

bool TGestionEtatModeExclusifServeur::ChangerModeExclusifClient(bool AModeExclusif, const TGUID& AIdInterlocuteur) {
  if (AModeExclusif && (FModeExclusif || FVerrouModeExclusif)) return false;
  const auto It = ChercherInterlocuteur(AIdInterlocuteur);
  if (It == FClients.end() || It->second.ModeExclusif == AModeExclusif) return false;
  const uint32_t LIdent = It->second.IdentUtilisateur;
  SansExceptions([&] { FGestionnaireEvenements.Invocateur<TEvenementAvantChangementModeExclusifClient>()(AModeExclusif, LIdent); });
  // The event may have changed the map: the entry is found again by its session.
  const TGUID LSession = It->first;
  const auto LEntree = FClients.find(LSession);
  if (LEntree == FClients.end()) return false;
  LEntree->second.ModeExclusif = AModeExclusif;
  if (AModeExclusif) {
    FIdInterlocuteurDemandeur = AIdInterlocuteur;
    FIdentUtilisateurDemandeur = LEntree->second.IdentUtilisateur;
  }
  return true;
}

bool TGestionEtatModeExclusifServeur::ChangerVerrouClient(bool AVerrou, const TGUID& AIdInterlocuteur) {
  const auto Poser = [AVerrou](TypeEtatModeExclusif& E) {
    E.VerrouModeExclusif = AVerrou;
    E.DateMiseVerrouModeExclusif = AVerrou ? Maintenant() : 0;
  };
  if (AIdInterlocuteur == KGuidVide) {
    for (auto& [LSession, E] : FClients)
      if (E.GenreBaseDemandee == GBD_BasePubliee) Poser(E);
    return true;
  }
  const auto It = ChercherInterlocuteur(AIdInterlocuteur);
  if (It == FClients.end() || It->second.VerrouModeExclusif == AVerrou) return false;
  Poser(It->second);
  return true;
}

TypeCallbacksModeExclusif TGestionEtatModeExclusifServeur::CallbacksANotifier(bool AFiltre, const TGUID& ACible) {
  TypeCallbacksModeExclusif L;
  if (AFiltre) {
    const auto It = ChercherInterlocuteur(ACible);
    if (It != FClients.end() && It->second.Callback) L.push_back(It->second.Callback);
    return L;
  }
  for (const auto& [LSession, E] : FClients)
    if (E.Callback) L.push_back(E.Callback);
  return L;
}

void TGestionEtatModeExclusifServeur::NotifierModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AMode,
                                                                  TypeGenreApplicationVexor AGenre, const TGUID& ACible) {
  TGestionEtatModeExclusif::NotifierModeExclusifModifie(ACallbacks, AMode, AGenre, ACible);
  if (AGenre == GAV_Client) RecalculerEtatServeur(true, false);
}

void TGestionEtatModeExclusifServeur::NotifierVerrouModeExclusifModifie(const TypeCallbacksModeExclusif& ACallbacks, bool AVerrou,
                                                                        TypeGenreApplicationVexor AGenre, const TGUID& ACible) {
  TGestionEtatModeExclusif::NotifierVerrouModeExclusifModifie(ACallbacks, AVerrou, AGenre, ACible);
  // The mode is recomputed with the lock: a release made while the server was locked left the
  // server-wide mode on, and it must not outlive the lock with no holder.
  if (AGenre == GAV_Client) RecalculerEtatServeur(true, true);
}

bool TGestionEtatModeExclusifServeur::RecalculerEtatServeur(bool AMode, bool AVerrou) {
  bool LMode = false, LVerrou = false;
  // Asking for a session changes no entry: the walk needs no copy, the gone ones are
  // removed after it.
  std::vector<TGUID> LDisparues;
  for (const auto& [LSession, E] : FClients) {
    if (!FGestionSessions || LSession.EstNul() || !FGestionSessions->TrouverSession(LSession)) {
      LDisparues.push_back(LSession);
      continue;
    }
    LMode = LMode || E.ModeExclusif;
    LVerrou = LVerrou || E.VerrouModeExclusif;
  }
  for (const TGUID& LSession : LDisparues) {
    FClients.erase(LSession);
    TracerEvenementTcp("[05-01]La session %s a été fermée ! (reste %d Client-s-)",
                       {IdentifiantJournalSession(LSession), static_cast<int32_t>(FClients.size())});
  }
  bool LResultat = false;
  if (AMode) LResultat = ChangerModeExclusif(LMode, DIZ_ServeurDonnees, KGuidVide, KGuidVide);
  if (AVerrou) {
    LResultat = ChangerVerrouModeExclusif(LVerrou || !FDetenteursVerrou.empty(), DIZ_ServeurDonnees, KGuidVide) || LResultat;
    // While locked the server-wide mode cannot change: once the lock is gone, the mode
    // refused a moment ago is taken again, so that no server stays exclusive with no holder.
    if (AMode && !FVerrouModeExclusif && FModeExclusif != LMode)
      LResultat = ChangerModeExclusif(LMode, DIZ_ServeurDonnees, KGuidVide, KGuidVide) || LResultat;
  }
  return LResultat;
}

void TGestionEtatModeExclusifServeur::AjouterDetenteurVerrou(const void* AObjet) {
  FDetenteursVerrou.push_back(AObjet);
  RecalculerEtatServeur(false, true);
}

void TGestionEtatModeExclusifServeur::RetirerDetenteurVerrou(const void* AObjet) {
  const auto It = std::find(FDetenteursVerrou.begin(), FDetenteursVerrou.end(), AObjet);
  if (It != FDetenteursVerrou.end()) FDetenteursVerrou.erase(It);
  RecalculerEtatServeur(true, true);
}

void TGestionEtatModeExclusifServeur::EnregistrerClient(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                                        TRef<ICallbackGestionModeExclusif> ACallback) {
  bool LNouveau = true;
  const auto It = FClients.find(AIdSession);
  if (It != FClients.end()) {
    LNouveau = It->second.GenreBaseDemandee != GBD_BasePubliee;
    It->second.Callback = ACallback;
    It->second.GenreBaseDemandee = GBD_BasePubliee;
  } else {
    std::erase_if(FClients, [&](const auto& P) { return P.second.IDInterlocuteur == AIdInterlocuteur; });
    uint32_t LNumero = 0;
    if (TRef<ISessionUtilisateur> LSession = FGestionSessions && !AIdSession.EstNul() ? FGestionSessions->TrouverSession(AIdSession) : nullptr)
      if (!EstQuiUTI(LSession->Qui(), LNumero)) LNumero = 0;
    TypeEtatModeExclusif E;
    E.IDInterlocuteur = AIdInterlocuteur;
    E.GenreBaseDemandee = GBD_BasePubliee;
    E.IdentUtilisateur = LNumero;
    E.Callback = ACallback;
    FClients.emplace(AIdSession, std::move(E));
  }
  RecalculerEtatServeur(true, true);
  if (!LNouveau || !(FModeExclusif || FVerrouModeExclusif)) return;
  TRef<IGestionModeExclusifServeur> LGestion = GestionModeExclusifServeur();
  if (!LGestion) return;
  const TypeCallbacksModeExclusif LCallbacks = CallbacksANotifier(true, AIdInterlocuteur);
  if (FModeExclusif)
    LGestion->NotifierChangementModeExclusif(LCallbacks, true, FModificationsValidees, FActionModeExclusif, FIdInterlocuteurDemandeur,
                                             FIdentUtilisateurDemandeur, DIZ_ServeurDonnees, KGuidVide);
  if (FVerrouModeExclusif) LGestion->NotifierChangementVerrouModeExclusif(LCallbacks, true, DIZ_ServeurDonnees, KGuidVide);
}

void TGestionEtatModeExclusifServeur::SurChangementGenreBaseDemandee(const TGUID& AIdInterlocuteur, TypeGenreBaseDemandee AGenre) {
  auto It = ChercherInterlocuteur(AIdInterlocuteur);
  if (It == FClients.end() || It->second.GenreBaseDemandee == AGenre) return;
  const TGUID LSession = It->first;
  It->second.GenreBaseDemandee = AGenre;
  if (AGenre == GBD_BasePubliee) return;
  ChangerModeExclusif(false, GAV_Client, AIdInterlocuteur, AIdInterlocuteur);
  ChangerVerrouModeExclusif(false, GAV_Client, AIdInterlocuteur);
  const auto LEntree = FClients.find(LSession);
  if (LEntree == FClients.end() || !LEntree->second.Callback) return;
  const TRef<ICallbackGestionModeExclusif> LCallback = LEntree->second.Callback;
  LEntree->second.Callback = nullptr;
  LCallback->SignalerDesinteretChangementModeExclusif();
}

void TGestionEtatModeExclusifServeur::RetirerSession(const TGUID& AIdSession) {
  if (FClients.erase(AIdSession) > 0) RecalculerEtatServeur(true, true);
}

TypeTableauInfosAnciensVerrous TGestionEtatModeExclusifServeur::GetAnciensVerrousEnCours(TDateTime ADateLimite) {
  TypeTableauInfosAnciensVerrous L;
  for (const auto& [LSession, E] : FClients) {
    if (!E.VerrouModeExclusif || !(E.DateMiseVerrouModeExclusif > 1.0) || !(E.DateMiseVerrouModeExclusif < ADateLimite)) continue;
    TypeInfosAncienVerrous I;
    I.IDSession = LSession;
    I.IdInterlocuteur = E.IDInterlocuteur;
    I.DateMiseVerrou = E.DateMiseVerrouModeExclusif;
    L.push_back(std::move(I));
  }
  return L;
}

// ---- notifying the clients

namespace {
template <class F>
void PourChaqueCallback(const TypeCallbacksModeExclusif& ACallbacks, IJournalException* AJournal, const char* AContexte, F AAppel) {
  for (const auto& C : ACallbacks) {
    try {
      AAppel(*C);
    } catch (const std::exception& E) {
      if (AJournal) AJournal->JournaliserException(E, AContexte);
    }
  }
}
}  // namespace

void TGestionModeExclusifServeur::NotifierChangementModeExclusif(const TypeCallbacksModeExclusif& ACallbacks, bool AModeExclusif,
                                                                 bool AModificationsValidees, TypeActionExclusive AAction,
                                                                 const TGUID& AIdInterlocuteurDemandeur,
                                                                 uint32_t AIdentUtilisateurDemandeur, TypeGenreApplicationVexor AGenre,
                                                                 const TGUID& AIdInterlocuteurCible) {
  PourChaqueCallback(ACallbacks, FJournalException.Get(), "NotifierChangementModeExclusif", [&](ICallbackGestionModeExclusif& C) {
    C.SignalerChangementModeExclusif(AGenre, AIdInterlocuteurCible, AModeExclusif, AModificationsValidees, AAction,
                                     AIdInterlocuteurDemandeur, AIdentUtilisateurDemandeur);
  });
}

void TGestionModeExclusifServeur::NotifierChangementVerrouModeExclusif(const TypeCallbacksModeExclusif& ACallbacks, bool AVerrou,
                                                                       TypeGenreApplicationVexor AGenre,
                                                                       const TGUID& AIdInterlocuteurCible) {
  PourChaqueCallback(ACallbacks, FJournalException.Get(), "NotifierChangementVerrouModeExclusif",
                     [&](ICallbackGestionModeExclusif& C) { C.SignalerChangementVerrouModeExclusif(AGenre, AIdInterlocuteurCible, AVerrou); });
}

// ---- the published base

TGestionChangementsModeExclusifSurBasePubliee::TGestionChangementsModeExclusifSurBasePubliee(
    TBaseXi* ABaseXi, TZurUriz* AZurUriz, TRef<IConsultationEtatModeExclusif> AConsultation,
    TGestionnaireInvocateursMultiples& AGestionGlobaleEvenements, TRef<IJournalException> AJournalException)
    : TAvecInterfaces(true),
      FBaseXi(ABaseXi),
      FZurUriz(AZurUriz),
      FConsultation(std::move(AConsultation)),
      FEvenements(AGestionGlobaleEvenements),
      FJournalException(std::move(AJournalException)) {
  FEvenements.GetInvocateur<TEvenementChangementModeExclusif>()->Abonner(TEvenementChangementModeExclusif{
      TEvenementChangementModeExclusif::De<&TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif>(this)});
  FEvenements.GetInvocateur<IAbonneOperationBaseMEServeur>()->Abonner(TRef<IAbonneOperationBaseMEServeur>(this));
  if (FZurUriz)
    FZurUriz->Abonner(this, [this](TZurUriz&, TypeEvenementZurUriz E) {
      if (E == evt_DestructionBase) {
        FZurUriz = nullptr;
        FBaseXi = nullptr;
      }
    });
}

TGestionChangementsModeExclusifSurBasePubliee::~TGestionChangementsModeExclusifSurBasePubliee() {
  FEvenements.GetInvocateur<TEvenementChangementModeExclusif>()->Desabonner(TEvenementChangementModeExclusif{
      TEvenementChangementModeExclusif::De<&TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif>(this)});
  if (FZurUriz) FZurUriz->Desabonner(this);
}

void TGestionChangementsModeExclusifSurBasePubliee::PoserRefus(bool APoser) {
  FRefusEnPlace = APoser;
  if (!FBaseXi) return;
  if (APoser) {
    TRef<IConsultationEtatModeExclusif> LConsultation = FConsultation;
    PoserRefusModificationEnModeExclusif(*FBaseXi, [LConsultation] { return LConsultation && LConsultation->GetModeExclusifServeur(); });
  } else {
    RetirerRefusModificationEnModeExclusif(*FBaseXi);
  }
}

void TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif(bool AModeExclusif, TypeGenreApplicationVexor AGenre,
                                                                              bool AModificationsValidees, TypeActionExclusive,
                                                                              const TGUID&, uint32_t) {
  if (AGenre != DIZ_ServeurDonnees) return;
  PoserRefus(AModeExclusif);
  SurChangementModeExclusifServeur(AModeExclusif, AModificationsValidees);
}

void TGestionChangementsModeExclusifSurBasePubliee::SurDebutOperationBaseValidee() {
  if (FRefusEnPlace && FBaseXi) RetirerRefusModificationEnModeExclusif(*FBaseXi);
}

void TGestionChangementsModeExclusifSurBasePubliee::SurFinOperationBaseValidee() {
  if (FRefusEnPlace) PoserRefus(true);
}

void TGestionChangementsModeExclusifSurBasePublieeQV::SurChangementModeExclusifServeur(bool AModeExclusif, bool AModificationsValidees) {
  if (!AModeExclusif && !AModificationsValidees) SynchroniserUtilisateursBase(FBaseXi);
}

}  // namespace qv
