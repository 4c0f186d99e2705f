// The canvas shapes on paths, and the Cairo canvas. Crisp shapes follow the platform's pixel
// rules: a one-pixel pen runs through pixel centres, a rectangle's right and bottom edges are
// outside it.
#include "app/system/Canevas.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <cmath>

#include "app/system/Html.h"
#include "app/system/Image.h"

namespace qv {

namespace {
std::atomic<int32_t> GResolutionEcran{96};
}  // namespace

int32_t ResolutionEcran() { return GResolutionEcran.load(); }
void DefinirResolutionEcran(int32_t AResolution) { GResolutionEcran.store(AResolution > 0 ? AResolution : 96); }

uint8_t TFonte::StyleHtml() const {
  return uint8_t((Gras ? KFonteGras : 0) | (Italique ? KFonteItalique : 0) | (Souligne ? KFonteSouligne : 0) |
                 (Barre ? KFonteBarre : 0));
}

void TCanevas::RemplirRectangle(const TRect& ARect) {
  if (Brosse.Style == bsClear || ARect.EstVide()) return;
  const bool LLissage = Lissage;
  Lissage = false;
  RemplirChemin(TChemin().Rectangle(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom));
  Lissage = LLissage;
}

void TCanevas::Rectangle(const TRect& ARect) {
  RemplirRectangle(ARect);
  if (Plume.Style == psClear) return;
  const double D = Plume.Largeur / 2.0;
  TracerChemin(TChemin().Rectangle(ARect.Left + D, ARect.Top + D, ARect.Right - D, ARect.Bottom - D));
}

void TCanevas::Polygone(std::span<const TPoint> APoints) {
  if (APoints.empty()) return;
  TChemin LChemin;
  LChemin.Deplacer(APoints[0].X + 0.5, APoints[0].Y + 0.5);
  for (const TPoint& P : APoints.subspan(1)) LChemin.Ligne(P.X + 0.5, P.Y + 0.5);
  LChemin.Fermer();
  if (Brosse.Style != bsClear) RemplirChemin(LChemin);
  if (Plume.Style != psClear) TracerChemin(LChemin);
}

void TCanevas::Ligne(TPoint ADe, TPoint AA) {
  if (Plume.Style == psClear) return;
  TracerChemin(TChemin().Deplacer(ADe.X + 0.5, ADe.Y + 0.5).Ligne(AA.X + 0.5, AA.Y + 0.5));
}

void TCanevas::Ellipse(const TRect& ARect) {
  if (Brosse.Style != bsClear) RemplirChemin(TChemin().Ellipse(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()));
  if (Plume.Style == psClear) return;
  const double D = Plume.Largeur / 2.0;
  TracerChemin(TChemin().Ellipse(ARect.Left + D, ARect.Top + D, ARect.Width() - 2 * D, ARect.Height() - 2 * D));
}

TypeStyleCanvas SauverStyleCanvas(const TCanevas& ACanevas) {
  return {ACanevas.Plume.Couleur, ACanevas.Brosse.Couleur, ACanevas.Brosse.Style, ACanevas.Plume.Style};
}

void RestaurerStyleCanvas(TCanevas& ACanevas, const TypeStyleCanvas& AStyle) {
  ACanevas.Plume.Couleur = AStyle.CouleurPlume;
  ACanevas.Brosse.Couleur = AStyle.CouleurBrosse;
  ACanevas.Brosse.Style = AStyle.StyleBrosse;
  ACanevas.Plume.Style = AStyle.StylePlume;
}

struct TCanevasCairo::TImpl {
  cairo_surface_t* Surface = nullptr;
  cairo_t* Contexte = nullptr;
};

namespace {

void SourceCouleur(cairo_t* AContexte, TColor ACouleur) {
  const TColor C = CouleurEnRgb(ACouleur);
  cairo_set_source_rgb(AContexte, Rouge(C) / 255.0, Vert(C) / 255.0, Bleu(C) / 255.0);
}

void ConstruireChemin(cairo_t* AContexte, const TChemin& AChemin) {
  cairo_new_path(AContexte);
  for (const TChemin::TSegment& S : AChemin.Segments) {
    switch (S.Genre) {
      case TChemin::csDeplacer: cairo_move_to(AContexte, S.X, S.Y); break;
      case TChemin::csLigne: cairo_line_to(AContexte, S.X, S.Y); break;
      case TChemin::csFermer: cairo_close_path(AContexte); break;
      case TChemin::csEllipse:
        if (S.L <= 0 || S.H <= 0) break;
        cairo_new_sub_path(AContexte);
        cairo_save(AContexte);
        cairo_translate(AContexte, S.X + S.L / 2, S.Y + S.H / 2);
        cairo_scale(AContexte, S.L / 2, S.H / 2);
        cairo_arc(AContexte, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(AContexte);
        cairo_close_path(AContexte);
        break;
    }
  }
}

// The font of the canvas on the context; the family goes through fontconfig's matching.
void ChoisirFonte(cairo_t* AContexte, const TFonte& AFonte) {
  cairo_select_font_face(AContexte, AFonte.Nom.c_str(), AFonte.Italique ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         AFonte.Gras ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(AContexte, std::max(1, std::abs(AFonte.Hauteur)));
}

// Cairo and fontconfig keep font caches for the whole run; they are released at exit, once no
// surface is left, so that leak checks see only our own allocations.
void LibererCachesPolicesALaSortie() {
  static std::once_flag LUneFois;
  std::call_once(LUneFois, [] {
    std::atexit([] {
      cairo_debug_reset_static_data();
      FcFini();
    });
  });
}

}  // namespace

TCanevasCairo::TCanevasCairo(TImage& AImage, int32_t AResolution) : FImpl(std::make_unique<TImpl>()), FResolution(AResolution) {
  LibererCachesPolicesALaSortie();
  FImpl->Surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(AImage.Pixels()), CAIRO_FORMAT_ARGB32,
                                                      AImage.Largeur(), AImage.Hauteur(), AImage.Largeur() * 4);
  FImpl->Contexte = cairo_create(FImpl->Surface);
}

TCanevasCairo::~TCanevasCairo() {
  cairo_destroy(FImpl->Contexte);
  cairo_surface_flush(FImpl->Surface);
  cairo_surface_destroy(FImpl->Surface);
}

TSize TCanevasCairo::MesurerTexte(std::string_view ATexte) {
  cairo_t* C = FImpl->Contexte;
  ChoisirFonte(C, Fonte);
  const std::string LTexte(ATexte);
  cairo_text_extents_t LTexteMesure;
  cairo_font_extents_t LFonteMesure;
  cairo_text_extents(C, LTexte.c_str(), &LTexteMesure);
  cairo_font_extents(C, &LFonteMesure);
  return {int32_t(std::lround(LTexteMesure.x_advance)), int32_t(std::lround(LFonteMesure.ascent + LFonteMesure.descent))};
}

void TCanevasCairo::EcrireTexteA(int32_t X, int32_t Y, std::string_view ATexte) {
  cairo_t* C = FImpl->Contexte;
  const TSize LTaille = MesurerTexte(ATexte);
  cairo_font_extents_t LFonteMesure;
  cairo_font_extents(C, &LFonteMesure);
  cairo_save(C);
  cairo_translate(C, X, Y);
  cairo_rotate(C, -Fonte.Orientation * M_PI / 1800.0);
  cairo_set_antialias(C, CAIRO_ANTIALIAS_DEFAULT);
  if (Brosse.Style == bsSolid) {
    SourceCouleur(C, Brosse.Couleur);
    cairo_rectangle(C, 0, 0, LTaille.cx, LTaille.cy);
    cairo_fill(C);
  }
  SourceCouleur(C, Fonte.Couleur);
  const std::string LTexte(ATexte);
  cairo_move_to(C, 0, LFonteMesure.ascent);
  cairo_show_text(C, LTexte.c_str());
  const double LEpaisseur = std::max(1.0, std::abs(Fonte.Hauteur) / 14.0);
  cairo_set_line_width(C, LEpaisseur);
  const auto Trait = [&](double AY) {
    cairo_move_to(C, 0, AY);
    cairo_line_to(C, LTaille.cx, AY);
    cairo_stroke(C);
  };
  if (Fonte.Souligne) Trait(LFonteMesure.ascent + LEpaisseur * 1.5);
  if (Fonte.Barre) Trait(LFonteMesure.ascent * 0.65);
  cairo_restore(C);
}

bool TCanevasCairo::BoiteEncreTexte(std::string_view ATexte, TRect& ABoite) {
  cairo_t* C = FImpl->Contexte;
  ChoisirFonte(C, Fonte);
  cairo_font_extents_t LFonteMesure;
  cairo_font_extents(C, &LFonteMesure);
  cairo_text_extents_t E;
  const std::string LTexte(ATexte);
  cairo_text_extents(C, LTexte.c_str(), &E);
  if (E.width <= 0 || E.height <= 0) return false;
  const double LHaut = LFonteMesure.ascent + E.y_bearing;
  ABoite = {int32_t(std::floor(E.x_bearing)), int32_t(std::floor(LHaut)), int32_t(std::ceil(E.x_bearing + E.width)),
            int32_t(std::ceil(LHaut + E.height))};
  return true;
}

bool TCanevasCairo::PoliceDisponible(std::string_view ANom) {
  FcPattern* LModele = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(ANom).c_str()));
  if (!LModele) return false;
  FcConfigSubstitute(nullptr, LModele, FcMatchPattern);
  FcDefaultSubstitute(LModele);
  FcResult LResultat;
  FcPattern* LTrouve = FcFontMatch(nullptr, LModele, &LResultat);
  bool LDisponible = false;
  FcChar8* LFamille = nullptr;
  if (LTrouve && FcPatternGetString(LTrouve, FC_FAMILY, 0, &LFamille) == FcResultMatch)
    LDisponible = FcStrCmpIgnoreCase(LFamille, reinterpret_cast<const FcChar8*>(std::string(ANom).c_str())) == 0;
  if (LTrouve) FcPatternDestroy(LTrouve);
  FcPatternDestroy(LModele);
  return LDisponible;
}

