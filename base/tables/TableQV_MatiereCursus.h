// Curriculum entries: a subject in a curriculum or in a module (the genre says which),
// compulsory or chosen, possibly shown under a label of its own there.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Notation.h"

namespace qv {

class TXiCursus;
class TXiLibelleMatiereCursus;
class TXiMatiere;
class TXiModule;

struct TypeMatiereCursus {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  TypeGenreApport GenreApport = ApportCursus;
  uint32_t NumeroElement = 0;
  TypeNatureApport Nature = NA_Obligatoire;
  uint32_t NumeroLibelle = 0;
  friend bool operator==(const TypeMatiereCursus&, const TypeMatiereCursus&) = default;
};
QV_ENREGISTREMENT(TypeMatiereCursus, Ident, NumeroMatiere, GenreApport, NumeroElement, Nature, NumeroLibelle)
QV_TABLE_QV_EXTERNE(qv::TypeMatiereCursus)

class TXiMatiereCursus_Base : public TXiTableQV<TypeMatiereCursus> {
  QV_CLASSE(TXiMatiereCursus_Base, TXiClientServeur_)
  // NumeroElement goes to the table the base associates with the entry's GenreApport.
  TXiMatiereCursus_Base(TXiCursus* ACursus, TXiLibelleMatiereCursus* ALibelles, TXiMatiere* AMatieres, TXiModule* AModules);
  TXiCursus* Cursus() const { return FCursus; }
  TXiModule* Modules() const { return FModules; }

private:
  TXiCursus* FCursus;
  TXiLibelleMatiereCursus* FLibelles;
  TXiMatiere* FMatieres;
  TXiModule* FModules;
};

class TXiMatiereCursus : public TXiMatiereCursus_Base {
  QV_CLASSE(TXiMatiereCursus, TXiMatiereCursus_Base)
  using TXiMatiereCursus_Base::TXiMatiereCursus_Base;
  uint32_t NumeroParElementEtMatiere(TypeGenreApport AGenre, uint32_t ANumeroElement, uint32_t ANumeroMatiere) const;
  // The element first, the genre second.
  std::vector<uint32_t> ListeParElement(uint32_t ANumeroElement, TypeGenreApport AGenre) const;
  std::vector<uint32_t> ListeParMatiere(uint32_t ANumeroMatiere) const;
  int32_t NombreParMatiere(uint32_t ANumeroMatiere) const {
    return static_cast<int32_t>(ListeParMatiere(ANumeroMatiere).size());
  }
  std::vector<uint32_t> ListeParLibelle(uint32_t ANumeroLibelle) const;
};

}  // namespace qv
