// Objects whose state follows the transactions of a base besides its tables. A level
// costs a count until the object first changes inside it; the object then keeps a copy of
// its state from before that level, and the copy carries the count and copy of the levels
// below, so a rollback restores exactly the state the level found.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {

class TObjetTransactionnel : public TObjetInterfacable {
  QV_CLASSE(TObjetTransactionnel, TObjetInterfacable)
  explicit TObjetTransactionnel(bool AAutoLiberation = false) : TObjetInterfacable(AAutoLiberation) {}

  // Runs when a rollback finds neither an open level nor a copy.
  virtual void AnnulerSansSauvegarde() {}
  // Runs on a copy just before it is freed.
  virtual void AvantLiberationSauvegarde() {}
  // Copies the state of ASource into this object. Each class that adds state overrides
  // it, runs its parent's first, then copies its own fields.
  virtual void CopierDepuis(const TObjetTransactionnel& /*ASource*/) {}
  // Runs when the base is emptied.
  virtual void Initialiser() {}
  virtual void InitTransaction() { ++FNiveauxSansSauvegarde; }
  virtual void Commit();
  virtual void Rollback();

  int32_t NiveauxSansSauvegarde() const { return FNiveauxSansSauvegarde; }
  const TObjetTransactionnel* Sauvegarde() const { return FSauvegarde; }

  // Destroying the object rolls back every level still open on it.
  void BeforeDestruction() override;

  ~TObjetTransactionnel() override;

protected:
  // To be called by a class before each change of its state: the first change inside a
  // level saves the state from before it.
  void SauvegarderAvantModification();
  // A new object of the same class, for the copy of the state.
  virtual TObjetTransactionnel* NouvelleSauvegarde() const = 0;

private:
  // Frees a copy whose count and copy were taken over, so that it rolls nothing back.
  static void LibererSauvegarde(TObjetTransactionnel* ASauvegarde);

  int32_t FNiveauxSansSauvegarde = 0;
  TObjetTransactionnel* FSauvegarde = nullptr;  // owned
};

// The transactional objects that a base takes into its transactions; it owns none of them.
class TListeObjetsTransactionnels {
public:
  void Ajouter(TObjetTransactionnel* AObjet) { FObjets.push_back(AObjet); }
  size_t Nombre() const { return FObjets.size(); }
  // Each runs the operation of that name on every item in list order, nil items skipped.
  void Initialiser() { Pour(&TObjetTransactionnel::Initialiser); }
  void InitTransaction() { Pour(&TObjetTransactionnel::InitTransaction); }
  void Commit() { Pour(&TObjetTransactionnel::Commit); }
  void Rollback() { Pour(&TObjetTransactionnel::Rollback); }

private:
  void Pour(void (TObjetTransactionnel::*AOperation)());
  std::vector<TObjetTransactionnel*> FObjets;
};

}  // namespace qv
