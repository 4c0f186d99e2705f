#include "app/server/ServicesApplicationServeur.h"

#include <sys/statfs.h>

#include <cstring>
#include <filesystem>

#include "app/framework/InformationApplication.h"
#include "app/framework/ServiceNTVexor.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/base/Fichiers.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "model/basefiles/ListeZurUrizs.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// Special authorisations of the methods named (the proxy compares them with the caller's
// channel options).
void Autoriser(IInfoServiceInvocable& AInfo, std::initializer_list<const char*> AMethodes, uint32_t AAutorisations) {
  for (const char* L : AMethodes) AInfo.ChercherMethode(L)->AutorisationsSpeciales = AAutorisations;
}

TRef<IProxyServiceInvocable> Proxy(TRef<IInfoServiceInvocable> AInfo, bool AAsynchrone) {
  return TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(std::move(AInfo), -1, AAsynchrone));
}

constexpr const char* KActionRefusee = "Action refusée par le serveur";

// A name from a client: no NUL, no ".." segment.
void VerifierNomClient(const std::string& ANom) {
  if (ANom.find('\0') != std::string::npos) throw Exception(KActionRefusee);
  for (const fs::path& L : fs::path(ANom))
    if (L == "..") throw Exception(KActionRefusee);
}

}  // namespace

// ---- diagnostics

void TServiceDiagnosticPerformancesConnexion::DefinirProxies() {
  DeclarerProxy(Proxy(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceDiagnosticPerformancesConnexion>(), false));
}

// ---- files seen from the server

bool EstSurDisqueDistant(const std::string& ARepertoire) {
  struct statfs L {};
  if (::statfs(ARepertoire.c_str(), &L) != 0) return false;
  switch (static_cast<uint32_t>(L.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE
      return true;
    default:
      return false;
  }
}

TServiceInfosFichiersServeurCP::TServiceInfosFichiersServeurCP(TListeProxiesServicesInvocables* AListeProxies,
                                                               TRef<IGestionSessionsUtilisateurs> ASessions,
                                                               TypeAppelantCourant AAppelant, TRef<IListeZurUrizs> AListeBases)
    : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)), FListeBases(std::move(AListeBases)) {}

void TServiceInfosFichiersServeurCP::DefinirProxies() {
  TRef<IInfoServiceInvocable> L = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceInfosFichiersServeurCP>();
  Autoriser(*L, {"ExisteRepertoireOuFichier", "SupprimerFichier", "DateHeureDerniereModifFichier", "TailleFichier"}, 0x10280);
  DeclarerProxy(Proxy(L, false));
}

TypesExisteCptr TServiceInfosFichiersServeurCP::Examiner(TypesExisteAVerifier AVerifier, const std::string& ANom) {
  TypesExisteCptr LCptr{eTEC_NomRepertoireVide};
  try {
    std::string LRepertoire = ANom;
    if (AVerifier.Contient(eTAV_NomFichierComplet)) {
      const size_t P = ANom.find_last_of('/');
      LRepertoire = P == std::string::npos ? std::string() : ANom.substr(0, P + 1);
    }
    if (LRepertoire.empty()) return LCptr;
    LCptr = {eTEC_RepertoireNotExiste};
    if (TDirectory::Exists(LRepertoire)) {
      LCptr = {};
      if (AVerifier.Contient(eTAV_ExisteFichier) && !fs::is_regular_file(ANom)) LCptr = {eTEC_FichierNotExiste};
    } else if (AVerifier.Contient(eTAV_CreerRepertoire) && TDirectory::CreateDirectory(LRepertoire)) {
      LCptr.Exclure(eTEC_RepertoireNotExiste);
    }
    // No UNC path here: under the service the folder must be local, else nothing is asked.
    if (AVerifier.Contient(eTAV_UNCOuLocalSiEnServiceWindows)) {
      AVerifier.Exclure(eTAV_UNCOuLocalSiEnServiceWindows);
      if (TSingletonServiceNTVexor::EstLance())
        AVerifier.Inclure(eTAV_Local);
      else
        AVerifier.Exclure(eTAV_Local);
    }
    if (AVerifier.Contient(eTAV_Local) && EstSurDisqueDistant(LRepertoire)) LCptr.Inclure(eTEC_NotLocal);
    if (AVerifier.Contient(eTAV_DroitReelDEcrire) && !LCptr.Contient(eTEC_RepertoireNotExiste) &&
        !TFile::DroitReelDEcrireDansRepertoire(LRepertoire))
      LCptr.Inclure(eTEC_PasDroitEcriture);
  } catch (const std::exception&) {
    LCptr.Inclure(eTEC_ErreurLorsDuTraitement);
  }
  return LCptr;
}

