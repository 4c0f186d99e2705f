// Print-target options and their properties. Each class reads and writes its parent's
// properties first; a missing property leaves its field as it is.
#include "app/system/OptionsImpression.h"

#include <algorithm>
#include <cmath>

#include "app/system/DessinImp.h"

namespace qv {

namespace {

constexpr double KCentimetreParPouce = 0.3937007874015748;

// An ordinal read from a property: a value outside the enumeration gives ANeutre.
template <class E>
void LireOrdinal(const TProprietes& AProprietes, const std::string& AChemin, E& AValeur, int32_t AMax, E ANeutre) {
  if (!AProprietes.ProprieteExiste(AChemin)) return;
  const int32_t V = AProprietes.Get(AChemin, int32_t(AValeur));
  AValeur = V >= 0 && V <= AMax ? E(V) : ANeutre;
}

void LireBooleen(const TProprietes& AProprietes, const std::string& AChemin, bool& AValeur) {
  AValeur = AProprietes.Get(AChemin, AValeur);
}

}  // namespace

int32_t TMargesBase::EnPixels(int AIndice) const {
  const double V = Valeur(AIndice);
  const bool LHorizontal = AIndice % 2 == 0;
  switch (FUnite) {
    case impPixel: return int32_t(std::floor(V + 0.5));
    case impInch: {
      const TConvertisseurUnitesImp& C = ConvertisseurUnitesRequis();
      return LHorizontal ? C.InchesEnPixelsX(V) : C.InchesEnPixelsY(V);
    }
    default: {
      const TConvertisseurUnitesImp& C = ConvertisseurUnitesRequis();
      return LHorizontal ? C.CentimetresEnPixelsX(V) : C.CentimetresEnPixelsY(V);
    }
  }
}

void TMargesBase::SetEnPixels(int AIndice, int32_t APixels) {
  // The other values keep their length: they are converted to pixels first.
  if (FUnite != impPixel) {
    for (int I = 0; I < 4; ++I) FVals[size_t(I)] = EnPixels(I);
    FUnite = impPixel;
  }
  SetValeur(AIndice, APixels);
}

void TMargesBase::Assign(const TMargesBase& ASource) {
  FUnite = ASource.FUnite;
  FVals = ASource.FVals;
}

double TMarges::EnMillimetres(double ADim, bool AEstHorizontale) const {
  switch (FUnite) {
    case impCentimetre: return ADim * 10;
    case impInch: return ADim / KCentimetreParPouce * 10;
    default: {
      const TConvertisseurUnitesImp& C = ConvertisseurUnitesRequis();
      const int32_t LPixels = int32_t(std::floor(ADim + 0.5));
      return AEstHorizontale ? C.PixelsEcranXEnMillimetres(C.PixelsEnPixelsEcranX(LPixels))
                             : C.PixelsEcranYEnMillimetres(C.PixelsEnPixelsEcranY(LPixels));
    }
  }
}

void TRenduImage::SetLargeurDocumentPersonnalise(int32_t ALargeur) {
  FTailleDocumentPersonnalise.cx = std::clamp(ALargeur, FTailleMinDocPerso, FTailleMaxDocPerso);
}

void TRenduImage::SetHauteurDocumentPersonnalise(int32_t AHauteur) {
  FTailleDocumentPersonnalise.cy = std::clamp(AHauteur, FTailleMinDocPerso, FTailleMaxDocPerso);
}

void TOptionsCible::LireProps(const TProprietes& AProprietes) {
  LireBooleen(AProprietes, "UnDocumentParRessource", FUnDocumentParRessource);
}

void TOptionsCible::EcrireProps(TProprietes& AProprietes) const {
  AProprietes.Affecter("UnDocumentParRessource", FUnDocumentParRessource);
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
  FMargesNonImprimable.Assign(ASource.FMargesNonImprimable);
  FUnDocumentParRessource = ASource.FUnDocumentParRessource;
  FDeclencherAlerteCible = ASource.FDeclencherAlerteCible;
  FLimiteAlerteCible = ASource.FLimiteAlerteCible;
}

void TOptionsCibleImage::LireProps(const TProprietes& AProprietes) {
  TOptionsCible::LireProps(AProprietes);
  const bool LImbrique = AProprietes.ProprieteExiste("ImageHTML") &&
                         AProprietes.GetAvecException("ImageHTML").TypeProp == TProprietes::tvProprietes;
  const std::string LPrefixe = LImbrique ? "ImageHTML." : "";
  LireOrdinal(AProprietes, LPrefixe + "FormatDocument", FRenduImage.FFormatDocument, impPersonnalise, impA4);
  if (AProprietes.ProprieteExiste(LPrefixe + "TailleDocumentPersonnaliseX"))
    FRenduImage.SetLargeurDocumentPersonnalise(AProprietes.Get(LPrefixe + "TailleDocumentPersonnaliseX", int32_t(0)));
  if (AProprietes.ProprieteExiste(LPrefixe + "TailleDocumentPersonnaliseY"))
    FRenduImage.SetHauteurDocumentPersonnalise(AProprietes.Get(LPrefixe + "TailleDocumentPersonnaliseY", int32_t(0)));
  LireOrdinal(AProprietes, LPrefixe + "UniteDocumentPersonnalise", FRenduImage.FUniteDocumentPersonnalise, imgPixel, imgPixel);
}

void TOptionsCibleImage::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCible::EcrireProps(AProprietes);
  AProprietes.Affecter("FormatDocument", int32_t(FRenduImage.FFormatDocument));
  AProprietes.Affecter("TailleDocumentPersonnaliseX", FRenduImage.TailleDocumentPersonnalise().cx);
  AProprietes.Affecter("TailleDocumentPersonnaliseY", FRenduImage.TailleDocumentPersonnalise().cy);
  AProprietes.Affecter("UniteDocumentPersonnalise", int32_t(FRenduImage.FUniteDocumentPersonnalise));
}

void TOptionsCibleICAL::LireProps(const TProprietes& AProprietes) {
  TOptionsCibleImage::LireProps(AProprietes);
  LireBooleen(AProprietes, "AjoutDateNomFichier", FAjoutDateNomFichier);
  LireBooleen(AProprietes, "OuvertureDossier", FOuvertureDossier);
  LireBooleen(AProprietes, "IgnorerCalendrierVide", FIgnorerCalendrierVide);
  LireBooleen(AProprietes, "NomFichierAvecUID", FNomFichierAvecUID);
  LireBooleen(AProprietes, "NomFichierAvecCleUnique", FNomFichierAvecCleUnique);
  FRepertoire = AProprietes.Get("Repertoire", FRepertoire);
  LireBooleen(AProprietes, "AvecConseilDeClasse", FAvecConseilDeClasse);
}

void TOptionsCibleICAL::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCibleImage::EcrireProps(AProprietes);
  AProprietes.Affecter("AjoutDateNomFichier", FAjoutDateNomFichier);
  AProprietes.Affecter("OuvertureDossier", FOuvertureDossier);
  AProprietes.Affecter("IgnorerCalendrierVide", FIgnorerCalendrierVide);
  AProprietes.Affecter("NomFichierAvecUID", FNomFichierAvecUID);
  AProprietes.Affecter("NomFichierAvecCleUnique", FNomFichierAvecCleUnique);
  AProprietes.Affecter("Repertoire", FRepertoire);
  AProprietes.Affecter("AvecConseilDeClasse", FAvecConseilDeClasse);
}

}  // namespace qv
