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
  TBaseXi* BaseUtilisateurs() override { return nullptr; }
};

// The record is the one whose GUID the context names.
class TInfosServeurDonneesEnCoursContexte : public TAvecInterfaces<TObjetInterfacable, IInfosServeurDonneesEnCours> {
public:
  TInfosServeurDonneesEnCoursContexte(TRef<IGestionZurUrizUtilisateurs> AUtilisateurs, const std::string& AContexte);
  uint32_t NumeroServeurDonnees() override;
  uint32_t IdentServeurDonnees() override;

private:
  TRef<IGestionZurUrizUtilisateurs> FUtilisateurs;
  std::optional<TGUID> FGuid;
};

}  // namespace qv
