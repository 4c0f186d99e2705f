#include "core/base/Utf16.h"

namespace qv {
namespace {

// Length in bytes of the UTF-8 sequence starting with AOctet and the UTF-16 units it
// stands for; a malformed lead byte or a sequence cut short stands for one unit.
struct TSequence {
  size_t Octets;
  size_t Unites;
};

TSequence Sequence(std::string_view ATexte, size_t APos) {
  const auto C = static_cast<unsigned char>(ATexte[APos]);
  size_t LOctets = C < 0x80 ? 1 : (C >> 5) == 0x6 ? 2 : (C >> 4) == 0xE ? 3 : (C >> 3) == 0x1E ? 4 : 0;
  if (LOctets == 0 || APos + LOctets > ATexte.size()) return {1, 1};
  for (size_t I = 1; I < LOctets; ++I)
    if ((static_cast<unsigned char>(ATexte[APos + I]) & 0xC0) != 0x80) return {1, 1};
  return {LOctets, LOctets == 4 ? size_t{2} : size_t{1}};
}

}  // namespace

size_t LongueurUtf16(std::string_view ATexte) {
  size_t LUnites = 0;
  for (size_t P = 0; P < ATexte.size();) {
    const TSequence S = Sequence(ATexte, P);
    P += S.Octets;
    LUnites += S.Unites;
  }
  return LUnites;
}

size_t OctetsPourUnitesUtf16(std::string_view ATexte, size_t AUnites) {
  size_t LUnites = 0;
  size_t P = 0;
  while (P < ATexte.size()) {
    const TSequence S = Sequence(ATexte, P);
    if (LUnites + S.Unites > AUnites) break;
    LUnites += S.Unites;
    P += S.Octets;
  }
  return P;
}

}  // namespace qv
