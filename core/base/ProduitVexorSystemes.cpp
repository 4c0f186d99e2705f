#include "core/base/ProduitVexorSystemes.h"

#include <array>

namespace qv {
namespace {

struct TProduit {
  const char* Code;
  const char* Prefixe;
};

constexpr std::array<TProduit, PVX_CONSOLEHEBKRT + 1> KProduits = {{
    {"", ""},
    {"ARVENOS", "ARV_"},
    {"KRT", "KRT_"},
    {"TORVELD", "TORV_"},
    {"QUORVANTELLIS", "QV_"},
    {"BASEUTILISATEUR", ""},
    {"ZUVURU", ""},
    {"OUTILFAMILLE", ""},
    {"OUTIL", ""},
    {"CONSOLEHEBQV", ""},
    {"CONSOLEHEBTVD", ""},
    {"TORVPRIM", "TORVPRIM_"},
    {"CONSOLEHEBTVDPRIM", ""},
    {"CONNECTEURSAVBASECLIENT", ""},
    {"ANONYMISATEUR", ""},
    {"INSTALLATEURVX", ""},
    {"CONSOLEHEBKRT", ""},
}};

constexpr std::array<const char*, USA + 1> KCodesPays = {"FR", "IT", "BE", "CH", "NL", "DE", "GB", "MA", "CA", "US"};

}  // namespace

std::string ProduitVexorSystemesEnChaine(TypeProduitVexorSystemes AProduit) {
  return AProduit < KProduits.size() ? KProduits[AProduit].Code : "";
}

TypeProduitVexorSystemes ProduitDeChaine(const std::string& ACode) {
  for (size_t I = 0; I < KProduits.size(); ++I)
    if (ACode == KProduits[I].Code) return static_cast<TypeProduitVexorSystemes>(I);
  return PVX_NONASSIGNE;
}

std::string NomProduitDeCode(TypeProduitVexorSystemes AProduit) {
  if (AProduit == PVX_TORVELDPRIM) return "TORVELD Primaire";
  return ProduitVexorSystemesEnChaine(AProduit);
}

std::string PrefixeProduit(TypeProduitVexorSystemes AProduit) {
  return AProduit < KProduits.size() ? KProduits[AProduit].Prefixe : "";
}

uint32_t ProduitsEnEnsembleCommun(const TypeProduitsVexorSystemes& AProduits) {
  uint32_t LEnsemble = 0;
  for (uint32_t I = 0; I < 16; ++I)
    if (AProduits.Contient(static_cast<TypeProduitVexorSystemes>(I))) LEnsemble |= 1u << I;
  return LEnsemble;
}

std::string CodePaysDistribution(TypePaysDistribution APays) { return APays < KCodesPays.size() ? KCodesPays[APays] : ""; }

}  // namespace qv
