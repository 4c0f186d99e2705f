#include "base/serveur/SynchronisationAdministreUtilisateurQV.h"

#include "base/planning/BaseXiQV.h"
#include "base/serveur/ServiceDeBase.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "services/ServiceAdministreUtilisateur.h"

namespace qv {

TGestionSynchronisationAdministreUtilisateurQV::TGestionSynchronisationAdministreUtilisateurQV(
    TRef<IInformationApplication> AInformationApplication, TRef<IInterface> AGestionZurUrizUtilisateurs, TBaseXiQV& ABaseXiQV,
    TZurUriz& AZurUriz, TGestionnaireInvocateursMultiples* AEvenementsUtilisateurs)
    : TGestionSynchronisationAdministreUtilisateur(std::move(AInformationApplication), std::move(AGestionZurUrizUtilisateurs),
                                                   ABaseXiQV, AZurUriz, AEvenementsUtilisateurs),
      FBaseXiQV(ABaseXiQV) {}

// A failure stays here: the users base and the other subscribers never see it.
void TGestionSynchronisationAdministreUtilisateurQV::Synchroniser(void (IServiceAdministreUtilisateur::*ASynchro)(),
                                                                 const char* ANom) {
  try {
    (ServiceDeBase<IServiceAdministreUtilisateur>(BaseXi()).Get()->*ASynchro)();
  } catch (const std::exception& E) {
    JournaliserException(E, std::string("TGestionSynchronisationAdministreUtilisateurQV.") + ANom);
  }
}

void TGestionSynchronisationAdministreUtilisateurQV::SynchroUtilisateurs() {
  Synchroniser(&IServiceAdministreUtilisateur::SynchroniserCopieUtilisateur, "SurBesoinSynchroUtilisateurs");
}
void TGestionSynchronisationAdministreUtilisateurQV::SynchroGroupeUtilisateurs() {
  Synchroniser(&IServiceAdministreUtilisateur::SynchroniserCopieGroupeUtilisateur, "SurBesoinSynchroGroupeUtilisateurs");
}
void TGestionSynchronisationAdministreUtilisateurQV::SynchroAffectationUtilisateur() {
  Synchroniser(&IServiceAdministreUtilisateur::SynchroniserCopieUtilisateur, "SurBesoinSynchroAffectationUtilisateur");
}
void TGestionSynchronisationAdministreUtilisateurQV::SynchroFamille() {
  Synchroniser(&IServiceAdministreUtilisateur::SynchroniserFamilles, "SurBesoinSynchroFamille");
}
void TGestionSynchronisationAdministreUtilisateurQV::SynchroSousFamille() {
  Synchroniser(&IServiceAdministreUtilisateur::SynchroniserSousFamilles, "SurBesoinSynchroSousFamille");
}
void TGestionSynchronisationAdministreUtilisateurQV::SynchroRelationFamille() {
  Synchroniser(&IServiceAdministreUtilisateur::SynchroniserRelationsFamilles, "SurBesoinSynchroRelationFamille");
}

}  // namespace qv
