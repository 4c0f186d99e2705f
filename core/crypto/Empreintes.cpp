#include "core/crypto/Empreintes.h"

#include <cstring>
#include <memory>

#include <openssl/err.h>

#include "core/base/Encodages.h"
#include "core/base/Formater.h"
#include "core/crypto/ContexteCryptographique.h"

namespace qv {

namespace {

constexpr size_t KTailleBlocFlux = 16384;
constexpr std::string_view KHexa = "0123456789ABCDEF";

[[noreturn]] void LeverErreurHachage(std::string_view AFonction) {
  const uint32_t LCode = static_cast<uint32_t>(ERR_get_error());
  ERR_clear_error();
  const char* LRaison = LCode ? ERR_reason_error_string(LCode) : nullptr;
  const std::string LTexte = LRaison ? LRaison : "erreur inconnue";
  throw Exception(Formater("Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s", {LCode, LTexte, AFonction}));
}

[[noreturn]] void LeverTailleInattendue() { throw Exception("La valeur de hachage n'a pas la taille attendue"); }

const EVP_MD* Algorithme(TypeAlgorithmeEmpreinte AAlgorithme) {
  const TContexteCryptographique& LContexte = TSingletonCryptographieMS::GetContexte();
  switch (AAlgorithme) {
    case TypeAlgorithmeEmpreinte::Md5: return LContexte.Md5;
    case TypeAlgorithmeEmpreinte::Sha1: return LContexte.Sha1;
    case TypeAlgorithmeEmpreinte::Sha256: return LContexte.Sha256;
  }
  throw EArgumentInvalide("Algorithme d'empreinte inconnu");
}

struct TLibererMdCtx {
  void operator()(EVP_MD_CTX* ACtx) const { EVP_MD_CTX_free(ACtx); }
};

std::string EnHexa(const uint8_t* AOctets, size_t ATaille) {
  std::string LTexte(ATaille * 2, '0');
  for (size_t I = 0; I < ATaille; ++I) {
    LTexte[2 * I] = KHexa[AOctets[I] >> 4];
    LTexte[2 * I + 1] = KHexa[AOctets[I] & 0x0F];
  }
  return LTexte;
}

int ValeurChiffreHexa(char ACar) {
  const size_t LPosition = KHexa.find(ACar);
  return LPosition == std::string_view::npos ? -1 : static_cast<int>(LPosition);
}

void DepuisHexa(std::string_view AChaine, uint8_t* AOctets, size_t ATaille) {
  if (AChaine.size() != ATaille * 2) throw EConvertError("Valeur héxadécimale incorrecte");
  for (size_t I = 0; I < ATaille; ++I) {
    const int LHaut = ValeurChiffreHexa(AChaine[2 * I]);
    const int LBas = ValeurChiffreHexa(AChaine[2 * I + 1]);
    if (LHaut < 0 || LBas < 0) throw EConvertError("Valeur héxadécimale incorrecte");
    AOctets[I] = static_cast<uint8_t>(LHaut * 16 + LBas);
  }
}

std::string Base64(const uint8_t* AOctets, size_t ATaille) {
  std::string LTexte(4 * ((ATaille + 2) / 3) + 1, '\0');
  const int LLongueur = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(LTexte.data()), AOctets, static_cast<int>(ATaille));
  LTexte.resize(static_cast<size_t>(LLongueur));
  return LTexte;
}

}  // namespace

void CalculerEmpreinte(TypeAlgorithmeEmpreinte AAlgorithme, const void* ABuffer, size_t ALongueur, void* AEmpreinte,
                       size_t ATailleAttendue) {
  const EVP_MD* LMd = Algorithme(AAlgorithme);
  if (static_cast<size_t>(EVP_MD_get_size(LMd)) != ATailleAttendue) LeverTailleInattendue();
  unsigned int LTaille = 0;
  if (EVP_Digest(ABuffer, ALongueur, static_cast<unsigned char*>(AEmpreinte), &LTaille, LMd, nullptr) != 1)
    LeverErreurHachage("EVP_Digest");
  if (LTaille != ATailleAttendue) LeverTailleInattendue();
}

void CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte AAlgorithme, std::istream& AFlux, void* AEmpreinte,
                           size_t ATailleAttendue) {
  const EVP_MD* LMd = Algorithme(AAlgorithme);
  if (static_cast<size_t>(EVP_MD_get_size(LMd)) != ATailleAttendue) LeverTailleInattendue();
  std::unique_ptr<EVP_MD_CTX, TLibererMdCtx> LCtx(EVP_MD_CTX_new());
  if (!LCtx) LeverErreurHachage("EVP_MD_CTX_new");
  if (EVP_DigestInit_ex(LCtx.get(), LMd, nullptr) != 1) LeverErreurHachage("EVP_DigestInit_ex");

  AFlux.clear();
  const std::streampos LPosition = AFlux.tellg();
  struct TRestaurer {
    std::istream& Flux;
    std::streampos Position;
    ~TRestaurer() {
      Flux.clear();
      Flux.seekg(Position);
    }
  } LRestaurer{AFlux, LPosition};

  AFlux.seekg(0, std::ios::end);
  std::streamoff LReste = AFlux.tellg();
  AFlux.seekg(0);
  if (!AFlux || LReste < 0) throw EReadError("Lecture du flux impossible");
  std::unique_ptr<char[]> LBloc(new char[KTailleBlocFlux]);
  while (LReste > 0) {
    const std::streamsize LALire = std::min<std::streamoff>(LReste, KTailleBlocFlux);
    AFlux.read(LBloc.get(), LALire);
    if (AFlux.gcount() != LALire) throw EReadError("Lecture du flux impossible");
    if (EVP_DigestUpdate(LCtx.get(), LBloc.get(), static_cast<size_t>(LALire)) != 1)
      LeverErreurHachage("EVP_DigestUpdate");
    LReste -= LALire;
  }
  unsigned int LTaille = 0;
  if (EVP_DigestFinal_ex(LCtx.get(), static_cast<unsigned char*>(AEmpreinte), &LTaille) != 1)
    LeverErreurHachage("EVP_DigestFinal_ex");
  if (LTaille != ATailleAttendue) LeverTailleInattendue();
}

