// Print layout. Texts are cut and wrapped by UTF-16 units, a surrogate pair staying whole;
// "rounded" means to the nearest integer, halves to the even neighbour.
#include "app/system/DessinImp.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

constexpr double KCentimetreParPouce = 0.3937007874015748;

int32_t Arrondi(double AValeur) { return int32_t(std::nearbyint(AValeur)); }

TConvertisseurUnitesImp* GConvertisseur = nullptr;

bool EstSeparateur(char16_t C, std::u16string_view ASeparateurs) { return ASeparateurs.find(C) != std::u16string_view::npos; }

// Units of the last character (2 for a surrogate pair).
size_t LongueurDernier(std::u16string_view ATexte) {
  if (ATexte.size() >= 2 && ATexte.back() >= 0xDC00 && ATexte.back() <= 0xDFFF && ATexte[ATexte.size() - 2] >= 0xD800 &&
      ATexte[ATexte.size() - 2] <= 0xDBFF)
    return 2;
  return ATexte.empty() ? 0 : 1;
}

size_t LongueurPremier(std::u16string_view ATexte) {
  if (ATexte.size() >= 2 && ATexte[0] >= 0xD800 && ATexte[0] <= 0xDBFF && ATexte[1] >= 0xDC00 && ATexte[1] <= 0xDFFF) return 2;
  return ATexte.empty() ? 0 : 1;
}

std::u16string RognerU16(std::u16string_view ATexte) {
  size_t D = 0, F = ATexte.size();
  while (D < F && ATexte[D] <= u' ') ++D;
  while (F > D && ATexte[F - 1] <= u' ') --F;
  return std::u16string(ATexte.substr(D, F - D));
}

std::u16string Joindre(std::u16string_view A, std::u16string_view B) {
  if (A.empty()) return std::u16string(B);
  if (B.empty()) return std::u16string(A);
  return std::u16string(A) + u" " + std::u16string(B);
}

// The greedy wrap of one paragraph, measured on the canvas.
class TDecoupeur {
public:
  TDecoupeur(TCanevas& ACanevas, int32_t ALargeurMax, std::u16string_view ASeparateurs, bool ACouperSansSeparateur)
      : FCanevas(ACanevas), FLargeurMax(ALargeurMax), FSeparateurs(ASeparateurs), FCouperSansSeparateur(ACouperSansSeparateur) {}

  bool Decouper(std::u16string ATexte, std::vector<std::string>& ALignes) {
    bool LResultat = true;
    std::u16string LCourant = RognerU16(ATexte);
    if (LCourant.empty()) {
      ALignes.emplace_back();
      return true;
    }
    while (!LCourant.empty()) {
      if (Tient(LCourant)) {
        ALignes.push_back(EnUtf8(LCourant));
        break;
      }
      std::u16string LTete = LCourant, LReporte;
      bool LCoupe = false;
      for (;;) {
        const size_t LPosition = DernierSeparateur(LTete);
        const std::u16string LMot = RognerU16(LPosition == std::u16string::npos ? LTete : LTete.substr(LPosition + 1));
        const std::u16string LAvant = LPosition == std::u16string::npos ? std::u16string() : RognerU16(LTete.substr(0, LPosition + 1));
        if (LMot.empty()) return false;
        if (!Tient(LMot) && Tient(LAvant)) {
          CouperDansLeMot(LCourant, LTete, LReporte, LCoupe);
          break;
        }
        LReporte = Joindre(LMot, LReporte);
        LTete = LAvant;
        if (!LTete.empty() && Tient(LTete)) break;
        if (LTete.empty()) return false;
      }
      if (LTete.empty()) {
        // Not a single character fits: it goes on its own line, drawn cut.
        const size_t N = LongueurPremier(LReporte);
        LTete = LReporte.substr(0, N);
        LReporte = RognerU16(LReporte.substr(N));
        LResultat = false;
        LCoupe = false;
      }
      if (LCoupe) {
        const size_t LBlanc = LReporte.find(u' ');
        const std::u16string LPartie = LReporte.substr(0, LBlanc);
        const std::u16string LReste = LBlanc == std::u16string::npos ? std::u16string() : RognerU16(LReporte.substr(LBlanc));
        if (!FCouperSansSeparateur) {
          LTete += LPartie.substr(0, LongueurPremier(LPartie));
          LReporte = LReste;
        }
      }
      ALignes.push_back(EnUtf8(LTete));
      LCourant = RognerU16(LReporte);
    }
    return LResultat;
  }

private:
  bool Tient(std::u16string_view ATexte) { return Largeur(ATexte) <= FLargeurMax; }
  int32_t Largeur(std::u16string_view ATexte) { return FCanevas.MesurerTexte(EnUtf8(ATexte)).cx; }

