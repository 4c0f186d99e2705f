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
#include "comm/tcp/BlackListageServeurTCP.h"
#include "core/base/InformationApplication.h"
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


}  // namespace qv
