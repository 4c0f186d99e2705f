#include "app/server/CreerApplication.h"

#include <filesystem>

#include "app/configuration/FichierOptions.h"
#include "app/files/DossierSpecial.h"
#include "app/framework/ContexteExecution.h"
#include "app/framework/InformationApplication.h"
#include "app/framework/ServiceNTVexor.h"
#include "app/server/ApplicationServeurQV.h"
#include "app/server/SystemeServeur.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/vocabulary/OptionsCommunProduits.h"
#include "platform/JournalSysteme.h"

namespace qv {

TApplicationModeAuxiliaire::TApplicationModeAuxiliaire(std::string AMode, TRef<IInformationApplication> AInformation,
                                                       TRef<IContexteExecution> AContexte)
    : TApplicationVexorConsole(std::move(AInformation), std::move(AContexte), false), FMode(std::move(AMode)) {}

void TApplicationModeAuxiliaire::Executer() {
  throw Exception("Ce mode n'est pas disponible sur ce système : " + FMode + ".");
}

TApplicationInstallationHebergee::TApplicationInstallationHebergee(const std::string& AParametre,
                                                                   TRef<IInformationApplication> AInformation,
                                                                   TRef<IContexteExecution> AContexte,
                                                                   std::string AIdentifiantComposant,
                                                                   TypeActionsInstallationHebergee AActions)
    : TApplicationModeAuxiliaire("INSTALLATION_HB", std::move(AInformation), std::move(AContexte)),
      FParametre(AParametre),
      FIdentifiantComposant(std::move(AIdentifiantComposant)),
      FActions(std::move(AActions)) {
  if (!FParametre.empty()) LireParamInstallationHebergee(FParametre);
}

void TApplicationMinAffichageMessageServeur::Afficher(const std::string& ATexte) {
  SetCodeSortieProcessus(1);
  const std::string LSource = std::filesystem::path(TLigneDeCommande::CheminExecutable()).stem().string();
  platform::TJournalSysteme(LSource, CheminJournalSystemeServeur()).Ecrire(platform::TypeGraviteJournal::Erreur, ATexte);
  if (!TSingletonServiceNTVexor::EstLance()) TApplicationMinAffichageMessage::Afficher(ATexte);
}

namespace {

TApplicationVexor* CreerApplicationDuMode() {
  const TRef<IInformationApplication> LInformation = InterfaceDe<IInformationApplication>(
      Creer<TInformationApplicationCommuneVexor>(PVX_QV, DIZ_ServeurDonnees, true, FRANCE, SEN_Aucune));
  const std::string LPremier = TLigneDeCommande::ParamStr(1);
  if (LPremier == "INSTALLATION_HB" || LPremier == "INSTALLATION_SERVICEWINDOWS" || LPremier == "SIGNALEMENT_APPADMIN") {
    TypeParamInstallationHebergee LParam;
    TypeActionsInstallationHebergee LActions;
    if (LPremier == "INSTALLATION_SERVICEWINDOWS") {
      LParam.ConfigInstallationServiceNT.Action = GAIH_Installation;
      LActions = {AIH_DemarrerServiceWindowsSiCreation};
    } else if (LPremier == "SIGNALEMENT_APPADMIN") {
      LActions = {AIH_SignalerPresenceAppAdmin};
    } else {
      LParam = LireParamInstallationHebergee(TLigneDeCommande::ParamStr(2));
    }
    const TRef<IContexteExecution> LContexte =
        CreerContexteExecution("Serveur", 1, LParam.ConfigInstallationServiceNT.GUID, false, true);
    return Creer<TApplicationInstallationHebergee>(EcrireParamInstallationHebergee(LParam), LInformation, LContexte,
                                                   "ADMINSERVEUR", LActions);
  }
  // The self-update client asks for this product's servers of the controller kind.
  if (TLigneDeCommande::ParametrePresent("maj"))
    return Creer<TApplicationClientPourMaJ>(LInformation, CreerContexteExecution("Serveur", 1, "", false, true), PVX_QV, "QUORVANTELLIS",
                                            1u << PVX_QV, 1u << DIZ_Controleur, DIZ_ServeurDonnees);
  if (LPremier == "FERMETUREAPPSOEURS") return Creer<TApplicationFermetureApplicationSoeurs>(LInformation);
  ChargerOptionsCommunProduits(RepertoireInterneApplication("") + NomFichierOptions<TypeOptionsCommunProduits>());
  VerifierLancementEnService();
  const TRef<IContexteExecution> LContexte = CreerContexteExecution("Serveur", 1, "", false, false);
  return Creer<TApplicationServeurQV>(LInformation, LContexte, true);
}

}  // namespace

TApplicationVexor* CreerApplication() {
  try {
    return CreerApplicationDuMode();
  } catch (const std::exception& E) {
    return Creer<TApplicationMinAffichageMessageServeur>(E.what(), "");
  }
}

}  // namespace qv
