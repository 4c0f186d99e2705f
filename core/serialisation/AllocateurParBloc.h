// Block allocators: fixed-size items carved from blocks that grow by half each time, with
// a free list of returned items, so the general allocator is called once per block. The
// raw-objects kind hands out instances of one class and can destroy them all at once.
// Blocks an allocator lets go of are kept by its thread, up to a few megabytes, for the
// next allocators it makes: work that builds and drops the same containers over and over
// (an evaluation per course) then takes its blocks back instead of asking the system for
// memory again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace qv {

// Header of each block, followed directly by its items.
struct TypeBlocMemoire {
  void* Adresse;
  int32_t NbElems;
  TypeBlocMemoire* BlocPrecedent;
};
using TypePtrBlocMemoire = TypeBlocMemoire*;

class TAllocateurParBloc {
public:
  TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc);
  virtual ~TAllocateurParBloc();
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

  void* Allouer();
  void Liberer(void* AElement);
  // Grows the item size (before the first allocation); returns where the added bytes begin.
  int32_t AjouterTailleElement(int32_t ATaille);
  // Frees every block: items handed out become invalid.
  virtual void Clear();

  int32_t TailleElement() const { return FTailleBloc; }
  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  int32_t OffsetOwner() const { return FOffsetOwner; }
  // Bytes of the blocks the calling thread keeps for its next allocators.
  static size_t OctetsEnReserve();

protected:
  // The word of an item naming its allocator while handed out (nil once given back).
  TAllocateurParBloc*& Proprietaire(void* AElement) const {
    return *reinterpret_cast<TAllocateurParBloc**>(static_cast<char*>(AElement) + FOffsetOwner);
  }
  void ReserverMotProprietaire();
  // Calls AVisiteur on every item of every block that has been handed out at least once,
  // newest block first, in address order inside a block.
  template <class F>
  void ParcourirElementsUtilises(F&& AVisiteur);

private:
  void NouveauBloc();

  TypePtrBlocMemoire FDernierBloc = nullptr;
  int32_t FNbElemsAlloues = 0;
  int32_t FTailleBloc;
  int32_t FOffsetOwner = 0;
  int32_t FNbElementsProchaineAlloc;
  int32_t FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  char* FAddrElementLibre = nullptr;
};

template <class F>
void TAllocateurParBloc::ParcourirElementsUtilises(F&& AVisiteur) {
  for (TypePtrBlocMemoire B = FDernierBloc; B; B = B->BlocPrecedent) {
    const int32_t LUtilises = B == FDernierBloc ? B->NbElems - FNbElemsAvantNouvelleAlloc : B->NbElems;
    char* LElement = static_cast<char*>(B->Adresse);
    for (int32_t I = 0; I < LUtilises; ++I, LElement += FTailleBloc) AVisiteur(static_cast<void*>(LElement));
  }
}

// Instances of T in blocks. No constructor of T's own runs beyond value-initialisation of
// zeroed memory; ADestructeurNecessaire destroys each object through its destructor.
template <class T>
class TAllocateurRawObjects : public TAllocateurParBloc {
  static_assert(alignof(T) <= 8, "items are aligned on 8 bytes");

public:
  TAllocateurRawObjects(int32_t ATailleBlocInitial, bool ADestructeurNecessaire)
      : TAllocateurParBloc(static_cast<int32_t>(sizeof(T)), ATailleBlocInitial),
        FDestructeurNecessaire(ADestructeurNecessaire) {
    if (FDestructeurNecessaire || FCleanupNecessaire) ReserverMotProprietaire();
  }
  ~TAllocateurRawObjects() override { TAllocateurRawObjects::Clear(); }

  T* AllouerObjet() {
    void* LElement = Allouer();
    std::memset(LElement, 0, sizeof(T));
    return ::new (LElement) T();
  }

  void DetruireObjet(T* AObjet) {
    if (FDestructeurNecessaire || FCleanupNecessaire) {
      AObjet->~T();
      // Its destructor may have given the item back already.
      if (!Proprietaire(AObjet)) return;
    }
    Liberer(AObjet);
  }

  void DetruireTousLesObjets() {
    ParcourirElementsUtilises([this](void* AElement) {
      if (!Proprietaire(AElement)) return;  // on the free list
      static_cast<T*>(AElement)->~T();
      if (Proprietaire(AElement)) Liberer(AElement);
    });
  }

  void Clear() override {
    if (NbElemsAlloues() > 0 && (FDestructeurNecessaire || FCleanupNecessaire)) DetruireTousLesObjets();
    TAllocateurParBloc::Clear();
  }

  bool DestructeurNecessaire() const { return FDestructeurNecessaire; }
  bool CleanupNecessaire() const { return FCleanupNecessaire; }

private:
  bool FDestructeurNecessaire;
  bool FCleanupNecessaire = !std::is_trivially_destructible_v<T>;
};

}  // namespace qv
