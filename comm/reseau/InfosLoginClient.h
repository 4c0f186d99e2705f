// What a client's login works with beside the server's services: the login information it
// logs in with, the manager that runs the login, and the collaborators that keep its outcome
// (sessions, the login token, the downloaded users base, account security).
#pragma once

#include <cstdint>
#include <string>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/ServicesLogin.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

// The login information of one login: what the client asks for and with which credentials,
// and what the login brings back. The password and the fingerprint stay scrambled.
struct IInfosLogin : IInterface {
  QV_INTERFACE("{3D0B6E72-8A41-4F5C-9B27-E61D4C8A0F93}");
  virtual TypeModeDeLogin GetModeLogin() = 0;
  virtual TypeMethodeDeLogin GetMethodeLogin() = 0;
  virtual std::string GetGUIDService() = 0;
  virtual TypeGenreBaseDemandee GetGenreBaseDemandee() = 0;
  virtual std::string GetIdentifiantBase() = 0;
  virtual TypeStatutConnexion GetStatutDemande() = 0;
  virtual void SetStatutDemande(TypeStatutConnexion AStatut) = 0;
  virtual TypeDemandeJeton GetDemandeJeton() = 0;
  virtual void SetDemandeJeton(TypeDemandeJeton ADemande) = 0;
  virtual TGUID GetJetonRelogin() = 0;
  virtual TypeLoginChiffre GetLogin() = 0;
  virtual TypeMotDePasseChiffre GetMotDePasse() = 0;
  virtual TypeMotDePasseChiffre GetEmpreinte() = 0;
  virtual void SetJetonObtenu(const TGUID& AJeton) = 0;
  virtual void SetUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) = 0;
  virtual void SetEmpreinte(const TypeMotDePasseChiffre& AEmpreinte) = 0;
};

struct IInfosLoginVexor : IInfosLogin {
  QV_INTERFACE("{9C6F2A15-47D8-4E3B-A0C9-5B1E7D28F46A}");
  virtual uint8_t GetGenreUtilisateur() = 0;
  virtual uint32_t GetIdentUtilisateur() = 0;
};

// The downloaded users base, as the login needs it.
struct IGestionnaireBaseUtilisateursClient : IInterface {
  QV_INTERFACE("{E47A1C93-6B28-4D05-8F3E-C2A90B71D654}");
  // Closes the current base.
  virtual void Reinitialiser() = 0;
  virtual void Charger(const TypeOctets& AFlux) = 0;
  // The fingerprint of the authentication secret of user AIdentUtilisateur; false when absent.
  virtual bool TryLireEmpreinteUtilisateur(uint32_t AIdentUtilisateur, TypeMotDePasseChiffre& AEmpreinte) = 0;
};

class TInfosLoginVexor : public TAvecInterfaces<TObjetInterfacable, IInfosLoginVexor> {
public:
  TInfosLoginVexor() : TAvecInterfaces(true) {}
  // A copy of a former login information, for a new login with the same credentials.
  static TRef<IInfosLoginVexor> Create(IInfosLoginVexor& APrecedente, IGestionnaireBaseUtilisateursClient* AGestionBaseUtilisateurs);

  TypeModeDeLogin GetModeLogin() override { return ModeLogin; }
  TypeMethodeDeLogin GetMethodeLogin() override { return MethodeLogin; }
  std::string GetGUIDService() override { return GUIDService; }
  TypeGenreBaseDemandee GetGenreBaseDemandee() override { return GenreBaseDemandee; }
  std::string GetIdentifiantBase() override { return IdentifiantBase; }
  TypeStatutConnexion GetStatutDemande() override { return StatutDemande; }
  void SetStatutDemande(TypeStatutConnexion AStatut) override { StatutDemande = AStatut; }
  TypeDemandeJeton GetDemandeJeton() override { return DemandeJeton; }
  void SetDemandeJeton(TypeDemandeJeton ADemande) override { DemandeJeton = ADemande; }
  TGUID GetJetonRelogin() override { return JetonRelogin; }
  TypeLoginChiffre GetLogin() override { return Login; }
  TypeMotDePasseChiffre GetMotDePasse() override { return MotDePasse; }
  TypeMotDePasseChiffre GetEmpreinte() override { return Empreinte; }
  void SetJetonObtenu(const TGUID& AJeton) override { JetonRelogin = AJeton; }
  void SetUtilisateur(uint8_t AGenre, uint32_t AIdent) override {
    GenreUtilisateur = AGenre;
    IdentUtilisateur = AIdent;
  }
  void SetEmpreinte(const TypeMotDePasseChiffre& AEmpreinte) override { Empreinte = AEmpreinte; }
  uint8_t GetGenreUtilisateur() override { return GenreUtilisateur; }
  uint32_t GetIdentUtilisateur() override { return IdentUtilisateur; }

