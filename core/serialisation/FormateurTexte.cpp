#include "core/serialisation/FormateurTexte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "core/base/BaseDeTemps.h"
#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"

namespace qv {
namespace {

constexpr const char* KEntierIncorrect = "'%s' n'est pas une valeur entière correcte";
constexpr const char* KReelIncorrect = "'%s' n'est pas une valeur en virgule flottante correcte";
constexpr const char* KDateIncorrecte = "'%s' n'est pas une date et heure correcte";
constexpr int64_t KMsParJour = 86400000;
// Days from 30 December 1899 (the zero date) to 1 January 1970.
constexpr int64_t KJoursJusquA1970 = 25569;

// The proleptic Gregorian date of a count of days since 1 January 1970.
void CivilDepuisJours(int64_t AJours, int64_t& A, unsigned& M, unsigned& J) {
  AJours += 719468;
  const int64_t LEre = (AJours >= 0 ? AJours : AJours - 146096) / 146097;
  const unsigned LJourEre = static_cast<unsigned>(AJours - LEre * 146097);
  const unsigned LAnEre = (LJourEre - LJourEre / 1460 + LJourEre / 36524 - LJourEre / 146096) / 365;
  const unsigned LJourAn = LJourEre - (365 * LAnEre + LAnEre / 4 - LAnEre / 100);
  const unsigned LMp = (5 * LJourAn + 2) / 153;
  J = LJourAn - (153 * LMp + 2) / 5 + 1;
  M = LMp < 10 ? LMp + 3 : LMp - 9;
  A = static_cast<int64_t>(LAnEre) + LEre * 400 + (M <= 2);
}

// A date of the zero-date calendar as milliseconds of local wall time since 1970; the
// fraction of a negative date counts forward from its day, as the calendar defines it.
int64_t MsLocalesDepuisDate(double AValeur) {
  const double LJours = std::trunc(AValeur);
  const int64_t LMs = std::llround(std::fabs(AValeur - LJours) * KMsParJour);
  return (static_cast<int64_t>(LJours) - KJoursJusquA1970) * KMsParJour + LMs;
}

double DateDepuisMsLocales(int64_t AMs) {
  const int64_t LJours = (AMs >= 0 ? AMs : AMs - (KMsParJour - 1)) / KMsParJour;
  const int64_t LReste = AMs - LJours * KMsParJour;
  const int64_t LJour = LJours + KJoursJusquA1970;
  const double LFraction = static_cast<double>(LReste) / KMsParJour;
  return LJour >= 0 ? static_cast<double>(LJour) + LFraction : static_cast<double>(LJour + 1) - LFraction;
}

// Offset from UTC, in seconds, of the local wall time given.
long DecalageLocal(int64_t A, unsigned M, unsigned J, int64_t ASecondesDuJour) {
  std::tm LTm{};
  LTm.tm_year = static_cast<int>(A - 1900);
  LTm.tm_mon = static_cast<int>(M) - 1;
  LTm.tm_mday = static_cast<int>(J);
  LTm.tm_hour = static_cast<int>(ASecondesDuJour / 3600);
  LTm.tm_min = static_cast<int>(ASecondesDuJour / 60 % 60);
  LTm.tm_sec = static_cast<int>(ASecondesDuJour % 60);
  LTm.tm_isdst = -1;
  if (mktime(&LTm) == static_cast<time_t>(-1)) return 0;
  return LTm.tm_gmtoff;
}

bool LireNombre(std::string_view& ATexte, size_t AChiffres, int64_t& AValeur) {
  if (ATexte.size() < AChiffres) return false;
  AValeur = 0;
  for (size_t I = 0; I < AChiffres; ++I) {
    if (ATexte[I] < '0' || ATexte[I] > '9') return false;
    AValeur = AValeur * 10 + (ATexte[I] - '0');
  }
  ATexte.remove_prefix(AChiffres);
  return true;
}

bool LireCaractere(std::string_view& ATexte, char C) {
  if (ATexte.empty() || ATexte[0] != C) return false;
  ATexte.remove_prefix(1);
  return true;
}

// Milliseconds since 1970 in UTC of an ISO 8601 extended text; a text without offset is
// local time.
bool LireIso8601(std::string_view T, int64_t& AMsUtc) {
  int64_t A, M, J, H = 0, Mi = 0, S = 0, Ms = 0;
  if (!LireNombre(T, 4, A) || !LireCaractere(T, '-') || !LireNombre(T, 2, M) || !LireCaractere(T, '-') ||
      !LireNombre(T, 2, J))
    return false;
  if (M < 1 || M > 12 || J < 1 || J > 31) return false;
  if (LireCaractere(T, 'T')) {
    if (!LireNombre(T, 2, H) || !LireCaractere(T, ':') || !LireNombre(T, 2, Mi)) return false;
    if (LireCaractere(T, ':') && !LireNombre(T, 2, S)) return false;
    if (LireCaractere(T, '.') || LireCaractere(T, ',')) {
      int64_t LChiffre, LPoids = 100;
      if (T.empty() || T[0] < '0' || T[0] > '9') return false;
      while (LireNombre(T, 1, LChiffre)) {
        Ms += LChiffre * LPoids;
        LPoids /= 10;
      }
    }
    if (H > 24 || Mi > 59 || S > 60) return false;
  }
  const int64_t LSecondesDuJour = H * 3600 + Mi * 60 + S;
  long LDecalage;
  if (LireCaractere(T, 'Z')) {
    LDecalage = 0;
  } else if (!T.empty() && (T[0] == '+' || T[0] == '-')) {
    const int LSigne = T[0] == '-' ? -1 : 1;
    T.remove_prefix(1);
    int64_t DH, DM = 0;
    if (!LireNombre(T, 2, DH)) return false;
    if (!T.empty()) {
      LireCaractere(T, ':');
      if (!LireNombre(T, 2, DM)) return false;
    }
    LDecalage = LSigne * static_cast<long>(DH * 3600 + DM * 60);
  } else {
    LDecalage = DecalageLocal(A, static_cast<unsigned>(M), static_cast<unsigned>(J), LSecondesDuJour);
  }
  if (!T.empty()) return false;
  const int64_t LJours = JoursDepuis1970(A, static_cast<unsigned>(M), static_cast<unsigned>(J));
  AMsUtc = (LJours * 86400 + LSecondesDuJour - LDecalage) * 1000 + Ms;
  return true;
}

constexpr char KAlphabet64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValeurBase64(char C) {
  if (C >= 'A' && C <= 'Z') return C - 'A';
  if (C >= 'a' && C <= 'z') return C - 'a' + 26;
  if (C >= '0' && C <= '9') return C - '0' + 52;
  if (C == '+') return 62;
  if (C == '/') return 63;
  return -1;
}

}  // namespace

namespace TexteValeur {

std::string Double(double AValeur) {
  if (std::isnan(AValeur)) return "NAN";
  if (std::isinf(AValeur)) return AValeur < 0 ? "-INF" : "INF";
  if (AValeur == 0) return "0";
  char LTampon[40];
  std::snprintf(LTampon, sizeof(LTampon), "%.14e", AValeur);
  std::string_view LTexte(LTampon);
  std::string LSigne;
  if (LTexte[0] == '-') {
    LSigne = "-";
    LTexte.remove_prefix(1);
  }
  const size_t LPosE = LTexte.find('e');
  std::string LChiffres;
  for (char C : LTexte.substr(0, LPosE))
    if (C != '.') LChiffres += C;
  while (LChiffres.size() > 1 && LChiffres.back() == '0') LChiffres.pop_back();
  const int LExposant = std::atoi(std::string(LTexte.substr(LPosE + 1)).c_str());
  if (LExposant < -5 || LExposant >= 15) {
    std::string L = LSigne + LChiffres[0];
    if (LChiffres.size() > 1) L += "." + LChiffres.substr(1);
    return L + "E" + std::to_string(LExposant);
  }
  if (LExposant < 0) return LSigne + "0." + std::string(static_cast<size_t>(-LExposant - 1), '0') + LChiffres;
  const size_t LEntiers = static_cast<size_t>(LExposant) + 1;
  if (LChiffres.size() <= LEntiers) return LSigne + LChiffres + std::string(LEntiers - LChiffres.size(), '0');
  return LSigne + LChiffres.substr(0, LEntiers) + "." + LChiffres.substr(LEntiers);
}

double LireDouble(const std::string& ATexte) {
  if (ATexte == "NAN") return std::nan("");
  if (ATexte == "INF") return HUGE_VAL;
  if (ATexte == "-INF") return -HUGE_VAL;
  double LValeur = 0;
  const char* LDebut = ATexte.data();
  const char* LFin = LDebut + ATexte.size();
  if (LDebut != LFin && *LDebut == '+') ++LDebut;
  const auto [LPtr, LErreur] = std::from_chars(LDebut, LFin, LValeur, std::chars_format::general);
  if (ATexte.empty() || LErreur != std::errc() || LPtr != LFin) throw EConvertError(Formater(KReelIncorrect, {ATexte}));
  return LValeur;
}

std::string DateTime(double AValeur) {
  if (std::fabs(AValeur) < 1E-12) return "0";
  // Years 1 to 9999, the range of the zero-date calendar.
  if (!(AValeur > -693594 && AValeur < 2958466)) throw EConvertError(Formater(KDateIncorrecte, {Double(AValeur)}));
  const int64_t LMs = MsLocalesDepuisDate(AValeur);
  const int64_t LJours = (LMs >= 0 ? LMs : LMs - (KMsParJour - 1)) / KMsParJour;
  const int64_t LMsDuJour = LMs - LJours * KMsParJour;
  int64_t A;
  unsigned M, J;
  CivilDepuisJours(LJours, A, M, J);
  const int64_t S = LMsDuJour / 1000;
  const long LDecalage = DecalageLocal(A, M, J, S);
  std::string L = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", A, M, J, S / 3600, S / 60 % 60, S % 60,
                              LMsDuJour % 1000);
  if (LDecalage == 0) return L + "Z";
  const long LAbs = std::labs(LDecalage) / 60;
  return L + fmt::format("{}{:02}:{:02}", LDecalage < 0 ? '-' : '+', LAbs / 60, LAbs % 60);
}

double LireDateTime(const std::string& ATexte) {
  if (ATexte == "0") return 0;
  int64_t LMsUtc;
  if (!LireIso8601(ATexte, LMsUtc)) throw EConvertError(Formater(KDateIncorrecte, {ATexte}));
  const int64_t LSecondes = (LMsUtc >= 0 ? LMsUtc : LMsUtc - 999) / 1000;
  const time_t LTemps = static_cast<time_t>(LSecondes);
  std::tm LTm{};
  if (!localtime_r(&LTemps, &LTm)) throw EConvertError(Formater(KDateIncorrecte, {ATexte}));
  const int64_t LMsLocales = LMsUtc + static_cast<int64_t>(LTm.tm_gmtoff) * 1000;
  return DateDepuisMsLocales(LMsLocales);
}

std::string Base64(const uint8_t* AOctets, size_t ATaille) {
  std::string L;
  L.reserve((ATaille + 2) / 3 * 4 + ATaille / 57 * 2);
  size_t LSurLaLigne = 0;
  auto Ajouter = [&](char C) {
    if (LSurLaLigne == 76) {
      L += "\r\n";
      LSurLaLigne = 0;
    }
    L += C;
    ++LSurLaLigne;
  };
  for (size_t I = 0; I < ATaille; I += 3) {
    const uint32_t N = (uint32_t(AOctets[I]) << 16) | (I + 1 < ATaille ? uint32_t(AOctets[I + 1]) << 8 : 0) |
                       (I + 2 < ATaille ? AOctets[I + 2] : 0);
    Ajouter(KAlphabet64[N >> 18]);
    Ajouter(KAlphabet64[(N >> 12) & 63]);
    Ajouter(I + 1 < ATaille ? KAlphabet64[(N >> 6) & 63] : '=');
    Ajouter(I + 2 < ATaille ? KAlphabet64[N & 63] : '=');
  }
  return L;
}

TypeOctets LireBase64(std::string_view ATexte) {
  std::string LPropre;
  for (char C : ATexte)
    if (C != '\r' && C != '\n') LPropre += C;
  if (LPropre.size() % 4 != 0) throw EConvertError("Base64 mal formé");
  TypeOctets L;
  L.reserve(LPropre.size() / 4 * 3);
  for (size_t I = 0; I < LPropre.size(); I += 4) {
    const bool LDernier = I + 4 == LPropre.size();
    int V[4];
    int LBourrage = 0;
    for (int K = 0; K < 4; ++K) {
      const char C = LPropre[I + K];
      if (C == '=' && LDernier && K >= 2) {
        V[K] = 0;
        ++LBourrage;
        continue;
      }
      if (LBourrage > 0 || (V[K] = ValeurBase64(C)) < 0) throw EConvertError("Base64 mal formé");
    }
    const uint32_t N = (uint32_t(V[0]) << 18) | (uint32_t(V[1]) << 12) | (uint32_t(V[2]) << 6) | uint32_t(V[3]);
    L.push_back(static_cast<uint8_t>(N >> 16));
    if (LBourrage < 2) L.push_back(static_cast<uint8_t>(N >> 8));
    if (LBourrage < 1) L.push_back(static_cast<uint8_t>(N));
  }
  return L;
}

}  // namespace TexteValeur

