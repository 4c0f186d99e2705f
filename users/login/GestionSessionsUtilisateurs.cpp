#include "users/login/GestionSessionsUtilisateurs.h"

#include "app/framework/ContexteExecution.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

const char KSessionApplicativeUsurpee[] = "Erreur interne ! Session applicative usurpée ?";
const char KAucunQui[] = "Aucun Qui trouvé pour cette session !";
const char KSessionUtilisateurInvalide[] = "Erreur. Session utilisateur invalide";
const char KSessionApplicativeInvalide[] = "Erreur. Session applicative invalide";
const char KMotifCreation[] = "pour TGestionSessionsUtilisateurs (suite à une création de la session %s)";
const char KMotifFermeture[] = "pour TGestionSessionsUtilisateurs suite à la fermeture de la session %s";
const char KMotifPartage[] = "pour TGestionSessionsUtilisateurs (suite au partage du jeton %s)";

// The labels name the session by its journal identifier: its GUID is a bearer token.
std::string Motif(const char* AFormat, const TGUID& AIdSession) { return Formater(AFormat, {IdentifiantJournalSession(AIdSession)}); }

TSessionUtilisateur* Brute(ISessionUtilisateur* A) { return static_cast<TSessionUtilisateur*>(A); }

bool EstClientOuHttp(TypeGenreSession AGenre) { return AGenre == gsClientExecutable || AGenre == gsClientHttp; }

bool GenreCompte(TypeGenreApplicationVexor AGenre) {
  switch (AGenre) {
    case GAV_Client:
    case DIZ_ServeurDonnees:
    case DIZ_Relais:
    case DIZ_ServeurHttp:
    case DIZ_ServiceWeb:
    case GAV_ClientEchangeData:
      return true;
    default:
      return false;
  }
}

class TAbonneEventImpactantSession : public TAvecInterfaces<TObjetInterfacable, INotifImpactSessionsUtilisateur> {
public:
  explicit TAbonneEventImpactantSession(TGestionSessionsUtilisateurs& AGestion) : TAvecInterfaces(true), FGestion(AGestion) {}
  void SurEvenementImpactantSessions(TypeEventImpactantSession AEvenement) override {
    if (AEvenement == EIS_ChargementBase) FGestion.AppliquerRemplisseursEnAttente();
  }
  void EntrerSectionImpersonnalisationEnTantQueApp(TypeContexteImpersonnalisation& AContexte) override {
    AContexte.NiveauImpersonnalisation = FGestion.EntrerSectionEnTantQueApp();
  }
  void EntrerSectionImpersonnalisationEnTantQueClientLocale(TypeContexteImpersonnalisation& AContexte) override {
    AContexte.NiveauImpersonnalisation = FGestion.EntrerSectionEnTantQueClientLocale();
  }
  void SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte) override {
    FGestion.SortirSection(AContexte.NiveauImpersonnalisation);
  }
  void BasculerSurLaSessionApplicative() override { FGestion.BasculerSurLaSessionApplicative(); }

private:
  TGestionSessionsUtilisateurs& FGestion;
};

class TAbonneDeconnexionsSessions : public TAvecInterfaces<TObjetInterfacable, IAbonneDeconnexions> {
public:
  explicit TAbonneDeconnexionsSessions(TGestionSessionsUtilisateurs& AGestion) : TAvecInterfaces(true), FGestion(AGestion) {}
  void SurSuppressionIdentifiantImageClient(const TGUID& AIdInterlocuteur, const TRef<IInterlocuteur>& AInterlocuteur) override {
    FGestion.FermerSessionsClientsInterlocuteur(AIdInterlocuteur, std::move(AInterlocuteur), {});
  }
  void SurSuppressionIdentifiantImageServeur(const TGUID&) override { FGestion.FermerSessionsDistantes(); }

private:
  TGestionSessionsUtilisateurs& FGestion;
};

}  // namespace

bool TGestionSessionCourante::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (!(AIID == IAccesseurLectureSessionCourante::IID)) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  IAccesseurLectureSessionCourante* L = static_cast<IAccesseurLectureEcritureSessionCourante*>(this);
  L->_AddRef();
  *AObj = L;
  return true;
}

