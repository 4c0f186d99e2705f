// Translation of article references when records are copied from one base into another:
// the article n of a source table becomes the article m of a destination table.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Classe.h"

namespace qv {

// A reference: a table class and an article number.
struct TypeReference {
  TClasse Classe = nullptr;
  uint32_t Numero = 0;
  friend auto operator<=>(const TypeReference&, const TypeReference&) = default;
};

class TAssociationReferences {
public:
  TAssociationReferences(TClasse AClassSrc, bool AAvecBijection) : FAvecBijection(AAvecBijection), FClassSrc(AClassSrc) {}
  TClasse ClasseSource() const { return FClassSrc; }
  // False, and nothing recorded, when ARefSrc is translated already or, with bijection,
  // when the destination is the translation of another source number.
  bool Ajouter(uint32_t ARefSrc, TClasse AClassDest, uint32_t ARefDest);
  bool Trouver(uint32_t ARefSrc, TypeReference& ADest) const;
  const std::vector<std::pair<uint32_t, TypeReference>>& Translations() const { return FOrdre; }

private:
  std::unordered_map<uint32_t, TypeReference> FDictDirect;
  std::map<TypeReference, uint32_t> FDictReverse;  // with bijection only
  std::vector<std::pair<uint32_t, TypeReference>> FOrdre;
  bool FAvecBijection;
  TClasse FClassSrc;
};

class TTranslateurReference {
public:
  explicit TTranslateurReference(bool AAvecBijection) : FAvecBijection(AAvecBijection) {}

  bool AjouterReference(TClasse AClassSrc, uint32_t ARefSrc, TClasse AClassDest, uint32_t ARefDest);
  bool AjouterReference(TClasse AClass, uint32_t ARefSrc, uint32_t ARefDest) {
    return AjouterReference(AClass, ARefSrc, AClass, ARefDest);
  }
  // False with a nil class and 0 when the source reference is unknown.
  bool GetReference(TClasse AClassSrc, uint32_t ARefSrc, TClasse& AClassDest, uint32_t& ARefDest) const;
  // True only when the reference is known and translated into the same class; the number
  // is given whenever it is known.
  bool GetReference(TClasse AClass, uint32_t ARefSrc, uint32_t& ARefDest) const;
  bool GetReferences(TClasse AClass, std::vector<uint32_t>& ARefsDest) const;
  bool GetTranslations(TClasse AClass, std::vector<std::pair<uint32_t, TypeReference>>& ATranslations) const;

private:
  const TAssociationReferences* Association(TClasse AClass) const;

  std::unordered_map<TClasse, std::unique_ptr<TAssociationReferences>> FDict;
  bool FAvecBijection;
};

}  // namespace qv
