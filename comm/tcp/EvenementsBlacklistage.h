// The events the black-listing of the TCP server answers, multicast through the invoker
// managers of the server object (connections, host messages, activation) and of the
// application (logins and PIN checks), and the exception that makes a peer disconnect.
#pragma once

#include <cstdint>
#include <string>

#include "comm/invocation/Methode.h"
#include "core/base/Guid.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

class TEnvoiHostClient;

// Server object: subscribers refuse an activation by raising.
struct TEvenementQueryActivation : TypeMethode<void(const TypeContexteActivation&)> {};
// Server object: the communication reported the disconnection of a channel.
struct TEvenementDeconnexionServeur : TypeMethode<void(std::string ANomCanal)> {};
// Server object: every client host message, accepted or not.
struct TEvenementReceptionHostClientBrut
    : TypeMethode<void(std::string ANomCanal, const TEnvoiHostClient& AHostClient, bool AClientAutorise)> {};
// TCP server: a direct connection announced itself as a relay; AAutorise comes in True.
struct TEvenementBlacklistageSurAnnonceRelais : TypeMethode<void(std::string AAdresseIp, bool& AAutorise)> {};

// Application: the answers of the login services and the PIN checks.
struct TEvenementReponseIdentificationServeur
    : TypeMethode<void(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte, std::string AStrIdentite,
                       TypeResultatReponseLogin AResultat)> {};
struct TEvenementReponseAuthentificationServeur
    : TypeMethode<void(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte, TypeResultatReponseLogin AResultat)> {};
struct TEvenementVerificationCodePIN
    : TypeMethode<void(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte, bool ASucces)> {};
struct TEvenementVerificationCodeReinitPIN
    : TypeMethode<void(std::string ANomCanal, TGUID AIdInterlocuteur, bool AConnexionDirecte, bool ASucces)> {};

// Raised by a subscriber of the interlocutor to make the peer disconnect for a reason.
class EExceptionDeconnexionClient : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(EExceptionDeconnexionClient, EExceptionSerialisable)
  EExceptionDeconnexionClient() = default;
  explicit EExceptionDeconnexionClient(TypeModeDeconnexionApplicatif AModeDeconnexion) : FModeDeconnexion(AModeDeconnexion) {}
  TypeModeDeconnexionApplicatif ModeDeconnexion() const { return FModeDeconnexion; }
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  TypeModeDeconnexionApplicatif FModeDeconnexion = MDA_Aucun;
};

}  // namespace qv
