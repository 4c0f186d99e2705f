// The one owner of the users base in service: builds the pair (base, store) with the users-
// base instancier and tells the application, opens or creates the ".profils" file (keeping a
// dated copy of a file that cannot be read), saves it, streams the base to and from a
// caller, and replaces the file by another one, always ending with the configured file open.
#pragma once

#include <cstdint>
#include <string>

#include <vector>

#include "core/base/Horodatage.h"
#include "model/basefiles/InstanciateurBase.h"
#include "users/base/GestionBaseUtilisateurs.h"

namespace qv {

class TGestionBaseUtilisateurs : public TAvecInterfaces<TObjetInterfacable, IGestionZurUrizUtilisateurs> {
public:
  // AInstanciateur builds the pairs (mode 0 in service, 1 a working copy); AEvenements may be
  // nil. The file is ADossier joined with ANomFichier (made absolute) when both are given,
  // otherwise none until SetNomFichier. Bit 0 of AOptionCreation is the creation option.
  TGestionBaseUtilisateurs(TRef<IInformationApplication> AInformationApplication, TRef<IInstanciateurBase> AInstanciateur,
                           TGestionnaireInvocateursMultiples* AEvenements, const std::string& ADossier = {},
                           const std::string& ANomFichier = {}, uint8_t AOptionCreation = 0);
  ~TGestionBaseUtilisateurs() override;

  // The default name of the file in its folder.
  static std::string NomFichierParDefaut();
  // The dated copy's name for a local date and time: "YYYYMMDDhhnnss.xprofils" in the folder of AFichier.
  static std::string NomCopieDatee(const std::string& AFichier, TDateTime AMoment);

  // IGestionBaseUtilisateurs
  TRef<IInformationApplication> GetInformationApplication() override { return FInformationApplication; }
  TBaseXiUTI* GetBase() override { return FBase; }
  bool GetBaseSecondaireCreee() override { return FBaseSecondaireCreee; }
  bool GetOptionCreation() override { return (FOptionCreation & 1) != 0; }

  // IGestionZurUrizUtilisateurs
  TZurUrizUTI* GetZurUriz() override { return FZurUriz; }
  std::string GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const std::string& ANomFichier) override { FNomFichier = ANomFichier; }
  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return FEvenements; }
  void Instancier() override;
  void Liberer() override;
  void CreerBaseSecondaire(TBaseXiUTI*& ABase, TZurUrizUTI*& AZurUriz) override;
  // TypeResultatOuvertureBaseUTI; a failure is shown as a simple message, never raised.
  uint8_t Ouvrir(bool AEnregistrerApres, bool AOptionCreation) override;
  // The base as the base files engine writes it, then the count checks of the servers.
  void EcrireDansFlux(TFlux& AFlux) override;
  void LireDepuisFlux(TFlux& AFlux) override;
  bool RemplacerFichier(const std::string& AFichier) override;
  // The merge service of the users base is not part of this server: always false.
  bool FusionnerFichier(const std::string& AFichier) override;
  bool Enregistrer() override;
  TFlux* GetFluxFichier() override;

  // The last message Ouvrir showed (empty when it showed none).
  const std::string& DernierMessage() const { return FDernierMessage; }

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  // 0 read, 1 locked, 2 another failure; AMessage tells why.
  int32_t LireFichier(const std::string& AFichier, const std::vector<TypeModeOuvertureFichier>& AModes,
                      std::string& AMessage);
  bool CreerFichier(bool AOptionCreation, std::string& AMessage);
  void SauvegarderCopieDatee();
  void Afficher(const std::string& AMessage);
  std::vector<TypeModeOuvertureFichier> ModesOuverture() const;

  TRef<IInformationApplication> FInformationApplication;
  TRef<IInstanciateurBase> FInstanciateur;
  std::string FNomFichier;
  bool FBaseSecondaireCreee = false;
  uint8_t FOptionCreation;
  TBaseXiUTI* FBase = nullptr;        // owned
  TZurUrizUTI* FZurUriz = nullptr;    // owned
  TGestionnaireInvocateursMultiples* FEvenements;  // not owned
  TRef<IObservateurOuverture> FVerrouillage;
  std::string FDernierMessage;
};

}  // namespace qv
