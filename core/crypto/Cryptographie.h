// The process-wide cryptographic context (the OpenSSL algorithms fetched once), the
// exception of cipher failures and the random bytes every secret is drawn from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Exceptions.h"
#include "core/serialisation/Formatter.h"

namespace qv {

// A failed cipher operation; ACode is the library's error code, 0 when the failure is
// not one the library reported (sizes, padding, a wrong key).
class EExceptionChiffrement : public Exception {
public:
  explicit EExceptionChiffrement(uint32_t ACode = 0);
  uint32_t Code() const { return FCode; }
  std::string ClassName() const override { return "EExceptionChiffrement"; }

private:
  uint32_t FCode;
};

// Raises EExceptionChiffrement with the oldest error the library queued (code 0 if none),
// and empties the queue.
[[noreturn]] void LeverErreurChiffrement();

struct TContexteCryptographique;  // OpenSSL handles, see ContexteCryptographique.h

class TSingletonCryptographieMS : public TClasseFinalisable {
public:
  // Fetches the algorithms once; later calls return at once.
  static void Initialiser();
  static const TContexteCryptographique& GetContexte();
  static void Finaliser();
};

// Fills ABuffer with ATaille bytes from the system's secure generator.
void GenererOctetsAleatoires(void* ABuffer, int32_t ATaille);
// A value drawn uniformly in [0, ANombre) from the secure generator (ANombre > 0).
uint32_t TirerUniforme(uint32_t ANombre);

}  // namespace qv
