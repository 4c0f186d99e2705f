// Enumerations and sets as integers through their descriptions, and the two refusals.
#include "comm/invocation/ConversionsRtti.h"

#include <gtest/gtest.h>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/base/Exceptions.h"

namespace qv {
namespace {

QV_ENUMERATION(TypeEssaiCouleur, ecRouge, ecVert, ecBleu)
using TypeEssaiCouleurs = TEnsemble<TypeEssaiCouleur, ecBleu>;

TEST(EnumereEnEntier, OrdinauxEtBitsDansLesLimites) {
  EXPECT_EQ(EnumereEnEntier(ecRouge), 0);
  EXPECT_EQ(EnumereEnEntier(ecBleu), 2);
  const TInfoType& LEnsemble = InfoType<TypeEssaiCouleurs>();
  EXPECT_EQ(EnumereEnEntier(0, LEnsemble), 0);
  EXPECT_EQ(EnumereEnEntier(7, LEnsemble), 7);
}

TEST(EnumereEnEntier, HorsLimitesOuAutreGenre) {
  struct TCas {
    const char* Nom;
    int64_t Valeur;
    const TInfoType* Info;
  };
  const TCas KHorsLimites[] = {
      {"ordinal past the last value", 3, &InfoType<TypeEssaiCouleur>()},
      {"negative ordinal", -1, &InfoType<TypeEssaiCouleur>()},
      {"bit past the last element", 8, &InfoType<TypeEssaiCouleurs>()},
      {"negative set", -1, &InfoType<TypeEssaiCouleurs>()},
  };
  for (const TCas& K : KHorsLimites) {
    SCOPED_TRACE(K.Nom);
    try {
      EnumereEnEntier(K.Valeur, *K.Info);
      ADD_FAILURE() << "no exception";
    } catch (const ERangeError& E) {
      EXPECT_STREQ(E.what(), "Valeur hors limites");
    }
  }
  try {
    EnumereEnEntier(1, InfoType<int32_t>());
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "AValeur doit être un énuméré ou un ensemble");
  }
}

}  // namespace
}  // namespace qv
