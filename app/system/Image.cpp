// Pictures: decoding with libpng and libjpeg-turbo behind the size caps, encoding through
// Cairo (PNG) and libjpeg-turbo (JPEG), and the separable resampler.
#include "app/system/Image.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jpeglib.h>

#include "core/base/Flux.h"
#include "core/base/Formater.h"
#include "platform/InfosSysteme.h"

namespace qv {

namespace {

// Colour bytes of a straight-alpha pixel to the premultiplied form.
uint32_t Premultiplier(uint8_t A, uint8_t R, uint8_t G, uint8_t B) {
  if (A == 255) return 0xFF000000u | (uint32_t(R) << 16) | (uint32_t(G) << 8) | B;
  const auto M = [A](uint8_t C) { return uint32_t((C * A + 127) / 255); };
  return (uint32_t(A) << 24) | (M(R) << 16) | (M(G) << 8) | M(B);
}

std::unique_ptr<TImage> ChargerPng(std::span<const uint8_t> AOctets) {
  png_image LImage{};
  LImage.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&LImage, AOctets.data(), AOctets.size())) return nullptr;
  std::unique_ptr<png_image, void (*)(png_imagep)> LGarde(&LImage, png_image_free);
  if (!TailleImageAdmise(LImage.width, LImage.height)) return nullptr;
  LImage.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> LOctets(PNG_IMAGE_SIZE(LImage));
  if (!png_image_finish_read(&LImage, nullptr, LOctets.data(), 0, nullptr)) return nullptr;
  auto LResultat = std::make_unique<TImage>(int32_t(LImage.width), int32_t(LImage.height));
  uint32_t* P = LResultat->Pixels();
  for (size_t I = 0, N = size_t(LImage.width) * LImage.height; I < N; ++I) {
    const uint8_t* O = &LOctets[I * 4];
    P[I] = Premultiplier(O[3], O[0], O[1], O[2]);
  }
  LResultat->Format = fiPng;
  return LResultat;
}

struct TErreurJpeg {
  jpeg_error_mgr Standard;
  std::jmp_buf Retour;
};

[[noreturn]] void SortirErreurJpeg(j_common_ptr AInfo) { std::longjmp(reinterpret_cast<TErreurJpeg*>(AInfo->err)->Retour, 1); }
void TairMessageJpeg(j_common_ptr) {}

// A progressive picture may hold any number of scans, each read over the whole picture.
constexpr int KScansMaxJpeg = 256;
void SurveillerScans(j_common_ptr AInfo) {
  auto* D = reinterpret_cast<j_decompress_ptr>(AInfo);
  if (D->is_decompressor && D->input_scan_number > KScansMaxJpeg) SortirErreurJpeg(AInfo);
}

// No object with a destructor lives in this frame: a longjmp must not cross one. The picture
// belongs to the caller's frame.
bool DecoderJpeg(std::span<const uint8_t> AOctets, std::unique_ptr<TImage>& AImage) {
  jpeg_decompress_struct LInfo{};
  TErreurJpeg LErreur{};
  jpeg_progress_mgr LProgression{};
  LInfo.err = jpeg_std_error(&LErreur.Standard);
  LErreur.Standard.error_exit = SortirErreurJpeg;
  LErreur.Standard.output_message = TairMessageJpeg;
  if (setjmp(LErreur.Retour)) {
    jpeg_destroy_decompress(&LInfo);
    return false;
  }
  jpeg_create_decompress(&LInfo);
  LInfo.mem->max_memory_to_use = KOctetsMaxImage;
  LProgression.progress_monitor = SurveillerScans;
  LInfo.progress = &LProgression;
  jpeg_mem_src(&LInfo, AOctets.data(), static_cast<unsigned long>(AOctets.size()));
  if (jpeg_read_header(&LInfo, TRUE) != JPEG_HEADER_OK || !TailleImageAdmise(LInfo.image_width, LInfo.image_height)) {
    jpeg_destroy_decompress(&LInfo);
    return false;
  }
  LInfo.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&LInfo);
  AImage = std::make_unique<TImage>(int32_t(LInfo.output_width), int32_t(LInfo.output_height));
  while (LInfo.output_scanline < LInfo.output_height) {
    JSAMPROW LLigne = reinterpret_cast<JSAMPROW>(AImage->Pixels() + size_t(LInfo.output_scanline) * LInfo.output_width);
    jpeg_read_scanlines(&LInfo, &LLigne, 1);
  }
  jpeg_finish_decompress(&LInfo);
  jpeg_destroy_decompress(&LInfo);
  return true;
}

