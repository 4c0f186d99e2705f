// Routing of HTTP requests to their handlers: a filter says whether a request is for its
// handler (by verb, then by path), the handler composes the answer. A handler's failure is
// answered with the error page, never with what was half composed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/Objet.h"
#include "web/http/EchangeConnexionHttp.h"

namespace qv {

class TFiltreTraitementRequeteHttp : public TObjet {
public:
  explicit TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp AGenre) : FGenre(AGenre) {}
  // The verb first, then EstConcernePar on the request path.
  bool Accepte(TEchangeConnexionHttp& AEchange);

protected:
  virtual bool EstConcernePar(TEchangeConnexionHttp& AEchange, const std::string& AUrl) = 0;

private:
  TypeGenreRequeteHttp FGenre;
};

class TTraitementRequeteHttp : public TObjet {
public:
  static constexpr int64_t KTailleMaxContenuParDefaut = 10 * 1024 * 1024;

  // Refuses (403) a caller outside the allowed addresses when a list is set, then composes
  // the answer; an exception becomes the 500 page.
  void Traiter(TEchangeConnexionHttp& AEchange);

  int64_t TailleMaxContenu() const { return FTailleMaxContenu; }
  // Empty: every caller.
  void SetAdressesAutorisees(std::vector<std::string> A) { FAdressesAutorisees = std::move(A); }

protected:
  virtual void ComposerReponse(TEchangeConnexionHttp& AEchange) = 0;

private:
  int64_t FTailleMaxContenu = KTailleMaxContenuParDefaut;
  std::vector<std::string> FAdressesAutorisees;
};

// Who is behind a request of the administration entry: the login of an administrator whose
// session the request carries and that is still valid, else empty.
struct ISessionAdministrateurHttp : IInterface {
  QV_INTERFACE("{4D7B2E91-6A0C-4F38-B5D1-93E8C27A0F46}");
  virtual std::string AdministrateurAuthentifie(TEchangeConnexionHttp& AEchange) = 0;
};

}  // namespace qv