TCustomFormateurTexte::TCustomFormateurTexte(const TEncodage& AEncoding, TFlux* AFlux, bool AProprietaireFlux,
                                             std::string AEntete)
    : TCustomFormateur(AEncoding, AFlux, AProprietaireFlux), FEntete(std::move(AEntete)) {}

void TCustomFormateurTexte::EcrireTexte(const std::string& ATexte) {
  if (ATexte.empty()) return;
  const std::string LOctets = GetEncoding().VersOctets(GetStream().Position() == 0 ? FEntete + ATexte : ATexte);
  const int64_t LTaille = static_cast<int64_t>(LOctets.size());
  if (GetStream().Ecrire(LOctets.data(), LTaille) != LTaille) throw EWriteError("Erreur d'écriture dans le flux");
}

void TCustomFormateurTexte::EcrireBoolean(bool AValeur) { EcrireTexteValeur(AValeur ? "true" : "false"); }

bool TCustomFormateurTexte::LireBoolean() {
  const std::string LTexte = LireTexte();
  if (LTexte == "true") return true;
  if (LTexte == "false") return false;
  throw EConvertError(Formater("'%s' n'est pas une valeur booléenne", {LTexte}));
}

namespace {

// Decimal text of an integer of type T (a leading "+" allowed), within [AMin, AMax].
template <class T>
T EntierDepuisTexte(const std::string& ATexte, T AMin, T AMax) {
  const char* LDebut = ATexte.data();
  const char* LFin = LDebut + ATexte.size();
  if (LDebut != LFin && *LDebut == '+') ++LDebut;
  T LValeur = 0;
  const auto [LPtr, LErreur] = std::from_chars(LDebut, LFin, LValeur);
  if (ATexte.empty() || LErreur != std::errc() || LPtr != LFin) throw EConvertError(Formater(KEntierIncorrect, {ATexte}));
  if (LValeur < AMin || LValeur > AMax) throw EConvertError("Débordement d'entier");
  return LValeur;
}

}  // namespace

