#include "core/serialisation/AllocateurParBloc.h"

#include <cstdlib>
#include <new>

namespace qv {
namespace {
constexpr int32_t ArrondiA8(int32_t ATaille) { return (ATaille + 7) & ~7; }
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc)
    : FTailleBloc(ArrondiA8(ATailleElement < 8 ? 8 : ATailleElement)),
      FNbElementsProchaineAlloc(ANbElementsPremierBloc < 1 ? 1 : ANbElementsPremierBloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { TAllocateurParBloc::Clear(); }

void TAllocateurParBloc::NouveauBloc() {
  const int32_t LNb = FNbElementsProchaineAlloc;
  void* LMemoire = std::malloc(sizeof(TypeBlocMemoire) + static_cast<size_t>(FTailleBloc) * static_cast<size_t>(LNb));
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
    std::free(LBloc);
  }
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAvantNouvelleAlloc = 0;
  FNbElemsAlloues = 0;
}

}  // namespace qv