std::unique_ptr<TImage> ChargerJpeg(std::span<const uint8_t> AOctets) {
  std::unique_ptr<TImage> LResultat;
  if (!DecoderJpeg(AOctets, LResultat)) return nullptr;
  // BGRA bytes are the ARGB word on a little-endian machine, opaque.
  LResultat->Format = fiJpeg;
  return LResultat;
}

cairo_status_t EcrireDansVecteur(void* AVecteur, const unsigned char* AOctets, unsigned int ATaille) {
  auto* V = static_cast<std::vector<uint8_t>*>(AVecteur);
  V->insert(V->end(), AOctets, AOctets + ATaille);
  return CAIRO_STATUS_SUCCESS;
}

bool EncoderJpegBrut(const TImage& AImage, int AQualite, unsigned char*& ATampon, unsigned long& ATaille,
                     const std::vector<uint8_t>& ALignes) {
  jpeg_compress_struct LInfo{};
  TErreurJpeg LErreur{};
  LInfo.err = jpeg_std_error(&LErreur.Standard);
  LErreur.Standard.error_exit = SortirErreurJpeg;
  LErreur.Standard.output_message = TairMessageJpeg;
  if (setjmp(LErreur.Retour)) {
    jpeg_destroy_compress(&LInfo);
    return false;
  }
  jpeg_create_compress(&LInfo);
  jpeg_mem_dest(&LInfo, &ATampon, &ATaille);
  LInfo.image_width = JDIMENSION(AImage.Largeur());
  LInfo.image_height = JDIMENSION(AImage.Hauteur());
  LInfo.input_components = 3;
  LInfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&LInfo);
  jpeg_set_quality(&LInfo, AQualite, TRUE);
  jpeg_start_compress(&LInfo, TRUE);
  while (LInfo.next_scanline < LInfo.image_height) {
    JSAMPROW LLigne = const_cast<JSAMPROW>(&ALignes[size_t(LInfo.next_scanline) * LInfo.image_width * 3]);
    jpeg_write_scanlines(&LInfo, &LLigne, 1);
  }
  jpeg_finish_compress(&LInfo);
  jpeg_destroy_compress(&LInfo);
  return true;
}

// One output sample of the resampler: the first source index and its weights.
struct TContribution {
  int32_t Debut = 0;
  std::vector<float> Poids;
};

double CatmullRom(double X) {
  X = std::fabs(X);
  if (X < 1) return 1.5 * X * X * X - 2.5 * X * X + 1;
  if (X < 2) return -0.5 * X * X * X + 2.5 * X * X - 4 * X + 2;
  return 0;
}

