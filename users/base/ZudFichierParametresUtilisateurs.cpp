#include "users/base/ZudFichierParametresUtilisateurs.h"

#include "users/base/ParametresSaisieMotsDePasse.h"

namespace qv {

TZudFichierParametresUtilisateurs::TZudFichierParametresUtilisateurs(TZurUriz* AZurUriz)
    : TFichierZurUriz(AZurUriz, KExtensionBaseUtilisateurs, {KFormatBaseUtilisateurs}),
      FZurUriz(*AZurUriz) {}

TZudParametresSaisieMotsDePasse& TZudFichierParametresUtilisateurs::PolitiqueStockee() {
  auto* L = dynamic_cast<IZurUrizUTI*>(&FZurUriz);
  if (!L) throw EArgumentInvalide("Le fichier d'une base d'utilisateurs demande une base d'utilisateurs");
  return L->ParametresSaisieMotsDePasseStockes();
}

void TZudFichierParametresUtilisateurs::LireParametres(TRef<IResultat>&, IFormatter& AContenu) {
  // The policy joined the file after 4.0.1; 4.0.1.0 is already above it.
  if (FZurUriz.VersionBase() > TypeVersion::Create({4, 0, 1})) PolitiqueStockee().Lire(AContenu);
}

void TZudFichierParametresUtilisateurs::EcrireParametres(TRef<IResultat>& AResultat, IFormatter& AContenu) {
  TFichierZurUriz::EcrireParametres(AResultat, AContenu);
  PolitiqueStockee().Ecrire(AContenu);
  AResultat = nullptr;
}

}  // namespace qv
