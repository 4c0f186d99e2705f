// A canvas with fixed metrics for the layout tests: every character (UTF-16 unit) is half the
// font height wide, a line is the font height high; it notes what is written and filled.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "app/system/Canevas.h"
#include "core/base/Utf16.h"

namespace qv::test {

class TCanevasEssai final : public TCanevas {
public:
  struct TTexte {
    int32_t X, Y;
    std::string Texte;
    TColor Couleur;
    TypeStyleBrosse Brosse;
    std::string Police;
  };

  TCanevasEssai() { Fonte.Hauteur = -14; }

  TSize MesurerTexte(std::string_view ATexte) override {
    const int32_t H = std::abs(Fonte.Hauteur);
    return {int32_t(LongueurUtf16(ATexte)) * H / 2, H};
  }
  void EcrireTexteA(int32_t X, int32_t Y, std::string_view ATexte) override {
    Textes.push_back({X, Y, std::string(ATexte), Fonte.Couleur, Brosse.Style, Fonte.Nom});
  }
  bool BoiteEncreTexte(std::string_view ATexte, TRect& ABoite) override {
    const TSize T = MesurerTexte(ATexte);
    ABoite = {0, 0, T.cx, T.cy};
    return T.cx > 0;
  }
  bool PoliceDisponible(std::string_view ANom) override { return ANom == PoliceInstallee; }
  void RemplirChemin(const TChemin&) override { Remplissages.push_back(Brosse.Couleur); }
  void TracerChemin(const TChemin&) override { ++Traces; }
  void DessinerImage(const TRect& ARect, const TImage&) override { Images.push_back(ARect); }
  int32_t ResolutionX() const override { return Resolution; }
  int32_t ResolutionY() const override { return Resolution; }

  std::vector<TTexte> Textes;
  std::vector<TColor> Remplissages;
  std::vector<TRect> Images;
  int Traces = 0;
  int32_t Resolution = 96;
  std::string PoliceInstallee;
};

}  // namespace qv::test