void TServiceInfosFichiersServeurCP::ExisteRepertoireOuFichier(TypesExisteAVerifier AVerifier, const std::string& ANom,
                                                               TSortie<TypesExisteCptr>& ACptr) {
  if (AVerifier.Contient(eTAV_CreerRepertoire))
    VerifierDroitAdministrationMetier();
  else
    SessionObligatoire();
  VerifierNomClient(ANom);
  ACptr.Valeur = Examiner(AVerifier, ANom);
}

void TServiceInfosFichiersServeurCP::SupprimerFichier(const std::string& ANomFichierComplet) {
  VerifierDroitAdministrationMetier();
  VerifierNomClient(ANomFichierComplet);
  const fs::path L(ANomFichierComplet);
  if (!L.has_parent_path() || !L.has_filename()) throw Exception(KActionRefusee);
  std::error_code E;
  fs::remove(L, E);
}

bool TServiceInfosFichiersServeurCP::DateHeureDerniereModifFichier(const std::string& ANomFichierComplet,
                                                                   TSortie<double>& ADateHeure) {
  SessionObligatoire();
  VerifierNomClient(ANomFichierComplet);
  ADateHeure.Valeur = TFile::LastWriteTime(ANomFichierComplet);
  return ADateHeure.Valeur != 0;
}

bool TServiceInfosFichiersServeurCP::TailleFichier(const std::string& ANomFichierComplet, TSortie<int64_t>& ATaille) {
  SessionObligatoire();
  VerifierNomClient(ANomFichierComplet);
  ATaille.Valeur = TFile::GetSize(ANomFichierComplet);
  return ATaille.Valeur != 0;
}

std::string TServiceInfosFichiersServeurCP::NomExecutable() { return TLigneDeCommande::CheminExecutable(); }

std::string TServiceInfosFichiersServeurCP::NomCompletBaseEnMemoire() {
  TZurUriz* L = FListeBases && FListeBases->Existe(0) ? FListeBases->ZurUriz(0) : nullptr;
  return L ? L->GetNomFichier() : std::string();
}

// ---- security of the TCP server

TServiceSecuriteServeurTCP::TServiceSecuriteServeurTCP(TListeProxiesServicesInvocables* AListeProxies,
                                                       TRef<IGestionSessionsUtilisateurs> ASessions, TypeAppelantCourant AAppelant,
                                                       TRef<IBlackListageServeurTCP> ABlackListage, TRef<IAdminJournalEvenement> AJournal)
    : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)),
      FBlackListage(std::move(ABlackListage)),
      FJournal(std::move(AJournal)) {}

void TServiceSecuriteServeurTCP::DefinirProxies() {
  TRef<IInfoServiceInvocable> L = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceSecuriteServeurTCP>();
  Autoriser(*L, {"GetListePostesConnectes", "GetDatesSaturation", "GetParametres"}, 0x1100);
  Autoriser(*L, {"GetNiveauSecurite"}, 0x100);
  DeclarerProxy(Proxy(L, false));
}

void TServiceSecuriteServeurTCP::GetParametres(TSortie<int32_t>& ANiveauSecurite, TSortie<bool>& AFiltrageDesApplications,
                                               TSortie<bool>& AGererParInterdiction, TSortie<uint32_t>& AInterdictionApplication,
                                               TSortie<TypeListeIPBlackListage>& AListe) {
  FBlackListage->GetParametres(ANiveauSecurite.Valeur, AFiltrageDesApplications.Valeur, AGererParInterdiction.Valeur,
                               AInterdictionApplication.Valeur, AListe.Valeur);
}

