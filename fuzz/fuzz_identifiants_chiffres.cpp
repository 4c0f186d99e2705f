// Settings, answers, older users bases and mail texts bring credentials in their text and
// stored forms, and clients send compressed bodies: any input is read or refused with an
// exception of the system, never a crash, and inflating never passes its bound. The first
// byte chooses the reader.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/base/CompressionOctets.h"
#include "core/base/vocabulary/TextesPersonnes.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/crypto/SecurisationCompte.h"

namespace {

constexpr size_t KTailleMaxEssai = size_t{1} << 20;

template <class T>
void Lire(const T& AValeur) {
  try {
    (void)AValeur.EnClair();
    (void)AValeur.MemeValeurQue(AValeur);
    (void)AValeur.MemeValeurQue("x");
  } catch (const qv::Exception&) {
  }
}

void Essayer(uint8_t AChoix, const uint8_t* AData, size_t ATaille) {
  const std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  switch (AChoix % 9) {
    case 0:
      Lire(qv::TypeLoginChiffre::CreateHexa(LTexte));
      break;
    case 1:
      if (ATaille >= sizeof(qv::TypeLoginChiffreV1)) {
        qv::TypeLoginChiffreV1 L;
        std::memcpy(L.data(), AData, sizeof(L));
        Lire(qv::TypeLoginChiffre::DepuisV1(L));
      }
      break;
    case 2:
      if (ATaille >= sizeof(qv::TypeMotDePasseChiffreV1)) {
        qv::TypeMotDePasseChiffreV1 L;
        std::memcpy(L.data(), AData, sizeof(L));
        Lire(qv::TypeMotDePasseChiffre::DepuisV1(L));
      }
      break;
    case 3: {
      const qv::TypeMotDePasseChiffreV2 L{qv::TypeOctets(AData, AData + ATaille), ATaille > 0 ? AData[0] : 0u};
      const qv::TypeMotDePasseChiffre M = qv::TypeMotDePasseChiffre::DepuisV2(L);
      Lire(M);
      (void)qv::TypeMotDePasseChiffre::CreateHexa(M.EnHexa());
      break;
    }
    case 4: {
      const qv::TypeNomEtAdresseEMail L = qv::TypeNomEtAdresseEMail::DepuisTexte(LTexte);
      (void)qv::TypeNomEtAdresseEMail::DepuisTexte(L.EnTexte());
      qv::TypeInfosSecurisationCompte I;
      I.AffecterEmail(LTexte);
      break;
    }
    default: {
      qv::TypeOctets L(AData, AData + ATaille);
      qv::DecompresserOctets(L, static_cast<qv::TypeFormatCompression>(AChoix % 9 - 5), KTailleMaxEssai);
      if (L.size() > KTailleMaxEssai) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  try {
    Essayer(AData[0], AData + 1, ATaille - 1);
  } catch (const qv::Exception&) {
  }
  return 0;
}
