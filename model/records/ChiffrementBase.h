// The enciphered texts of a base's tables, parameter sets and query sets all go through
// the current cipher of the base cipher (the one new values are written with).
#pragma once

#include <string>
#include <string_view>

#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/ChiffreurBase.h"

namespace qv {

inline TRef<IChiffreur> ChiffreurCourant(IChiffreurBase* AChiffreurBase) {
  return AChiffreurBase ? AChiffreurBase->GetChiffreur(KGenreChiffreurEcriture) : nullptr;
}
inline TypeChaineChiffree ChiffrerChaineBase(IChiffreurBase* AChiffreurBase, std::string_view AValeur) {
  return TypeChaineChiffree::Create(AValeur, ChiffreurCourant(AChiffreurBase));
}
inline std::string DechiffrerChaineBase(IChiffreurBase* AChiffreurBase, const TypeChaineChiffree& AChaine) {
  return AChaine.Valeur(ChiffreurCourant(AChiffreurBase));
}

}  // namespace qv