int64_t TCustomFormateurTexte::LireSigne(int64_t AMin, int64_t AMax) { return EntierDepuisTexte(LireTexte(), AMin, AMax); }

uint64_t TCustomFormateurTexte::LireNonSigne(uint64_t AMax) { return EntierDepuisTexte<uint64_t>(LireTexte(), 0, AMax); }

void TCustomFormateurTexte::EcrireDouble(double AValeur) { EcrireTexteValeur(TexteValeur::Double(AValeur)); }
double TCustomFormateurTexte::LireDouble() { return TexteValeur::LireDouble(LireTexte()); }
void TCustomFormateurTexte::EcrireDateTime(double AValeur) { EcrireTexteValeur(TexteValeur::DateTime(AValeur)); }
double TCustomFormateurTexte::LireDateTime() { return TexteValeur::LireDateTime(LireTexte()); }

void TCustomFormateurTexte::EcrireChar(char16_t AValeur) {
  // Half a surrogate pair has no text form: it would come back as another character.
  if (AValeur >= 0xD800 && AValeur <= 0xDFFF) throw EConvertError("Caractère UTF-16 isolé : il n'a pas de forme texte");
  EcrireTexteValeur(EnUtf8(std::u16string(1, AValeur)));
}

char16_t TCustomFormateurTexte::LireChar() {
  const std::string LTexte = LireTexte();
  const std::u16string LUnites = EnUtf16(LTexte);
  if (LUnites.size() != 1) throw EConvertError(Formater("L'expression \"%s\" n'a pas le nombre de caractères attendu.", {LTexte}));
  return LUnites[0];
}

