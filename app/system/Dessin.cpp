// Drawing helpers. Shapes of odd sizes keep a true middle pixel; the antialiased controls
// scale their pens from their size.
#include "app/system/Dessin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/base/TracePngEcran.h"
#include "core/base/Utf16.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

namespace {

// Keeps the font, pen and brush of a canvas and puts them back.
class TGardeCanevas {
public:
  explicit TGardeCanevas(TCanevas& ACanevas)
      : FCanevas(ACanevas), FFonte(ACanevas.Fonte), FPlume(ACanevas.Plume), FBrosse(ACanevas.Brosse) {}
  ~TGardeCanevas() {
    FCanevas.Fonte = FFonte;
    FCanevas.Plume = FPlume;
    FCanevas.Brosse = FBrosse;
  }
  TGardeCanevas(const TGardeCanevas&) = delete;
  TGardeCanevas& operator=(const TGardeCanevas&) = delete;

private:
  TCanevas& FCanevas;
  TFonte FFonte;
  TPlume FPlume;
  TBrosse FBrosse;
};

std::vector<std::string_view> Lignes(std::string_view ATexte) {
  std::vector<std::string_view> L;
  size_t P = 0;
  for (size_t Q; (Q = ATexte.find('\n', P)) != std::string_view::npos; P = Q + 1) {
    std::string_view LLigne = ATexte.substr(P, Q - P);
    if (!LLigne.empty() && LLigne.back() == '\r') LLigne.remove_suffix(1);
    L.push_back(LLigne);
  }
  L.push_back(ATexte.substr(P));
  return L;
}

void EcrireLignes(TCanevas& ACanevas, const TRect& ARect, const std::vector<std::string_view>& ALignes, uint32_t AFlags,
                  int32_t ADx, int32_t ADy) {
  int32_t LHauteurTotale = 0;
  std::vector<TSize> LTailles;
  for (std::string_view L : ALignes) {
    LTailles.push_back(ACanevas.MesurerTexte(L));
    LHauteurTotale += LTailles.back().cy;
  }
  int32_t Y = ARect.Top;
  if (AFlags & dtBas) Y = ARect.Bottom - LHauteurTotale;
  else if (AFlags & dtCentreVertical) Y = (ARect.Top + ARect.Bottom - LHauteurTotale) / 2;
  for (size_t I = 0; I < ALignes.size(); ++I) {
    int32_t X = ARect.Left;
    if (AFlags & dtDroite) X = ARect.Right - LTailles[I].cx;
    else if (AFlags & dtCentre) X = (ARect.Left + ARect.Right - LTailles[I].cx) / 2;
    ACanevas.EcrireTexteA(X + ADx, Y + ADy, ALignes[I]);
    Y += LTailles[I].cy;
  }
}

TColor Ou(TColor ACouleur, TColor ADefaut) { return ACouleur == clNone ? ADefaut : ACouleur; }

std::array<TPoint, 3> PointsTriangle(int32_t X, int32_t Y, int32_t N, int32_t AOrientation, TRect& ARect) {
  const int32_t M = N / 2;
  switch (AOrientation) {
    case 0: ARect = RectTaille(X, Y, M + 1, N); return {{{X + M, Y}, {X, Y + M}, {X + M, Y + N - 1}}};
    case 1: ARect = RectTaille(X, Y, M + 1, N); return {{{X, Y}, {X + M, Y + M}, {X, Y + N - 1}}};
    case 2: ARect = RectTaille(X, Y, N, M + 1); return {{{X, Y}, {X + N - 1, Y}, {X + M, Y + M}}};
    case 3: ARect = RectTaille(X, Y, N, M + 1); return {{{X, Y + M}, {X + M, Y}, {X + N - 1, Y + M}}};
    default: ARect = RectTaille(X, Y, N, N); return {{{X + N - 1, Y}, {X + N - 1, Y + N - 1}, {X, Y + N - 1}}};
  }
}

// The grey palette by aspect: border, fill and mark.
struct TCouleursCase {
  TColor Bord, Fond, Marque;
};
TCouleursCase CouleursCase(TypeAspectCase AAspect) {
  switch (AAspect) {
    case acInactif: return {KGrisTheme[5], KGrisTheme[1], KGrisTheme[5]};
    case acSurvole: return {KGrisTheme[8], KGrisTheme[2], KGrisTheme[8]};
    default: return {KGrisTheme[7], clWhite, KGrisTheme[8]};
  }
}

void TracerRectangleLisse(TCanevas& ACanevas, const TRect& ARect) {
  const double D = ACanevas.Plume.Largeur / 2.0;
  ACanevas.TracerChemin(TChemin().Rectangle(ARect.Left + D, ARect.Top + D, ARect.Right - D, ARect.Bottom - D));
}

TChemin CheminArrondi(double X1, double Y1, double X2, double Y2, double R) {
  TChemin C;
  R = std::max(0.0, std::min({R, (X2 - X1) / 2, (Y2 - Y1) / 2}));
  if (R <= 0) return C.Rectangle(X1, Y1, X2, Y2);
  // Quarter circles approximated by short segments keep the path type small.
  const auto Arc = [&C, R](double CX, double CY, double ADebut) {
    for (int I = 0; I <= 8; ++I) {
      const double A = ADebut + I * M_PI / 16;
      C.Ligne(CX + R * std::cos(A), CY + R * std::sin(A));
    }
  };
  C.Deplacer(X1 + R, Y1);
  Arc(X2 - R, Y1 + R, -M_PI / 2);
  Arc(X2 - R, Y2 - R, 0);
  Arc(X1 + R, Y2 - R, M_PI / 2);
  Arc(X1 + R, Y1 + R, M_PI);
  return C.Fermer();
}

}  // namespace

