// Named kernel objects shared between processes, over POSIX shared memory: a memory zone,
// a robust mutex that survives the death of its owner, events (manual or automatic reset)
// with a wait on several at once, and the liveness of a thread known by its system id.
// Each object also exists unnamed, for the users of one process only.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace qv::platform {

// A failed system call: its name and errno.
class EAppelSysteme : public std::runtime_error {
public:
  EAppelSysteme(std::string AAppel, int ACode);
  const std::string& Appel() const { return FAppel; }
  int Code() const { return FCode; }

private:
  std::string FAppel;
  int FCode;
};

// The shared-memory name of a named object: any text maps to a distinct valid name
// (letters, digits, '-' and '.' kept, every other byte escaped as "_XX").
std::string NomObjetPartage(const std::string& ANom);

// A zone of shared memory, mapped read-write, created with permissions 0600. A named zone
// is removed when its last user, in any process, lets it go; one left by processes that
// died stays for the next user.
class TZonePartagee {
public:
  // ACreer false: the zone must exist (ENOENT otherwise). A zone found shorter than
  // ATaille is completed with zeros.
  static std::unique_ptr<TZonePartagee> Nommee(const std::string& ANom, size_t ATaille, bool ACreer);
  static std::unique_ptr<TZonePartagee> Anonyme(size_t ATaille);
  ~TZonePartagee();
  TZonePartagee(const TZonePartagee&) = delete;
  TZonePartagee& operator=(const TZonePartagee&) = delete;

  void* Adresse() const { return FAdresse; }
  size_t Taille() const { return FTaille; }
  // True when this opening created the zone or found it empty (its creator died first).
  bool Neuve() const { return FNeuve; }

private:
  TZonePartagee() = default;

  std::string FNomSysteme;
  int FFd = -1;
  void* FAdresse = nullptr;
  size_t FTaille = 0;
  bool FNeuve = false;
};

// A process-shared robust mutex: when its owner dies holding it, the next owner gets it
// (Recupere() then tells so) and the state it guards stays usable.
class TMutexPartage {
public:
  static std::unique_ptr<TMutexPartage> Nomme(const std::string& ANom, bool ACreer);
  static std::unique_ptr<TMutexPartage> Anonyme();
  ~TMutexPartage();

  void lock();
  void unlock();
  bool Recupere() const { return FRecupere; }

private:
  explicit TMutexPartage(std::unique_ptr<TZonePartagee> AZone);

  std::unique_ptr<TZonePartagee> FZone;
  struct TypeZoneMutex* FMutex;
  bool FRecupere = false;
};

class TEvenementPartage {
public:
  // AManuel: stays signalled until reset; otherwise it lets exactly one wait through and
  // resets itself. A named event is created not signalled.
  static std::unique_ptr<TEvenementPartage> Nomme(const std::string& ANom, bool AManuel, bool ACreer);
  static std::unique_ptr<TEvenementPartage> Anonyme(bool AManuel);

  void Signaler();
  void Reinitialiser();
  bool EstSignale() const;

  // The index of the first signalled event (taken when automatic), or -1 when ADelaiMs
  // passed (ADelaiMs < 0: no limit).
  static int Attendre(std::span<TEvenementPartage* const> AEvenements, int64_t ADelaiMs);
  bool Attendre(int64_t ADelaiMs);

private:
  TEvenementPartage(std::unique_ptr<TZonePartagee> AZone, bool AManuel);
  bool Prendre();

  std::unique_ptr<TZonePartagee> FZone;
  uint32_t* FEtat;
  bool FManuel;
};

// System identifier of the calling thread, unique on the machine while it lives.
uint32_t IdThreadSysteme();
// Whether the thread of that system identifier lives, in any process (a thread of a
// process that ended but was not yet reaped counts as dead).
bool ThreadSystemeEnVie(uint32_t AIdThread);

}  // namespace qv::platform
