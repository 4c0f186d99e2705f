#include "core/serialisation/PersistanceParametresApplicatif.h"

#include "core/base/Conteneurs.h"

namespace qv {

TRef<IPersistanceParametresApplicatif> TListePersistanceParametresApplicatif::ObtenirPourNiveau(
    TypeNiveauDossierSpecial ANiveau) {
  const auto LTrouve = FListe.find(ANiveau);
  return LTrouve == FListe.end() ? nullptr : LTrouve->second;
}

void TListePersistanceParametresApplicatif::Ajouter(TRef<IPersistanceParametresApplicatif> APersistance) {
  if (!FListe.try_emplace(APersistance->GetNiveauDossierSpecial(), APersistance).second) conteneurs::LeverDoublons();
}

}  // namespace qv