// Weights along one axis. Shrinking widens the cubic kernel by the ratio, so that every
// source sample counts; Fant averages the source samples by the part of each that the
// output sample covers.
std::vector<TContribution> Contributions(int32_t ASource, int32_t ACible, TypeInterpolationImage AInterpolation) {
  std::vector<TContribution> L(static_cast<size_t>(ACible));
  const double LEchelle = double(ASource) / ACible;
  for (int32_t I = 0; I < ACible; ++I) {
    TContribution& C = L[size_t(I)];
    std::vector<double> LPoids;
    if (AInterpolation == iiFant && LEchelle >= 1) {
      const double A = I * LEchelle, B = (I + 1) * LEchelle;
      C.Debut = int32_t(std::floor(A));
      for (int32_t S = C.Debut; S < B && S < ASource; ++S) LPoids.push_back(std::min<double>(S + 1, B) - std::max<double>(S, A));
    } else {
      const double LLargeur = std::max(1.0, AInterpolation == iiFant ? 1.0 : LEchelle);
      const double LCentre = (I + 0.5) * LEchelle - 0.5;
      const double LRayon = AInterpolation == iiFant ? 1 : 2 * LLargeur;
      C.Debut = int32_t(std::ceil(LCentre - LRayon));
      const int32_t LFin = int32_t(std::floor(LCentre + LRayon));
      for (int32_t S = C.Debut; S <= LFin; ++S) {
        const double D = (S - LCentre) / LLargeur;
        LPoids.push_back(AInterpolation == iiFant ? std::max(0.0, 1 - std::fabs(D)) : CatmullRom(D));
      }
    }
    // Samples outside the picture repeat its edge.
    std::vector<double> LBornes(size_t(ASource), 0);
    int32_t LMin = ASource, LMax = -1;
    for (size_t K = 0; K < LPoids.size(); ++K) {
      const int32_t S = std::clamp(C.Debut + int32_t(K), 0, ASource - 1);
      LBornes[size_t(S)] += LPoids[K];
      LMin = std::min(LMin, S);
      LMax = std::max(LMax, S);
    }
    double LSomme = 0;
    for (int32_t S = LMin; S <= LMax; ++S) LSomme += LBornes[size_t(S)];
    C.Debut = LMin;
    for (int32_t S = LMin; S <= LMax; ++S) C.Poids.push_back(float(LSomme != 0 ? LBornes[size_t(S)] / LSomme : 0));
  }
  return L;
}

void DessinerEtire(const TImage& ASource, TImage& ACible) {
  cairo_surface_t* LSource = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(ASource.Pixels())), CAIRO_FORMAT_ARGB32, ASource.Largeur(),
      ASource.Hauteur(), ASource.Largeur() * 4);
  cairo_surface_t* LCible = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ACible.Pixels()),
                                                               CAIRO_FORMAT_ARGB32, ACible.Largeur(), ACible.Hauteur(),
                                                               ACible.Largeur() * 4);
  cairo_t* C = cairo_create(LCible);
  cairo_scale(C, double(ACible.Largeur()) / ASource.Largeur(), double(ACible.Hauteur()) / ASource.Hauteur());
  cairo_set_source_surface(C, LSource, 0, 0);
  cairo_paint(C);
  cairo_destroy(C);
  cairo_surface_flush(LCible);
  cairo_surface_destroy(LCible);
  cairo_surface_destroy(LSource);
}

uint8_t Octet(float V) { return uint8_t(std::clamp(V + 0.5f, 0.0f, 255.0f)); }

}  // namespace

uint32_t PixelDeCouleur(TColor ACouleur, uint8_t AOpacite) {
  const TColor C = CouleurEnRgb(ACouleur);
  return Premultiplier(AOpacite, Rouge(C), Vert(C), Bleu(C));
}

TColor CouleurDePixel(uint32_t APixel) {
  const uint32_t A = APixel >> 24;
  if (A == 0) return clBlack;
  const auto D = [A](uint32_t C) { return uint8_t(std::min<uint32_t>(255, (C * 255 + A / 2) / A)); };
  return RGBCouleur(D((APixel >> 16) & 255), D((APixel >> 8) & 255), D(APixel & 255));
}

bool TailleImageAdmise(int64_t ALargeur, int64_t AHauteur) {
  return ALargeur >= 0 && AHauteur >= 0 && ALargeur <= KCoteMaxImage && AHauteur <= KCoteMaxImage &&
         ALargeur * AHauteur * 4 <= KOctetsMaxImage;
}

