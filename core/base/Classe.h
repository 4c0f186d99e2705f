// Class references: one TInfoClasse per described class, with its name and its parent's
// reference. The meta-information registry names classes by them, and streams carry the
// name of a class in place of the class:
//
//   class TErreur : public TErreur_ {
//     QV_CLASSE(TErreur, TErreur_)
//   public: …
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace qv {

class TInfoClasse {
public:
  TInfoClasse(std::string_view ANom, const TInfoClasse* AParent, const std::type_info& AType)
      : FNom(ANom), FParent(AParent), FType(&AType) {}
  TInfoClasse(const TInfoClasse&) = delete;
  TInfoClasse& operator=(const TInfoClasse&) = delete;

  const std::string& Nom() const { return FNom; }
  const TInfoClasse* Parent() const { return FParent; }
  const std::type_info& Type() const { return *FType; }
  // True when AClasse is this class or one of its ancestors.
  bool HeriteDe(const TInfoClasse& AClasse) const {
    for (const TInfoClasse* C = this; C; C = C->FParent)
      if (C == &AClasse) return true;
    return false;
  }

private:
  std::string FNom;
  const TInfoClasse* FParent;
  const std::type_info* FType;
};

using TClasse = const TInfoClasse*;

// Declares the class reference of NOM, whose described parent is PARENT. Place it first in
// the class body; it leaves the access public.
#define QV_CLASSE(NOM, PARENT)                                                            \
public:                                                                                   \
  static const ::qv::TInfoClasse& ClasseStatique() {                                      \
    static const ::qv::TInfoClasse LInfo(#NOM, &PARENT::ClasseStatique(), typeid(NOM));   \
    return LInfo;                                                                         \
  }                                                                                       \
  const ::qv::TInfoClasse& Classe() const override { return ClasseStatique(); }

}  // namespace qv
