#include "base/serveur/InstanciateurBaseServeurQV.h"

#include "base/serveur/EmplacementsBaseQV.h"
#include "base/serveur/GestionDerniereOperationCours.h"
#include "base/serveur/NotificationsBaseQV.h"
#include "base/serveur/TachesClotureAutomatique.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/JournalInvocationsServices.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/base/DossierSpecial.h"
#include "core/base/LogStatistiques.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "model/basefiles/DebugZurUriz.h"
#include "model/basefiles/GestionSqueletteZurUriz.h"

namespace qv {

namespace {

// The functions of a planning base's interlocutor.
constexpr int32_t KFonctionsInterlocuteurBase = 0x1000;

// The server's components a base reaches through its own extensions, when the server has them.
const TGUID* const KExtensionsServeur[] = {&IGestionnaireRepertoire::IID, &IAdminJournalEvenement::IID, &IDossierSpecial::IID,
                                           &IConsultationEtatModeExclusif::IID};

void CopierExtensionsServeur(TDictionnaireExtensions& ADestination) {
  for (const TGUID* G : KExtensionsServeur) {
    TRef<IInterface> L;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGetNonType(*G, L)) ADestination.AjouterExtension(*G, L);
  }
}

bool DistribueEnItalie(const TypeComposantsBaseQV& AComposants) {
  return AComposants.InformationApplication && AComposants.InformationApplication->GetPaysDistribution() == ITALIE;
}

}  // namespace

void DeclarerServicesBaseXiQV(TListeProxiesServicesInvocables& AListe, TBaseXiQV& ABaseXiQV, TZurUriz& AZurUriz, bool AServeur,
                              bool AServicesDeTest) {
  const TypeContexteEmplacementBaseQV LContexte{ABaseXiQV, AZurUriz, &AListe, AServeur, AServicesDeTest};
  RemplirEmplacementsBaseQV(lebServicesCommuns, LContexte);
}

TInstanciateurBaseServeurQV::TInstanciateurBaseServeurQV(TypeComposantsInstanciateurServeurQV AComposants)
    : TCustomInstanciateurBaseQV(AComposants.MemorisationJetonLogin, AComposants.Application, AComposants.AfficheurTrace),
      FComposants(std::move(AComposants)) {}

IInterlocuteur* TInstanciateurBaseServeurQV::InterlocuteurPublic() {
  if (!FComposants.InterlocuteurPublic) throw Exception("Aucun interlocuteur public n'est publié pour cette base !!!");
  return FComposants.InterlocuteurPublic.Get();
}

void TInstanciateurBaseServeurQV::ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz*) {
  AModes = {GOF_LectureEcritureExclusive};
}

TRef<ISessionDeTravail> TInstanciateurBaseServeurQV::CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                                          TZurUriz* AZurUriz, IControleBase* AControle) {
  return InterfaceDe<ISessionDeTravail>(
      Creer<TSupSessionDeTravailServeur>(AZurUriz->BaseXi(), AInvocateurs, TRef<IInterface>(AControle)));
}

bool TInstanciateurBaseServeurQV::AvecPatcheurs(TZurUriz& AZurUriz) {
  return AZurUriz.ModeEnVigueur() == GOF_LectureSeuleExclusive;
}

