// The stored forms of the planning's parameter sets and the block "PARAMBASE" that holds
// them. Until each set gets its own stored layout, its form writes the stored name and then
// the set's rollback sequence (its local values and working days included), and reads them
// back the same way. The archiving and backup forms write the set's own sequence.
#pragma once

#include <string>

#include "model/basefiles/ZudParametresBase.h"

namespace qv {

class TParametresArchivage;
class TParametresCompetences;
class TParametresConfiguration;
class TParametresDemiPension;
class TParametresIndispoParDefaut;
class TParametresLibelleHeure;
class TParametresLibelleSequence;
class TParametresModificationTraduction;
class TParametresNotation;
class TParametresProprietes;
class TParametresSauvegarde;
class TParametresSauvegardeMonoposte;
class TParametresSite;
class TParametresStatutProfesseur;
class TParametresTemps;

// The block "PARAMBASE" of the planning, version 7.0.0.0.
class TZudDonneeParametresBaseQV : public TZudDonneeParametresBase {
  QV_CLASSE(TZudDonneeParametresBaseQV, TZudDonneeParametresBase)
  explicit TZudDonneeParametresBaseQV(TRef<IInfosZurUriz> AInfosZurUriz);
};

class TZudParametresBaseQV : public TZudParametresBase {
  QV_CLASSE(TZudParametresBaseQV, TZudParametresBase)
  using TZudParametresBase::TZudParametresBase;
  // The name, then the set; reading raises "Nom de paramètres de base incorrect (décalage ?)"
  // on another name.
  virtual void Ecrire(IFormatter& AFormateur);
  virtual void Lire(IFormatter& AFormateur);
};

// The parent of "PRMARCHV", "PRMSAUV" and "PRMSAUVMONO": the name, then the set's sequence.
class TCustomZudParametresSauvegardeArchivage : public TZudParametresBaseQV {
  QV_CLASSE(TCustomZudParametresSauvegardeArchivage, TZudParametresBaseQV)
  using TZudParametresBaseQV::TZudParametresBaseQV;
  void Ecrire(IFormatter& AFormateur) override;
  void Lire(IFormatter& AFormateur) override;
};

}  // namespace qv

#define QV_ZUD_PARAMETRES_QV(NOM, PARENT, PARAMETRES)                                  \
  namespace qv {                                                                       \
  class NOM : public PARENT {                                                          \
    QV_CLASSE(NOM, PARENT)                                                             \
    using TParentZud = PARENT;                                                         \
    NOM(TZurUrizTrans* ABase, PARAMETRES* AParametres);                                \
  };                                                                                   \
  }

QV_ZUD_PARAMETRES_QV(TZudParametresConfiguration, TZudParametresBaseQV, TParametresConfiguration)
QV_ZUD_PARAMETRES_QV(TZudParametresCompetences, TZudParametresBaseQV, TParametresCompetences)
QV_ZUD_PARAMETRES_QV(TZudParametresIndispoParDefaut, TZudParametresBaseQV, TParametresIndispoParDefaut)
QV_ZUD_PARAMETRES_QV(TZudParametresModificationTraduction, TZudParametresBaseQV, TParametresModificationTraduction)
QV_ZUD_PARAMETRES_QV(TZudParametresNotation, TZudParametresBaseQV, TParametresNotation)
QV_ZUD_PARAMETRES_QV(TZudParametresProprietes, TZudParametresBaseQV, TParametresProprietes)
QV_ZUD_PARAMETRES_QV(TZudParametresArchivage, TCustomZudParametresSauvegardeArchivage, TParametresArchivage)
QV_ZUD_PARAMETRES_QV(TZudParametresSauvegarde, TCustomZudParametresSauvegardeArchivage, TParametresSauvegarde)
QV_ZUD_PARAMETRES_QV(TZudParametresSauvegardeMonoposte, TCustomZudParametresSauvegardeArchivage,
                     TParametresSauvegardeMonoposte)
QV_ZUD_PARAMETRES_QV(TZudParametresStatutProfesseur, TZudParametresBaseQV, TParametresStatutProfesseur)
QV_ZUD_PARAMETRES_QV(TZudParametresTemps, TZudParametresBaseQV, TParametresTemps)
QV_ZUD_PARAMETRES_QV(TZudParametresLibelleHeure, TZudParametresBaseQV, TParametresLibelleHeure)
QV_ZUD_PARAMETRES_QV(TZudParametresDemiPension, TZudParametresBaseQV, TParametresDemiPension)
QV_ZUD_PARAMETRES_QV(TZudParametresLibelleSequence, TZudParametresBaseQV, TParametresLibelleSequence)
QV_ZUD_PARAMETRES_QV(TZudParametresSite, TZudParametresBaseQV, TParametresSite)
