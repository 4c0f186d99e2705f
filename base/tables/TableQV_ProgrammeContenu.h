// The ordered chapters of a programme, each with a title, a description, a delay and a
// rank; contents of equal rank share their place.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiProgramme;

struct TypeProgrammeContenu {
  uint32_t Ident = 0;
  uint32_t NoProgramme = 0;
  std::string Nom;
  std::string Description;
  int32_t Delai = 0;
  int32_t NoOrdre = 0;
  friend bool operator==(const TypeProgrammeContenu&, const TypeProgrammeContenu&) = default;
};
QV_ENREGISTREMENT(TypeProgrammeContenu, Ident, NoProgramme, Nom, Description, Delai, NoOrdre)
QV_TABLE_QV_EXTERNE(qv::TypeProgrammeContenu)

class TXiProgrammeContenu_Base : public TXiTableQV<TypeProgrammeContenu> {
  QV_CLASSE(TXiProgrammeContenu_Base, TXiClientServeur_)
  explicit TXiProgrammeContenu_Base(TXiProgramme* AProgrammes);
  TXiProgramme* Programmes() const { return FProgrammes; }

private:
  TXiProgramme* FProgrammes;  // not owned
};

class TXiProgrammeContenu : public TXiProgrammeContenu_Base {
  QV_CLASSE(TXiProgrammeContenu, TXiProgrammeContenu_Base)
  using TXiProgrammeContenu_Base::TXiProgrammeContenu_Base;
  using T = TypeProgrammeContenu;
  // By rank.
  std::vector<uint32_t> ListeParProgramme(uint32_t ANoProgramme) const {
    return ListePar(2, 1, &T::NoProgramme, ANoProgramme);
  }
  int32_t NombreContenus(uint32_t ANoProgramme) const {
    return static_cast<int32_t>(ListeParProgramme(ANoProgramme).size());
  }
  uint32_t NumeroParProgrammeEtOrdre(uint32_t ANoProgramme, int32_t ANoOrdre) const {
    return NumeroPar(2, 0, &T::NoProgramme, ANoProgramme, &T::NoOrdre, ANoOrdre);
  }
  std::string NomContenu(uint32_t ANumero) const { return ChampDe(ANumero, &T::Nom); }
  std::string NomsContenus(std::span<const uint32_t> ANumeros) const { return Joindre(ANumeros, &T::Nom); }
  std::string DescriptionContenu(uint32_t ANumero) const { return ChampDe(ANumero, &T::Description); }
  std::string DescriptionsContenus(std::span<const uint32_t> ANumeros) const {
    return Joindre(ANumeros, &T::Description);
  }
  uint32_t ProgrammeDeContenu(uint32_t ANumero) const { return ChampDe(ANumero, &T::NoProgramme); }
  int32_t NoOrdreContenu(uint32_t ANumero) const { return ChampDe(ANumero, &T::NoOrdre); }
  // -1 for a number that does not exist.
  int32_t DelaiContenu(uint32_t ANumero) const { return Existe(ANumero) ? ChampDe(ANumero, &T::Delai) : -1; }
  // From 1; one more than the contents of its programme of a smaller rank.
  uint32_t RangDuContenu(uint32_t ANumero) const;

private:
  std::string Joindre(std::span<const uint32_t> ANumeros, std::string T::*AChamp) const;
};

}  // namespace qv
