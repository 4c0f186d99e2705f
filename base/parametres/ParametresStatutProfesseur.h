// The values a teacher status starts from and the thresholds of extra hours: months,
// minimum T3 hours, T1 cycle, HSS and HSA thresholds and maxima. Durations are in days.
#pragma once

#include "base/parametres/ParametresDecrits.h"

namespace qv {

// P(property, value class, modification index, published key), in the order of storage;
// the former contribution is carried by the rollback only.
#define QV_PROPRIETES_STATUT_PROFESSEUR(P)                        \
  P(NbMoisParDefaut, VInteger, 2, "")                             \
  P(T3MinParDefaut, VDouble, 3, "")                               \
  P(CycleT1, VInteger, 4, "")                                     \
  P(SeuilHSS, VDouble, 5, "")                                     \
  P(MaxHSS, VDouble, 6, "")                                       \
  P(SeuilHSA, VDouble, 7, "")                                     \
  P(MaxHSA, VDouble, 8, "")                                       \
  P(AncienApportParDefautProfesseur, VDouble, KLocale, "")

struct TypeValeursStatutProfesseur {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_STATUT_PROFESSEUR)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursStatutProfesseur, QV_PROPRIETES_STATUT_PROFESSEUR);

struct IParametresStatutProfesseur : IInterface {
  QV_INTERFACE("{FBC56B28-65C9-4AFD-8135-4D92D52329A9}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_STATUT_PROFESSEUR)
};
struct IParametresStatutProfesseurRW : IParametresStatutProfesseur {
  QV_INTERFACE("{C275F860-4004-4499-AAE1-A765B3A0C77A}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_STATUT_PROFESSEUR)
};

extern template class TParametresDecrits<TypeValeursStatutProfesseur>;

class TParametresStatutProfesseur
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursStatutProfesseur>, IParametresStatutProfesseur,
                                       IParametresStatutProfesseurRW> {
  QV_CLASSE(TParametresStatutProfesseur, TParametresBase)
  TParametresStatutProfesseur() = default;

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_STATUT_PROFESSEUR)

  // The defaults, written directly, as exact multiples of an hour and a minute.
  void Reinitialiser();
};

}  // namespace qv
