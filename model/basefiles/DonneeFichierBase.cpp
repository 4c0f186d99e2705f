#include "model/basefiles/DonneeFichierBase.h"

#include <algorithm>

namespace qv {

TDonneeFichierBase::~TDonneeFichierBase() {
  // A subscriber may unsubscribe while it is told: work on a copy.
  const auto LAbonnes = std::move(FAbonnes);
  for (const auto& [LCle, LAbonne] : LAbonnes) LAbonne(this);
}

void TDonneeFichierBase::AbonnerDestruction(const void* ACle, std::function<void(TDonneeFichierBase*)> AAbonne) {
  DesabonnerDestruction(ACle);
  FAbonnes.emplace_back(ACle, std::move(AAbonne));
}

void TDonneeFichierBase::DesabonnerDestruction(const void* ACle) {
  std::erase_if(FAbonnes, [ACle](const auto& AAbonne) { return AAbonne.first == ACle; });
}

}  // namespace qv