TImage::TImage(int32_t ALargeur, int32_t AHauteur, uint32_t APixel) {
  if (!TailleImageAdmise(ALargeur, AHauteur))
    throw EArgumentInvalide(Formater("Taille d'image refusée : %d x %d", {ALargeur, AHauteur}));
  FLargeur = ALargeur;
  FHauteur = AHauteur;
  FPixels.assign(size_t(ALargeur) * size_t(AHauteur), APixel);
}

void TImage::Remplir(uint32_t APixel) { std::fill(FPixels.begin(), FPixels.end(), APixel); }

std::unique_ptr<TImage> ChargerImageDepuisOctets(std::span<const uint8_t> AOctets) {
  static constexpr uint8_t KSignaturePng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  try {
    if (AOctets.size() >= 8 && std::memcmp(AOctets.data(), KSignaturePng, 8) == 0) return ChargerPng(AOctets);
    if (AOctets.size() >= 3 && AOctets[0] == 0xFF && AOctets[1] == 0xD8 && AOctets[2] == 0xFF) return ChargerJpeg(AOctets);
  } catch (const std::exception&) {
  }
  return nullptr;
}

std::unique_ptr<TImage> ChargerImageWicDepuisFichier(const std::string& ANomFichier) {
  std::ifstream LFichier(ANomFichier, std::ios::binary | std::ios::ate);
  if (!LFichier) return nullptr;
  const std::streamoff LTaille = LFichier.tellg();
  if (LTaille <= 0 || LTaille > KOctetsMaxImage) return nullptr;
  std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
  LFichier.seekg(0);
  if (!LFichier.read(reinterpret_cast<char*>(LOctets.data()), LTaille)) return nullptr;
  return ChargerImageDepuisOctets(LOctets);
}

std::unique_ptr<TImage> ChargerImageWicDepuisFlux(TFlux* AFlux) {
  if (!AFlux) return nullptr;
  const int64_t LTaille = AFlux->Taille();
  if (LTaille <= 0 || LTaille > KOctetsMaxImage) return nullptr;
  std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
  AFlux->SetPosition(0);
  if (AFlux->Lire(LOctets.data(), LTaille) != LTaille) return nullptr;
  return ChargerImageDepuisOctets(LOctets);
}

std::vector<uint8_t> EncoderPng(const TImage& AImage) {
  if (AImage.Vide()) throw EWriteError("Image vide");
  cairo_surface_t* LSurface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(AImage.Pixels())), CAIRO_FORMAT_ARGB32, AImage.Largeur(),
      AImage.Hauteur(), AImage.Largeur() * 4);
  std::vector<uint8_t> LOctets;
  const cairo_status_t LStatut = cairo_surface_write_to_png_stream(LSurface, EcrireDansVecteur, &LOctets);
  cairo_surface_destroy(LSurface);
  if (LStatut != CAIRO_STATUS_SUCCESS) throw EWriteError(std::string("Écriture PNG : ") + cairo_status_to_string(LStatut));
  return LOctets;
}

std::vector<uint8_t> EncoderJpeg(const TImage& AImage, int AQualite) {
  if (AImage.Vide()) throw EWriteError("Image vide");
  // JPEG has no transparency: transparent parts come out white, as on paper.
  std::vector<uint8_t> LLignes(size_t(AImage.Largeur()) * AImage.Hauteur() * 3);
  for (size_t I = 0, N = size_t(AImage.Largeur()) * AImage.Hauteur(); I < N; ++I) {
    const uint32_t P = AImage.Pixels()[I];
    const uint32_t LBlanc = 255 - (P >> 24);
    LLignes[I * 3] = uint8_t(((P >> 16) & 255) + LBlanc);
    LLignes[I * 3 + 1] = uint8_t(((P >> 8) & 255) + LBlanc);
    LLignes[I * 3 + 2] = uint8_t((P & 255) + LBlanc);
  }
  unsigned char* LTampon = nullptr;
  unsigned long LTaille = 0;
  const bool LOk = EncoderJpegBrut(AImage, AQualite, LTampon, LTaille, LLignes);
  std::vector<uint8_t> LOctets;
  if (LOk && LTampon) LOctets.assign(LTampon, LTampon + LTaille);
  std::free(LTampon);
  if (!LOk) throw EWriteError("Écriture JPEG impossible");
  return LOctets;
}

