// The server's instancier of planning bases: it makes a planning base with its stored base
// and every component that belongs to one opened base on the server (the course tracker,
// the closing tasks, the users' synchronisation, then the components of the other parts in
// their slots), and, once the base file is read, declares the base's services and publishes
// the base. One base is published at a time.
#pragma once

#include "base/planning/BaseXiQV.h"
#include "base/serveur/ConfigurationFichierExterneQV.h"
#include "base/serveur/SynchronisationAdministreUtilisateurQV.h"
#include "base/serveur/ZurUrizClientServeurQV.h"

namespace qv {

// What the instancier hands to the bases it makes.
struct TypeComposantsInstanciateurServeurQV {
  TRef<IInterface> MemorisationJetonLogin;  // the source of the bases' serialisation contexts
  TypeApplicationZurUriz Application;
  TypeComposantsBaseQV ComposantsBase;
  TRef<IAfficheurTrace> AfficheurTrace;
  TRef<IAccesseurLectureSessionCourante> AccesseurSession;  // the bases' session owner
  TRef<INotifieurEventImpactantSession> NotifieurSession;
  // The program's interlocutor through which the published base is reached.
  TRef<IInterlocuteur> InterlocuteurPublic;
  // Where the users base tells its needs of synchronisation (may be nil).
  TGestionnaireInvocateursMultiples* EvenementsUtilisateurs = nullptr;
  // What the server's other parts add to each base once it exists (its placement engine).
  std::function<void(TBaseXiQV&)> PreparerBase;
  // The setting "ServicesDeTest": the services that create and delete data on any
  // client's request exist only when it is on.
  bool ServicesDeTest = false;
};

class TInstanciateurBaseServeurQV : public TCustomInstanciateurBaseQV {
public:
  explicit TInstanciateurBaseServeurQV(TypeComposantsInstanciateurServeurQV AComposants);

  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override;
  IInterlocuteur* InterlocuteurPublic() override;
  void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz* AZurUriz) override;
  TRef<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, TZurUriz* AZurUriz,
                                                IControleBase* AControle) override;
  // The base's interlocutor is active again: its services are declared and the base published.
  void ReactiverInterlocuteur(TZurUriz* AZurUriz) override;

  // Patchers run only on a base opened for exclusive reading.
  static bool AvecPatcheurs(TZurUriz& AZurUriz);
  // The services of a base the server publishes: the common ones, the journal of
  // invocations (under ADossierDonnees), then the server's own.
  static void DeclarerServicesBaseServeurQV(TListeProxiesServicesInvocables& AListe, TBaseXiQV& ABaseXiQV, TZurUriz& AZurUriz,
                                            const std::string& ADossierDonnees, bool AServicesDeTest);

private:
  TypeComposantsInstanciateurServeurQV FComposants;
};

// The common services of every opened planning base, in their fixed order.
void DeclarerServicesBaseXiQV(TListeProxiesServicesInvocables& AListe, TBaseXiQV& ABaseXiQV, TZurUriz& AZurUriz, bool AServeur,
                              bool AServicesDeTest);

// The server's working session of a base.
class TSupSessionDeTravailServeur : public TSupSessionDeTravail {
public:
  using TSupSessionDeTravail::TSupSessionDeTravail;
};

// The server allows synchronising the users' copies unless a client holds the base in
// exclusive use: its changes are synchronised once it gives the base back.
class TGestionSynchronisationAdministreUtilisateurServeur : public TGestionSynchronisationAdministreUtilisateurQV {
public:
  using TGestionSynchronisationAdministreUtilisateurQV::TGestionSynchronisationAdministreUtilisateurQV;

protected:
  bool SynchronisationPermise() override;
};

}  // namespace qv
