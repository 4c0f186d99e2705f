// The base shown to the administration, as the server runtime opens, saves and closes it: the
// base of rank 0 of the list of bases. TGestionnaireZurUrizAfficheeServeur is the least form
// until remote administration exists: it opens a base file through the list's instancier and
// creates the file empty when it is missing. Also the refusals of a putting in service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ListeZurUrizs.h"

namespace qv {

// Answers of OuvrirBase.
inline constexpr int32_t KOuvertureLue = 0;
inline constexpr int32_t KOuvertureEchec = 1;
inline constexpr int32_t KOuvertureFermetureRefusee = 2;

struct IGestionnaireZurUrizAffichee : IInterface {
  QV_INTERFACE("{E1B74C2A-58D3-4F96-A0C7-2D9E6B1F8A35}");
  // Saves the displayed base when one is loaded; a failure is raised.
  virtual void Enregistrer() = 0;
  // False when the closing was refused.
  virtual bool FermerBaseAvecConfirmation(bool AQuitterApplication) = 0;
  // Closes the current base, then reads ANom (ANomEnregistrerSous: a name to save it under
  // once read, empty for none). KOuvertureLue, KOuvertureEchec or KOuvertureFermetureRefusee.
  virtual int32_t OuvrirBase(const std::string& ANom, const std::string& ANomEnregistrerSous, uint32_t AOptions) = 0;
  // The message of the last failed opening.
  virtual std::string DerniereErreur() = 0;
};

class TGestionnaireZurUrizAfficheeServeur : public TAvecInterfaces<TObjetInterfacable, IGestionnaireZurUrizAffichee> {
public:
  explicit TGestionnaireZurUrizAfficheeServeur(TRef<IListeZurUrizs> AListe) : TAvecInterfaces(true), FListe(std::move(AListe)) {}
  void Enregistrer() override;
  bool FermerBaseAvecConfirmation(bool AQuitterApplication) override;
  int32_t OuvrirBase(const std::string& ANom, const std::string& ANomEnregistrerSous, uint32_t AOptions) override;
  std::string DerniereErreur() override { return FDerniereErreur; }

private:
  TRef<IListeZurUrizs> FListe;
  std::string FDerniereErreur;
};

// Refusals of an activation or a deactivation of the data server, shown as they are.
class EErreurNonRecuperableActivationServeur : public EExceptionSerialisableAvecTitre {
  QV_EXCEPTION_SERIALISABLE(EErreurNonRecuperableActivationServeur, EExceptionSerialisableAvecTitre)
  using EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre;
};
class EErreurNonRecuperableDesactivationServeur : public EExceptionSerialisableAvecTitre {
  QV_EXCEPTION_SERIALISABLE(EErreurNonRecuperableDesactivationServeur, EExceptionSerialisableAvecTitre)
  using EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre;
};
#define QV_ERREUR_MISE_EN_SERVICE(NOM, PARENT) \
  class NOM : public PARENT {                   \
    QV_EXCEPTION_SERIALISABLE(NOM, PARENT)      \
    using PARENT::PARENT;                       \
  }
QV_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceBaseNonChargee, EErreurNonRecuperableActivationServeur);
QV_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceBaseNonSauvee, EErreurNonRecuperableActivationServeur);
QV_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceFichierInaccessible, EErreurNonRecuperableActivationServeur);
QV_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceServeurDonneesSansNomPublie, EErreurNonRecuperableActivationServeur);
QV_ERREUR_MISE_EN_SERVICE(EErreurArretMiseEnServiceClientEnModeExclusif, EErreurNonRecuperableDesactivationServeur);
#undef QV_ERREUR_MISE_EN_SERVICE

}  // namespace qv