std::vector<uint8_t> EncoderImage(const TImage& AImage) {
  return AImage.Format == fiJpeg ? EncoderJpeg(AImage) : EncoderPng(AImage);
}

void FixerFormatImageWic(TImage* AImage, TypeFormatImage AFormat) {
  if (AImage && AImage->Format != fiAutre) AImage->Format = AFormat;
}

TImage Reechantillonner(const TImage& AImage, int32_t ALargeur, int32_t AHauteur, TypeInterpolationImage AInterpolation) {
  if (ALargeur < 1 || AHauteur < 1 || AImage.Vide())
    throw EArgumentInvalide(Formater("Taille d'image refusée : %d x %d", {ALargeur, AHauteur}));
  TImage LResultat(ALargeur, AHauteur);
  LResultat.Format = AImage.Format;
  const auto LColonnes = Contributions(AImage.Largeur(), ALargeur, AInterpolation);
  const auto LLignes = Contributions(AImage.Hauteur(), AHauteur, AInterpolation);
  // Horizontal pass, into four float channels per sample.
  const size_t LLargeurInter = size_t(ALargeur) * 4;
  std::vector<float> LInter(LLargeurInter * size_t(AImage.Hauteur()));
  for (int32_t Y = 0; Y < AImage.Hauteur(); ++Y) {
    const uint32_t* LSource = AImage.Pixels() + size_t(Y) * size_t(AImage.Largeur());
    float* LCible = &LInter[size_t(Y) * LLargeurInter];
    for (int32_t X = 0; X < ALargeur; ++X) {
      const TContribution& C = LColonnes[size_t(X)];
      float A = 0, R = 0, G = 0, B = 0;
      for (size_t K = 0; K < C.Poids.size(); ++K) {
        const uint32_t P = LSource[size_t(C.Debut) + K];
        const float W = C.Poids[K];
        A += W * float(P >> 24);
        R += W * float((P >> 16) & 255);
        G += W * float((P >> 8) & 255);
        B += W * float(P & 255);
      }
      float* S = LCible + size_t(X) * 4;
      S[0] = A, S[1] = R, S[2] = G, S[3] = B;
    }
  }
  // Vertical pass, whole rows at a time.
  std::vector<float> LSomme(LLargeurInter);
  for (int32_t Y = 0; Y < AHauteur; ++Y) {
    const TContribution& C = LLignes[size_t(Y)];
    std::fill(LSomme.begin(), LSomme.end(), 0.0f);
    for (size_t K = 0; K < C.Poids.size(); ++K) {
      const float* LLigne = &LInter[(size_t(C.Debut) + K) * LLargeurInter];
      const float W = C.Poids[K];
      for (size_t I = 0; I < LLargeurInter; ++I) LSomme[I] += W * LLigne[I];
    }
    uint32_t* LCible = LResultat.Pixels() + size_t(Y) * size_t(ALargeur);
    for (int32_t X = 0; X < ALargeur; ++X) {
      const float* S = &LSomme[size_t(X) * 4];
      const uint8_t A = Octet(S[0]);
      // Premultiplied: overshoot of the cubic kernel must not give a colour above its opacity.
      LCible[X] = (uint32_t(A) << 24) | (uint32_t(std::min(Octet(S[1]), A)) << 16) |
                  (uint32_t(std::min(Octet(S[2]), A)) << 8) | std::min(Octet(S[3]), A);
    }
  }
  return LResultat;
}

