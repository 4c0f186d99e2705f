// The sender accounts of the planning: mailboxes on whose behalf mail is sent. The address
// is unique, compared on its clear text; names, addresses and recovery keys stay enciphered.
#pragma once

#include <cstdint>

#include "base/tables/TableQV.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/IdentifiantsChiffres.h"

namespace qv {

struct TypeCompteExpediteur {
  uint32_t Ident = 0;
  TypeLoginChiffre Nom;
  TypeChaineChiffree Adresse;
  TypeChaineChiffree CleRecuperation;
  bool EstPartage = false;
};
QV_ENREGISTREMENT(TypeCompteExpediteur, Ident, Nom, Adresse, CleRecuperation, EstPartage)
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
