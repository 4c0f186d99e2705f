// How the sessions side tells a caller of the users base: the interface every users-base
// identity answers (its article number and ident in the users base, its login in clear),
// and the tests of whether a caller is the application or such a user.
#pragma once

#include <cstdint>
#include <string>

#include "users/login/SessionUtilisateur.h"

namespace qv {

struct IQuiUtilisateurUTI : IInterface {
  QV_INTERFACE("{C4E1A27D-58B3-4F90-A6D2-3B9E70F41C85}");
  virtual uint32_t NumeroUtilisateurUTI() = 0;
  virtual uint32_t IdentUtilisateurUTI() = 0;
  virtual std::string LoginEnClair() = 0;
};

inline bool EstQuiApplication(const TQui* AQui) { return AQui && AQui->Classe().HeriteDe(TQuiApplication::ClasseStatique()); }

// True for a caller that is a user of the users base, with its article number.
inline bool EstQuiUTI(TQui* AQui, uint32_t& ANumeroUtilisateur) {
  ANumeroUtilisateur = 0;
  const TRef<IQuiUtilisateurUTI> L = AQui ? InterfaceDe<IQuiUtilisateurUTI>(AQui) : nullptr;
  if (!L) return false;
  ANumeroUtilisateur = L->NumeroUtilisateurUTI();
  return true;
}

}  // namespace qv