TRef<IAccesseurLectureEcritureSessionCourante> CreerGestionSessionCourante() {
  return InterfaceDe<IAccesseurLectureEcritureSessionCourante>(Creer<TGestionSessionCourante>());
}

// ---- Cache invalidation

class TGestionCachesSessionsUtilisateurs : public TAvecInterfaces<TObjetInterfacable, IGestionCachesSessionsUtilisateurs> {
public:
  TGestionCachesSessionsUtilisateurs(TGestionSessionsUtilisateurs& AGestion, TypeAbonnesCaches AAbonnes)
      : TAvecInterfaces(true), FGestion(&AGestion), FAbonnes(std::move(AAbonnes)) {}
  void Activer() {
    for (const auto& A : FAbonnes) {
      A->Activer(true);
      A->DefinirGestionCaches(TRef<IGestionCachesSessionsUtilisateurs>(this));
    }
  }
  void Desactiver() {
    for (const auto& A : FAbonnes) {
      A->Activer(false);
      A->DefinirGestionCaches(nullptr);
    }
    FAbonnes.clear();
    FGestion = nullptr;
  }
  void ViderCachesSessions() override {
    if (!FGestion) return;
    for (const TRef<ISessionUtilisateur>& S : FGestion->Sessions(TypeGenresSession::Tout())) S->ViderCachesQui();
  }

private:
  TGestionSessionsUtilisateurs* FGestion;
  TypeAbonnesCaches FAbonnes;
};

// ---- Construction

TGestionSessionsUtilisateurs::TGestionSessionsUtilisateurs(TRef<IInformationApplication> AInformationApplication,
                                                           TRef<IAccesseurLectureEcritureSessionCourante> AAccesseurSessionCourante,
                                                           TRef<INotifieurChangementSession> ANotifieurChangementSession,
                                                           TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession,
                                                           const TypeAbonnesCaches& AAbonnesCaches,
                                                           TRef<IGestionDeconnexions> AGestionDeconnexions)
    : TAvecInterfaces(true),
      FInformationApplication(std::move(AInformationApplication)),
      FNotifieurChangementSession(std::move(ANotifieurChangementSession)),
      FNotifieurEventImpactantSession(std::move(ANotifieurEventImpactantSession)),
      FGestionDeconnexions(std::move(AGestionDeconnexions)),
      FAccesseurSessionCourante(std::move(AAccesseurSessionCourante)) {
  FSessionCouranteRapide = dynamic_cast<TGestionSessionCourante*>(FAccesseurSessionCourante.Get());
  if (FGestionDeconnexions) {
    FAbonneDeconnexions = InterfaceDe<IAbonneDeconnexions>(Creer<TAbonneDeconnexionsSessions>(*this));
    FGestionDeconnexions->GetInvocateurAbonnes()->Abonner(FAbonneDeconnexions);
  }
  if (FNotifieurEventImpactantSession) {
    FAbonneEventImpactant = InterfaceDe<INotifImpactSessionsUtilisateur>(Creer<TAbonneEventImpactantSession>(*this));
    FNotifieurEventImpactantSession->Invocateur()->Abonner(FAbonneEventImpactant);
  }
  auto* LCaches = Creer<TGestionCachesSessionsUtilisateurs>(*this, AAbonnesCaches);
  FGestionCaches = InterfaceDe<IGestionCachesSessionsUtilisateurs>(LCaches);
  LCaches->Activer();
}

TGestionSessionsUtilisateurs::~TGestionSessionsUtilisateurs() {
  if (FAbonneDeconnexions) FGestionDeconnexions->GetInvocateurAbonnes()->Desabonner(FAbonneDeconnexions);
  if (FAbonneEventImpactant) FNotifieurEventImpactantSession->Invocateur()->Desabonner(FAbonneEventImpactant);
  FRemplisseurs.clear();
  FInstanciateursQui.clear();
  FSessionAFermer = nullptr;
  FSessions.clear();
  static_cast<TGestionCachesSessionsUtilisateurs*>(FGestionCaches.Get())->Desactiver();
}

TRef<IAccesseurLectureSessionCourante> TGestionSessionsUtilisateurs::AccesseurSessionCourante() {
  return TRef<IAccesseurLectureSessionCourante>(FAccesseurSessionCourante.Get());
}

