#include "comm/tcp/TrameTcp.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/base/BufferDynamique.h"
#include "core/base/CompressionOctets.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

constexpr const char* KTailleErronee = "Taille erronée !";

template <class T>
void Ecrire(TypeOctetsTcp& AOctets, T AValeur) {
  for (size_t I = 0; I < sizeof(T); ++I) AOctets.push_back(static_cast<uint8_t>(static_cast<uint64_t>(AValeur) >> (8 * I)));
}

template <class T>
T Lire(const uint8_t* AOctets) {
  uint64_t L = 0;
  for (size_t I = 0; I < sizeof(T); ++I) L |= uint64_t{AOctets[I]} << (8 * I);
  return static_cast<T>(L);
}

void EcrireSignature(TypeOctetsTcp& AOctets, uint8_t AVersion) { Ecrire<uint64_t>(AOctets, KSignatureTrame | AVersion); }

// Reads over a whole order frame; running out of bytes is a read fault.
class TLecteurOctets {
public:
  explicit TLecteurOctets(const TypeOctetsTcp& AOctets) : FOctets(AOctets) {}
  template <class T>
  T Lire() {
    Verifier(sizeof(T));
    const T L = qv::Lire<T>(FOctets.data() + FPosition);
    FPosition += sizeof(T);
    return L;
  }
  TypeOctetsTcp LireOctets(size_t ATaille) {
    Verifier(ATaille);
    TypeOctetsTcp L(FOctets.begin() + static_cast<ptrdiff_t>(FPosition),
                    FOctets.begin() + static_cast<ptrdiff_t>(FPosition + ATaille));
    FPosition += ATaille;
    return L;
  }
  void Positionner(size_t APosition) { FPosition = APosition; }
  size_t Reste() const { return FOctets.size() - FPosition; }

private:
  void Verifier(size_t ATaille) const {
    if (ATaille > FOctets.size() - FPosition) throw EReadError("Erreur de lecture du flux");
  }
  const TypeOctetsTcp& FOctets;
  size_t FPosition = 0;
};

[[noreturn]] void LeverFormat(const std::string& ARaison, const std::string& ANomCanal) {
  throw EMauvaisFormatEchangeDonneesException(ARaison, ANomCanal);
}

void VerifierTaille(const TypeOrdreTcp& AOrdre, bool ABonne, const char* ANomOrdre, const std::string& ANomCanal) {
  if (!ABonne) LeverFormat(Formater("Taille erronée %d pour ordre %s", {static_cast<int64_t>(AOrdre.Octets.size()), ANomOrdre}), ANomCanal);
}

}  // namespace

TypeOctetsTcp EncapsulerTrame(uint8_t AVersion, uint8_t AGenre, TypeOctetsTcp AOrdre) {
  if (AGenre == KGenreZlib) CompresserOctets(AOrdre, FC_Zlib, -1);
  TypeOctetsTcp LTrame;
  LTrame.reserve(KTailleEnteteTrame + AOrdre.size());
  EcrireSignature(LTrame, AVersion);
  LTrame.push_back(AGenre);
  Ecrire<uint32_t>(LTrame, static_cast<uint32_t>(AOrdre.size()));
  LTrame.insert(LTrame.end(), AOrdre.begin(), AOrdre.end());
  return LTrame;
}

TypeOctetsTcp ConstruireTrameOrdre(int32_t AIdentConnexion, uint32_t AOrdreId, TypePiecesOrdre& APieces) {
  const bool LReseau = AOrdreId == CM_ENVOYER_OrdreReseau;
  const uint8_t LVersion = LReseau ? KVersionOrdreReseau : KVersionOrdres;
  const uint8_t LGenre = LReseau ? KGenreBrut : KGenreZlib;
  size_t LLongueur = 0;
  for (const auto& P : APieces) LLongueur += P.size();
  TypeOctetsTcp LOrdre;
  LOrdre.reserve(KTailleEnteteOrdre + LLongueur);
  EcrireSignature(LOrdre, LVersion);
  LOrdre.push_back(LGenre);
  Ecrire<uint32_t>(LOrdre, AOrdreId);
  Ecrire<int32_t>(LOrdre, AIdentConnexion);
  Ecrire<uint32_t>(LOrdre, static_cast<uint32_t>(LLongueur));
  for (auto P = APieces.rbegin(); P != APieces.rend(); ++P) {
    LOrdre.insert(LOrdre.end(), P->begin(), P->end());
    TypeOctetsTcp().swap(*P);
  }
  return EncapsulerTrame(LVersion, LGenre, std::move(LOrdre));
}

TypePiecesOrdre PiecesOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp AParametre) {
  TypeOctetsTcp LEntete{KVersionOrdreReseau, 0};
  Ecrire<int32_t>(LEntete, AIdentConnexion);
  Ecrire<int32_t>(LEntete, AAutorisations);
  Ecrire<int32_t>(LEntete, static_cast<int32_t>(AParametre.size()));
  TypePiecesOrdre LPieces;
  LPieces.push_back(std::move(AParametre));
  LPieces.push_back(std::move(LEntete));
  return LPieces;
}

