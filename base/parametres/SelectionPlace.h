// A selection of places of the week grid marked with two colours, each either over the whole
// domain of weeks the selection is about (solid) or over part of it (hatched): the model
// behind the grids of wishes and unavailabilities of resources and courses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/domains/Domaine.h"
#include "model/domains/Seance.h"

namespace qv {

class TParametresTemps;

struct TypeCacheCouleur {
  bool Couleur1Hachure = false;
  bool Couleur1Pleine = false;
  bool Couleur2Hachure = false;
  bool Couleur2Pleine = false;

  void Init() { *this = {}; }
  // Combines the marks of two selections made over different sets of weeks: a colour stays
  // solid only when solid in both, and becomes hatched when hatched in either or solid in one.
  friend TypeCacheCouleur operator+(const TypeCacheCouleur& APremierCache, const TypeCacheCouleur& ADeuxiemeCache);
  friend bool operator==(const TypeCacheCouleur&, const TypeCacheCouleur&) = default;
};
using TypeCacheCouleurDynArray = std::vector<TypeCacheCouleur>;

enum TypeCouleurSelectionPlace : uint8_t { csp_Couleur1 = 0, csp_Couleur2 = 1 };

class TSelectionPlace {
public:
  // One cleared entry per place of the week grid; an empty domain.
  explicit TSelectionPlace(const TParametresTemps* AParametresTemps);
  // A copy of the given array and domain.
  static std::unique_ptr<TSelectionPlace> CreatePourClone(const TParametresTemps* AParametresTemps,
                                                          const TypeCacheCouleurDynArray& ATableauSelectionPlace,
                                                          const TypeDomaine& ADomaine);
  virtual ~TSelectionPlace() = default;

  // The array, the domain and the time parameters of the other selection.
  virtual void Assign(const TSelectionPlace& AVoeuxEtIndispo);
  virtual std::unique_ptr<TSelectionPlace> Cloner() const;
  // ADomaine equal to the selection's domain marks the whole domain, any other part of it.
  // A place outside the grid is ignored.
  virtual void SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur, bool AValeur);
  // 0 solid colour 1; 1 hatched colour 1; 2 colour 2 hatched and solid; 3 hatched colour 2;
  // 255 otherwise (a day or place outside the grid included).
  virtual uint8_t GetCouleurIndispo(int32_t AJourQV, int32_t APlace) const;

  // All four flags False outside the grid.
  TypeCacheCouleur GetCacheCouleur(int32_t APlace) const;
  // Place APlace of the day of rank AJour in the grid.
  TypeCacheCouleur GetCacheCouleur(int32_t AJour, int32_t APlace) const;
  bool IdentiqueA(const TSelectionPlace& AVoeuxEtIndispo) const;
  // Per place: replaced by ATableau's entry, or combined with it (existing entry first).
  void Combiner(bool ARemplacer, const TypeCacheCouleurDynArray& ATableau);
  std::vector<TypePlace> GetPlaceCouleur1() const;
  std::vector<TypePlace> GetPlaceCouleur2() const;

  const TypeDomaine& Domaine() const { return FDomaine; }
  void SetDomaine(const TypeDomaine& ADomaine) { FDomaine = ADomaine; }
  const TypeCacheCouleurDynArray& TableauSelectionPlace() const { return FTableauSelectionPlace; }
  const TParametresTemps* ParametresTemps() const { return FParametresTemps; }

protected:
  TSelectionPlace(const TParametresTemps* AParametresTemps, TypeCacheCouleurDynArray ATableau, const TypeDomaine& ADomaine);
  // The entry of a grid place; nil outside the grid.
  TypeCacheCouleur* Entree(int32_t APlace);
  int32_t DernierePlace() const;

  const TParametresTemps* FParametresTemps;  // not owned
  TypeCacheCouleurDynArray FTableauSelectionPlace;
  TypeDomaine FDomaine;
};

// A selection that starts over the whole year.
class TSelectionPlaceMemoire : public TSelectionPlace {
public:
  explicit TSelectionPlaceMemoire(const TParametresTemps* AParametresTemps);

protected:
  using TSelectionPlace::TSelectionPlace;
};

// Wishes and unavailabilities: colour 1 has priority and is left alone once colour 2 is set
// over it.
class TVoeuxEtIndispo : public TSelectionPlaceMemoire {
public:
  using TSelectionPlaceMemoire::TSelectionPlaceMemoire;
  static std::unique_ptr<TVoeuxEtIndispo> CreatePourClone(const TParametresTemps* AParametresTemps,
                                                          const TypeCacheCouleurDynArray& ATableauSelectionPlace,
                                                          const TypeDomaine& ADomaine);

  std::unique_ptr<TSelectionPlace> Cloner() const override;
  // Any colour value other than the two does nothing.
  void SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace AGenreVoeux, bool AValeur) override;
};

}  // namespace qv
