// The stored forms of the planning's parameter sets and the block "PARAMBASE" that holds
// them. Each block is its name then its fields, in the binary formatter's widths; blocks of
// older bases are read by their own layouts (the version read decides), and the values
// read are checked against the sets they go to. A read that would run past the set's
// arrays or the bytes left fails (EExceptionLectureFichier) before anything is stored. The
// archiving and backup forms write the set's own sequence.
#pragma once

#include <string>

#include "core/base/Version.h"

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

class TBaseXiQV;

class TZudParametresBaseQV : public TZudParametresBase {
  QV_CLASSE(TZudParametresBaseQV, TZudParametresBase)
  TZudParametresBaseQV(TZurUrizTrans* ABase, std::string ANom, TParametresBase* AParametres)
      : TZudParametresBase(ABase, std::move(ANom), AParametres), FZurUriz(ABase) {}
  // The name, then the set's rollback sequence; reading raises "Nom de paramètres de base
  // incorrect (décalage ?)" on another name (compared ignoring case).
  virtual void Ecrire(IFormatter& AFormateur);
  virtual void Lire(IFormatter& AFormateur);

  // The version of the base being read (the program's for a new base), on three numbers.
  TypeVersion VersionLue() const;
  // The program's version, on three numbers.
  TypeVersion VersionProgramme() const;
  TBaseXiQV* BaseXiQV() const;

private:
  TZurUrizTrans* FZurUriz;  // not owned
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

// A set with its own block: Ecrire and Lire are the block's layout.
#define QV_ZUD_PARAMETRES_QV_BLOC(NOM, PARAMETRES)                                     \
  namespace qv {                                                                       \
  class NOM : public TZudParametresBaseQV {                                            \
    QV_CLASSE(NOM, TZudParametresBaseQV)                                               \
    using TParentZud = TZudParametresBaseQV;                                           \
    NOM(TZurUrizTrans* ABase, PARAMETRES* AParametres);                                \
    void Ecrire(IFormatter& AFormateur) override;                                      \
    void Lire(IFormatter& AFormateur) override;                                        \
    PARAMETRES& P() const;                                                           \
  };                                                                                   \
  }

QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresConfiguration, TParametresConfiguration)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresCompetences, TParametresCompetences)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresIndispoParDefaut, TParametresIndispoParDefaut)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresModificationTraduction, TParametresModificationTraduction)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresNotation, TParametresNotation)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresProprietes, TParametresProprietes)
QV_ZUD_PARAMETRES_QV(TZudParametresArchivage, TCustomZudParametresSauvegardeArchivage, TParametresArchivage)
QV_ZUD_PARAMETRES_QV(TZudParametresSauvegarde, TCustomZudParametresSauvegardeArchivage, TParametresSauvegarde)
QV_ZUD_PARAMETRES_QV(TZudParametresSauvegardeMonoposte, TCustomZudParametresSauvegardeArchivage,
                     TParametresSauvegardeMonoposte)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresStatutProfesseur, TParametresStatutProfesseur)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresTemps, TParametresTemps)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresLibelleHeure, TParametresLibelleHeure)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresDemiPension, TParametresDemiPension)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresLibelleSequence, TParametresLibelleSequence)
QV_ZUD_PARAMETRES_QV_BLOC(TZudParametresSite, TParametresSite)