void TServiceSecuriteServeurTCP::SetModePasDeBlackListage(bool AValeur) {
  VerifierDroitAdministrationMetier();
  FBlackListage->SetModePasDeBlackListage(AValeur);
}

void TServiceSecuriteServeurTCP::SetModeBlackListageMachine(bool AValeur) {
  VerifierDroitAdministrationMetier();
  FBlackListage->SetModeBlackListageMachine(AValeur);
}

void TServiceSecuriteServeurTCP::SetNiveauSecurite(int32_t ANiveauSecurite) {
  VerifierDroitAdministrationMetier();
  FBlackListage->SetNiveauSecurite(ANiveauSecurite);
}

void TServiceSecuriteServeurTCP::SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) {
  VerifierDroitAdministrationMetier();
  FBlackListage->SetOptionsSecurite(AFiltrageDesApplications, AGererParInterdiction);
}

void TServiceSecuriteServeurTCP::SetInterdictionApplication(uint32_t AInterdictionApplication) {
  VerifierDroitAdministrationMetier();
  FBlackListage->SetInterdictionApplication(AInterdictionApplication);
}

void TServiceSecuriteServeurTCP::SetListeIPBlackListage(const TypeListeIPBlackListage& AListe) {
  VerifierDroitAdministrationMetier();
  FBlackListage->SetListeIPBlackListage(AListe);
}

void TServiceSecuriteServeurTCP::EffacerBlackList() {
  VerifierDroitAdministrationMetier();
  try {
    FBlackListage->EffacerBlackList();
  } catch (const std::exception& E) {
    throw Exception(Formater("Echec lors du déblocage des IP suspendues (%s)", {std::string(E.what())}));
  }
  if (FJournal) FJournal->AjouterEvenement({"HIST", "SECURITE"}, 0, "Déblocage des IP suspendues");
}

// ---- base of the client

void TServiceSignalementChargementBase::DefinirProxies() {
  DeclarerProxy(Proxy(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceSignalementChargementBase>(), true));
}

// ---- exclusive mode

TServiceGestionModeExclusif::TServiceGestionModeExclusif(TListeProxiesServicesInvocables* AListeProxies,
                                                         TRef<IGestionSessionsUtilisateurs> ASessions, TypeAppelantCourant AAppelant,
                                                         TRef<IInformationApplication> AInformation,
                                                         TRef<IManipulationEtatModeExclusif> AManipulation,
                                                         TRef<IConsultationEtatModeExclusif> AConsultation)
    : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)),
      FInformation(std::move(AInformation)),
      FManipulation(std::move(AManipulation)),
      FConsultation(std::move(AConsultation)) {}

void TServiceGestionModeExclusif::DefinirProxies() {
  TRef<IInfoServiceInvocable> L = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionModeExclusif>();
  Autoriser(*L, {"ServeurEnModeExclusif"}, 0x10080);
  DeclarerProxy(Proxy(L, false));
}

std::string TServiceGestionModeExclusif::RefusVersion(IInformationApplication& AServeur, IInformationsSessionClientExecutable* AClient) {
  if (!AClient) return {};
  const TypeVersion LServeur = AServeur.GetVersion();
  const TypeVersion LClient = AClient->Version();
  if (!(LClient < LServeur) || (LServeur.EstVersionSpeciale() && !LClient.EstVersionSpeciale())) return {};
  return Formater(
      "La version de votre %0:s ne vous permet pas de passer en mode usage exclusif sur cette base.<br/>Veuillez télécharger la "
      "<a href=\"%1:s\">version compatible</a> (%2:s).",
      {AServeur.NomAvecVersionComplet(LClient, 2, ONV_SansNom | ONV_AvecTitre, AClient->GenreProduit(), AClient->GenreApplication()),
       UrlTelechargementCible(AClient->GenreApplication(), AServeur.GetProduit(), AServeur.GetPaysDistribution(), LServeur,
                              "DemanderModeExclusif"),
       LServeur.EnChaine(".")});
}

