// Byte streams: TFlux is the sequential, seekable byte stream that formatters, base files
// and archives read and write; TFluxMemoire keeps its bytes in memory.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Objet.h"

namespace qv {

class TFlux : public TObjet {
public:
  // Reads at most ACompte bytes at the position and moves past them; returns how many.
  virtual int64_t Lire(void* ATampon, int64_t ACompte) = 0;
  // Writes ACompte bytes at the position and moves past them; returns how many.
  virtual int64_t Ecrire(const void* ATampon, int64_t ACompte) = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t APosition) = 0;
  virtual int64_t Taille() const = 0;
  virtual void SetTaille(int64_t ATaille) = 0;
  // Makes room for ATaille bytes in all; only memory streams act on it.
  virtual void AjusterCapacite(int64_t) {}

  int64_t Restant() const { return Taille() - Position(); }
};

// Final, and its reads and writes inline: formatters over memory call them directly, a few
// bytes at a time, when they build or read whole base images.
class TFluxMemoire final : public TFlux {
public:
  TFluxMemoire() = default;
  explicit TFluxMemoire(std::string_view AOctets) : FOctets(AOctets.begin(), AOctets.end()) {}

  int64_t Lire(void* ATampon, int64_t ACompte) override {
    const int64_t N = std::clamp<int64_t>(Taille() - FPosition, 0, std::max<int64_t>(ACompte, 0));
    if (N > 0) std::memcpy(ATampon, FOctets.data() + FPosition, static_cast<size_t>(N));
    FPosition += N;
    return N;
  }
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override {
    if (ACompte <= 0) return 0;
    const auto* LOctets = static_cast<const uint8_t*>(ATampon);
    // Appending is the common case: the bytes go in directly, without first zero-filling
    // the room they take.
    if (static_cast<size_t>(FPosition) == FOctets.size())
      FOctets.insert(FOctets.end(), LOctets, LOctets + ACompte);
    else
      EcrireAuMilieu(LOctets, ACompte);
    FPosition += ACompte;
    return ACompte;
  }
  int64_t Position() const override { return FPosition; }
  void SetPosition(int64_t APosition) override { FPosition = APosition < 0 ? 0 : APosition; }
  int64_t Taille() const override { return static_cast<int64_t>(FOctets.size()); }
  void SetTaille(int64_t ATaille) override;
  void AjusterCapacite(int64_t ATaille) override;

  const std::vector<uint8_t>& Octets() const { return FOctets; }
  std::string EnChaine() const { return std::string(FOctets.begin(), FOctets.end()); }

private:
  void EcrireAuMilieu(const uint8_t* AOctets, int64_t ACompte);

  std::vector<uint8_t> FOctets;
  int64_t FPosition = 0;
};

}  // namespace qv
