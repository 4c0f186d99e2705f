#include "platform/ObjetsNommes.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace qv::platform {

namespace {

constexpr size_t KLongueurMaxNom = 250;

[[noreturn]] void Lever(const char* AAppel, int ACode = errno) { throw EAppelSysteme(AAppel, ACode); }

// Whole-zone open file description lock: every user holds it shared; the one that can take
// it exclusive is the last one.
bool Verrouiller(int AFd, short AType, bool AAttendre) {
  struct flock L {};
  L.l_type = AType;
  L.l_whence = SEEK_SET;
  for (;;) {
    if (fcntl(AFd, AAttendre ? F_OFD_SETLKW : F_OFD_SETLK, &L) == 0) return true;
    if (errno != EINTR) return false;
  }
}

timespec Echeance(int64_t ADelaiMs) {
  timespec T{};
  clock_gettime(CLOCK_MONOTONIC, &T);
  T.tv_sec += ADelaiMs / 1000;
  T.tv_nsec += (ADelaiMs % 1000) * 1000000;
  if (T.tv_nsec >= 1000000000) {
    T.tv_sec += 1;
    T.tv_nsec -= 1000000000;
  }
  return T;
}

bool Echue(const timespec& AEcheance) {
  timespec T{};
  clock_gettime(CLOCK_MONOTONIC, &T);
  return T.tv_sec > AEcheance.tv_sec || (T.tv_sec == AEcheance.tv_sec && T.tv_nsec >= AEcheance.tv_nsec);
}

void Reveiller(uint32_t* AMot) { syscall(SYS_futex, AMot, FUTEX_WAKE, INT32_MAX, nullptr, nullptr, 0); }

// Waits until one of the words leaves 0, a wake-up, or the deadline.
void AttendreMots(const std::vector<uint32_t*>& AMots, const timespec* AEcheance) {
  std::vector<futex_waitv> LAttentes(AMots.size());
  for (size_t I = 0; I < AMots.size(); ++I) {
    LAttentes[I] = {};
    LAttentes[I].val = 0;
    LAttentes[I].uaddr = reinterpret_cast<uintptr_t>(AMots[I]);
    LAttentes[I].flags = FUTEX_32;
  }
  const long R = syscall(SYS_futex_waitv, LAttentes.data(), static_cast<unsigned>(LAttentes.size()), 0, AEcheance, CLOCK_MONOTONIC);
  if (R >= 0 || errno == EAGAIN || errno == ETIMEDOUT || errno == EINTR) return;
  if (errno != ENOSYS) Lever("futex_waitv");
  // Kernels before 5.16: short rounds on the first word.
  const timespec LTour{0, 10000000};
  syscall(SYS_futex, AMots[0], FUTEX_WAIT, 0, &LTour, nullptr, 0);
}

}  // namespace

EAppelSysteme::EAppelSysteme(std::string AAppel, int ACode)
    : std::runtime_error(AAppel + ": " + std::strerror(ACode)), FAppel(std::move(AAppel)), FCode(ACode) {}

std::string NomObjetPartage(const std::string& ANom) {
  std::string R = "/qv.";
  for (const unsigned char C : ANom) {
    if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '.') {
      R += static_cast<char>(C);
    } else {
      char LCode[4];
      std::snprintf(LCode, sizeof LCode, "_%02X", C);
      R += LCode;
    }
  }
  if (R.size() > KLongueurMaxNom) Lever("shm_open", ENAMETOOLONG);
  return R;
}

// --- Zones ------------------------------------------------------------------------------------

