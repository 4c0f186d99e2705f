// The small invocable services the data server offers its TCP clients and consoles on its
// network interlocutor: connection diagnostics, files seen from the server, the TCP server's
// security settings, which base a client works on, and exclusive use of the published base.
// Each registers its generic proxy when built; the operations that touch files or security
// need a logged-in caller, and those that change or reveal them the business-administration
// right.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/server/GestionEtatModeExclusif.h"
#include "comm/invocation/SerialisateurParametreCallback.h"
#include "comm/tcp/BlackListageServeurTCP.h"
#include "comm/tcp/ServicesLogin.h"
#include "core/base/Attente.h"
#include "core/base/DossierSpecial.h"
#include "core/base/InformationApplication.h"
#include "core/crypto/FournisseurChiffreurAESDepuisRSA.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "model/basefiles/ListeZurUrizs.h"
#include "app/server/ServiceServeurAvecSession.h"

namespace qv {

struct IAdminJournalEvenement;

QV_INTERFACE_INVOCABLE(IServiceDiagnosticPerformancesConnexion, "{BE81BB45-D935-42D5-822B-608EB2DE7ABA}",
                       (int32_t, EnvoyerFlux, (std::span<const uint8_t>, AFlux)));

QV_INTERFACE_INVOCABLE(IServiceInfosFichiersServeurCP, "{5757417F-DD1F-46BC-8DB4-4FF1BF08EE0B}",
                       (void, ExisteRepertoireOuFichier, (TypesExisteAVerifier, AVerifier),
                        (const std::string&, ANomFichierCompletOuRepertoire), (TSortie<TypesExisteCptr>&, ACptr)),
                       (void, SupprimerFichier, (const std::string&, ANomFichierComplet)),
                       (bool, DateHeureDerniereModifFichier, (const std::string&, ANomFichierComplet),
                        (TSortie<double>&, ADateHeure)),
                       (bool, TailleFichier, (const std::string&, ANomFichierComplet), (TSortie<int64_t>&, ATaille)),
                       (std::string, NomExecutable), (std::string, NomCompletBaseEnMemoire));

QV_INTERFACE_INVOCABLE(IServiceSecuriteServeurTCP, "{40F51CBA-5ED6-4DF6-8A5E-F9C779446FA2}",
                       (bool, GetModePasDeBlackListage), (bool, GetModeBlackListageMachine),
                       (std::vector<TypeIPPosteConnecte>, GetListePostesConnectes), (std::vector<double>, GetDatesSaturation),
                       (int32_t, GetNiveauSecurite),
                       (void, GetParametres, (TSortie<int32_t>&, ANiveauSecurite), (TSortie<bool>&, AFiltrageDesApplications),
                        (TSortie<bool>&, AGererParInterdiction), (TSortie<uint32_t>&, AInterdictionApplication),
                        (TSortie<TypeListeIPBlackListage>&, AListeIPBlackListage)),
                       (void, SetModePasDeBlackListage, (bool, AValeur)), (void, SetModeBlackListageMachine, (bool, AValeur)),
                       (void, SetNiveauSecurite, (int32_t, ANiveauSecurite)),
                       (void, SetOptionsSecurite, (bool, AFiltrageDesApplications), (bool, AGererParInterdiction)),
                       (void, SetInterdictionApplication, (uint32_t, AInterdictionApplication)),
                       (void, SetListeIPBlackListage, (const TypeListeIPBlackListage&, AListeIPBlackListage)),
                       (void, EffacerBlackList));

QV_INTERFACE_INVOCABLE(IServiceSignalementChargementBase, "{524B6DB2-EF1F-4DE7-92DB-CA6CC21237D5}",
                       (void, SignalerDechargementBasePubliee), (void, SignalerChargementBaseLocale));

QV_INTERFACE_INVOCABLE(IServiceGestionModeExclusif, "{D540D64E-2204-483A-8AF6-6A680F8322DA}",
                       (bool, DemanderModeExclusif, (TypeActionExclusive, AAction), (TSortie<std::string>&, AMessage)),
                       (bool, LibererModeExclusif, (bool, AValider), (TypeActionExclusive, AAction)),
                       (bool, ServeurEnModeExclusif));

// A certificate's SHA-1 fingerprint travels as its 20 bytes.
QV_ENREGISTREMENT(TypeEmpreinteSha1, Valeur)

QV_INTERFACE_INVOCABLE(IServiceGestionChiffrementRSACertificat, "{7E4ACDAC-E6E0-4C65-9162-913D3EEB589D}",
                       (TypeOctets, Chiffrer, (const TypeOctets&, AFluxAChiffrer), (bool, AForcerPfxRessource),
                        (TSortie<TypeEmpreinteSha1>&, AEmpreinteSha1CertificatUtilise)),
                       (TypeOctets, Dechiffrer, (const TypeOctets&, AFluxChiffre), (const TypeEmpreinteSha1&, AEmpreinteSha1)),
                       (void, RecupererInfosDechiffrementAESRSA, (const std::string&, AEmpreinteCertificatUtilise),
                        (const TypeOctets&, AInfosAESChiffreesEnRSA), (TSortie<TGUID>&, ACleAES), (TSortie<TGUID>&, AIV)),
                       (void, RecupererInfosChiffrementAESRSA, (TSortie<TGUID>&, ACleAESAUtiliser), (TSortie<TGUID>&, AIVAUtiliser),
                        (TSortie<std::string>&, AEmpreinteCertificatAUtiliser), (TSortie<TypeOctets>&, AInfosAESChiffreesEnRSAAUtiliser)));

QV_ENUMERATION(TypeModeAuthentificationPointWeb, MAPN_Vexor, MAPN_Cas, MAPN_WsFed, MAPN_Saml)
using TypeModesAuthentificationPointWeb = TEnsembleDe<TypeModeAuthentificationPointWeb>;

QV_INTERFACE_INVOCABLE(IServiceInfosPointWeb, "{288BCFCB-C5F4-4AEC-849A-F0323E640869}",
                       (void, NotifierPublicationPointWeb, (const std::string&, AUrlPublique),
                        (TypeModesAuthentificationPointWeb, AModesAuthentification)),
                       (void, NotifierDePublication), (void, NotifierUrlPubliqueConstatee, (const std::string&, AUrlPublique)));

// What the server hears of the web fronts that publish it; AIdentifiant is the front's
// interlocutor.
QV_INTERFACE_INVOCABLE(INotifReceptionInfosPointWeb, "{A527FB75-FCB7-4033-9344-30F1A684BD1A}",
                       (void, NotifierPublicationPointWeb, (const TGUID&, AIdentifiant), (const std::string&, AUrlPublique),
                        (TypeModesAuthentificationPointWeb, AModesAuthentification)),
                       (void, NotifierDePublication, (const TGUID&, AIdentifiant)),
                       (void, NotifierUrlPubliqueConstatee, (const TGUID&, AIdentifiant), (const std::string&, AUrlPublique)));

QV_INTERFACE_INVOCABLE(IServiceGestionModeExclusifAsync, "{B540D64E-2204-AA3A-8AF6-6A680F8322AA}",
                       (void, SignalerNouveauClientPourModeExclusif, (TRef<ICallbackGestionModeExclusif>, ACallback)),
                       (void, SignalerBonneReceptionBasePubliee));

// The largest packet a client may send or ask for in one call.
inline constexpr int64_t KTaillePaquetMax = 64 * 1024 * 1024;

class TServiceDiagnosticPerformancesConnexion
    : public TAvecInterfaces<TServiceInvocable, IServiceDiagnosticPerformancesConnexion> {
public:
  explicit TServiceDiagnosticPerformancesConnexion(TListeProxiesServicesInvocables* AListeProxies) : TAvecInterfaces(AListeProxies) {}
  int32_t EnvoyerFlux(std::span<const uint8_t> AFlux) override { return static_cast<int32_t>(AFlux.size()); }

protected:
  void DefinirProxies() override;
};

// Whether a folder lies on a network file system (NFS, SMB/CIFS, FUSE): such a folder is not
// local to the server.
bool EstSurDisqueDistant(const std::string& ARepertoire);

class TServiceInfosFichiersServeurCP : public TAvecInterfaces<TServiceServeurAvecSession, IServiceInfosFichiersServeurCP> {
public:
  // AListeBases may be nil (no base in memory).
  TServiceInfosFichiersServeurCP(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                                 TypeAppelantCourant AAppelant, TRef<IListeZurUrizs> AListeBases);
  void ExisteRepertoireOuFichier(TypesExisteAVerifier AVerifier, const std::string& ANom, TSortie<TypesExisteCptr>& ACptr) override;
  void SupprimerFichier(const std::string& ANomFichierComplet) override;
  bool DateHeureDerniereModifFichier(const std::string& ANomFichierComplet, TSortie<double>& ADateHeure) override;
  bool TailleFichier(const std::string& ANomFichierComplet, TSortie<int64_t>& ATaille) override;
  std::string NomExecutable() override;
  std::string NomCompletBaseEnMemoire() override;

