// The texts of the week grid: for every place of a day the hour label of its start and of
// its end ("08h30"), and whether each is shown on the timetable and planning screens and
// prints. They also give a place its time of day.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/parametres/ParametresDecrits.h"
#include "core/base/vocabulary/Cours.h"

namespace qv {

class TParametresTemps;

// The places of a day, and one entry beyond the last.
inline constexpr size_t KNombreLibellesHeure = 289;
template <class T>
using TypeTableauLibellesHeure = std::array<std::array<T, KNombreLibellesHeure>, 2>;

struct TypeValeursLibelleHeure {
  TypeTableauLibellesHeure<std::string> Horaire;
  TypeTableauLibellesHeure<bool> VisibleEcranKrt, VisibleImpressionKrt, VisibleEcranPlanning, VisibleImpressionPlanning;
};
template <>
inline constexpr auto DescriptionParametres<TypeValeursLibelleHeure> = [] {
  using V = TypeValeursLibelleHeure;
  return std::tuple{
      Propriete<VString>(&V::Horaire, "Horaire", 0, "", "Position", "Place"),
      Propriete<VBooleen>(&V::VisibleEcranKrt, "VisibleEcranKrt", 1, "", "Position", "Place"),
      Propriete<VBooleen>(&V::VisibleImpressionKrt, "VisibleImpressionKrt", 2, "", "Position", "Place"),
      Propriete<VBooleen>(&V::VisibleEcranPlanning, "VisibleEcranPlanning", 3, "", "Position", "Place"),
      Propriete<VBooleen>(&V::VisibleImpressionPlanning, "VisibleImpressionPlanning", 4, "", "Position", "Place")};
}();

#define QV_DRAPEAUX_LIBELLES_(P) P(VisibleEcranKrt) P(VisibleImpressionKrt) P(VisibleEcranPlanning) P(VisibleImpressionPlanning)

struct IParametresLibelleHeure : IInterface {
  QV_INTERFACE("{2C8E5A1F-64B3-4D07-9E2A-7F1C3B5D8E60}");
  virtual std::string GetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) = 0;
#define QV_LECTURE_DRAPEAU_(NOM) virtual bool Get##NOM(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) = 0;
  QV_DRAPEAUX_LIBELLES_(QV_LECTURE_DRAPEAU_)
#undef QV_LECTURE_DRAPEAU_
};
struct IParametresLibelleHeureRW : IParametresLibelleHeure {
  QV_INTERFACE("{9B4D2E7A-1C6F-4A38-B5E0-3D8F6A2C1B94}");
  virtual void SetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const std::string& AHoraire) = 0;
#define QV_ECRITURE_DRAPEAU_(NOM) \
  virtual void Set##NOM(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const bool& A##NOM) = 0;
  QV_DRAPEAUX_LIBELLES_(QV_ECRITURE_DRAPEAU_)
#undef QV_ECRITURE_DRAPEAU_
};

extern template class TParametresDecrits<TypeValeursLibelleHeure>;

// A position outside 0..1 or a place outside 0..288 is refused (EExceptionLectureFichier).
class TParametresLibelleHeure
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursLibelleHeure>, IParametresLibelleHeure,
                                       IParametresLibelleHeureRW> {
  QV_CLASSE(TParametresLibelleHeure, TParametresBase)
  explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

  std::string GetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) override {
    return Valeur<&TypeValeurs::Horaire>(APosition, APlace);
  }
  void SetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const std::string& AHoraire) override {
    Changer<&TypeValeurs::Horaire>(AHoraire, APosition, APlace);
  }
#define QV_ACCESSEURS_DRAPEAU_(NOM)                                                                   \
  bool Get##NOM(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) override {                 \
    return Valeur<&TypeValeurs::NOM>(APosition, APlace);                                              \
  }                                                                                                   \
  void Set##NOM(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const bool& A##NOM) override { \
    Changer<&TypeValeurs::NOM>(A##NOM, APosition, APlace);                                            \
  }
  QV_DRAPEAUX_LIBELLES_(QV_ACCESSEURS_DRAPEAU_)
#undef QV_ACCESSEURS_DRAPEAU_

  // Labels from 8h (from 24 − the sequence count for days of more than 16 sequences).
  void Reinitialiser();
  // Labels and flags of the places from APlaceDepart to the entry after the last place of
  // the day (at most entry 288), written directly; AHeureDepart such as "8h" or "07h45".
  void RemplirLibelles(int32_t APlaceDepart, const std::string& AHeureDepart);
  // The end flags follow the start flags of the next place; the first start and last end are shown.
  void AjusterVisibilites();
  std::vector<int32_t> PlacesVisiblesEcranKrt() const;
  std::vector<int32_t> PlacesVisiblesEcranPlanning() const;

  TParametresTemps* ParametresTemps() const { return FParametresTemps; }

private:
  std::vector<int32_t> PlacesVisibles(const TypeTableauLibellesHeure<bool>& ADrapeaux) const;

  TParametresTemps* FParametresTemps;  // not owned
};

// A time of day given in minutes as "HHhMM", hours taken modulo 24.
std::string FormaterHeureMinutes(int32_t AMinutes);

}  // namespace qv
