// The users base shared by every planning base of a server. Only what the planning bases
// read is here yet: the users table.
#pragma once

#include "users/login/BaseXiAvecSession.h"

namespace qv {

class TXiUtilisateur;

class TBaseXiUTI : public TBaseXiAvecSession {
  QV_CLASSE(TBaseXiUTI, TBaseXiAvecSession)
  TBaseXiUTI();
  void CreerTables() override;
  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }

private:
  TXiUtilisateur* FUtilisateurs = nullptr;
};

}  // namespace qv
