#include "core/serialisation/AllocateurParBloc.h"

#include <cstdlib>
#include <new>

namespace qv {
namespace {
constexpr int32_t ArrondiA8(int32_t ATaille) { return (ATaille + 7) & ~7; }

// The blocks a thread keeps once their allocators let them go, with their sizes in bytes.
class TReserveBlocs {
public:
  static constexpr size_t KNbMax = 64;
  static constexpr size_t KOctetsMax = size_t{8} << 20;

  // Allocators that outlive the thread's reserve (statics at exit) free their blocks.
  ~TReserveBlocs() {
    for (size_t I = 0; I < FNombre; ++I) std::free(FBlocs[I].Adresse);
    FNombre = 0;
    FOctets = 0;
    FFermee = true;
  }
  // A kept block of exactly AOctets, or none: allocators grow the same way each time, so
  // the same sizes come back, and an allocator's blocks never depend on what came before.
  void* Prendre(size_t AOctets) {
    for (size_t I = FNombre; I-- > 0;) {
      if (FBlocs[I].Octets != AOctets) continue;
      void* R = FBlocs[I].Adresse;
      FOctets -= AOctets;
      FBlocs[I] = FBlocs[--FNombre];
      return R;
    }
    return nullptr;
  }
  // Keeps the block, or frees it when the reserve is full.
  void Rendre(void* ABloc, size_t AOctets) {
    if (FFermee || FNombre == KNbMax || FOctets + AOctets > KOctetsMax) {
      std::free(ABloc);
      return;
    }
    FBlocs[FNombre++] = {ABloc, AOctets};
    FOctets += AOctets;
  }
  size_t Octets() const { return FOctets; }

private:
  struct TypeBloc {
    void* Adresse;
    size_t Octets;
  };
  TypeBloc FBlocs[KNbMax];
  size_t FNombre = 0;
  size_t FOctets = 0;
  bool FFermee = false;
};

thread_local TReserveBlocs GReserve;

}  // namespace

size_t TAllocateurParBloc::OctetsEnReserve() { return GReserve.Octets(); }

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc)
    : FTailleBloc(ArrondiA8(ATailleElement < 8 ? 8 : ATailleElement)),
      FNbElementsProchaineAlloc(ANbElementsPremierBloc < 1 ? 1 : ANbElementsPremierBloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { TAllocateurParBloc::Clear(); }

void TAllocateurParBloc::NouveauBloc() {
  const int32_t LNb = FNbElementsProchaineAlloc;
  const size_t LOctets = sizeof(TypeBlocMemoire) + static_cast<size_t>(FTailleBloc) * static_cast<size_t>(LNb);
  void* LMemoire = GReserve.Prendre(LOctets);
  if (!LMemoire) LMemoire = std::malloc(LOctets);
  if (!LMemoire) throw std::bad_alloc();
  auto* LBloc = static_cast<TypeBlocMemoire*>(LMemoire);
  LBloc->Adresse = LBloc + 1;
  LBloc->NbElems = LNb;
  LBloc->BlocPrecedent = FDernierBloc;
  FDernierBloc = LBloc;
  FNbElemsAvantNouvelleAlloc = LNb;
  FAddrElementLibre = static_cast<char*>(LBloc->Adresse);
  FNbElementsProchaineAlloc = LNb + LNb / 2 + 1;
}

void* TAllocateurParBloc::Allouer() {
  void* LElement;
  if (FAddrRecyclage) {
    LElement = FAddrRecyclage;
    FAddrRecyclage = *static_cast<void**>(LElement);
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
    LElement = FAddrElementLibre;
    FAddrElementLibre += FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner) Proprietaire(LElement) = this;
  return LElement;
}

void TAllocateurParBloc::Liberer(void* AElement) {
  if (FOffsetOwner) Proprietaire(AElement) = nullptr;
  *static_cast<void**>(AElement) = FAddrRecyclage;
  FAddrRecyclage = AElement;
  --FNbElemsAlloues;
}

int32_t TAllocateurParBloc::AjouterTailleElement(int32_t ATaille) {
  const int32_t LOffset = FTailleBloc;
  FTailleBloc = ArrondiA8(FTailleBloc + ATaille);
  return LOffset;
}

void TAllocateurParBloc::ReserverMotProprietaire() {
  if (!FOffsetOwner) FOffsetOwner = AjouterTailleElement(8);
}

void TAllocateurParBloc::Clear() {
  while (FDernierBloc) {
    TypePtrBlocMemoire LBloc = FDernierBloc;
    FDernierBloc = LBloc->BlocPrecedent;
    FNbElementsProchaineAlloc = LBloc->NbElems;
    GReserve.Rendre(LBloc, sizeof(TypeBlocMemoire) + static_cast<size_t>(FTailleBloc) * static_cast<size_t>(LBloc->NbElems));
  }
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAvantNouvelleAlloc = 0;
  FNbElemsAlloues = 0;
}

}  // namespace qv
