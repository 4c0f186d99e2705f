#include "core/serialisation/TranslateurReference.h"

namespace qv {

bool TAssociationReferences::Ajouter(uint32_t ARefSrc, TClasse AClassDest, uint32_t ARefDest) {
  const TypeReference LDest{AClassDest, ARefDest};
  if (FDictDirect.contains(ARefSrc)) return false;
  if (FAvecBijection && !FDictReverse.emplace(LDest, ARefSrc).second) return false;
  FDictDirect.emplace(ARefSrc, LDest);
  FOrdre.emplace_back(ARefSrc, LDest);
  return true;
}

bool TAssociationReferences::Trouver(uint32_t ARefSrc, TypeReference& ADest) const {
  auto L = FDictDirect.find(ARefSrc);
  if (L == FDictDirect.end()) return false;
  ADest = L->second;
  return true;
}

const TAssociationReferences* TTranslateurReference::Association(TClasse AClass) const {
  auto L = FDict.find(AClass);
  return L == FDict.end() ? nullptr : L->second.get();
}

bool TTranslateurReference::AjouterReference(TClasse AClassSrc, uint32_t ARefSrc, TClasse AClassDest, uint32_t ARefDest) {
  auto& LAssociation = FDict[AClassSrc];
  if (!LAssociation) LAssociation = std::make_unique<TAssociationReferences>(AClassSrc, FAvecBijection);
  return LAssociation->Ajouter(ARefSrc, AClassDest, ARefDest);
}

bool TTranslateurReference::GetReference(TClasse AClassSrc, uint32_t ARefSrc, TClasse& AClassDest, uint32_t& ARefDest) const {
  TypeReference LDest;
  const TAssociationReferences* A = Association(AClassSrc);
  const bool LTrouve = A && A->Trouver(ARefSrc, LDest);
  AClassDest = LDest.Classe;
  ARefDest = LDest.Numero;
  return LTrouve;
}

bool TTranslateurReference::GetReference(TClasse AClass, uint32_t ARefSrc, uint32_t& ARefDest) const {
  TClasse LClasse;
  return GetReference(AClass, ARefSrc, LClasse, ARefDest) && LClasse == AClass;
}

bool TTranslateurReference::GetReferences(TClasse AClass, std::vector<uint32_t>& ARefsDest) const {
  ARefsDest.clear();
  if (const TAssociationReferences* A = Association(AClass))
    for (const auto& [LSrc, LDest] : A->Translations()) ARefsDest.push_back(LDest.Numero);
  return !ARefsDest.empty();
}

bool TTranslateurReference::GetTranslations(TClasse AClass, std::vector<std::pair<uint32_t, TypeReference>>& ATranslations) const {
  const TAssociationReferences* A = Association(AClass);
  ATranslations = A ? A->Translations() : std::vector<std::pair<uint32_t, TypeReference>>{};
  return !ATranslations.empty();
}

}  // namespace qv
