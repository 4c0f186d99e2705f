// A product table written only as far as the base's utilities read it yet: its record holds
// the fields they use, under the names of the full table. Like a pending table it keeps the
// objects its row hands it, by class, so that its row's inputs stay visible.
#pragma once

#include <vector>

#include "CommunProduits/tables/TableEnAttente.h"
#include "base/tables/TableQV.h"

namespace qv {

template <class T>
class TXiTableQVPartielle : public TXiTableQV<T> {
public:
  template <class... E>
  explicit TXiTableQVPartielle(const E&... AEntrees) : FEntrees{EntreeRecue(AEntrees)...} {}
  const std::vector<TypeEntreeRecue>& Entrees() const { return FEntrees; }

private:
  std::vector<TypeEntreeRecue> FEntrees;
};

}  // namespace qv
