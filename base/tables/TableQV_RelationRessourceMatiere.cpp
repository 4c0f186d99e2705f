#include "base/tables/TableQV_RelationRessourceMatiere.h"

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_Matiere.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationRessourceMatiere)

namespace qv {

using T = TypeRelationRessourceMatiere;

TXiRelationRessourceMatiere_Base::TXiRelationRessourceMatiere_Base(TXiMatiere* AMatieres, TXiRessource* ARessources)
    : FRessources(ARessources) {
  DeclarerIndex({IndexUnique<T>({"GenreRessource", "NumeroRessource", "NumeroMatiere"}),
                 IndexNonUnique<T>({"NumeroMatiere", "GenreRessource", "NumeroRessource"}),
                 IndexNonUnique<T>({"GenreRessource", "NumeroMatiere"}),
                 IndexNonUnique<T>({"NumeroMatierePerso", "GenreRessource", "NumeroRessource"}),
                 IndexNonUnique<T>({"NumeroRessource"})});
  std::vector<TypeDeclReference> L;
  if (AMatieres) {
    L.push_back(ReferenceParNumero("NumeroMatiere", AMatieres, false));
    L.push_back(ReferenceParNumero("NumeroMatierePerso", AMatieres, true));
  }
  if (ARessources) L.push_back(ReferenceParNumero("NumeroRessource", ARessources, false));
  DeclarerReferences(std::move(L));
}

uint32_t TXiRelationRessourceMatiere_Base::ChercherRelation(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                            uint32_t ANumeroMatiere) const {
  return NumeroPar(1, 0, &T::GenreRessource, AGenre, &T::NumeroRessource, ANumeroRessource, &T::NumeroMatiere, ANumeroMatiere);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::RelationsDeLaMatiere(uint32_t ANumeroMatiere) const {
  return ListePar(2, 1, &T::NumeroMatiere, ANumeroMatiere);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::RelationsDeLaMatierePerso(uint32_t ANumeroMatierePerso) const {
  return ListePar(4, 1, &T::NumeroMatierePerso, ANumeroMatierePerso);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::RelationsDeLaRessource(uint32_t ANumeroRessource) const {
  return ListePar(5, 1, &T::NumeroRessource, ANumeroRessource);
}

std::vector<uint32_t> TXiRelationRessourceMatiere_Base::MatieresDeLaRessource(uint32_t ANumeroRessource) const {
  return ChampsDe(*this, RelationsDeLaRessource(ANumeroRessource), &T::NumeroMatiere);
}

bool TXiRelationRessourceMatiere_Base::EstMatierePersoDeLaRessource(uint32_t ANumeroMatierePerso, uint32_t ANumeroRessource) const {
  const TypeGenreRessource LGenre = FRessources ? FRessources->GenreRessource(ANumeroRessource) : Salle;
  return NumeroPar(4, 0, &T::NumeroMatierePerso, ANumeroMatierePerso, &T::GenreRessource, LGenre, &T::NumeroRessource,
                   ANumeroRessource) != 0;
}

void TXiRelationRessourceMatiere::InitialiserArticle(T& ARecord) const {
  TXiRelationRessourceMatiere_Base::InitialiserArticle(ARecord);
  ARecord.GenreRessource = Professeur;
}

}  // namespace qv
