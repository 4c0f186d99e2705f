// Pictures of the program's resources: PNG pictures scaled to the screen's resolution, their
// colour-blind variants, bitmaps and JPEG pictures, and the image cache of the console.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/system/Canevas.h"
#include "app/system/Image.h"

namespace qv {

// A drawing treatment applied to a picture's canvas (a tint, a badge).
struct ITraitementImage {
  virtual ~ITraitementImage() = default;
  virtual void Executer(TCanevas& ACanevas, const TRect& ARect) = 0;
  // The resource the treatment draws from, when it has its own.
  virtual std::string NomRessource() const { return {}; }
};

class TVXPngImage {
public:
  // Loads the PNG resource; raises EReadError when it is missing or unreadable.
  void LoadFromResourceNameNoDPI(const std::string& ANom);
  // The same, then scaled to the screen when its resolution is above 96 dpi.
  void LoadFromResourceName(const std::string& ANom);
  // Loaded again from the resource, with the treatment copied and applied.
  std::unique_ptr<TVXPngImage> CloneDPI() const;
  void ExecuterTraitement();
  void Assign(const TVXPngImage& ASource);
  // Any other picture: the resource name, treatment and scaling are cleared.
  void Assign(const TImage& ASource);
  // The picture over a fill of the colour (the colour that is then taken as transparent).
  TImage InitTransparentBitmap(TColor ACouleur) const;
  void Draw(TCanevas& ACanevas, const TRect& ARect) const;

  TImage FImage;
  std::string FNomRessource;
  std::shared_ptr<ITraitementImage> FTraitement;
  bool FUpscaled = false;
  int32_t FUpscaleCnt = 0;
};

// The colour-blind mode and its list of variants, keys "TVXPngImage-#<name>".
bool ModeDaltonien();
void DefinirModeDaltonien(bool AActif);
std::vector<std::string> VariantesDaltoniennes();
void DefinirVariantesDaltoniennes(std::vector<std::string> AVariantes);

// The PNG resource (its colour-blind variant when there is one and the mode is on); a
// missing resource gives a 20 × 20 red picture.
std::unique_ptr<TVXPngImage> ChargerPngRessource(const std::string& ANom);
// A bitmap resource and a JPEG resource; nil when missing.
std::unique_ptr<TImage> ChargerBitmapRessource(const std::string& ANom);
std::unique_ptr<TImage> ChargerImageJPEGDepuisRessource(const std::string& ANom);

}  // namespace qv