TGUID TCustomFormateurTexte::LireGuid() {
  const std::string LTexte = LireTexte();
  const std::optional<TGUID> LGuid = TGUID::Lire(LTexte);
  if (!LGuid) throw EConvertError(Formater("'%s' n'est pas une valeur GUID correcte", {LTexte}));
  return *LGuid;
}

void TCustomFormateurTexte::EcrireBytes(const TypeOctets& AValeur) {
  EcrireTexteValeur(TexteValeur::Base64(AValeur.data(), AValeur.size()));
}

TypeOctets TCustomFormateurTexte::LireBytes() { return TexteValeur::LireBase64(LireTexte()); }

void TCustomFormateurTexte::EcrireBuffer(const void* AAdresse, int64_t ATaille) {
  if (ATaille < 0) throw EWriteError("Erreur d'écriture dans le flux");
  EcrireTexteValeur(TexteValeur::Base64(static_cast<const uint8_t*>(AAdresse), static_cast<size_t>(ATaille)));
}

void TCustomFormateurTexte::LireBuffer(void* AAdresse, int64_t ATaille) {
  const TypeOctets LOctets = LireBytes();
  if (ATaille < 0 || static_cast<int64_t>(LOctets.size()) != ATaille) LeverErreurLectureFlux();
  if (ATaille > 0) std::memcpy(AAdresse, LOctets.data(), LOctets.size());
}

