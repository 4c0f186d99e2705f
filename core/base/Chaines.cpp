#include "core/base/Chaines.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"
#include "core/base/Utf16.h"

namespace qv {
namespace {

int32_t Longueur(const std::u16string& A) { return static_cast<int32_t>(A.size()); }

bool EstBlanc(char16_t C) { return C <= u' '; }

std::u16string RognerU16(std::u16string_view A) {
  size_t D = 0;
  size_t F = A.size();
  while (D < F && EstBlanc(A[D])) ++D;
  while (F > D && EstBlanc(A[F - 1])) --F;
  return std::u16string(A.substr(D, F - D));
}

// Applies AConversion to every code point of the text.
template <class F>
std::u16string ParCodePoint(std::u16string_view A, F AConversion) {
  std::u16string R;
  R.reserve(A.size());
  for (size_t I = 0; I < A.size();) {
    UChar32 C;
    U16_NEXT(A.data(), I, A.size(), C);
    const UChar32 D = AConversion(C);
    if (D >= 0x10000) {
      R += static_cast<char16_t>(U16_LEAD(D));
      R += static_cast<char16_t>(U16_TRAIL(D));
    } else {
      R += static_cast<char16_t>(D);
    }
  }
  return R;
}

enum TypeForme { fNFC, fNFD, fNFKC };

std::u16string Normaliser(std::u16string_view A, TypeForme AForme) {
  UErrorCode LStatut = U_ZERO_ERROR;
  const UNormalizer2* N = AForme == fNFC   ? unorm2_getNFCInstance(&LStatut)
                          : AForme == fNFD ? unorm2_getNFDInstance(&LStatut)
                                           : unorm2_getNFKCInstance(&LStatut);
  if (U_FAILURE(LStatut)) LeverErreurSysteme("FoldString", EINVAL);
  std::u16string R(A.size() * 3 + 8, u'\0');
  const int32_t L = unorm2_normalize(N, A.data(), static_cast<int32_t>(A.size()), R.data(), static_cast<int32_t>(R.size()), &LStatut);
  if (U_FAILURE(LStatut)) LeverErreurSysteme("FoldString", EINVAL);
  R.resize(static_cast<size_t>(L));
  return R;
}

struct TLigature {
  char16_t Caractere;
  const char16_t* Developpement;
};
constexpr TLigature KLigatures[] = {
    {u'\u00C6', u"AE"}, {u'\u00E6', u"ae"}, {u'\u0152', u"OE"}, {u'\u0153', u"oe"}, {u'\u00DF', u"ss"},
    {u'\u0132', u"IJ"}, {u'\u0133', u"ij"}, {u'\uFB00', u"ff"}, {u'\uFB01', u"fi"}, {u'\uFB02', u"fl"},
    {u'\uFB03', u"ffi"}, {u'\uFB04', u"ffl"}, {u'\uFB05', u"st"}, {u'\uFB06', u"st"},
};

std::u16string DevelopperLigaturesU16(std::u16string_view A) {
  std::u16string R;
  for (char16_t C : A) {
    const auto L = std::find_if(std::begin(KLigatures), std::end(KLigatures), [C](const TLigature& X) { return X.Caractere == C; });
    if (L != std::end(KLigatures))
      R += L->Developpement;
    else
      R += C;
  }
  return R;
}

std::u16string SupprimerAccentsU16(std::u16string_view A) {
  std::u16string D = Normaliser(A, fNFD);
  std::erase_if(D, [](char16_t C) { return C >= 0x300 && C <= 0x36F; });
  return Normaliser(D, fNFC);
}

// Position (from 1) in the first ALimite units of the last unit that is one of
// ACaracteres, 0 when none.
int32_t DernierDe(const std::u16string& A, int32_t ALimite, std::u16string_view ACaracteres) {
  for (int32_t I = ALimite; I >= 1; --I)
    if (ACaracteres.find(A[I - 1]) != std::u16string_view::npos) return I;
  return 0;
}

}  // namespace

std::string Rogner(std::string_view AChaine) {
  size_t D = 0;
  size_t F = AChaine.size();
  while (D < F && static_cast<unsigned char>(AChaine[D]) <= ' ') ++D;
  while (F > D && static_cast<unsigned char>(AChaine[F - 1]) <= ' ') --F;
  return std::string(AChaine.substr(D, F - D));
}

int32_t DernierePositionCaractere(char16_t ACar, std::string_view AChaine, int32_t ADebut) {
  return DernierePositionChaine(EnUtf8(std::u16string(1, ACar)), AChaine, ADebut);
}

int32_t DernierePositionChaine(std::string_view ASousChaine, std::string_view AChaine, int32_t ADebut) {
  const std::u16string S = EnUtf16(AChaine);
  const std::u16string SC = EnUtf16(ASousChaine);
  if (SC.empty()) return 0;
  const int32_t LDebut = ADebut <= 0 || ADebut > Longueur(S) ? Longueur(S) : ADebut;
  const size_t P = S.rfind(SC, static_cast<size_t>(LDebut - 1));
  return P == std::u16string::npos ? 0 : static_cast<int32_t>(P) + 1;
}

std::string CompleterADroite(std::string_view AChaine, int32_t ALongueur) {
  std::string R(AChaine);
  const auto L = static_cast<int64_t>(LongueurUtf16(AChaine));
  if (L < ALongueur) R.append(static_cast<size_t>(ALongueur - L), ' ');
  return R;
}

void SupprimerCaracteres(std::string& AChaine, std::string_view ACaracteres) {
  const std::u16string LJeu = EnUtf16(ACaracteres);
  std::u16string S = EnUtf16(AChaine);
  std::erase_if(S, [&](char16_t C) { return LJeu.find(C) != std::u16string::npos; });
  AChaine = EnUtf8(S);
}

void RemplacerCaracteres(std::string& AChaine, std::string_view ACaracteres, std::string_view ARemplacement) {
  const std::u16string LJeu = EnUtf16(ACaracteres);
  const std::u16string LRemplacement = EnUtf16(ARemplacement);
  std::u16string R;
  for (char16_t C : EnUtf16(AChaine))
    if (LJeu.find(C) != std::u16string::npos)
      R += LRemplacement;
    else
      R += C;
  AChaine = EnUtf8(R);
}

void GarderChiffres(std::string& AChaine) {
  std::erase_if(AChaine, [](char C) { return C < '0' || C > '9'; });
}

bool CaractereDans(char16_t ACar, std::string_view AChaine) { return NombreOccurrences(ACar, AChaine) > 0; }

int32_t NombreOccurrences(char16_t ACar, std::string_view AChaine) {
  const std::u16string S = EnUtf16(AChaine);
  return static_cast<int32_t>(std::count(S.begin(), S.end(), ACar));
}

std::string ExtraireJusquA(std::string& AChaine, char16_t ACar) {
  return ExtraireJusquAChaine(AChaine, EnUtf8(std::u16string(1, ACar)));
}

std::string ExtraireJusquAChaine(std::string& AChaine, std::string_view ASeparateur) {
  const size_t P = ASeparateur.empty() ? std::string::npos : AChaine.find(ASeparateur);
  std::string R;
  if (P == std::string::npos) {
    R = std::move(AChaine);
    AChaine.clear();
    return R;
  }
  R = AChaine.substr(0, P);
  AChaine.erase(0, P + ASeparateur.size());
  return R;
}

std::string PremiereMajuscule(std::string_view AChaine) {
  std::u16string S = EnUtf16(AChaine);
  if (!S.empty() && !U16_IS_SURROGATE(S[0])) S[0] = static_cast<char16_t>(u_toupper(S[0]));
  return EnUtf8(S);
}

std::string RemplacerSuites(std::string_view AChaine, std::string_view ACaracteres, char16_t ARemplacement) {
  const std::u16string LJeu = EnUtf16(ACaracteres);
  std::u16string R;
  bool LDansSuite = false;
  for (char16_t C : EnUtf16(AChaine)) {
    const bool LDuJeu = LJeu.find(C) != std::u16string::npos;
    if (!LDuJeu)
      R += C;
    else if (!LDansSuite)
      R += ARemplacement;
    LDansSuite = LDuJeu;
  }
  return EnUtf8(R);
}

bool ContientNonAscii(std::string_view AChaine) {
  return std::any_of(AChaine.begin(), AChaine.end(), [](char C) { return static_cast<unsigned char>(C) > 127; });
}

std::vector<std::string> DecouperChaine(std::string_view AChaine, std::string_view ASeparateur, int32_t ANombreMax,
                                        bool ASupprimerEspaces) {
  std::vector<std::string> R;
  if (ANombreMax == 0) return R;
  size_t LDebut = 0;
  while (true) {
    const bool LDerniere = ANombreMax > 0 && static_cast<int32_t>(R.size()) == ANombreMax - 1;
    const size_t P = LDerniere || ASeparateur.empty() ? std::string_view::npos : AChaine.find(ASeparateur, LDebut);
    const std::string_view LPartie = AChaine.substr(LDebut, P == std::string_view::npos ? std::string_view::npos : P - LDebut);
    R.push_back(ASupprimerEspaces ? Rogner(LPartie) : std::string(LPartie));
    if (P == std::string_view::npos) return R;
    LDebut = P + ASeparateur.size();
  }
}

std::string JoindreChaines(std::string_view ASeparateur, const std::vector<std::string>& AChaines) {
  std::string R;
  for (size_t I = 0; I < AChaines.size(); ++I) {
    if (I > 0) R += ASeparateur;
    R += AChaines[I];
  }
  return R;
}

std::string EncoderListe(const std::vector<std::string>& AChaines, char16_t ASeparateur, char16_t AEchappement) {
  std::u16string R;
  for (const std::string& S : AChaines) {
    for (char16_t C : EnUtf16(S)) {
      if (C == ASeparateur || C == AEchappement) R += AEchappement;
      R += C;
    }
    R += ASeparateur;
  }
  return EnUtf8(R);
}

std::vector<std::string> DecoderListe(std::string_view AChaine, char16_t ASeparateur, char16_t AEchappement) {
  const std::u16string S = EnUtf16(AChaine);
  std::vector<std::string> R;
  std::u16string LElement;
  bool LOuvert = false;
  for (size_t I = 0; I < S.size(); ++I) {
    if (S[I] == AEchappement) {
      if (++I == S.size()) throw Exception("Chaîne de caractères tronquée");
      LElement += S[I];
      LOuvert = true;
    } else if (S[I] == ASeparateur) {
      R.push_back(EnUtf8(LElement));
      LElement.clear();
      LOuvert = false;
    } else {
      LElement += S[I];
      LOuvert = true;
    }
  }
  if (LOuvert) throw Exception("Chaîne de caractères tronquée");
  return R;
}

std::string_view SautDeLigne(TypeStyleSautDeLigne AStyle) { return AStyle == tlbsLF ? "\n" : "\r\n"; }

std::string AjusterSautsDeLigne(std::string_view AChaine, TypeStyleSautDeLigne AStyle) {
  std::string R;
  R.reserve(AChaine.size());
  for (size_t I = 0; I < AChaine.size(); ++I) {
    if (AChaine[I] == '\r' || AChaine[I] == '\n') {
      if (AChaine[I] == '\r' && I + 1 < AChaine.size() && AChaine[I + 1] == '\n') ++I;
      R += SautDeLigne(AStyle);
    } else {
      R += AChaine[I];
    }
  }
  return R;
}

std::string NormaliserSautsDeLigne(std::string_view AChaine) { return AjusterSautsDeLigne(AChaine, tlbsCRLF); }

namespace {

std::u16string CouperLignesU16(const std::u16string& S, int32_t ALargeur, const std::u16string& ASep) {
  if (Longueur(S) <= ALargeur) return S;
  const size_t P = ASep.empty() ? std::u16string::npos : S.find(ASep);
  if (P != std::u16string::npos)
    return CouperLignesU16(S.substr(0, P), ALargeur, ASep) + ASep + CouperLignesU16(S.substr(P + ASep.size()), ALargeur, ASep);
  // A width below 1 would cut nothing off and never end.
  const int32_t LLargeur = std::max(ALargeur, 1);
  int32_t LCoupe = DernierDe(S, LLargeur, u" ");
  if (LCoupe == 0) LCoupe = LLargeur;
  return S.substr(0, static_cast<size_t>(LCoupe)) + ASep + CouperLignesU16(S.substr(static_cast<size_t>(LCoupe)), ALargeur, ASep);
}

}  // namespace

std::string CouperLignes(std::string_view AChaine, int32_t ALargeur, std::string_view ASeparateur) {
  return EnUtf8(CouperLignesU16(EnUtf16(AChaine), ALargeur, EnUtf16(ASeparateur)));
}

std::string CouperLignesStyle(std::string_view AChaine, int32_t ALargeur, TypeStyleSautDeLigne AStyle) {
  return CouperLignes(AChaine, ALargeur, SautDeLigne(AStyle));
}

std::string CouperLignesStd(std::string_view AChaine, int32_t ALargeur) { return CouperLignesStyle(AChaine, ALargeur, tlbsCRLF); }

bool RepartirEnLignes(std::string_view AChaine, int32_t ALargeur, std::string_view ASeparateurs, std::vector<std::string>* AListe) {
  if (!AListe) return false;
  const std::u16string LSeparateurs = EnUtf16(ASeparateurs);
  std::u16string C = RognerU16(EnUtf16(AChaine));
  std::u16string R;
  bool LResultat = true;
  if (C.empty()) AListe->emplace_back();
  // Each pass moves text from C to the lines or to R; the bound only guards odd widths.
  for (int64_t LTours = 4 * static_cast<int64_t>(C.size()) + 16; !C.empty(); --LTours) {
    if (Longueur(C) <= ALargeur || LTours == 0) {
      AListe->push_back(EnUtf8(C));
      break;
    }
    int32_t P = DernierDe(C, Longueur(C), LSeparateurs);
    if (P == Longueur(C) && Longueur(C) > 1) P = DernierDe(C, Longueur(C) - 1, LSeparateurs);
    std::u16string T = RognerU16(P == 0 ? std::u16string_view(C) : std::u16string_view(C).substr(static_cast<size_t>(P)));
    if (T.empty()) return false;
    std::u16string H = RognerU16(std::u16string_view(C).substr(0, static_cast<size_t>(P)));
    if (Longueur(T) > ALargeur && Longueur(H) <= ALargeur) {
      // A word longer than a line: cut it, keeping what fits on this line.
      H = C;
      T.clear();
      while (Longueur(H) > 4 * ALargeur) H.resize(H.size() / 2);
      while (Longueur(H) > ALargeur) {
        H = RognerU16(H);
        int32_t Q = DernierDe(H, Longueur(H), u" ");
        const bool LEspace = Q != 0 && Q != Longueur(H);
        if (!LEspace) Q = Longueur(H) - 1;
        const std::u16string LFin = RognerU16(std::u16string_view(H).substr(static_cast<size_t>(Q)));
        T = T.empty() ? LFin : LFin + (LEspace ? u" " : u"") + T;
        H = RognerU16(std::u16string_view(H).substr(0, static_cast<size_t>(Q)));
      }
      LResultat = false;
    }
    R = R.empty() ? T : T + u" " + R;
    C = H;
    if (!C.empty() && Longueur(C) <= ALargeur) {
      AListe->push_back(EnUtf8(C));
      C = std::move(R);
      R.clear();
      LResultat = true;
    }
  }
  return LResultat;
}

std::string ReplierChaine(std::string_view AChaine, uint32_t AOptions) {
  constexpr uint32_t LConnues = MAP_FOLDCZONE | MAP_PRECOMPOSED | MAP_COMPOSITE | MAP_FOLDDIGITS | MAP_EXPAND_LIGATURES;
  const bool LInvalides = AOptions == 0 || (AOptions & ~LConnues) != 0 ||
                          ((AOptions & MAP_PRECOMPOSED) && (AOptions & MAP_COMPOSITE)) ||
                          ((AOptions & MAP_EXPAND_LIGATURES) && (AOptions & (MAP_PRECOMPOSED | MAP_COMPOSITE)));
  if (LInvalides) LeverErreurSysteme("FoldString", EINVAL);
  std::u16string S = EnUtf16(AChaine);
  if (AOptions & MAP_EXPAND_LIGATURES) S = DevelopperLigaturesU16(S);
  if (AOptions & MAP_FOLDCZONE) S = Normaliser(S, fNFKC);
  if (AOptions & MAP_FOLDDIGITS)
    S = ParCodePoint(S, [](UChar32 C) { return u_isdigit(C) ? U'0' + u_charDigitValue(C) : C; });
  if (AOptions & MAP_COMPOSITE) S = Normaliser(S, fNFD);
  if (AOptions & MAP_PRECOMPOSED) S = Normaliser(S, fNFC);
  return EnUtf8(S);
}

std::string SupprimerAccents(std::string_view AChaine) { return EnUtf8(SupprimerAccentsU16(EnUtf16(AChaine))); }

std::string DevelopperLigatures(std::string_view AChaine) { return ReplierChaine(AChaine, MAP_EXPAND_LIGATURES); }

std::string RemplacerITurcs(std::string_view AChaine) {
  std::u16string S = EnUtf16(AChaine);
  for (char16_t& C : S) {
    if (C == 0x131) C = u'i';
    if (C == 0x130) C = u'I';
  }
  return EnUtf8(S);
}

std::string EnMinuscules(std::string_view AChaine) {
  return EnUtf8(ParCodePoint(EnUtf16(AChaine), [](UChar32 C) { return u_tolower(C); }));
}

std::string EnMajuscules(std::string_view AChaine) {
  return EnUtf8(ParCodePoint(EnUtf16(AChaine), [](UChar32 C) { return u_toupper(C); }));
}

std::string NormaliserPourComparaison(std::string_view AChaine, uint32_t AOptions, bool ATurc) {
  std::string R(AChaine);
  if (ATurc && AOptions != 0) R = RemplacerITurcs(R);
  if (AOptions & NORM_IGNORENONSPACE) R = SupprimerAccents(R);
  if (AOptions & NORM_IGNORECASE) R = EnMinuscules(R);
  return R;
}

std::string NomFichierSur(std::string_view AChaine) {
  // The ASCII form of a letter is the letter without its accents; what has none is "?".
  std::u16string S = SupprimerAccentsU16(DevelopperLigaturesU16(EnUtf16(AChaine)));
  std::string R;
  for (char16_t C : S) {
    const char A = C < 0x80 ? static_cast<char>(C) : '?';
    if (std::string_view("?*,\"~/\\<>:|").find(A) != std::string_view::npos) continue;
    R += A == ' ' ? '_' : A;
  }
  return R;
}

std::string OctetsEnChaine(std::string_view AOctets) {
  std::u16string S;
  S.reserve(AOctets.size());
  for (char C : AOctets) S += static_cast<char16_t>(static_cast<unsigned char>(C));
  return EnUtf8(S);
}

std::string ChaineEnOctets(std::string_view AChaine) {
  std::string R;
  for (char16_t C : EnUtf16(AChaine)) R += static_cast<char>(C & 0xFF);
  return R;
}

void TraceDebugTexte(std::string_view ATexte) { std::clog << ATexte << std::endl; }

int32_t ArrondiTaille(int32_t ATaille) {
  if (ATaille >= 8) return ATaille;
  if (ATaille <= 1) return 1;
  if (ATaille <= 2) return 2;
  if (ATaille <= 4) return 4;
  return 8;
}

int32_t TailleOctetsEnsemble(int32_t AMin, int32_t AMax, bool AArrondir) {
  const int32_t LTaille = AMax / 8 - AMin / 8 + 1;
  return AArrondir ? ArrondiTaille(LTaille) : LTaille;
}

namespace {
bool EstBlancEntier(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

int ValeurChiffre(char C, int ABase) {
  int V = -1;
  if (C >= '0' && C <= '9') V = C - '0';
  else if (C >= 'a' && C <= 'f') V = C - 'a' + 10;
  else if (C >= 'A' && C <= 'F') V = C - 'A' + 10;
  return V < ABase ? V : -1;
}
}  // namespace

std::optional<int32_t> LireEntier(std::string_view ATexte) {
  while (!ATexte.empty() && EstBlancEntier(ATexte.front())) ATexte.remove_prefix(1);
  bool LNegatif = false;
  if (!ATexte.empty() && (ATexte.front() == '-' || ATexte.front() == '+')) {
    LNegatif = ATexte.front() == '-';
    ATexte.remove_prefix(1);
  }
  int LBase = 10;
  if (!ATexte.empty() && ATexte.front() == '$') {
    LBase = 16;
    ATexte.remove_prefix(1);
  } else if (ATexte.size() > 1 && ATexte[0] == '0' && (ATexte[1] == 'x' || ATexte[1] == 'X')) {
    LBase = 16;
    ATexte.remove_prefix(2);
  }
  if (ATexte.empty()) return std::nullopt;
  int64_t LValeur = 0;
  for (char C : ATexte) {
    const int V = ValeurChiffre(C, LBase);
    if (V < 0) return std::nullopt;
    LValeur = LValeur * LBase + V;
    if (LValeur > int64_t{1} << 32) return std::nullopt;
  }
  if (LNegatif) LValeur = -LValeur;
  if (LBase == 16 && LValeur >= 0 && LValeur <= 0xFFFFFFFF) return static_cast<int32_t>(static_cast<uint32_t>(LValeur));
  if (LValeur < INT32_MIN || LValeur > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(LValeur);
}

std::u32string EnUtf32(std::string_view ATexte) {
  const std::u16string LUnites = EnUtf16(ATexte);
  std::u32string LCaracteres;
  LCaracteres.reserve(LUnites.size());
  for (size_t I = 0; I < LUnites.size(); ++I) {
    const char32_t LHaut = LUnites[I];
    if (LHaut >= 0xD800 && LHaut <= 0xDBFF && I + 1 < LUnites.size() && LUnites[I + 1] >= 0xDC00 && LUnites[I + 1] <= 0xDFFF)
      LCaracteres.push_back(0x10000 + ((LHaut - 0xD800) << 10) + (LUnites[++I] - 0xDC00));
    else
      LCaracteres.push_back(LHaut);
  }
  return LCaracteres;
}

std::string EnUtf8(std::u32string_view ATexte) {
  std::string LTexte;
  LTexte.reserve(ATexte.size());
  for (const char32_t C : ATexte) LTexte += CaractereEnUtf8(C);
  return LTexte;
}

}  // namespace qv
