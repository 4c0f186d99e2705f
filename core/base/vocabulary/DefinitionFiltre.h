// The filters of a file dialog: a title, the extension pattern and the group it belongs to,
// and whether an "all files" filter is added.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct TypeDefinitionFiltre {
  std::string Titre;
  std::string Extension;
  std::string TitreRegroupement;
  static TypeDefinitionFiltre Create(std::string ATitre, std::string AExtension, std::string ATitreRegroupement) {
    return {std::move(ATitre), std::move(AExtension), std::move(ATitreRegroupement)};
  }
};
struct TypeDefinitionsFiltre {
  std::vector<TypeDefinitionFiltre> FDefinitions;
  bool FAvecFiltreTous = false;
  static TypeDefinitionsFiltre Create(std::vector<TypeDefinitionFiltre> ADefinitions, bool AAvecFiltreTous) {
    return {std::move(ADefinitions), AAvecFiltreTous};
  }
};

}  // namespace qv
