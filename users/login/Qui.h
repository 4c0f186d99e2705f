// Who is calling: the identity of a session's caller (the application itself, a user of the
// users base, or a kind the products define), the session that carries it, and the session
// owner through which a base asks for the current session.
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

// A session on a base; its caller identity lives as long as the session.
struct ISessionUtilisateur : IInterface {
  QV_INTERFACE("{3F1C9D2A-6B57-4E0C-8D11-2A9B7C4E5F60}");
  virtual TQui* Qui() = 0;
};

// Answers the session the current call runs in; nil outside any session.
struct IProprietaireSession : IInterface {
  QV_INTERFACE("{8C2E4A71-0D3B-4F95-B6A8-51E7C9D03B2F}");
  virtual TRef<ISessionUtilisateur> SessionCourante() = 0;
};

}  // namespace qv
