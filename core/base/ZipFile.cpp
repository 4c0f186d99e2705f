#include "core/base/ZipFile.h"

#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Encodage.h"
#include "core/base/Encodages.h"
#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

constexpr uint32_t KSignatureLocale = 0x04034B50;
constexpr uint32_t KSignatureCentrale = 0x02014B50;
constexpr uint32_t KSignatureFin = 0x06054B50;
constexpr uint32_t KSignatureFin64 = 0x06064B50;
constexpr uint32_t KSignatureLocalisateur64 = 0x07064B50;
constexpr size_t KTailleEnteteLocale = 30;
constexpr size_t KTailleEnteteCentrale = 46;
constexpr size_t KTailleFin = 22;
constexpr size_t KTailleFin64 = 56;
constexpr size_t KTailleLocalisateur64 = 20;
constexpr size_t KTailleEnteteFluxCompresse = 42;
constexpr uint64_t KMarque32 = 0xFFFFFFFF;
constexpr uint32_t KMarque16 = 0xFFFF;
constexpr size_t KPieceCompression = 16384;
constexpr size_t KPieceCopie = size_t{1} << 20;
constexpr uint16_t KDrapeauDescripteur = 0x0008;
constexpr uint16_t KExtraZip64 = 0x0001;
constexpr uint16_t KExtraCheminUnicode = 0x7075;
constexpr uint16_t KVersionZip64 = 45;
constexpr uint16_t KVersionDeflate = 20;

const char* const KErreurLecture = "Erreur de lecture du fichier zip";
const char* const KErreurEcriture = "Erreur d'écriture du fichier zip";
const char* const KPasEnEcriture = "Le fichier doit être ouvert en écriture";
const char* const KPasEnLecture = "Le fichier doit être ouvert en lecture";

[[noreturn]] void LeverLecture() { throw EErreurZip(KErreurLecture); }

uint16_t Lire16(const uint8_t* P) { return static_cast<uint16_t>(P[0] | (P[1] << 8)); }
uint32_t Lire32(const uint8_t* P) { return Lire16(P) | (static_cast<uint32_t>(Lire16(P + 2)) << 16); }
uint64_t Lire64(const uint8_t* P) { return Lire32(P) | (static_cast<uint64_t>(Lire32(P + 4)) << 32); }
const uint8_t* Octets(const std::string& S) { return reinterpret_cast<const uint8_t*>(S.data()); }

struct TEcrivain {
  std::string Octets;
  void E16(uint32_t V) {
    Octets.push_back(static_cast<char>(V & 0xFF));
    Octets.push_back(static_cast<char>((V >> 8) & 0xFF));
  }
  void E32(uint64_t V) {
    E16(static_cast<uint32_t>(V & 0xFFFF));
    E16(static_cast<uint32_t>((V >> 16) & 0xFFFF));
  }
  void E64(uint64_t V) {
    E32(V & 0xFFFFFFFF);
    E32(V >> 32);
  }
  void Texte(const std::string& S) { Octets += S; }
};

bool TailleZip64(uint64_t A) { return A >= KMarque32; }

// Walks the extra fields; a field running past the block ends the walk (what follows is
// not read as fields).
template <class F>
void ParcourirExtra(const std::string& AExtra, F&& AVisiter) {
  const uint8_t* P = Octets(AExtra);
  for (size_t I = 0; AExtra.size() - I >= 4;) {
    const uint16_t LTag = Lire16(P + I);
    const size_t LTaille = Lire16(P + I + 2);
    if (AExtra.size() - I - 4 < LTaille) return;
    AVisiter(LTag, I, std::string_view(AExtra).substr(I + 4, LTaille));
    I += 4 + LTaille;
  }
}

std::string ExtraSans(const std::string& AExtra, uint16_t ATag) {
  std::string LResultat;
  size_t LFin = 0;
  ParcourirExtra(AExtra, [&](uint16_t T, size_t APosition, std::string_view AData) {
    if (T != ATag) LResultat.append(AExtra, APosition, 4 + AData.size());
    LFin = APosition + 4 + AData.size();
  });
  // Trailing bytes that are no whole field stay as they were.
  LResultat.append(AExtra, LFin, std::string::npos);
  return LResultat;
}

// The 64-bit values of a ZIP64 field: each present only when its classic field holds the
// marker, in the order uncompressed size, compressed size, position.
void LireChampZip64(const std::string& AExtra, uint32_t ANonCompresse, uint32_t ACompresse, uint32_t APosition,
                    TEnteteZip& AEntete) {
  AEntete.TailleNonCompressee = ANonCompresse;
  AEntete.TailleCompressee = ACompresse;
  AEntete.PositionEnteteLocale = APosition;
  ParcourirExtra(AExtra, [&](uint16_t T, size_t, std::string_view AData) {
    if (T != KExtraZip64) return;
    const auto* P = reinterpret_cast<const uint8_t*>(AData.data());
    size_t I = 0;
    const auto Prendre = [&](uint32_t AClassique, uint64_t& AValeur) {
      if (AClassique != KMarque32) return;
      if (AData.size() - I < 8) LeverLecture();
      AValeur = Lire64(P + I);
      I += 8;
    };
    Prendre(ANonCompresse, AEntete.TailleNonCompressee);
    Prendre(ACompresse, AEntete.TailleCompressee);
    Prendre(APosition, AEntete.PositionEnteteLocale);
  });
}