TypeOrdreTcp DecoderOrdre(uint8_t AGenreTrame, TypeOctetsTcp APayload, int32_t ATailleMax) {
  if (AGenreTrame == KGenreZlib)
    DecompresserOctets(APayload, FC_Zlib, static_cast<size_t>(std::max(ATailleMax, 1)), KTailleErronee);
  TLecteurOctets LLecteur(APayload);
  TypeOrdreTcp LOrdre;
  LOrdre.Version = LLecteur.Lire<uint8_t>();
  LLecteur.Positionner(0);
  if (LLecteur.Lire<uint64_t>() != (KSignatureTrame | LOrdre.Version)) throw EMauvaiseVersionPaquet();
  LOrdre.Genre = LLecteur.Lire<uint8_t>();
  LOrdre.Ordre = LLecteur.Lire<uint32_t>();
  if (LOrdre.Genre != 0) {
    const uint8_t LGenreAttendu = LOrdre.Ordre == CM_ENVOYER_OrdreReseau ? KGenreBrut : KGenreZlib;
    if (LOrdre.Version != KVersionOrdres || LOrdre.Genre != LGenreAttendu) throw EMauvaiseVersionPaquet();
  }
  LOrdre.IdentConnexion = LLecteur.Lire<int32_t>();
  const int32_t LLongueur = LLecteur.Lire<int32_t>();
  if (LLongueur <= 0) return LOrdre;
  if (static_cast<size_t>(LLongueur) > LLecteur.Reste()) throw EReadError("Erreur de lecture du flux");
  // The order's bytes are the payload's own, moved down over the header rather than copied.
  APayload.erase(APayload.begin(), APayload.begin() + KTailleEnteteOrdre);
  APayload.resize(static_cast<size_t>(LLongueur));
  LOrdre.Octets = std::move(APayload);
  return LOrdre;
}

TypeOctetsTcp EcrireDemandeIdentConnexion(const TypeParametresDemandeIdentConnexionAvecCanal& AParametres) {
  TypeOctetsTcp L;
  Ecrire<int32_t>(L, AParametres.IdentConnexionClient);
  Ecrire<uint16_t>(L, AParametres.AdresseIpClient.sin_family);
  const auto* LPort = reinterpret_cast<const uint8_t*>(&AParametres.AdresseIpClient.sin_port);
  const auto* LAdresse = reinterpret_cast<const uint8_t*>(&AParametres.AdresseIpClient.sin_addr.s_addr);
  L.insert(L.end(), LPort, LPort + 2);
  L.insert(L.end(), LAdresse, LAdresse + 4);
  L.insert(L.end(), 8, 0);
  Ecrire<int32_t>(L, static_cast<int32_t>(AParametres.NomCanal.size()));
  L.insert(L.end(), AParametres.NomCanal.begin(), AParametres.NomCanal.end());
  return L;
}

TypeParametresDemandeIdentConnexionAvecCanal LireDemandeIdentConnexion(const TypeOrdreTcp& AOrdre,
                                                                       const std::string& ANomCanal) {
  TLecteurOctets LLecteur(AOrdre.Octets);
  TypeParametresDemandeIdentConnexionAvecCanal L;
  bool LLu = false;
  try {
    L.IdentConnexionClient = LLecteur.Lire<int32_t>();
    L.AdresseIpClient.sin_family = LLecteur.Lire<uint16_t>();
    const TypeOctetsTcp LPortAdresse = LLecteur.LireOctets(6);
    std::memcpy(&L.AdresseIpClient.sin_port, LPortAdresse.data(), 2);
    std::memcpy(&L.AdresseIpClient.sin_addr.s_addr, LPortAdresse.data() + 2, 4);
    LLecteur.LireOctets(8);
    const int32_t LTailleNom = LLecteur.Lire<int32_t>();
    if (LTailleNom < 0) throw EReadError("Erreur de lecture du flux");
    const TypeOctetsTcp LNom = LLecteur.LireOctets(static_cast<size_t>(LTailleNom));
    L.NomCanal.assign(LNom.begin(), LNom.end());
    LLu = LLecteur.Reste() == 0;
  } catch (const EReadError&) {
  }
  if (!LLu) LeverFormat("Format invalide pour ordre CM_DEMANDER_IDENT_CONNEXION", ANomCanal);
  return L;
}

TypeOctetsTcp EcrireIdentConnexion(const TypeIdentConnexionTcp& AIdents) {
  TypeOctetsTcp L;
  for (int32_t I : {AIdents.IdentLocal, AIdents.IdentFinal, AIdents.IdentServeurDonnees, AIdents.IdentConnexionAnnexe})
    Ecrire<int32_t>(L, I);
  return L;
}

TypeIdentConnexionTcp LireIdentConnexion(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal) {
  VerifierTaille(AOrdre, AOrdre.Octets.size() == 16, "CM_ENVOYER_IDENT_CONNEXION", ANomCanal);
  const uint8_t* P = AOrdre.Octets.data();
  return {Lire<int32_t>(P), Lire<int32_t>(P + 4), Lire<int32_t>(P + 8), Lire<int32_t>(P + 12)};
}

