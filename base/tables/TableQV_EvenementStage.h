// Kinds of the follow-up entries of internships and work-study placements, each with a
// display colour. The built-in kind "Envoi courrier" may not be deleted and is shown in
// the user's language.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Http.h"

namespace qv {

struct TypeEvenementStage {
  uint32_t Ident = 0;
  std::string Libelle;
  TColor Couleur = 0;
  friend bool operator==(const TypeEvenementStage&, const TypeEvenementStage&) = default;
};
QV_ENREGISTREMENT(TypeEvenementStage, Ident, Libelle, Couleur)
QV_TABLE_QV_EXTERNE(qv::TypeEvenementStage)

class TXiEvenementStage_Base : public TXiTableQV<TypeEvenementStage> {
  QV_CLASSE(TXiEvenementStage_Base, TXiClientServeur_)
  TXiEvenementStage_Base();
};

class TXiEvenementStage : public TXiEvenementStage_Base {
  QV_CLASSE(TXiEvenementStage, TXiEvenementStage_Base)
  // The stored label of the built-in kind.
  static constexpr const char* KEnvoiCourrier = "Envoi courrier";

  TXiEvenementStage();
  void InitialiserArticle(TypeEvenementStage& ARecord) const override;
  // The translated label for an article labelled exactly "Envoi courrier".
  std::string LibelleEvenementStage(uint32_t ANumero) const;
  static std::string LibelleEnvoiCourrier();

  // Set by the stored table's initial articles; 0 until then.
  uint32_t NumeroEnvoiCourrier = 0;
};

}  // namespace qv
