#include "web/http/TraitementRequeteHttp.h"

#include <algorithm>

#include "core/base/Exceptions.h"

namespace qv {

bool TFiltreTraitementRequeteHttp::Accepte(TEchangeConnexionHttp& AEchange) {
  return AEchange.GetGenre() == FGenre && EstConcernePar(AEchange, AEchange.GetUrl());
}

void TTraitementRequeteHttp::Traiter(TEchangeConnexionHttp& AEchange) {
  if (!FAdressesAutorisees.empty() &&
      std::find(FAdressesAutorisees.begin(), FAdressesAutorisees.end(), AEchange.AdresseClient()) ==
          FAdressesAutorisees.end()) {
    AEchange.RepondreInterdit();
    return;
  }
  try {
    ComposerReponse(AEchange);
  } catch (const std::exception&) {
    // The page says nothing of the cause: paths and keys stay on the server.
    AEchange.RepondreErreurInterne();
  }
}

}  // namespace qv
