// The wished or available places of a course.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "model/domains/Seance.h"

namespace qv {

class TXiCours;

struct TypeDisponibiliteCours {
  uint32_t Ident = 0;
  TypeGenreDisponibilite Genre = GRVoeu;
  uint32_t NumeroCours = 0;
  TypePlace PlaceDebut = 0;
  TypePlace PlaceFin = 0;
  TypePersistance Persistance = epBase;
  friend bool operator==(const TypeDisponibiliteCours&, const TypeDisponibiliteCours&) = default;
};
QV_ENREGISTREMENT(TypeDisponibiliteCours, Ident, Genre, NumeroCours, PlaceDebut, PlaceFin, Persistance)
QV_TABLE_QV_EXTERNE(qv::TypeDisponibiliteCours)

class TXiDisponibiliteCours_Base : public TXiTableQV<TypeDisponibiliteCours> {
  QV_CLASSE(TXiDisponibiliteCours_Base, TXiClientServeur_)
  explicit TXiDisponibiliteCours_Base(TXiCours* ACours);
  // Wishes before availabilities.
  std::vector<uint32_t> DisponibilitesDuCours(uint32_t ANumeroCours) const {
    return ListePar(2, 1, &TypeDisponibiliteCours::NumeroCours, ANumeroCours);
  }
  std::vector<uint32_t> DisponibilitesDuCoursEtGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) const {
    return ListePar(2, 2, &TypeDisponibiliteCours::NumeroCours, ANumeroCours, &TypeDisponibiliteCours::Genre, AGenre);
  }
};

class TXiDisponibiliteCours : public TXiDisponibiliteCours_Base {
  QV_CLASSE(TXiDisponibiliteCours, TXiDisponibiliteCours_Base)
  using TXiDisponibiliteCours_Base::TXiDisponibiliteCours_Base;
  void InitialiserArticle(TypeDisponibiliteCours& ARecord) const override {
    TXiDisponibiliteCours_Base::InitialiserArticle(ARecord);
    ARecord.Persistance = epBase;
  }
};

}  // namespace qv
