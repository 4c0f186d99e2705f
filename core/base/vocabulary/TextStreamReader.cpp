#include "core/base/vocabulary/TextStreamReader.h"

#include "core/base/Encodage.h"
#include "core/base/Exceptions.h"
#include "core/base/Chaines.h"
#include "core/base/Encodages.h"

namespace qv {

namespace {
// The largest stream read as text at once.
constexpr int64_t CTailleMaxTexte = int64_t{1} << 30;

std::string DepuisUtf16(std::string_view AOctets, bool AGrosBoutiste) {
  if (AOctets.size() % 2 != 0) throw EEncodingError("Texte UTF-16 tronqué");
  const auto Unite = [&](size_t I) -> char32_t {
    const auto A = static_cast<unsigned char>(AOctets[I]), B = static_cast<unsigned char>(AOctets[I + 1]);
    return AGrosBoutiste ? (A << 8 | B) : (B << 8 | A);
  };
  std::u32string L;
  for (size_t I = 0; I < AOctets.size(); I += 2) {
    char32_t C = Unite(I);
    if (C >= 0xDC00 && C <= 0xDFFF) throw EEncodingError("Texte UTF-16 invalide");
    if (C >= 0xD800 && C <= 0xDBFF) {
      if (I + 3 >= AOctets.size()) throw EEncodingError("Texte UTF-16 invalide");
      const char32_t D = Unite(I + 2);
      if (D < 0xDC00 || D > 0xDFFF) throw EEncodingError("Texte UTF-16 invalide");
      C = 0x10000 + ((C - 0xD800) << 10) + (D - 0xDC00);
      I += 2;
    }
    L += C;
  }
  return EnUtf8(L);
}

std::vector<std::string> DecouperLignes(std::string_view ATexte) {
  std::vector<std::string> L;
  size_t LDebut = 0;
  for (size_t I = 0; I < ATexte.size(); ++I) {
    if (ATexte[I] != '\r' && ATexte[I] != '\n') continue;
    L.emplace_back(ATexte.substr(LDebut, I - LDebut));
    if (ATexte[I] == '\r' && I + 1 < ATexte.size() && ATexte[I + 1] == '\n') ++I;
    LDebut = I + 1;
  }
  if (LDebut < ATexte.size()) L.emplace_back(ATexte.substr(LDebut));
  return L;
}
}  // namespace

std::string DecoderTexte(std::string_view AOctets, TypeEncodageTexte AEncodingSiPasBOM) {
  if (AOctets.starts_with("\xEF\xBB\xBF")) return TEncodage::UTF8().DepuisOctets(AOctets.substr(3));
  if (AOctets.starts_with("\xFF\xFE")) return DepuisUtf16(AOctets.substr(2), false);
  if (AOctets.starts_with("\xFE\xFF")) return DepuisUtf16(AOctets.substr(2), true);
  switch (AEncodingSiPasBOM) {
    case TypeEncodageTexte::Utf8: return TEncodage::UTF8().DepuisOctets(AOctets);
    case TypeEncodageTexte::Utf16LE: return DepuisUtf16(AOctets, false);
    case TypeEncodageTexte::Utf16BE: return DepuisUtf16(AOctets, true);
    case TypeEncodageTexte::Ansi: break;
  }
  return EncodageDePage(0)->Decoder(AOctets);
}

TTextStreamReader::TTextStreamReader(TFlux& AStream, TypeEncodageTexte AEncodingSiPasBOM)
    : FStream(AStream), FDefaultEncoding(AEncodingSiPasBOM) {
  Rembobiner();
}

void TTextStreamReader::Rembobiner() {
  FStream.SetPosition(0);
  FStrs.clear();
  FCharge = false;
  FCurseur = 0;
}

void TTextStreamReader::Charger() {
  if (FCharge) return;
  const int64_t LTaille = FStream.Taille() - FStream.Position();
  if (LTaille > CTailleMaxTexte) throw EReadError("Flux de texte trop volumineux");
  std::string LOctets(static_cast<size_t>(LTaille > 0 ? LTaille : 0), '\0');
  LOctets.resize(static_cast<size_t>(FStream.Lire(LOctets.data(), static_cast<int64_t>(LOctets.size()))));
  FStrs = DecouperLignes(DecoderTexte(LOctets, FDefaultEncoding));
  FCharge = true;
}

std::string TTextStreamReader::ReadLine() {
  Charger();
  return FCurseur < FStrs.size() ? FStrs[FCurseur++] : std::string();
}

size_t TTextStreamReader::GetNbLignes() {
  Charger();
  return FStrs.size();
}

}  // namespace qv
