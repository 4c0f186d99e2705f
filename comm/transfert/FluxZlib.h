// zlib streams (RFC 1950) over another stream, for flows too large to hold twice in memory:
// a compressing stream that its producer writes into and that deflates into its target, and
// a decompressing stream that its user reads from and that inflates its source on demand.
#pragma once

#include <cstdint>
#include <memory>

#include "core/base/Flux.h"

namespace qv {

class TFluxCompressionZlib final : public TFlux {
public:
  // ACible is not owned; the zlib stream is finished by Terminer (or the destructor).
  explicit TFluxCompressionZlib(TFlux& ACible, int ANiveau = -1);
  ~TFluxCompressionZlib() override;

  int64_t Ecrire(const void* ATampon, int64_t ACompte) override;
  // Raises EWriteError: a compressing stream is written only.
  int64_t Lire(void* ATampon, int64_t ACompte) override;
  // The uncompressed bytes written so far.
  int64_t Position() const override { return FEcrits; }
  int64_t Taille() const override { return FEcrits; }
  // Refused unless it leaves the position where it is.
  void SetPosition(int64_t APosition) override;
  void SetTaille(int64_t ATaille) override;
  // Flushes the last bytes and the trailer into the target; once only.
  void Terminer();

private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
  TFlux& FCible;
  int64_t FEcrits = 0;
};

class TFluxDecompressionZlib final : public TFlux {
public:
  // ASource is not owned; it is read from its current position.
  explicit TFluxDecompressionZlib(TFlux& ASource);
  ~TFluxDecompressionZlib() override;

  // Raises EReadError ("Erreur de décompression") for a corrupt or truncated stream.
  int64_t Lire(void* ATampon, int64_t ACompte) override;
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override;
  int64_t Position() const override { return FLus; }
  // Moving forward reads and drops; moving back is refused.
  void SetPosition(int64_t APosition) override;
  // Unknown before the end: the bytes inflated so far.
  int64_t Taille() const override { return FLus; }
  void SetTaille(int64_t ATaille) override;

private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
  TFlux& FSource;
  int64_t FLus = 0;
  bool FFin = false;
};

}  // namespace qv
