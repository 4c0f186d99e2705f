#include "model/records/CollectionTransactionnelle.h"

namespace qv {

bool TEnsemble_Transactionnel::Find(uint32_t AValeur, int32_t& APos) const {
  int32_t LBas = 0, LHaut = Count() - 1;
  while (LBas <= LHaut) {
    const int32_t LMilieu = (LBas + LHaut) >> 1;
    const uint32_t LVal = (*this)[LMilieu];
    if (LVal == AValeur) {
      APos = LMilieu;
      return true;
    }
    if (LVal < AValeur)
      LBas = LMilieu + 1;
    else
      LHaut = LMilieu - 1;
  }
  APos = LBas;
  return false;
}

bool TEnsemble_Transactionnel::Add(uint32_t AValeur) {
  int32_t LPos;
  if (Find(AValeur, LPos)) return false;
  Inserer(LPos, AValeur);
  return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AValeur) {
  int32_t LPos;
  if (Count() == 0 || !Find(AValeur, LPos)) return false;
  Delete(LPos);
  return true;
}

}  // namespace qv