  // The checks without the caller's rights (the service checks them first).
  static TypesExisteCptr Examiner(TypesExisteAVerifier AVerifier, const std::string& ANom);

protected:
  void DefinirProxies() override;

private:
  TRef<IListeZurUrizs> FListeBases;
};

class TServiceSecuriteServeurTCP : public TAvecInterfaces<TServiceServeurAvecSession, IServiceSecuriteServeurTCP> {
public:
  TServiceSecuriteServeurTCP(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                             TypeAppelantCourant AAppelant, TRef<IBlackListageServeurTCP> ABlackListage,
                             TRef<IAdminJournalEvenement> AJournal);
  bool GetModePasDeBlackListage() override { return FBlackListage->GetModePasDeBlackListage(); }
  bool GetModeBlackListageMachine() override { return FBlackListage->GetModeBlackListageMachine(); }
  std::vector<TypeIPPosteConnecte> GetListePostesConnectes() override { return FBlackListage->GetListePostesConnectes(); }
  std::vector<double> GetDatesSaturation() override { return FBlackListage->GetDatesSaturation(); }
  int32_t GetNiveauSecurite() override { return FBlackListage->GetNiveauSecurite(); }
  void GetParametres(TSortie<int32_t>& ANiveauSecurite, TSortie<bool>& AFiltrageDesApplications, TSortie<bool>& AGererParInterdiction,
                     TSortie<uint32_t>& AInterdictionApplication, TSortie<TypeListeIPBlackListage>& AListe) override;
  void SetModePasDeBlackListage(bool AValeur) override;
  void SetModeBlackListageMachine(bool AValeur) override;
  void SetNiveauSecurite(int32_t ANiveauSecurite) override;
  void SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) override;
  void SetInterdictionApplication(uint32_t AInterdictionApplication) override;
  void SetListeIPBlackListage(const TypeListeIPBlackListage& AListe) override;
  void EffacerBlackList() override;

protected:
  void DefinirProxies() override;

private:
  TRef<IBlackListageServeurTCP> FBlackListage;
  TRef<IAdminJournalEvenement> FJournal;
};

