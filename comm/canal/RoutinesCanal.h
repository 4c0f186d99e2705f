// The channel routines: on an interlocutor's route to a peer (a list of interlocutor and
// intermediary steps, two intermediary steps in a row being the two ends of one channel),
// the channel to key or to end, the key generated or set on it, the description of the
// channel and the gateway behind it, and the peer's address read back from a channel's JSON
// description. The login services key a client's channel with them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "comm/invocation/Interlocuteur.h"

namespace qv {

inline constexpr char KMessageCanalAChiffrerNonIdentifie[] = "Le canal de communication à chiffrer n'a pas pu être identifié.";
inline constexpr char KMessageInfosCanalIncompletes[] = "Les informations sur le canal de communication sont incomplètes.";
// Generated channel keys: used as the AES key as they are.
inline constexpr int32_t KTailleCleCanalGeneree = 16;

// The GUID of the interlocutor step right after the first (last) channel of the route, or
// AIdPropre when the channel ends the route.
bool ChercherApresPremierCanal(const TGUID& AIdPropre, const TypeInfoItineraire& AItineraire, TGUID& AId);
bool ChercherApresDernierCanal(const TGUID& AIdPropre, const TypeInfoItineraire& AItineraire, TGUID& AId);

// A new key of KTailleCleCanalGeneree random bytes set on the first channel of the route to
// AIdCible (locally, or by a key message to the interlocutor at the channel's far end).
bool TryGenererCleCanal(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible, TypeOctets& ACle);
// The same for the caller of the request AInterlocuteur is running.
bool TryGenererCleCanalAppelant(IInterlocuteur* AInterlocuteur, TypeOctets& ACle);
// Raises KMessageCanalAChiffrerNonIdentifie when it fails.
TypeOctets GenererCleCanalAppelant(IInterlocuteur* AInterlocuteur);

// Sets ACle on the last channel of the route from AInterlocuteur to the interlocutor it
// stands for (its server, for the image of one); false when none can be identified.
bool TryDefinirCleCanalServeur(IInterlocuteur* AInterlocuteur, const TypeOctets& ACle);
// Raises KMessageCanalAChiffrerNonIdentifie when it fails.
void DefinirCleCanalServeur(IInterlocuteur* AInterlocuteur, const TypeOctets& ACle);

// Ends the communication of the first channel of the route to AIdCible.
bool TerminerPremierCanal(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible);

// The description of the first channel of the route (its second end's GetDescription).
bool NomCanalItineraire(const TypeInfoItineraire& AItineraire, std::string& ADescription);
// The image right after the first channel, on a route of at least 3 steps.
bool IdPasserelleItineraire(const TypeInfoItineraire& AItineraire, TGUID& AId);

// The peer's address of a channel description: for "tcp", the host part of its
// "remoteaddress" ("[…]" kept for IPv6, empty without the expected delimiter); empty for
// another type. False for a text that is not a JSON object with a string "type", or a "tcp"
// one without a string "remoteaddress".
bool TryAdresseDistanteCanal(const std::string& ADescription, std::string& AAdresse);
// Raises KMessageInfosCanalIncompletes when it fails.
std::string AdresseDistanteCanal(const std::string& ADescription);
// The string member at APath (names separated by "."); false when absent or not a string.
bool LireChaineJson(const nlohmann::json& AValeur, const std::string& APath, std::string& ATexte);

}  // namespace qv
