// Delegation settings and federation metadata from outside: bytes read as the XML of CAS or
// WS-Federation settings (every format version), as their binary form, and as a provider's
// metadata document. Any input is read or refused with an error, without crash or leak.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Exceptions.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/XMLUtils.h"
#include "users/login/ParametresDelegationWsFed.h"

namespace {

using namespace qv;

void LireXml(std::string_view AOctets, bool ACas, int32_t AVersion) {
  const std::unique_ptr<TDocumentXml> LDocument = TDocumentXml::Charger(AOctets);
  TRef<IParametresDelegationAuthentification> L =
      ACas ? InterfaceDe<IParametresDelegationAuthentification>(TParametresDelegationCas::CreerVide())
           : InterfaceDe<IParametresDelegationAuthentification>(TParametresDelegationWsFed::CreerVide());
  L->LireXml(LDocument->Racine(), AVersion);
  const std::unique_ptr<TDocumentXml> LSortie = TXMLUtils::NouveauDocumentAvecRacine("D");
  L->EcrireXml(LSortie->Racine(), true);
}

void LireBinaire(std::string_view AOctets) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IInterface> L = F->LireInterface(TFSTout::Instance(), ClasseDe<TParametresDelegationAuthentification>());
  AbandonnerObjetLu(std::move(L));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  static const auto LClasses = qv::DeclarerClassesParametresDelegation();
  if (ATaille == 0) return 0;
  const std::string_view LOctets(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  try {
    switch (AData[0] % 4) {
      case 0: LireXml(LOctets, true, 2 + AData[0] / 4 % 3); break;
      case 1: LireXml(LOctets, false, 2 + AData[0] / 4 % 3); break;
      case 2: LireBinaire(LOctets); break;
      default: qv::TInterpreteurMetadataWsFed::InterpreterTexte(LOctets); break;
    }
  } catch (const qv::Exception&) {
  }
  return 0;
}
