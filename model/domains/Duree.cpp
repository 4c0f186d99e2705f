// Duration helpers and the four duration formatters.
#include "model/domains/Duree.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/Formater.h"
#include "model/domains/Heures.h"
#include "core/base/Chaines.h"

namespace qv {

namespace {
constexpr const char* KBaseMessage = "Impossible de convertir en durée la chaîne \"%s\".";
constexpr const char* KCaractereInattendu = "Caractère inattendu \"%0:s\" après \"%1:s\".";
constexpr const char* KMinutesIncorrectes = "Nombre de minutes incorrect \"%d\".";
constexpr const char* KUniteInconnue = "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".";
constexpr const char* KSeparateurInconnu = "Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".";

char SeparateurDecimal() { return FormatSettingsParDefaut().DecimalSeparator; }

// A text that could not be read as a duration, with the reason.
TRef<IErreur> Erreur(std::string_view ATexte, std::string_view ADetail = {}) {
  std::string LMessage = Formater(KBaseMessage, {ATexte});
  if (!ADetail.empty()) LMessage += " " + std::string(ADetail);
  return InterfaceDe<IErreur>(Creer<TErreur>(std::move(LMessage)));
}

std::u32string Majuscules(std::u32string T) {
  for (char32_t& C : T) C = static_cast<char32_t>(u_toupper(static_cast<UChar32>(C)));
  return T;
}
std::u32string Minuscules(std::u32string T) {
  for (char32_t& C : T) C = static_cast<char32_t>(u_tolower(static_cast<UChar32>(C)));
  return T;
}
bool MemeTexteSansCasse(const std::u32string& A, const std::string& B) { return Minuscules(A) == Minuscules(EnUtf32(B)); }

// A number written with the locale's decimal separator; nothing when the text is not one.
std::optional<double> LireReel(std::string_view ATexte) {
  std::string T(Rogner(ATexte));
  if (T.empty()) return std::nullopt;
  for (char& C : T) {
    if (C == SeparateurDecimal()) C = '.';
    else if (C == '.' || !(std::isdigit(static_cast<unsigned char>(C)) || C == '+' || C == '-' || C == 'e' || C == 'E')) return std::nullopt;
  }
  char* LFin = nullptr;
  const double V = std::strtod(T.c_str(), &LFin);
  if (LFin != T.c_str() + T.size() || !std::isfinite(V)) return std::nullopt;
  return V;
}

std::string DeuxDecimales(double AValeur) {
  std::string T = Formater("%.2f", {AValeur});
  return T;
}
}  // namespace

int64_t DureeEnUnites(TypeDuree ADuree, int64_t AUnitesParJour) {
  const double V = std::floor(ADuree * static_cast<double>(AUnitesParJour) + 0.5 + 1e-12);
  // An undefined or unbounded duration has no count of units.
  if (!std::isfinite(V) || std::fabs(V) > 9.0e18) return 0;
  return static_cast<int64_t>(V);
}

void DureeDepuisUnites(TypeDuree& ADuree, int64_t AUnitesParJour, int64_t ANombre) {
  ADuree = static_cast<double>(ANombre) / static_cast<double>(AUnitesParJour);
}

bool DureeEstNaN(TypeDuree ADuree) { return std::isnan(ADuree); }
bool DureeEstInfinie(TypeDuree ADuree) { return std::isinf(ADuree); }

TypeDuree DureeMinutesVersCentiemes(TypeDuree ADuree) {
  if (std::isnan(ADuree) || std::fabs(ADuree) > 372827.02204861114) return ADuree;
  const double A = ADuree * 5760;
  const double C = std::floor(A / 12);
  const double B = A - 12 * C;
  const double D = B < 3 ? B : B < 4 ? 5 * B - 12 : B < 8 ? B + 4 : B < 9 ? 5 * B - 28 : B + 8;
  return (D + 20 * C) / 9600;
}

TypeDuree DureeCentiemesVersMinutes(TypeDuree ADuree) {
  if (std::isnan(ADuree) || std::fabs(ADuree) > 223696.21322916666) return ADuree;
  const double A = ADuree * 9600;
  const double C = std::floor(A / 20);
  const double B = A - 20 * C;
  const double D = B < 3 ? B : B < 8 ? (B + 12) / 5 : B < 12 ? B - 4 : B < 17 ? (B + 28) / 5 : B - 8;
  return (D + 12 * C) / 5760;
}

void ChaineVersHeuresMinutes(std::string_view ATexte, int32_t& AHeures, int32_t& AMinutes) {
  std::string_view LHeures = ATexte, LMinutes = "0";
  const size_t LLettre = ATexte.find('h');
  if (LLettre != std::string_view::npos) {
    LHeures = ATexte.substr(0, LLettre);
    LMinutes = ATexte.substr(LLettre + 1);
    if (LMinutes.empty()) LMinutes = "0";
  }
  AHeures = LireEntier(Rogner(LHeures)).value_or(0);
  AMinutes = LireEntier(Rogner(LMinutes)).value_or(0);
}

TypeDuree HeuresMinutesEnDuree(std::string_view ATexte) {
  int32_t H, M;
  ChaineVersHeuresMinutes(ATexte, H, M);
  return (int64_t{H} * 60 + M) / 1440.0;
}

std::string HeureEnChaine(int32_t AHeures, int32_t AMinutes, char ARemplissage, bool ABoucler) {
  if (AMinutes < 0) {
    AMinutes += 60;
    --AHeures;
  } else if (AMinutes >= 60) {
    AMinutes -= 60;
    ++AHeures;
  }
  if (AHeures < 0) AHeures += 24;
  if (ABoucler) AHeures %= 24;
  std::string LHeures = std::to_string(AHeures);
  if (LHeures.size() < 2) LHeures.insert(0, 2 - LHeures.size(), ARemplissage);
  const std::string LMinutes = (AMinutes < 10 ? "0" : "") + std::to_string(AMinutes);
  return Formater("%sh%s", {LHeures, LMinutes});
}

int64_t NombreDeFoisDuree(TypeDuree A, TypeDuree B, int64_t N) {
  const int64_t SB = DureeEnUnites(B, 86400);
  if (SB == 0) return 0;
  const double LFois = std::trunc(static_cast<double>(DureeEnUnites(A, 86400)) * static_cast<double>(N) / static_cast<double>(SB));
  return static_cast<int64_t>(std::clamp(LFois, -9.0e18, 9.0e18));
}

TypeDuree ProrataDuree(double AFacteur, TypeDuree ADuree, double ADiviseur) {
  if (ADiviseur == 0) return 0;
  return std::trunc(AFacteur * static_cast<double>(DureeEnUnites(ADuree, 86400)) / ADiviseur) / 86400.0;
}

double DivisionSure(double A, double B, double C) { return C == 0 ? 0 : A * B / C; }
double DivisionSure(double A, double B) { return B == 0 ? 0 : A / B; }
bool DureeEstNulle(double X, double ATolerance) { return std::fabs(X) <= ATolerance; }

std::string GrouperMilliers(std::string_view ATexte, std::string_view ASeparateur) {
  if (ASeparateur.empty()) return std::string(ATexte);
  const size_t LDecimale = ATexte.find(SeparateurDecimal());
  const std::string_view LEntier = ATexte.substr(0, LDecimale);
  const std::string_view LReste = LDecimale == std::string_view::npos ? std::string_view() : ATexte.substr(LDecimale);
  if (LEntier.size() < 4) return std::string(ATexte);
  return GrouperMilliers(LEntier.substr(0, LEntier.size() - 3), ASeparateur) + std::string(ASeparateur) +
         std::string(LEntier.substr(LEntier.size() - 3)) + std::string(LReste);
}

// ---- per-cycle array

TypeDuree TypeFixedArrayOfDureeParCycle::ValeurParIndice(int ACycle) const {
  return ACycle >= KPremierCycle && ACycle <= KDernierCycle ? FValeurs[ACycle - 1] : 0;
}
void TypeFixedArrayOfDureeParCycle::AffecterValeurParIndice(int ACycle, TypeDuree AValeur) {
  if (ACycle >= KPremierCycle && ACycle <= KDernierCycle) FValeurs[ACycle - 1] = AValeur;
}
void TypeFixedArrayOfDureeParCycle::Vider() {
  for (TypeDuree& V : FValeurs) V = 0;
}
void TypeFixedArrayOfDureeParCycle::Remplir(TypeDuree AValeur, const TypeDomaine& ADomaine) {
  Vider();
  for (int C = KPremierCycle; C <= KDernierCycle; ++C)
    if (ADomaine.Contient(static_cast<uint8_t>(C))) FValeurs[C - 1] = AValeur;
}
void TypeFixedArrayOfDureeParCycle::Copier(const TypeFixedArrayOfDureeParCycle& ATableau) { *this = ATableau; }
void TypeFixedArrayOfDureeParCycle::Ajouter(const TypeFixedArrayOfDureeParCycle& ATableau, const TypeDomaine& ADomaine) {
  for (int C = KPremierCycle; C <= KDernierCycle; ++C)
    if (ADomaine.Contient(static_cast<uint8_t>(C))) FValeurs[C - 1] += ATableau.FValeurs[C - 1];
}
TypeDuree TypeFixedArrayOfDureeParCycle::Cumuler(const TypeDomaine& ADomaine) const {
  TypeDuree LSomme = 0;
  for (int C = KPremierCycle; C <= KDernierCycle; ++C)
    if (ADomaine.Contient(static_cast<uint8_t>(C))) LSomme += FValeurs[C - 1];
  return LSomme;
}
TypeDomaine TypeFixedArrayOfDureeParCycle::DomaineValeursPositives(const TypeDomaine& ADomaine) const {
  TypeDomaine LDomaine;
  for (int C = KPremierCycle; C <= KDernierCycle; ++C)
    if (ADomaine.Contient(static_cast<uint8_t>(C)) && FValeurs[C - 1] > 0) LDomaine.AjouterCycle(static_cast<uint8_t>(C));
  return LDomaine;
}
TypeTableauDurees TypeFixedArrayOfDureeParCycle::ToTypeTableauDurees() const {
  TypeTableauDurees LDurees(KDernierCycle + 1, 0.0);
  for (int C = KPremierCycle; C <= KDernierCycle; ++C) LDurees[C] = FValeurs[C - 1];
  return LDurees;
}

// ---- errors

// ---- hours and minutes

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures, std::string AUniteMinutes,
                                                                   std::string ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)), FUniteMinutes(std::move(AUniteMinutes)), FSeparateurMilliers(std::move(ASeparateurMilliers)) {
  const std::u32string H = EnUtf32(FUniteHeures), M = EnUtf32(FUniteMinutes), S = EnUtf32(FSeparateurMilliers);
  FMasqueUnites = Majuscules(H) + Minuscules(H) + Majuscules(M) + Minuscules(M);
  FMasqueSeparateurMilliers = Majuscules(S) + Minuscules(S);
}

