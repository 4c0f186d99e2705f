#include "core/base/PileObjetsEmpilables.h"

namespace qv {

TPileObjetsEmpilables::~TPileObjetsEmpilables() {
  if (!EstVide()) Vider(true);
}

void TPileObjetsEmpilables::Empiler(TObjetEmpilable* AObjetEmpilable) {
  if (!AObjetEmpilable) return;
  // An object forgotten by Vider(false) may still link to its old neighbours.
  AObjetEmpilable->FSuivant = nullptr;
  if (FDernierObjetEmpilable)
    FDernierObjetEmpilable->FSuivant = AObjetEmpilable;
  else
    FPremierObjetEmpilable = AObjetEmpilable;
  FDernierObjetEmpilable = AObjetEmpilable;
}

bool TPileObjetsEmpilables::TryDepiler(TObjetEmpilable*& AObjetEmpilable, const TObjetEmpilable* APasLui) {
  TObjetEmpilable* LTete = FPremierObjetEmpilable;
  if (!LTete || LTete == APasLui) return false;
  FPremierObjetEmpilable = LTete->FSuivant;
  LTete->FSuivant = nullptr;
  if (!FPremierObjetEmpilable) FDernierObjetEmpilable = nullptr;
  AObjetEmpilable = LTete;
  return true;
}

void TPileObjetsEmpilables::Vider(bool ADetruireObjets) {
  if (ADetruireObjets) {
    TObjetEmpilable* LObjet;
    while (TryDepiler(LObjet)) TObjet::Liberer(LObjet);
  }
  FPremierObjetEmpilable = FDernierObjetEmpilable = nullptr;
}

void TPileObjetsEmpilables::TransfererDepuis(TPileObjetsEmpilables& APile) {
  if (APile.EstVide()) return;
  if (FDernierObjetEmpilable)
    FDernierObjetEmpilable->FSuivant = APile.FPremierObjetEmpilable;
  else
    FPremierObjetEmpilable = APile.FPremierObjetEmpilable;
  FDernierObjetEmpilable = APile.FDernierObjetEmpilable;
  APile.FPremierObjetEmpilable = APile.FDernierObjetEmpilable = nullptr;
}

bool TPileObjetsEmpilablesPartagee::Empiler(TObjetEmpilable* AObjetEmpilable) {
  std::lock_guard LVerrou(FSection);
  const bool LEtaitVide = FPile.EstVide();
  FPile.Empiler(AObjetEmpilable);
  return LEtaitVide;
}

void TPileObjetsEmpilablesPartagee::TransfererVers(TPileObjetsEmpilables& APrivee) {
  std::lock_guard LVerrou(FSection);
  APrivee.TransfererDepuis(FPile);
}

}  // namespace qv