bool TServiceGestionModeExclusif::DemanderModeExclusif(TypeActionExclusive AAction, TSortie<std::string>& AMessage) {
  TRef<IInterface> LClient;
  TryGetExtensionSession(IInformationsSessionClientExecutable::IID, LClient);
  AMessage.Valeur = RefusVersion(*FInformation, Interroger<IInformationsSessionClientExecutable>(LClient).Get());
  if (!AMessage.Valeur.empty()) return false;
  const TGUID LId = IdAppelant();
  const bool R = FManipulation->ChangerModeExclusif(true, GAV_Client, LId, LId);
  if (R) {
    FManipulation->SetActionModeExclusif(AAction);
    FManipulation->SetModificationsValidees(false);
  }
  return R;
}

bool TServiceGestionModeExclusif::LibererModeExclusif(bool AValider, TypeActionExclusive AAction) {
  const TGUID LId = IdAppelant();
  if (!FConsultation->GetModificationsValidees()) FManipulation->SetModificationsValidees(AValider);
  FManipulation->SetActionModeExclusif(AAction);
  if (!FManipulation->ChangerModeExclusif(false, GAV_Client, LId, LId)) return false;
  if (FConsultation->GetModificationsValidees()) {
    FManipulation->ChangerVerrouModeExclusif(true, GAV_Client, TGUID{});
    if (AValider) FManipulation->ChangerVerrouModeExclusif(false, GAV_Client, LId);
  } else {
    FManipulation->ChangerVerrouModeExclusif(true, GAV_Client, LId);
  }
  return true;
}

// ---- the server's RSA certificate

TServiceGestionChiffrementRSACertificat::TServiceGestionChiffrementRSACertificat(TListeProxiesServicesInvocables* AListeProxies,
                                                                                 TRef<IGestionSessionsUtilisateurs> ASessions,
                                                                                 TypeAppelantCourant AAppelant,
                                                                                 TRef<IGestionChiffrementRSACertificat> AGestion)
    : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)), FGestion(std::move(AGestion)) {}

// Made on first use: making it wraps a key under the certificate, which the start of the
// server must not need.
IFournisseurChiffreurAESDepuisRSA& TServiceGestionChiffrementRSACertificat::FournisseurAES() {
  if (!FFournisseurAES)
    FFournisseurAES = InterfaceDe<IFournisseurChiffreurAESDepuisRSA>(Creer<TFournisseurChiffreurAESDepuisRSAServeur>(FGestion));
  return *FFournisseurAES;
}

void TServiceGestionChiffrementRSACertificat::DefinirProxies() {
  DeclarerProxy(Proxy(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionChiffrementRSACertificat>(), false));
}

TypeOctets TServiceGestionChiffrementRSACertificat::Chiffrer(const TypeOctets& AFluxAChiffrer, bool AForcerPfxRessource,
                                                             TSortie<TypeEmpreinteSha1>& AEmpreinte) {
  VerifierDroitAdministrationMetier();
  return FGestion->Chiffrer(AFluxAChiffrer, AForcerPfxRessource, AEmpreinte.Valeur);
}

TypeOctets TServiceGestionChiffrementRSACertificat::Dechiffrer(const TypeOctets& AFluxChiffre, const TypeEmpreinteSha1& AEmpreinteSha1) {
  VerifierDroitAdministrationMetier();
  return FGestion->Dechiffrer(AFluxChiffre, AEmpreinteSha1);
}

namespace {

// The 16 bytes of a cipher's key or vector as the GUID that carries them.
TGUID GuidDeOctets(const TypeOctets& AOctets) {
  if (AOctets.size() != sizeof(TGUID)) throw Exception("Erreur de déchiffrement");
  TGUID L;
  std::memcpy(&L, AOctets.data(), sizeof(TGUID));
  return L;
}

}  // namespace

void TServiceGestionChiffrementRSACertificat::RecupererInfosDechiffrementAESRSA(const std::string& AEmpreinteCertificatUtilise,
                                                                                const TypeOctets& AInfosAESChiffreesEnRSA,
                                                                                TSortie<TGUID>& ACleAES, TSortie<TGUID>& AIV) {
  VerifierDroitAdministrationMetier();
  const TRef<IChiffreur> L = FournisseurAES().GetChiffreur(AEmpreinteCertificatUtilise, AInfosAESChiffreesEnRSA);
  ACleAES.Valeur = GuidDeOctets(L->GetCle());
  AIV.Valeur = GuidDeOctets(L->GetIV());
}