std::unique_ptr<TZonePartagee> TZonePartagee::Nommee(const std::string& ANom, size_t ATaille, bool ACreer) {
  std::unique_ptr<TZonePartagee> Z(new TZonePartagee());
  Z->FNomSysteme = NomObjetPartage(ANom);
  Z->FTaille = ATaille;
  for (;;) {
    const int LFd = shm_open(Z->FNomSysteme.c_str(), O_RDWR | O_CLOEXEC | (ACreer ? O_CREAT : 0), 0600);
    if (LFd < 0) Lever("shm_open");
    Z->FFd = LFd;
    if (!Verrouiller(LFd, F_RDLCK, true)) Lever("fcntl");
    struct stat LEtat {};
    if (fstat(LFd, &LEtat) != 0) Lever("fstat");
    // The last user removed it between our opening and our lock: open the new one.
    if (LEtat.st_nlink == 0) {
      close(LFd);
      Z->FFd = -1;
      if (!ACreer) Lever("shm_open", ENOENT);
      continue;
    }
    Z->FNeuve = LEtat.st_size == 0;
    if (static_cast<size_t>(LEtat.st_size) < ATaille && ftruncate(LFd, static_cast<off_t>(ATaille)) != 0) Lever("ftruncate");
    break;
  }
  void* A = mmap(nullptr, ATaille, PROT_READ | PROT_WRITE, MAP_SHARED, Z->FFd, 0);
  if (A == MAP_FAILED) Lever("mmap");
  Z->FAdresse = A;
  return Z;
}

