// What a planning base says of itself rather than of the school: hosted or not, whether
// the base checker must run, its identifier, its last modification and its identity card
// (the XML text that records where and when it was built and what it holds).
#pragma once

#include "base/parametres/ParametresDecrits.h"

namespace qv {

// P(property, value class, modification index, published key), in the order of storage;
// the date and the card are carried by the rollback only.
#define QV_PROPRIETES_PROPRIETES(P)                       \
  P(VersionHebergee, VBooleen, 0, "")                     \
  P(VerificationBaseNecessaire, VBooleen, 1, "")          \
  P(IdentificateurBase, VCardinal, 2, "")                 \
  P(DateDerniereModification, VDateTime, KLocale, "")     \
  P(CarteIdentite, VString, KLocale, "")

struct TypeValeursProprietes {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_PROPRIETES)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursProprietes, QV_PROPRIETES_PROPRIETES);

struct IParametresProprietes : IInterface {
  QV_INTERFACE("{D1375264-E0B5-4CCF-885C-EDD5DB608534}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_PROPRIETES)
};
struct IParametresProprietesRW : IParametresProprietes {
  QV_INTERFACE("{F736A8D0-EB1D-4BA8-9509-8B59D8A700C1}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_PROPRIETES)
};

extern template class TParametresDecrits<TypeValeursProprietes>;

class TParametresProprietes
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursProprietes>, IParametresProprietes,
                                       IParametresProprietesRW> {
  QV_CLASSE(TParametresProprietes, TParametresBase)
  // The properties may change while the published base is in exclusive mode.
  TParametresProprietes() { AutoriserModificationEnModeExclusif(); }

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_PROPRIETES)

  // The defaults, written directly; the identifier is drawn anew in 0..65534 (not secret:
  // two bases may share it).
  void Reinitialiser();
};

}  // namespace qv
