// Numbers with the cycle domain where they occur and how often: what the walks over the
// articles of a base collect.
#pragma once

#include <cstdint>
#include <vector>

#include "model/domains/Domaine.h"

namespace qv {

struct TypeNumeroEtDomaineCycle {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
};

// The storage grows by 10 records while it holds fewer than 30, by 100 from 30 on.
class TypeListeNumerosEtDomainesCycle {
public:
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
  int32_t NbItems() const { return FNbItems; }
  size_t Capacite() const { return FItems.size(); }
  const TypeNumeroEtDomaineCycle& Item(int32_t AIndice) const;

private:
  std::vector<TypeNumeroEtDomaineCycle> FItems;  // its size is the capacity
  int32_t FNbItems = 0;
};

}  // namespace qv
