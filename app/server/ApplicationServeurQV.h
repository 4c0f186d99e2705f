// The data server's application object. Its Initialize is the composition root of the whole
// server: it creates the long-lived components in a fixed order of steps, wires them through
// their constructors and registers them in the extension registry under their interface
// GUIDs (components of later parts stand there as TComposantEnAttente). It refuses a second
// server of the same execution context, starts the service part, and its Demarrer, Arreter
// and Finaliser start, stop and release the components in their own fixed orders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/framework/ApplicationCommuneVexor.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TVxServeurDonnees;
struct TServeurReseau;
class TModuleServeurDonneesQV;
class TJournalHttpPeriodiqueSimple;
struct IGestionInstancesApplication;
struct IGestionChiffrementRSACertificat;
struct IFournisseurFichierTemporaireApplicatif;
struct IPersistanceParametresApplicatif;
struct IListeZurUrizs;
struct IGestionnaireZurUrizAffichee;
struct IServeursDonneesUtilisateurs;
struct IInfosServeurDonneesEnCours;
struct IMachineAEtatsServeurQV;
struct IGestionArretApp;
struct IGestionnaireTransfertFluxServeur;
struct INotifReceptionInfosPointWeb;
template <class T>
struct IInvocateurMultiple;

// The exit status of a second server refused in an execution context that already has one
// (the stop reason's service code 1002).
inline constexpr int KStatutServeurMemeContexte = 102;
// Where the settings store keeps the data server's listening address and port.
inline constexpr const char* KCleReglagesEcoute = "Software\\Vexor Systemes\\QvServer";

class TApplicationServeurQV : public TApplicationCommuneVexor {
public:
  TApplicationServeurQV(TRef<IInformationApplication> AInformationApplication, TRef<IContexteExecution> AContexteExecution,
                        bool AOrdreStrictSuppressions);
  ~TApplicationServeurQV() override;

  void Initialize() override;
  void Finaliser() override;
  void Demarrer() override;
  void Arreter() override;
  std::string Titre() override { return "Serveur QUORVANTELLIS"; }

  void ErreurInitialisation(const std::string& AClasse, const std::string& AMessage) override;
  void ErreurExecution(const std::string& AClasse, const std::string& AMessage) override;

  // "Application Exception : <class> - <message> - " and the place, which a C++ exception
  // does not carry: written to the administration journal, category "APPLICATION", level 2.
  void SurExceptionApplication(const std::string& AClasse, const std::string& AMessage);

  // The last step of Initialize reached (65 once it is complete).
  int32_t EtapeInitialisation() const { return FEtape; }
  // The GUIDs that Finaliser removes, in its order.
  static const std::vector<TGUID>& ExtensionsRetireesParFinaliser();

protected:
  std::string CheminJournalSysteme() const override;

private:
  void Etape(int32_t ANumero) { FEtape = ANumero; }
  void EnAttente(const char* AClasse, std::initializer_list<TGUID> AGuids);
  void InitialiserParametresEtFichiers();
  void InitialiserVerrouInstance();
  void InitialiserSessionsEtBases();
  void InitialiserReseau();
  void LireEcoute();
  void InitialiserModeExclusifMessagesEtLogins();
  void InitialiserServiceSysteme();
  void InitialiserServicesServeur();
  void InitialiserServicesInvocables();
  // Failures before the simple messages reach the journal go to the system journal.
  void SignalerAuJournalSysteme(const std::string& AMessage);

  int32_t FEtape = 0;
  TRef<IGestionInstancesApplication> FGestionInstancesApplication;
  TRef<IGestionChiffrementRSACertificat> FGestionChiffrementRSACertificat;
  TRef<IFournisseurFichierTemporaireApplicatif> FFournisseurFichierTemporaireApplicatif;
  TRef<IPersistanceParametresApplicatif> FParametres;
  TRef<IListeZurUrizs> FListeZurUrizs;
  TRef<IGestionnaireZurUrizAffichee> FBaseAffichee;
  TRef<IServeursDonneesUtilisateurs> FUtilisateurs;
  TRef<IInfosServeurDonneesEnCours> FInfosServeurDonnees;
  TRef<TJournalHttpPeriodiqueSimple> FJournalClientsMorts;
  TRef<TVxServeurDonnees> FServeur;
  // The data server with its connector and network interlocutor; FServeur is its server.
  std::unique_ptr<TServeurReseau> FReseau;
  // Where the data server listens unless the planning's record says otherwise.
  std::string FAdresseEcoute;
  uint16_t FPortEcoute = 0;
  TModuleServeurDonneesQV* FModuleServeurDonnees = nullptr;
  TRef<IMachineAEtatsServeurQV> FMachineAEtats;
  TRef<IGestionArretApp> FGestionArret;
  TRef<IInterface> FAbonneurInterlocuteur;
  TRef<IInterface> FSynchronisationSessionsConsoleHeb;
  TRef<IInterface> FDiffuseurMajProgrammee;
  TRef<IGestionnaireTransfertFluxServeur> FGestionnaireTransfertFlux;
  TRef<IInvocateurMultiple<INotifReceptionInfosPointWeb>> FInfosPointWeb;
};

}  // namespace qv
