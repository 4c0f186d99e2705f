#include "core/crypto/ChiffreurClientServeur.h"

#include <cstring>

#include "core/crypto/Empreintes.h"

namespace qv {

namespace {

constexpr size_t KPositionDigest = 16;
constexpr size_t KPositionTailleTotale = 32;
constexpr size_t KPositionTailleClaire = 36;

int32_t LireEntier(const uint8_t* AOctets) {
  const uint32_t LValeur = uint32_t{AOctets[0]} | uint32_t{AOctets[1]} << 8 | uint32_t{AOctets[2]} << 16 |
                           uint32_t{AOctets[3]} << 24;
  return static_cast<int32_t>(LValeur);
}

void EcrireEntier(uint8_t* AOctets, int32_t AValeur) {
  const auto LValeur = static_cast<uint32_t>(AValeur);
  for (int I = 0; I < 4; ++I) AOctets[I] = static_cast<uint8_t>(LValeur >> (8 * I));
}

}  // namespace

TChiffreurClientServeur* TChiffreurClientServeur::CreateAvecCle(std::string_view ACle) {
  return Creer<TChiffreurClientServeur>(TChiffreurAES128::Create(ACle, KModeCBC));
}

int32_t TChiffreurClientServeur::TailleApresChiffrement(int32_t ATailleDonneesEnClair) {
  const int32_t LTaille = TChiffreurAES::TailleApresChiffrementAES(ATailleDonneesEnClair);
  if (LTaille > INT32_MAX - KTailleEntete) throw EExceptionChiffrement(0);
  return LTaille + KTailleEntete;
}

int32_t TChiffreurClientServeur::TailleApresDechiffrement(const void* ADonneesChiffrees,
                                                          int32_t ATailleDonneesChiffrees) {
  if (!ADonneesChiffrees || ATailleDonneesChiffrees < KTailleEntete) throw EExceptionChiffrement(0);
  const auto* LBloc = static_cast<const uint8_t*>(ADonneesChiffrees);
  const int32_t LTailleTotale = LireEntier(LBloc + KPositionTailleTotale);
  const int32_t LTailleClaire = LireEntier(LBloc + KPositionTailleClaire);
  // A negative clear size would otherwise pass the size rule below ((-1 | 15) + 1 = 0).
  if (LTailleTotale != ATailleDonneesChiffrees || LTailleClaire < 0 ||
      LTailleClaire > INT32_MAX - 2 * KTailleEntete ||
      ATailleDonneesChiffrees != TailleApresChiffrement(LTailleClaire))
    throw EExceptionChiffrement(0);
  return LTailleClaire;
}

void TChiffreurClientServeur::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, void* AChiffre,
                                       int32_t ATailleChiffre) {
  if (ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer)) throw EExceptionChiffrement(0);
  auto* LBloc = static_cast<uint8_t*>(AChiffre);
  GenererOctetsAleatoires(LBloc, 16);
  const TypeEmpreinteMd5 LDigest = CalculerMd5(AAChiffrer, static_cast<size_t>(ATailleAChiffrer));
  std::memcpy(LBloc + KPositionDigest, &LDigest, 16);
  EcrireEntier(LBloc + KPositionTailleTotale, ATailleChiffre);
  EcrireEntier(LBloc + KPositionTailleClaire, ATailleAChiffrer);
  FChiffreur->SetIV(TypeOctets(LBloc, LBloc + 16));
  FChiffreur->ChiffrerBuffer(AAChiffrer, ATailleAChiffrer, LBloc + KTailleEntete, ATailleChiffre - KTailleEntete);
}

bool TChiffreurClientServeur::TryDechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre,
                                            int32_t ATailleDechiffre) {
  if (ATailleDechiffre != TailleApresDechiffrement(AADechiffrer, ATailleADechiffrer)) throw EExceptionChiffrement(0);
  const auto* LBloc = static_cast<const uint8_t*>(AADechiffrer);
  FChiffreur->SetIV(TypeOctets(LBloc, LBloc + 16));
  TypeOctets LClair;
  if (!FChiffreur->TryDechiffrer(LBloc + KTailleEntete, ATailleADechiffrer - KTailleEntete, LClair)) return false;
  if (LClair.size() != static_cast<size_t>(ATailleDechiffre)) return false;
  const TypeEmpreinteMd5 LDigest = CalculerMd5(LClair.data(), LClair.size());
  if (std::memcmp(&LDigest, LBloc + KPositionDigest, 16) != 0) return false;
  if (!LClair.empty()) std::memcpy(ADechiffre, LClair.data(), LClair.size());
  return true;
}

}  // namespace qv
