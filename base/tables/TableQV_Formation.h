// Trainings the establishment offers: a unique name, a code, durations of teaching and of
// time in a company.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "model/domains/Duree.h"

namespace qv {

struct TypeFormation {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Code;
  std::string LibelleLong;
  std::string RNCP;
  int32_t NbAnnee = 0;
  TypeDuree DureeEnseignement = 0;
  TypeDuree DureeEntreprise = 0;
  friend bool operator==(const TypeFormation&, const TypeFormation&) = default;
};
QV_ENREGISTREMENT(TypeFormation, Ident, Nom, Code, LibelleLong, RNCP, NbAnnee, DureeEnseignement, DureeEntreprise)
QV_TABLE_QV_EXTERNE(qv::TypeFormation)

class TXiFormation_Base : public TXiTableQV<TypeFormation> {
  QV_CLASSE(TXiFormation_Base, TXiClientServeur_)
  TXiFormation_Base();
};

class TXiFormation : public TXiFormation_Base {
  QV_CLASSE(TXiFormation, TXiFormation_Base)
  using TXiFormation_Base::TXiFormation_Base;
  uint32_t NumeroParLibelle(const std::string& ANom) const { return NumeroPar(1, 0, &TypeFormation::Nom, ANom); }
  std::string NomFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormation::Nom); }
  std::string CodeFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormation::Code); }
  std::string LibelleLongFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormation::LibelleLong); }
  std::string RNCPFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormation::RNCP); }
  int32_t NbAnneeFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormation::NbAnnee); }
  TypeDuree DureeEnseignementFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormation::DureeEnseignement); }
  TypeDuree DureeEntrepriseFormation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFormation::DureeEntreprise); }
};

}  // namespace qv
