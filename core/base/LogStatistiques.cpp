#include "core/base/LogStatistiques.h"

namespace qv {

TTraceurAsyncLogStatistiques::TTraceurAsyncLogStatistiques(const std::string& ANomDossier, int32_t ANbFichiersMax,
                                                           TRef<IListeFournisseurLogStatistiques> AListe,
                                                           const std::string& ANom, int32_t AAttenteMs)
    : TAvecInterfaces(ANomDossier, ANbFichiersMax, AAttenteMs), FListe(std::move(AListe)), FNom(ANom) {
  if (FListe) FListe->AjouterFournisseur(TRef<IFournisseurLogStatistiques>(this));
}

TTraceurAsyncLogStatistiques::~TTraceurAsyncLogStatistiques() {
  if (FListe) FListe->RetirerFournisseur(this);
}

std::vector<std::string> TTraceurAsyncLogStatistiques::FichiersATransferer(const std::string&) {
  const std::string L = GetAvantDernierFichier();
  if (L.empty()) return {};
  return {L};
}

}  // namespace qv
