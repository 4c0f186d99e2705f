// Who is calling: the identity of a session's caller (the application itself, a user of the
// users base, or a kind the products define), as the session that carries it answers it.
#pragma once

#include <cstdint>

#include "core/base/Interface.h"
#include "core/base/Objet.h"

namespace qv {

class TQui : public TObjet {
  QV_CLASSE(TQui, TObjet)
};

// The application acting on its own behalf (tasks, imports, the server itself).
class TQuiApplication : public TQui {
  QV_CLASSE(TQuiApplication, TQui)
};

// A user of the users base.
class TQuiUTI : public TQui {
  QV_CLASSE(TQuiUTI, TQui)
  explicit TQuiUTI(uint32_t ANumeroUtilisateur) : FNumeroUtilisateur(ANumeroUtilisateur) {}
  uint32_t NumeroUtilisateur() const { return FNumeroUtilisateur; }

private:
  uint32_t FNumeroUtilisateur;
};

bool EstQuiApplication(const TQui* AQui);
// True only for a TQuiUTI itself, not for the identities derived from it.
bool EstQuiUTI(const TQui* AQui, uint32_t& ANumeroUtilisateur);

// Asked of a session (ISessionUtilisateur) for its caller's identity, which lives as long as
// the session.
struct IQuiSessionUtilisateur : IInterface {
  QV_INTERFACE("{3F1C9D2A-6B57-4E0C-8D11-2A9B7C4E5F60}");
  virtual TQui* Qui() = 0;
};

}  // namespace qv