void TInstanciateurBaseServeurQV::CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) {
  auto* LBase = Creer<TBaseXiQV>(ANumero, FComposants.AccesseurSession, FComposants.NotifieurSession, FComposants.ComposantsBase,
                                 [](TDictionnaireExtensions& E) { CopierExtensionsServeur(E); });
  ABaseXi = LBase;
  if (FComposants.PreparerBase) FComposants.PreparerBase(*LBase);
  auto* LZurUriz = Creer<TZurUrizClientServeurQV>(ANumero, LBase, 0u, Application(), TRef<IPersonnalisationZurUriz>(this));
  AZurUriz = LZurUriz;
  LZurUriz->AffecterInterlocuteur(
      InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(KFonctionsInterlocuteurBase, nullptr, nullptr, false)));
  // What the stored base works with.
  LZurUriz->SetObservateurResultat(InterfaceDe<IDebugZurUriz>(Creer<TDebugZurUriz>()));
  LZurUriz->SetGestionSquelette(InterfaceDe<IGestionSqueletteZurUriz>(Creer<TGestionSqueletteZurUriz>(*LZurUriz)));
  LBase->Extensions().AjouterExtension(IInstanciateurConfigurationFichierExterne::IID,
                                       InterfaceDe<IInterface>(Creer<TInstanciateurConfigurationFichierExterneQV>(LBase)));

  // The components of the opened base, each attached to it or to its stored base.
  const TypeContexteEmplacementBaseQV LContexte{*LBase, *LZurUriz, nullptr, true, FComposants.ServicesDeTest};
  RemplirEmplacementsBaseQV(lebObjetsServeur, LContexte, [&](std::string_view ANom) -> std::optional<bool> {
    if (ANom == "TGestionDerniereOperationCours") {
      Creer<TGestionDerniereOperationCours>(*LBase, false, nullptr);
    } else if (ANom == "TTacheClotureAutomatique") {
      Creer<TTacheClotureAutomatique>(*LBase, *LZurUriz, nullptr);
    } else if (ANom == "TTacheClotureAutomatiqueCopieQCM") {
      Creer<TTacheClotureAutomatiqueCopieQCM>(*LBase, *LZurUriz, nullptr);
    } else if (ANom == "TTacheClotureAutomatiqueDeclarationAbsence") {
      if (!DistribueEnItalie(FComposants.ComposantsBase)) return false;
      Creer<TTacheClotureAutomatiqueDeclarationAbsence>(*LBase, *LZurUriz, nullptr);
    } else if (ANom == "TTacheClotureAutomatiquePeriodeNotation") {
      Creer<TTacheClotureAutomatiquePeriodeNotation>(*LBase, *LZurUriz, nullptr);
    } else if (ANom == "TGestionSynchronisationAdministreUtilisateurServeur") {
      Creer<TGestionSynchronisationAdministreUtilisateurServeur>(FComposants.ComposantsBase.InformationApplication, nullptr, *LBase,
                                                                 *LZurUriz, FComposants.EvenementsUtilisateurs);
    } else if (ANom == "TNotifiantZurUrizPourGestionDernieresBasesOuvertes") {
      // Only the base the server publishes tells the list of the last bases opened.
      if (ANumero != 0) return false;
      return std::nullopt;
    } else {
      return std::nullopt;
    }
    return true;
  });
}

void TInstanciateurBaseServeurQV::DeclarerServicesBaseServeurQV(TListeProxiesServicesInvocables& AListe, TBaseXiQV& ABaseXiQV,
                                                               TZurUriz& AZurUriz, const std::string& ADossierDonnees,
                                                               bool AServicesDeTest) {
  DeclarerServicesBaseXiQV(AListe, ABaseXiQV, AZurUriz, true, AServicesDeTest);
  TRef<IListeFournisseurLogStatistiques> LFournisseurs;
  TSingletonDictionnaireExtensions::TryGet(LFournisseurs);
  AListe.SetJournalInvocations(CreerJournalInvocationsServices(ADossierDonnees, LFournisseurs));
  const TypeContexteEmplacementBaseQV LContexte{ABaseXiQV, AZurUriz, &AListe, true, AServicesDeTest};
  RemplirEmplacementsBaseQV(lebServicesServeur, LContexte);
}

void TInstanciateurBaseServeurQV::ReactiverInterlocuteur(TZurUriz* AZurUriz) {
  TCustomInstanciateurBaseQV::ReactiverInterlocuteur(AZurUriz);
  auto* LBase = static_cast<TBaseXiQV*>(AZurUriz->BaseXi());
  IInterlocuteur* LInterlocuteur = AZurUriz->Interlocuteur();
  if (!LBase || !LInterlocuteur) return;
  TListeProxiesServicesInvocables& LListe = LInterlocuteur->GetListeProxies();
  TRef<IDossierSpecial> LDossiers;
  const std::string LDonnees = TSingletonDictionnaireExtensions::TryGet(LDossiers) ? LDossiers->DossierDonnees() : std::string();
  DeclarerServicesBaseServeurQV(LListe, *LBase, *AZurUriz, LDonnees, FComposants.ServicesDeTest);
  const TypeContexteEmplacementBaseQV LContexte{*LBase, *AZurUriz, &LListe, true, FComposants.ServicesDeTest};
  RemplirEmplacementsBaseQV(lebServicesPublication, LContexte);
  DeclarerProxiesNotifications(*LBase, static_cast<TZurUrizTrans&>(*AZurUriz), KOptionsProxiesNotificationsBaseQV);
  PublierZurUriz(AZurUriz, true);
}

bool TGestionSynchronisationAdministreUtilisateurServeur::SynchronisationPermise() { return !ModeExclusifServeurEnVigueur(); }

}  // namespace qv
