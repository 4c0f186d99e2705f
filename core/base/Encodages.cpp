#include "core/base/Encodages.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"

namespace qv {
namespace {

std::string NomSysteme(uint32_t ACodePage) {
  switch (ACodePage) {
    case 0: return "CP1252";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    case 20127: return "ASCII";
    case 65000: return "UTF-7";
    case 65001: return "UTF-8";
    default: break;
  }
  if (ACodePage >= 28591 && ACodePage <= 28605) return "ISO-8859-" + std::to_string(ACodePage - 28590);
  return "CP" + std::to_string(ACodePage);
}

class TIconv {
public:
  TIconv(const char* ADe, const char* AVers) : FHandle(iconv_open(AVers, ADe)) {}
  ~TIconv() {
    if (Valide()) iconv_close(FHandle);
  }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  bool Valide() const { return FHandle != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return FHandle; }

private:
  iconv_t FHandle;
};

// Length of the UTF-8 sequence that starts with AOctet (1 for a stray byte).
size_t LongueurSequence(unsigned char AOctet) {
  return AOctet < 0xC0 || AOctet >= 0xF8 ? 1 : AOctet < 0xE0 ? 2 : AOctet < 0xF0 ? 3 : 4;
}

constexpr std::string_view KCaractereRemplacement = "\xEF\xBF\xBD";

// UTF-16 decoded unit by unit rather than by iconv, which swallows the unit that follows a
// lone surrogate and so shifts the rest of the text: a lone surrogate becomes one U+FFFD and
// decoding goes on at the next unit; a high surrogate cut by the end of the bytes, or an odd
// last byte, gives one U+FFFD for the rest (the replacement Python's codec makes too).
std::string DecoderUtf16(std::string_view AOctets, bool AGrandBoutien) {
  const auto Unite = [&](size_t P) -> char32_t {
    const auto A = static_cast<unsigned char>(AOctets[P]);
    const auto B = static_cast<unsigned char>(AOctets[P + 1]);
    return AGrandBoutien ? (char32_t{A} << 8) | B : (char32_t{B} << 8) | A;
  };
  const auto EstHaut = [](char32_t U) { return U >= 0xD800 && U <= 0xDBFF; };
  const auto EstBas = [](char32_t U) { return U >= 0xDC00 && U <= 0xDFFF; };
  std::string R;
  R.reserve(AOctets.size() + AOctets.size() / 2);
  size_t P = 0;
  while (AOctets.size() - P >= 2) {
    char32_t C = Unite(P);
    P += 2;
    if (EstHaut(C)) {
      if (AOctets.size() - P < 2) {
        P = AOctets.size();
        R += KCaractereRemplacement;
        break;
      }
      const char32_t D = Unite(P);
      if (EstBas(D)) {
        C = 0x10000 + ((C - 0xD800) << 10) + (D - 0xDC00);
        P += 2;
      } else {
        C = 0xFFFD;
      }
    } else if (EstBas(C)) {
      C = 0xFFFD;
    }
    if (C < 0x80)
      R += static_cast<char>(C);
    else
      R += CaractereEnUtf8(C);
  }
  if (P < AOctets.size()) R += KCaractereRemplacement;
  return R;
}

}  // namespace

TEncodagePageCode::TEncodagePageCode(uint32_t ACodePage, bool APartage) : FCodePage(ACodePage), FPartage(APartage), FNomSysteme(NomSysteme(ACodePage)) {
  if (!TIconv(FNomSysteme.c_str(), "UTF-8").Valide())
    throw EArgumentInvalide(Formater("Page de codes non prise en charge : %d", {ACodePage}));
}

TEncodagePageCode::~TEncodagePageCode() = default;

std::string TEncodagePageCode::Preambule() const {
  switch (FCodePage) {
    case 65001: return "\xEF\xBB\xBF";
    case 1200: return "\xFF\xFE";
    case 1201: return "\xFE\xFF";
    default: return {};
  }
}

std::string TEncodagePageCode::Encoder(std::string_view ATexte) const {
  return Convertir(ATexte, "UTF-8", FNomSysteme.c_str(), Convertir("?", "UTF-8", FNomSysteme.c_str(), {}, true), true);
}

std::string TEncodagePageCode::Decoder(std::string_view AOctets) const {
  if (FCodePage == 1200 || FCodePage == 1201) return DecoderUtf16(AOctets, FCodePage == 1201);
  if (FCodePage == 65001) return Utf8AvecRemplacement(AOctets);
  return Convertir(AOctets, FNomSysteme.c_str(), "UTF-8", KCaractereRemplacement, false);
}

std::string TEncodagePageCode::Convertir(std::string_view AEntree, const char* ADe, const char* AVers, std::string_view ARemplacement,
                                 bool ASautParCaractere) const {
  TIconv LConvertisseur(ADe, AVers);
  std::string R;
  char LTampon[4096];
  char* LEntree = const_cast<char*>(AEntree.data());
  size_t LReste = AEntree.size();
  while (true) {
    char* LSortie = LTampon;
    size_t LPlace = sizeof(LTampon);
    const size_t N = LReste ? iconv(LConvertisseur.Handle(), &LEntree, &LReste, &LSortie, &LPlace)
                            : iconv(LConvertisseur.Handle(), nullptr, nullptr, &LSortie, &LPlace);
    const int LErreur = errno;
    R.append(LTampon, static_cast<size_t>(LSortie - LTampon));
    if (N != static_cast<size_t>(-1)) {
      if (LReste == 0) break;
      continue;
    }
    if (LErreur == E2BIG) continue;
    if (LReste == 0) break;
    // A character the target cannot hold, or bytes that are not of the source: replace
    // and go on after it.
    R += ARemplacement;
    const size_t LSaut = ASautParCaractere ? std::min(LReste, LongueurSequence(static_cast<unsigned char>(*LEntree))) : 1;
    LEntree += LSaut;
    LReste -= LSaut;
  }
  return R;
}

const TEncodage& EncodageFormateurAnsi() {
  struct TEncodageAnsi : TEncodage {
    std::string VersOctets(std::string_view ATexte) const override { return EncodageDePage(0)->Encoder(ATexte); }
    std::string DepuisOctets(std::string_view AOctets) const override { return EncodageDePage(0)->Decoder(AOctets); }
  };
  static const TEncodageAnsi LEncodage;
  return LEncodage;
}

TRefEncodage EncodageDePage(uint32_t ACodePage) {
  switch (ACodePage) {
    case 0:
    case 1200:
    case 1201:
    case 20127:
    case 65000:
    case 65001: {
      static std::mutex LVerrou;
      static std::map<uint32_t, TRefEncodage> LPartages;
      const std::lock_guard LGarde(LVerrou);
      TRefEncodage& E = LPartages[ACodePage];
      if (!E) E = std::make_shared<const TEncodagePageCode>(ACodePage, true);
      return E;
    }
    default:
      return std::make_shared<const TEncodagePageCode>(ACodePage, false);
  }
}

void LibererEncodage(TRefEncodage& AEncodage) { AEncodage.reset(); }

int32_t DetecterEncodage(std::string_view ABuffer, TRefEncodage& AEncodage, const TRefEncodage& ADefaut) {
  for (const uint32_t LPage : {65001u, 1200u, 1201u}) {
    TRefEncodage E = EncodageDePage(LPage);
    const std::string P = E->Preambule();
    if (ABuffer.starts_with(P)) {
      AEncodage = std::move(E);
      return static_cast<int32_t>(P.size());
    }
  }
  AEncodage = ADefaut;
  return 0;
}

std::string ConvertirParEncodage(std::string_view AChaine, const TEncodagePageCode& AEncodage) {
  return AEncodage.Decoder(AEncodage.Encoder(AChaine));
}

}  // namespace qv