void TCanevasCairo::RemplirChemin(const TChemin& AChemin) {
  cairo_t* C = FImpl->Contexte;
  cairo_set_antialias(C, Lissage ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  ConstruireChemin(C, AChemin);
  SourceCouleur(C, Brosse.Couleur);
  cairo_fill(C);
}

void TCanevasCairo::TracerChemin(const TChemin& AChemin) {
  if (Plume.Style == psClear) return;
  cairo_t* C = FImpl->Contexte;
  cairo_set_antialias(C, Lissage ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  ConstruireChemin(C, AChemin);
  SourceCouleur(C, Plume.Couleur);
  const double LLargeur = std::max(1, Plume.Largeur);
  cairo_set_line_width(C, LLargeur);
  const double LTirets[] = {3 * LLargeur, LLargeur};
  const double LPoints[] = {LLargeur, LLargeur};
  if (Plume.Style == psDash)
    cairo_set_dash(C, LTirets, 2, 0);
  else if (Plume.Style == psDot)
    cairo_set_dash(C, LPoints, 2, 0);
  else
    cairo_set_dash(C, nullptr, 0, 0);
  cairo_stroke(C);
}

void TCanevasCairo::DessinerImage(const TRect& ARect, const TImage& AImage) {
  if (AImage.Vide() || ARect.EstVide()) return;
  cairo_t* C = FImpl->Contexte;
  cairo_surface_t* LSource = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(AImage.Pixels())), CAIRO_FORMAT_ARGB32, AImage.Largeur(),
      AImage.Hauteur(), AImage.Largeur() * 4);
  cairo_save(C);
  cairo_rectangle(C, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  cairo_clip(C);
  cairo_translate(C, ARect.Left, ARect.Top);
  const bool LEtirer = ARect.Width() < AImage.Largeur() || ARect.Height() < AImage.Hauteur();
  if (LEtirer) cairo_scale(C, double(ARect.Width()) / AImage.Largeur(), double(ARect.Height()) / AImage.Hauteur());
  cairo_set_source_surface(C, LSource, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(C), CAIRO_FILTER_GOOD);
  cairo_paint(C);
  cairo_restore(C);
  cairo_surface_destroy(LSource);
}

}  // namespace qv
