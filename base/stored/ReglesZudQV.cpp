#include "base/stored/ReglesZudQV.h"

#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Ressource.h"
#include <optional>

#include "core/base/Formater.h"

namespace qv {

void ErreurValeurHorsType(TContexteReglesZudQV& C, const char* AChamp, int64_t AValeur) {
  C.Zud.ErreurConversion(C.Resultat, Formater("Champ %s : valeur %d hors de son type", {AChamp, AValeur}));
}

TXiClientServeur_* TableReferenceeZudQV(const TZudXi& AZud, TClassXiCS AClasse) {
  return AZud.BaseXi ? AZud.BaseXi->ChercherTable(AClasse) : nullptr;
}

namespace regles_zud {

uint32_t NumeroDepuisIdent(TContexteReglesZudQV& C, TXiClientServeur_* ATable, uint32_t AIdent, Charge ARegle,
                           TDefautReference ADefaut) {
  std::optional<TReferencesTable> LTable;
  if (ATable) LTable.emplace(*ATable);
  ITableReferences* L = LTable ? &*LTable : nullptr;
  const auto LIdent = static_cast<int32_t>(AIdent);
  switch (ARegle) {
    case Charge::Obligatoire: return NumeroArticleDepuisIdent(L, LIdent, true, &C.Zud, C.Resultat);
    case Charge::Optionnelle: return NumeroArticleDepuisIdent(L, LIdent, false, &C.Zud, C.Resultat);
    case Charge::Tolerante: return NumeroArticleDepuisIdent(L, LIdent, false, &C.Zud, C.Resultat, true, 0);
    case Charge::Defaut:
      return NumeroArticleDepuisIdent(L, LIdent, true, &C.Zud, C.Resultat, true, ADefaut ? ADefaut(C.Zud) : 0);
    case Charge::DefautSiInconnu:
      if (LIdent == 0) return 0;
      return NumeroArticleDepuisIdent(L, LIdent, false, &C.Zud, C.Resultat, true, ADefaut ? ADefaut(C.Zud) : 0);
  }
  return 0;
}

uint32_t IdentDepuisNumero(TContexteReglesZudQV& C, TXiClientServeur_* ATable, uint32_t ANumero, Sauve ARegle) {
  std::optional<TReferencesTable> LTable;
  if (ATable) LTable.emplace(*ATable);
  return static_cast<uint32_t>(
      IdentArticleDepuisNumero(LTable ? &*LTable : nullptr, ANumero, ARegle == Sauve::Obligatoire, C.Zud, C.Resultat));
}

TXiClientServeur_* TableDuModifiant(const TZudXi& AZud, TypeGenreModifiant AGenre) {
  switch (AGenre) {
    case dmUtilisateur: return TableReferenceeZudQV(AZud, &TXiCopieUtilisateur::ClasseStatique());
    case dmRessource: return TableReferenceeZudQV(AZud, &TXiRessource::ClasseStatique());
    default: return nullptr;
  }
}

}  // namespace regles_zud

}  // namespace qv