TypeOctetsTcp EcrireNotifDeconnexionClientPasserelle(int32_t AIdentConnexionServeur) {
  TypeOctetsTcp L;
  Ecrire<int32_t>(L, AIdentConnexionServeur);
  return L;
}

int32_t LireNotifDeconnexionClientPasserelle(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal) {
  VerifierTaille(AOrdre, AOrdre.Octets.size() == 4, "CM_NOTIFDECONNEXIONCLIENTPASSERELLE", ANomCanal);
  return Lire<int32_t>(AOrdre.Octets.data());
}

TypeOrdreReseauRecu LireOrdreReseau(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal) {
  const size_t LTaille = AOrdre.Octets.size();
  bool LBonne = LTaille >= KTailleEnteteOrdreReseau;
  int32_t LLongueur = 0;
  if (LBonne) {
    LLongueur = Lire<int32_t>(AOrdre.Octets.data() + 10);
    LBonne = LLongueur >= 0 && static_cast<size_t>(LLongueur) <= LTaille - KTailleEnteteOrdreReseau;
  }
  VerifierTaille(AOrdre, LBonne, "CM_ENVOYER_OrdreReseau", ANomCanal);
  const auto LDebut = AOrdre.Octets.begin() + KTailleEnteteOrdreReseau;
  return {Lire<int32_t>(AOrdre.Octets.data() + 6), TypeOctetsTcp(LDebut, LDebut + LLongueur)};
}

void VerifierHeartBit(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal) {
  if (!AOrdre.Octets.empty())
    LeverFormat(Formater("Heart bit avec paramètres (taille paramètres = %d)", {static_cast<int64_t>(AOrdre.Octets.size())}), ANomCanal);
}

void VerifierTailleHost(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal) {
  const size_t LTaille = AOrdre.Octets.size();
  VerifierTaille(AOrdre, LTaille >= KTailleMinHost && LTaille <= KTailleMaxHost, "CM_ENVOYER_HOST", ANomCanal);
}

void LeverOrdreInconnu(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal) {
  LeverFormat(Formater("Ordre réseau 0x%x non trouvé", {AOrdre.Ordre}), ANomCanal);
}

TypeResultatTrame DecoderEnteteTrame(TBufferDynamique& ABuffer, TypeOrdreTcp& AOrdre, const std::string& ANomCanal,
                                     int32_t ATailleMax) {
  const auto LRejeter = [&](const std::string& ARaison) {
    ABuffer.Clear();
    throw EMauvaisFormatEchangeDonneesException(ARaison, ANomCanal);
  };
  const auto LAttendre = [&] {
    ABuffer.Restaurer();
    return TypeResultatTrame::trAucune;
  };
  ABuffer.Sauver();
  uint8_t LVersion = 0;
  if (!ABuffer.Get(&LVersion, 1)) return LAttendre();
  if (LVersion != KVersionOrdres) LRejeter(Formater("Version %d non supportée", {LVersion}));
  ABuffer.Restaurer();
  ABuffer.Sauver();
  uint8_t LEntete[KTailleEnteteTrame];
  if (!ABuffer.Get(LEntete, 8)) return LAttendre();
  const uint64_t LMasque = Lire<uint64_t>(LEntete) & KMasqueSignature;
  if (LMasque != KSignatureTrame) LRejeter(Formater("Signature inconnue \"%x\"", {LMasque}));
  try {
    if (!ABuffer.Get(LEntete + 8, 5)) return LAttendre();
    const uint8_t LGenre = LEntete[8];
    const int32_t LTaille = Lire<int32_t>(LEntete + 9);
    if (LTaille < 0 || LTaille > std::min(ATailleMax, KTailleMaxTrame)) throw Exception(KTailleErronee);
    if (ABuffer.GetSize() < LTaille) return LAttendre();
    // Only now, the bytes being there, is the payload reserved.
    TypeOctetsTcp LPayload(static_cast<size_t>(LTaille));
    ABuffer.Get(LPayload.data(), static_cast<uint32_t>(LTaille));
    ABuffer.ReInitSauvegarde();
    if (LTaille == 0) return TypeResultatTrame::trVide;
    AOrdre = DecoderOrdre(LGenre, std::move(LPayload), ATailleMax);
    if (LGenre == KGenreZlib && AOrdre.Ordre == CM_ENVOYER_OrdreReseau) {
      AOrdre.Octets.clear();
      return TypeResultatTrame::trOrdreReseauRejete;
    }
    return TypeResultatTrame::trOrdre;
  } catch (const EMauvaisFormatEchangeDonneesException&) {
    throw;
  } catch (const std::bad_alloc&) {
    AOrdre.Octets.clear();
    ABuffer.Clear();
    throw;
  } catch (const std::exception& E) {
    AOrdre.Octets.clear();
    LRejeter(Formater("Exception (%s) pendant le décodage de l'ordre", {E.what()}));
  }
  return TypeResultatTrame::trAucune;
}

}  // namespace qv
