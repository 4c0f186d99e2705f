// The users base as the composition root gives it to the server until the users base is
// served for real: the data-server record of the running context, kept in memory, and the
// description of this data server read from it.
#pragma once

#include <string>

#include "admin/configuration/InfosServeurDonneesEnCours.h"
#include "app/server/ServeursDonneesUtilisateurs.h"
#include "users/base/GestionBaseUtilisateurs.h"

namespace qv {

// No users base is loaded yet: BaseUtilisateurs answers nil.
class TGestionBaseUtilisateursServeur : public TAvecInterfaces<TServeursDonneesContexte, IGestionBaseUtilisateurs> {
public:
  TGestionBaseUtilisateursServeur() = default;
  TRef<IInformationApplication> GetInformationApplication() override { return nullptr; }
  TBaseXiUTI* GetBase() override { return nullptr; }
  bool GetBaseSecondaireCreee() override { return false; }
  bool GetOptionCreation() override { return false; }
};

// The record is the one whose GUID the context names.
class TInfosServeurDonneesEnCoursContexte : public TAvecInterfaces<TObjetInterfacable, IInfosServeurDonneesEnCours> {
public:
  TInfosServeurDonneesEnCoursContexte(TRef<IServeursDonneesUtilisateurs> AUtilisateurs, const std::string& AContexte);
  uint32_t NumeroServeurDonnees() override;
  uint32_t IdentServeurDonnees() override;

private:
  TRef<IServeursDonneesUtilisateurs> FUtilisateurs;
  std::optional<TGUID> FGuid;
};

}  // namespace qv
