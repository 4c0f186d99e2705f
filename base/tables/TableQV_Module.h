// Modules: like curricula, built from subjects; a label and code pair names one module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiCopieUtilisateur;

struct TypeModule {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  uint32_t Proprietaire = 0;
  friend bool operator==(const TypeModule&, const TypeModule&) = default;
};
QV_ENREGISTREMENT(TypeModule, Ident, Libelle, Code, Proprietaire)
QV_TABLE_QV_EXTERNE(qv::TypeModule)

class TXiModule_Base : public TXiTableQV<TypeModule> {
  QV_CLASSE(TXiModule_Base, TXiClientServeur_)
  explicit TXiModule_Base(TXiCopieUtilisateur* ACopiesUtilisateur);
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }

private:
  TXiCopieUtilisateur* FCopiesUtilisateur;
};

class TXiModule : public TXiModule_Base {
  QV_CLASSE(TXiModule, TXiModule_Base)
  using TXiModule_Base::TXiModule_Base;
  void InitialiserArticle(TypeModule& ARecord) const override;
  uint32_t NumeroParLibelleEtCode(const std::string& ALibelle, const std::string& ACode) const;
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const;
};

}  // namespace qv