int32_t Seau(const std::string& ANom) {
  std::string L = ANom;
  std::replace(L.begin(), L.end(), '\\', '/');
  uint32_t H = 0;
  for (const char16_t C : EnUtf16(EnMajuscules(L))) {
    H = (H << 4) + C;
    const uint32_t LHaut = H & 0xF0000000;
    if (LHaut != 0) H ^= LHaut >> 28;
    H &= 0x0FFFFFFF;
  }
  return static_cast<int32_t>(H % TVXZipFile::KNombreSeaux);
}

bool MemeNom(const std::string& AEntree, const std::string& ANom) {
  if (AEntree.size() != ANom.size()) return false;
  for (size_t I = 0; I < ANom.size(); ++I) {
    char A = AEntree[I] == '\\' ? '/' : AEntree[I];
    char B = ANom[I] == '\\' ? '/' : ANom[I];
    if (A >= 'a' && A <= 'z') A = static_cast<char>(A - 'a' + 'A');
    if (B >= 'a' && B <= 'z') B = static_cast<char>(B - 'a' + 'A');
    if (A != B) return false;
  }
  return true;
}

// The fields that local and central headers share, from the version needed to the extra
// length: the version is 45 with a ZIP64 field and the 32-bit sizes then hold the marker.
void EcrireChampsCommuns(TEcrivain& E, const TEnteteZip& L, const std::string& AExtra, bool AZip64) {
  E.E16(AZip64 ? std::max(L.VersionRequise, KVersionZip64)
               : (L.VersionRequise == KVersionZip64 ? KVersionDeflate : L.VersionRequise));
  E.E16(L.Drapeaux);
  E.E16(L.Methode);
  E.E32(L.DateHeure);
  E.E32(L.Crc);
  E.E32(AZip64 ? KMarque32 : L.TailleCompressee);
  E.E32(AZip64 ? KMarque32 : L.TailleNonCompressee);
  E.E16(static_cast<uint32_t>(L.Nom.size()));
  E.E16(static_cast<uint32_t>(AExtra.size()));
}

// The fields of the central header and the compressed-entry stream, from the version made
// by to the external attributes.
void EcrireChampsCentraux(TEcrivain& E, const TEnteteZip& L, const std::string& AExtra, bool AZip64) {
  E.E16(L.VersionFaite);
  EcrireChampsCommuns(E, L, AExtra, AZip64);
  E.E16(static_cast<uint32_t>(L.Commentaire.size()));
  E.E16(L.Disque);
  E.E16(L.AttributsInternes);
  E.E32(L.AttributsExternes);
}

std::string Verifier16(std::string A) {
  if (A.size() > 0xFFFF) throw EErreurZip(KErreurEcriture);
  return A;
}

void CopierParPieces(uint64_t ATaille, const std::function<size_t(uint8_t*, size_t)>& ALire,
                     const std::function<void(const uint8_t*, size_t)>& AEcrire) {
  std::vector<uint8_t> LPiece(static_cast<size_t>(std::min<uint64_t>(KPieceCopie, std::max<uint64_t>(ATaille, 1))));
  for (uint64_t LReste = ATaille; LReste > 0;) {
    const size_t LVoulu = static_cast<size_t>(std::min<uint64_t>(LReste, LPiece.size()));
    const size_t LLu = ALire(LPiece.data(), LVoulu);
    if (LLu != LVoulu) LeverLecture();
    AEcrire(LPiece.data(), LLu);
    LReste -= LLu;
  }
}

}  // namespace

std::string TEnteteZip::ChampZip64(bool AAvecPosition) const {
  const bool LPosition = AAvecPosition && TailleZip64(PositionEnteteLocale);
  if (!Zip64Force && !LPosition && !TailleZip64(TailleNonCompressee) && !TailleZip64(TailleCompressee)) return {};
  TEcrivain E;
  E.E16(KExtraZip64);
  E.E16(LPosition ? 24 : 16);
  E.E64(TailleNonCompressee);
  E.E64(TailleCompressee);
  if (LPosition) E.E64(PositionEnteteLocale);
  return E.Octets;
}

uint32_t DateHeureDos(int64_t ATempsUnix) {
  const std::time_t LTemps = static_cast<std::time_t>(ATempsUnix);
  std::tm LLocal {};
  if (!::localtime_r(&LTemps, &LLocal)) return 0;
  const int LAnnee = LLocal.tm_year + 1900;
  if (LAnnee < 1980 || LAnnee > 2107) return 0;
  const uint32_t LDate = static_cast<uint32_t>(LLocal.tm_mday + (LLocal.tm_mon + 1) * 32 + (LAnnee - 1980) * 512);
  const uint32_t LHeure = static_cast<uint32_t>(LLocal.tm_sec / 2 + LLocal.tm_min * 32 + LLocal.tm_hour * 2048);
  return (LDate << 16) | LHeure;
}

