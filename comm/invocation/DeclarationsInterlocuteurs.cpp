#include "comm/invocation/DeclarationsInterlocuteurs.h"

#include <cstring>

#include "comm/invocation/Interlocuteur.h"

namespace qv {

TypeLimitesDeclarations GLimitesDeclarations;

namespace {

void EcrireEntier(TypeOctets& AOctets, int32_t AValeur) {
  const auto L = static_cast<uint32_t>(AValeur);
  for (int I = 0; I < 4; ++I) AOctets.push_back(static_cast<uint8_t>(L >> (8 * I)));
}

void EcrireGuid(TypeOctets& AOctets, const TGUID& AGuid) {
  const auto* L = reinterpret_cast<const uint8_t*>(&AGuid);
  AOctets.insert(AOctets.end(), L, L + sizeof(TGUID));
}

void EcrireOctets(TypeOctets& AOctets, const void* ADebut, std::size_t ATaille) {
  EcrireEntier(AOctets, static_cast<int32_t>(ATaille));
  const auto* L = static_cast<const uint8_t*>(ADebut);
  AOctets.insert(AOctets.end(), L, L + ATaille);
}

[[noreturn]] void Refuser() { throw EExceptionMauvaisFormatInfoRoutage(KMessageInfoRoutageIncorrecte); }

// Reads the layout forward; nothing is reserved before its length is known to fit.
class TLecteur {
public:
  explicit TLecteur(const TypeOctets& AOctets) : FOctets(AOctets) {}
  std::size_t Restant() const { return FOctets.size() - FPosition; }
  const uint8_t* Prendre(std::size_t ATaille) {
    if (ATaille > Restant()) Refuser();
    const uint8_t* L = FOctets.data() + FPosition;
    FPosition += ATaille;
    return L;
  }
  int32_t Entier() {
    const uint8_t* P = Prendre(4);
    uint32_t L = 0;
    for (int I = 0; I < 4; ++I) L |= static_cast<uint32_t>(P[I]) << (8 * I);
    return static_cast<int32_t>(L);
  }
  TGUID Guid() {
    TGUID L;
    std::memcpy(&L, Prendre(sizeof(TGUID)), sizeof(TGUID));
    return L;
  }
  bool Booleen() {
    const uint8_t L = *Prendre(1);
    if (L > 1) Refuser();
    return L == 1;
  }
  // A count of items of at least AMinimum bytes each, within ALimite.
  std::size_t Nombre(std::size_t AMinimum, int64_t ALimite) {
    const int32_t L = Entier();
    if (L < 0 || L > ALimite || static_cast<std::size_t>(L) * AMinimum > Restant()) Refuser();
    return static_cast<std::size_t>(L);
  }
  TypeOctets Octets() {
    const std::size_t N = Nombre(1, INT32_MAX);
    const uint8_t* P = Prendre(N);
    return TypeOctets(P, P + N);
  }

private:
  const TypeOctets& FOctets;
  std::size_t FPosition = 0;
};

// The smallest entry and step: fixed fields with empty texts and lists.
constexpr std::size_t KTailleMinEntree = 16 * 4 + 4 + 4 + 16 + 4;
constexpr std::size_t KTailleMinEtape = 4 + 1;
// Steps of one itinerary: a path longer than this is no path of this system.
constexpr int64_t KEtapesMax = 4096;

}  // namespace

TypeInfoEtapeItineraire TypeInfoEtapeItineraire::CreerPourInterlocuteur(IInterlocuteur* AInterlocuteur) {
  return {AInterlocuteur->GetDescription(), true, AInterlocuteur->GetIdentifiant(), TRef<IInterlocuteur>(AInterlocuteur)};
}

TypeInfoEtapeItineraire TypeInfoEtapeItineraire::CreerPourIntermediaire(IIntermediaire* AIntermediaire) {
  return {AIntermediaire->GetDescription(), false, TGUID{}, nullptr};
}

TypeInfoInterlocuteurConnecte TypeInfoInterlocuteurConnecte::Create(const TGUID& AIdentifiant, TRef<IInterlocuteur> ACible,
                                                                    const TGUID& AIdIsolation, TypeInfoItineraire AInfoItineraire,
                                                                    bool AInfoItineraireProvisoire) {
  return {AIdentifiant, std::move(ACible), AIdIsolation, std::move(AInfoItineraire), AInfoItineraireProvisoire};
}

TypeInfoInterlocuteurConnectePortable TypeInfoInterlocuteurConnectePortable::Create(const TypeInfoInterlocuteurConnecte& AInfo) {
  TypeInfoInterlocuteurConnectePortable L;
  L.Identifiant = AInfo.Identifiant;
  L.IdCible = AInfo.Cible->GetIdentifiant();
  L.IdInterlocuteurOrig = AInfo.Cible->GetIdInterlocuteurOrig();
  L.IdInterlocuteurDeclarant = AInfo.Cible->GetIdInterlocuteurDeclarant();
  L.Fonctions = AInfo.Cible->GetFonctions();
  L.InfoProtection = AInfo.Cible->GetInfoProtectionOctets();
  L.IdIsolation = AInfo.IdIsolation;
  if (!AInfo.InfoItineraireProvisoire) L.InfoItineraire = AInfo.InfoItineraire;
  for (TypeInfoEtapeItineraire& E : L.InfoItineraire) E.Interlocuteur = nullptr;
  return L;
}

TypeOctets TypeInfoInterlocuteursConnectesPortableEtDeclarant::Serialiser() const {
  TypeOctets L;
  EcrireEntier(L, KVersionDeclaration);
  EcrireGuid(L, IdInterlocuteurDeclarant);
  EcrireEntier(L, static_cast<int32_t>(InfoConnectes.size()));
  for (const TypeInfoInterlocuteurConnectePortable& E : InfoConnectes) {
    EcrireGuid(L, E.Identifiant);
    EcrireGuid(L, E.IdCible);
    EcrireGuid(L, E.IdInterlocuteurOrig);
    EcrireGuid(L, E.IdInterlocuteurDeclarant);
    EcrireEntier(L, E.Fonctions);
    EcrireOctets(L, E.InfoProtection.data(), E.InfoProtection.size());
    EcrireGuid(L, E.IdIsolation);
    EcrireEntier(L, static_cast<int32_t>(E.InfoItineraire.size()));
    for (const TypeInfoEtapeItineraire& S : E.InfoItineraire) {
      EcrireOctets(L, S.Nom.data(), S.Nom.size());
      L.push_back(S.EstInterlocuteur ? 1 : 0);
      if (S.EstInterlocuteur) EcrireGuid(L, S.IDInterlocuteur);
    }
  }
  return L;
}

TypeInfoInterlocuteursConnectesPortableEtDeclarant TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(
    const TypeOctets& AOctets) {
  TLecteur R(AOctets);
  if (R.Entier() != KVersionDeclaration) Refuser();
  TypeInfoInterlocuteursConnectesPortableEtDeclarant L;
  L.IdInterlocuteurDeclarant = R.Guid();
  const std::size_t N = R.Nombre(KTailleMinEntree, GLimitesDeclarations.EntreesParDeclaration);
  L.InfoConnectes.reserve(N);
  for (std::size_t I = 0; I < N; ++I) {
    TypeInfoInterlocuteurConnectePortable E;
    E.Identifiant = R.Guid();
    E.IdCible = R.Guid();
    E.IdInterlocuteurOrig = R.Guid();
    E.IdInterlocuteurDeclarant = R.Guid();
    E.Fonctions = R.Entier();
    E.InfoProtection = R.Octets();
    E.IdIsolation = R.Guid();
    const std::size_t M = R.Nombre(KTailleMinEtape, KEtapesMax);
    E.InfoItineraire.reserve(M);
    for (std::size_t J = 0; J < M; ++J) {
      TypeInfoEtapeItineraire S;
      const TypeOctets LNom = R.Octets();
      S.Nom.assign(LNom.begin(), LNom.end());
      S.EstInterlocuteur = R.Booleen();
      if (S.EstInterlocuteur) S.IDInterlocuteur = R.Guid();
      E.InfoItineraire.push_back(std::move(S));
    }
    L.InfoConnectes.push_back(std::move(E));
  }
  return L;
}

}  // namespace qv
