// Resource pictures. The server has no screen: its resolution is 96 dpi unless set, so its
// pictures keep their size.
#include "app/system/ImagePng.h"

#include <algorithm>
#include <mutex>

#include "app/system/Ressources.h"
#include "core/base/Formater.h"
#include "core/base/TracePngEcran.h"

namespace qv {

namespace {

struct TEtatDaltonien {
  std::mutex Verrou;
  bool Actif = false;
  std::vector<std::string> Variantes;
};

TEtatDaltonien& EtatDaltonien() {
  static TEtatDaltonien LEtat;
  return LEtat;
}

}  // namespace

void TVXPngImage::LoadFromResourceNameNoDPI(const std::string& ANom) {
  std::unique_ptr<TImage> LImage = ChargerImageDepuisOctets(Ressource("PNG", ANom));
  if (!LImage || LImage->Format != fiPng) throw EReadError(Formater("Ressource PNG introuvable : %s", {ANom}));
  FImage = std::move(*LImage);
  FNomRessource = ANom;
}

void TVXPngImage::LoadFromResourceName(const std::string& ANom) {
  LoadFromResourceNameNoDPI(ANom);
  ++FUpscaleCnt;
  const int32_t LResolution = ResolutionEcran();
  if (LResolution > 96) {
    FUpscaled = true;
    RedimensionnerPng(&FImage, FImage.Largeur() * LResolution / 96, FImage.Hauteur() * LResolution / 96);
  }
}

std::unique_ptr<TVXPngImage> TVXPngImage::CloneDPI() const {
  auto LClone = std::make_unique<TVXPngImage>();
  const std::string LNom = FTraitement && !FTraitement->NomRessource().empty() ? FTraitement->NomRessource() : FNomRessource;
  LClone->LoadFromResourceName(LNom);
  LClone->FTraitement = FTraitement;
  LClone->ExecuterTraitement();
  return LClone;
}

void TVXPngImage::ExecuterTraitement() {
  if (!FTraitement || FImage.Vide()) return;
  TCanevasCairo LCanevas(FImage, ResolutionEcran());
  FTraitement->Executer(LCanevas, {0, 0, FImage.Largeur(), FImage.Hauteur()});
}

void TVXPngImage::Assign(const TVXPngImage& ASource) {
  FNomRessource = ASource.FNomRessource;
  FTraitement = ASource.FTraitement;
  FUpscaled = ASource.FUpscaled;
  FUpscaleCnt = ASource.FUpscaleCnt;
  FImage = ASource.FImage;
}

void TVXPngImage::Assign(const TImage& ASource) {
  FNomRessource.clear();
  FTraitement.reset();
  FUpscaled = false;
  FUpscaleCnt = 0;
  FImage = ASource;
}

TImage TVXPngImage::InitTransparentBitmap(TColor ACouleur) const {
  TImage LBitmap(FImage.Largeur(), FImage.Hauteur(), PixelDeCouleur(ACouleur));
  if (FImage.Vide()) return LBitmap;
  TCanevasCairo LCanevas(LBitmap);
  const TRect LRect{0, 0, FImage.Largeur(), FImage.Hauteur()};
  if (FUpscaled && !FNomRessource.empty())
    CloneDPI()->Draw(LCanevas, LRect);
  else
    Draw(LCanevas, LRect);
  return LBitmap;
}

void TVXPngImage::Draw(TCanevas& ACanevas, const TRect& ARect) const {
  if (!FNomRessource.empty()) TDebuggerListeImage::TraceImgRessource(FNomRessource);
  ACanevas.DessinerImage(ARect, FImage);
}

bool ModeDaltonien() {
  TEtatDaltonien& E = EtatDaltonien();
  std::lock_guard LGarde(E.Verrou);
  return E.Actif;
}

void DefinirModeDaltonien(bool AActif) {
  TEtatDaltonien& E = EtatDaltonien();
  std::lock_guard LGarde(E.Verrou);
  E.Actif = AActif;
}

std::vector<std::string> VariantesDaltoniennes() {
  TEtatDaltonien& E = EtatDaltonien();
  std::lock_guard LGarde(E.Verrou);
  return E.Variantes;
}

void DefinirVariantesDaltoniennes(std::vector<std::string> AVariantes) {
  TEtatDaltonien& E = EtatDaltonien();
  std::lock_guard LGarde(E.Verrou);
  E.Variantes = std::move(AVariantes);
}

std::unique_ptr<TVXPngImage> ChargerPngRessource(const std::string& ANom) {
  TDebuggerListeImage::TraceImgRessource(ANom);
  std::string LNom = ANom;
  if (ModeDaltonien()) {
    const std::vector<std::string> LVariantes = VariantesDaltoniennes();
    const std::string LCle = Formater("%s-#%s", {"TVXPngImage", ANom});
    if (std::find(LVariantes.begin(), LVariantes.end(), LCle) != LVariantes.end()) LNom = "Daltonien" + ANom;
  }
  auto LImage = std::make_unique<TVXPngImage>();
  try {
    LImage->LoadFromResourceName(LNom);
  } catch (const Exception&) {
    LImage->Assign(TImage(20, 20, PixelDeCouleur(CouleurHexa(0xFF0000))));
  }
  return LImage;
}

std::unique_ptr<TImage> ChargerBitmapRessource(const std::string& ANom) {
  return ChargerImageDepuisOctets(Ressource("BITMAP", ANom));
}

std::unique_ptr<TImage> ChargerImageJPEGDepuisRessource(const std::string& ANom) {
  std::unique_ptr<TImage> LImage = ChargerImageDepuisOctets(Ressource("JPEG", ANom));
  return LImage && LImage->Format == fiJpeg ? std::move(LImage) : nullptr;
}

}  // namespace qv
