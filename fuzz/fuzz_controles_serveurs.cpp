// Arbitrary bytes read as the count checks and run-time sections the users base streams after
// itself, against a small users base (three data servers, two secondary servers): the
// reader must refuse a misaligned stream with an exception, never read more entries than
// the tables have articles, and never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "users/base/BaseUTIEssai_test.h"

namespace {

using namespace qv;

void Remplir(essai_uti::TBaseUTIEssai& ABase) {
  TXiServeurDonnees& S = *ABase.T().ServeursDonnees();
  uint32_t LPremier = 0;
  for (const char* LNom : {"A", "B", "C"}) {
    TypeServeurDonnees L;
    S.InitialiserArticle(L);
    L.GUID = LNom;
    L.NomSysteme = LNom;
    const uint32_t N = S.Ajouter(L);
    if (LPremier == 0) LPremier = N;
  }
  for (const char* LNom : {"X", "Y"}) {
    TypeServeurSecondaire L;
    ABase.T().ServeursSecondaires()->InitialiserArticle(L);
    L.GUID = LNom;
    L.NumeroServeurDonnees = LPremier;
    ABase.T().ServeursSecondaires()->Ajouter(L);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const TypeOctets L(AOctets, AOctets + ATaille);
  try {
    essai_uti::TBaseUTIEssai LBase;
    LBase.PreparerLecture(essai_uti::KVersionUTI);
    Remplir(LBase);
    essai_uti::Lire(L, [&](IFormatter& F) { LBase.B().LireControlesServeurs(F); });
  } catch (const std::exception&) {
  }
  return 0;
}
