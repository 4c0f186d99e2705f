#include "users/base/TableUTI_ReferencesBU.h"

#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

template class TXiClientServeur<TypeFamilleBU>;
template class TXiClientServeur<TypeSousFamilleBU>;
template class TXiClientServeur<TypeRelationFamilleBU>;
template class TXiClientServeur<TypePaysBU>;
template class TXiClientServeur<TypeRegionBU>;
template class TXiClientServeur<TypeVilleBU>;

TXiFamilleBU_Base::TXiFamilleBU_Base() : FIndexGUID(CreerIndex(true, {"GUID"})), FIndexNom(CreerIndex(true, {"Nom"})) {}

uint32_t TXiFamilleBU::NumeroFamilleDeGUID(const TGUID& AGUID) const {
  TypeFamilleBU L;
  L.GUID = AGUID;
  return FIndexGUID->NumeroDeCle(L);
}

uint32_t TXiFamilleBU::NumeroParNom(const std::string& ANom) const {
  TypeFamilleBU L;
  L.Nom = ANom;
  return FIndexNom->NumeroDeCle(L);
}

TXiSousFamilleBU_Base::TXiSousFamilleBU_Base(TXiFamilleBU* ATableFamilles)
    : FFamilles(ATableFamilles),
      FIndexFamilleNom(CreerIndex(true, {"NumeroFamille", "Nom"})),
      FIndexGUID(CreerIndex(true, {"GUID"})) {}

void TXiSousFamilleBU_Base::DeclarerReferencements() { DeclarerReferencement("NumeroFamille", FFamilles, false); }

uint32_t TXiSousFamilleBU::NumeroSousFamilleDeGUID(const TGUID& AGUID) const {
  TypeSousFamilleBU L;
  L.GUID = AGUID;
  return FIndexGUID->NumeroDeCle(L);
}

TXiRelationFamilleBU_Base::TXiRelationFamilleBU_Base(TXiFamilleBU* ATableFamilles, TXiGroupeUtilisateurs* ATableGroupes,
                                                     TXiSousFamilleBU* ATableSousFamilles,
                                                     TXiUtilisateur* ATableUtilisateurs)
    : FFamilles(ATableFamilles),
      FGroupes(ATableGroupes),
      FSousFamilles(ATableSousFamilles),
      FUtilisateurs(ATableUtilisateurs),
      FIndexRelation(CreerIndex(true, {"GenreElement", "NumeroElement", "NumeroFamille", "NumeroSousFamille"})),
      FIndexFamilleGenre(CreerIndex(false, {"NumeroFamille", "GenreElement"})),
      FIndexSousFamille(CreerIndex(false, {"NumeroSousFamille"})) {}

void TXiRelationFamilleBU_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroFamille", FFamilles, false);
  DeclarerReferencement("NumeroSousFamille", FSousFamilles, false);
  DeclarerReferencementParGenre(&InfoType<TypeGenreFamilleBU>(), false, "NumeroElement", "GenreElement", false);
}

uint32_t TXiRelationFamilleBU::NumeroRelation(TypeGenreFamilleBU AGenre, uint32_t AElement, uint32_t AFamille,
                                              uint32_t ASousFamille) const {
  return FIndexRelation->NumeroDeCle(TypeRelationFamilleBU{0, AGenre, AElement, AFamille, ASousFamille});
}

TXiPaysBU_Base::TXiPaysBU_Base() : FIndexNom(CreerIndex(true, {"Nom"})), FIndexNationalite(CreerIndex(true, {"Nationalite"})) {}

uint32_t TXiPaysBU::NumeroParNom(const std::string& ANom) const {
  TypePaysBU L;
  L.Nom = ANom;
  return FIndexNom->NumeroDeCle(L);
}

}  // namespace qv
