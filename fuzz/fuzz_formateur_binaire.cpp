// Bytes from a peer read as results, exceptions and values through the binary formatter:
// any input is read or refused with an error, without crash, leak or oversized allocation.
#include <cstdint>
#include <string_view>

#include "core/base/Exceptions.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace {

using namespace qv;

void Lire(std::string_view AOctets, int AGenre) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  switch (AGenre) {
    case 0: F->LireInterface(TFSTout::Instance(), &TResultat::ClasseStatique()); break;
    case 1: ExceptionDepuisOctets(AOctets); break;
    case 2: F->GetMethodesParametrees().Lire<std::vector<std::string>>(); break;
    default: F->LireTableauEntiers(); F->LireBytes(); F->LireGuid(); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  const std::string_view LOctets(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  try {
    Lire(LOctets, AData[0] % 4);
  } catch (const qv::Exception&) {
  }
  return 0;
}
