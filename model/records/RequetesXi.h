// The base class of the query sets of a base: objects that answer questions over several
// tables and may keep state that follows the base's transactions.
#pragma once

#include <string>
#include <vector>

#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/ChiffreurBase.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "model/records/ChiffrementBase.h"
#include "model/records/ObjetTransactionnel.h"
#include "model/records/Referencement.h"

namespace qv {

class TRequetesXi : public TObjetInterfacable {
  QV_CLASSE(TRequetesXi, TObjetInterfacable)
  TRequetesXi() : TObjetInterfacable(false) {}

  virtual void AffecterExtensions(TDictionnaireExtensions* AExtensions) { FExtensions = AExtensions; }
  // The objects the base must take into its transactions.
  virtual std::vector<TObjetTransactionnel*> ObjetsTransactionnels() { return {}; }

  void AffecterChiffreurBase(TRef<IChiffreurBase> AChiffreurBase) { FChiffreurBase = std::move(AChiffreurBase); }
  void AffecterAssocGenres(TAssocParGenreValeurEtTable* AAssocGenres) { FAssocGenres = AAssocGenres; }
  TDictionnaireExtensions* Extensions() const { return FExtensions; }
  TAssocParGenreValeurEtTable* AssocGenres() const { return FAssocGenres; }

  TRef<IChiffreur> Chiffreur() const { return ChiffreurCourant(FChiffreurBase.Get()); }
  TypeChaineChiffree ChiffrerChaine(std::string_view AValeur) const { return ChiffrerChaineBase(FChiffreurBase.Get(), AValeur); }
  std::string DechiffrerChaine(const TypeChaineChiffree& AChaine) const {
    return DechiffrerChaineBase(FChiffreurBase.Get(), AChaine);
  }

protected:
  TDictionnaireExtensions* FExtensions = nullptr;
  TRef<IChiffreurBase> FChiffreurBase;
  TAssocParGenreValeurEtTable* FAssocGenres = nullptr;
};

}  // namespace qv
