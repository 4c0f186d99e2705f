// The events of the TCP client/server objects, multicast through the object's event manager
// to any component that subscribes, with the records and enumerations they carry. Query
// events are refused by raising from a subscriber.
#pragma once

#include <cstdint>
#include <string>

#include "comm/invocation/Methode.h"
#include "comm/tcp/CommunicationTcp.h"
#include "comm/tcp/CommunicationTcpServeur.h"
#include "comm/tcp/EvenementsBlacklistage.h"
#include "comm/transport/TypeCommIp.h"
#include "core/base/Version.h"
#include "core/base/vocabulary/Administration.h"

namespace qv {

enum TypeGenreEvenementChangementActivation : uint8_t { ECA_Pre, ECA_Post };

// Why the connector closes a channel: a one-byte set.
using TypeInformationsFermetureCanal = uint8_t;
inline constexpr TypeInformationsFermetureCanal IFC_ErreurFormatRoutes = 0x01;
inline constexpr TypeInformationsFermetureCanal IFC_RoutageImpossible = 0x02;
inline constexpr TypeInformationsFermetureCanal IFC_SurDestructionConnecteur = 0x04;
inline constexpr TypeInformationsFermetureCanal IFC_SurDemandeFermeture = 0x08;

struct TEvenementQueryDesactivation : TypeMethode<void(const TypeContexteDesactivation&)> {};
struct TEvenementChangementActivation : TypeMethode<void(TypeGenreEvenementChangementActivation, bool, bool)> {};
struct TEvenementChangementActivationTcp : TypeMethode<void(bool)> {};
struct TEvenementConnexionServeur : TypeMethode<void()> {};
struct TEvenementIdentConnexionAttribueEtPropage : TypeMethode<void(int32_t AIdentConnexion, const std::string& AInfoConnexion)> {};
struct TEvenementErreurSocketTCPBasNiveau
    : TypeMethode<void(TErrorEvent, int32_t AErrorCode, const std::string& ANomCanal, const std::string& AAdresse)> {};
struct TEvenementErreurSocketTCP : TypeMethode<void(TErrorEvent, int32_t AErrorCode)> {};
struct TEvenementDeconnexionDeForce : TypeMethode<void(TypeInformationsFermetureCanal, const std::string& AMessage)> {};
struct TEvenementChangementsClientsConnectes
    : TypeMethode<void(TypeGenreChangementTableCommunication, uint32_t ANbConnexions, const TypeTableauInfosConnexionsTcp&)> {};
struct TEvenementReceptionHostClient : TypeMethode<void(const TEnvoiHostClient&, const std::string& AAdresseIPClient)> {};
struct TEvenementReceptionHostServeur : TypeMethode<void(const TEnvoiHostServeur&)> {};
struct TEvenementMettreAJour : TypeMethode<void(const TEnvoiHost&, TypeCompatibiliteApplications, bool& AMiseAJourReussie)> {};
struct TEvenementVersionServeurIncompatible : TypeMethode<void(const TEnvoiHost&, TypeCauseIncompatibiliteApplication)> {};
struct TEvenementReceptionHostServeurVerifie : TypeMethode<void(const TypeVersion& AVersionClient, const TEnvoiHostServeur&)> {};
// Fired by the client's login manager.
struct TEvenementDeconnexionApplicatifBasNiveau
    : TypeMethode<void(const std::string& ANomCanal, TypeModeDeconnexionApplicatif, int64_t ADelaiAvantReconnexionMs)> {};
struct TEvenementDeconnexionApplicatif : TypeMethode<void(TypeModeDeconnexionApplicatif, int64_t ADelaiAvantReconnexionMs)> {};

}  // namespace qv
