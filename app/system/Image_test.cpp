#include "app/system/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <random>

#include "app/system/ImagePng.h"
#include "app/system/Ressources.h"
#include "core/base/Flux.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

TImage Damier(int32_t W, int32_t H) {
  TImage L(W, H);
  for (int32_t Y = 0; Y < H; ++Y)
    for (int32_t X = 0; X < W; ++X)
      L.SetPixel(X, Y, ((X / 3 + Y / 3) % 2) ? PixelDeCouleur(CouleurHexa(0x1452D2)) : PixelDeCouleur(clWhite, 128));
  return L;
}

// Rewrites the big-endian 32-bit value at APosition and the CRC of the chunk that holds it.
void ModifierChunkPng(std::vector<uint8_t>& APng, size_t APosition, uint32_t AValeur, size_t ADebutChunk, size_t ALongueur) {
  for (int I = 0; I < 4; ++I) APng[APosition + size_t(I)] = uint8_t(AValeur >> (24 - 8 * I));
  const uint32_t LCrc = uint32_t(crc32(0, &APng[ADebutChunk + 4], uInt(ALongueur + 4)));
  for (int I = 0; I < 4; ++I) APng[ADebutChunk + 8 + ALongueur + size_t(I)] = uint8_t(LCrc >> (24 - 8 * I));
}

// Our PNG read back by an independent reader: chunks, CRCs, header and inflated size.
TEST(Image, PngLuParUnLecteurPython) {
  const TImage LImage = Damier(37, 21);
  const std::vector<uint8_t> LPng = EncoderPng(LImage);
  const std::string LScript =
      "import sys, struct, zlib\n"
      "d = sys.stdin.buffer.read()\n"
      "assert d[:8] == bytes([137, 80, 78, 71, 13, 10, 26, 10])\n"
      "p, idat, noms = 8, b'', []\n"
      "while p < len(d):\n"
      "  n, t = struct.unpack('>I4s', d[p:p + 8])\n"
      "  corps = d[p + 8:p + 8 + n]\n"
      "  assert struct.unpack('>I', d[p + 8 + n:p + 12 + n])[0] == zlib.crc32(t + corps)\n"
      "  noms.append(t)\n"
      "  if t == b'IHDR': w, h, prof, genre = struct.unpack('>IIBB', corps[:10])\n"
      "  if t == b'IDAT': idat += corps\n"
      "  p += 12 + n\n"
      "assert noms[0] == b'IHDR' and noms[-1] == b'IEND'\n"
      "brut = zlib.decompress(idat)\n"
      "assert len(brut) == h * (1 + w * 4) and prof == 8 and genre == 6\n"
      "print(w, h)\n";
  EXPECT_EQ(test::EnTexte(test::ExecuterOutil("python3 -c \"" + LScript + "\"", LPng)), "37 21\n");

  const std::unique_ptr<TImage> LRelue = ChargerImageDepuisOctets(LPng);
  ASSERT_TRUE(LRelue);
  EXPECT_EQ(LRelue->Format, fiPng);
  ASSERT_EQ(LRelue->Largeur(), 37);
  for (int32_t Y = 0; Y < 21; ++Y)
    for (int32_t X = 0; X < 37; ++X) EXPECT_NEAR(int(LRelue->Pixel(X, Y) >> 24), int(LImage.Pixel(X, Y) >> 24), 1);
  EXPECT_EQ(LRelue->Pixel(3, 0), PixelDeCouleur(CouleurHexa(0x1452D2)));
}

TEST(Image, JpegAllerRetour) {
  TImage LImage(64, 48, PixelDeCouleur(CouleurHexa(0x336699)));
  LImage.Format = fiJpeg;
  const std::vector<uint8_t> LJpeg = EncoderImage(LImage);
  ASSERT_GT(LJpeg.size(), 2u);
  EXPECT_EQ(LJpeg[0], 0xFF);
  EXPECT_EQ(LJpeg[1], 0xD8);
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(LJpeg.data()), LJpeg.size()));
  LFlux.SetPosition(10);  // read from the start whatever the position
  const std::unique_ptr<TImage> LRelue = ChargerImageWicDepuisFlux(&LFlux);
  ASSERT_TRUE(LRelue);
  EXPECT_EQ(LRelue->Format, fiJpeg);
  EXPECT_EQ(LRelue->Largeur(), 64);
  EXPECT_EQ(LRelue->Hauteur(), 48);
  const TColor C = CouleurDePixel(LRelue->Pixel(30, 20));
  EXPECT_NEAR(Rouge(C), 0x33, 3);
  EXPECT_NEAR(Vert(C), 0x66, 3);
  EXPECT_NEAR(Bleu(C), 0x99, 3);
}

