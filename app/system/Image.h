// Pictures in memory, read from PNG and JPEG bytes of outside origin, written as PNG or JPEG,
// and resized with our own resampler (cubic: Catmull-Rom; Fant: area average). Pixels are
// 32-bit premultiplied ARGB in native order, so that the drawing surfaces use them directly.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/system/Couleurs.h"
#include "core/base/Exceptions.h"

namespace qv {

class TFlux;

// Caps on pictures read or made: checked before anything is allocated.
inline constexpr int32_t KCoteMaxImage = 16384;
inline constexpr int64_t KOctetsMaxImage = int64_t(256) << 20;

enum TypeFormatImage : uint8_t { fiAutre, fiPng, fiJpeg };
enum TypeInterpolationImage : uint8_t { iiCubique = 2, iiFant = 3 };

// A premultiplied pixel of a colour with its opacity, and the colour of a pixel.
uint32_t PixelDeCouleur(TColor ACouleur, uint8_t AOpacite = 255);
TColor CouleurDePixel(uint32_t APixel);
inline uint8_t OpaciteDePixel(uint32_t APixel) { return uint8_t(APixel >> 24); }

// True when a picture of that size stays within the caps.
bool TailleImageAdmise(int64_t ALargeur, int64_t AHauteur);

class TImage {
public:
  TImage() = default;
  // Raises EArgumentInvalide beyond the caps or for a negative side.
  TImage(int32_t ALargeur, int32_t AHauteur, uint32_t APixel = 0);

  int32_t Largeur() const { return FLargeur; }
  int32_t Hauteur() const { return FHauteur; }
  bool Vide() const { return FLargeur == 0 || FHauteur == 0; }
  uint32_t* Pixels() { return FPixels.data(); }
  const uint32_t* Pixels() const { return FPixels.data(); }
  uint32_t Pixel(int32_t X, int32_t Y) const { return FPixels[size_t(Y) * size_t(FLargeur) + size_t(X)]; }
  void SetPixel(int32_t X, int32_t Y, uint32_t APixel) { FPixels[size_t(Y) * size_t(FLargeur) + size_t(X)] = APixel; }
  void Remplir(uint32_t APixel);

  // The encoding the picture came with or is to be saved in.
  TypeFormatImage Format = fiAutre;

private:
  int32_t FLargeur = 0;
  int32_t FHauteur = 0;
  std::vector<uint32_t> FPixels;
};

// Decoding of outside bytes (PNG or JPEG by their signature): nil for anything that is not a
// whole, readable picture within the caps; never raises.
std::unique_ptr<TImage> ChargerImageDepuisOctets(std::span<const uint8_t> AOctets);
std::unique_ptr<TImage> ChargerImageWicDepuisFichier(const std::string& ANomFichier);
// From the stream's start; nil for an absent or empty stream.
std::unique_ptr<TImage> ChargerImageWicDepuisFlux(TFlux* AFlux);

// The encoded bytes in the picture's format (PNG unless it is JPEG); raises EWriteError.
std::vector<uint8_t> EncoderPng(const TImage& AImage);
std::vector<uint8_t> EncoderJpeg(const TImage& AImage, int AQualite = 90);
std::vector<uint8_t> EncoderImage(const TImage& AImage);

// Changes the encoding of a picture, except one of format fiAutre.
void FixerFormatImageWic(TImage* AImage, TypeFormatImage AFormat);

// A resampled copy; raises EArgumentInvalide for a size beyond the caps or below 1.
TImage Reechantillonner(const TImage& AImage, int32_t ALargeur, int32_t AHauteur, TypeInterpolationImage AInterpolation);

// Resizes in place: false without picture, for an empty one, or when it already has the size;
// a size beyond the caps raises EErreurImage with the imaging-error message.
bool RedimensionnerImageWic(TImage* AImage, int32_t ALargeur, int32_t AHauteur, TypeInterpolationImage AInterpolation);
bool RedimensionnerImageWicLargeur(TImage* AImage, int32_t ALargeur, TypeInterpolationImage AInterpolation);
bool RedimensionnerImageWicHauteur(TImage* AImage, int32_t AHauteur, TypeInterpolationImage AInterpolation);
// Sizes by whichever side fills the box first (the picture may grow).
bool AjusterImageWic(TImage* AImage, int32_t ALargeurBoite, int32_t AHauteurBoite, TypeInterpolationImage AInterpolation);
// Cubic resizing to that size, or fitted into it; nothing when a side is below 2 or the size
// is already the one asked.
bool RedimensionnerPng(TImage* AImage, int32_t ALargeur, int32_t AHauteur);
bool AjusterImage(TImage* AImage, int32_t ALargeur, int32_t AHauteur);

QV_DECLARER_EXCEPTION(EErreurImage, Exception);
// Result codes of the imaging layer, as its failures report them.
inline constexpr uint32_t KErreurImageMemoire = 0x8007000E;
inline constexpr uint32_t KErreurImageDepassement = 0x80070216;
inline constexpr uint32_t KErreurImageParametre = 0x80070057;
// "Erreur lors de l'utilisation de windowscodecs.dll (ERR <name of the code>)".
std::string MessageErreurWic(uint32_t ACode);

}  // namespace qv