void TServiceGestionChiffrementRSACertificat::RecupererInfosChiffrementAESRSA(TSortie<TGUID>& ACleAESAUtiliser, TSortie<TGUID>& AIVAUtiliser,
                                                                              TSortie<std::string>& AEmpreinteCertificatAUtiliser,
                                                                              TSortie<TypeOctets>& AInfosAESChiffreesEnRSAAUtiliser) {
  VerifierDroitAdministrationMetier();
  TRef<IChiffreur> L;
  FournisseurAES().GetInfosChiffrement(L, AEmpreinteCertificatAUtiliser.Valeur, AInfosAESChiffreesEnRSAAUtiliser.Valeur);
  ACleAESAUtiliser.Valeur = GuidDeOctets(L->GetCle());
  AIVAUtiliser.Valeur = GuidDeOctets(L->GetIV());
}

// ---- publication of the web fronts

void TServiceInfosPointWeb::DefinirProxies() {
  DeclarerProxy(Proxy(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceInfosPointWeb>(), true));
}

// ---- disconnection reason

void TServiceSignalementCallbackRaisonDeconnexion::DefinirProxies() {
  TRef<IInfoServiceInvocable> L = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceSignalementCallbackRaisonDeconnexion>();
  DefinirParametreCallback<ICallbackRaisonDeconnexion>(*L, "FournirCallback", "ACallback", FFabrique, AUT_ChiffrementFixe);
  DeclarerProxy(Proxy(L, true));
}

void TServiceSignalementCallbackRaisonDeconnexion::FournirCallback(TRef<ICallbackRaisonDeconnexion> ACallback) {
  SessionObligatoire()->AjouterExtension(ICallbackRaisonDeconnexion::IID, TRef<IInterface>(ACallback.Get()));
}

// ---- exclusive mode, asynchronous side

TServiceGestionModeExclusifAsync::TServiceGestionModeExclusifAsync(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TRef<IGestionSessionsUtilisateurs> ASessions, TypeAppelantCourant AAppelant,
                                                                   TRef<IFabriqueInvocateursInterlocuteurs> AFabrique,
                                                                   TRef<IConsultationEtatModeExclusifServeur> AConsultation,
                                                                   TRef<IManipulationEtatModeExclusif> AManipulation)
    : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)),
      FFabrique(std::move(AFabrique)),
      FConsultation(std::move(AConsultation)),
      FManipulation(std::move(AManipulation)) {}

void TServiceGestionModeExclusifAsync::DefinirProxies() {
  TRef<IInfoServiceInvocable> L = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionModeExclusifAsync>();
  DefinirParametreCallback<ICallbackGestionModeExclusif>(*L, "SignalerNouveauClientPourModeExclusif", "ACallback", FFabrique,
                                                         AUT_ChiffrementFixe);
  DeclarerProxy(Proxy(L, true));
}

void TServiceGestionModeExclusifAsync::SignalerNouveauClientPourModeExclusif(TRef<ICallbackGestionModeExclusif> ACallback) {
  // A client is known by its session: one without is not recorded.
  const TRef<ISessionUtilisateur> LSession = SessionObligatoire();
  if (FConsultation) FConsultation->EnregistrerClient(LSession->IdSession(), IdAppelant(), std::move(ACallback));
}

void TServiceGestionModeExclusifAsync::SignalerBonneReceptionBasePubliee() {
  if (FManipulation) FManipulation->ChangerVerrouModeExclusif(false, GAV_Client, IdAppelant());
}

// ---- lookups

TRef<IAttente> GetAttenteProcessus() { return TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Get<IAttente>(); }

TRef<IDossierSpecial> GetDossierSpecialProcessus() {
  return TSingletonDictionnaireExtensions::GetDictionnaireExtensions().Get<IDossierSpecial>();
}

}  // namespace qv
