// The data server program's choice of mode: the first argument (exact case) selects the
// hosted installation ("INSTALLATION_HB" with its packed parameter),
// "INSTALLATION_SERVICEWINDOWS", "SIGNALEMENT_APPADMIN", the switch "maj" the self-update
// client, "FERMETUREAPPSOEURS" the closing of the product's other programs, and anything
// else the data server, which needs the switch "Serveur" and the right to run outside the
// service manager. A failure becomes the least application that reports it and exits 1.
#pragma once

#include <set>
#include <string>

#include "app/clientmaj/ApplicationClientPourMaJ.h"
#include "app/framework/ApplicationVexor.h"
#include "app/server/ParamInstallationHebergee.h"

namespace qv {

QV_ENUMERATION(TypeActionInstallationHebergee, AIH_DemarrerServiceWindowsSiCreation, AIH_SignalerPresenceAppAdmin)
using TypeActionsInstallationHebergee = std::set<TypeActionInstallationHebergee>;

// The modes other than the data server and the self-update client are not run on this system
// yet: each reports so and exits 2 (as a failed run of a console program).
class TApplicationModeAuxiliaire : public TApplicationVexorConsole {
public:
  TApplicationModeAuxiliaire(std::string AMode, TRef<IInformationApplication> AInformation,
                             TRef<IContexteExecution> AContexte);
  void Executer() override;
  const std::string& Mode() const { return FMode; }

private:
  std::string FMode;
};

class TApplicationInstallationHebergee : public TApplicationModeAuxiliaire {
public:
  TApplicationInstallationHebergee(const std::string& AParametre, TRef<IInformationApplication> AInformation,
                                   TRef<IContexteExecution> AContexte, std::string AIdentifiantComposant,
                                   TypeActionsInstallationHebergee AActions);
  const std::string& Parametre() const { return FParametre; }
  const TypeActionsInstallationHebergee& Actions() const { return FActions; }

private:
  std::string FParametre;
  std::string FIdentifiantComposant;
  TypeActionsInstallationHebergee FActions;
};

class TApplicationFermetureApplicationSoeurs : public TApplicationModeAuxiliaire {
public:
  explicit TApplicationFermetureApplicationSoeurs(TRef<IInformationApplication> AInformation)
      : TApplicationModeAuxiliaire("FERMETUREAPPSOEURS", std::move(AInformation), nullptr) {}
};

// The failure to start: the text goes to the system journal, and to the standard error in a
// console run; the process exits 1.
class TApplicationMinAffichageMessageServeur : public TApplicationMinAffichageMessage {
public:
  using TApplicationMinAffichageMessage::TApplicationMinAffichageMessage;

protected:
  void Afficher(const std::string& ATexte) override;
};

// Never raises for a std::exception: such a failure yields TApplicationMinAffichageMessageServeur.
// The caller frees the object.
TApplicationVexor* CreerApplication();

}  // namespace qv