std::unique_ptr<TZonePartagee> TZonePartagee::Anonyme(size_t ATaille) {
  std::unique_ptr<TZonePartagee> Z(new TZonePartagee());
  void* A = mmap(nullptr, ATaille, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (A == MAP_FAILED) Lever("mmap");
  Z->FAdresse = A;
  Z->FTaille = ATaille;
  Z->FNeuve = true;
  return Z;
}

TZonePartagee::~TZonePartagee() {
  if (FAdresse) munmap(FAdresse, FTaille);
  if (FFd < 0) return;
  if (Verrouiller(FFd, F_WRLCK, false)) shm_unlink(FNomSysteme.c_str());
  close(FFd);
}

// --- Mutex -----------------------------------------------------------------------------------

// The first user initialises the mutex; the others wait until it is ready.
struct TypeZoneMutex {
  uint32_t Etat;  // 0 never initialised, 1 being initialised, 2 ready
  pthread_mutex_t Mutex;
};

TMutexPartage::TMutexPartage(std::unique_ptr<TZonePartagee> AZone)
    : FZone(std::move(AZone)), FMutex(static_cast<TypeZoneMutex*>(FZone->Adresse())) {
  uint32_t LAttendu = 0;
  if (__atomic_compare_exchange_n(&FMutex->Etat, &LAttendu, 1u, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
    pthread_mutexattr_t A;
    pthread_mutexattr_init(&A);
    pthread_mutexattr_setpshared(&A, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&A, PTHREAD_MUTEX_ROBUST);
    const int R = pthread_mutex_init(&FMutex->Mutex, &A);
    pthread_mutexattr_destroy(&A);
    if (R != 0) {
      __atomic_store_n(&FMutex->Etat, 0u, __ATOMIC_RELEASE);
      Lever("pthread_mutex_init", R);
    }
    __atomic_store_n(&FMutex->Etat, 2u, __ATOMIC_RELEASE);
    return;
  }
  // A creator that died while initialising leaves the mutex unusable: give up after 2 s.
  for (int I = 0; __atomic_load_n(&FMutex->Etat, __ATOMIC_ACQUIRE) != 2; ++I) {
    if (I == 2000) Lever("pthread_mutex_init", EDEADLK);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::unique_ptr<TMutexPartage> TMutexPartage::Nomme(const std::string& ANom, bool ACreer) {
  return std::unique_ptr<TMutexPartage>(new TMutexPartage(TZonePartagee::Nommee(ANom, sizeof(TypeZoneMutex), ACreer)));
}

std::unique_ptr<TMutexPartage> TMutexPartage::Anonyme() {
  return std::unique_ptr<TMutexPartage>(new TMutexPartage(TZonePartagee::Anonyme(sizeof(TypeZoneMutex))));
}

TMutexPartage::~TMutexPartage() = default;

void TMutexPartage::lock() {
  const int R = pthread_mutex_lock(&FMutex->Mutex);
  if (R == 0) return;
  if (R != EOWNERDEAD) Lever("pthread_mutex_lock", R);
  // Its owner died holding it: the guarded state is made of single stores, usable as is.
  pthread_mutex_consistent(&FMutex->Mutex);
  FRecupere = true;
}

void TMutexPartage::unlock() { pthread_mutex_unlock(&FMutex->Mutex); }

// --- Events ------------------------------------------------------------------------------------

TEvenementPartage::TEvenementPartage(std::unique_ptr<TZonePartagee> AZone, bool AManuel)
    : FZone(std::move(AZone)), FEtat(static_cast<uint32_t*>(FZone->Adresse())), FManuel(AManuel) {}

std::unique_ptr<TEvenementPartage> TEvenementPartage::Nomme(const std::string& ANom, bool AManuel, bool ACreer) {
  return std::unique_ptr<TEvenementPartage>(new TEvenementPartage(TZonePartagee::Nommee(ANom, sizeof(uint32_t), ACreer), AManuel));
}

std::unique_ptr<TEvenementPartage> TEvenementPartage::Anonyme(bool AManuel) {
  return std::unique_ptr<TEvenementPartage>(new TEvenementPartage(TZonePartagee::Anonyme(sizeof(uint32_t)), AManuel));
}

void TEvenementPartage::Signaler() {
  __atomic_store_n(FEtat, 1u, __ATOMIC_RELEASE);
  Reveiller(FEtat);
}

void TEvenementPartage::Reinitialiser() { __atomic_store_n(FEtat, 0u, __ATOMIC_RELEASE); }

bool TEvenementPartage::EstSignale() const { return __atomic_load_n(FEtat, __ATOMIC_ACQUIRE) != 0; }

bool TEvenementPartage::Prendre() {
  if (FManuel) return EstSignale();
  uint32_t LAttendu = 1;
  return __atomic_compare_exchange_n(FEtat, &LAttendu, 0u, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
}

int TEvenementPartage::Attendre(std::span<TEvenementPartage* const> AEvenements, int64_t ADelaiMs) {
  const timespec LEcheance = Echeance(ADelaiMs < 0 ? 0 : ADelaiMs);
  std::vector<uint32_t*> LMots;
  for (auto* E : AEvenements) LMots.push_back(E->FEtat);
  for (;;) {
    for (size_t I = 0; I < AEvenements.size(); ++I)
      if (AEvenements[I]->Prendre()) return static_cast<int>(I);
    if (ADelaiMs >= 0 && Echue(LEcheance)) return -1;
    AttendreMots(LMots, ADelaiMs < 0 ? nullptr : &LEcheance);
  }
}

bool TEvenementPartage::Attendre(int64_t ADelaiMs) {
  TEvenementPartage* const LSeul[] = {this};
  return Attendre(LSeul, ADelaiMs) == 0;
}

// --- Threads -----------------------------------------------------------------------------------

uint32_t IdThreadSysteme() { return static_cast<uint32_t>(gettid()); }

bool ThreadSystemeEnVie(uint32_t AIdThread) {
  if (AIdThread == 0) return false;
  if (AIdThread == IdThreadSysteme()) return true;
  FILE* F = std::fopen(("/proc/" + std::to_string(AIdThread) + "/stat").c_str(), "re");
  if (!F) return errno != ENOENT && errno != ESRCH;
  char LLigne[512] = {};
  const size_t N = std::fread(LLigne, 1, sizeof LLigne - 1, F);
  std::fclose(F);
  // The state follows the command name, which may itself hold parentheses.
  const char* LFin = nullptr;
  for (size_t I = 0; I < N; ++I)
    if (LLigne[I] == ')') LFin = LLigne + I;
  if (!LFin || LFin + 2 >= LLigne + N) return true;
  const char LEtat = LFin[2];
  return LEtat != 'Z' && LEtat != 'X' && LEtat != 'x';
}

}  // namespace qv::platform
