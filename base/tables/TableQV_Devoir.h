// The assessments of the marking services as far as the grading queries read them: service,
// date, weight, optional kind, scale and genre of each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/DescriptionsNotation.h"
#include "base/tables/TableQVPartielle.h"
#include "model/domains/Calendrier.h"
#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct TypeDevoir {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  TDateTime DateDevoir = 0;
  TypeCoefficient Coefficient = 0;
  bool Verrouille = false;
  TypeGenreDevoirFacultatif GenreFacultatif = GDF_Obligatoire;
  std::string Commentaire;
  TypeNote Bareme = 0;
  bool RamenerSur20 = false;
  TDateTime DatePublication = 0;
  uint32_t NumeroGenreNotation = 0;
  bool EstDevoirSurveille = false;
  friend bool operator==(const TypeDevoir&, const TypeDevoir&) = default;
};
QV_ENREGISTREMENT(TypeDevoir, Ident, NumeroServiceNotation, DateDevoir, Coefficient, Verrouille, GenreFacultatif, Commentaire, Bareme,
                  RamenerSur20, DatePublication, NumeroGenreNotation, EstDevoirSurveille)
QV_TABLE_QV_EXTERNE(qv::TypeDevoir)

class TXiDevoir : public TXiTableQVPartielle<TypeDevoir> {
  QV_CLASSE(TXiDevoir, TXiClientServeur_)
  template <class... E>
  explicit TXiDevoir(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  // The service's assessments in date order.
  std::vector<uint32_t> ListeParServiceNotation(uint32_t AService) const {
    return ListePar(1, 1, &TypeDevoir::NumeroServiceNotation, AService);
  }
  uint32_t ServiceNotationDuDevoir(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoir::NumeroServiceNotation); }
  // The numbers in the table's sort order: by date, then by number.
  std::vector<uint32_t> TrierParDate(const std::vector<uint32_t>& ANumeros) const { return Index(2).NumerosTries(ANumeros, false); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