  // The last separator, one that ends the text being passed over.
  size_t DernierSeparateur(std::u16string_view ATexte) const {
    if (ATexte.empty()) return std::u16string::npos;
    size_t LFin = ATexte.size();
    if (EstSeparateur(ATexte.back(), FSeparateurs)) --LFin;
    for (size_t I = LFin; I-- > 0;)
      if (EstSeparateur(ATexte[I], FSeparateurs)) return I;
    return std::u16string::npos;
  }

  // From the whole text: halves while more than 4 times too wide, then moves words, or
  // characters of a word that has no blank left, to the carried-over text.
  void CouperDansLeMot(const std::u16string& ACourant, std::u16string& ATete, std::u16string& AReporte, bool& ACoupe) {
    ATete = ACourant;
    AReporte.clear();
    // True while the carried-over text starts with the rest of the word the head ends with.
    bool LColle = false;
    while (ATete.size() > 1 && Largeur(ATete) > 4 * std::max(FLargeurMax, 1)) {
      size_t LMoitie = ATete.size() / 2;
      if (LMoitie > 0 && ATete[LMoitie - 1] >= 0xD800 && ATete[LMoitie - 1] <= 0xDBFF) --LMoitie;
      const bool LDansUnMot = ATete[LMoitie - 1] != u' ' && ATete[LMoitie] != u' ';
      AReporte = ATete.substr(LMoitie) + (LColle || AReporte.empty() ? u"" : u" ") + AReporte;
      ATete.resize(LMoitie);
      LColle = LDansUnMot;
      ACoupe = ACoupe || LDansUnMot;
    }
    while (!ATete.empty() && !Tient(ATete)) {
      const size_t LBlanc = ATete.rfind(u' ');
      if (LBlanc != std::u16string::npos) {
        const std::u16string LMot = ATete.substr(LBlanc + 1);
        AReporte = LColle ? LMot + AReporte : Joindre(LMot, AReporte);
        ATete = RognerU16(ATete.substr(0, LBlanc));
        LColle = false;
      } else {
        const size_t N = LongueurDernier(ATete);
        AReporte = ATete.substr(ATete.size() - N) + (LColle || AReporte.empty() ? u"" : u" ") + AReporte;
        ATete.resize(ATete.size() - N);
        LColle = true;
        ACoupe = true;
      }
    }
    AReporte = RognerU16(AReporte);
  }

  TCanevas& FCanevas;
  int32_t FLargeurMax;
  std::u16string FSeparateurs;
  bool FCouperSansSeparateur;
};

}  // namespace

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle)
    : FGenreHandle(AGenreHandle), FPixelsPerInchScreen{ResolutionEcran(), ResolutionEcran()} {
  // No printer on a server: the printer's resolution is the one of a printer without handle.
  const bool LImprimante = AGenreHandle == ghcImprimante || AGenreHandle == ghcManuel;
  FPixelsPerInchPrinter = LImprimante ? TSize{KResolutionImprimante, KResolutionImprimante} : FPixelsPerInchScreen;
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle, const TCanevas& APeripherique)
    : TConvertisseurUnitesImp(AGenreHandle) {
  if (AGenreHandle != ghcManuel) FPixelsPerInchPrinter = {APeripherique.ResolutionX(), APeripherique.ResolutionY()};
}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() {
  FPixelsPerInchScreen = {};
  FPixelsPerInchPrinter = {};
}

