// The marking scale and the settings of marks and averages that the grade services, report
// cards and average computations read: scale, precision, pass threshold and resit gap,
// what is shown per teaching service and sub-service, publication of marks.
#pragma once

#include "base/parametres/ParametresDecrits.h"

namespace qv {

// P(property, value class, modification index, published key), in the order of storage.
#define QV_PROPRIETES_NOTATION(P)                       \
  P(BaremeNotation, VDouble, 0, "")                     \
  P(InvPrecisionNotation, VInteger, 10, "")             \
  P(SurplusBareme, VDouble, 12, "")                     \
  P(NotePlusActivee, VBooleen, 13, "")                  \
  P(NoteEnRouge, VBooleen, 14, "")                      \
  P(SeuilNotation, VDouble, 9, "")                      \
  P(ProfService, VBooleen, 1, "")                       \
  P(PublierNotes, VBooleen, 16, "")                     \
  P(MoyenneMatiere, VBooleen, 2, "")                    \
  P(AvecSousService, VBooleen, 3, "")                   \
  P(MoyenneSousService, VBooleen, 4, "")                \
  P(AppreciationSousService, VBooleen, 5, "")           \
  P(ProfSousService, VBooleen, 6, "")                   \
  P(MatiereSousService, VBooleen, 7, "")                \
  P(HintRattrapage, VString, 8, "")                     \
  P(EcartSeuilPourRattrapage, VDouble, 11, "")          \
  P(BaremeMoyenneGeneraleAnnuelle, VDouble, 15, "")

struct TypeValeursNotation {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_NOTATION)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursNotation, QV_PROPRIETES_NOTATION);

struct IParametresNotation : IInterface {
  QV_INTERFACE("{EDD97B29-76EC-4DA8-9F21-6622801D71EB}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_NOTATION)
};
struct IParametresNotationRW : IParametresNotation {
  QV_INTERFACE("{D91C57C3-E415-4BCB-954F-566459D1BDAB}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_NOTATION)
};

extern template class TParametresDecrits<TypeValeursNotation>;

// The setters check no value: a scale of 0 or a threshold above the scale are kept as given.
class TParametresNotation
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursNotation>, IParametresNotation, IParametresNotationRW> {
  QV_CLASSE(TParametresNotation, TParametresBase)
  TParametresNotation() = default;

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_NOTATION)

  // The defaults, written directly; scale and threshold follow the distribution country.
  void Reinitialiser();
  double BaremeParDefaut();
  double SeuilParDefaut();
};

}  // namespace qv
