// Creates the planning bases the server opens: a planning base over the product's parameter
// sets, bound to its base file, with the server's public interlocutor and the links cache
// (following the application's events when given). It stands until the product's own base
// instancier exists.
#pragma once

#include "base/planning/BaseXiQV.h"
#include "model/basefiles/InstanciateurBase.h"

namespace qv {

class TInstanciateurPlanningServeur : public TCustomInstanciateurBase {
public:
  TInstanciateurPlanningServeur(TypeApplicationZurUriz AApplication, TypeComposantsBaseQV AComposants,
                                TRef<IAccesseurLectureSessionCourante> AAccesseurSession = nullptr,
                                TRef<INotifieurEventImpactantSession> ANotifieurSession = nullptr,
                                TGestionnaireInvocateursMultiples* AEvenementsApplication = nullptr);

  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override;
  // Nil: the base's own files.
  TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz* /*AZurUriz*/) override { return nullptr; }
  IInterlocuteur* InterlocuteurPublic() override { return FPublic.Get(); }

private:
  TypeComposantsBaseQV FComposants;
  TRef<IAccesseurLectureSessionCourante> FAccesseurSession;
  TRef<INotifieurEventImpactantSession> FNotifieurSession;
  TRef<IInterlocuteur> FPublic;
  TGestionnaireInvocateursMultiples* FEvenementsApplication;  // not owned
};

}  // namespace qv