void TConvertisseurUnitesImp::SetPixelsPerInchPrinter(int32_t AX, int32_t AY) {
  if (FGenreHandle == ghcManuel) FPixelsPerInchPrinter = {AX, AY};
}

int32_t TConvertisseurUnitesImp::InchesEnPixelsX(double AInches) const { return Arrondi(AInches * FPixelsPerInchPrinter.cx); }
int32_t TConvertisseurUnitesImp::InchesEnPixelsY(double AInches) const { return Arrondi(AInches * FPixelsPerInchPrinter.cy); }
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsX(double ACentimetres) const {
  return Arrondi(ACentimetres * FPixelsPerInchPrinter.cx * KCentimetreParPouce);
}
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsY(double ACentimetres) const {
  return Arrondi(ACentimetres * FPixelsPerInchPrinter.cy * KCentimetreParPouce);
}
double TConvertisseurUnitesImp::PixelsEnMillimetresX(int32_t APixels) const {
  return FPixelsPerInchPrinter.cx == 0 ? 0 : APixels * 254.0 / FPixelsPerInchPrinter.cx;
}
double TConvertisseurUnitesImp::PixelsEnMillimetresY(int32_t APixels) const {
  return FPixelsPerInchPrinter.cy == 0 ? 0 : APixels * 254.0 / FPixelsPerInchPrinter.cy;
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(int32_t APixels) const {
  return FPixelsPerInchScreen.cx == 0 ? 0 : APixels * 10 / KCentimetreParPouce / FPixelsPerInchScreen.cx;
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(int32_t APixels) const {
  return FPixelsPerInchScreen.cy == 0 ? 0 : APixels * 10 / KCentimetreParPouce / FPixelsPerInchScreen.cy;
}
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranX(int32_t APixels) const {
  return FPixelsPerInchPrinter.cx == 0 ? 0 : Arrondi(double(APixels) * FPixelsPerInchScreen.cx / FPixelsPerInchPrinter.cx);
}
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranY(int32_t APixels) const {
  return FPixelsPerInchPrinter.cy == 0 ? 0 : Arrondi(double(APixels) * FPixelsPerInchScreen.cy / FPixelsPerInchPrinter.cy);
}

TConvertisseurUnitesImp* ConvertisseurUnitesGlobal() { return GConvertisseur; }

TConvertisseurGlobalTemporaire::TConvertisseurGlobalTemporaire(TConvertisseurUnitesImp* AConvertisseur)
    : FPrecedent(GConvertisseur) {
  GConvertisseur = AConvertisseur;
}
TConvertisseurGlobalTemporaire::~TConvertisseurGlobalTemporaire() { GConvertisseur = FPrecedent; }

const TConvertisseurUnitesImp& ConvertisseurUnitesRequis() {
  if (!GConvertisseur) throw EArgumentInvalide("Aucun convertisseur d'unités d'impression n'est défini");
  return *GConvertisseur;
}

TSize TDessinImp::TailleImageImpressionPourTailleMM(const TypeTailleMM& ATailleMM, int32_t ALargeurPxMin, int32_t AHauteurPxMin) {
  return {std::max(Arrondi(ATailleMM.Largeur * 300 / 25.4), ALargeurPxMin),
          std::max(Arrondi(ATailleMM.Hauteur * 300 / 25.4), AHauteurPxMin)};
}

bool TDessinImp::ReduireImagePourImpression(TImage* AGraphic, const TypeTailleMM& ATailleDestinationMM) {
  if (!AGraphic || AGraphic->Vide()) return false;
  const TSize LCible = TailleImageImpressionPourTailleMM(ATailleDestinationMM, 200, 200);
  const int64_t W = AGraphic->Largeur(), H = AGraphic->Hauteur();
  if (W <= LCible.cx && H <= LCible.cy) return false;
  // The side that overflows most sets the scale.
  int64_t LLargeur = LCible.cx, LHauteur = H * LCible.cx / W;
  if (W * LCible.cy < H * LCible.cx) {
    LHauteur = LCible.cy;
    LLargeur = W * LCible.cy / H;
  }
  return RedimensionnerImageWic(AGraphic, int32_t(std::max<int64_t>(1, LLargeur)), int32_t(std::max<int64_t>(1, LHauteur)),
                                iiCubique);
}

std::string TDessinImp::CouperTexte(TCanevas& ACanevas, int32_t ALargeur, std::string_view ATexte,
                                    std::string_view ATexteCoupure) {
  if (ACanevas.MesurerTexte(ATexte).cx <= ALargeur) return std::string(ATexte);
  std::u16string LTexte = EnUtf16(ATexte);
  const std::string LCoupure(ATexteCoupure);
  while (!LTexte.empty()) {
    LTexte.resize(LTexte.size() - LongueurDernier(LTexte));
    const std::string LEssai = EnUtf8(LTexte) + LCoupure;
    if (ACanevas.MesurerTexte(LEssai).cx <= ALargeur) return LEssai;
  }
  return LCoupure;
}

void TDessinImp::EcrireTexte(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, TAlignment AAlignHoriz,
                             TVerticalAlignment AAlignVert, bool ACouperSiDepasse, std::string_view ATexteCoupure) {
  const std::string LTexte = ACouperSiDepasse ? CouperTexte(ACanevas, ARect.Width(), ATexte, ATexteCoupure) : std::string(ATexte);
  const TSize LTaille = ACanevas.MesurerTexte(LTexte);
  const bool LVertical = ACanevas.Fonte.Orientation == 900;
  int32_t Y = ARect.Top;
  if (AAlignVert == taAlignBottom) Y = ARect.Bottom - LTaille.cy;
  else if (AAlignVert == taVerticalCenter)
    Y = LVertical ? (ARect.Top + ARect.Bottom + LTaille.cx) / 2 : (ARect.Top + ARect.Bottom - LTaille.cy) / 2;
  // Text turned a quarter takes its height across the rectangle.
  const int32_t LLargeur = LVertical ? LTaille.cy : LTaille.cx;
  int32_t X = ARect.Left;
  if (AAlignHoriz == taRightJustify) X = ARect.Right - LLargeur;
  else if (AAlignHoriz == taCenter) X = (ARect.Left + ARect.Right - LLargeur) / 2;
  const TypeStyleBrosse LStyle = ACanevas.Brosse.Style;
  ACanevas.Brosse.Style = bsClear;
  ACanevas.EcrireTexteA(X, Y, LTexte);
  ACanevas.Brosse.Style = LStyle;
}

bool TDessinImp::EcrireTexteMultiligne(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, TAlignment AAlignHoriz,
                                       TVerticalAlignment AAlignVert, int32_t AMargeVertical, std::string_view ASeparateur,
                                       std::string_view ATexteCoupure, bool ACouperChaineSansSeparateur) {
  const int32_t LHauteurLigne = std::abs(ACanevas.Fonte.Hauteur) + AMargeVertical;
  if (LHauteurLigne <= 0) return false;
  const int32_t LPlace = (ARect.Bottom - ARect.Top) / LHauteurLigne;
  if (LPlace <= 0 || Rogner(ATexte).empty()) return false;
  std::vector<std::string> LLignes;
  if (!DecomposerTexteAvecRetourChariot(ACanevas, ATexte, ARect.Width(), ASeparateur, &LLignes, ACouperChaineSansSeparateur)) {
    TRect LRect = ARect;
    if (AAlignVert == taAlignTop) LRect.Bottom = std::min(ARect.Bottom, ARect.Top + LHauteurLigne);
    else if (AAlignVert == taAlignBottom) LRect.Top = std::max(ARect.Top, ARect.Bottom - LHauteurLigne);
    std::string LUneLigne(ATexte);
    for (size_t P; (P = LUneLigne.find("\r\n")) != std::string::npos;) LUneLigne.replace(P, 2, " ");
    EcrireTexte(ACanevas, LRect, LUneLigne, AAlignHoriz, taVerticalCenter, true, ATexteCoupure);
    return false;
  }
  const size_t LPlaceLignes = size_t(LPlace);
  if (LLignes.size() > LPlaceLignes) LLignes[LPlaceLignes - 1] += std::string(ASeparateur) + LLignes[LPlaceLignes];
  const int32_t N = int32_t(std::min(LLignes.size(), LPlaceLignes));
  TRect LRect = ARect;
  TVerticalAlignment LAlignement = AAlignVert;
  if (AAlignVert == taVerticalCenter) {
    const int32_t LMilieu = ARect.Top + (ARect.Bottom - ARect.Top) / 2;
    LRect.Top = LMilieu - LHauteurLigne * N / 2;
    LRect.Bottom = LMilieu + LHauteurLigne * N / 2;
    LAlignement = taAlignTop;
  }
  for (int32_t I = 0; I < N; ++I) {
    TRect LLigne = LRect;
    if (LAlignement == taAlignBottom) {
      LLigne.Top = std::max(LRect.Top, LRect.Bottom - (N - I) * LHauteurLigne);
      LLigne.Bottom = LRect.Bottom - (N - I - 1) * LHauteurLigne;
    } else {
      LLigne.Top = LRect.Top + I * LHauteurLigne;
      LLigne.Bottom = std::min(LRect.Top + (I + 1) * LHauteurLigne, LRect.Bottom);
    }
    EcrireTexte(ACanevas, LLigne, LLignes[size_t(I)], AAlignHoriz, taVerticalCenter, true, ATexteCoupure);
  }
  return true;
}

bool TDessinImp::DecomposerTexte(TCanevas& ACanevas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                                 std::string_view ASeparateur, std::vector<std::string>* ATableauChaine,
                                 bool ACouperChaineSansSeparateur) {
  if (!ATableauChaine) return false;
  return TDecoupeur(ACanevas, ALargeurMax, EnUtf16(ASeparateur), ACouperChaineSansSeparateur)
      .Decouper(EnUtf16(AChaineADecouper), *ATableauChaine);
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanevas& ACanevas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                                                  std::string_view ASeparateur, std::vector<std::string>* ATableauChaine,
                                                  bool ACouperChaineSansSeparateur) {
  if (!ATableauChaine) return false;
  bool LResultat = true;
  size_t P = 0;
  for (;;) {
    const size_t Q = AChaineADecouper.find("\r\n", P);
    const std::string_view LParagraphe = AChaineADecouper.substr(P, Q == std::string_view::npos ? std::string_view::npos : Q - P);
    LResultat = DecomposerTexte(ACanevas, LParagraphe, ALargeurMax, ASeparateur, ATableauChaine, ACouperChaineSansSeparateur) &&
                LResultat;
    if (Q == std::string_view::npos) break;
    P = Q + 2;
  }
  return LResultat;
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanevas& ACanevas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                                                  std::string_view ASeparateur, TypeListe<std::string>& ALignes,
                                                  bool ACouperChaineSansSeparateur) {
  std::vector<std::string> LLignes;
  const bool LResultat = DecomposerTexteAvecRetourChariot(ACanevas, AChaineADecouper, ALargeurMax, ASeparateur, &LLignes,
                                                          ACouperChaineSansSeparateur);
  for (std::string& L : LLignes) ALignes.Append(std::move(L));
  return LResultat;
}

}  // namespace qv
