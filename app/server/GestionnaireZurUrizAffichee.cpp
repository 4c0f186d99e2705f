#include "app/server/GestionnaireZurUrizAffichee.h"

#include <filesystem>

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(EErreurNonRecuperableActivationServeur, EErreurNonRecuperableDesactivationServeur,
                                  EErreurMiseEnServiceBaseNonChargee, EErreurMiseEnServiceBaseNonSauvee,
                                  EErreurMiseEnServiceFichierInaccessible, EErreurMiseEnServiceServeurDonneesSansNomPublie,
                                  EErreurArretMiseEnServiceClientEnModeExclusif);

void TGestionnaireZurUrizAfficheeServeur::Enregistrer() {
  TZurUriz* L = FListe->ZurUriz(0);
  if (!L || !L->EstChargee()) return;
  TRef<IResultat> LResultat;
  L->Enregistrer(LResultat);
  if (LResultat && LResultat->EstUneErreur()) throw Exception(LResultat->GetMessage());
}

bool TGestionnaireZurUrizAfficheeServeur::FermerBaseAvecConfirmation(bool) {
  if (TZurUriz* L = FListe->ZurUriz(0)) {
    if (L->EstChargee()) L->Fermer();
    FListe->SupprimerBase(0);
  }
  return true;
}

int32_t TGestionnaireZurUrizAfficheeServeur::OuvrirBase(const std::string& ANom, const std::string& ANomEnregistrerSous, uint32_t) {
  FDerniereErreur.clear();
  if (!FermerBaseAvecConfirmation(false)) return KOuvertureFermetureRefusee;
  try {
    TZurUriz* L = FListe->AjouterBase(0, nullptr);
    TRef<IResultat> LResultat;
    std::error_code E;
    if (std::filesystem::exists(ANom, E))
      L->LireBaseDepuisFichiers(LResultat, ANom);
    else
      L->CreerBaseEtFichiers(LResultat, ANom, {}, {});
    if (LResultat && LResultat->EstUneErreur()) throw Exception(LResultat->GetMessage());
    if (!ANomEnregistrerSous.empty()) {
      TRef<IResultat> LSous;
      L->EnregistrerSous(LSous, ANomEnregistrerSous);
    }
    return KOuvertureLue;
  } catch (const std::exception& E) {
    FDerniereErreur = E.what();
    if (FListe->Existe(0)) FListe->SupprimerBase(0);
    return KOuvertureEchec;
  }
}

}  // namespace qv
