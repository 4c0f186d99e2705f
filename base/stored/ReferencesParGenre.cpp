#include "base/stored/ReferencesParGenre.h"

#include "model/records/BaseXi.h"
#include "model/records/ZudDonnee.h"

namespace qv {

uint32_t TReferencesTable::NumeroDeIdent(int32_t AIdent) { return FTable.NumeroDeIdent(static_cast<uint32_t>(AIdent)); }
int32_t TReferencesTable::IdentDeNumero(uint32_t ANumero) { return static_cast<int32_t>(FTable.IdentDeNumero(ANumero)); }
std::string TReferencesTable::NomClasseTable() { return FTable.ClassName(); }

TXiClientServeur_* TableDuGenre(const TZudXi& AZud, const TInfoType& AInfoGenre, int32_t AGenre) {
  if (!AZud.BaseXi || AGenre < 0) return nullptr;
  const std::vector<TXiClientServeur_*> L = AZud.BaseXi->AssocGenres().Tables(&AInfoGenre);
  return static_cast<size_t>(AGenre) < L.size() ? L[static_cast<size_t>(AGenre)] : nullptr;
}

uint32_t NumeroDepuisIdentParGenre(TZudXi& AZud, const TInfoType& AInfoGenre, int32_t AGenre, uint32_t AIdent,
                                   bool AIdentNulManquant, TRef<IResultat>& AResultat) {
  TXiClientServeur_* LTable = TableDuGenre(AZud, AInfoGenre, AGenre);
  if (!LTable)
    return NumeroArticleDepuisIdent(nullptr, static_cast<int32_t>(AIdent), AIdentNulManquant, &AZud, AResultat);
  TReferencesTable LReferences(*LTable);
  return NumeroArticleDepuisIdent(&LReferences, static_cast<int32_t>(AIdent), AIdentNulManquant, &AZud, AResultat);
}

uint32_t IdentDepuisNumeroParGenre(TZudXi& AZud, const TInfoType& AInfoGenre, int32_t AGenre, uint32_t ANumero,
                                   bool ANumeroNulManquant, TRef<IResultat>& AResultat) {
  TXiClientServeur_* LTable = TableDuGenre(AZud, AInfoGenre, AGenre);
  if (!LTable)
    return static_cast<uint32_t>(IdentArticleDepuisNumero(nullptr, ANumero, ANumeroNulManquant, AZud, AResultat));
  TReferencesTable LReferences(*LTable);
  return static_cast<uint32_t>(IdentArticleDepuisNumero(&LReferences, ANumero, ANumeroNulManquant, AZud, AResultat));
}

}  // namespace qv
