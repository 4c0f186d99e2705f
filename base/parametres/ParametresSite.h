// When teachers and students may change site during a day: the kind of activation, which
// of the three breaks allow a change and where each lies in the day, and the maximum
// number of changes per day and per cycle. The placement constraints on sites read it.
#pragma once

#include <array>

#include "base/parametres/ParametresDecrits.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TParametresTemps;

template <class T>
using TypeParGenreRessourceSite = std::array<T, NbValeurs<TypeGenreRessourceSite>()>;
template <class T>
using TypeParGenreEtPauseSite = TypeParGenreRessourceSite<std::array<T, NbValeurs<TypeGenrePauseSite>()>>;

struct TypeValeursSite {
  TypeParGenreRessourceSite<TypeGenreActivation> GenreActivation{};
  TypeParGenreEtPauseSite<bool> ActivationPause{};
  TypeParGenreEtPauseSite<int32_t> PositionPause{};
  TypeParGenreRessourceSite<int32_t> MaxChangements{};
  TypeParGenreRessourceSite<int32_t> MaxChangementsCycle{};
};
// The values travel under names of their own: "A" + index argument + property.
template <>
inline constexpr auto DescriptionParametres<TypeValeursSite> = [] {
  using V = TypeValeursSite;
  return std::tuple{
      Propriete<VEnumeration<TypeGenreActivation>>(&V::GenreActivation, "GenreActivation", 0, "", "GenreRessource"),
      Propriete<VBooleen>(&V::ActivationPause, "ActivationPause", 1, "", "GenreRessource", "GenrePause"),
      Propriete<VInteger>(&V::PositionPause, "PositionPause", 2, "", "GenreRessource", "Genre"),
      Propriete<VInteger>(&V::MaxChangements, "MaxChangements", 3, "", "Genre"),
      Propriete<VInteger>(&V::MaxChangementsCycle, "MaxChangementsCycle", 4, "", "Genre")};
}();

struct IParametresSite : IInterface {
  QV_INTERFACE("{2BACCB69-8B10-4F3D-B4AE-658CE3E9D1FD}");
  virtual TypeGenreActivation GetGenreActivation(TypeGenreRessourceSite AGenreRessource) = 0;
  virtual bool GetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause) = 0;
  virtual int32_t GetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre) = 0;
  virtual int32_t GetMaxChangements(TypeGenreRessourceSite AGenre) = 0;
  virtual int32_t GetMaxChangementsCycle(TypeGenreRessourceSite AGenre) = 0;
};
struct IParametresSiteRW : IParametresSite {
  QV_INTERFACE("{66CFDEAC-1105-4D44-8EBC-4B04042182E7}");
  virtual void SetGenreActivation(TypeGenreRessourceSite AGenreRessource, const TypeGenreActivation& AGenreActivation) = 0;
  virtual void SetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause,
                                  const bool& AActivationPause) = 0;
  virtual void SetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre,
                                const int32_t& APositionPause) = 0;
  virtual void SetMaxChangements(TypeGenreRessourceSite AGenre, const int32_t& AMaxChangements) = 0;
  virtual void SetMaxChangementsCycle(TypeGenreRessourceSite AGenre, const int32_t& AMaxChangementsCycle) = 0;
};

extern template class TParametresDecrits<TypeValeursSite>;

// A replayed kind or pause outside its enumeration is refused (EExceptionLectureFichier),
// the set unchanged. No setter publishes a key.
class TParametresSite : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursSite>, IParametresSite, IParametresSiteRW> {
  QV_CLASSE(TParametresSite, TParametresBase)
  explicit TParametresSite(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

  TypeGenreActivation GetGenreActivation(TypeGenreRessourceSite AGenreRessource) override {
    return Valeur<&TypeValeurs::GenreActivation>(AGenreRessource);
  }
  bool GetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause) override {
    return Valeur<&TypeValeurs::ActivationPause>(AGenreRessource, AGenrePause);
  }
  int32_t GetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre) override {
    return Valeur<&TypeValeurs::PositionPause>(AGenreRessource, AGenre);
  }
  int32_t GetMaxChangements(TypeGenreRessourceSite AGenre) override { return Valeur<&TypeValeurs::MaxChangements>(AGenre); }
  int32_t GetMaxChangementsCycle(TypeGenreRessourceSite AGenre) override {
    return Valeur<&TypeValeurs::MaxChangementsCycle>(AGenre);
  }
  void SetGenreActivation(TypeGenreRessourceSite AGenreRessource, const TypeGenreActivation& AGenreActivation) override {
    Changer<&TypeValeurs::GenreActivation>(AGenreActivation, AGenreRessource);
  }
  void SetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause,
                          const bool& AActivationPause) override {
    Changer<&TypeValeurs::ActivationPause>(AActivationPause, AGenreRessource, AGenrePause);
  }
  void SetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre, const int32_t& APositionPause) override {
    Changer<&TypeValeurs::PositionPause>(APositionPause, AGenreRessource, AGenre);
  }
  void SetMaxChangements(TypeGenreRessourceSite AGenre, const int32_t& AMaxChangements) override {
    Changer<&TypeValeurs::MaxChangements>(AMaxChangements, AGenre);
  }
  void SetMaxChangementsCycle(TypeGenreRessourceSite AGenre, const int32_t& AMaxChangementsCycle) override {
    Changer<&TypeValeurs::MaxChangementsCycle>(AMaxChangementsCycle, AGenre);
  }

  // The defaults over the time set's places per day, written directly; the cycle maxima keep their values.
  void Reinitialiser();

  // What the placement constraints read: the teachers' row, and the maximum per kind of resource.
  bool GestionActive() const { return FValeurs.GenreActivation[grsProfesseur] != TypeGenreActivation::Aucune; }
  bool ActivationSurPauses() const { return FValeurs.GenreActivation[grsProfesseur] == TypeGenreActivation::SurPauses; }
  bool PauseActive(TypeGenrePauseSite APause) const { return Valeur<&TypeValeurs::ActivationPause>(grsProfesseur, APause); }
  int32_t PositionDeLaPause(TypeGenrePauseSite APause) const {
    return Valeur<&TypeValeurs::PositionPause>(grsProfesseur, APause);
  }
  // Rooms and the later kinds may change site at every place of the day.
  int32_t MaxChangementsDeGenre(TypeGenreRessource AGenre) const;

private:
  TParametresTemps* FParametresTemps;  // not owned
};

}  // namespace qv
