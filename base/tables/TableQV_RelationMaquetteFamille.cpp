#include "base/tables/TableQV_RelationMaquetteFamille.h"

#include "base/tables/TableQV_Famille.h"
#include "core/base/EnsembleTrie.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationMaquetteFamille)

namespace qv {

using T = TypeRelationMaquetteFamille;

TXiRelationMaquetteFamille_Base::TXiRelationMaquetteFamille_Base(TXiFamille* AFamilles, TXiMaquetteBulletin*,
                                                                 TXiMaquetteBulletinMultiAnnee*, TXiMaquetteRecapECTS*,
                                                                 TXiMaquetteReleveDeCompetences*,
                                                                 TXiMaquetteReleveDeNotes*) {
  DeclarerIndex({IndexUnique<T>({"GenreMaquette", "NumeroMaquette", "NumeroFamille"}), IndexNonUnique<T>({"NumeroFamille"})});
  std::vector<TypeDeclReference> L;
  if (AFamilles) L.push_back(ReferenceParNumero("NumeroFamille", AFamilles, false));
  L.push_back(ReferenceParGenre<TypeGenreMaquette>("NumeroMaquette", "GenreMaquette", false));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiRelationMaquetteFamille_Base::FamillesDeLaMaquette(uint32_t ANumeroMaquette,
                                                                           TypeGenreMaquette AGenre) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t N : RelationsDeLaMaquette(ANumeroMaquette, AGenre)) L.Add(ChampDe(N, &T::NumeroFamille));
  return L.Items();
}

}  // namespace qv
