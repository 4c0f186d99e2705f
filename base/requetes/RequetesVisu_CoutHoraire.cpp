#include "base/requetes/RequetesVisu_CoutHoraire.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/tables/TableQV_CoutHoraire.h"
#include "core/base/vocabulary/TextesPersonnes.h"

namespace qv {

std::string TRequetesVisuCoutHoraire::LibelleCoutHoraire(uint32_t ANumero, bool AAvecValeur,
                                                         bool AAucunSiInexistant) const {
  const TypeCoutHoraire* L = FCoutsHoraires->ArticleDeNumero(ANumero, mlNil);
  if (!L) return AAucunSiInexistant ? "Aucun" : "";
  if (!AAvecValeur) return L->Libelle;
  return L->Libelle + " (" + FormaterMontant(L->Valeur, FParametresConfiguration->GetDeviseCoutHoraire(), false) + ")";
}

}  // namespace qv