class TServiceSignalementChargementBase : public TAvecInterfaces<TServiceServeurAvecSession, IServiceSignalementChargementBase> {
public:
  TServiceSignalementChargementBase(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                                    TypeAppelantCourant AAppelant, TRef<IInfosGenreBaseInterlocuteurDistant> AInfosGenreBase)
      : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)), FInfosGenreBase(std::move(AInfosGenreBase)) {}
  void SignalerDechargementBasePubliee() override { FInfosGenreBase->SetGenreBaseDemandee(IdAppelant(), GBD_Nul, ""); }
  void SignalerChargementBaseLocale() override { FInfosGenreBase->SetGenreBaseDemandee(IdAppelant(), GBD_BaseLocaleClient, ""); }

protected:
  void DefinirProxies() override;

private:
  TRef<IInfosGenreBaseInterlocuteurDistant> FInfosGenreBase;
};

class TServiceGestionModeExclusif : public TAvecInterfaces<TServiceServeurAvecSession, IServiceGestionModeExclusif> {
public:
  TServiceGestionModeExclusif(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                              TypeAppelantCourant AAppelant, TRef<IInformationApplication> AInformation,
                              TRef<IManipulationEtatModeExclusif> AManipulation, TRef<IConsultationEtatModeExclusif> AConsultation);
  bool DemanderModeExclusif(TypeActionExclusive AAction, TSortie<std::string>& AMessage) override;
  bool LibererModeExclusif(bool AValider, TypeActionExclusive AAction) override;
  bool ServeurEnModeExclusif() override { return FConsultation->GetModeExclusifServeur(); }

  // The refusal text of the version check; empty when the client may go exclusive.
  static std::string RefusVersion(IInformationApplication& AServeur, IInformationsSessionClientExecutable* AClient);

protected:
  void DefinirProxies() override;

private:
  TRef<IInformationApplication> FInformation;
  TRef<IManipulationEtatModeExclusif> FManipulation;
  TRef<IConsultationEtatModeExclusif> FConsultation;
};

