#include "base/tables/Type_CategorieMessage.h"

#include <array>

namespace qv {

namespace {

const std::array<const char*, 20> KLibelles = {
    "Mot de passe", "Divers", "Assiduité", "Stage", "Absentéisme", "Oraux", "", "Cours", "", "Appel", "Notation", "",
    "Bulletin de notes", "Relevé de notes", "Bulletin multiannée", "Stage > Suivi", "Récapitulatif ECTS", "Services",
    "Alternance", "Alternance > Suivi"};

}  // namespace

std::string LibelleCategorieMessage(TypeCategorieMessage ACategorie, uint8_t AGestion) {
  if (ACategorie == CM_AssiduiteStageAlternance) {
    switch (AGestion) {
      case 1: return "Stage > Assiduite";
      case 2: return "Alternance > Assiduite";
      case 3: return "Stage / Alternance > Assiduite";
      default: return "";
    }
  }
  return static_cast<size_t>(ACategorie) < KLibelles.size() ? KLibelles[ACategorie] : "";
}

}  // namespace qv
