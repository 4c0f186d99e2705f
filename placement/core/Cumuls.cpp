#include "placement/core/Cumuls.h"

#include <algorithm>
#include <cstring>

namespace qv {
namespace {

// The two signed 16-bit halves of a double-small value.
constexpr int16_t Bas(int32_t V) { return static_cast<int16_t>(static_cast<uint32_t>(V) & 0xFFFF); }
constexpr int16_t Haut(int32_t V) { return static_cast<int16_t>(static_cast<uint32_t>(V) >> 16); }
constexpr int32_t Assembler(int32_t AHaut, int32_t ABas) {
  return static_cast<int32_t>((static_cast<uint32_t>(AHaut) << 16) | (static_cast<uint32_t>(ABas) & 0xFFFF));
}
constexpr int32_t AdditionEnveloppee(int32_t A, int32_t B) {
  return static_cast<int32_t>(static_cast<uint32_t>(A) + static_cast<uint32_t>(B));
}

// Calls AFonction(c) for every cycle c (1..62) of ADomaine.
template <class F>
void PourChaqueCycle(const TypeDomaine& ADomaine, F&& AFonction) {
  for (uint64_t B = ADomaine.Valeur & 0x7FFFFFFFFFFFFFFEull; B; B &= B - 1) AFonction(__builtin_ctzll(B));
}

// A negative threshold, or a negative half of one, counts as 0.
int32_t SeuilPositif(TypeAdditiviteContrib AAdditivite, int32_t ASeuil) {
  if (AAdditivite == cAdditiviteInteger) return std::max(ASeuil, 0);
  if (AAdditivite == cAdditiviteDoubleSmall)
    return Assembler(std::max<int32_t>(Haut(ASeuil), 0), std::max<int32_t>(Bas(ASeuil), 0));
  return ASeuil;
}

bool Depasse(TypeAdditiviteContrib AAdditivite, int32_t AValeur, int32_t ASeuil) {
  switch (AAdditivite) {
    case cAdditiviteInteger:
      return AValeur > ASeuil;
    case cAdditiviteBitmask:
      return (AValeur & ASeuil) == ASeuil;
    case cAdditiviteDoubleSmall:
      return Bas(AValeur) > Bas(ASeuil) && Haut(AValeur) > Haut(ASeuil);
  }
  return false;
}

}  // namespace

void TCumul::Clear() {
  CumulMax = 0;
  Domaine.Vider();
  std::memset(CumulParCycle, 0, sizeof(CumulParCycle));
  NbElems = 0;
}

void TCumul::AjouterAuCycle(int ACycle, int32_t AContribution) {
  int32_t& V = CumulParCycle[ACycle - 1];
  switch (Additivite) {
    case cAdditiviteInteger:
      V = AdditionEnveloppee(V, AContribution);
      CumulMax = std::max(CumulMax, V);
      break;
    case cAdditiviteBitmask:
      V |= AContribution;
      CumulMax |= AContribution;
      break;
    case cAdditiviteDoubleSmall:
      V = Assembler(static_cast<int16_t>(Haut(V) + Haut(AContribution)), static_cast<int16_t>(Bas(V) + Bas(AContribution)));
      CumulMax = Assembler(std::max(Haut(CumulMax), Haut(V)), std::max(Bas(CumulMax), Bas(V)));
      break;
  }
}

void TCumul::Additionner(const TypeDomaine& ADomaine, int32_t AContribution) {
  if (AContribution == 0 || ADomaine.EstVide()) return;
  ++NbElems;
  Domaine.AjouterDomaine(ADomaine);
  PourChaqueCycle(ADomaine, [&](int C) { AjouterAuCycle(C, AContribution); });
}

void TCumul::AdditionnerParCycle(const TypeIntegerParCycle& ACumul, const TypeDomaine& ADomaine) {
  if (Additivite == cAdditiviteBitmask) return;
  bool LMisAJour = false;
  PourChaqueCycle(ADomaine, [&](int C) {
    if (ACumul[C - 1] == 0) return;
    AjouterAuCycle(C, ACumul[C - 1]);
    Domaine.AjouterCycle(static_cast<uint8_t>(C));
    LMisAJour = true;
  });
  if (LMisAJour) ++NbElems;
}

void TCumul::AssignSaufDetails(const TCumul& AModele) {
  CumulMax = AModele.CumulMax;
  std::memcpy(CumulParCycle, AModele.CumulParCycle, sizeof(CumulParCycle));
  Domaine = AModele.Domaine;
  NbElems = AModele.NbElems;
  RefPremierDetail = nullptr;
}

TypeDomaine TCumul::DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const {
  const int32_t S = SeuilPositif(Additivite, ASeuil);
  TypeDomaine R;
  // CumulMax bounds every counter: beyond it no cycle needs looking at.
  if (!Depasse(Additivite, CumulMax, S)) return R;
  PourChaqueCycle(ADomaine * Domaine, [&](int C) {
    if (Depasse(Additivite, CumulParCycle[C - 1], S)) R.AjouterCycle(static_cast<uint8_t>(C));
  });
  return R;
}

void TCumul::DepassementsSeuil(int32_t ASeuil, const TypeDomaine& ADomaine, TypeIntegerParCycle& AResultat) const {
  std::memset(AResultat, 0, sizeof(TypeIntegerParCycle));
  const int32_t S = SeuilPositif(Additivite, ASeuil);
  if (!Depasse(Additivite, CumulMax, S)) return;
  PourChaqueCycle(ADomaine * Domaine, [&](int C) {
    const int32_t V = CumulParCycle[C - 1];
    switch (Additivite) {
      case cAdditiviteInteger:
        AResultat[C - 1] = static_cast<int32_t>(static_cast<uint32_t>(V) - static_cast<uint32_t>(S));
        break;
      case cAdditiviteBitmask:
        if (Depasse(Additivite, V, S)) AResultat[C - 1] = S;
        break;
      case cAdditiviteDoubleSmall:
        if (Depasse(Additivite, V, S)) AResultat[C - 1] = Assembler(Haut(V) - Haut(S), Bas(V) - Bas(S));
        break;
    }
  });
}

TCumuls::TCumuls(int32_t ATaille, TypeAdditiviteContrib AAdditivite, bool AAvecDetails)
    : FAdditivite(AAdditivite),
      FAvecDetails(AAvecDetails),
      FAllocateurCumul(std::max(ATaille, 1), false),
      FAllocateurDetails(std::max(ATaille, 1), false),
      FCumuls(static_cast<size_t>(std::max(ATaille, 0)), nullptr) {}

TCumul* TCumuls::GetOrCreateCumul(int32_t AIndice) {
  if (AIndice < 0 || AIndice >= static_cast<int32_t>(FCumuls.size())) return nullptr;
  TCumul*& LCumul = FCumuls[static_cast<size_t>(AIndice)];
  if (!LCumul) {
    LCumul = FAllocateurCumul.AllouerObjet();
    LCumul->Additivite = FAdditivite;
    FEstVide = false;
  }
  return LCumul;
}

void TCumuls::AdditionnerCumul(int32_t AIndice, TCousinage* ACousinage, const TypeDomaine& ADomaine, int32_t AContribution) {
  TCumul* LCumul = GetOrCreateCumul(AIndice);
  if (!LCumul) return;
  if (FAvecDetails) {
    TDetailCumul* D = FAllocateurDetails.AllouerObjet();
    *D = {nullptr, ACousinage, ADomaine, AContribution};
    LCumul->AjouterDetail(D);
  }
  LCumul->Additionner(ADomaine, AContribution);
}

}  // namespace qv