bool RedimensionnerImageWic(TImage* AImage, int32_t ALargeur, int32_t AHauteur, TypeInterpolationImage AInterpolation) {
  if (!AImage || AImage->Vide()) return false;
  if (AImage->Largeur() == ALargeur && AImage->Hauteur() == AHauteur) return false;
  if (ALargeur < 1 || AHauteur < 1) throw EErreurImage(MessageErreurWic(KErreurImageParametre));
  if (!TailleImageAdmise(ALargeur, AHauteur)) throw EErreurImage(MessageErreurWic(KErreurImageDepassement));
  if (RestrictionsApiWindows().BitmapScalerNonSupporte) {
    // Without the scaler the picture is drawn stretched onto one of the new size.
    TImage LEtiree(ALargeur, AHauteur);
    LEtiree.Format = AImage->Format;
    DessinerEtire(*AImage, LEtiree);
    *AImage = std::move(LEtiree);
    return false;
  }
  *AImage = Reechantillonner(*AImage, ALargeur, AHauteur, AInterpolation);
  return true;
}

bool RedimensionnerImageWicLargeur(TImage* AImage, int32_t ALargeur, TypeInterpolationImage AInterpolation) {
  if (!AImage || AImage->Vide()) return false;
  const double LHauteur = double(AImage->Hauteur()) / AImage->Largeur() * ALargeur;
  return RedimensionnerImageWic(AImage, ALargeur, int32_t(std::nearbyint(LHauteur)), AInterpolation);
}

bool RedimensionnerImageWicHauteur(TImage* AImage, int32_t AHauteur, TypeInterpolationImage AInterpolation) {
  if (!AImage || AImage->Vide()) return false;
  const double LLargeur = double(AImage->Largeur()) / AImage->Hauteur() * AHauteur;
  return RedimensionnerImageWic(AImage, int32_t(std::nearbyint(LLargeur)), AHauteur, AInterpolation);
}

bool AjusterImageWic(TImage* AImage, int32_t ALargeurBoite, int32_t AHauteurBoite, TypeInterpolationImage AInterpolation) {
  if (!AImage || AImage->Vide() || ALargeurBoite < 1 || AHauteurBoite < 1) return false;
  if (double(AImage->Largeur()) / ALargeurBoite < double(AImage->Hauteur()) / AHauteurBoite)
    return RedimensionnerImageWicHauteur(AImage, AHauteurBoite, AInterpolation);
  return RedimensionnerImageWicLargeur(AImage, ALargeurBoite, AInterpolation);
}

bool RedimensionnerPng(TImage* AImage, int32_t ALargeur, int32_t AHauteur) {
  if (!AImage || AImage->Vide() || ALargeur < 2 || AHauteur < 2) return false;
  if (AImage->Largeur() == ALargeur && AImage->Hauteur() == AHauteur) return false;
  return RedimensionnerImageWic(AImage, ALargeur, AHauteur, iiCubique);
}

bool AjusterImage(TImage* AImage, int32_t ALargeur, int32_t AHauteur) {
  if (!AImage || AImage->Vide() || ALargeur < 2 || AHauteur < 2) return false;
  if (AImage->Largeur() == ALargeur && AImage->Hauteur() == AHauteur) return false;
  return AjusterImageWic(AImage, ALargeur, AHauteur, iiCubique);
}

