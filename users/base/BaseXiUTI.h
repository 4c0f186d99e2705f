// The users base shared by every planning base of a server, and the extension through which
// a planning base reaches it. Only what the planning bases read is here yet: the users table.
#pragma once

#include "core/base/Interface.h"
#include "model/records/BaseXi.h"

namespace qv {

class TXiUtilisateur;

class TBaseXiUTI : public TBaseXi {
  QV_CLASSE(TBaseXiUTI, TBaseXi)
  TBaseXiUTI();
  void CreerTables() override;
  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }

private:
  TXiUtilisateur* FUtilisateurs = nullptr;
};

// Registered in a planning base's extensions; nil users base while none is assigned.
struct IGestionBaseUtilisateurs : IInterface {
  QV_INTERFACE("{5E0B3B5C-2C59-4F4B-9A0E-7A3F6E2D1C48}");
  virtual TBaseXiUTI* BaseUtilisateurs() = 0;
};

}  // namespace qv
