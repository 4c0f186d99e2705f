// The labels of the sequences of a day (by default their numbers) and whether each is shown
// on the timetable and planning screens and prints.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/parametres/ParametresLibelleHeure.h"

namespace qv {

inline constexpr size_t KNombreLibellesSequence = 24;
template <class T>
using TypeTableauLibellesSequence = std::array<T, KNombreLibellesSequence>;

struct TypeValeursLibelleSequence {
  TypeTableauLibellesSequence<std::string> Horaire;
  TypeTableauLibellesSequence<bool> VisibleEcranKrt, VisibleImpressionKrt, VisibleEcranPlanning, VisibleImpressionPlanning;
};
template <>
inline constexpr auto DescriptionParametres<TypeValeursLibelleSequence> = [] {
  using V = TypeValeursLibelleSequence;
  return std::tuple{Propriete<VString>(&V::Horaire, "Horaire", 0, "", "Heure"),
                    Propriete<VBooleen>(&V::VisibleEcranKrt, "VisibleEcranKrt", 1, "", "Heure"),
                    Propriete<VBooleen>(&V::VisibleImpressionKrt, "VisibleImpressionKrt", 2, "", "Heure"),
                    Propriete<VBooleen>(&V::VisibleEcranPlanning, "VisibleEcranPlanning", 3, "", "Heure"),
                    Propriete<VBooleen>(&V::VisibleImpressionPlanning, "VisibleImpressionPlanning", 4, "", "Heure")};
}();

struct IParametresLibelleSequence : IInterface {
  QV_INTERFACE("{D7A31F52-8E0B-4C69-A4D2-5B9E1F7C3A08}");
  virtual std::string GetHoraire(TypePlaceLibelleSequence AHeure) = 0;
#define QV_LECTURE_DRAPEAU_(NOM) virtual bool Get##NOM(TypePlaceLibelleSequence AHeure) = 0;
  QV_DRAPEAUX_LIBELLES_(QV_LECTURE_DRAPEAU_)
#undef QV_LECTURE_DRAPEAU_
};
struct IParametresLibelleSequenceRW : IParametresLibelleSequence {
  QV_INTERFACE("{46E9B0C3-5A27-4F1D-8B63-C2A7D4E91F35}");
  virtual void SetHoraire(TypePlaceLibelleSequence AHeure, const std::string& AHoraire) = 0;
#define QV_ECRITURE_DRAPEAU_(NOM) virtual void Set##NOM(TypePlaceLibelleSequence AHeure, const bool& A##NOM) = 0;
  QV_DRAPEAUX_LIBELLES_(QV_ECRITURE_DRAPEAU_)
#undef QV_ECRITURE_DRAPEAU_
};

extern template class TParametresDecrits<TypeValeursLibelleSequence>;

// A sequence outside 0..23 is refused (EExceptionLectureFichier).
class TParametresLibelleSequence
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursLibelleSequence>, IParametresLibelleSequence,
                                       IParametresLibelleSequenceRW> {
  QV_CLASSE(TParametresLibelleSequence, TParametresBase)
  explicit TParametresLibelleSequence(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

  std::string GetHoraire(TypePlaceLibelleSequence AHeure) override { return Valeur<&TypeValeurs::Horaire>(AHeure); }
  void SetHoraire(TypePlaceLibelleSequence AHeure, const std::string& AHoraire) override {
    Changer<&TypeValeurs::Horaire>(AHoraire, AHeure);
  }
#define QV_ACCESSEURS_DRAPEAU_(NOM)                                                                        \
  bool Get##NOM(TypePlaceLibelleSequence AHeure) override { return Valeur<&TypeValeurs::NOM>(AHeure); }   \
  void Set##NOM(TypePlaceLibelleSequence AHeure, const bool& A##NOM) override {                           \
    Changer<&TypeValeurs::NOM>(A##NOM, AHeure);                                                            \
  }
  QV_DRAPEAUX_LIBELLES_(QV_ACCESSEURS_DRAPEAU_)
#undef QV_ACCESSEURS_DRAPEAU_

  // Every sequence of the day without label gets its number, shown everywhere.
  void Reinitialiser();
  std::vector<int32_t> SequencesVisiblesEcranKrt() const;
  std::vector<int32_t> SequencesVisiblesEcranPlanning() const;

private:
  std::vector<int32_t> SequencesVisibles(const TypeTableauLibellesSequence<bool>& ADrapeaux) const;

  TParametresTemps* FParametresTemps;  // not owned
};

}  // namespace qv
