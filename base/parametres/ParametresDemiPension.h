// The midday break (half-board) and the four further breaks of a day, in places of a day
// of the grid: the window and length of the break, the kinds of resources that must get
// it, grouping and spacings. The break's first place is where a day's afternoon begins.
#pragma once

#include "base/parametres/ParametresDecrits.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TParametresLibelleHeure;
class TParametresTemps;

using TypeGenresRessourcesEx = TEnsemble<TypeGenreRessourceEx, InvalideEx>;
using TMethodesGenresRessources = TMethodesEnsemble<TypeGenresRessourcesEx>;

// The further breaks, numbered 1 to 4.
inline constexpr int32_t KPremierePause = 1;
inline constexpr size_t KNombrePauses = 4;
template <class T>
using TypeParPause = TTableauDepuis<T, KPremierePause, KNombrePauses>;

#define QV_PROPRIETES_DEMI_PENSION(P)                             \
  P(Debut, VInteger, 1, "DEBUTDP")                                \
  P(Fin, VInteger, 2, "FINDP")                                    \
  P(Duree, VInteger, 3, "")                                       \
  P(GenresRessources, VEnsemble<TypeGenresRessourcesEx>, 4, "GENRERESS") \
  P(RegroupementAutourDP, VBooleen, 5, "")                        \
  P(EspacementMinimumClasse, VInteger, 6, "")                     \
  P(EspacementMinimumProfesseur, VInteger, 7, "")

struct TypeValeursDemiPension {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_DEMI_PENSION)
  TypeParPause<bool> PauseActive{};
  TypeParPause<int32_t> PausePlace{};
};
template <>
inline constexpr auto DescriptionParametres<TypeValeursDemiPension> = [] {
  using TypeValeursDecrites_ = TypeValeursDemiPension;
  return std::tuple{QV_PROPRIETES_DEMI_PENSION(QV_DESCRIPTION_PARAMETRE_)
                        Propriete<VBooleen>(&TypeValeursDecrites_::PauseActive, "PauseActive", 9, "PAUSEACTIVE", "Pause"),
                    Propriete<VInteger>(&TypeValeursDecrites_::PausePlace, "PausePlace", 10, "PAUSEPLACE", "Pause")};
}();

struct IParametresDemiPension : IInterface {
  QV_INTERFACE("{98B4340E-908E-4B9A-ADA1-FA62C95A7181}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_DEMI_PENSION)
  virtual bool GetPauseActive(TypePause APause) = 0;
  virtual int32_t GetPausePlace(TypePause APause) = 0;
};
struct IParametresDemiPensionRW : IParametresDemiPension {
  QV_INTERFACE("{7FDE91BD-C69A-40D5-8D78-7E8045D84F3F}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_DEMI_PENSION)
  virtual void SetPauseActive(TypePause APause, const bool& APauseActive) = 0;
  virtual void SetPausePlace(TypePause APause, const int32_t& APausePlace) = 0;
};

extern template class TParametresDecrits<TypeValeursDemiPension>;

// The setters accept any value; the bounds are offered to the callers that check input.
// A replayed pause number outside 1..4 is refused (EExceptionLectureFichier), the set unchanged.
class TParametresDemiPension
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursDemiPension>, IParametresDemiPension,
                                       IParametresDemiPensionRW> {
  QV_CLASSE(TParametresDemiPension, TParametresBase)
  TParametresDemiPension(TParametresLibelleHeure* AParametresLibelleHeure, TParametresTemps* AParametresTemps)
      : FParametresLibelleHeure(AParametresLibelleHeure), FParametresTemps(AParametresTemps) {}

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_DEMI_PENSION)
  bool GetPauseActive(TypePause APause) override { return Valeur<&TypeValeurs::PauseActive>(APause); }
  int32_t GetPausePlace(TypePause APause) override { return Valeur<&TypeValeurs::PausePlace>(APause); }
  void SetPauseActive(TypePause APause, const bool& APauseActive) override {
    Changer<&TypeValeurs::PauseActive>(APauseActive, APause);
  }
  void SetPausePlace(TypePause APause, const int32_t& APausePlace) override {
    Changer<&TypeValeurs::PausePlace>(APausePlace, APause);
  }

  // The defaults over the grid and its hour labels (filled first), written directly.
  void Reinitialiser();
  // The place whose start label is noon, else the middle of the day less an hour.
  int32_t DebutParDefaut() const;
  int32_t FinParDefaut() const;
  int32_t DureeParDefaut() const;
  static constexpr int32_t PlaceMinimale() { return 0; }
  int32_t PlaceMaximaleDebut() const;
  int32_t PlaceMaximaleFin() const;
  bool DemiPensionActive() const { return !FValeurs.GenresRessources.EstVide(); }
  int32_t PlaceDebut() const { return FValeurs.Debut; }
  bool EstPlaceApresMidi(int32_t APlace) const { return APlace >= FValeurs.Debut; }

private:
  TParametresLibelleHeure* FParametresLibelleHeure;  // not owned
  TParametresTemps* FParametresTemps;                // not owned
};

}  // namespace qv
