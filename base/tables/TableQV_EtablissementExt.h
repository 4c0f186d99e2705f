// Schools and organisations outside the planning that students come from, with their
// enciphered e-mail address; one still pointed to by a student may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeEtablissementExt {
  uint32_t Ident = 0;
  std::string Nom;
  TypeChaineChiffree Email;
  friend bool operator==(const TypeEtablissementExt&, const TypeEtablissementExt&) = default;
};
QV_ENREGISTREMENT(TypeEtablissementExt, Ident, Nom, Email)
QV_TABLE_QV_EXTERNE(qv::TypeEtablissementExt)

class TXiEtablissementExt_Base : public TXiTableQV<TypeEtablissementExt> {
  QV_CLASSE(TXiEtablissementExt_Base, TXiClientServeur_)
  TXiEtablissementExt_Base();
};

class TXiEtablissementExt : public TXiEtablissementExt_Base {
  QV_CLASSE(TXiEtablissementExt, TXiEtablissementExt_Base)
  TXiEtablissementExt();
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeEtablissementExt::Nom, ANom); }
  std::string NomEtablissementExt(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEtablissementExt::Nom); }
  // The clear address; the stored field stays enciphered.
  std::string EmailEtablissementExt(uint32_t ANumero) const;
};

}  // namespace qv