bool DateHeureDosVersUnix(uint32_t ADateHeureDos, int64_t& ATempsUnix) {
  std::tm L {};
  L.tm_year = static_cast<int>((ADateHeureDos >> 25) & 0x7F) + 80;
  L.tm_mon = static_cast<int>((ADateHeureDos >> 21) & 0x0F) - 1;
  L.tm_mday = static_cast<int>((ADateHeureDos >> 16) & 0x1F);
  L.tm_hour = static_cast<int>((ADateHeureDos >> 11) & 0x1F);
  L.tm_min = static_cast<int>((ADateHeureDos >> 5) & 0x3F);
  L.tm_sec = static_cast<int>(ADateHeureDos & 0x1F) * 2;
  L.tm_isdst = -1;
  if (L.tm_mon < 0 || L.tm_mon > 11 || L.tm_mday < 1 || L.tm_hour > 23 || L.tm_min > 59 || L.tm_sec > 59) return false;
  const std::time_t LTemps = std::mktime(&L);
  if (LTemps == static_cast<std::time_t>(-1)) return false;
  ATempsUnix = static_cast<int64_t>(LTemps);
  return true;
}

std::string NomMethodeCompression(uint16_t AMethode) {
  switch (AMethode) {
    case 0: return "Stored";
    case 1: return "Shrunk";
    case 2: case 3: case 4: case 5: return "Reduced";
    case 6: return "Imploded";
    case 8: return "Deflated";
    case 9: return "Deflated64";
    case 10: return "PKWARE DCL Imploded";
    case 12: return "BZIP2";
    case 14: return "LZMA";
    case 18: return "IBM TERSE";
    case 19: return "IBM LZ77";
    case 93: return "Zstandard";
    case 95: return "XZ";
    case 96: return "JPEG";
    case 97: return "WavPack";
    case 98: return "PPMd";
    case 99: return "AES";
    default: return Formater("%d", {static_cast<int32_t>(AMethode)});
  }
}

TVXZipFile::TVXZipFile() { FHashTable.fill(-1); }

TVXZipFile::~TVXZipFile() {
  try {
    Fermer();
  } catch (...) {
    // A destructor cannot report: callers that care close explicitly first.
    Liberer();
  }
}

void TVXZipFile::Liberer() {
  FFluxPossede.reset();
  FFlux = nullptr;
  FMode = TypeModeZip::Ferme;
  FDebut = FFinDonnees = 0;
  FCommentaire.clear();
  ViderRepertoire();
}

void TVXZipFile::ViderRepertoire() {
  FEntetes.clear();
  FHashTable.fill(-1);
  FModifie = false;
}

void TVXZipFile::OuvrirFichier(const std::string& ANomFichier, TypeModeZip AMode) {
  Fermer();
  TypeModeFluxFichier LMode = TypeModeFluxFichier::Lecture;
  if (AMode == TypeModeZip::LectureEcriture) LMode = TypeModeFluxFichier::OuvrirOuCreer;
  if (AMode == TypeModeZip::Ecriture) LMode = TypeModeFluxFichier::Creer;
  std::unique_ptr<TFlux, TLibererObjet> LFlux(Creer<TFluxFichier>(ANomFichier, LMode));
  OuvrirFlux(*LFlux, AMode);
  FFluxPossede = std::move(LFlux);
}

void TVXZipFile::OuvrirFlux(TFlux& AFlux, TypeModeZip AMode) {
  Fermer();
  FFlux = &AFlux;
  FMode = AMode;
  FDebut = AFlux.Position();
  try {
    if (AMode == TypeModeZip::Ecriture) {
      ViderRepertoire();
      FFinDonnees = 0;
      FModifie = true;  // even without entries, closing leaves a valid empty archive
    } else {
      LireRepertoire();
    }
  } catch (...) {
    Liberer();
    throw;
  }
}

void TVXZipFile::Fermer() {
  if (FMode == TypeModeZip::Ferme) return;
  if (FModifie && FMode != TypeModeZip::Lecture) Save();
  Liberer();
}

void TVXZipFile::VerifierEcriture() const {
  if (FMode != TypeModeZip::LectureEcriture && FMode != TypeModeZip::Ecriture) throw EErreurZip(KPasEnEcriture);
}

void TVXZipFile::VerifierLecture() const {
  if (FMode != TypeModeZip::Lecture && FMode != TypeModeZip::LectureEcriture) throw EErreurZip(KPasEnLecture);
}

void TVXZipFile::LireA(int64_t APosition, void* ATampon, size_t ATaille) {
  if (APosition < 0) LeverLecture();
  FFlux->SetPosition(FDebut + APosition);
  if (FFlux->Lire(ATampon, static_cast<int64_t>(ATaille)) != static_cast<int64_t>(ATaille)) LeverLecture();
}

void TVXZipFile::EcrireA(int64_t APosition, const void* ATampon, size_t ATaille) {
  FFlux->SetPosition(FDebut + APosition);
  if (FFlux->Ecrire(ATampon, static_cast<int64_t>(ATaille)) != static_cast<int64_t>(ATaille))
    throw EErreurZip(KErreurEcriture);
}

const TEnteteZip& TVXZipFile::Entete(int32_t ANumero) const {
  if (ANumero < 0 || ANumero >= Nombre())
    throw ERangeError(Formater("Numéro d'entrée d'archive zip hors limites : %d (%d entrées)", {ANumero, Nombre()}));
  return FEntetes[static_cast<size_t>(ANumero)];
}