bool CalculerRectangleImage(const TRect& ARect, const TImage* AGraphic, TAlignment AAlignHoriz, TVerticalAlignment AAlignVert,
                            TRect& AResultat) {
  if (!AGraphic || AGraphic->Vide() || ARect.Width() < 1 || ARect.Height() < 1) {
    AResultat = {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
    return false;
  }
  int64_t W = AGraphic->Largeur(), H = AGraphic->Hauteur();
  if (W > ARect.Width()) {
    H = ARect.Width() * H / W;
    W = ARect.Width();
  }
  if (H > ARect.Height()) {
    W = ARect.Height() * int64_t(AGraphic->Largeur()) / AGraphic->Hauteur();
    H = ARect.Height();
  }
  int32_t X = ARect.Left, Y = ARect.Top;
  if (AAlignHoriz == taRightJustify) X = ARect.Right - int32_t(W);
  else if (AAlignHoriz == taCenter) X = ARect.Left + (ARect.Width() - int32_t(W)) / 2;
  if (AAlignVert == taAlignBottom) Y = ARect.Bottom - int32_t(H);
  else if (AAlignVert == taVerticalCenter) Y = ARect.Top + (ARect.Height() - int32_t(H)) / 2;
  AResultat = RectTaille(X, Y, int32_t(W), int32_t(H));
  return true;
}

void DessinerImageDansRectangle(TCanevas& ACanevas, const TRect& ARect, const TImage* AGraphic, TAlignment AAlignHoriz,
                                TVerticalAlignment AAlignVert) {
  TRect LBoite;
  if (CalculerRectangleImage(ARect, AGraphic, AAlignHoriz, AAlignVert, LBoite)) ACanevas.DessinerImage(LBoite, *AGraphic);
}

int32_t RendreImpair(int32_t N, bool AVersLeHaut) {
  if (N % 2 != 0) return N;
  return AVersLeHaut ? N + 1 : N - 1;
}

void EcrireTexteDetoure(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, uint32_t AFlags,
                        TColor ACouleurContour) {
  const bool LUneLigne = (AFlags & dtUneLigne) != 0;
  const std::string_view LTexte = TronquerUtf16(ATexte, LUneLigne ? 2000 : 43679);
  const std::vector<std::string_view> LLignes = LUneLigne ? std::vector<std::string_view>{LTexte} : Lignes(LTexte);
  const TypeStyleBrosse LStyle = ACanevas.Brosse.Style;
  const TColor LCouleur = ACanevas.Fonte.Couleur;
  if (AFlags & dtDetoure) {
    ACanevas.Brosse.Style = bsClear;
    ACanevas.Fonte.Couleur = Ou(ACouleurContour, CouleurTexteContrastee(LCouleur));
    for (int32_t Dy = -1; Dy <= 1; ++Dy)
      for (int32_t Dx = -1; Dx <= 1; ++Dx)
        if (Dx != 0 || Dy != 0) EcrireLignes(ACanevas, ARect, LLignes, AFlags, Dx, Dy);
    ACanevas.Fonte.Couleur = LCouleur;
  }
  EcrireLignes(ACanevas, ARect, LLignes, AFlags, 0, 0);
  ACanevas.Brosse.Style = LStyle;
}

void EcrireTexteDetoureAligne(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, TAlignment AAlignHoriz,
                              uint32_t AFlags, TColor ACouleurContour) {
  const TSize LTaille = ACanevas.MesurerTexte(ATexte);
  TRect LRect = ARect;
  LRect.Top = (ARect.Top + ARect.Bottom - LTaille.cy) / 2;
  LRect.Bottom = LRect.Top + LTaille.cy;
  uint32_t LFlags = AFlags & ~(dtCentre | dtDroite | dtCentreVertical | dtBas);
  if (AAlignHoriz == taCenter) LFlags |= dtCentre;
  else if (AAlignHoriz == taRightJustify) LFlags |= dtDroite;
  EcrireTexteDetoure(ACanevas, LRect, ATexte, LFlags, ACouleurContour);
}

bool AjusterTailleFonte(TCanevas& ACanevas, const TSize& ABoite, std::string_view ATexte) {
  const int32_t LSigne = ACanevas.Fonte.Hauteur < 0 ? -1 : 1;
  int32_t LLargeur = ACanevas.MesurerTexte(ATexte).cx;
  if (LLargeur <= ABoite.cx) return true;
  const int32_t LHauteur = std::abs(ACanevas.Fonte.Hauteur);
  const int32_t LProportionnelle = LLargeur > 0 ? int32_t(int64_t(LHauteur) * std::max(0, ABoite.cx) / LLargeur) : LHauteur;
  ACanevas.Fonte.Hauteur = LSigne * std::max(3, std::min(LHauteur, LProportionnelle));
  LLargeur = ACanevas.MesurerTexte(ATexte).cx;
  while (LLargeur > ABoite.cx && std::abs(ACanevas.Fonte.Hauteur) > 3) {
    ACanevas.Fonte.Hauteur -= LSigne;
    LLargeur = ACanevas.MesurerTexte(ATexte).cx;
  }
  return LLargeur <= ABoite.cx;
}

TRect DessinerRectangleElement(TCanevas& ACanevas, const TRect& ARect, int32_t AGenre, bool AEncadre, TColor ACouleurBrosse,
                               TColor ACouleurFonte1, TColor ACouleurFonte2) {
  const TColor LFonte1 = Ou(ACouleurFonte1, CouleurTexteTheme(true));
  const TColor LFonte2 = Ou(ACouleurFonte2, clWhite);
  ACanevas.Brosse.Style = bsSolid;
  ACanevas.Brosse.Couleur = Ou(ACouleurBrosse, CouleurHexa(0xE2E2E2));
  switch (AGenre) {
    case 0: ACanevas.Fonte.Couleur = LFonte1; break;
    case 1: ACanevas.Fonte.Couleur = CouleurTexteTheme(false); break;
    case 2:
    case 3:
      ACanevas.Fonte.Couleur = LFonte2;
      ACanevas.Brosse.Couleur = CouleurHexa(0x6B6E77);
      break;
    case 4:
      ACanevas.Fonte.Couleur = LFonte1;
      ACanevas.Brosse.Couleur = CouleurHexa(ModeSombre() ? 0x6B6E77 : 0xE2E2E2);
      break;
    case 5:
      ACanevas.Fonte.Couleur = LFonte2;
      ACanevas.Brosse.Couleur = CouleurHexa(0x4B4B4B);
      break;
    default: break;
  }
  TRect LRect = ARect;
  if (AEncadre) {
    LRect.Inflate(-1, -1);
    ACanevas.RemplirRectangle(LRect);
  } else {
    if (AGenre != 0) ACanevas.RemplirRectangle(LRect);
    LRect.Inflate(-1, -1);
  }
  return LRect;
}

void DessinerCadreElement(TCanevas& ACanevas, const TRect& ARect, int32_t AGenre, bool AEncadre, TColor ACouleur) {
  if (AGenre == 0 && !AEncadre) return;
  const bool LSombre = ModeSombre();
  TColor LFond;
  if (AGenre == 2 || AGenre == 3) LFond = CouleurHexa(0xC5C5C5);
  else if (AGenre == 4 || AGenre == 5) LFond = CouleurHexa(0xE2E2E2);
  else LFond = CouleurHexa(LSombre ? 0x000000 : 0xF8F8F8);
  TColor LBord = CouleurHexa(LSombre ? 0xFFFFFF : 0xC5C5C5);
  if (AGenre == 1) LBord = CouleurHexa(0xD9DBDC);
  else if (AGenre >= 2 && AGenre <= 5)
    LBord = CouleurHexa(!LSombre ? 0x6B6E77 : (AGenre <= 3 ? 0xF8F8F8 : 0xE2E2E2));
  ACanevas.Brosse.Style = bsSolid;
  ACanevas.Brosse.Couleur = Ou(ACouleur, LFond);
  if (AEncadre) {
    ACanevas.Plume.Style = psSolid;
    ACanevas.Plume.Couleur = LBord;
    ACanevas.Plume.Largeur = 1;
    ACanevas.Rectangle(ARect);
  } else {
    ACanevas.RemplirRectangle(ARect);
  }
}

TRect DessinerTriangle(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, int32_t AOrientation, TColor ACouleurPlume,
                       TColor ACouleurBrosse) {
  if (AOrientation < 0 || AOrientation > 4 || ATaille < 1) return {X, Y, X, Y};
  const int32_t N = RendreImpair(ATaille, false) < 1 ? 1 : RendreImpair(ATaille, false);
  TRect LRect;
  const auto LPoints = PointsTriangle(X, Y, N, AOrientation, LRect);
  const TypeStyleCanvas LStyle = SauverStyleCanvas(ACanevas);
  ACanevas.Plume.Couleur = ACouleurPlume;
  ACanevas.Plume.Style = psSolid;
  ACanevas.Brosse.Couleur = ACouleurBrosse;
  ACanevas.Brosse.Style = bsSolid;
  ACanevas.Polygone(LPoints);
  RestaurerStyleCanvas(ACanevas, LStyle);
  return LRect;
}

TRect DessinerFleche(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, int32_t AOrientation, TColor ACouleurPlume,
                     TColor ACouleurBrosse) {
  if (AOrientation < 0 || AOrientation > 3 || ATaille < 3) return {X, Y, X, Y};
  const int32_t N = RendreImpair(ATaille, false);
  const int32_t M = N / 2, T = N / 3, F = N - 1;
  // The arrow pointing right in the box (0..F)², turned for the other orientations.
  const std::array<TPoint, 7> LDroite = {{{0, T}, {M, T}, {M, 0}, {F, M}, {M, F}, {M, F - T}, {0, F - T}}};
  std::array<TPoint, 7> LPoints;
  for (size_t I = 0; I < LDroite.size(); ++I) {
    const TPoint P = LDroite[I];
    TPoint Q = P;
    switch (AOrientation) {
      case 0: Q = {F - P.X, P.Y}; break;
      case 2: Q = {P.Y, P.X}; break;
      case 3: Q = {P.Y, F - P.X}; break;
      default: break;
    }
    LPoints[I] = {X + Q.X, Y + Q.Y};
  }
  const TypeStyleCanvas LStyle = SauverStyleCanvas(ACanevas);
  ACanevas.Plume.Couleur = ACouleurPlume;
  ACanevas.Plume.Style = psSolid;
  ACanevas.Brosse.Couleur = ACouleurBrosse;
  ACanevas.Brosse.Style = bsSolid;
  ACanevas.Polygone(LPoints);
  RestaurerStyleCanvas(ACanevas, LStyle);
  return RectTaille(X, Y, N, N);
}

TRect DessinerCaseACocher(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, TypeEtatCase AEtat, TypeAspectCase AAspect) {
  const int32_t N = std::max(3, RendreImpair(ATaille, false));
  const TRect LRect = RectTaille(X, Y, N, N);
  const TCouleursCase C = CouleursCase(AAspect);
  const TypeStyleCanvas LStyle = SauverStyleCanvas(ACanevas);
  ACanevas.Plume = {C.Bord, 1, psSolid};
  ACanevas.Brosse = {C.Fond, bsSolid};
  ACanevas.Rectangle(LRect);
  const int32_t LRetrait = N / 4 + 1;
  TRect LInterieur = LRect;
  LInterieur.Inflate(-LRetrait, -LRetrait);
  if (AEtat == ecPartielle && LInterieur.Width() >= 2) {
    ACanevas.Brosse.Couleur = C.Marque;
    ACanevas.RemplirRectangle(LInterieur);
  } else if (AEtat == ecCochee && LInterieur.Width() >= 2) {
    // A check mark drawn as a bundle of parallel lines, twice as many as the pen width.
    const int32_t LTraits = 2 * std::max(1, ACanevas.Plume.Largeur);
    ACanevas.Plume = {C.Marque, 1, psSolid};
    const int32_t L = LInterieur.Left, B = LInterieur.Bottom - 1, W = LInterieur.Width();
    for (int32_t I = 0; I < LTraits; ++I) {
      const int32_t Dy = I - LTraits / 2;
      ACanevas.Ligne({L, B - W / 3 + Dy}, {L + W / 3, B + Dy});
      ACanevas.Ligne({L + W / 3, B + Dy}, {L + W, B - W + 1 + Dy});
    }
  }
  RestaurerStyleCanvas(ACanevas, LStyle);
  return LRect;
}

TRect DessinerBoutonRadio(TCanevas& ACanevas, int32_t X, int32_t Y, int32_t ATaille, bool ACoche, TypeAspectCase AAspect) {
  const int32_t N = std::max(3, RendreImpair(ATaille, false));
  const TRect LRect = RectTaille(X, Y, N, N);
  const TCouleursCase C = CouleursCase(AAspect);
  const TypeStyleCanvas LStyle = SauverStyleCanvas(ACanevas);
  ACanevas.Plume = {C.Bord, 1, psSolid};
  ACanevas.Brosse = {C.Fond, bsSolid};
  ACanevas.Ellipse(LRect);
  TRect LInterieur = LRect;
  LInterieur.Inflate(-(N / 4 + 1), -(N / 4 + 1));
  if (ACoche && LInterieur.Width() >= 2) {
    ACanevas.Plume.Couleur = C.Marque;
    ACanevas.Brosse.Couleur = C.Marque;
    ACanevas.Ellipse(LInterieur);
  }
  RestaurerStyleCanvas(ACanevas, LStyle);
  return LRect;
}

void DessinerForme(TCanevas& ACanevas, const TRect& ARect, TypeForme AForme, TColor ACouleur) {
  const TypeStyleCanvas LStyle = SauverStyleCanvas(ACanevas);
  ACanevas.Plume.Couleur = ACouleur;
  ACanevas.Plume.Style = psSolid;
  ACanevas.Brosse.Couleur = ACouleur;
  ACanevas.Brosse.Style = bsSolid;
  const int32_t LMilieu = (ARect.Top + ARect.Bottom) / 2;
  const int32_t LCote = RendreImpair(std::min(ARect.Width(), ARect.Height()), false);
  switch (AForme) {
    case frCarre: ACanevas.Rectangle(RectTaille(ARect.Left, ARect.Top + (ARect.Height() - LCote) / 2, LCote, LCote)); break;
    case frCercle: ACanevas.Ellipse(RectTaille(ARect.Left, ARect.Top + (ARect.Height() - LCote) / 2, LCote, LCote)); break;
    case frBarre: ACanevas.RemplirRectangle({ARect.Left, LMilieu - 1, ARect.Right, LMilieu + 1}); break;
    case frLigne: ACanevas.RemplirRectangle({ARect.Left, LMilieu, ARect.Right, LMilieu + 1}); break;
    case frFleche: DessinerFleche(ACanevas, ARect.Left, ARect.Top + (ARect.Height() - LCote) / 2, LCote, 1, ACouleur, ACouleur); break;
  }
  RestaurerStyleCanvas(ACanevas, LStyle);
}

uint32_t CouleurGdiPlus(TColor ACouleur, uint8_t AAlpha) {
  const TColor C = CouleurEnRgb(ACouleur);
  return (uint32_t(AAlpha == 0 ? 255 : AAlpha) << 24) | (uint32_t(Rouge(C)) << 16) | (uint32_t(Vert(C)) << 8) | Bleu(C);
}

void RemplirEllipse(TCanevas& ACanevas, const TRect& ARect) {
  TGraphiquesLisses G(ACanevas);
  ACanevas.RemplirChemin(TChemin().Ellipse(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()));
}

void DessinerEllipse(TCanevas& ACanevas, const TRect& ARect) {
  TGraphiquesLisses G(ACanevas);
  const double D = ACanevas.Plume.Largeur / 2.0;
  ACanevas.TracerChemin(TChemin().Ellipse(ARect.Left + D, ARect.Top + D, ARect.Width() - 2 * D, ARect.Height() - 2 * D));
}

void DessinerLigne(TCanevas& ACanevas, TPoint ADe, TPoint AA) {
  TGraphiquesLisses G(ACanevas);
  ACanevas.TracerChemin(TChemin().Deplacer(ADe.X, ADe.Y).Ligne(AA.X, AA.Y));
}

void DessinerRectangle(TCanevas& ACanevas, const TRect& ARect) {
  TGraphiquesLisses G(ACanevas);
  TracerRectangleLisse(ACanevas, ARect);
}

void DessinerPilule(TCanevas& ACanevas, const TRect& ARect) {
  TGraphiquesLisses G(ACanevas);
  const double D = ACanevas.Plume.Largeur;
  const TChemin C = CheminArrondi(ARect.Left + D / 2, ARect.Top + D / 2, ARect.Right - D / 2, ARect.Bottom - D / 2,
                                  (ARect.Height() - D) / 2.0);
  if (ACanevas.Brosse.Style != bsClear) ACanevas.RemplirChemin(C);
  ACanevas.TracerChemin(C);
}

void DessinerRectangleArrondi(TCanevas& ACanevas, const TRect& ARect, int32_t ARayon96) {
  TGraphiquesLisses G(ACanevas);
  const double R = ARayon96 * ACanevas.ResolutionX() / 96.0;
  const int32_t LLargeur = std::max(1, ACanevas.Plume.Largeur);
  const TPlume LPlume = ACanevas.Plume;
  ACanevas.Plume.Largeur = 1;
  if (ACanevas.Brosse.Style != bsClear) ACanevas.RemplirChemin(CheminArrondi(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, R));
  // A wide border is drawn once more per extra unit, each time one pixel further in.
  for (int32_t I = 0; I < LLargeur; ++I)
    ACanevas.TracerChemin(
        CheminArrondi(ARect.Left + I + 0.5, ARect.Top + I + 0.5, ARect.Right - I - 0.5, ARect.Bottom - I - 0.5, R - I));
  ACanevas.Plume = LPlume;
}

namespace {

struct TCouleursControle {
  TColor Fond, Bord, Marque;
};
TCouleursControle CouleursControle(uint32_t AEtat) {
  if (!(AEtat & KEtatActif))
    return {CouleurHexa(0xEDEDED), CouleurHexa(0xC5C5C5), CouleurHexa((AEtat & KEtatIndetermine) ? 0xC5C5C5 : 0x6B6E77)};
  TColor LBord = CouleurHexa((AEtat & KEtatCoche) ? 0x6B6E77 : 0xB0B0B0);
  if (AEtat & KEtatSurvole) LBord = CouleurEnRgb(clHighlight);
  return {clWhite, LBord, (AEtat & KEtatIndetermine) ? CouleurHexa(0x999999) : clBlack};
}

}  // namespace

void DessinerCaseACocherGdiPlus(TCanevas& ACanevas, const TRect& ARect, uint32_t AEtat) {
  TGardeCanevas LGarde(ACanevas);
  TGraphiquesLisses G(ACanevas);
  const TCouleursControle C = CouleursControle(AEtat);
  const int32_t W = ARect.Width(), H = ARect.Height();
  ACanevas.Brosse = {C.Fond, bsSolid};
  ACanevas.Plume = {C.Bord, 1, psSolid};
  ACanevas.RemplirChemin(TChemin().Rectangle(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom));
  TracerRectangleLisse(ACanevas, ARect);
  const int32_t LPlume = std::max<int32_t>(2, int32_t(std::lround(W * 0.1)));
  if (AEtat & KEtatIndetermine) {
    ACanevas.Brosse.Couleur = C.Marque;
    ACanevas.RemplirChemin(TChemin().Rectangle(ARect.Left + LPlume, ARect.Top + LPlume, ARect.Right - LPlume, ARect.Bottom - LPlume));
  } else if (AEtat & KEtatCoche) {
    const int32_t c = std::max<int32_t>(2, int32_t(std::lround(W * 0.19)));
    ACanevas.Plume = {C.Marque, LPlume, psSolid};
    ACanevas.TracerChemin(TChemin()
                              .Deplacer(ARect.Left + c, ARect.Bottom - H / 2)
                              .Ligne(ARect.Left + W * 2 / 5, ARect.Bottom - c - 1)
                              .Ligne(ARect.Right - c, ARect.Top + c));
  }
}

void DessinerBoutonRadioGdiPlus(TCanevas& ACanevas, const TRect& ARect, uint32_t AEtat) {
  TGardeCanevas LGarde(ACanevas);
  TGraphiquesLisses G(ACanevas);
  const TCouleursControle C = CouleursControle(AEtat);
  const int32_t LPlume = std::max<int32_t>(1, int32_t(std::lround(ARect.Width() * 0.1)));
  ACanevas.Brosse = {C.Fond, bsSolid};
  ACanevas.Plume = {C.Bord, LPlume, psSolid};
  RemplirEllipse(ACanevas, ARect);
  DessinerEllipse(ACanevas, ARect);
  if (AEtat & KEtatCoche) {
    const int32_t c = std::max<int32_t>(2, int32_t(std::lround(ARect.Width() * 0.19)));
    TRect LDisque = ARect;
    LDisque.Inflate(-c, -c);
    ACanevas.Brosse.Couleur = C.Marque;
    if (!LDisque.EstVide()) RemplirEllipse(ACanevas, LDisque);
  }
}

void DessinerInterrupteur(TCanevas& ACanevas, const TRect& ARect, bool AActive, uint32_t AEtat) {
  TGardeCanevas LGarde(ACanevas);
  const TCouleursControle C = CouleursControle(AEtat | (AActive ? KEtatCoche : 0));
  ACanevas.Brosse = {AActive && (AEtat & KEtatActif) ? CouleurEnRgb(clHighlight) : C.Fond, bsSolid};
  ACanevas.Plume = {C.Bord, 1, psSolid};
  DessinerPilule(ACanevas, ARect);
  const int32_t LDiametre = ARect.Height() * 2 / 3;
  const int32_t LMarge = (ARect.Height() - LDiametre) / 2;
  const int32_t X = AActive ? ARect.Right - LMarge - LDiametre : ARect.Left + LMarge;
  ACanevas.Brosse.Couleur = AActive && (AEtat & KEtatActif) ? clWhite : C.Marque;
  RemplirEllipse(ACanevas, RectTaille(X, ARect.Top + LMarge, LDiametre, LDiametre));
}

void DessinerEtiquette(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, const TImage* AImage,
                       TypeCoteImage ACote) {
  TGardeCanevas LGarde(ACanevas);
  const int32_t LEchelle2 = 2 * ACanevas.ResolutionX() / 96, LEchelle3 = 3 * ACanevas.ResolutionX() / 96;
  const TPlume LPlume = ACanevas.Plume;
  {
    TGraphiquesLisses G(ACanevas);
    ACanevas.RemplirChemin(CheminArrondi(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, ARect.Height() / 2.0));
  }
  TRect LTexte = ARect;
  LTexte.Inflate(-ARect.Height() / 4, 0);
  if (AImage && !AImage->Vide()) {
    const int32_t LCote = ARect.Height() - 2 * LEchelle2;
    const TRect LZone = ACote == ciGauche ? RectTaille(ARect.Left + LEchelle2, ARect.Top + LEchelle2, LCote, LCote)
                                          : RectTaille(ARect.Right - LEchelle2 - LCote, ARect.Top + LEchelle2, LCote, LCote);
    DessinerImageDansRectangle(ACanevas, LZone, AImage, taCenter, taVerticalCenter);
    if (ACote == ciGauche) LTexte.Left = LZone.Right + LEchelle3;
    else LTexte.Right = LZone.Left - LEchelle3;
  }
  ACanevas.Brosse.Style = bsClear;
  EcrireTexteDetoure(ACanevas, LTexte, ATexte, dtUneLigne | dtCentre | dtCentreVertical);
  if (LPlume.Style != psClear) {
    ACanevas.Plume = LPlume;
    DessinerPilule(ACanevas, ARect);
  }
}

namespace {

bool FondRectangulaire(TypeSystFontSuperposition S) {
  switch (S) {
    case fsQuestion: case fsExclamation: case fsInformation: case fsVS: case fsEntreprise: case fsEditer:
    case fsAlternance: case fsListe: case fsPremierSecours: case fsFicheTVide: case fsFicheTPleine:
      return true;
    default:
      return false;
  }
}

bool SansFond(TypeSystFontSuperposition S) { return S == fsNone || S == fsCheckNone || S == fsCheckPartial || S == fsCheckAll; }

// Fits the text to the box with the font chosen for it, and places its ink.
TRect PlacerTexte(TCanevas& ACanevas, const TRect& ARect, std::string_view ATexte, TAlignment AAlignHoriz,
                  TVerticalAlignment AAlignVert, TPoint& AOrigine) {
  ACanevas.Fonte.Hauteur = -std::max(3, ARect.Height());
  AjusterTailleFonte(ACanevas, {ARect.Width(), ARect.Height()}, ATexte);
  TRect LEncre;
  if (!ACanevas.BoiteEncreTexte(ATexte, LEncre)) {
    const TSize T = ACanevas.MesurerTexte(ATexte);
    LEncre = {0, 0, T.cx, T.cy};
  }
  int32_t X = ARect.Left, Y = ARect.Top;
  if (AAlignHoriz == taRightJustify) X = ARect.Right - LEncre.Width();
  else if (AAlignHoriz == taCenter) X = ARect.Left + (ARect.Width() - LEncre.Width()) / 2;
  if (AAlignVert == taAlignBottom) Y = ARect.Bottom - LEncre.Height();
  else if (AAlignVert == taVerticalCenter) Y = ARect.Top + (ARect.Height() - LEncre.Height()) / 2;
  AOrigine = {X - LEncre.Left, Y - LEncre.Top};
  return RectTaille(X, Y, LEncre.Width(), LEncre.Height());
}

void ChoisirFonteGlyphes(TCanevas& ACanevas, std::string_view ATexte) {
  if (ContientGlypheSyst(ATexte) && ACanevas.PoliceDisponible(KNomSystFont)) {
    ACanevas.Fonte.Nom = KNomSystFont;
    ACanevas.Fonte.Gras = false;
  } else {
    ACanevas.Fonte.Nom = "Arial";
    ACanevas.Fonte.Gras = true;
  }
  ACanevas.Fonte.Italique = ACanevas.Fonte.Souligne = ACanevas.Fonte.Barre = false;
  ACanevas.Fonte.Orientation = 0;
}

}  // namespace

TRect DessinerCaractereSyst(TCanevas& ACanevas, const TRect& ARect, const TypeInfoChar& AInfo, TAlignment AAlignHoriz,
                            TVerticalAlignment AAlignVert, TColor ACouleurFond, bool AMesurer) {
  TGardeCanevas LGarde(ACanevas);
  const std::string LGlyphes = AInfo.CharsString();
  if (!AMesurer && ACouleurFond != clNone) {
    ACanevas.Brosse = {ACouleurFond, bsSolid};
    ACanevas.RemplirRectangle(ARect);
  }
  const TColor LCouleurFonte = ACanevas.Fonte.Couleur;
  const TColor LFondSuperposition = Ou(ACouleurFond, ACanevas.Brosse.Couleur);
  ChoisirFonteGlyphes(ACanevas, LGlyphes);
  TPoint LOrigine;
  const TRect LEncre = PlacerTexte(ACanevas, ARect, LGlyphes, AAlignHoriz, AAlignVert, LOrigine);
  if (AMesurer || LGlyphes.empty()) return LEncre;
  TDebuggerListeImage::TraceSystFontChar(LGlyphes);
  ACanevas.Brosse.Style = bsClear;
  ACanevas.Fonte.Couleur = Ou(AInfo.FontColor, LCouleurFonte);
  ACanevas.EcrireTexteA(LOrigine.X, LOrigine.Y, LGlyphes);

  const bool LTexteSup = !AInfo.FSuperpositionText.empty();
  const char16_t LCodeSup = CodeSuperposition(AInfo.FSuperposition);
  if (!LTexteSup && LCodeSup == 0) return LEncre;
  const std::string LSup = LTexteSup ? AInfo.FSuperpositionText : EnUtf8(std::u16string(1, LCodeSup));
  // The superposition takes a quarter of the rectangle, at the right, in the corner its
  // alignment names.
  const int32_t W = std::max(1, ARect.Width() / 2), H = std::max(1, ARect.Height() / 2);
  int32_t Y = ARect.Bottom - H;
  if (AInfo.FSupVAlign == asHaut) Y = ARect.Top;
  else if (AInfo.FSupVAlign == asCentre) Y = ARect.Top + (ARect.Height() - H) / 2;
  const TRect LZone = RectTaille(ARect.Right - W, Y, W, H);
  if (LTexteSup) {
    ACanevas.Fonte.Nom = "Arial";
    ACanevas.Fonte.Gras = true;
  } else {
    ChoisirFonteGlyphes(ACanevas, LSup);
  }
  TPoint LOrigineSup;
  const TRect LBoiteSup = PlacerTexte(ACanevas, LZone, LSup, taCenter, taVerticalCenter, LOrigineSup);
  const TColor LCouleurSup = CouleurGlyphe(CouleurSuperposition(AInfo), AInfo.PictoState, ACanevas.Fonte.Couleur);
  ACanevas.Brosse = {LFondSuperposition, bsSolid};
  ACanevas.Plume = {LFondSuperposition, 1, psSolid};
  if (LTexteSup || FondRectangulaire(AInfo.FSuperposition)) {
    TRect LFond = LBoiteSup;
    LFond.Inflate(1, 1);
    ACanevas.RemplirRectangle(LFond);
  } else if (!SansFond(AInfo.FSuperposition)) {
    TRect LFond = LBoiteSup;
    LFond.Inflate(-LBoiteSup.Width() / 10, -LBoiteSup.Height() / 10);
    RemplirEllipse(ACanevas, LFond);
  }
  ACanevas.Brosse.Style = bsClear;
  ACanevas.Fonte.Couleur = LCouleurSup;
  const TSize LTaille = ACanevas.MesurerTexte(LSup);
  const TRect LRectSup = RectTaille(LOrigineSup.X, LOrigineSup.Y, LTaille.cx, LTaille.cy);
  const bool LDetoure = !LTexteSup && SansFond(AInfo.FSuperposition);
  EcrireTexteDetoure(ACanevas, LRectSup, LSup, dtUneLigne | (LDetoure ? dtDetoure : 0), LFondSuperposition);
  return LEncre;
}

std::shared_ptr<const TImage> ImageDepuisCache(const std::string& ANom) {
  return TSingletonDictionnaireExtensions::Get<IGestionCacheImages>()->Image(ANom);
}

}  // namespace qv
