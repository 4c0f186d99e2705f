#include "model/records/PileActions.h"

#include <memory>

namespace qv {

TPileActions::~TPileActions() {
  while (!FActions.empty()) TObjet::Liberer(Depiler());
}

void TPileActions::Empiler(TAction* AAction) {
  if (AAction) FActions.push_back(AAction);
}

TAction* TPileActions::Depiler() {
  if (FActions.empty()) return nullptr;
  TAction* LAction = FActions.back();
  FActions.pop_back();
  return LAction;
}

void TPileActions::Defaire() {
  while (!FActions.empty()) {
    const std::unique_ptr<TAction, TLibererObjet> LAction(Depiler());
    LAction->Defaire();
  }
}

}  // namespace qv
