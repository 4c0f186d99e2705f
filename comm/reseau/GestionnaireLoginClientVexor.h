// The client side of the login to a server over the TCP layer: the login manager runs the
// exchange with the server's login services (identification and authentication under the
// two challenge ciphers, the channel key, the login, account security, the users base, the
// session), and the disconnection components turn the server's notices into the
// deactivation of the client and into events.
#pragma once

#include <cstdint>
#include <functional>

#include "comm/canal/RoutinesCanal.h"
#include "comm/invocation/GestionnaireInterlocuteurs.h"
#include "comm/reseau/ClientServeur.h"
#include "comm/reseau/InfosLoginClient.h"

namespace qv {

inline constexpr char KMessageLoginTemporairementInterdit[] =
    "Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez réessayer plus tard.";
// Kinds of the client's interlocutors asked of the provider, and of the users base's one.
inline constexpr int32_t KFonctionsInterlocuteurLogin = 8;
inline constexpr int32_t KFonctionsInterlocuteurServeur = 2;
inline constexpr int32_t KFonctionsInterlocuteurBaseUtilisateurs = 8192;

// Told of the application's disconnections decided by the server.
QV_INTERFACE_INVOCABLE(INotifCSDeconnexion, "{A8BD91F6-3353-4889-A821-8AC757B65663}",
                       (void, SurDeconnexionImminente, (TypeModeDeconnexionApplicatif, aMode)),
                       (void, SurDeconnecteClient, (int32_t, aIdentConnexion), (int32_t, aIdentConnexionServeur),
                        (TypeModeDeconnexionApplicatif, aMode), (int64_t, ADelaiAvantReconnexionMs)));

struct IGestionDeconnexionApplicatif : IInterface {
  QV_INTERFACE("{0C43B79B-5126-47E0-9DD0-6815B91E8C85}");
  virtual void TraiterDeconnexionApplicative(TypeModeDeconnexionApplicatif AMode, int64_t ADelaiAvantReconnexionMs,
                                             bool ADesactiverClient) = 0;
};

class TGestionDeconnexionApplicatif : public TAvecInterfaces<TObjetInterfacable, IGestionDeconnexionApplicatif, INotifCSDeconnexion> {
public:
  using THook = std::function<void(int32_t, int32_t AIdentConnexionDirecte, TypeModeDeconnexionApplicatif, int64_t ADelaiMs)>;
  // AGestionnaireEvenements and AClient must outlive this object.
  TGestionDeconnexionApplicatif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements, TVxClient* AClient, THook AHook = {});

  void TraiterDeconnexionApplicative(TypeModeDeconnexionApplicatif AMode, int64_t ADelaiAvantReconnexionMs, bool ADesactiverClient) override;
  void SurDeconnexionImminente(TypeModeDeconnexionApplicatif aMode) override;
  // Only for the client's own direct connection.
  void SurDeconnecteClient(int32_t aIdentConnexion, int32_t aIdentConnexionServeur, TypeModeDeconnexionApplicatif aMode,
                           int64_t ADelaiAvantReconnexionMs) override;

private:
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  TVxClient* FClient;
  THook FHook;
};

// Handed to the server at login, so that it can tell the reason before it disconnects.
class TCallbackRaisonDeconnexion : public TAvecInterfaces<TObjetInterfacable, ICallbackServiceAsynchrone, ICallbackRaisonDeconnexion> {
public:
  explicit TCallbackRaisonDeconnexion(TRef<IGestionDeconnexionApplicatif> AGestionDeconnexion)
      : TAvecInterfaces(true), FGestionDeconnexion(std::move(AGestionDeconnexion)) {}
  void SurDeconnexionParLeServeur(TypeModeDeconnexionApplicatif AMode) override {
    if (FGestionDeconnexion) FGestionDeconnexion->TraiterDeconnexionApplicative(AMode, 0, false);
  }
  // The registration ended: calls are ignored from now on.
  void SurFinCallback(bool, const std::string&) override { FGestionDeconnexion = nullptr; }

private:
  TRef<IGestionDeconnexionApplicatif> FGestionDeconnexion;
};