std::string TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  if (!std::isfinite(ADuree)) return {};
  const int64_t M = std::llabs(DureeEnUnites(ADuree, 1440));
  const std::string LTexte = GrouperMilliers(std::to_string(M / 60), FSeparateurMilliers) + FUniteHeures +
                             Formater("%.2d", {M % 60}) + FUniteMinutes;
  return DureeEstNegative(ADuree) ? Formater("- %s", {LTexte}) : LTexte;
}

namespace {
// Reading state over the code points of the text.
struct TLecteur {
  std::u32string Texte;
  size_t P = 0;

  static bool Dans(char32_t C, std::u32string_view AEnsemble) { return AEnsemble.find(C) != std::u32string_view::npos; }
  // Reads the run of characters of A, keeps those of B; APosition receives the place of
  // the first character of A that is not in B.
  std::u32string LireSuite(std::u32string_view A, std::u32string_view B, size_t* APosition = nullptr) {
    std::u32string LGardes;
    for (; P < Texte.size() && Dans(Texte[P], A); ++P) {
      if (Dans(Texte[P], B)) LGardes += Texte[P];
      else if (APosition && *APosition == std::u32string::npos) *APosition = P;
    }
    return LGardes;
  }
  void Sauter(std::u32string_view A) { LireSuite(A, {}); }
  std::string Avant(size_t APosition) const { return EnUtf8(std::u32string_view(Texte).substr(0, APosition)); }
};

int64_t LireNombre(const std::u32string& AChiffres) {
  if (AChiffres.empty() || AChiffres.size() > 9) return 0;
  int64_t N = 0;
  for (char32_t C : AChiffres) N = N * 10 + (C - U'0');
  return N;
}
}  // namespace