TEST(Image, ImagesRefuseesSansAllocation) {
  std::vector<uint8_t> LPng = EncoderPng(TImage(2, 2, PixelDeCouleur(clBlack)));
  // IHDR: length at 8, type at 12, width at 16, height at 20.
  std::vector<uint8_t> LLarge = LPng;
  ModifierChunkPng(LLarge, 16, 20000, 8, 13);
  EXPECT_FALSE(ChargerImageDepuisOctets(LLarge));
  std::vector<uint8_t> LGrande = LPng;
  ModifierChunkPng(LGrande, 16, 16384, 8, 13);
  ModifierChunkPng(LGrande, 20, 16384, 8, 13);  // 1 GiB decoded
  EXPECT_FALSE(ChargerImageDepuisOctets(LGrande));

  std::vector<uint8_t> LJpeg = EncoderJpeg(TImage(8, 8, PixelDeCouleur(clWhite)));
  for (size_t I = 2; I + 8 < LJpeg.size(); ++I)
    if (LJpeg[I] == 0xFF && LJpeg[I + 1] == 0xC0) {
      LJpeg[I + 5] = LJpeg[I + 7] = 0x7F;  // 32,520 × 32,520
      break;
    }
  EXPECT_FALSE(ChargerImageDepuisOctets(LJpeg));

  EXPECT_FALSE(ChargerImageDepuisOctets({}));
  EXPECT_FALSE(ChargerImageDepuisOctets(std::vector<uint8_t>(LPng.begin(), LPng.begin() + 40)));
  EXPECT_FALSE(ChargerImageWicDepuisFichier("/nonexistent/qv-image.png"));
  EXPECT_FALSE(ChargerImageWicDepuisFlux(nullptr));
  TFluxMemoire LVide;
  EXPECT_FALSE(ChargerImageWicDepuisFlux(&LVide));
  EXPECT_THROW(TImage(KCoteMaxImage + 1, 1), EArgumentInvalide);
}

// Mutated pictures are read or refused, never more. QV_GRAINE replays a seed,
// QV_IMAGES_MUTATIONS sets a longer run.
TEST(Image, OctetsMutesLusOuRefuses) {
  const char* LGraineTexte = std::getenv("QV_GRAINE");
  const uint32_t LGraine = LGraineTexte ? uint32_t(std::strtoul(LGraineTexte, nullptr, 10)) : std::random_device()();
  const char* LNombreTexte = std::getenv("QV_IMAGES_MUTATIONS");
  const int LNombre = LNombreTexte ? std::atoi(LNombreTexte) : 150;
  std::mt19937 LAlea(LGraine);
  TImage LSource = Damier(24, 16);
  const std::vector<uint8_t> LPng = EncoderPng(LSource);
  LSource.Format = fiJpeg;
  const std::vector<uint8_t> LJpeg = EncoderImage(LSource);
  for (int I = 0; I < LNombre; ++I) {
    std::vector<uint8_t> L = (I % 2) ? LPng : LJpeg;
    const int LChangements = 1 + int(LAlea() % 4);
    for (int K = 0; K < LChangements; ++K) L[8 + LAlea() % (L.size() - 8)] = uint8_t(LAlea());
    const std::unique_ptr<TImage> LImage = ChargerImageDepuisOctets(L);
    if (LImage) {
      ASSERT_TRUE(TailleImageAdmise(LImage->Largeur(), LImage->Hauteur())) << "graine " << LGraine;
    }
  }
}

TEST(Image, Reechantillonnage) {
  // Fant averages the covered pixels.
  TImage LQuatre(4, 4);
  for (int32_t Y = 0; Y < 4; ++Y)
    for (int32_t X = 0; X < 4; ++X) LQuatre.SetPixel(X, Y, PixelDeCouleur(RGBCouleur(uint8_t(X * 40), uint8_t(Y * 80), 0)));
  const TImage LDeux = Reechantillonner(LQuatre, 2, 2, iiFant);
  EXPECT_EQ(CouleurDePixel(LDeux.Pixel(1, 0)), RGBCouleur(100, 40, 0));
  EXPECT_EQ(CouleurDePixel(LDeux.Pixel(0, 1)), RGBCouleur(20, 200, 0));
  // The cubic kernel keeps a picture at its own size and a flat colour flat.
  const TImage LDamier = Damier(30, 20);
  const TImage LMeme = Reechantillonner(LDamier, 30, 20, iiCubique);
  for (int32_t Y = 0; Y < 20; ++Y)
    for (int32_t X = 0; X < 30; ++X) ASSERT_EQ(LMeme.Pixel(X, Y), LDamier.Pixel(X, Y));
  for (const auto& [W, H] : {std::pair{7, 5}, std::pair{61, 43}}) {
    const TImage LUnie = Reechantillonner(TImage(30, 20, PixelDeCouleur(CouleurHexa(0x808040))), W, H, iiCubique);
    for (int32_t Y = 0; Y < H; ++Y)
      for (int32_t X = 0; X < W; ++X) ASSERT_EQ(LUnie.Pixel(X, Y), PixelDeCouleur(CouleurHexa(0x808040)));
    // Premultiplied pixels stay valid where the kernel overshoots.
    const TImage LR = Reechantillonner(LDamier, W, H, iiCubique);
    for (int32_t Y = 0; Y < H; ++Y)
      for (int32_t X = 0; X < W; ++X) {
        const uint32_t P = LR.Pixel(X, Y);
        ASSERT_LE((P >> 16) & 255, P >> 24);
        ASSERT_LE(P & 255, P >> 24);
      }
  }
}

