#include "app/framework/ApplicationVexor.h"

#include <pthread.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <typeinfo>

#include "app/files/DossierSpecial.h"
#include "app/framework/AttenteApplicationVcl.h"
#include "app/system/MessageSimple.h"
#include "comm/invocation/GestionGlobaleEvenements.h"
#include "core/base/Attente.h"
#include "core/base/ClasseFinalisable.h"
#include "core/base/Exceptions.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/ServicesApplication.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"
#include "platform/BouclePrincipale.h"
#include "platform/InfosSysteme.h"

namespace qv {

namespace {

int GCodeSortie = 0;

// Linux keeps 15 bytes of a thread's name.
constexpr const char* KNomThreadPrincipal = "Thread principal";

std::string NomClasseException(const std::exception& E) {
  if (const auto* L = dynamic_cast<const Exception*>(&E)) return L->ClassName();
  return NomDeType(typeid(E));
}

// Runs APhase; an exception is handed to AErreur with its class and message.
template <class P, class R>
bool ExecuterGarde(P APhase, R AErreur) {
  try {
    APhase();
    return true;
  } catch (const std::exception& E) {
    AErreur(NomClasseException(E), std::string(E.what()));
    return false;
  }
}

void Ecrire(const std::string& ALigne) {
  std::fputs((ALigne + "\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int CodeSortieProcessus() { return GCodeSortie; }
void SetCodeSortieProcessus(int ACode) { GCodeSortie = ACode; }

TApplicationVexor::TApplicationVexor(TRef<IInformationApplication> AInformationApplication,
                                     TRef<IContexteExecution> AContexteExecution, bool AOrdreStrictSuppressions)
    : FNom(std::filesystem::path(TLigneDeCommande::CheminExecutable()).stem().string()),
      FDictionnaireExtensions(TSingletonDictionnaireExtensions::GetDictionnaireExtensions()) {
  InitialiserRestrictionsApiWindows();
  FDictionnaireExtensions.SetOrdreStrictSuppressions(AOrdreStrictSuppressions);
  if (AInformationApplication) {
    AjouterExtension(IInformationApplication::IID, TRef<IInterface>(AInformationApplication));
    if (AContexteExecution) AjouterExtension(IContexteExecution::IID, TRef<IInterface>(AContexteExecution));
  }
  AjouterExtension(ISurchargeRepertoiresWindows::IID,
                   InterfaceDe<IInterface>(Creer<TSurchargeRepertoireWindows>()));
}

TApplicationVexor::~TApplicationVexor() {
  SupprimerExtension(ISurchargeRepertoiresWindows::IID);
  SupprimerExtension(IContexteExecution::IID);
  SupprimerExtension(IInformationApplication::IID);
  FDictionnaireExtensions.SetOrdreStrictSuppressions(false);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}

void TApplicationVexor::Execute() {
  // Finaliser also runs when something that is not an exception of ours escapes.
  struct TFinalisation {
    TApplicationVexor& A;
    ~TFinalisation() {
      ExecuterGarde([&] { A.Finaliser(); }, [&](const std::string& C, const std::string& M) { A.ErreurFinalisation(C, M); });
    }
  } LFinalisation{*this};
  if (!ExecuterGarde([&] { Initialize(); },
                     [&](const std::string& C, const std::string& M) { ErreurInitialisation(C, M); }))
    return;
  ExecuterGarde([&] { Executer(); }, [&](const std::string& C, const std::string& M) { ErreurExecution(C, M); });
}

void TApplicationVexor::Initialize() {
  ::pthread_setname_np(::pthread_self(), std::string(KNomThreadPrincipal).substr(0, 15).c_str());
  if (TRef<IInformationApplication> LInformation = InformationApplication()) {
    TRef<IDossierSpecial> LDossier;
    if (!FDictionnaireExtensions.TryGet(LDossier)) {
      const TRef<IContexteExecution> LContexte = ContexteExecution();
      const TRef<ISurchargeRepertoiresWindows> LSurcharges = SurchargeRepertoires();
      AjouterExtension(IDossierSpecial::IID, InterfaceDe<IInterface>(Creer<TDossierSpecial>(
                                                 LInformation, LContexte.Get(), LSurcharges.Get())));
    }
  }
  AjouterExtension(IGestionIcu::IID, InterfaceDe<IInterface>(Creer<TGestionIcu>()));
  AjouterExtension(IGestionGlobaleEvenements::IID, InterfaceDe<IInterface>(Creer<TGestionGlobaleEvenements>()));
  AjouterExtension(IListePersistanceParametresApplicatif::IID,
                   InterfaceDe<IInterface>(Creer<TListePersistanceParametresApplicatif>()));
}

void TApplicationVexor::Finaliser() {
  SupprimerExtension(IListePersistanceParametresApplicatif::IID);
  TRef<IGestionGlobaleEvenements> LEvenements;
  if (FDictionnaireExtensions.TryGet(LEvenements))
    LEvenements->GetGestionnaire().Invocateur<TNotifFermetureApplication>()();
  SupprimerExtension(IGestionGlobaleEvenements::IID);
  SupprimerExtension(IGestionIcu::IID);
  SupprimerExtension(IDossierSpecial::IID);
}

void TApplicationVexor::AfficherAide(const std::string&) {}

std::string TApplicationVexor::TitreAide(const std::string&) { return {}; }

void TApplicationVexor::AjouterExtension(const TGUID& AGuid, TRef<IInterface> AExtension) {
  FDictionnaireExtensions.AjouterExtension(AGuid, std::move(AExtension));
}

void TApplicationVexor::AjouterExtensions(std::initializer_list<TGUID> AGuids, TRef<IInterface> AExtension) {
  FDictionnaireExtensions.AjouterExtensions(AGuids, std::move(AExtension));
}

void TApplicationVexor::SupprimerExtension(const TGUID& AGuid) { FDictionnaireExtensions.SupprimerExtension(AGuid); }

TRef<IInformationApplication> TApplicationVexor::InformationApplication() const {
  TRef<IInformationApplication> L;
  FDictionnaireExtensions.TryGet(L);
  return L;
}

TRef<IContexteExecution> TApplicationVexor::ContexteExecution() const {
  TRef<IContexteExecution> L;
  FDictionnaireExtensions.TryGet(L);
  return L;
}

TRef<IDossierSpecial> TApplicationVexor::DossierSpecial() const {
  TRef<IDossierSpecial> L;
  FDictionnaireExtensions.TryGet(L);
  return L;
}

TRef<ISurchargeRepertoiresWindows> TApplicationVexor::SurchargeRepertoires() const {
  return FDictionnaireExtensions.Get<ISurchargeRepertoiresWindows>();
}

TRef<IGestionIcu> TApplicationVexor::GestionIcu() const { return FDictionnaireExtensions.Get<IGestionIcu>(); }

TRef<IGestionGlobaleEvenements> TApplicationVexor::GestionGlobaleEvenements() const {
  return FDictionnaireExtensions.Get<IGestionGlobaleEvenements>();
}

TGestionnaireInvocateursMultiples& TApplicationVexor::GestionnaireInvocateursMultiples() const {
  return GestionGlobaleEvenements()->GetGestionnaire();
}

TApplicationVexorVcl::TApplicationVexorVcl(TRef<IInformationApplication> AInformationApplication,
                                           TRef<IContexteExecution> AContexteExecution, bool AOrdreStrictSuppressions)
    : TApplicationVexor(std::move(AInformationApplication), std::move(AContexteExecution), AOrdreStrictSuppressions),
      FBoucle(std::make_unique<platform::TBouclePrincipale>()) {}

TApplicationVexorVcl::~TApplicationVexorVcl() = default;

void TApplicationVexorVcl::Initialize() {
  TApplicationVexor::Initialize();
  FBoucle->SetSurInactif([] { return TServicesApplication::Invoquer(dsiIdle); });
  FBoucle->SetSurQuitter([this] { SurQuitter(); });
  AjouterExtension(IAttente::IID, InterfaceDe<IInterface>(Creer<TAttenteApplicationVcl>(*FBoucle)));
}

void TApplicationVexorVcl::Executer() {
  bool LDemarre = false;
  try {
    Demarrer();
    LDemarre = true;
  } catch (const EAbort&) {
    FBoucle->Terminer();
  } catch (const std::exception& E) {
    if (*E.what()) AfficherMessageGenre3SansTitre(E.what());
    FBoucle->Terminer();
  }
  if (LDemarre) {
    try {
      const TRef<IConditionFinDAttente> LCondition =
          InterfaceDe<IConditionFinDAttente>(Creer<TConditionAttenteBouclePrincipale>());
      FBoucle->Executer([&](bool ATerminee, bool AInactif) { return LCondition->EstTerminee(ATerminee, AInactif); });
      LCondition->EstTerminee(true, true);
    } catch (...) {
      Arreter();
      throw;
    }
  }
  Arreter();
}

void TApplicationVexorVcl::Finaliser() {
  SupprimerExtension(IAttente::IID);
  FBoucle->SetSurInactif({});
  FBoucle->SetSurQuitter({});
  TApplicationVexor::Finaliser();
}

void TApplicationVexorVcl::ErreurInitialisation(const std::string&, const std::string& AMessage) {
  if (!AMessage.empty()) AfficherMessageErreur(AMessage, "");
}

void TApplicationVexorVcl::ErreurExecution(const std::string&, const std::string& AMessage) {
  if (!AMessage.empty()) AfficherMessageErreur(AMessage, "");
}

void TApplicationVexorVcl::Arreter() { TServicesApplication::Arreter(); }

void TApplicationVexorConsole::Initialize() {
  TApplicationVexor::Initialize();
  AjouterExtension(IAttente::IID, InterfaceDe<IInterface>(Creer<TAttenteApplicationConsole>()));
}

void TApplicationVexorConsole::Finaliser() {
  SupprimerExtension(IAttente::IID);
  TApplicationVexor::Finaliser();
}

void TApplicationVexorConsole::ErreurInitialisation(const std::string& AClasse, const std::string& AMessage) {
  Ecrire("Échec à l'initialisation - [" + AClasse + "] " + AMessage);
  SetCodeSortieProcessus(1);
}

void TApplicationVexorConsole::ErreurExecution(const std::string& AClasse, const std::string& AMessage) {
  Ecrire("Échec - [" + AClasse + "] " + AMessage);
  SetCodeSortieProcessus(2);
}

void TApplicationVexorConsole::ErreurFinalisation(const std::string& AClasse, const std::string& AMessage) {
  Ecrire("Échec à la finalisation - [" + AClasse + "] " + AMessage);
  SetCodeSortieProcessus(3);
}

TApplicationMinAffichageMessage::TApplicationMinAffichageMessage(std::string AMessage, const std::string& ATitre)
    : TApplicationVexor(nullptr, nullptr, false),
      FMessage(std::move(AMessage)),
      FTitre(ATitre.empty() ? "Lancement impossible" : ATitre) {}

void TApplicationMinAffichageMessage::Afficher(const std::string& ATexte) {
  std::fputs((FTitre + " : " + ATexte + "\n").c_str(), stderr);
}

}  // namespace qv