TRef<IErreur> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const {
  static constexpr std::u32string_view KChiffres = U"0123456789";
  TLecteur L{EnUtf32(ATexte)};
  ADuree = NAN;
  L.Sauter(U" (");
  const std::u32string LSigne = L.LireSuite(U"+-", U"+-");
  L.Sauter(U" (");
  int64_t H = 0, M = 0;
  bool LHeuresLues = false, LMinutesLues = false;
  const std::u32string LNombreOuSeparateur = std::u32string(KChiffres) + FMasqueSeparateurMilliers;
  while (L.P < L.Texte.size()) {
    size_t S = std::u32string::npos, Q = std::u32string::npos;
    const int64_t N = LireNombre(L.LireSuite(LNombreOuSeparateur, KChiffres, &S));
    L.Sauter(U" ");
    const std::u32string U = L.LireSuite(FMasqueUnites, FMasqueUnites);
    L.LireSuite(U" )", U" ", &Q);
    if (Q != std::u32string::npos && L.P < L.Texte.size())
      return Erreur(ATexte, Formater(KCaractereInattendu, {")", L.Avant(Q)}));
    if (!U.empty() && MemeTexteSansCasse(U, FUniteHeures)) {
      if (LHeuresLues) return Erreur(ATexte);
      H = N;
      LHeuresLues = true;
    } else if (S != std::u32string::npos) {
      return Erreur(ATexte, Formater(KCaractereInattendu, {EnUtf8(std::u32string(1, L.Texte[S])), L.Avant(S)}));
    } else if (U.empty() || MemeTexteSansCasse(U, FUniteMinutes)) {
      if (LMinutesLues) return Erreur(ATexte);
      if (N >= 60) return Erreur(ATexte, Formater(KMinutesIncorrectes, {N}));
      M = N;
      LHeuresLues = LMinutesLues = true;
    } else if (!FUniteMinutes.empty()) {
      return Erreur(ATexte, Formater(KUniteInconnue, {EnUtf8(U), FUniteHeures, FUniteMinutes}));
    } else {
      return Erreur(ATexte, Formater(KSeparateurInconnu, {EnUtf8(U), FUniteHeures}));
    }
  }
  if (!LHeuresLues && !LMinutesLues) return Erreur(ATexte);
  int64_t LTotal = M + 60 * H;
  if (LSigne == U"-") LTotal = -LTotal;
  ADuree = static_cast<double>(LTotal) / 1440.0;
  return nullptr;
}