TEST(Image, RedimensionnementsEtErreurs) {
  TImage L(400, 100, PixelDeCouleur(clWhite));
  EXPECT_FALSE(RedimensionnerImageWic(nullptr, 10, 10, iiCubique));
  EXPECT_FALSE(RedimensionnerImageWic(&L, 400, 100, iiCubique));
  EXPECT_TRUE(RedimensionnerImageWicLargeur(&L, 150, iiFant));
  EXPECT_EQ(L.Hauteur(), 38);  // 37.5 rounded to even
  EXPECT_TRUE(AjusterImageWic(&L, 1000, 1000, iiCubique));
  EXPECT_EQ(L.Largeur(), 1000);
  EXPECT_FALSE(RedimensionnerPng(&L, 1, 50));
  EXPECT_TRUE(AjusterImage(&L, 100, 100));
  EXPECT_EQ(L.Hauteur(), 25);
  try {
    RedimensionnerImageWic(&L, 20000, 10, iiCubique);
    FAIL();
  } catch (const EErreurImage& E) {
    EXPECT_EQ(E.Message(), "Erreur lors de l'utilisation de windowscodecs.dll (ERR WINCODEC_ERR_VALUEOVERFLOW)");
  }
  const struct {
    uint32_t Code;
    const char* Nom;
  } KCodes[] = {{0x80004005, "WINCODEC_ERR_GENERIC_ERROR"}, {0x88982F50, "WINCODEC_ERR_COMPONENTNOTFOUND"},
                {2200, "FACILITY_WINCODEC_ERR"},          {8192, "WINCODEC_ERR_BASE"},
                {1, "Unknown WinCodec Error"}};
  for (const auto& K : KCodes)
    EXPECT_EQ(MessageErreurWic(K.Code), std::string("Erreur lors de l'utilisation de windowscodecs.dll (ERR ") + K.Nom + ")");
}

class ImagePng : public ::testing::Test {
protected:
  void TearDown() override {
    DefinirResolutionEcran(96);
    DefinirModeDaltonien(false);
    DefinirVariantesDaltoniennes({});
    SupprimerRessource("PNG", "DaltonienlogoQVBandeauNotif");
  }
};

TEST_F(ImagePng, RessourceAgrandieSelonLaResolution) {
  const auto L96 = ChargerPngRessource("logoQVBandeauNotif");
  EXPECT_EQ(L96->FImage.Largeur(), 240);
  EXPECT_FALSE(L96->FUpscaled);
  EXPECT_EQ(L96->FUpscaleCnt, 1);
  DefinirResolutionEcran(144);
  const auto L144 = ChargerPngRessource("logoQVBandeauNotif");
  EXPECT_TRUE(L144->FUpscaled);
  EXPECT_EQ(L144->FImage.Largeur(), 360);
  EXPECT_EQ(L144->FImage.Hauteur(), 72);
  EXPECT_EQ(L144->FNomRessource, "logoQVBandeauNotif");
  EXPECT_EQ(L144->CloneDPI()->FImage.Largeur(), 360);

  const auto LAbsente = ChargerPngRessource("introuvable");
  EXPECT_EQ(LAbsente->FImage.Largeur(), 20);
  EXPECT_EQ(LAbsente->FImage.Pixel(10, 10), PixelDeCouleur(CouleurHexa(0xFF0000)));
  EXPECT_FALSE(ChargerImageJPEGDepuisRessource("logoQVBandeauNotif"));
}

TEST_F(ImagePng, VarianteDaltonienne) {
  EnregistrerRessource("PNG", "DaltonienlogoQVBandeauNotif", EncoderPng(TImage(10, 10, PixelDeCouleur(clBlack))));
  DefinirVariantesDaltoniennes({"TVXPngImage-#logoQVBandeauNotif"});
  EXPECT_EQ(ChargerPngRessource("logoQVBandeauNotif")->FImage.Largeur(), 240);
  DefinirModeDaltonien(true);
  EXPECT_EQ(ChargerPngRessource("logoQVBandeauNotif")->FImage.Largeur(), 10);
  DefinirVariantesDaltoniennes({});
  EXPECT_EQ(ChargerPngRessource("logoQVBandeauNotif")->FImage.Largeur(), 240);
}

}  // namespace
}  // namespace qv
