// Undo for multi-step operations outside the record model (folders created, files moved or
// written): after each step that succeeded, an action able to reverse it is pushed; on
// failure the stack is undone, most recent step first; on success it is simply freed.
#pragma once

#include <vector>

#include "core/base/Objet.h"

namespace qv {

class TAction : public TObjet {
public:
  virtual void Defaire() = 0;
};

class TPileActions : public TObjet {
public:
  TPileActions() = default;
  // Frees the remaining actions without undoing them.
  ~TPileActions() override;

  // The stack becomes the owner of AAction (nil is ignored).
  void Empiler(TAction* AAction);
  // The top action, which the caller now owns; nil when the stack is empty.
  TAction* Depiler();
  // Pops, undoes and frees each action in turn. An action whose undo raises is freed too and
  // the exception stops the undoing: the actions below it stay on the stack.
  void Defaire();

  int32_t Nombre() const { return static_cast<int32_t>(FActions.size()); }
  bool EstVide() const { return FActions.empty(); }

private:
  std::vector<TAction*> FActions;
};

}  // namespace qv
