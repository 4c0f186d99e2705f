#include "base/serveur/InstanciateurBaseAuxiliaire.h"

#include "base/serveur/ConfigurationFichierExterneQV.h"
#include "base/serveur/EmplacementsBaseQV.h"
#include "base/serveur/GestionDerniereOperationCours.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/base/Flux.h"
#include "placement/caches/CacheLiens.h"

namespace qv {

namespace {

constexpr int32_t KFonctionsInterlocuteurBase = 0x1000;
// The option of a teacher's file.
constexpr uint32_t KOptionFichierProf = 2;

TypeApplicationZurUriz ApplicationDe(const TRef<IInformationApplication>& AInformation) {
  TypeApplicationZurUriz L;
  if (AInformation) {
    L.VersionProduit = AInformation->GetVersion();
    L.Produit = AInformation->GetProduit();
    L.Genre = AInformation->GetGenre();
    L.Pays = AInformation->GetPaysDistribution();
  }
  return L;
}

template <class I>
TRef<I> ExtensionProcessus() {
  TRef<I> L;
  TSingletonDictionnaireExtensions::TryGet(L);
  return L;
}

}  // namespace

TInstanciateurBaseAuxiliaire::TInstanciateurBaseAuxiliaire(TRef<IInterface> AMemorisationJetonLogin,
                                                           TRef<IInformationApplication> AInformationApplication,
                                                           TRef<IAfficheurTrace> AAfficheurTrace,
                                                           TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                                                           TRef<INotifieurEventImpactantSession> ANotifieurSession)
    : TCustomInstanciateurBaseQV(std::move(AMemorisationJetonLogin), ApplicationDe(AInformationApplication), std::move(AAfficheurTrace)),
      FInformationApplication(std::move(AInformationApplication)),
      FAccesseurSession(std::move(AAccesseurSession)),
      FNotifieurSession(std::move(ANotifieurSession)) {}

void TInstanciateurBaseAuxiliaire::ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz*) {
  AModes = {GOF_LectureSeule};
}

TZurUrizClientServeurQV* TInstanciateurBaseAuxiliaire::CreerZurUriz(int32_t ANumero, TBaseXiQV* ABaseXiQV) {
  return Creer<TZurUrizClientServeurQV>(ANumero, ABaseXiQV, 0u, Application(), TRef<IPersonnalisationZurUriz>(this));
}

TZurUrizClientServeurQV* TInstanciateurBaseAuxiliaireFichierProf::CreerZurUriz(int32_t ANumero, TBaseXiQV* ABaseXiQV) {
  return Creer<TZurUrizClientServeurQV>(ANumero, ABaseXiQV, KOptionFichierProf, Application(), TRef<IPersonnalisationZurUriz>(this));
}

void TInstanciateurBaseAuxiliaire::CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) {
  TypeComposantsBaseQV LComposants;
  LComposants.InformationApplication = FInformationApplication;
  LComposants.GestionDroitsFonctionnels = ExtensionProcessus<IGestionDroitsFonctionnelsBase>();
  LComposants.GestionBaseUtilisateurs = ExtensionProcessus<IGestionBaseUtilisateurs>();
  LComposants.InfosServeurDonneesEnCours = ExtensionProcessus<IInfosServeurDonneesEnCours>();
  auto* LBase = Creer<TBaseXiQV>(ANumero, FAccesseurSession, FNotifieurSession, LComposants);
  ABaseXi = LBase;
  TZurUrizClientServeurQV* LZurUriz = CreerZurUriz(ANumero, LBase);
  AZurUriz = LZurUriz;
  LZurUriz->AffecterInterlocuteur(
      InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(KFonctionsInterlocuteurBase, nullptr, nullptr, false)));
  LBase->Extensions().AjouterExtension(IInstanciateurConfigurationFichierExterne::IID,
                                       InterfaceDe<IInterface>(Creer<TInstanciateurConfigurationFichierExterneQV>(LBase)));
  const TypeContexteEmplacementBaseQV LContexte{*LBase, *LZurUriz, nullptr, false, false};
  RemplirEmplacementsBaseQV(lebObjetsAuxiliaires, LContexte, [&](std::string_view ANom) -> std::optional<bool> {
    if (ANom == "TGestionDerniereOperationCours") {
      Creer<TGestionDerniereOperationCours>(*LBase, false, nullptr);
    } else if (ANom == "TCacheLiens") {
      // Registered in the base, which owns it; filled when the stored base has been read.
      Creer<TCacheLiens>(LZurUriz, *LBase, nullptr, nullptr);
    } else {
      return std::nullopt;
    }
    return true;
  });
}

