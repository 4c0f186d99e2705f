// The places of the week grid where a new teacher or a new class is unavailable, or wishes
// not to be, by default; the resource services apply them to the resources they create.
#pragma once

#include "base/parametres/ParametresDecrits.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

// P(property, value class, modification index, published key), in the order of storage.
#define QV_PROPRIETES_INDISPO_PAR_DEFAUT(P)                  \
  P(IndispoParDefautProfesseur, VTableauEntiers, 0, "")      \
  P(VoeuParDefautProfesseur, VTableauEntiers, 1, "")         \
  P(IndispoParDefautClasse, VTableauEntiers, 2, "")          \
  P(VoeuParDefautClasse, VTableauEntiers, 3, "")

struct TypeValeursIndispoParDefaut {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_INDISPO_PAR_DEFAUT)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursIndispoParDefaut, QV_PROPRIETES_INDISPO_PAR_DEFAUT);

struct IParametresIndispoParDefaut : IInterface {
  QV_INTERFACE("{BEAAE30D-A2CF-4BE3-8017-2A30582E01F8}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_INDISPO_PAR_DEFAUT)
};
struct IParametresIndispoParDefautRW : IParametresIndispoParDefaut {
  QV_INTERFACE("{6E9505EE-FEF1-4FF8-B36E-0A25AC7390E9}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_INDISPO_PAR_DEFAUT)
};

extern template class TParametresDecrits<TypeValeursIndispoParDefaut>;

// The lists are kept as given: no sorting, no removal of duplicates, no test of the places.
class TParametresIndispoParDefaut
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursIndispoParDefaut>, IParametresIndispoParDefaut,
                                       IParametresIndispoParDefautRW> {
  QV_CLASSE(TParametresIndispoParDefaut, TParametresBase)
  TParametresIndispoParDefaut() = default;

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_INDISPO_PAR_DEFAUT)

  // The teachers' or the classes' list; empty for every other kind of resource.
  std::vector<int32_t> IndisposParDefaut(TypeGenreRessource AGenre) const;
  std::vector<int32_t> VoeuxParDefaut(TypeGenreRessource AGenre) const;
  void SetIndispoParDefautProfesseurPlaces(const TypeTableauEntiersParametre& A) { SetIndispoParDefautProfesseur(A); }
  void SetVoeuParDefautProfesseurPlaces(const TypeTableauEntiersParametre& A) { SetVoeuParDefautProfesseur(A); }
  void SetIndispoParDefautClassePlaces(const TypeTableauEntiersParametre& A) { SetIndispoParDefautClasse(A); }
  void SetVoeuParDefautClassePlaces(const TypeTableauEntiersParametre& A) { SetVoeuParDefautClasse(A); }

  void Reinitialiser();
};

}  // namespace qv