  TypeModeDeLogin ModeLogin = ML_ModeAdministratif;
  TypeMethodeDeLogin MethodeLogin = ML_Standard;
  std::string GUIDService;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  std::string IdentifiantBase;
  TypeStatutConnexion StatutDemande = TypeStatutConnexion::DemandeModif;
  TypeDemandeJeton DemandeJeton = DJ_Non;
  TGUID JetonRelogin;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TypeMotDePasseChiffre Empreinte;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
};

struct IGestionnaireLoginClient : IInterface {
  QV_INTERFACE("{7A80BA53-1CEB-45BE-B8DB-EB199D9126A9}");
  virtual void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples* AGestionnaire) = 0;
  virtual void SetIdentifiantsSourceConnexion(const TypeIdentifiantsSourceConnexion& AIdentifiants) = 0;
  virtual TypeResultatReponseLogin Authentifier(TRef<IInfosLoginVexor> AInfosLogin) = 0;
  virtual TypeResultatReponseLogin Reauthentifier(int32_t AValeur1, int32_t AValeur2) = 0;
  virtual void AnnulerLogin(int32_t AValeur1, int32_t AValeur2) = 0;
  virtual void MemoriserInfosLoginService(uint32_t AIdentService, const TypeLoginChiffre& ALogin,
                                          const TypeMotDePasseChiffre& AEmpreinteNumerique) = 0;
};

// The session the client is working in.
struct ISourceSessionCourante : IInterface {
  QV_INTERFACE("{5E93D7A0-2C14-4B86-9F3A-07D6B4E21C85}");
  // Null when there is none.
  virtual TGUID GetIdSessionCourante() = 0;
  virtual TypeStatutConnexion GetStatutObtenuCourant() = 0;
};

struct TypeCreationSessionLogin {
  TypeProduitVexorSystemes GenreProduit{};
  TypeGenreApplicationVexor GenreApplication{};
  TypeVersion Version;
  TGUID Jeton;
  TGUID IdInterlocuteur;
  TRef<IInterlocuteur> Interlocuteur;
  TypeStatutConnexion StatutDemande = TypeStatutConnexion::NonAutorise;
  TypeStatutConnexion StatutObtenu = TypeStatutConnexion::NonAutorise;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
};

struct IGestionnaireSessionsLogin : IInterface {
  QV_INTERFACE("{B81C5F2E-93A7-4D60-8E14-A6F03D95C27B}");
  // Answers the new session's identifier.
  virtual TGUID CreerSession(const TypeCreationSessionLogin& ASession) = 0;
  // Null when no session holds the token.
  virtual TGUID SessionDeJeton(const TGUID& AJeton) = 0;
  // Called on a session found again at a re-login, with -1.
  virtual void TraiterSession(const TGUID& AIdSession, int32_t AValeur) = 0;
  virtual void Annuler() = 0;
  virtual TRef<ISourceSessionCourante> GetSourceSessionCourante() = 0;
};

struct IMemoireJetonLogin : IInterface {
  QV_INTERFACE("{2A7E4B91-D05C-4F38-B6E2-91C8A3F05D17}");
  virtual void Memoriser(const TGUID& AJeton, bool AValeur) = 0;
  virtual void Oublier() = 0;
};

struct IGestionnaireSecurisationCompte : IInterface {
  QV_INTERFACE("{C49E06B3-7F21-4A8D-95C0-3DE7B18A2F64}");
  virtual TypeResultatReponseLogin Executer(TypeInfosIHMSecurisationCompte& AInfos) = 0;
};

struct IActionAlternativeSeReloguer : IInterface {
  QV_INTERFACE("{2645CF40-D2A5-4DAF-BBD1-C6F6D42278A9}");
  // True when it handled the re-login, AResultat then being its outcome.
  virtual bool Reloguer(int32_t AValeur1, int32_t AValeur2, TypeResultatReponseLogin& AResultat) = 0;
};

// The ident of the data server the client logs in for.
struct IFournisseurIdentServeurDonnees : IInterface {
  QV_INTERFACE("{6F1D8C42-A93E-4B07-8D5A-E2C47F910B38}");
  virtual uint32_t GetIdentServeurDonnees() = 0;
};

}  // namespace qv
