// The data server's network side as the composition root sets it up: the TCP server object,
// its connector (invoker factory of client kind 8196 bounded by a TTimeoutInterlocuteur) and
// the network interlocutor (functions 0x800002, isolation on), published when a manager of
// interlocutors is given, the server listening on the given address and port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comm/invocation/GestionnaireInterlocuteurs.h"
#include "comm/reseau/InterlocuteurReseau.h"

namespace qv {

// The embedded default of the setting that gives the data server's TCP port.
inline constexpr uint16_t KPortServeurDonneesParDefaut = 21201;
inline constexpr int32_t KFonctionsInterlocuteurServeurDonnees = 0x800002;

struct TServeurReseau {
  TRef<TVxServeurDonnees> Serveur;
  TRef<IConnecteurReseau> Connecteur;
  TRef<TInterlocuteurReseau> Interlocuteur;
  TRef<IGestionnaireInterlocuteurs> Gestionnaire;

  // Stops listening and withdraws the interlocutor.
  ~TServeurReseau();
};

// The whole set, the server still inactive: its owner activates it when the data server goes
// into service.
std::unique_ptr<TServeurReseau> CreerServeurReseau(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AIdentite,
                                                   TRef<IAttente> AAttente, const std::string& AAdresse, uint16_t APort,
                                                   TRef<IGestionnaireInterlocuteurs> AGestionnaire);

// The same set, listening. Raises what the activation raises (an address in use, a refusal of
// a subscriber).
std::unique_ptr<TServeurReseau> InstallerServeurReseau(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AIdentite,
                                                       TRef<IAttente> AAttente, const std::string& AAdresse, uint16_t APort,
                                                       TRef<IGestionnaireInterlocuteurs> AGestionnaire);

}  // namespace qv
