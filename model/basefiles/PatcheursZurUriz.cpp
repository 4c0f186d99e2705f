#include "model/basefiles/PatcheursZurUriz.h"

#include "core/base/OptionsLibrairies.h"

namespace qv {

void TRapportPatcheur::Ajouter(const TEntreeLog& AEntree, TClassXiCS AClasseXi, uint32_t AIdent) {
  TInfoLog& L = FDict[AEntree];
  L.ClasseXi = AClasseXi;
  L.Idents.push_back(AIdent);
}

TListePatcheursZurUriz::TListePatcheursZurUriz(TBaseXi* ABaseXi, TypeVersion AVersionLue, uint8_t AProduit,
                                               uint8_t AReglage, uint8_t ALectureFlux)
    : TAvecInterfaces(true), FVersionLue(std::move(AVersionLue)), FProduit(AProduit), FReglage(AReglage),
      FLectureFlux(ALectureFlux) {
  FBaseXi = ABaseXi;
}

TListePatcheursZurUriz::~TListePatcheursZurUriz() { TObjet::Liberer(FRapport); }

void TListePatcheursZurUriz::AfterConstruction() {
  TAvecInterfaces::AfterConstruction();
  // Virtual calls reach the descendant only once it is whole.
  AffecterBase(FBaseXi);
  DeclarerPatcheurs();
  FRapport = Creer<TRapportPatcheur>();
}

void TListePatcheursZurUriz::AjouterPatcheur(TypeProduitsVexorSystemes AProduits, TypeVersion AVersionMin,
                                             TypeVersion AVersionMax, TypeOptionsApplicationPatch AOptions,
                                             TypeProcedurePatch AFctPatch) {
  FPatcheurs.push_back({AProduits, std::move(AVersionMin), std::move(AVersionMax), AOptions, std::move(AFctPatch)});
}

void TListePatcheursZurUriz::AjouterPatcheur(TypeProduitsVexorSystemes AProduits, TypeOptionsApplicationPatch AOptions,
                                             TypeProcedurePatch AFctPatch) {
  AjouterPatcheur(AProduits, {}, {}, AOptions, std::move(AFctPatch));
}

bool TListePatcheursZurUriz::DoitAppliquer(const TypePatcheur& APatcheur, bool AConversion) const {
  if (FProduit > static_cast<uint8_t>(PVX_CONSOLEHEBKRT)) return false;
  if (!APatcheur.Produits.Contient(static_cast<TypeProduitVexorSystemes>(FProduit))) return false;
  if (APatcheur.Options.Contient(OAP_DebugSeulement) && !GOptionsLibrairies.debug) return false;
  const bool LSansVersion = APatcheur.VersionMin.Numeros.empty() && APatcheur.VersionMax.Numeros.empty();
  const bool LSurConversion = APatcheur.Options.Contient(OAP_SurConversionBase);
  if (LSansVersion) return !LSurConversion || AConversion;
  const bool LDansIntervalle = FVersionLue >= APatcheur.VersionMin && FVersionLue < APatcheur.VersionMax;
  return LDansIntervalle || (LSurConversion && AConversion);
}

TRef<IResultat> TListePatcheursZurUriz::Appliquer(bool AConversion) {
  for (const TypePatcheur& L : FPatcheurs) {
    if (!DoitAppliquer(L, AConversion)) continue;
    FCompteurs = {0, 0};
    if (L.FctPatch) L.FctPatch();
  }
  if (!FResultat) return nullptr;
  TRef<IResultat> LResultat = InterfaceDe<IResultat>(Creer<TErreur>("------------------------------------"));
  LResultat->AjouterResultat(FResultat);
  return LResultat;
}

void AppliquerPatcheurs(IListePatcheursZurUriz* AListe, const TypeVersion& AVersionBase,
                        const TypeVersion& AVersionProduit, TRef<IResultat>& AResultat) {
  if (!AListe) return;
  const bool LConversion = TypeVersion::Create(AVersionBase, 3) < TypeVersion::Create(AVersionProduit, 3);
  TRef<IResultat> LPatchs = AListe->Appliquer(LConversion);
  AjouterErreur(LPatchs.Get(), AResultat, "PATCHS CORRECTIFS");
}

}  // namespace qv
