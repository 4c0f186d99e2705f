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

private:
  void Verifier(size_t ATaille) const {
    if (ATaille > FOctets.size() - FPosition) throw EReadError("Erreur de lecture du flux");
  }
  const TypeOctetsTcp& FOctets;
  size_t FPosition = 0;
};

}  // namespace

TypeOctetsTcp EncapsulerTrame(uint8_t AVersion, uint8_t AGenre, const TypeOctetsTcp& AOrdre) {
  TypeOctetsTcp LTrame;
  const TypeOctetsTcp* LPayload = &AOrdre;
  TypeOctetsTcp LCompresse;
  if (AGenre == KGenreZlib) {
    LCompresse = AOrdre;
    CompresserOctets(LCompresse, FC_Zlib, -1);
    LPayload = &LCompresse;
  }
  LTrame.reserve(KTailleEnteteTrame + LPayload->size());
  EcrireSignature(LTrame, AVersion);
  LTrame.push_back(AGenre);
  Ecrire<uint32_t>(LTrame, static_cast<uint32_t>(LPayload->size()));
  LTrame.insert(LTrame.end(), LPayload->begin(), LPayload->end());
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
  return EncapsulerTrame(LVersion, LGenre, LOrdre);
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
  if (LLongueur > 0) LOrdre.Octets = LLecteur.LireOctets(static_cast<size_t>(LLongueur));
  return LOrdre;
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
