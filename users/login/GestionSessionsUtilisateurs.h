// The one registry of the server's sessions, keyed by session GUID: it creates the
// application session and the sessions of logins, keeps which session the main thread works
// for, switches it for every incoming call and impersonation section, closes sessions when
// their client leaves, and tells subscribers about new, current and closed sessions.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/GestionDonneesAnnexes.h"
#include "comm/transfert/GestionDeconnexions.h"
#include "users/login/InformationsSession.h"
#include "users/login/NotifieursSession.h"
#include "users/login/SessionUtilisateur.h"

namespace qv {

// ---- The current session

struct IAccesseurLectureSessionCourante : IInterface {
  QV_INTERFACE("{7709DBD2-3D9A-46E2-AEDB-C080106D0DA7}");
  // Nil when none.
  virtual TRef<ISessionUtilisateur> SessionCourante() = 0;
};

struct IAccesseurLectureEcritureSessionCourante : IAccesseurLectureSessionCourante {
  QV_INTERFACE("{212ED293-A281-4E8F-B336-3F102D3BCBAE}");
  virtual void DefinirSessionCourante(TRef<ISessionUtilisateur> ASession) = 0;
};

class TGestionSessionCourante : public TAvecInterfaces<TObjetInterfacable, IAccesseurLectureEcritureSessionCourante> {
public:
  TGestionSessionCourante() : TAvecInterfaces(true) {}
  TRef<ISessionUtilisateur> SessionCourante() override { return FSession; }
  void DefinirSessionCourante(TRef<ISessionUtilisateur> ASession) override { FSession = std::move(ASession); }
  // Without a reference taken: what the call path reads on every call.
  ISessionUtilisateur* SessionCouranteBrute() const { return FSession.Get(); }

protected:
  // The read interface is the read-write one seen from its parent.
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  TRef<ISessionUtilisateur> FSession;
};

TRef<IAccesseurLectureEcritureSessionCourante> CreerGestionSessionCourante();

// ---- Records

struct TypeContexteRestaurationSession {
  TGUID IdSession;
  int32_t NiveauImpersonnalisation = 0;
};

struct TypeDecompteSessions {
  int32_t NbClientsLourd = 0;
  int32_t NbServeursHttp = 0;
  int32_t NbServicesWeb = 0;
  int32_t NbClientsEchangeData = 0;
  int32_t NbRelais = 0;
  int32_t NbServeurs = 0;
};

// One row of the console's list of connected users.
struct TypeAffichageSession {
  TGUID IdSession;
  TGUID IdInterlocuteur;
  uint32_t IdentUtilisateur = 0;
  bool ConnexionDirecte = false;
  TGUID IdentifiantPasserelle;
  TDateTime HeureCreation = 0;
  std::string NomPoste;
  std::string NomEspace;
  TypeProduitVexorSystemes GenreProduit{};
  TypeGenreApplicationVexor GenreApplication{};
  std::string StrVersion;
  TypeStatutConnexion Statut{};
  uint8_t GetGenreIndividuGUC = 0;
  std::string StrIdentite;
};

QV_ENUMERATION(TypeFiltreAffSession, FAS_ClientExecutable, FAS_ClientHttp)
using TypeFiltresAffSession = TEnsembleDe<TypeFiltreAffSession>;

using TypeGenresSession = TEnsembleDe<TypeGenreSession>;
using TypeTableauDeGUIDs = std::vector<TGUID>;

// ---- Cache invalidation

struct IGestionCachesSessionsUtilisateurs : IInterface {
  QV_INTERFACE("{9D41C6E2-3F07-4B85-A1D9-7E2B05C8F364}");
  // Forgets the cached lookups of every session's caller.
  virtual void ViderCachesSessions() = 0;
};

// A base whose changes make the sessions' cached identities stale.
struct IAbonneGestionCachesSessions : IInterface {
  QV_INTERFACE("{E1A8F3C5-60D2-4B79-8E14-2C5D9B7A0F36}");
  virtual void DefinirGestionCaches(TRef<IGestionCachesSessionsUtilisateurs> AGestion) = 0;
  virtual void Activer(bool AActif) = 0;
};
using TypeAbonnesCaches = std::vector<TRef<IAbonneGestionCachesSessions>>;

// ---- The manager

struct IGestionSessionsUtilisateurs : IInterface {
  QV_INTERFACE("{C4F09B7E-1A35-4D62-8E9B-7A5D2C0F3E14}");
  virtual TRef<IAccesseurLectureSessionCourante> AccesseurSessionCourante() = 0;
  // The empty GUID raises "Erreur interne ! Session applicative usurpée ?".
  virtual TRef<ISessionUtilisateur> TrouverSession(const TGUID& AIdSession) = 0;
  virtual void AjouterInstanciateurQui(TRef<IInstanciateurQui> AInstanciateur) = 0;
  virtual void AjouterRemplisseur(TRef<IRemplisseurSessionUtilisateur> ARemplisseur) = 0;
  virtual void Vider() = 0;
  virtual void CreerSessionApplicative() = 0;
  virtual TRef<ISessionUtilisateur> CreerSessionClientExecutable(
      TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenreApplication, const TypeVersion& AVersion,
      const std::string& ANomPoste, bool AConnexionDirecte, const TGUID& AIdentifiantPasserelle, bool AEstClientLocal,
      const TGUID& AIdSession, const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur, TypeStatutConnexion AStatutDemande,
      TypeStatutConnexion AStatutObtenu, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, TypeProtocoleLogin AProtocole,
      bool AActiver) = 0;
  virtual TRef<ISessionUtilisateur> CreerSessionClientHttp(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                                           TRef<IInterlocuteur> AInterlocuteur, TypeStatutConnexion AStatutDemande,
                                                           TypeStatutConnexion AStatutObtenu, uint8_t AGenreUtilisateur,
                                                           uint32_t AIdentUtilisateur, TypeProtocoleLogin AProtocole, bool AActiver,
                                                           const std::string& ANomEspace) = 0;
  virtual TRef<ISessionUtilisateur> CreerSessionApi(const TGUID& AIdSession, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                    const TypeEnsemble<std::string>& ADroitsApi) = 0;
  virtual TRef<ISessionUtilisateur> DupliquerSession(ISessionUtilisateur* ASession) = 0;
  virtual TRef<ISessionUtilisateur> DupliquerSessionCourante() = 0;
  virtual void FermerSessionCourante() = 0;
  virtual TypeTableauDeGUIDs FermerSessionsInterlocuteur(const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                                                         const TypeActionsSurSession& AActions) = 0;
  virtual void FermerSessionClient(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur) = 0;
  virtual void FermerSessionApi(const TGUID& AIdSession) = 0;
  virtual TRef<ISessionUtilisateur> ActiverSession(const TGUID& AIdSession, bool AExceptionSiAbsente) = 0;
  virtual void DefinirSessionCourante(TRef<ISessionUtilisateur> ASession, int32_t ANiveau) = 0;
  virtual void PartagerJeton(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur,
                             TRef<IInterlocuteur> ANouvelInterlocuteur, const TGUID& AIdSession) = 0;
  virtual TypeContexteRestaurationSession ContexteSessionCourante() = 0;
  virtual void RestaurerContexteSession(const TypeContexteRestaurationSession& AContexte) = 0;
  virtual void AppliquerRemplisseursEnAttente() = 0;
  virtual void FermerSessionApplicative() = 0;
  virtual bool ExisteSession(TypeGenreSession AGenreSession, TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenreApplication,
                             uint8_t AGenreIndividu, uint32_t AIdent) = 0;
  virtual TypeDecompteSessions DecompteSessions() = 0;
  virtual TypeSessionsUtilisateurs Sessions(TypeGenresSession AGenres) = 0;
  virtual std::vector<TypeAffichageSession> SessionsAffichees(TypeFiltresAffSession AFiltres) = 0;
};

class TGestionCachesSessionsUtilisateurs;

class TGestionSessionsUtilisateurs
    : public TAvecInterfaces<TObjetInterfacable, IGestionSessionsUtilisateurs, ISessionCourante> {
public:
  // The notifiers, the cache subscribers and the disconnection management may be nil.
  TGestionSessionsUtilisateurs(TRef<IInformationApplication> AInformationApplication,
                               TRef<IAccesseurLectureEcritureSessionCourante> AAccesseurSessionCourante,
                               TRef<INotifieurChangementSession> ANotifieurChangementSession,
                               TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession, const TypeAbonnesCaches& AAbonnesCaches,
                               TRef<IGestionDeconnexions> AGestionDeconnexions);
  ~TGestionSessionsUtilisateurs() override;

  TRef<IAccesseurLectureSessionCourante> AccesseurSessionCourante() override;
  TRef<ISessionUtilisateur> TrouverSession(const TGUID& AIdSession) override;
  void AjouterInstanciateurQui(TRef<IInstanciateurQui> AInstanciateur) override;
  void AjouterRemplisseur(TRef<IRemplisseurSessionUtilisateur> ARemplisseur) override;
  void Vider() override;
  void CreerSessionApplicative() override;
  TRef<ISessionUtilisateur> CreerSessionClientExecutable(TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenreApplication,
                                                         const TypeVersion& AVersion, const std::string& ANomPoste, bool AConnexionDirecte,
                                                         const TGUID& AIdentifiantPasserelle, bool AEstClientLocal, const TGUID& AIdSession,
                                                         const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                                                         TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu,
                                                         uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, TypeProtocoleLogin AProtocole,
                                                         bool AActiver) override;
  TRef<ISessionUtilisateur> CreerSessionClientHttp(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                                                   TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu,
                                                   uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, TypeProtocoleLogin AProtocole,
                                                   bool AActiver, const std::string& ANomEspace) override;
  TRef<ISessionUtilisateur> CreerSessionApi(const TGUID& AIdSession, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                            const TypeEnsemble<std::string>& ADroitsApi) override;
  TRef<ISessionUtilisateur> DupliquerSession(ISessionUtilisateur* ASession) override;
  TRef<ISessionUtilisateur> DupliquerSessionCourante() override;
  void FermerSessionCourante() override;
  TypeTableauDeGUIDs FermerSessionsInterlocuteur(const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                                                 const TypeActionsSurSession& AActions) override;
  void FermerSessionClient(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur) override;
  void FermerSessionApi(const TGUID& AIdSession) override;
  TRef<ISessionUtilisateur> ActiverSession(const TGUID& AIdSession, bool AExceptionSiAbsente) override;
  void DefinirSessionCourante(TRef<ISessionUtilisateur> ASession, int32_t ANiveau) override;
  void PartagerJeton(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur, TRef<IInterlocuteur> ANouvelInterlocuteur,
                     const TGUID& AIdSession) override;
  TypeContexteRestaurationSession ContexteSessionCourante() override;
  void RestaurerContexteSession(const TypeContexteRestaurationSession& AContexte) override;
  void AppliquerRemplisseursEnAttente() override;
  void FermerSessionApplicative() override;
  bool ExisteSession(TypeGenreSession AGenreSession, TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenreApplication,
                     uint8_t AGenreIndividu, uint32_t AIdent) override;
  TypeDecompteSessions DecompteSessions() override;
  TypeSessionsUtilisateurs Sessions(TypeGenresSession AGenres) override;
  std::vector<TypeAffichageSession> SessionsAffichees(TypeFiltresAffSession AFiltres) override;

  // ISessionCourante of the base annex data: the current session is a consultation one.
  bool EstSessionConsultation() override;

  // Impersonation sections and the switch to the application session (what the bases ask
  // through the notifier of events that affect sessions).
  int32_t EntrerSectionEnTantQueApp();
  int32_t EntrerSectionEnTantQueClientLocale();
  void SortirSection(int32_t ANiveau);
  void BasculerSurLaSessionApplicative();
  // The disconnection of a client interlocutor, or of a whole server image.
  void FermerSessionsClientsInterlocuteur(const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                                          const TypeActionsSurSession& AActions);
  void FermerSessionsDistantes();

  TRef<IGestionCachesSessionsUtilisateurs> GestionCaches();
  int32_t NombreSessions() const { return static_cast<int32_t>(FSessions.size()); }

private:
  TSessionUtilisateur* CreerSession(TypeGenreSession AGenre, const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                    const TypeInfosConnexionSession& AInfos, TypeObjetsAssocies AObjetsAssocies);
  void EnregistrerSession(TSessionUtilisateur* ASession);
  TRef<ISessionUtilisateur> CreerSessionClient(TypeGenreSession AGenre, bool AEstClientLocal, const TGUID& AIdSession,
                                               const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                                               const TypeInfosConnexionSession& AInfos, bool AActiver);
  void FermerSession(const TRef<ISessionUtilisateur>& ASession);
  void FermerSessionAvecMotif(const TRef<ISessionUtilisateur>& ASession, const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur);
  TRef<ISessionUtilisateur> SessionApplicative() const;
  // The registered sessions whose kind is in AGenres, gathered before anything is closed.
  std::vector<TSessionUtilisateur*> Selection(TypeGenresSession AGenres) const;
  void NotifierNouvelleSession(ISessionUtilisateur* ASession);

  TRef<IInformationApplication> FInformationApplication;
  TRef<INotifieurChangementSession> FNotifieurChangementSession;
  TRef<INotifieurEventImpactantSession> FNotifieurEventImpactantSession;
  std::vector<TRef<IInstanciateurQui>> FInstanciateursQui;
  TypeRemplisseurs FRemplisseurs;
  std::unordered_map<TGUID, TRef<ISessionUtilisateur>, HachageGuid> FSessions;
  TRef<INotifImpactSessionsUtilisateur> FAbonneEventImpactant;
  TRef<IAbonneDeconnexions> FAbonneDeconnexions;
  TRef<IGestionDeconnexions> FGestionDeconnexions;
  TRef<IAccesseurLectureEcritureSessionCourante> FAccesseurSessionCourante;
  TGestionSessionCourante* FSessionCouranteRapide = nullptr;  // the same accessor when it is ours
  TGUID FIdSessionClientLocale;
  TRef<IGestionCachesSessionsUtilisateurs> FGestionCaches;
  TRef<ISessionUtilisateur> FSessionAFermer;
};

// The current session of the moment put back when the object goes, whatever happened meanwhile.
class TContexteSessionRestaure {
public:
  explicit TContexteSessionRestaure(IGestionSessionsUtilisateurs& AGestion)
      : FGestion(AGestion), FContexte(AGestion.ContexteSessionCourante()) {}
  ~TContexteSessionRestaure() { FGestion.RestaurerContexteSession(FContexte); }
  TContexteSessionRestaure(const TContexteSessionRestaure&) = delete;
  TContexteSessionRestaure& operator=(const TContexteSessionRestaure&) = delete;

private:
  IGestionSessionsUtilisateurs& FGestion;
  TypeContexteRestaurationSession FContexte;
};

// The GUID of a session still open; the empty GUID for a closed one.
TGUID IdSessionOuvert(ISessionUtilisateur& ASession);

// The session manager of the application's extensions; nil when none is registered.
TRef<IGestionSessionsUtilisateurs> GestionSessionsUtilisateursApplication();

}  // namespace qv
