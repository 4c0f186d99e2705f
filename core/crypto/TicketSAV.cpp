#include "core/crypto/TicketSAV.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include "core/base/Formater.h"
#include "core/crypto/FluxSecurise.h"

namespace qv {

namespace {

std::mutex GVerrou;
std::string GFichier;

}  // namespace

void DefinirFichierCertificatTicketSAV(const std::string& AFichier) {
  std::lock_guard LVerrou(GVerrou);
  GFichier = AFichier;
}

std::string FichierCertificatTicketSAV() {
  std::lock_guard LVerrou(GVerrou);
  return GFichier;
}

TRef<ICertificat> ChargerCertificatTicketSAV() {
  const std::string LFichier = FichierCertificatTicketSAV();
  if (LFichier.empty())
    throw Exception(Formater("Impossible de charger le certificat [0x%0:.8x] : %1:s",
                             {0u, "certificat des tickets de support non configuré"}));
  std::ifstream LFlux(LFichier, std::ios::binary);
  const TypeOctets LOctets{std::istreambuf_iterator<char>(LFlux), {}};
  return ChargerCertificat(LOctets);
}

TypeOctets ChiffrerTicketSAV(const TFluxMemoire& AStreamAChiffrer) {
  TFluxSecuriseChiffrementCryptoAPI LChiffrement(ChargerCertificatTicketSAV());
  TFluxMemoire LSortie;
  LChiffrement.ChiffrerDansStream(LSortie, AStreamAChiffrer, true);
  return LSortie.Octets();
}

}  // namespace qv
