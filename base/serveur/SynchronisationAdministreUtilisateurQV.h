// What the users base's "needs synchronisation" notifications do on a planning base: each
// runs one synchronisation of the base's administered-user service; a synchronisation that
// fails is journalled and the copies wait for the next notification. Whether the running
// program allows synchronising is the server's subclass's answer.
#pragma once

#include "users/base/GestionSynchronisationAdministreUtilisateur.h"

namespace qv {

class TBaseXiQV;
struct IServiceAdministreUtilisateur;

class TGestionSynchronisationAdministreUtilisateurQV : public TGestionSynchronisationAdministreUtilisateur {
public:
  TGestionSynchronisationAdministreUtilisateurQV(TRef<IInformationApplication> AInformationApplication,
                                                 TRef<IInterface> AGestionZurUrizUtilisateurs, TBaseXiQV& ABaseXiQV,
                                                 TZurUriz& AZurUriz, TGestionnaireInvocateursMultiples* AEvenementsUtilisateurs);

protected:
  void SynchroUtilisateurs() override;
  void SynchroGroupeUtilisateurs() override;
  void SynchroAffectationUtilisateur() override;
  void SynchroFamille() override;
  void SynchroSousFamille() override;
  void SynchroRelationFamille() override;

private:
  void Synchroniser(void (IServiceAdministreUtilisateur::*ASynchro)(), const char* ANom);

  TBaseXiQV& FBaseXiQV;
};

}  // namespace qv
