// References to banner models come from document texts: any text gives a model number (0 or
// an existing model this product may use) or the one refusal of an origin out of range.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "base/tables/TableQV_ModeleBanniere.h"
#include "core/base/Exceptions.h"

namespace {

qv::TXiModeleBanniere& Modeles() {
  static const std::unique_ptr<qv::TXiModeleBanniere, qv::TLibererObjet> L = [] {
    std::unique_ptr<qv::TXiModeleBanniere, qv::TLibererObjet> T(qv::Creer<qv::TXiModeleBanniere>());
    const uint32_t KQV = qv::TXiModeleBanniere::KProduitsQV;
    T->Ajouter({0, qv::OCMB_Entete, 0, "Logo école", KQV, qv::TCMB_EnteteFige, {}});
    T->Ajouter({0, qv::OCMB_PiedDePage, 0, "Pied", KQV, qv::TCMB_Libre, {}});
    T->Ajouter({0, qv::OCMB_EnteteVerticale, 0, "Autre produit", 1, qv::TCMB_Libre, {}});
    return T;
  }();
  return *L;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LReference(reinterpret_cast<const char*>(AData), ATaille);
  qv::TXiModeleBanniere& T = Modeles();
  bool LEnteteFige = true;
  try {
    const uint32_t N = T.ModeleDeReference(LReference, LEnteteFige);
    if (N != 0 && !T.Existe(N)) __builtin_trap();
    if (N == 3) __builtin_trap();  // another product's model
    if (LEnteteFige && N != 1) __builtin_trap();
  } catch (const qv::ERangeError& E) {
    if (std::strcmp(E.what(), "Valeur hors limites") != 0) __builtin_trap();
  }
  return 0;
}