void TVXZipFile::AjouterAuRepertoire(TEnteteZip AEntete) {
  const int32_t LSeau = Seau(AEntete.Nom);
  AEntete.Suivant = FHashTable[static_cast<size_t>(LSeau)];
  FHashTable[static_cast<size_t>(LSeau)] = Nombre();
  FEntetes.push_back(std::move(AEntete));
}

int32_t TVXZipFile::NumeroDe(const std::string& ANom) const {
  for (int32_t I = FHashTable[static_cast<size_t>(Seau(ANom))]; I >= 0; I = FEntetes[static_cast<size_t>(I)].Suivant)
    if (MemeNom(FEntetes[static_cast<size_t>(I)].Nom, ANom)) return I;
  return -1;
}

// Every count, offset and size read here is checked against the archive's length before it
// is used: the bytes may come from anyone.
void TVXZipFile::LireRepertoire() {
  ViderRepertoire();
  const int64_t LTaille = FFlux->Taille() - FDebut;
  if (LTaille <= 0) {
    // An empty file opened for adding is a new archive (a temporary name just made).
    if (FMode == TypeModeZip::LectureEcriture) {
      FFinDonnees = 0;
      FModifie = true;
      return;
    }
    throw EErreurZip("Erreur de lecture du flux");
  }
  if (LTaille < static_cast<int64_t>(KTailleFin)) LeverLecture();
  const int64_t LQueue = std::min<int64_t>(LTaille, KTailleFin + 0xFFFF);
  std::string LFin(static_cast<size_t>(LQueue), '\0');
  LireA(LTaille - LQueue, LFin.data(), LFin.size());
  const uint8_t* Q = Octets(LFin);
  int64_t LPosFin = -1;
  for (int64_t I = LQueue - static_cast<int64_t>(KTailleFin); I >= 0; --I) {
    if (Lire32(Q + I) == KSignatureFin && I + static_cast<int64_t>(KTailleFin) + Lire16(Q + I + 20) <= LQueue) {
      LPosFin = I;
      break;
    }
  }
  if (LPosFin < 0) LeverLecture();
  const uint8_t* P = Q + LPosFin;
  const int64_t LPositionFin = LTaille - LQueue + LPosFin;
  uint64_t LNombre = Lire16(P + 10);
  uint64_t LTailleRepertoire = Lire32(P + 12);
  uint64_t LDebutRepertoire = Lire32(P + 16);
  int64_t LLimiteRepertoire = LPositionFin;
  const bool LMarque = LDebutRepertoire == KMarque32 || LNombre == KMarque16 || LTailleRepertoire == KMarque32;
  std::array<uint8_t, KTailleLocalisateur64> LLoc {};
  const bool LLocalisateur = LPositionFin >= static_cast<int64_t>(KTailleLocalisateur64) &&
                             (LireA(LPositionFin - KTailleLocalisateur64, LLoc.data(), LLoc.size()),
                              Lire32(LLoc.data()) == KSignatureLocalisateur64);
  if (LDebutRepertoire == KMarque32 && !LLocalisateur) LeverLecture();
  if (LMarque && LLocalisateur) {
    const uint64_t LPosition64 = Lire64(LLoc.data() + 8);
    const int64_t LAvantLocalisateur = LPositionFin - static_cast<int64_t>(KTailleLocalisateur64);
    if (LPosition64 > static_cast<uint64_t>(LAvantLocalisateur) ||
        static_cast<uint64_t>(LAvantLocalisateur) - LPosition64 < KTailleFin64)
      LeverLecture();
    std::array<uint8_t, KTailleFin64> R {};
    LireA(static_cast<int64_t>(LPosition64), R.data(), R.size());
    if (Lire32(R.data()) != KSignatureFin64) LeverLecture();
    LNombre = Lire64(R.data() + 32);
    LTailleRepertoire = Lire64(R.data() + 40);
    LDebutRepertoire = Lire64(R.data() + 48);
    LLimiteRepertoire = static_cast<int64_t>(LPosition64);
  }
  if (LDebutRepertoire > static_cast<uint64_t>(LLimiteRepertoire) ||
      LTailleRepertoire > static_cast<uint64_t>(LLimiteRepertoire) - LDebutRepertoire ||
      LNombre > LTailleRepertoire / KTailleEnteteCentrale)
    LeverLecture();

  std::string LRepertoire(static_cast<size_t>(LTailleRepertoire), '\0');
  LireA(static_cast<int64_t>(LDebutRepertoire), LRepertoire.data(), LRepertoire.size());
  const uint8_t* R = Octets(LRepertoire);
  FEntetes.reserve(static_cast<size_t>(LNombre));
  size_t LPos = 0;
  for (uint64_t I = 0; I < LNombre; ++I) {
    if (LRepertoire.size() - LPos < KTailleEnteteCentrale) LeverLecture();
    const uint8_t* E = R + LPos;
    if (Lire32(E) != KSignatureCentrale) throw EErreurZip("Signature de l'en-tête central Zip non valide");
    const size_t N = Lire16(E + 28), M = Lire16(E + 30), K = Lire16(E + 32);
    if (LRepertoire.size() - LPos - KTailleEnteteCentrale < N + M + K) LeverLecture();
    TEnteteZip L;
    L.VersionFaite = Lire16(E + 4);
    L.VersionRequise = Lire16(E + 6);
    L.Drapeaux = Lire16(E + 8);
    L.Methode = Lire16(E + 10);
    L.DateHeure = Lire32(E + 12);
    L.Crc = Lire32(E + 16);
    L.Disque = Lire16(E + 34);
    L.AttributsInternes = Lire16(E + 36);
    L.AttributsExternes = Lire32(E + 38);
    const char* D = reinterpret_cast<const char*>(E + KTailleEnteteCentrale);
    L.Nom.assign(D, N);
    const std::string LExtra(D + N, M);
    L.Commentaire.assign(D + N + M, K);
    LireChampZip64(LExtra, Lire32(E + 24), Lire32(E + 20), Lire32(E + 42), L);
    L.Extra = ExtraSans(LExtra, KExtraZip64);
    if (L.PositionEnteteLocale > LDebutRepertoire ||
        L.TailleCompressee > LDebutRepertoire - L.PositionEnteteLocale)
      LeverLecture();
    AjouterAuRepertoire(std::move(L));
    LPos += KTailleEnteteCentrale + N + M + K;
  }
  if (LPosFin + static_cast<int64_t>(KTailleFin) <= LQueue)
    FCommentaire.assign(LFin, static_cast<size_t>(LPosFin) + KTailleFin, Lire16(P + 20));
  FFinDonnees = static_cast<int64_t>(LDebutRepertoire);
  FModifie = false;
}

