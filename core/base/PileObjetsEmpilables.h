// The way threads hand objects to each other: TObjetEmpilable carries its own link and
// travels in a TPileObjetsEmpilables, a first-in first-out queue (despite its name) that
// allocates nothing per element and takes no lock. TPileObjetsEmpilablesPartagee adds the
// owner's lock and the two-queue hand-over, so that the lock covers a few pointer moves.
#pragma once

#include <mutex>

#include "core/base/Objet.h"

namespace qv {

class TObjetEmpilable : public TObjet {
  friend class TPileObjetsEmpilables;
  TObjetEmpilable* FSuivant = nullptr;
};

class TPileObjetsEmpilables : public TObjet {
public:
  TPileObjetsEmpilables() = default;
  ~TPileObjetsEmpilables() override;

  // Appends at the tail; nil is ignored.
  void Empiler(TObjetEmpilable* AObjetEmpilable);
  // Takes the head, unless the queue is empty or its head is APasLui (then False and the
  // head stays): loops that put objects back pass the first one they put back.
  bool TryDepiler(TObjetEmpilable*& AObjetEmpilable, const TObjetEmpilable* APasLui = nullptr);
  void Vider(bool ADetruireObjets);
  bool EstVide() const { return FPremierObjetEmpilable == nullptr; }
  // Moves every object of APile, in order, to the tail of this queue, in constant time.
  void TransfererDepuis(TPileObjetsEmpilables& APile);

private:
  TObjetEmpilable* FPremierObjetEmpilable = nullptr;
  TObjetEmpilable* FDernierObjetEmpilable = nullptr;
};

// A queue shared between threads, guarded by its own lock.
//   producer: if (LPile.Empiler(LObjet)) Reveiller();      // one wake-up per batch
//   consumer: LPile.TransfererVers(LPrivee); then TryDepiler LPrivee outside the lock.
class TPileObjetsEmpilablesPartagee {
public:
  // True when the queue was empty before: the consumer must then be woken.
  bool Empiler(TObjetEmpilable* AObjetEmpilable);
  void TransfererVers(TPileObjetsEmpilables& APrivee);

private:
  std::mutex FSection;
  TPileObjetsEmpilables FPile;
};

}  // namespace qv
