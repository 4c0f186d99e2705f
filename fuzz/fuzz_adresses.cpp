// Address texts come from settings, screens and peers: every reader either reads them or
// refuses them, and what it reads writes back and cuts into blocks without fault.
#include <sys/socket.h>

#include <cstdint>
#include <string>

#include "comm/transport/AdressesIp.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/base/Exceptions.h"
#include "core/serialisation/Resultat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  if (const auto LAdresse = qv::TIPAddress::Parse(LTexte)) {
    (void)LAdresse->ToString();
    (void)LAdresse->IsPrivate();
  }
  std::string LNormalise;
  (void)qv::TIPAddress::TryParse(LTexte, LNormalise);

  const qv::TypeAdresseIP LBloc = qv::TypeAdresseIP::FromString(LTexte);
  (void)LBloc.EnChaine();
  // The block's own range, and a range from the block's first address to its text's half.
  (void)qv::ConvertirInterval(LBloc.Premier(), LBloc.Dernier());
  (void)qv::ConvertirInterval(LBloc, qv::TypeAdresseIP::FromString(LTexte.substr(ATaille / 2)));
  (void)qv::Dans(LBloc, LBloc);

  qv::TPlagesAdressesIp LPlages;
  LPlages.Initialiser(LTexte);
  LPlages.Contient(qv::TIPAddress::Loopback().get());

  for (const int LFamille : {AF_INET, AF_INET6}) {
    try {
      (void)qv::AdresseIPVersChaine(qv::ChaineVersAdresseIP(LFamille, LTexte));
    } catch (const qv::Exception&) {
    }
  }
  return 0;
}