TRef<IGestionCachesSessionsUtilisateurs> TGestionSessionsUtilisateurs::GestionCaches() { return FGestionCaches; }

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::TrouverSession(const TGUID& AIdSession) {
  if (AIdSession.EstNul()) throw Exception(KSessionApplicativeUsurpee);
  const auto It = FSessions.find(AIdSession);
  return It == FSessions.end() ? nullptr : It->second;
}

void TGestionSessionsUtilisateurs::AjouterInstanciateurQui(TRef<IInstanciateurQui> AInstanciateur) {
  FInstanciateursQui.push_back(std::move(AInstanciateur));
}

void TGestionSessionsUtilisateurs::AjouterRemplisseur(TRef<IRemplisseurSessionUtilisateur> ARemplisseur) {
  FRemplisseurs.push_back(std::move(ARemplisseur));
}

void TGestionSessionsUtilisateurs::Vider() {
  FSessions.clear();
  FInstanciateursQui.clear();
  FRemplisseurs.clear();
}

// ---- Creation

void TGestionSessionsUtilisateurs::NotifierNouvelleSession(ISessionUtilisateur* ASession) {
  if (FNotifieurChangementSession) FNotifieurChangementSession->Invocateur()->Invocateur()->NouvelleSession(TRef<ISessionUtilisateur>(ASession));
}

TSessionUtilisateur* TGestionSessionsUtilisateurs::CreerSession(TypeGenreSession AGenre, const TGUID& AIdSession,
                                                               const TGUID& AIdInterlocuteur, const TypeInfosConnexionSession& AInfos,
                                                               TypeObjetsAssocies AObjetsAssocies) {
  TQui* LQui = nullptr;
  for (const TRef<IInstanciateurQui>& I : std::vector<TRef<IInstanciateurQui>>(FInstanciateursQui)) {
    if (!I->Accepte(AGenre, AIdSession, nullptr, AInfos.Genre)) continue;
    LQui = I->CreerQui(AGenre, AIdSession, nullptr, AInfos.Genre, AInfos.Ident);
    break;
  }
  if (!LQui) throw Exception(KAucunQui);
  auto* L = Creer<TSessionUtilisateur>(AGenre, AIdSession, std::move(AObjetsAssocies), AIdInterlocuteur, LQui, AInfos, FRemplisseurs);
  // Held while the subscribers are told, so that none of them frees it.
  const TRef<ISessionUtilisateur> LGarde(L);
  NotifierNouvelleSession(L);
  L->_AddRef();  // the caller's reference
  return L;
}

