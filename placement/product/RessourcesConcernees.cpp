#include "placement/product/RessourcesConcernees.h"

#include "base/planning/BaseXiQV.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/tables/TableQV_Ressource.h"
#include "placement/caches/CacheLiens.h"

namespace qv {

namespace {

// The links of a resource within (or outside) its class, over the dates.
void AjouterLiens(TypeCardinalArrayOfTIntervalDynArray& AListe, TBaseXiQV& ABaseXi, uint32_t ARessource, bool ADansDiplome,
                  TIntervalles AIntervallesDates) {
  TypeCardinalArrayOfTIntervalDynArray L = TCacheLiens::Instance(ABaseXi).ListeRessourcesIntervallesDatesLiensDeRessource(
      ARessource, AIntervallesDates, ADansDiplome, !ADansDiplome);
  AListe.insert(AListe.end(), std::make_move_iterator(L.begin()), std::make_move_iterator(L.end()));
}

}  // namespace

TypeCardinalArrayOfTIntervalDynArray RessourcesConcernees(TBaseXiQV& ABaseXi, uint32_t ARessource, uint32_t AFlags,
                                                          TIntervalles AIntervallesDates) {
  TypeCardinalArrayOfTIntervalDynArray L;
  const TypeRessource* LRessource = ABaseXi.Table<TXiRessource>()->ArticleDeNumero(ARessource, mlNil);
  if (!LRessource) return L;
  const TIntervalDatetimeDynArray Y = ABaseXi.FParametresTemps->IntervallesAnnee();
  L.push_back({ARessource, Y});
  switch (LRessource->Genre) {
    case qv::Classe:
      for (uint32_t T : ABaseXi.Requete<TRequetesClasses>()->EnsembleTDEtOptionsDeClasse(ARessource)) L.push_back({T, Y});
      if (AFlags & KLiensHorsDiplome) AjouterLiens(L, ABaseXi, ARessource, false, AIntervallesDates);
      break;
    case TD:
    case Option:
      if (const uint32_t C = ABaseXi.Requete<TRequetesClasses>()->ClasseDeTDOuOption(ARessource)) L.push_back({C, Y});
      if (AFlags & KLiensDansDiplome) AjouterLiens(L, ABaseXi, ARessource, true, AIntervallesDates);
      if (AFlags & KLiensHorsDiplome) AjouterLiens(L, ABaseXi, ARessource, false, AIntervallesDates);
      break;
    default:
      // Teachers; the members of a group and the rooms associated with a room come with the
      // resource-resource relations.
      break;
  }
  return L;
}

std::vector<uint32_t> NumerosRessourcesConcernees(TBaseXiQV& ABaseXi, uint32_t ARessource, uint32_t AFlags) {
  const TIntervalDatetimeDynArray Y = ABaseXi.FParametresTemps->IntervallesAnnee();
  std::vector<uint32_t> L;
  for (const TypeCardinalArrayOfTInterval& R : RessourcesConcernees(ABaseXi, ARessource, AFlags, Y)) L.push_back(R.Numero);
  return L;
}

}  // namespace qv
