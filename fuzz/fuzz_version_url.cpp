// Versions and URLs arrive from peers, update services, settings files and requests: every
// reader either reads them or refuses them, never crashes. The first byte picks the reader.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/files/CodageUrl.h"
#include "core/base/Exceptions.h"
#include "core/base/Flux.h"
#include "core/base/Version.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/DocumentXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  const std::string LTexte(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  qv::TypeVersion LVersion;
  try {
    switch (AData[0] % 6) {
      case 0:
        LVersion = qv::TypeVersion::DepuisOctets(std::span<const uint8_t>(AData + 1, ATaille - 1));
        if (qv::TypeVersion::DepuisOctets(LVersion.EnOctets()) != LVersion) __builtin_trap();
        break;
      case 1:
        if (qv::TypeVersion::TryDepuisChaine(LTexte, LVersion) && LVersion.Numeros.size() > LTexte.size()) __builtin_trap();
        break;
      case 2: {
        qv::TFluxMemoire LFlux(LTexte);
        std::unique_ptr<qv::TBinaryFormatter, qv::TLibererObjet> F{
            qv::Creer<qv::TBinaryFormatter>(qv::TEncodage::UTF8(), &LFlux, false)};
        LVersion.Deserialiser(*F);
        break;
      }
      case 3:
        LVersion.DeserialiserDepuisXml(qv::TDocumentXml::Charger(LTexte)->Racine());
        break;
      case 4: {
        qv::TypeParametresUrl LParametres;
        LParametres.Ajouter(LTexte);
        LParametres.EnChaine();
        qv::CombinerUrl(LTexte, LTexte, false);
        break;
      }
      default: {
        std::string LUrl = LTexte;
        const size_t LEgal = LTexte.find('=');
        qv::ExtraireParametreUrl(LTexte.substr(0, LEgal == std::string::npos ? 1 : LEgal), LUrl, true);
        if (qv::DecoderParametreUrl(qv::EncoderComposantUrl(LTexte)) != qv::DecoderParametreUrl(qv::EncoderParametreUrl(LTexte)))
          __builtin_trap();
        break;
      }
    }
  } catch (const qv::Exception&) {
  }
  return 0;
}