void TVXZipFile::EcrireEnteteLocale(const TEnteteZip& AEntete) {
  const std::string LZip64 = AEntete.ChampZip64(false);
  const std::string LExtra = Verifier16(LZip64 + AEntete.Extra);
  const bool LMarque = !LZip64.empty();
  TEcrivain E;
  E.E32(KSignatureLocale);
  EcrireChampsCommuns(E, AEntete, LExtra, LMarque);
  E.Texte(AEntete.Nom);
  E.Texte(LExtra);
  EcrireA(static_cast<int64_t>(AEntete.PositionEnteteLocale), E.Octets.data(), E.Octets.size());
}

// The header goes first with provisional fields and room for a ZIP64 field when the data may
// need one, the data follows, then the header is rewritten; the entry joins the directory
// only once all of it is written.
void TVXZipFile::Ajouter(const std::string& ANom, TFlux& ASource, uint32_t ADateHeure, uint32_t AAttributsExternes) {
  if (ANom.empty()) throw EErreurZip("Le nom de fichier ne doit pas être vide");
  VerifierEcriture();
  TEnteteZip L;
  L.VersionFaite = KVersionDeflate;
  L.Methode = 8;
  L.DateHeure = ADateHeure;
  L.AttributsExternes = AAttributsExternes;
  // A name that is not UTF-8 (a disk name in another code page) is not flagged as such:
  // readers would fail to decode it.
  L.Drapeaux = FUtf8 && EstUtf8Valide(ANom) ? KDrapeauUtf8 : 0;
  L.Nom = Verifier16(ANom);
  const uint64_t LAnnonce = static_cast<uint64_t>(std::max<int64_t>(ASource.Restant(), 0));
  L.PositionEnteteLocale = static_cast<uint64_t>(FFinDonnees);
  // Deflate never grows data by more than its stored-block overhead.
  const uint64_t LBorne = LAnnonce + LAnnonce / 16000 * 5 + 64;
  const bool LZip64Reserve = TailleZip64(LBorne);
  L.Zip64Force = LZip64Reserve;
  EcrireEnteteLocale(L);
  int64_t LEcriture = FFinDonnees + static_cast<int64_t>(KTailleEnteteLocale + L.Nom.size() +
                                                         (LZip64Reserve ? 20 : 0) + L.Extra.size());
  const int64_t LDebutDonnees = LEcriture;

  z_stream LZ {};
  if (deflateInit2(&LZ, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw EErreurZip("Échec de l'initialisation de la compression");
  const std::unique_ptr<z_stream, int (*)(z_stream*)> LFinZ(&LZ, deflateEnd);
  std::vector<uint8_t> LEntree(KPieceCompression), LSortie(KPieceCompression * 2);
  uLong LCrc = crc32(0, nullptr, 0);
  uint64_t LTotal = 0;
  for (bool LFini = false; !LFini;) {
    const int64_t LLu = std::max<int64_t>(ASource.Lire(LEntree.data(), static_cast<int64_t>(LEntree.size())), 0);
    LFini = LLu == 0;
    LTotal += static_cast<uint64_t>(LLu);
    LCrc = crc32(LCrc, LEntree.data(), static_cast<uInt>(LLu));
    LZ.next_in = LEntree.data();
    LZ.avail_in = static_cast<uInt>(LLu);
    do {
      LZ.next_out = LSortie.data();
      LZ.avail_out = static_cast<uInt>(LSortie.size());
      if (deflate(&LZ, LFini ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) throw EErreurZip("Échec de la compression");
      const size_t LProduit = LSortie.size() - LZ.avail_out;
      if (LProduit > 0) EcrireA(LEcriture, LSortie.data(), LProduit);
      LEcriture += static_cast<int64_t>(LProduit);
    } while (LZ.avail_out == 0);
  }
  L.Crc = static_cast<uint32_t>(LCrc);
  L.TailleNonCompressee = LTotal;
  L.TailleCompressee = static_cast<uint64_t>(LEcriture - LDebutDonnees);
  // The room reserved for a ZIP64 field is used even when the data came out smaller; a
  // source that grew past what it announced cannot get that room now.
  if (!LZip64Reserve && !L.ChampZip64(false).empty()) throw EErreurZip(KErreurEcriture);
  EcrireEnteteLocale(L);
  FFinDonnees = LEcriture;
  if (FSurProgression) FSurProgression(*this, L.Nom, L, static_cast<int64_t>(LTotal));
  AjouterAuRepertoire(std::move(L));
  FModifie = true;
}

bool TVXZipFile::TesterExtraFields(const TEnteteZip& AEntete) {
  bool LValide = true;
  ParcourirExtra(AEntete.Extra, [&](uint16_t T, size_t, std::string_view AData) {
    if (T != KExtraCheminUnicode) return;
    if (AData.size() < 5 || static_cast<uint8_t>(AData[0]) != 1) {
      LValide = false;
      return;
    }
    const std::string_view LNom = AData.substr(5);
    const uint32_t LCrc =
        static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(LNom.data()), static_cast<uInt>(LNom.size())));
    if (Lire32(reinterpret_cast<const uint8_t*>(AData.data()) + 1) != LCrc || !EstUtf8Valide(LNom)) LValide = false;
  });
  return LValide;
}

void TVXZipFile::AjouterFluxCompresse(const std::string& ANomFichier, TFlux& AFlux) {
  VerifierEcriture();
  std::array<uint8_t, KTailleEnteteFluxCompresse> LEntete {};
  AFlux.SetPosition(0);
  if (AFlux.Lire(LEntete.data(), LEntete.size()) != static_cast<int64_t>(LEntete.size())) LeverLecture();
  const uint8_t* P = LEntete.data();
  const uint32_t LValeurInitiale = Lire32(P);
  TEnteteZip L;
  L.VersionFaite = Lire16(P + 4);
  L.VersionRequise = Lire16(P + 6);
  // The copy has its sizes before its data: no data descriptor follows it.
  L.Drapeaux = static_cast<uint16_t>(Lire16(P + 8) & ~KDrapeauDescripteur);
  L.Methode = Lire16(P + 10);
  L.DateHeure = Lire32(P + 12);
  L.Crc = Lire32(P + 16);
  L.Disque = 0;
  L.AttributsInternes = Lire16(P + 36);
  L.AttributsExternes = Lire32(P + 38);
  const size_t N = Lire16(P + 28), M = Lire16(P + 30), K = Lire16(P + 32);
  if (static_cast<uint64_t>(std::max<int64_t>(AFlux.Restant(), 0)) < N + M + K) LeverLecture();
  std::string LVariable(N + M + K, '\0');
  if (AFlux.Lire(LVariable.data(), static_cast<int64_t>(LVariable.size())) != static_cast<int64_t>(LVariable.size()))
    LeverLecture();
  L.Nom = LVariable.substr(0, N);
  const std::string LExtra = LVariable.substr(N, M);
  L.Commentaire = LVariable.substr(N + M, K);
  LireChampZip64(LExtra, Lire32(P + 24), Lire32(P + 20), 0, L);
  L.Extra = ExtraSans(LExtra, KExtraZip64);
  if (!ANomFichier.empty()) L.Nom = Verifier16(ANomFichier);
  if (L.Nom.empty()) throw EErreurZip("Le nom de fichier ne doit pas être vide");
  if (N != 0 && FUtf8 && !ANomFichier.empty())
    L.Drapeaux = EstUtf8Valide(L.Nom) ? static_cast<uint16_t>(L.Drapeaux | KDrapeauUtf8)
                                      : static_cast<uint16_t>(L.Drapeaux & ~KDrapeauUtf8);
  if (!L.Extra.empty() && !TesterExtraFields(L)) L.Extra = ExtraSans(L.Extra, KExtraCheminUnicode);
  if (static_cast<uint64_t>(std::max<int64_t>(AFlux.Restant(), 0)) < L.TailleCompressee) LeverLecture();
  L.PositionEnteteLocale = static_cast<uint64_t>(FFinDonnees);

  const std::string LZip64 = L.ChampZip64(false);
  const std::string LExtraLocal = Verifier16(LZip64 + L.Extra);
  TEcrivain E;
  E.E32(LValeurInitiale);
  EcrireChampsCommuns(E, L, LExtraLocal, !LZip64.empty());
  E.Texte(L.Nom);
  E.Texte(LExtraLocal);
  EcrireA(FFinDonnees, E.Octets.data(), E.Octets.size());
  int64_t LEcriture = FFinDonnees + static_cast<int64_t>(E.Octets.size());
  CopierParPieces(
      L.TailleCompressee,
      [&](uint8_t* ATampon, size_t ATaille) {
        const int64_t LLu = AFlux.Lire(ATampon, static_cast<int64_t>(ATaille));
        return static_cast<size_t>(std::max<int64_t>(LLu, 0));
      },
      [&](const uint8_t* ATampon, size_t ATaille) {
        EcrireA(LEcriture, ATampon, ATaille);
        LEcriture += static_cast<int64_t>(ATaille);
      });
  FFinDonnees = LEcriture;
  AjouterAuRepertoire(std::move(L));
  FModifie = true;
}

int64_t TVXZipFile::DebutDonnees(const TEnteteZip& AEntete) {
  std::array<uint8_t, KTailleEnteteLocale> LLocale {};
  LireA(static_cast<int64_t>(AEntete.PositionEnteteLocale), LLocale.data(), LLocale.size());
  if (Lire32(LLocale.data()) != KSignatureLocale) throw EErreurZip("Signature de l'en-tête local Zip non valide");
  const uint64_t LDebut = AEntete.PositionEnteteLocale + KTailleEnteteLocale + Lire16(LLocale.data() + 26) +
                          Lire16(LLocale.data() + 28);
  const uint64_t LLimite = static_cast<uint64_t>(FFinDonnees);
  if (LDebut > LLimite || AEntete.TailleCompressee > LLimite - LDebut) LeverLecture();
  return static_cast<int64_t>(LDebut);
}

TFluxMemoirePossede TVXZipFile::RecupererFluxCompresse(int32_t ANumero) {
  if (FMode == TypeModeZip::Ferme) throw EErreurZip(KPasEnLecture);
  const TEnteteZip& L = Entete(ANumero);
  int64_t LPosition = DebutDonnees(L);
  const std::string LZip64 = L.ChampZip64(false);
  const std::string LExtra = Verifier16(LZip64 + L.Extra);
  TEcrivain E;
  E.E32(KSignatureLocale);
  EcrireChampsCentraux(E, L, LExtra, !LZip64.empty());
  E.Texte(L.Nom);
  E.Texte(LExtra);
  E.Texte(L.Commentaire);
  TFluxMemoirePossede LFlux(Creer<TFluxMemoire>());
  LFlux->AjusterCapacite(static_cast<int64_t>(E.Octets.size() + L.TailleCompressee));
  LFlux->Ecrire(E.Octets.data(), static_cast<int64_t>(E.Octets.size()));
  CopierParPieces(
      L.TailleCompressee,
      [&](uint8_t* ATampon, size_t ATaille) {
        LireA(LPosition, ATampon, ATaille);
        LPosition += static_cast<int64_t>(ATaille);
        return ATaille;
      },
      [&](const uint8_t* ATampon, size_t ATaille) { LFlux->Ecrire(ATampon, static_cast<int64_t>(ATaille)); });
  LFlux->SetPosition(0);
  return LFlux;
}

void TVXZipFile::ChangerDateDerniereModification(int32_t ANumero, uint32_t ADateHeure) {
  VerifierEcriture();
  Entete(ANumero);
  FEntetes[static_cast<size_t>(ANumero)].DateHeure = ADateHeure;
  FModifie = true;
}

void TVXZipFile::GererPreAllocation(int64_t ATailleMajoreeProchainementAjoutee) {
  if (FFlux) FFlux->AjusterCapacite(FDebut + FFinDonnees + std::max<int64_t>(ATailleMajoreeProchainementAjoutee, 0));
}

void TVXZipFile::Save() {
  VerifierEcriture();
  TEcrivain E;
  for (const TEnteteZip& L : FEntetes) {
    const std::string LZip64 = L.ChampZip64(true);
    const std::string LExtra = Verifier16(LZip64 + L.Extra);
    E.E32(KSignatureCentrale);
    EcrireChampsCentraux(E, L, LExtra, !LZip64.empty());
    E.E32(TailleZip64(L.PositionEnteteLocale) ? KMarque32 : L.PositionEnteteLocale);
    E.Texte(L.Nom);
    E.Texte(LExtra);
    E.Texte(L.Commentaire);
  }
  const uint64_t LTailleRepertoire = E.Octets.size();
  const uint64_t LDebutRepertoire = static_cast<uint64_t>(FFinDonnees);
  const bool LZip64 = FEntetes.size() >= KMarque16 || TailleZip64(LDebutRepertoire) || TailleZip64(LTailleRepertoire);
  if (LZip64) {
    const uint64_t LPosition64 = LDebutRepertoire + LTailleRepertoire;
    E.E32(KSignatureFin64);
    E.E64(KTailleFin64 - 12);
    E.E16(KVersionZip64);
    E.E16(KVersionZip64);
    E.E32(0);
    E.E32(0);
    E.E64(FEntetes.size());
    E.E64(FEntetes.size());
    E.E64(LTailleRepertoire);
    E.E64(LDebutRepertoire);
    E.E32(KSignatureLocalisateur64);
    E.E32(0);
    E.E64(LPosition64);
    E.E32(1);
  }
  const std::string LCommentaire = FCommentaire.substr(0, 0xFFFF);
  E.E32(KSignatureFin);
  E.E16(0);
  E.E16(0);
  E.E16(LZip64 ? KMarque16 : static_cast<uint32_t>(FEntetes.size()));
  E.E16(LZip64 ? KMarque16 : static_cast<uint32_t>(FEntetes.size()));
  E.E32(LZip64 ? KMarque32 : LTailleRepertoire);
  E.E32(LZip64 ? KMarque32 : LDebutRepertoire);
  E.E16(static_cast<uint32_t>(LCommentaire.size()));
  E.Texte(LCommentaire);
  EcrireA(FFinDonnees, E.Octets.data(), E.Octets.size());
  FFlux->SetTaille(FDebut + FFinDonnees + static_cast<int64_t>(E.Octets.size()));
  FModifie = false;
}

std::string TVXZipFile::NomDecode(int32_t ANumero) const {
  const TEnteteZip& L = Entete(ANumero);
  std::string LUnicode;
  ParcourirExtra(L.Extra, [&](uint16_t T, size_t, std::string_view AData) {
    if (T != KExtraCheminUnicode || AData.size() < 5 || static_cast<uint8_t>(AData[0]) != 1) return;
    const uint32_t LCrc =
        static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), Octets(L.Nom), static_cast<uInt>(L.Nom.size())));
    if (Lire32(reinterpret_cast<const uint8_t*>(AData.data()) + 1) == LCrc && EstUtf8Valide(AData.substr(5)))
      LUnicode = std::string(AData.substr(5));
  });
  if (!LUnicode.empty()) return LUnicode;
  if ((L.Drapeaux & KDrapeauUtf8) != 0) return Utf8AvecRemplacement(L.Nom);
  return EncodageDePage(437)->Decoder(L.Nom);
}