// The server's RSA certificate to clients: enciphering and deciphering through it, and AES
// keys wrapped by it. Every operation hands out clear material: each needs the
// business-administration right.
class TServiceGestionChiffrementRSACertificat
    : public TAvecInterfaces<TServiceServeurAvecSession, IServiceGestionChiffrementRSACertificat> {
public:
  TServiceGestionChiffrementRSACertificat(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                                          TypeAppelantCourant AAppelant, TRef<IGestionChiffrementRSACertificat> AGestion);
  TypeOctets Chiffrer(const TypeOctets& AFluxAChiffrer, bool AForcerPfxRessource, TSortie<TypeEmpreinteSha1>& AEmpreinte) override;
  TypeOctets Dechiffrer(const TypeOctets& AFluxChiffre, const TypeEmpreinteSha1& AEmpreinteSha1) override;
  void RecupererInfosDechiffrementAESRSA(const std::string& AEmpreinteCertificatUtilise, const TypeOctets& AInfosAESChiffreesEnRSA,
                                         TSortie<TGUID>& ACleAES, TSortie<TGUID>& AIV) override;
  void RecupererInfosChiffrementAESRSA(TSortie<TGUID>& ACleAESAUtiliser, TSortie<TGUID>& AIVAUtiliser,
                                       TSortie<std::string>& AEmpreinteCertificatAUtiliser,
                                       TSortie<TypeOctets>& AInfosAESChiffreesEnRSAAUtiliser) override;

protected:
  void DefinirProxies() override;

private:
  IFournisseurChiffreurAESDepuisRSA& FournisseurAES();

  TRef<IGestionChiffrementRSACertificat> FGestion;
  TRef<IFournisseurChiffreurAESDepuisRSA> FFournisseurAES;
};

// Relays what the web fronts say of their publication to the server's subscribers.
class TServiceInfosPointWeb : public TAvecInterfaces<TServiceInvocable, IServiceInfosPointWeb> {
public:
  TServiceInfosPointWeb(TListeProxiesServicesInvocables* AListeProxies, TypeAppelantCourant AAppelant,
                        TRef<IInvocateurMultiple<INotifReceptionInfosPointWeb>> AInvocateur)
      : TAvecInterfaces(AListeProxies), FAppelant(std::move(AAppelant)), FInvocateur(std::move(AInvocateur)) {}
  void NotifierPublicationPointWeb(const std::string& AUrlPublique, TypeModesAuthentificationPointWeb AModes) override {
    FInvocateur->Invocateur()->NotifierPublicationPointWeb(FAppelant(), AUrlPublique, AModes);
  }
  void NotifierDePublication() override { FInvocateur->Invocateur()->NotifierDePublication(FAppelant()); }
  void NotifierUrlPubliqueConstatee(const std::string& AUrlPublique) override {
    FInvocateur->Invocateur()->NotifierUrlPubliqueConstatee(FAppelant(), AUrlPublique);
  }

protected:
  void DefinirProxies() override;

private:
  TypeAppelantCourant FAppelant;
  TRef<IInvocateurMultiple<INotifReceptionInfosPointWeb>> FInvocateur;
};

// A logged-in client gives the callback through which it is told why the server cuts it.
class TServiceSignalementCallbackRaisonDeconnexion
    : public TAvecInterfaces<TServiceServeurAvecSession, IServiceSignalementCallbackRaisonDeconnexion> {
public:
  // AFabrique makes the invokers back to the callers.
  TServiceSignalementCallbackRaisonDeconnexion(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                                               TypeAppelantCourant AAppelant, TRef<IFabriqueInvocateursInterlocuteurs> AFabrique)
      : TAvecInterfaces(AListeProxies, std::move(ASessions), std::move(AAppelant)), FFabrique(std::move(AFabrique)) {}
  void FournirCallback(TRef<ICallbackRaisonDeconnexion> ACallback) override;

protected:
  void DefinirProxies() override;

private:
  TRef<IFabriqueInvocateursInterlocuteurs> FFabrique;
};

class TServiceGestionModeExclusifAsync : public TAvecInterfaces<TServiceServeurAvecSession, IServiceGestionModeExclusifAsync> {
public:
  // AConsultation and AManipulation may be nil (nothing is then recorded).
  TServiceGestionModeExclusifAsync(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                                   TypeAppelantCourant AAppelant, TRef<IFabriqueInvocateursInterlocuteurs> AFabrique,
                                   TRef<IConsultationEtatModeExclusifServeur> AConsultation,
                                   TRef<IManipulationEtatModeExclusif> AManipulation);
  void SignalerNouveauClientPourModeExclusif(TRef<ICallbackGestionModeExclusif> ACallback) override;
  void SignalerBonneReceptionBasePubliee() override;

protected:
  void DefinirProxies() override;

private:
  TRef<IFabriqueInvocateursInterlocuteurs> FFabrique;
  TRef<IConsultationEtatModeExclusifServeur> FConsultation;
  TRef<IManipulationEtatModeExclusif> FManipulation;
};

// The process's wait object and special folders ("Extension non recensée %s" when absent).
TRef<IAttente> GetAttenteProcessus();
TRef<IDossierSpecial> GetDossierSpecialProcessus();

}  // namespace qv
