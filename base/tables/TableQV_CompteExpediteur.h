// The sender accounts of the planning: mailboxes on whose behalf mail is sent. The address
// is unique, compared on its clear text; names, addresses and recovery keys stay enciphered.
#pragma once

#include <cstdint>

#include "base/tables/TableQV.h"
#include "users/base/TableUTI_CompteExpediteur.h"

namespace qv {

// The record is the users base's: both bases keep the same sender accounts.
QV_TABLE_QV_EXTERNE(qv::TypeCompteExpediteur)

class TXiCompteExpediteur_Base : public TXiTableQV<TypeCompteExpediteur> {
  QV_CLASSE(TXiCompteExpediteur_Base, TXiClientServeur_)
  TXiCompteExpediteur_Base();
};

class TXiCompteExpediteur : public TXiCompteExpediteur_Base {
  QV_CLASSE(TXiCompteExpediteur, TXiCompteExpediteur_Base)
  using TXiCompteExpediteur_Base::TXiCompteExpediteur_Base;
};

}  // namespace qv