void TVXZipFile::Extraire(int32_t ANumero, const std::function<void(const uint8_t*, size_t)>& AEcrire) {
  VerifierLecture();
  const TEnteteZip L = Entete(ANumero);
  if (L.Methode != 0 && L.Methode != 8)
    throw EErreurZip(Formater("Support de la méthode de compression non recensé : %s", {NomMethodeCompression(L.Methode)}));
  int64_t LLecture = DebutDonnees(L);
  uint64_t LCompresseRestant = L.TailleCompressee;
  uLong LCrc = crc32(0, nullptr, 0);
  uint64_t LFait = 0;
  const auto LLivrer = [&](const uint8_t* ATampon, size_t ATaille) {
    LCrc = crc32(LCrc, ATampon, static_cast<uInt>(ATaille));
    AEcrire(ATampon, ATaille);
    LFait += ATaille;
    if (FSurProgression && LFait < L.TailleNonCompressee) FSurProgression(*this, L.Nom, L, static_cast<int64_t>(LFait));
  };
  if (L.Methode == 0) {
    if (L.TailleCompressee != L.TailleNonCompressee) LeverLecture();
    CopierParPieces(
        L.TailleNonCompressee,
        [&](uint8_t* ATampon, size_t ATaille) {
          LireA(LLecture, ATampon, ATaille);
          LLecture += static_cast<int64_t>(ATaille);
          return ATaille;
        },
        LLivrer);
  } else {
    z_stream LZ {};
    if (inflateInit2(&LZ, -15) != Z_OK) throw EErreurZip("Échec de l'initialisation de la décompression");
    const std::unique_ptr<z_stream, int (*)(z_stream*)> LFinZ(&LZ, inflateEnd);
    std::vector<uint8_t> LEntree(KPieceCompression);
    std::vector<uint8_t> LSortie(static_cast<size_t>(std::min<uint64_t>(KPieceCopie, std::max<uint64_t>(L.TailleNonCompressee, 1))));
    while (LFait < L.TailleNonCompressee) {
      if (LZ.avail_in == 0 && LCompresseRestant > 0) {
        const size_t LPiece = static_cast<size_t>(std::min<uint64_t>(LCompresseRestant, LEntree.size()));
        LireA(LLecture, LEntree.data(), LPiece);
        LLecture += static_cast<int64_t>(LPiece);
        LCompresseRestant -= LPiece;
        LZ.next_in = LEntree.data();
        LZ.avail_in = static_cast<uInt>(LPiece);
      }
      // Inflating stops at the declared size, whatever the data would still give.
      LZ.next_out = LSortie.data();
      LZ.avail_out = static_cast<uInt>(std::min<uint64_t>(LSortie.size(), L.TailleNonCompressee - LFait));
      const uInt LAvant = LZ.avail_out;
      const int LRetour = inflate(&LZ, Z_NO_FLUSH);
      const size_t LProduit = LAvant - LZ.avail_out;
      if (LRetour != Z_OK && LRetour != Z_STREAM_END && !(LRetour == Z_BUF_ERROR && LProduit > 0)) LeverLecture();
      if (LProduit == 0 && (LRetour == Z_STREAM_END || (LZ.avail_in == 0 && LCompresseRestant == 0))) LeverLecture();
      LLivrer(LSortie.data(), LProduit);
    }
  }
  if (static_cast<uint32_t>(LCrc) != L.Crc) throw EErreurCrcZip(KErreurLecture);
  if (FSurProgression) FSurProgression(*this, L.Nom, L, static_cast<int64_t>(LFait));
}

}  // namespace qv
