#include "core/crypto/ChiffreurClientServeur.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/crypto/OutilExterne_test.h"

namespace qv {
namespace {

using test::EnTexte;
using test::ExecuterOutil;

using TChiffreurCS = std::unique_ptr<TChiffreurClientServeur, TLibererObjet>;

TypeOctets Chiffrer(TChiffreurClientServeur& AChiffreur, const TypeOctets& AClair) {
  TypeOctets LBloc(static_cast<size_t>(TChiffreurClientServeur::TailleApresChiffrement(static_cast<int32_t>(AClair.size()))));
  AChiffreur.Chiffrer(AClair.data(), static_cast<int32_t>(AClair.size()), LBloc.data(), static_cast<int32_t>(LBloc.size()));
  return LBloc;
}

// The clear bytes, or nothing when the block is refused; the receiver sizes its buffer
// from the header first.
std::optional<TypeOctets> Dechiffrer(TChiffreurClientServeur& AChiffreur, const TypeOctets& ABloc) {
  const int32_t LTaille =
      TChiffreurClientServeur::TailleApresDechiffrement(ABloc.data(), static_cast<int32_t>(ABloc.size()));
  TypeOctets LClair(static_cast<size_t>(LTaille), 0xEE);
  if (!AChiffreur.TryDechiffrer(ABloc.data(), static_cast<int32_t>(ABloc.size()), LClair.data(), LTaille)) {
    EXPECT_EQ(LClair, TypeOctets(static_cast<size_t>(LTaille), 0xEE));
    return std::nullopt;
  }
  return LClair;
}

class ChiffreurClientServeur : public ::testing::Test {
protected:
  TChiffreurCS FChiffreur{TChiffreurClientServeur::CreateAvecCle("jeton-de-connexion")};
};

TEST_F(ChiffreurClientServeur, BlockSizesAndRoundTrips) {
  const struct {
    size_t Clair, Bloc;
  } LCas[] = {{0, 56}, {1, 56}, {15, 56}, {16, 72}, {17, 72}, {1000, 1048}};
  for (const auto& C : LCas) {
    TypeOctets LClair(C.Clair);
    for (size_t I = 0; I < C.Clair; ++I) LClair[I] = static_cast<uint8_t>(I);
    const TypeOctets LBloc = Chiffrer(*FChiffreur, LClair);
    EXPECT_EQ(LBloc.size(), C.Bloc);
    EXPECT_EQ(Dechiffrer(*FChiffreur, LBloc), LClair);
  }
}

TEST_F(ChiffreurClientServeur, EachBlockDrawsItsVector) {
  const TypeOctets LClair(16, 'a');
  const TypeOctets LPremier = Chiffrer(*FChiffreur, LClair);
  const TypeOctets LSecond = Chiffrer(*FChiffreur, LClair);
  EXPECT_NE(TypeOctets(LPremier.begin(), LPremier.begin() + 16), TypeOctets(LSecond.begin(), LSecond.begin() + 16));
  EXPECT_NE(TypeOctets(LPremier.begin() + 40, LPremier.end()), TypeOctets(LSecond.begin() + 40, LSecond.end()));
  EXPECT_EQ(Dechiffrer(*FChiffreur, LPremier), LClair);
  EXPECT_EQ(Dechiffrer(*FChiffreur, LSecond), LClair);
}

TEST_F(ChiffreurClientServeur, DamageOrAnotherKeyIsRefusedWithoutException) {
  const TypeOctets LBloc = Chiffrer(*FChiffreur, TypeOctets(16, 'z'));
  for (size_t LPosition : {size_t{0}, size_t{16}, size_t{31}, size_t{40}, LBloc.size() - 1}) {
    TypeOctets LAbime = LBloc;
    LAbime[LPosition] ^= 0x01;
    EXPECT_EQ(Dechiffrer(*FChiffreur, LAbime), std::nullopt) << LPosition;
  }
  TChiffreurCS LAutre(TChiffreurClientServeur::CreateAvecCle("autre-jeton"));
  EXPECT_EQ(Dechiffrer(*LAutre, LBloc), std::nullopt);
}

TEST_F(ChiffreurClientServeur, InconsistentHeadersRaise) {
  const TypeOctets LBloc = Chiffrer(*FChiffreur, TypeOctets(16, 'z'));
  const auto LTaille = [](const TypeOctets& ABloc) {
    return TChiffreurClientServeur::TailleApresDechiffrement(ABloc.data(), static_cast<int32_t>(ABloc.size()));
  };
  TypeOctets LTotale = LBloc;
  LTotale[32] ^= 0x10;
  TypeOctets LClaire = LBloc;
  LClaire[36] = 40;
  TypeOctets LNegative(56, 0);
  LNegative[32] = 56;
  LNegative[36] = LNegative[37] = LNegative[38] = LNegative[39] = 0xFF;  // clear size -1
  TypeOctets LCourt(LBloc.begin(), LBloc.begin() + 39);
  for (const TypeOctets* LMauvais : {&LTotale, &LClaire, &LNegative, &LCourt})
    EXPECT_THROW(LTaille(*LMauvais), EExceptionChiffrement);

  TypeOctets LClair(15);
  EXPECT_THROW(FChiffreur->TryDechiffrer(LBloc.data(), static_cast<int32_t>(LBloc.size()), LClair.data(), 15),
               EExceptionChiffrement);
  TypeOctets LPetit(71);
  EXPECT_THROW(FChiffreur->Chiffrer(LClair.data(), 16, LPetit.data(), 71), EExceptionChiffrement);
}

TEST_F(ChiffreurClientServeur, OpenedByAnIndependentReader) {
  const std::string LLecteur = R"PY(
import sys, struct, hashlib, subprocess
b = sys.stdin.buffer.read()
iv, digest, total, clair = b[:16], b[16:32], *struct.unpack('<ii', b[32:40])
assert total == len(b)
key = hashlib.md5('jeton-de-connexion'.encode('utf-8')).hexdigest()
out = subprocess.run(['openssl', 'enc', '-d', '-aes-128-cbc', '-K', key, '-iv', iv.hex()],
                     input=b[40:], capture_output=True, check=True).stdout
assert len(out) == clair and hashlib.md5(out).digest() == digest
sys.stdout.write(out.decode('utf-8'))
)PY";
  const std::string LMessage = "Données confiées au client : 42 €";
  const TypeOctets LBloc = Chiffrer(*FChiffreur, TypeOctets(LMessage.begin(), LMessage.end()));
  EXPECT_EQ(EnTexte(ExecuterOutil("python3 -c \"$(cat <<'FIN'\n" + LLecteur + "\nFIN\n)\"", LBloc)), LMessage);
}

}  // namespace
}  // namespace qv
