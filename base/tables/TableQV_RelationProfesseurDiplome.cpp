#include "base/tables/TableQV_RelationProfesseurDiplome.h"

#include "base/tables/ChampsTableQV.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationProfesseurDiplome)

namespace qv {

using T = TypeRelationProfesseurDiplome;

TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base(TXiRessource* ARessources) : FRessources(ARessources) {
  DeclarerIndex({IndexUnique<T>({"NumeroProfesseur", "NumeroDiplome"}), IndexNonUnique<T>({"NumeroDiplome"})});
  if (ARessources)
    DeclarerReferences({ReferenceParNumero("NumeroDiplome", ARessources, false),
                        ReferenceParNumero("NumeroProfesseur", ARessources, false)});
}

uint32_t TXiRelationProfesseurDiplome_Base::ChercherRelation(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome) const {
  return NumeroPar(1, 0, &T::NumeroProfesseur, ANumeroProfesseur, &T::NumeroDiplome, ANumeroDiplome);
}

std::vector<uint32_t> TXiRelationProfesseurDiplome_Base::DiplomesDuProfesseur(uint32_t ANumeroProfesseur) const {
  return ChampsDe(*this, ListePar(1, 1, &T::NumeroProfesseur, ANumeroProfesseur), &T::NumeroDiplome);
}

std::vector<uint32_t> TXiRelationProfesseurDiplome_Base::ProfesseursDuDiplome(uint32_t ANumeroDiplome) const {
  return ChampsDe(*this, ListePar(2, 1, &T::NumeroDiplome, ANumeroDiplome), &T::NumeroProfesseur);
}

std::vector<uint32_t> TXiRelationProfesseurDiplome_Base::DiplomesDuProfesseurDeGenre(uint32_t ANumeroProfesseur,
                                                                                     TypeGenreRessource AGenre) const {
  std::vector<uint32_t> L;
  if (!FRessources) return L;
  for (uint32_t D : DiplomesDuProfesseur(ANumeroProfesseur)) {
    const TypeRessource* R = FRessources->ArticleDeNumero(D, mlNil);
    if (R && R->Genre == AGenre) L.push_back(D);
  }
  return L;
}

}  // namespace qv
