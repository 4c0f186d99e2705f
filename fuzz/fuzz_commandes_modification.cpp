// Arbitrary command streams played on a small base, as a receiver plays what the server
// broadcasts: each stream is played or refused with an error, without crash or leak, and
// the base stays consistent (idents non-zero and unique, the counter above them all, the
// stored form of every table reads back to the same table).
#include <cstdint>
#include <cstdlib>
#include <set>

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/ZudEssai_test.h"

namespace {

using namespace qv;
using namespace qv::essai_zud;

void Verifier(TXiCSEssai& ATable) {
  std::set<uint32_t> LIdents;
  for (uint32_t N : ATable) {
    const uint32_t LIdent = ATable.Contenu(N).Ident;
    if (LIdent == 0 || !LIdents.insert(LIdent).second || LIdent > ATable.CompteurIdent()) std::abort();
  }
  if (LIdents.size() != ATable.NombreArticles()) std::abort();
}

void VerifierRelecture(TZudXiEssai& AZud, TXiCSEssai& ATable, TZudXiEssai& ACopieZud, TXiCSEssai& ACopie) {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  AZud.Serialiser(*F, TFSTout::Instance());
  LFlux.SetPosition(0);
  ACopieZud.Deserialiser(*F, TFSTout::Instance());
  if (ACopie.Contenus() != ATable.Contenus() || LFlux.Position() != LFlux.Taille()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  TBaseEssai B;
  B.FT->Creer({0, 1, "un"});
  B.FT->Creer({0, 2, "deux"});
  B.FU->Creer({0, 3, "trois"});
  B.FEmis.clear();
  try {
    B.FCommandes->LireCommandes(TypeOctets(AData, AData + ATaille), nullptr, false);
  } catch (const Exception&) {
  }
  Verifier(*B.FT);
  Verifier(*B.FU);
  TBaseEssai C;
  VerifierRelecture(*B.FZudT, *B.FT, *C.FZudT, *C.FT);
  VerifierRelecture(*B.FZudU, *B.FU, *C.FZudU, *C.FU);
  return 0;
}
