// References of stored records whose table depends on a genre value: the base's
// association of that genre type with its tables gives the table, idents and numbers are
// converted in it, and a missing article is reported ("%s - IDENT = %d", "%s - Numero = %u")
// and read or written as 0.
#pragma once

#include <cstdint>
#include <string>

#include "core/serialisation/InfoType.h"
#include "core/serialisation/Resultat.h"

namespace qv {

class TZudXi;
class TXiClientServeur_;

// A client/server table as the reference conversions see it.
class TReferencesTable : public ITableReferences {
public:
  explicit TReferencesTable(TXiClientServeur_& ATable) : FTable(ATable) {}
  uint32_t NumeroDeIdent(int32_t AIdent) override;
  int32_t IdentDeNumero(uint32_t ANumero) override;
  std::string NomClasseTable() override;

private:
  TXiClientServeur_& FTable;
};

// The table the base associates with the genre of ordinal AGenre; nil when none.
TXiClientServeur_* TableDuGenre(const TZudXi& AZud, const TInfoType& AInfoGenre, int32_t AGenre);

uint32_t NumeroDepuisIdentParGenre(TZudXi& AZud, const TInfoType& AInfoGenre, int32_t AGenre, uint32_t AIdent,
                                   bool AIdentNulManquant, TRef<IResultat>& AResultat);
uint32_t IdentDepuisNumeroParGenre(TZudXi& AZud, const TInfoType& AInfoGenre, int32_t AGenre, uint32_t ANumero,
                                   bool ANumeroNulManquant, TRef<IResultat>& AResultat);

}  // namespace qv
