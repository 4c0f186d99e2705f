#include "base/stored/ZudHelperQV_Adresse.h"

#include "base/planning/BaseXiQV.h"
#include "base/stored/ReferencesParGenre.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Province.h"

namespace qv {

namespace {
// Ident and number of a table of the base that may be missing (0 both ways then).
uint32_t NumeroDe(TXiClientServeur_* ATable, uint32_t AIdent, const TObjet& AXiObj, TRef<IResultat>& AResultat) {
  if (!ATable || AIdent == 0) return 0;
  TReferencesTable L(*ATable);
  return NumeroArticleDepuisIdent(&L, static_cast<int32_t>(AIdent), false, &AXiObj, AResultat);
}
uint32_t IdentDe(TXiClientServeur_* ATable, uint32_t ANumero, const TObjet& AXiObj, TRef<IResultat>& AResultat) {
  if (!ATable || ANumero == 0) return 0;
  TReferencesTable L(*ATable);
  return static_cast<uint32_t>(IdentArticleDepuisNumero(&L, ANumero, false, AXiObj, AResultat));
}
}  // namespace

TRef<IResultat> TAdresseZudHelper::ZudAdresseToAdresse(TBaseXiQV& ABaseXiQV, const TObjet& AXiObj,
                                                      const TypeZudAdresse& AZud, TypeAdresse& AAdresse) {
  TRef<IResultat> L;
  const TRef<IChiffreurBase>& C = ABaseXiQV.ChiffreurBase();
  AAdresse.Adresse1 = AZud.Adresse1.EnChaineChiffree(C);
  AAdresse.Adresse2 = AZud.Adresse2.EnChaineChiffree(C);
  AAdresse.Adresse3 = AZud.Adresse3.EnChaineChiffree(C);
  AAdresse.Adresse4 = AZud.Adresse4.EnChaineChiffree(C);
  AAdresse.CodePostal = AZud.CodePostal.EnChaineChiffree(C);
  AAdresse.Ville = NumeroDe(ABaseXiQV.Table<TXiLieu>(), AZud.IdentLieu, AXiObj, L);
  AAdresse.NumeroPays = NumeroDe(ABaseXiQV.Table<TXiPays>(), AZud.IdentPays, AXiObj, L);
  AAdresse.NumeroProvince = NumeroDe(ABaseXiQV.Table<TXiProvince>(), AZud.IdentProvince, AXiObj, L);
  return L;
}

TRef<IResultat> TAdresseZudHelper::AdresseToZudAdresse(TBaseXiQV& ABaseXiQV, const TObjet& AXiObj,
                                                      const TypeAdresse& AAdresse, TypeZudAdresse& AZud) {
  TRef<IResultat> L;
  AZud.Adresse1.DepuisChaineChiffree(AAdresse.Adresse1);
  AZud.Adresse2.DepuisChaineChiffree(AAdresse.Adresse2);
  AZud.Adresse3.DepuisChaineChiffree(AAdresse.Adresse3);
  AZud.Adresse4.DepuisChaineChiffree(AAdresse.Adresse4);
  AZud.CodePostal.DepuisChaineChiffree(AAdresse.CodePostal);
  AZud.IdentLieu = IdentDe(ABaseXiQV.Table<TXiLieu>(), AAdresse.Ville, AXiObj, L);
  AZud.IdentPays = IdentDe(ABaseXiQV.Table<TXiPays>(), AAdresse.NumeroPays, AXiObj, L);
  AZud.IdentProvince = IdentDe(ABaseXiQV.Table<TXiProvince>(), AAdresse.NumeroProvince, AXiObj, L);
  return L;
}

}  // namespace qv
