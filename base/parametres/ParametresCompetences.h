// Two small sets of a planning base: the competence settings (managed or not, the symbols
// of evaluation levels, the decision threshold) and whether a change of translation
// replaces the existing texts.
#pragma once

#include "base/parametres/ParametresDecrits.h"
#include "core/base/vocabulary/Notation.h"

namespace qv {

class TParametresConfiguration;

// P(property, value class, modification index, published key), in the order of storage.
#define QV_PROPRIETES_COMPETENCES(P)                                                   \
  P(GestionDesCompetences, VBooleen, 1, "")                                            \
  P(SymboleNiveauEvaluation, VEnumeration<TypeSymboleNiveauEvalCompetences>, 5, "")    \
  P(SeuilDecision, VDouble, 10, "")

struct TypeValeursCompetences {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_COMPETENCES)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursCompetences, QV_PROPRIETES_COMPETENCES);

struct IParametresCompetences : IInterface {
  QV_INTERFACE("{20BD5201-F83B-4B7C-AFB6-CD88D45ECCD5}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_COMPETENCES)
};
struct IParametresCompetencesRW : IParametresCompetences {
  QV_INTERFACE("{4C3E668B-85BE-43AB-BF62-7A74076D6D2A}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_COMPETENCES)
};

extern template class TParametresDecrits<TypeValeursCompetences>;

class TParametresCompetences
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursCompetences>, IParametresCompetences,
                                       IParametresCompetencesRW> {
  QV_CLASSE(TParametresCompetences, TParametresBase)
  explicit TParametresCompetences(TParametresConfiguration* AParametresConfiguration)
      : FParametresConfiguration(AParametresConfiguration) {}

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_COMPETENCES)

  // Through the setters, so that a reset takes part in the transaction and its commands;
  // competences follow the configuration's management by students.
  void Reinitialiser();

private:
  TParametresConfiguration* FParametresConfiguration;  // not owned
};

#define QV_PROPRIETES_MODIFICATION_TRADUCTION(P) P(AvecRemplacement, VBooleen, 0, "")

struct TypeValeursModificationTraduction {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_MODIFICATION_TRADUCTION)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursModificationTraduction, QV_PROPRIETES_MODIFICATION_TRADUCTION);

struct IParametresModificationTraduction : IInterface {
  QV_INTERFACE("{DDF2E489-BA2B-48DF-A76C-40486DA2FE07}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_MODIFICATION_TRADUCTION)
};
struct IParametresModificationTraductionRW : IParametresModificationTraduction {
  QV_INTERFACE("{4396477D-AC52-40CD-B120-895CF782093D}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_MODIFICATION_TRADUCTION)
};

extern template class TParametresDecrits<TypeValeursModificationTraduction>;

class TParametresModificationTraduction
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursModificationTraduction>,
                                       IParametresModificationTraduction, IParametresModificationTraductionRW> {
  QV_CLASSE(TParametresModificationTraduction, TParametresBase)
  TParametresModificationTraduction() = default;

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_MODIFICATION_TRADUCTION)

  void Reinitialiser() { FValeurs.AvecRemplacement = true; }
};

}  // namespace qv
