// The marking modules of a promotion: groups of marking services with a coefficient and ECTS
// credits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/domains/Note.h"

namespace qv {

struct TypeModuleNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string LibelleInternational;
  uint32_t NumeroRessource = 0;
  TypeGenreTableHistorique GenreRessourceHistorique = TH_Eleve;
  TypeCoefficient Coefficient = 0;
  uint32_t Ordre = 0;
  double NombrePointsECTS = 0;
  TypeNote MoyenneSeuilECTS = 0;
  friend bool operator==(const TypeModuleNotation&, const TypeModuleNotation&) = default;
};
QV_ENREGISTREMENT(TypeModuleNotation, Ident, Libelle, LibelleInternational, NumeroRessource, GenreRessourceHistorique, Coefficient, Ordre,
                  NombrePointsECTS, MoyenneSeuilECTS)
QV_TABLE_QV_EXTERNE(qv::TypeModuleNotation)

class TXiModuleNotation : public TXiTableQVPartielle<TypeModuleNotation> {
  QV_CLASSE(TXiModuleNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiModuleNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  // The modules of a promotion, in the order of their labels.
  std::vector<uint32_t> ListeModules(uint32_t ARessource, TypeGenreTableHistorique AGenre) const {
    return ListePar(2, 2, &TypeModuleNotation::NumeroRessource, ARessource, &TypeModuleNotation::GenreRessourceHistorique, AGenre);
  }
  uint32_t RessourceDuModule(uint32_t ANumero) const { return ChampDe(ANumero, &TypeModuleNotation::NumeroRessource); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