// ---- decimal hours and hundredths

TFormateurDureeEnNombreDecimalDHeures::TFormateurDureeEnNombreDecimalDHeures(std::string ASeparateurMilliers)
    : FSeparateurMilliers(std::move(ASeparateurMilliers)) {}

std::string TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (!std::isfinite(ADuree)) return {};
  std::string LTexte = DeuxDecimales(ADuree * 24);
  if (LTexte == "-0" + std::string(1, SeparateurDecimal()) + "00") LTexte.erase(0, 1);
  return GrouperMilliers(LTexte, FSeparateurMilliers);
}

TRef<IErreur> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const {
  std::string LTexte(ATexte);
  if (!FSeparateurMilliers.empty())
    for (size_t P = LTexte.find(FSeparateurMilliers); P != std::string::npos; P = LTexte.find(FSeparateurMilliers, P))
      LTexte.erase(P, FSeparateurMilliers.size());
  const auto LHeures = LireReel(LTexte);
  if (!LHeures) {
    ADuree = NAN;
    return Erreur(ATexte);
  }
  ADuree = *LHeures / 24;
  return nullptr;
}

std::string TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(DureeMinutesVersCentiemes(ADuree));
}

TRef<IErreur> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const {
  TRef<IErreur> LErreur = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(ATexte, ADuree);
  if (!LErreur) ADuree = DureeCentiemesVersMinutes(ADuree);
  return LErreur;
}

// ---- sequences

std::string TFormateurDureeEnSequences::DureeEnChaine(TypeDuree ADuree) const {
  // Without a sequence length there is no count to write.
  if (FDureeSequence == 0 || !std::isfinite(ADuree)) return {};
  return Formater("%n", {ADuree * 1440 / FDureeSequence});
}

TRef<IErreur> TFormateurDureeEnSequences::TryChaineEnDuree(std::string_view ATexte, TypeDuree& ADuree) const {
  const auto X = LireReel(ATexte);
  if (!X) {
    ADuree = NAN;
    return Erreur(ATexte);
  }
  ADuree = std::nearbyint(*X * FDureeSequence) / 1440.0;
  return nullptr;
}

// ---- service

TImplGestionFormatDuree::TImplGestionFormatDuree() : TAvecInterfaces(true) {
  Initialiser(fdcHeuresMinutes, std::string(1, ParametresHeures().SeparateurHeure), "", FormatSettingsParDefaut().ThousandSeparator,
              1.0 / 24);
}

void TImplGestionFormatDuree::Initialiser(TypeFormatDureeEnChaine AFormat, std::string AUniteHeures, std::string AUniteMinutes,
                                          std::string ASeparateurMilliers, TypeDuree ADureeSequence) {
  switch (AFormat) {
    case fdcHeuresCentiemes:
      FFormateur = std::make_unique<TFormateurDureeEnHeuresEtCentiemes>(std::move(ASeparateurMilliers));
      return;
    case fdcSequences: {
      auto LSequences = std::make_unique<TFormateurDureeEnSequences>();
      LSequences->SetDureeSequence(static_cast<uint32_t>(std::max<int64_t>(0, DureeEnUnites(ADureeSequence, 1440))));
      FFormateur = std::move(LSequences);
      return;
    }
    default:
      FFormateur = std::make_unique<TFormateurDureeEnHeuresEtMinutes>(std::move(AUniteHeures), std::move(AUniteMinutes),
                                                                       std::move(ASeparateurMilliers));
  }
}

}  // namespace qv