void TGestionSessionsUtilisateurs::EnregistrerSession(TSessionUtilisateur* ASession) {
  const TGUID LId = ASession->IdSessionBrut();
  const auto It = FSessions.find(LId);
  if (It != FSessions.end()) FermerSession(It->second);
  // When the older session was the current one its closing waits: the key is still held.
  if (!FSessions.try_emplace(LId, TRef<ISessionUtilisateur>(ASession)).second)
    throw Exception(Formater("Session déjà enregistrée %s", {IdentifiantJournalSession(LId)}));
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSessionClient(TypeGenreSession AGenre, bool AEstClientLocal,
                                                                          const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                                                          TRef<IInterlocuteur> AInterlocuteur,
                                                                          const TypeInfosConnexionSession& AInfos, bool AActiver) {
  TSessionUtilisateur* L = CreerSession(AGenre, AIdSession, AIdInterlocuteur, AInfos, {});
  const TRef<ISessionUtilisateur> LSession = TRef<ISessionUtilisateur>::Adopter(L);
  if (AEstClientLocal) FIdSessionClientLocale = AIdSession;
  EnregistrerSession(L);
  if (FGestionDeconnexions && AInterlocuteur)
    FGestionDeconnexions->DemarrerSurveillanceClient(AIdInterlocuteur, AInterlocuteur, Motif(KMotifCreation, AIdSession));
  if (AActiver) DefinirSessionCourante(LSession, 0);
  return LSession;
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSessionClientExecutable(
    TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenreApplication, const TypeVersion& AVersion, const std::string& ANomPoste,
    bool AConnexionDirecte, const TGUID& AIdentifiantPasserelle, bool AEstClientLocal, const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
    TRef<IInterlocuteur> AInterlocuteur, TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu, uint8_t AGenreUtilisateur,
    uint32_t AIdentUtilisateur, TypeProtocoleLogin AProtocole, bool AActiver) {
  const TRef<ISessionUtilisateur> L =
      CreerSessionClient(gsClientExecutable, AEstClientLocal, AIdSession, AIdInterlocuteur, std::move(AInterlocuteur),
                         {AStatutDemande, AStatutObtenu, AGenreUtilisateur, AIdentUtilisateur, AProtocole}, AActiver);
  L->AjouterExtension(IInformationsSessionClientExecutable::IID,
                      ::qv::EnInterface(Creer<TInformationsSessionClientExecutable>(AProduit, AGenreApplication, AVersion, ANomPoste,
                                                                              AConnexionDirecte, AIdentifiantPasserelle)));
  return L;
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSessionClientHttp(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                                                              TRef<IInterlocuteur> AInterlocuteur, TypeStatutConnexion AStatutDemande,
                                                                              TypeStatutConnexion AStatutObtenu, uint8_t AGenreUtilisateur,
                                                                              uint32_t AIdentUtilisateur, TypeProtocoleLogin AProtocole,
                                                                              bool AActiver, const std::string& ANomEspace) {
  const TRef<ISessionUtilisateur> L =
      CreerSessionClient(gsClientHttp, false, AIdSession, AIdInterlocuteur, std::move(AInterlocuteur),
                         {AStatutDemande, AStatutObtenu, AGenreUtilisateur, AIdentUtilisateur, AProtocole}, AActiver);
  L->AjouterExtension(IInformationsSessionClientHttp::IID, ::qv::EnInterface(Creer<TInformationsSessionClientHttp>(ANomEspace)));
  return L;
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSessionApi(const TGUID& AIdSession, uint8_t AGenreUtilisateur,
                                                                       uint32_t AIdentUtilisateur, const TypeEnsemble<std::string>& ADroitsApi) {
  TypeObjetsAssocies LObjets{::qv::EnInterface(Creer<TDroitsApi>(ADroitsApi))};
  TSessionUtilisateur* L = CreerSession(gsApi, AIdSession, TGUID{},
                                        {TypeStatutConnexion::DemandeModif, TypeStatutConnexion::AutoriseModif, AGenreUtilisateur,
                                         AIdentUtilisateur, PL_Vexor},
                                        std::move(LObjets));
  const TRef<ISessionUtilisateur> LSession = TRef<ISessionUtilisateur>::Adopter(L);
  L->AjouterExtension(IInformationsSessionApi::IID,
                      ::qv::EnInterface(Creer<TInformationsSessionApi>(FInformationApplication ? FInformationApplication->GetProduit()
                                                                                         : TypeProduitVexorSystemes{})));
  EnregistrerSession(L);
  return LSession;
}

void TGestionSessionsUtilisateurs::CreerSessionApplicative() {
  TSessionUtilisateur* L = CreerSession(gsApplicative, TGUID{}, TGUID{}, {TypeStatutConnexion::DemandeModif}, {});
  const TRef<ISessionUtilisateur> LSession = TRef<ISessionUtilisateur>::Adopter(L);
  const TRef<IInformationApplication>& I = FInformationApplication;
  L->AjouterExtension(IInformationsSessionApplicative::IID,
                      ::qv::EnInterface(Creer<TInformationsSessionApplicative>(I ? I->GetProduit() : TypeProduitVexorSystemes{},
                                                                         I ? I->GetGenre() : TypeGenreApplicationVexor{},
                                                                         I ? I->GetVersion() : TypeVersion{})));
  EnregistrerSession(L);
  DefinirSessionCourante(LSession, 0);
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::DupliquerSession(ISessionUtilisateur* ASession) {
  TSessionUtilisateur* S = Brute(ASession);
  TSessionUtilisateur* L = CreerSession(S->Genre(), TGUID{}, TGUID{}, S->InfosConnexion(), S->ObjetsAssocies());
  const TRef<ISessionUtilisateur> LCopie = TRef<ISessionUtilisateur>::Adopter(L);
  TDictionnaireExtensions& E = S->Extensions();
  switch (S->Genre()) {
    case gsApplicative: {
      const auto I = InformationsSessionApplicative(E);
      L->AjouterExtension(IInformationsSessionApplicative::IID,
                          ::qv::EnInterface(Creer<TInformationsSessionApplicative>(I->GenreProduit(), I->GenreApplication(), I->Version())));
      break;
    }
    case gsClientExecutable: {
      const auto I = InformationsSessionClientExecutable(E);
      L->AjouterExtension(IInformationsSessionClientExecutable::IID,
                          ::qv::EnInterface(Creer<TInformationsSessionClientExecutable>(I->GenreProduit(), I->GenreApplication(), I->Version(),
                                                                                  I->NomPoste(), I->ConnexionDirecte(),
                                                                                  I->IdentifiantPasserelle())));
      break;
    }
    case gsClientHttp:
      L->AjouterExtension(IInformationsSessionClientHttp::IID,
                          ::qv::EnInterface(Creer<TInformationsSessionClientHttp>(InformationsSessionClientHttp(E)->NomEspace())));
      break;
    case gsApi:
      L->AjouterExtension(IInformationsSessionApi::IID,
                          ::qv::EnInterface(Creer<TInformationsSessionApi>(InformationsSessionApi(E)->GenreProduit())));
      break;
  }
  return LCopie;
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::DupliquerSessionCourante() {
  const TRef<ISessionUtilisateur> L = FAccesseurSessionCourante->SessionCourante();
  if (!L) throw Exception(KSessionUtilisateurInvalide);
  return DupliquerSession(L.Get());
}

// ---- Current session

void TGestionSessionsUtilisateurs::DefinirSessionCourante(TRef<ISessionUtilisateur> ASession, int32_t ANiveau) {
  TRef<ISessionUtilisateur> LAncienne = FAccesseurSessionCourante->SessionCourante();
  FAccesseurSessionCourante->DefinirSessionCourante(ASession);
  if (FSessionAFermer) FermerSession(TRef<ISessionUtilisateur>(FSessionAFermer));
  if (FNotifieurChangementSession) FNotifieurChangementSession->Invocateur()->Invocateur()->ChangementSessionCourante(ASession);
  if (ANiveau >= 0 && LAncienne) LAncienne->ViderExtensionsTemporaires();
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::ActiverSession(const TGUID& AIdSession, bool AExceptionSiAbsente) {
  TRef<ISessionUtilisateur> L = TrouverSession(AIdSession);
  if (L) {
    DefinirSessionCourante(L, -1);
    return L;
  }
  if (AExceptionSiAbsente) throw Exception(KSessionUtilisateurInvalide);
  return nullptr;
}

TypeContexteRestaurationSession TGestionSessionsUtilisateurs::ContexteSessionCourante() {
  ISessionUtilisateur* L = FSessionCouranteRapide ? FSessionCouranteRapide->SessionCouranteBrute() : FAccesseurSessionCourante->SessionCourante().Get();
  if (!L) return {TGUID{}, -1};
  return {Brute(L)->IdSessionBrut(), L->NombreSessionsEmpilees()};
}

void TGestionSessionsUtilisateurs::RestaurerContexteSession(const TypeContexteRestaurationSession& AContexte) {
  const auto It = FSessions.find(AContexte.IdSession);
  DefinirSessionCourante(It == FSessions.end() ? nullptr : It->second, AContexte.NiveauImpersonnalisation);
}

TRef<ISessionUtilisateur> TGestionSessionsUtilisateurs::SessionApplicative() const {
  const auto It = FSessions.find(TGUID{});
  return It == FSessions.end() ? nullptr : It->second;
}

void TGestionSessionsUtilisateurs::BasculerSurLaSessionApplicative() {
  const TRef<ISessionUtilisateur> L = SessionApplicative();
  if (!L) throw Exception(KSessionApplicativeInvalide);
  DefinirSessionCourante(L, -1);
}

int32_t TGestionSessionsUtilisateurs::EntrerSectionEnTantQueApp() {
  const TRef<ISessionUtilisateur> LApp = SessionApplicative();
  if (!LApp) throw Exception(KSessionApplicativeInvalide);
  TRef<ISessionUtilisateur> LAncienne = FAccesseurSessionCourante->SessionCourante();
  const int32_t LProfondeur = LApp->NombreSessionsEmpilees();
  DefinirSessionCourante(LApp, -1);
  LApp->EmpilerSession(std::move(LAncienne));
  return LProfondeur;
}

int32_t TGestionSessionsUtilisateurs::EntrerSectionEnTantQueClientLocale() {
  const TRef<ISessionUtilisateur> LLocale = TrouverSession(FIdSessionClientLocale);
  if (!LLocale) throw Exception(KSessionUtilisateurInvalide);
  TRef<ISessionUtilisateur> LAncienne = FAccesseurSessionCourante->SessionCourante();
  const int32_t LProfondeur = LLocale->NombreSessionsEmpilees();
  DefinirSessionCourante(LLocale, -1);
  LLocale->EmpilerSession(std::move(LAncienne));
  return LProfondeur;
}

void TGestionSessionsUtilisateurs::SortirSection(int32_t ANiveau) {
  const TRef<ISessionUtilisateur> LCourante = FAccesseurSessionCourante->SessionCourante();
  if (!LCourante) return;
  if (TRef<ISessionUtilisateur> L = LCourante->DepilerSession()) DefinirSessionCourante(std::move(L), ANiveau);
}

bool TGestionSessionsUtilisateurs::EstSessionConsultation() {
  ISessionUtilisateur* L = FSessionCouranteRapide ? FSessionCouranteRapide->SessionCouranteBrute() : FAccesseurSessionCourante->SessionCourante().Get();
  return L && Brute(L)->InfosConnexionBrut().Statut == TypeStatutConnexion::AutoriseConsult;
}

// ---- Closing

void TGestionSessionsUtilisateurs::FermerSession(const TRef<ISessionUtilisateur>& ASession) {
  if (!ASession) return;
  if (FAccesseurSessionCourante->SessionCourante() == ASession) {
    FSessionAFermer = ASession;
    return;
  }
  const TRef<ISessionUtilisateur> LGarde = ASession;
  TSessionUtilisateur* S = Brute(ASession.Get());
  if (FNotifieurChangementSession) FNotifieurChangementSession->Invocateur()->Invocateur()->FermetureSession(ASession);
  if (S->GenreBrut() == gsClientExecutable && S->IdSessionBrut() == FIdSessionClientLocale) FIdSessionClientLocale = TGUID{};
  if (const auto It = FSessions.find(S->IdSessionBrut()); It != FSessions.end() && It->second == ASession) FSessions.erase(It);
  S->Invalider();
  if (FSessionAFermer == ASession) FSessionAFermer = nullptr;
}

void TGestionSessionsUtilisateurs::FermerSessionAvecMotif(const TRef<ISessionUtilisateur>& ASession, const TGUID& AIdInterlocuteur,
                                                          TRef<IInterlocuteur> AInterlocuteur) {
  const TGUID LId = Brute(ASession.Get())->IdSessionBrut();
  FermerSession(ASession);
  if (FGestionDeconnexions && AInterlocuteur)
    FGestionDeconnexions->ArreterSurveillanceClient(AIdInterlocuteur, AInterlocuteur->GetIdentifiant(), Motif(KMotifFermeture, LId));
}

std::vector<TSessionUtilisateur*> TGestionSessionsUtilisateurs::Selection(TypeGenresSession AGenres) const {
  std::vector<TSessionUtilisateur*> L;
  for (const auto& [G, S] : FSessions)
    if (AGenres.Contient(Brute(S.Get())->GenreBrut())) L.push_back(Brute(S.Get()));
  return L;
}

void TGestionSessionsUtilisateurs::FermerSessionCourante() {
  const TRef<ISessionUtilisateur> L = FAccesseurSessionCourante->SessionCourante();
  if (!L || Brute(L.Get())->GenreBrut() == gsApplicative) return;
  DefinirSessionCourante(SessionApplicative(), 0);
  FermerSession(L);
}

TypeTableauDeGUIDs TGestionSessionsUtilisateurs::FermerSessionsInterlocuteur(const TGUID& AIdInterlocuteur,
                                                                            TRef<IInterlocuteur> AInterlocuteur,
                                                                            const TypeActionsSurSession& AActions) {
  TypeSessionsUtilisateurs LSessions;
  TypeTableauDeGUIDs LIds;
  for (TSessionUtilisateur* S : Selection({gsClientExecutable, gsClientHttp}))
    if (S->IdInterlocuteurBrut() == AIdInterlocuteur) {
      LSessions.emplace_back(S);
      LIds.push_back(S->IdSessionBrut());
    }
  for (const TRef<ISessionUtilisateur>& S : LSessions) {
    for (const TRef<IActionSurSession>& A : AActions) A->Executer(S.Get());
    FermerSessionAvecMotif(S, AIdInterlocuteur, AInterlocuteur);
  }
  return LIds;
}

void TGestionSessionsUtilisateurs::FermerSessionsClientsInterlocuteur(const TGUID& AIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                                                                     const TypeActionsSurSession& AActions) {
  FermerSessionsInterlocuteur(AIdInterlocuteur, std::move(AInterlocuteur), AActions);
}

void TGestionSessionsUtilisateurs::FermerSessionClient(const TGUID& AIdSession, const TGUID&, TRef<IInterlocuteur> AInterlocuteur) {
  const auto It = FSessions.find(AIdSession);
  if (It == FSessions.end() || !EstClientOuHttp(Brute(It->second.Get())->GenreBrut())) return;
  const TRef<ISessionUtilisateur> S = It->second;
  FermerSessionAvecMotif(S, Brute(S.Get())->IdInterlocuteurBrut(), std::move(AInterlocuteur));
}

void TGestionSessionsUtilisateurs::FermerSessionApi(const TGUID& AIdSession) {
  const auto It = FSessions.find(AIdSession);
  if (It == FSessions.end() || Brute(It->second.Get())->GenreBrut() != gsApi) return;
  FermerSessionAvecMotif(TRef<ISessionUtilisateur>(It->second), TGUID{}, nullptr);
}

void TGestionSessionsUtilisateurs::FermerSessionsDistantes() {
  TypeSessionsUtilisateurs L;
  for (TSessionUtilisateur* S : Selection({gsClientExecutable, gsClientHttp, gsApi})) L.emplace_back(S);
  for (const TRef<ISessionUtilisateur>& S : L) FermerSessionAvecMotif(S, TGUID{}, nullptr);
}

void TGestionSessionsUtilisateurs::FermerSessionApplicative() {
  if (const TRef<ISessionUtilisateur> L = SessionApplicative()) {
    FermerSession(L);
    DefinirSessionCourante(nullptr, 0);
  }
  FRemplisseurs.clear();
  FInstanciateursQui.clear();
}

void TGestionSessionsUtilisateurs::PartagerJeton(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur,
                                                 TRef<IInterlocuteur> ANouvelInterlocuteur, const TGUID& AIdSession) {
  const TRef<ISessionUtilisateur> L = TrouverSession(AIdSession);
  if (!L || L->IdInterlocuteur() != AIdInterlocuteurActuel) return;
  L->DefinirIdInterlocuteur(ANouvelIdInterlocuteur);
  if (FGestionDeconnexions && ANouvelInterlocuteur)
    FGestionDeconnexions->DemarrerSurveillanceClient(ANouvelIdInterlocuteur, ANouvelInterlocuteur, Motif(KMotifPartage, AIdSession));
}

void TGestionSessionsUtilisateurs::AppliquerRemplisseursEnAttente() {
  for (const TRef<ISessionUtilisateur>& S : Sessions(TypeGenresSession::Tout())) S->AppliquerRemplisseursEnAttente();
}

// ---- Queries

bool TGestionSessionsUtilisateurs::ExisteSession(TypeGenreSession AGenreSession, TypeProduitVexorSystemes AProduit,
                                                 TypeGenreApplicationVexor AGenreApplication, uint8_t AGenreIndividu, uint32_t AIdent) {
  for (TSessionUtilisateur* S : Selection({AGenreSession})) {
    TQui* Q = S->Qui();
    if (!Q || Q->GenreIndividu() != AGenreIndividu || Q->Ident() != AIdent) continue;
    TDictionnaireExtensions& E = S->Extensions();
    switch (AGenreSession) {
      case gsApplicative: {
        const auto I = InformationsSessionApplicative(E);
        if (I->GenreProduit() == AProduit && I->GenreApplication() == AGenreApplication) return true;
        break;
      }
      case gsClientExecutable: {
        const auto I = InformationsSessionClientExecutable(E);
        if (I->GenreProduit() == AProduit && I->GenreApplication() == AGenreApplication) return true;
        break;
      }
      case gsClientHttp:
        return true;
      case gsApi:
        if (InformationsSessionApi(E)->GenreProduit() == AProduit) return true;
        break;
    }
  }
  return false;
}

TypeDecompteSessions TGestionSessionsUtilisateurs::DecompteSessions() {
  TypeDecompteSessions L;
  for (TSessionUtilisateur* S : Selection({gsClientExecutable})) {
    if (S->IdInterlocuteurBrut().EstNul() || S->IdSessionBrut() == FIdSessionClientLocale) continue;
    switch (InformationsSessionClientExecutable(S->Extensions())->GenreApplication()) {
      case GAV_Client: ++L.NbClientsLourd; break;
      case DIZ_ServeurDonnees: ++L.NbServeurs; break;
      case DIZ_Relais: ++L.NbRelais; break;
      case DIZ_ServeurHttp: ++L.NbServeursHttp; break;
      case DIZ_ServiceWeb: ++L.NbServicesWeb; break;
      case GAV_ClientEchangeData: ++L.NbClientsEchangeData; break;
      default: break;
    }
  }
  return L;
}

TypeSessionsUtilisateurs TGestionSessionsUtilisateurs::Sessions(TypeGenresSession AGenres) {
  TypeSessionsUtilisateurs L;
  for (TSessionUtilisateur* S : Selection(AGenres)) L.emplace_back(S);
  return L;
}

std::vector<TypeAffichageSession> TGestionSessionsUtilisateurs::SessionsAffichees(TypeFiltresAffSession AFiltres) {
  std::vector<TypeAffichageSession> L;
  L.reserve(FSessions.size());
  for (TSessionUtilisateur* S : Selection({gsClientExecutable, gsClientHttp})) {
    if (S->IdInterlocuteurBrut().EstNul() || S->IdSessionBrut() == FIdSessionClientLocale) continue;
    const bool LHttp = S->GenreBrut() == gsClientHttp;
    if (!AFiltres.Contient(LHttp ? FAS_ClientHttp : FAS_ClientExecutable)) continue;
    TRef<IInformationsSessionClientExecutable> LClient;
    if (!LHttp) {
      LClient = InformationsSessionClientExecutable(S->Extensions());
      if (!GenreCompte(LClient->GenreApplication())) continue;
    }
    TypeAffichageSession R;
    R.IdSession = S->IdSessionBrut();
    R.IdInterlocuteur = S->IdInterlocuteurBrut();
    TQui* Q = S->Qui();
    R.IdentUtilisateur = Q ? Q->Ident() : 0;
    R.StrIdentite = Q ? Q->Nom(static_cast<TypeModeNomEtPrenom>(3)) : std::string();
    R.GetGenreIndividuGUC = Q ? Q->GenreIndividu() : 0;
    R.HeureCreation = S->HeureCreation();
    R.Statut = S->InfosConnexionBrut().Statut;
    if (LHttp) {
      R.NomEspace = InformationsSessionClientHttp(S->Extensions())->NomEspace();
    } else {
      R.GenreProduit = LClient->GenreProduit();
      R.GenreApplication = LClient->GenreApplication();
      if (FInformationApplication)
        R.StrVersion = FInformationApplication->NomAvecVersionComplet(LClient->Version(), 4, 2, R.GenreProduit, R.GenreApplication);
      R.NomPoste = LClient->NomPoste();
      R.ConnexionDirecte = LClient->ConnexionDirecte();
      R.IdentifiantPasserelle = LClient->IdentifiantPasserelle();
    }
    L.push_back(std::move(R));
  }
  return L;
}

TGUID IdSessionOuvert(ISessionUtilisateur& ASession) {
  auto& S = static_cast<TSessionUtilisateur&>(ASession);
  try {
    return S.IdSession();
  } catch (const Exception&) {
    return TGUID{};
  }
}

TRef<IGestionSessionsUtilisateurs> GestionSessionsUtilisateursApplication() {
  TRef<IGestionSessionsUtilisateurs> L;
  TSingletonDictionnaireExtensions::TryGet(L);
  return L;
}

}  // namespace qv
