#include "core/base/BufferDynamique.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace qv {

// One allocation per block: the header, then the data.
struct TBufferDynamique::TypeBufferAvecEntete {
  TypeBufferAvecEntete* Suivant;
  uint32_t TailleDonnees;
  uint32_t Reserve;
  uint8_t* Donnees() { return reinterpret_cast<uint8_t*>(this + 1); }
};

namespace {

template <class T>
T* AllouerBloc(uint32_t ATaille) {
  void* L = std::malloc(sizeof(T) + ATaille);
  if (L == nullptr) throw std::bad_alloc();
  T* LBloc = static_cast<T*>(L);
  LBloc->Suivant = nullptr;
  LBloc->TailleDonnees = ATaille;
  LBloc->Reserve = 0;
  return LBloc;
}

template <class T>
void LibererChaine(T* ABloc, const T* AArret) {
  while (ABloc != AArret) {
    T* LSuivant = ABloc->Suivant;
    std::free(ABloc);
    ABloc = LSuivant;
  }
}

}  // namespace

int32_t TSocketDescripteur::ReceiveLength() {
  int LDisponible = 0;
  if (::ioctl(FDescripteur, FIONREAD, &LDisponible) != 0) return -1;
  return LDisponible;
}

int32_t TSocketDescripteur::ReceiveBuf(void* ABuf, int32_t ACount) {
  if (ACount <= 0) return 0;
  return static_cast<int32_t>(::recv(FDescripteur, ABuf, static_cast<size_t>(ACount), MSG_DONTWAIT));
}

int32_t TSocketDescripteur::SendBuf(const void* ABuf, int32_t ACount) {
  if (ACount <= 0) return 0;
  return static_cast<int32_t>(::send(FDescripteur, ABuf, static_cast<size_t>(ACount), MSG_DONTWAIT | MSG_NOSIGNAL));
}

TBufferDynamique::TBufferDynamique(uint32_t) {
  static_assert(sizeof(void*) != 8 || sizeof(TypeBufferAvecEntete) == 16, "a block's header is 16 bytes");
}

TBufferDynamique::~TBufferDynamique() { LibererChaine<TypeBufferAvecEntete>(FSauvePremier, nullptr); }

bool TBufferDynamique::ReleaseRef() {
  if (FRefCount < 1) return false;
  if (--FRefCount > 0) return false;
  delete this;
  return true;
}

void TBufferDynamique::Ajouter(TypeBufferAvecEntete* ABloc) {
  if (FDernier == nullptr) {
    FSauvePremier = ABloc;
  } else {
    FDernier->Suivant = ABloc;
  }
  FDernier = ABloc;
  // A block appended once everything was read must still become readable.
  if (FPremier == nullptr) {
    FPremier = ABloc;
    FSrc = 0;
  }
  FNonLu += ABloc->TailleDonnees;
}

bool TBufferDynamique::Put(const void* ABuf, uint32_t ACount) {
  if (ACount == 0) return true;
  TypeBufferAvecEntete* LBloc = AllouerBloc<TypeBufferAvecEntete>(ACount);
  std::memcpy(LBloc->Donnees(), ABuf, ACount);
  Ajouter(LBloc);
  return true;
}

bool TBufferDynamique::LireSocket(ISocketBufferDynamique& ASocket) {
  const int32_t LAnnonce = ASocket.ReceiveLength();
  if (LAnnonce <= 0) return false;
  TypeBufferAvecEntete* LBloc = AllouerBloc<TypeBufferAvecEntete>(static_cast<uint32_t>(LAnnonce));
  const int32_t LRecu = ASocket.ReceiveBuf(LBloc->Donnees(), LAnnonce);
  if (LRecu <= 0) {
    std::free(LBloc);
    return true;
  }
  if (LRecu < LAnnonce) {
    void* LReduit = std::realloc(LBloc, sizeof(TypeBufferAvecEntete) + static_cast<uint32_t>(LRecu));
    if (LReduit != nullptr) LBloc = static_cast<TypeBufferAvecEntete*>(LReduit);
  }
  LBloc->TailleDonnees = static_cast<uint32_t>(std::min(LRecu, LAnnonce));
  Ajouter(LBloc);
  return true;
}

bool TBufferDynamique::Get(void* ABuf, uint32_t ACount) {
  if (ACount > FNonLu) return false;
  uint8_t* LDestination = static_cast<uint8_t*>(ABuf);
  uint32_t LReste = ACount;
  while (LReste > 0) {
    const uint32_t LPris = std::min(LReste, FPremier->TailleDonnees - FSrc);
    std::memcpy(LDestination, FPremier->Donnees() + FSrc, LPris);
    LDestination += LPris;
    LReste -= LPris;
    FSrc += LPris;
    if (FSrc == FPremier->TailleDonnees) {
      FPremier = FPremier->Suivant;
      FSrc = 0;
    }
  }
  FNonLu -= ACount;
  FLuDepuisSauvegarde += ACount;
  return true;
}

void TBufferDynamique::LibererAvantPremier() {
  LibererChaine<TypeBufferAvecEntete>(FSauvePremier, FPremier);
  FSauvePremier = FPremier;
  if (FPremier == nullptr) {
    FDernier = nullptr;
    FSrc = 0;
  }
}

void TBufferDynamique::Sauver() {
  // Blocks already read could never be reached again from the new position: free them
  // rather than losing them.
  LibererAvantPremier();
  FSauveSrc = FSrc;
  FLuDepuisSauvegarde = 0;
}

void TBufferDynamique::Restaurer() {
  if (FSauveSrc < 0) return;
  FPremier = FSauvePremier;
  FSrc = static_cast<uint32_t>(FSauveSrc);
  FSauveSrc = -1;
  FNonLu += FLuDepuisSauvegarde;
  FLuDepuisSauvegarde = 0;
}

void TBufferDynamique::ReInitSauvegarde() {
  FSauveSrc = -1;
  FLuDepuisSauvegarde = 0;
  LibererAvantPremier();
}

void TBufferDynamique::Clear() {
  LibererChaine<TypeBufferAvecEntete>(FSauvePremier, nullptr);
  FSauvePremier = FPremier = FDernier = nullptr;
  FSrc = 0;
  FSauveSrc = -1;
  FNonLu = FLuDepuisSauvegarde = 0;
}

bool TBufferDynamique::EcrireSocket(ISocketBufferDynamique& ASocket) {
  uint8_t LPiece[KTaillePieceEnvoi];
  for (;;) {
    const uint32_t LTaille = static_cast<uint32_t>(std::min<uint64_t>(KTaillePieceEnvoi, FNonLu));
    if (LTaille == 0) break;
    Sauver();
    Get(LPiece, LTaille);
    const int32_t LEnvoye = ASocket.SendBuf(LPiece, static_cast<int32_t>(LTaille));
    if (LEnvoye == static_cast<int32_t>(LTaille)) {
      ReInitSauvegarde();
      continue;
    }
    Restaurer();
    if (LEnvoye > 0) {
      Sauver();
      Get(LPiece, static_cast<uint32_t>(LEnvoye));
      ReInitSauvegarde();
    }
    break;
  }
  return true;
}

}  // namespace qv
