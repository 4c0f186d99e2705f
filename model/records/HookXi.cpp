#include "model/records/HookXi.h"

#include "model/records/CustomXi.h"

namespace qv {

bool THookXi::AvantCreation(uint32_t, const void*) { return true; }
void THookXi::ApresCreation(uint32_t) {}
bool THookXi::AvantModification(uint32_t, const void*, const void*) { return true; }
void THookXi::ApresModification(uint32_t) {}
bool THookXi::AvantSuppression(TypeNumeros) { return true; }
void THookXi::AvantRetrait(TypeNumeros) {}
void THookXi::ApresSuppression(TypeNumeros) {}
void THookXi::AvantViderTable() {}
bool THookXi::CorrigerRefus(void*) { return false; }

TIndexXi::~TIndexXi() {
  if (FObjetPossede != this) TObjet::Liberer(FObjetPossede);
}

std::string TIndexXi::ToString() const {
  std::string L = ClassName();
  if (FObjetPossede && FObjetPossede != this) L += " " + FObjetPossede->ClassName();
  return L;
}

TIndexCreation_::TIndexCreation_(TCustomXi* AXi)
    : TIndexXi(AXi, [](const void*, const void*, int32_t) { return 0; }, nullptr) {}

uint32_t TIndexCreation_::NiemeNumero(int32_t ARang) {
  if (ARang <= 0 || static_cast<uint32_t>(ARang) > FXi->NombreArticles()) return 0;
  const TEnsemble_Transactionnel& LTrous = FXi->TableauTrous();
  const int32_t LNbTrous = LTrous.Count();
  uint32_t N = static_cast<uint32_t>(ARang);
  if (LNbTrous == 0) return N + FXi->TranslationNum();
  if (N >= LTrous.GetVal(LNbTrous - 1)) return N + static_cast<uint32_t>(LNbTrous) + FXi->TranslationNum();
  // The k-th present slot: the smallest r with r - (holes <= r) = N, found over the holes
  // (hole i, 0-based, has holes(i) - i - 1 present slots before it).
  int32_t LBas = 0, LHaut = LNbTrous;
  while (LBas < LHaut) {
    const int32_t LMilieu = (LBas + LHaut) >> 1;
    if (LTrous.GetVal(LMilieu) - static_cast<uint32_t>(LMilieu) - 1 < N)
      LBas = LMilieu + 1;
    else
      LHaut = LMilieu;
  }
  return N + static_cast<uint32_t>(LBas) + FXi->TranslationNum();
}

int32_t TIndexCreation_::Rang(uint32_t ANumero) {
  const uint32_t R = ANumero - FXi->TranslationNum();
  int32_t LPos;
  if (FXi->TableauTrous().Find(R, LPos)) return 0;
  return static_cast<int32_t>(R) - LPos;
}

std::vector<uint32_t> TIndexCreation_::Numeros() { return FXi->Numeros(); }
int32_t TIndexCreation_::Nombre() { return static_cast<int32_t>(FXi->NombreArticles()); }

void TIndexCreation_::PositionnerDebut(int32_t& ARang, LeafNodeRef&, int32_t& ACompteur, uint32_t& ANumero) {
  ARang = 1;
  ACompteur = -1;
  ANumero = NiemeNumero(1);
}

void TIndexCreation_::PositionnerSuivant(int32_t& ARang, LeafNodeRef&, int32_t&, uint32_t& ANumero) {
  ++ARang;
  ANumero = NiemeNumero(ARang);
}

}  // namespace qv
