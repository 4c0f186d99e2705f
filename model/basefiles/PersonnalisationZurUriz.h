// What the program that creates a loaded base supplies to it: its serialisation context,
// files, working session, formatter classes, checkers, and the hooks through which it binds
// and unbinds the base's notifications around reading, emptying and closing.
#pragma once

#include <memory>
#include <vector>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "model/basefiles/ControleBase.h"
#include "model/basefiles/FichierReseau.h"
#include "model/basefiles/FichierZurUriz.h"
#include "model/records/SessionDeTravail.h"
#include "model/records/ZudFormatter.h"

namespace qv {

class TBaseXi;
class TZurUriz;
struct IListePatcheursZurUriz;

struct IPersonnalisationZurUriz : IInterface {
  QV_INTERFACE("{2D9F6A13-7C4E-4B58-9E01-A3B5C8D7E642}");
  virtual TRef<IContexteSerialisation> CreerContexteSerialisation(TZurUriz* AZurUriz) = 0;
  virtual TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz* AZurUriz) = 0;
  // Fills AModes for an open call that names none.
  virtual void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz* AZurUriz) = 0;
  virtual TRef<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                        TZurUriz* AZurUriz, IControleBase* AControle) = 0;
  // Nil when no patcher applies.
  virtual TRef<IListePatcheursZurUriz> CreerListePatcheurs(TZurUriz* AZurUriz) = 0;
  virtual void ReactiverInterlocuteur(TZurUriz* AZurUriz) = 0;
  virtual void ApresLectureBase(TZurUriz* AZurUriz) = 0;
  virtual void DetacherZurUriz(TZurUriz* AZurUriz) = 0;
  virtual void AvantFermeture(TZurUriz* AZurUriz) = 0;
  // Nil: the base neither writes nor replays modification commands.
  virtual TRef<IListeZudFormatterClass> CreerListeZudFormatterClass() = 0;
  // The post-read checker (the base owns it), or nil.
  virtual std::unique_ptr<TObjetInterfacable, TLibererObjet> CreerControleurLecture(TBaseXi* ABaseXi) = 0;
  virtual bool NouvelIdentifiantSurEnregistrerSous() = 0;
  virtual void AvantVider(TZurUriz* AZurUriz) = 0;
  virtual TRef<IVerificateurFlux> CreerVerificateurFlux() = 0;
  virtual void ApresVerrouillage(TZurUriz* AZurUriz) = 0;
};

}  // namespace qv
