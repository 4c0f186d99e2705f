// Byte streams: TFlux is the sequential, seekable byte stream that formatters, base files
// and archives read and write; TFluxMemoire keeps its bytes in memory.
#pragma once

#include <cstdint>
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

class TFluxMemoire : public TFlux {
public:
  TFluxMemoire() = default;
  explicit TFluxMemoire(std::string_view AOctets) : FOctets(AOctets.begin(), AOctets.end()) {}

  int64_t Lire(void* ATampon, int64_t ACompte) override;
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override;
  int64_t Position() const override { return FPosition; }
  void SetPosition(int64_t APosition) override { FPosition = APosition < 0 ? 0 : APosition; }
  int64_t Taille() const override { return static_cast<int64_t>(FOctets.size()); }
  void SetTaille(int64_t ATaille) override;
  void AjusterCapacite(int64_t ATaille) override;

  const std::vector<uint8_t>& Octets() const { return FOctets; }
  std::string EnChaine() const { return std::string(FOctets.begin(), FOctets.end()); }

private:
  std::vector<uint8_t> FOctets;
  int64_t FPosition = 0;
};

}  // namespace qv
