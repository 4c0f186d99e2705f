#include "core/base/Exceptions.h"
#include "core/base/Objet.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace qv {

std::string Exception::ClassName() const { return "Exception"; }

const TInfoClasse& Exception::ClasseStatique() {
  // Exceptions descend from the root class, as every class of the system does.
  static const TInfoClasse LInfo("Exception", &TObjet::ClasseStatique(), typeid(Exception));
  return LInfo;
}

std::string NomDeType(const std::type_info& AType) { return NomDeType(std::type_index(AType)); }

std::string NomDeType(std::type_index AType) {
  int LStatut = 0;
  std::unique_ptr<char, void (*)(void*)> LDemangle(
      abi::__cxa_demangle(AType.name(), nullptr, nullptr, &LStatut), std::free);
  std::string LNom = LStatut == 0 && LDemangle ? LDemangle.get() : AType.name();
  // Class names are shown as the program names them, without namespaces of ours.
  for (const std::string_view LPrefixe : {std::string_view("(anonymous namespace)::"), std::string_view("qv::")})
    for (auto P = LNom.find(LPrefixe); P != std::string::npos; P = LNom.find(LPrefixe, P)) LNom.erase(P, LPrefixe.size());
  return LNom;
}

}  // namespace qv
