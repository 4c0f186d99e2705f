// What interlocutors tell each other when an intermediary ties them: the entries of a
// declaration (one per reachable identifier, with the path it travelled), their portable form
// and its binary layout (version 2). Every count and length read is checked against the bytes
// left, and against the limits below, before anything is reserved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Formatter.h"

namespace qv {

struct IInterlocuteur;
struct IIntermediaire;

// The destination of every declaration message.
inline const TGUID ID_DESTINATION_DECLARATIONS = TGUID::De("{9610F1A5-4631-47BF-9BE7-4295802E5F43}");
inline constexpr int32_t KVersionDeclaration = 2;
// Words of declarations and presence checks: their kind plus the fixed cipher.
inline constexpr uint32_t KAutorisationsDeclConnexion = 0x101;
inline constexpr uint32_t KAutorisationsDeclDeconnexion = 0x102;
inline constexpr uint32_t KAutorisationsVerificationPresence = 0x4100;

inline constexpr char KMessageInfoRoutageIncorrecte[] = "Les informations de routage ont un format incorrect";
inline constexpr char KMessageCanalPrecedentOuvert[] =
    "Le canal de communication utilisé précédemment n'est pas encore fermé. Veuillez retenter de vous connecter ultérieurement.";

// Caps on what a peer may declare: entries of one declaration, and images one intermediary
// may make this process create. Settings: the defaults stand until changed.
struct TypeLimitesDeclarations {
  int32_t EntreesParDeclaration = 1024;
  int32_t ImagesParIntermediaire = 256;
};
extern TypeLimitesDeclarations GLimitesDeclarations;

struct TypeInfoEtapeItineraire {
  std::string Nom;
  bool EstInterlocuteur = false;
  TGUID IDInterlocuteur;
  TRef<IInterlocuteur> Interlocuteur;  // local only, never sent

  static TypeInfoEtapeItineraire CreerPourInterlocuteur(IInterlocuteur* AInterlocuteur);
  static TypeInfoEtapeItineraire CreerPourIntermediaire(IIntermediaire* AIntermediaire);
};
using TypeInfoItineraire = std::vector<TypeInfoEtapeItineraire>;

struct TypeInfoInterlocuteurConnecte {
  TGUID Identifiant;
  TRef<IInterlocuteur> Cible;
  TGUID IdIsolation;
  TypeInfoItineraire InfoItineraire;
  bool InfoItineraireProvisoire = false;

  static TypeInfoInterlocuteurConnecte Create(const TGUID& AIdentifiant, TRef<IInterlocuteur> ACible, const TGUID& AIdIsolation,
                                              TypeInfoItineraire AInfoItineraire, bool AInfoItineraireProvisoire);
};
using TypeInfoInterlocuteursConnectes = std::vector<TypeInfoInterlocuteurConnecte>;

struct TypeInfoInterlocuteurConnectePortable {
  TGUID Identifiant;
  TGUID IdCible;
  TGUID IdInterlocuteurOrig;
  TGUID IdInterlocuteurDeclarant;
  int32_t Fonctions = 0;
  TypeOctets InfoProtection;
  TGUID IdIsolation;
  TypeInfoItineraire InfoItineraire;

  // Asks the entry's target; a provisional itinerary travels empty.
  static TypeInfoInterlocuteurConnectePortable Create(const TypeInfoInterlocuteurConnecte& AInfo);
};
using TypeInfoInterlocuteursConnectesPortable = std::vector<TypeInfoInterlocuteurConnectePortable>;

struct TypeInfoInterlocuteursConnectesPortableEtDeclarant {
  TGUID IdInterlocuteurDeclarant;
  TypeInfoInterlocuteursConnectesPortable InfoConnectes;

  TypeOctets Serialiser() const;
  // Raises EExceptionMauvaisFormatInfoRoutage with KMessageInfoRoutageIncorrecte for a version
  // other than 2, or a count or length past the bytes left or past the limits.
  static TypeInfoInterlocuteursConnectesPortableEtDeclarant Deserialiser(const TypeOctets& AOctets);
};

}  // namespace qv
