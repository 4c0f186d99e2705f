#include "app/clientmaj/ApplicationClientPourMaJ.h"

#include "app/clientmaj/MachineAEtatsClientPourMaj.h"
#include "app/clientmaj/ModuleClientDonneesPourMaJ.h"
#include "app/configuration/PersistanceParametresApplicatif.h"
#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/reseau/InterlocuteurReseau.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Path.h"
#include "platform/BouclePrincipale.h"
#include "web/configuration/StockageConnexionServeurPourMaj.h"

namespace qv {

TApplicationClientPourMaJ::TApplicationClientPourMaJ(TRef<IInformationApplication> AInformationApplication,
                                                     TRef<IContexteExecution> AContexteExecution, TypeProduitVexorSystemes AGenreProduit,
                                                     std::string ANomProduit, uint32_t AProduitsCompatibles,
                                                     uint32_t AApplicationsCompatibles, TypeGenreApplicationVexor AGenreApplication)
    : TApplicationVexorVcl(std::move(AInformationApplication), std::move(AContexteExecution), false),
      FGenreProduit(AGenreProduit),
      FNomProduit(std::move(ANomProduit)),
      FProduitsCompatibles(AProduitsCompatibles),
      FApplicationsCompatibles(AApplicationsCompatibles),
      FGenreApplication(AGenreApplication) {}

TApplicationClientPourMaJ::~TApplicationClientPourMaJ() = default;

TRef<IClientBasNiveauSvcMaj> TApplicationClientPourMaJ::CreerClientBasNiveauSvcMaj(TRef<IPersistanceParametresApplicatif> APersistance) {
  return InterfaceDe<IClientBasNiveauSvcMaj>(Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
      InformationApplication(), DictionnaireExtensions().Get<IAttente>(), std::move(APersistance), false));
}

void TApplicationClientPourMaJ::Initialize() {
  TApplicationVexorVcl::Initialize();
  const TRef<IInformationApplication> LInformation = InformationApplication();
  const TRef<IDossierSpecial> LDossiers = DossierSpecial();
  // The version-level settings, shared with the data server of the same version.
  FParametres = InterfaceDe<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(
      TPath::Combine({LDossiers->Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, ODS_Creer, ""), "config.xcfg"}),
      NDS_AppliVersionnee, LInformation->GetVersion()));
  FParametres->LireFichier();
  DictionnaireExtensions().Get<IListePersistanceParametresApplicatif>()->Ajouter(FParametres);
  AjouterExtension(IPersistanceParametresApplicatif::IID, TRef<IInterface>(FParametres.Get()));

  FClientSvcMaj = InterfaceDe<IClientSvcMajSecondaire>(Creer<TClientSvcMajNonGraphiqueSecondaire>(CreerClientBasNiveauSvcMaj(FParametres)));
  AjouterExtensions({IClientSvcMaj::IID, IClientSvcMajSecondaire::IID}, TRef<IInterface>(FClientSvcMaj.Get()));

  const std::string LDossierDonnees = LDossiers->DossierDonnees();
  FTrace.reset(Creer<TTraceSimple>(KNomTraceMaj, TPath::Combine({LDossierDonnees, "Journaux", "TracesMaj", "MisesAJour.traces"}), true, 1,
                                   false));
  if (TLigneDeCommande::ParametrePresent("traces")) FTrace->Activer(1);
  TracerMaj(Formater("Lancement de la mise à jour de %s dans le contexte \"%s\"",
                     {LInformation->NomAvecVersion(4, ONV_AvecTitre), LDossierDonnees}));

  FStockage = InterfaceDe<IStockageConnexionServeurPourMaj>(Creer<TStockageConnexionServeurPourMaj>(FParametres));
  AjouterExtension(IStockageConnexionServeurPourMaj::IID, TRef<IInterface>(FStockage.Get()));

  FClientDonnees = TRef<TVxClientDonnees>(Creer<TVxClientDonnees>(Boucle(), LInformation, nullptr));
  FClientDonnees->SetKeepAlive(true);

  platform::TBouclePrincipale* LBoucle = &Boucle();
  FMachine.reset(Creer<TMachineAEtatsClientPourMaj>(Boucle(), [LBoucle] { LBoucle->Quitter(); }));
  AjouterExtension(IMachineAEtatsClientVexor::IID, InterfaceDe<IInterface>(FMachine.get()));

  FModuleClientDonnees = InterfaceDe<IGestionClient>(Creer<TModuleClientDonneesPourMaJ>(
      FProduitsCompatibles, FApplicationsCompatibles, FStockage, FClientSvcMaj, InterfaceDe<IMachineAEtatsClientVexor>(FMachine.get()),
      FClientDonnees.Get()));

  FInformationsMachine = TRef<TInformationsMachineAEtatsPourMaj>(Creer<TInformationsMachineAEtatsPourMaj>("", 0));
  AjouterExtension(IInformationsMachineAEtats::IID, EnInterface(FInformationsMachine.Get()));
}

void TApplicationClientPourMaJ::Demarrer() {
  TApplicationVexorVcl::Demarrer();
  FClientSvcMaj->Demarrer();
  if (!FClientSvcMaj->GetPretAServir()) throw Exception("Connexion impossible au service de mise à jour");
  FInformationsMachine->SetServeur(FStockage->GetAdresseServeur(), FStockage->GetPortTcpServeur());
  const TRef<IConnecteurReseau> LConnecteur = InterfaceDe<IConnecteurReseau>(Creer<TConnecteurReseau>(
      InterfaceDe<ICommuniquantReseau>(FClientDonnees.Get()),
      InterfaceDe<IFabriqueInvocateursInterlocuteurs>(
          Creer<TFabriqueInvocateursInterlocuteurs>(KTypeClientServeurReseau, DictionnaireExtensions().Get<IAttente>(), nullptr))));
  FInterlocuteurApp = InterfaceDe<IInterlocuteur>(Creer<TInterlocuteurReseau>(0, LConnecteur, nullptr, false));
  FMachine->Demarrer(FModuleClientDonnees);
}

void TApplicationClientPourMaJ::Arreter() {
  if (FMachine && FMachine->EnMarche()) FMachine->Arreter();
  if (FInterlocuteurApp) {
    FInterlocuteurApp->SetConnecte(false);
    FInterlocuteurApp = nullptr;
  }
  TApplicationVexorVcl::Arreter();
}

void TApplicationClientPourMaJ::Finaliser() {
  if (FClientDonnees) {
    try {
      FClientDonnees->Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true);
    } catch (const std::exception&) {
    }
  }
  SupprimerExtension(IInformationsMachineAEtats::IID);
  FInformationsMachine = nullptr;
  FModuleClientDonnees = nullptr;
  SupprimerExtension(IMachineAEtatsClientVexor::IID);
  FMachine.reset();
  FClientDonnees = nullptr;
  SupprimerExtension(IStockageConnexionServeurPourMaj::IID);
  FStockage = nullptr;
  SupprimerExtension(IPersistanceParametresApplicatif::IID);
  FParametres = nullptr;
  SupprimerExtension(IClientSvcMajSecondaire::IID);
  SupprimerExtension(IClientSvcMaj::IID);
  FClientSvcMaj = nullptr;
  FTrace.reset();
  TApplicationVexorVcl::Finaliser();
}

}  // namespace qv