TFormateurTexte::TFormateurTexte(const TEncodage& AEncoding, TFlux* AFlux, bool AProprietaireFlux, std::string AEntete,
                                 std::string AUniteIndentation)
    : TCustomFormateurTexte(AEncoding, AFlux, AProprietaireFlux, std::move(AEntete)),
      FUniteIndentation(std::move(AUniteIndentation)) {}

void TFormateurTexte::EcrireTexte(const std::string& ATexte) {
  TCustomFormateurTexte::EcrireTexte(FIndentation + ATexte + "\r\n");
}

void TFormateurTexte::EcrireDebutElement(const std::string& ANom) {
  EcrireTexte(ANom);
  FIndentation += FUniteIndentation;
}

void TFormateurTexte::Desindenter() {
  FIndentation.resize(FIndentation.size() >= FUniteIndentation.size() ? FIndentation.size() - FUniteIndentation.size() : 0);
}

namespace {

// A journal file opened for appends. Others may read it; an open-file-description lock
// keeps other writers out while it is open.
class TFluxFichierJournal : public TFlux {
public:
  explicit TFluxFichierJournal(const std::string& ANom) {
    FDescripteur = ::open(ANom.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0640);
    if (FDescripteur < 0) LeverErreurSysteme("open");
    struct flock LVerrou {};
    LVerrou.l_type = F_WRLCK;
    LVerrou.l_whence = SEEK_SET;
    if (::fcntl(FDescripteur, F_OFD_SETLK, &LVerrou) != 0 || ::lseek(FDescripteur, 0, SEEK_END) < 0) {
      const int LErreur = errno;
      ::close(FDescripteur);
      errno = LErreur;
      LeverErreurSysteme("fcntl");
    }
  }
  ~TFluxFichierJournal() override { ::close(FDescripteur); }

  int64_t Lire(void* ATampon, int64_t ACompte) override {
    const ssize_t N = ::read(FDescripteur, ATampon, static_cast<size_t>(ACompte));
    return N < 0 ? 0 : N;
  }
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override {
    int64_t LEcrits = 0;
    while (LEcrits < ACompte) {
      const ssize_t N = ::write(FDescripteur, static_cast<const char*>(ATampon) + LEcrits, static_cast<size_t>(ACompte - LEcrits));
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) break;
      LEcrits += N;
    }
    return LEcrits;
  }
  int64_t Position() const override { return ::lseek(FDescripteur, 0, SEEK_CUR); }
  void SetPosition(int64_t APosition) override { ::lseek(FDescripteur, APosition, SEEK_SET); }
  int64_t Taille() const override {
    struct stat LEtat {};
    return ::fstat(FDescripteur, &LEtat) == 0 ? LEtat.st_size : 0;
  }
  void SetTaille(int64_t ATaille) override {
    if (::ftruncate(FDescripteur, ATaille) != 0) LeverErreurSysteme("ftruncate");
  }

private:
  int FDescripteur = -1;
};

}  // namespace

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte() { Fermer(); }

void TCacheFormateurFichierTexte::Fermer() {
  TObjet::Liberer(FFormateur);
  FFormateur = nullptr;
  FNomFichier.clear();
}

IFormatter& TCacheFormateurFichierTexte::GetFormateur(const std::string& ANomFichier) {
  if (!FFormateur || ANomFichier != FNomFichier) {
    Fermer();
    TFlux* LFlux = Creer<TFluxFichierJournal>(ANomFichier);
    FFormateur = Creer<TFormateurTexte>(TEncodage::UTF8(), LFlux, true, FEntete, "  ");
    FNomFichier = ANomFichier;
  }
  return *FFormateur;
}

}  // namespace qv