TypeEmpreinteMd5 CalculerMd5(const void* ABuffer, size_t ALongueur) {
  TypeEmpreinteMd5 LEmpreinte;
  CalculerEmpreinte(TypeAlgorithmeEmpreinte::Md5, ABuffer, ALongueur, &LEmpreinte, sizeof(LEmpreinte));
  return LEmpreinte;
}
TypeEmpreinteMd5 CalculerMd5Octets(const TypeOctets& AOctets) { return CalculerMd5(AOctets.data(), AOctets.size()); }
TypeEmpreinteMd5 CalculerMd5Chaine(std::string_view AChaine) { return CalculerMd5(AChaine.data(), AChaine.size()); }
TypeEmpreinteMd5 EmpreinteMD5DeFlux(std::istream& AFlux) {
  TypeEmpreinteMd5 LEmpreinte;
  CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte::Md5, AFlux, &LEmpreinte, sizeof(LEmpreinte));
  return LEmpreinte;
}

TypeEmpreinteSha256 CalculerSha256(const void* ABuffer, size_t ALongueur) {
  TypeEmpreinteSha256 LEmpreinte;
  CalculerEmpreinte(TypeAlgorithmeEmpreinte::Sha256, ABuffer, ALongueur, LEmpreinte.data(), LEmpreinte.size());
  return LEmpreinte;
}
TypeEmpreinteSha256 CalculerSha256Octets(const TypeOctets& AOctets) {
  return CalculerSha256(AOctets.data(), AOctets.size());
}
TypeEmpreinteSha256 CalculerSha256Chaine(std::string_view AChaine) {
  return CalculerSha256(AChaine.data(), AChaine.size());
}
TypeEmpreinteSha256 CalculerSha256Flux(std::istream& AFlux) {
  TypeEmpreinteSha256 LEmpreinte;
  CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte::Sha256, AFlux, LEmpreinte.data(), LEmpreinte.size());
  return LEmpreinte;
}

TypeEmpreinteSha1 CalculerSha1Octets(const TypeOctets& AOctets) {
  TypeEmpreinteSha1 LEmpreinte;
  CalculerEmpreinte(TypeAlgorithmeEmpreinte::Sha1, AOctets.data(), AOctets.size(), LEmpreinte.Valeur.data(), 20);
  return LEmpreinte;
}
TypeEmpreinteSha1 CalculerSha1Chaine(std::string_view AChaine) {
  TypeEmpreinteSha1 LEmpreinte;
  CalculerEmpreinte(TypeAlgorithmeEmpreinte::Sha1, AChaine.data(), AChaine.size(), LEmpreinte.Valeur.data(), 20);
  return LEmpreinte;
}

std::string EmpreinteMd5EnChaine(const TypeEmpreinteMd5& AEmpreinte) {
  return EnHexa(reinterpret_cast<const uint8_t*>(&AEmpreinte), sizeof(AEmpreinte));
}
std::string EmpreinteSha1EnChaine(const TypeEmpreinteSha1& AEmpreinte) {
  return EnHexa(AEmpreinte.Valeur.data(), AEmpreinte.Valeur.size());
}
std::string EmpreinteSha256EnChaine(const TypeEmpreinteSha256& AEmpreinte) {
  return EnHexa(AEmpreinte.data(), AEmpreinte.size());
}

TypeEmpreinteMd5 ChaineEnEmpreinteMd5(std::string_view AChaine) {
  uint8_t LOctets[16];
  DepuisHexa(AChaine, LOctets, sizeof(LOctets));
  TypeEmpreinteMd5 LEmpreinte;
  std::memcpy(&LEmpreinte, LOctets, sizeof(LEmpreinte));
  return LEmpreinte;
}
TypeEmpreinteSha1 ChaineEnEmpreinteSha1(std::string_view AChaine) {
  TypeEmpreinteSha1 LEmpreinte;
  DepuisHexa(AChaine, LEmpreinte.Valeur.data(), LEmpreinte.Valeur.size());
  return LEmpreinte;
}
TypeEmpreinteSha256 ChaineEnEmpreinteSha256(std::string_view AChaine) {
  TypeEmpreinteSha256 LEmpreinte;
  DepuisHexa(AChaine, LEmpreinte.data(), LEmpreinte.size());
  return LEmpreinte;
}

std::string ChaineEnBase64(std::string_view AChaine) {
  // In the system's ANSI code page; a character outside it becomes one "?".
  const std::string LAnsi = EncodageDePage(0)->Encoder(AChaine);
  return Base64(reinterpret_cast<const uint8_t*>(LAnsi.data()), LAnsi.size());
}

std::string OctetsEnBase64Url(const TypeOctets& AOctets) {
  std::string LTexte = Base64(AOctets.data(), AOctets.size());
  while (!LTexte.empty() && LTexte.back() == '=') LTexte.pop_back();
  for (char& LCar : LTexte) {
    if (LCar == '+') LCar = '-';
    else if (LCar == '/') LCar = '_';
  }
  return LTexte;
}

}  // namespace qv
