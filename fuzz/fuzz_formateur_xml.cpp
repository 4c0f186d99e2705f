// Documents from outside read through the XML formatter and values read from their text
// forms: any input is read or refused with an error, without crash, leak or oversized
// allocation.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Exceptions.h"
#include "core/serialisation/FormateurXml.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/Resultat.h"

namespace {

using namespace qv;

void Lire(std::string_view AOctets, int AGenre) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TFormateurXml, TLibererObjet> F(Creer<TFormateurXml>(&LFlux, false));
  const std::string LTexte(AOctets);
  switch (AGenre) {
    case 0: F->LireInterface(TFSTout::Instance(), &TResultat::ClasseStatique()); break;
    case 1: F->LireDebutElement("A"); F->LireTableauEntiers(); F->LireBytes(); F->LireGuid(); F->LireChar(); break;
    case 2: F->GetMethodesParametrees().Lire<std::vector<std::string>>(); F->LireDouble(); F->LireDateTime(); break;
    default:
      try { TexteValeur::LireDouble(LTexte); } catch (const Exception&) {}
      try { TexteValeur::LireDateTime(LTexte); } catch (const Exception&) {}
      TexteValeur::LireBase64(LTexte);
      break;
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