struct TypeCollaborateursLoginClient {
  TRef<IInformationApplication> InformationApplication;
  TRef<IGestionDeconnexionApplicatif> GestionDeconnexion;
  TVxClient* Client = nullptr;
  uint8_t Octet = 0;
  TRef<IGestionnaireSessionsLogin> GestionnaireSessions;
  TRef<IFournisseurIdentServeurDonnees> FournisseurIdentServeur;
  TRef<IMemoireJetonLogin> MemoireJeton;
  TRef<IGestionnaireBaseUtilisateursClient> GestionBaseUtilisateurs;
  TRef<IGestionnaireSecurisationCompte> SecurisationCompte;
  TRef<IFournisseurInterlocuteur> FournisseurInterlocuteurs;
  TRef<IActionAlternativeSeReloguer> ActionAlternativeSeReloguer;
  bool PartagerJeton = false;
};

class TGestionnaireLoginClientBase : public TAvecInterfaces<TObjetInterfacable, IGestionnaireLoginClient> {
public:
  explicit TGestionnaireLoginClientBase(TypeCollaborateursLoginClient ACollaborateurs);
  ~TGestionnaireLoginClientBase() override;

  void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples* AGestionnaire) override { FGestionnaireEvenements = AGestionnaire; }
  void SetIdentifiantsSourceConnexion(const TypeIdentifiantsSourceConnexion& AIdentifiants) override {
    FIdentifiantsSourceConnexion = AIdentifiants;
  }
  TypeResultatReponseLogin Authentifier(TRef<IInfosLoginVexor> AInfosLogin) override { return Loguer(std::move(AInfosLogin), false); }
  TypeResultatReponseLogin Reauthentifier(int32_t AValeur1, int32_t AValeur2) override;
  void AnnulerLogin(int32_t AValeur1, int32_t AValeur2) override;
  void MemoriserInfosLoginService(uint32_t AIdentService, const TypeLoginChiffre& ALogin,
                                  const TypeMotDePasseChiffre& AEmpreinteNumerique) override;

  const TypeIdentifiantsSourceConnexion& IdentifiantsSourceConnexion() const { return FIdentifiantsSourceConnexion; }

protected:
  // The login service of an interlocutor (its IServiceLoginVexor).
  virtual TRef<IServiceLoginVexor> GetServiceLogin(IInterlocuteur* AInterlocuteur) = 0;

private:
  TypeResultatReponseLogin Loguer(TRef<IInfosLoginVexor> AInfosLogin, bool ARelogin);
  TypeResultatReponseLogin Echanger(IInfosLoginVexor& AInfos, bool ARelogin, TypeStatutConnexion& AStatutObtenu, bool& ARetrograde);
  void ChargerBaseUtilisateurs(IInterlocuteur* AInterlocuteurLogin);
  void CreerSession(bool ARelogin, const TGUID& AJeton, TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu,
                    uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, IInterlocuteur* AInterlocuteurLogin);
  void AbandonnerLogin(const TGUID& AIdSession);

  TypeCollaborateursLoginClient C;
  TRef<ISourceSessionCourante> FSourceSession;
  TypeIdentifiantsSourceConnexion FIdentifiantsSourceConnexion;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements = nullptr;
  TRef<IInfosLoginVexor> FDernierInfosLogin;
};

class TGestionnaireLoginClientVexor : public TGestionnaireLoginClientBase {
public:
  using TGestionnaireLoginClientBase::TGestionnaireLoginClientBase;

protected:
  // Raises "Service non recensé %s" when the interlocutor does not offer it.
  TRef<IServiceLoginVexor> GetServiceLogin(IInterlocuteur* AInterlocuteur) override;
};

}  // namespace qv