void TInstanciateurBaseAuxiliaire::ReactiverInterlocuteur(TZurUriz* AZurUriz) {
  TCustomInstanciateurBaseQV::ReactiverInterlocuteur(AZurUriz);
  auto* LBase = static_cast<TBaseXiQV*>(AZurUriz->BaseXi());
  IInterlocuteur* LInterlocuteur = AZurUriz->Interlocuteur();
  if (!LBase || !LInterlocuteur) return;
  const TypeContexteEmplacementBaseQV LContexte{*LBase, *AZurUriz, &LInterlocuteur->GetListeProxies(), false, false};
  RemplirEmplacementsBaseQV(lebServicesCommuns, LContexte);
  RemplirEmplacementsBaseQV(lebServicesAuxiliaires, LContexte);
}

// Nothing to bind: the base is reached by no peer.
void TInstanciateurBaseAuxiliaire::ApresLectureBase(TZurUriz*) {}

TFournisseurInstanciateurBaseAuxiliaireQV::TFournisseurInstanciateurBaseAuxiliaireQV(
    TRef<IInterface> AMemorisationJetonLogin, TRef<IInformationApplication> AInformationApplication,
    TRef<IAfficheurTrace> AAfficheurTrace, TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
    TRef<INotifieurEventImpactantSession> ANotifieurSession)
    : TAvecInterfaces(true),
      FMemorisationJetonLogin(std::move(AMemorisationJetonLogin)),
      FInformationApplication(std::move(AInformationApplication)),
      FAfficheurTrace(std::move(AAfficheurTrace)),
      FAccesseurSession(std::move(AAccesseurSession)),
      FNotifieurSession(std::move(ANotifieurSession)) {}

TRef<IInstanciateurBase> TFournisseurInstanciateurBaseAuxiliaireQV::CreerInstanciateur() {
  return InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseAuxiliaire>(FMemorisationJetonLogin, FInformationApplication,
                                                                            FAfficheurTrace, FAccesseurSession, FNotifieurSession));
}

TRef<IInstanciateurBase> InstanciateurBaseCopie(TRef<IAccesseurLectureSessionCourante> AAccesseurSession) {
  return InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseAuxiliaire>(
      nullptr, ExtensionProcessus<IInformationApplication>(), nullptr, std::move(AAccesseurSession), nullptr));
}

void CopierBase(TZurUriz& AZurUriz, TZurUrizClientServeurQV*& ACopie, TBaseXiQV*& ABaseXiQV) {
  ACopie = nullptr;
  ABaseXiQV = nullptr;
  auto* LSource = dynamic_cast<TBaseXiQV*>(AZurUriz.BaseXi());
  if (!LSource) throw EArgumentInvalide("CopierBase : la base n'est pas une base de planning !!!");
  const TRef<IInstanciateurBase> LInstanciateur = InstanciateurBaseCopie(LSource->AccesseurSessionCourante());
  TBaseXi* LBase = nullptr;
  TZurUriz* LZurUriz = nullptr;
  LInstanciateur->CreerBase(KNumeroBaseCopie, LBase, LZurUriz);
  ABaseXiQV = static_cast<TBaseXiQV*>(LBase);
  ACopie = static_cast<TZurUrizClientServeurQV*>(LZurUriz);
  TFluxMemoire LFlux;
  const std::unique_ptr<TBinaryFormatter, TLibererObjet> LFormateur(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IResultat> LResultat;
  // A copy: the source keeps its identifier, its states and its working session.
  AZurUriz.EcrireBase(LResultat, LFormateur.get(), KEcrireCopie | KEcrireSansTerminerSession);
  if (LResultat && LResultat->EstUneErreur()) throw EResultat(LResultat);
  LFlux.SetPosition(0);
  ACopie->LireBaseDepuisStream(LResultat, *LFormateur);
  if (LResultat && LResultat->EstUneErreur()) throw EResultat(LResultat);
}

void FermerBaseCopie(TZurUriz* AZurUriz) {
  if (!AZurUriz) return;
  TBaseXi* LBase = AZurUriz->BaseXi();
  AZurUriz->Fermer();
  TObjet::Liberer(AZurUriz);
  TObjet::Liberer(LBase);
}

}  // namespace qv