std::string MessageErreurWic(uint32_t ACode) {
  struct TNomCode {
    uint32_t Code;
    const char* Nom;
  };
  static constexpr TNomCode KNoms[] = {
      {0x80004001, "WINCODEC_ERR_NOTIMPLEMENTED"}, {0x80004004, "WINCODEC_ERR_ABORTED"},
      {0x80004005, "WINCODEC_ERR_GENERIC_ERROR"}, {0x80070005, "WINCODEC_ERR_ACCESSDENIED"},
      {0x8007000E, "WINCODEC_ERR_OUTOFMEMORY"}, {0x80070057, "WINCODEC_ERR_INVALIDPARAMETER"},
      {0x80070216, "WINCODEC_ERR_VALUEOVERFLOW"}, {0x88982F04, "WINCODEC_ERR_WRONGSTATE"},
      {0x88982F05, "WINCODEC_ERR_VALUEOUTOFRANGE"}, {0x88982F07, "WINCODEC_ERR_UNKNOWNIMAGEFORMAT"},
      {0x88982F0B, "WINCODEC_ERR_UNSUPPORTEDVERSION"}, {0x88982F0C, "WINCODEC_ERR_NOTINITIALIZED"},
      {0x88982F0D, "WINCODEC_ERR_ALREADYLOCKED"}, {0x88982F40, "WINCODEC_ERR_PROPERTYNOTFOUND"},
      {0x88982F41, "WINCODEC_ERR_PROPERTYNOTSUPPORTED"}, {0x88982F42, "WINCODEC_ERR_PROPERTYSIZE"},
      {0x88982F43, "WINCODEC_ERR_CODECPRESENT"}, {0x88982F44, "WINCODEC_ERR_CODECNOTHUMBNAIL"},
      {0x88982F45, "WINCODEC_ERR_PALETTEUNAVAILABLE"}, {0x88982F46, "WINCODEC_ERR_CODECTOOMANYSCANLINES"},
      {0x88982F48, "WINCODEC_ERR_INTERNALERROR"}, {0x88982F49, "WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS"},
      {0x88982F50, "WINCODEC_ERR_COMPONENTNOTFOUND"}, {0x88982F51, "WINCODEC_ERR_IMAGESIZEOUTOFRANGE"},
      {0x88982F52, "WINCODEC_ERR_TOOMUCHMETADATA"}, {0x88982F60, "WINCODEC_ERR_BADIMAGE"},
      {0x88982F61, "WINCODEC_ERR_BADHEADER"}, {0x88982F62, "WINCODEC_ERR_FRAMEMISSING"},
      {0x88982F63, "WINCODEC_ERR_BADMETADATAHEADER"}, {0x88982F70, "WINCODEC_ERR_BADSTREAMDATA"},
      {0x88982F71, "WINCODEC_ERR_STREAMWRITE"}, {0x88982F72, "WINCODEC_ERR_STREAMREAD"},
      {0x88982F73, "WINCODEC_ERR_STREAMNOTAVAILABLE"}, {0x88982F80, "WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT"},
      {0x88982F81, "WINCODEC_ERR_UNSUPPORTEDOPERATION"}, {0x88982F8A, "WINCODEC_ERR_INVALIDREGISTRATION"},
      {0x88982F8B, "WINCODEC_ERR_COMPONENTINITIALIZEFAILURE"}, {0x88982F8C, "WINCODEC_ERR_INSUFFICIENTBUFFER"},
      {0x88982F8D, "WINCODEC_ERR_DUPLICATEMETADATAPRESENT"}, {0x88982F8E, "WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE"},
      {0x88982F8F, "WINCODEC_ERR_UNEXPECTEDSIZE"}, {0x88982F90, "WINCODEC_ERR_INVALIDQUERYREQUEST"},
      {0x88982F91, "WINCODEC_ERR_UNEXPECTEDMETADATATYPE"}, {0x88982F92, "WINCODEC_ERR_REQUESTONLYVALIDATMETADATAROOT"},
      {0x88982F93, "WINCODEC_ERR_INVALIDQUERYCHARACTER"}, {0x88982F94, "WINCODEC_ERR_WIN32ERROR"},
      {0x88982F95, "WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"}, {0x88982F96, "WINCODEC_ERR_INVALIDJPEGSCANINDEX"},
      {2200, "FACILITY_WINCODEC_ERR"}, {8192, "WINCODEC_ERR_BASE"}};
  const char* LNom = "Unknown WinCodec Error";
  for (const TNomCode& N : KNoms)
    if (N.Code == ACode) LNom = N.Nom;
  return Formater("Erreur lors de l'utilisation de windowscodecs.dll (ERR %s)", {LNom});
}

}  // namespace qv
