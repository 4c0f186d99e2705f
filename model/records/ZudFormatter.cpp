#include "model/records/ZudFormatter.h"

#include <filesystem>

#include "core/base/Formater.h"
#include "core/base/FluxFichier.h"
#include "model/records/CommandeModification.h"

namespace qv {

TZudFormatter::TZudFormatter(IFormatter& AFormateur) : TAvecInterfaces(AFormateur.GetEncoding(), &AFormateur.GetStream(), false) {}

TRef<IResultat> TZudFormatter::LireDonnee(TCustomZudDonnee*& ADonnee) {
  ADonnee = nullptr;
  return nullptr;
}

TRef<IResultat> TZudFormatter::LireCommande(TCommandeModification*& ACommande) {
  ACommande = nullptr;
  return nullptr;
}

void TZudFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  if (TRef<IAvecAliasCommande> L = Interroger<IAvecAliasCommande>(AMetaInfo)) return TBinaryFormatter::EcrireMetaInfo(L->MetaInfoAlias().Get());
  TBinaryFormatter::EcrireMetaInfo(AMetaInfo);
}

TRef<IMetaInfo> TZudFormatter::LireMetaInfo() {
  TVerrouMetaInfo LVerrou;
  TRef<IMetaInfo> L = TBinaryFormatter::LireMetaInfo();
  TRef<IAliasCommande> LAlias = Interroger<IAliasCommande>(L);
  if (!LAlias) return L;
  TRef<IMetaInfo> LReelle = LAlias->MetaInfoReelle();
  if (!LReelle)
    throw Exception(Formater("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.", {L->GetNom()}));
  return LReelle;
}

void TListeZudFormatterClass::AfterConstruction() {
  TAvecInterfaces::AfterConstruction();
  DeclarerClasses();
}

TClasseZudFormatter TListeZudFormatterClass::ClassePourFormateur(IFormatter& AFormateur, const std::string& AExtension) {
  uint16_t LSignature = 0;
  TFlux& LFlux = AFormateur.GetStream();
  if (LFlux.Taille() >= 2) {
    const int64_t LPosition = LFlux.Position();
    LFlux.SetPosition(0);
    uint8_t L[2] = {0, 0};
    const bool LLu = LFlux.Lire(L, 2) == 2;
    LFlux.SetPosition(LPosition);
    if (LLu) LSignature = static_cast<uint16_t>(L[0] | (L[1] << 8));
  }
  for (TClasseZudFormatter C : Classes)
    if (C->AccepteSignature(LSignature, AExtension, AFormateur)) return C;
  return nullptr;
}

int32_t TListeZudFormatterClass::TesterFichier(const std::string& ANomFichier, TClasseZudFormatter& AClasse, TypeVersion& AVersion,
                                               uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) {
  AClasse = nullptr;
  std::error_code LErreur;
  if (!std::filesystem::exists(ANomFichier, LErreur)) return -3;
  try {
    TFluxFichier LFlux(ANomFichier, TypeModeFluxFichier::Lecture);
    std::unique_ptr<TBinaryFormatter, TLibererObjet> LFormateur(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    return TesterFormateur(*LFormateur, std::filesystem::path(ANomFichier).extension().string(), AClasse, AVersion, AProduit, AInfos);
  } catch (const std::exception&) {
    return -2;
  }
}

int32_t TListeZudFormatterClass::TesterFormateur(IFormatter& AFormateur, const std::string& AExtension, TClasseZudFormatter& AClasse,
                                                 TypeVersion& AVersion, uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) {
  AClasse = ClassePourFormateur(AFormateur, AExtension);
  if (!AClasse) return -1;
  TFlux& LFlux = AFormateur.GetStream();
  const int64_t LPosition = LFlux.Position();
  struct TRestaurer {
    TFlux& Flux;
    int64_t Position;
    ~TRestaurer() { Flux.SetPosition(Position); }
  } LRestaurer{LFlux, LPosition};
  std::unique_ptr<TZudFormatter, TLibererObjet> LFormateur(AClasse->Creer(AFormateur));
  const int32_t L = LFormateur->LireVersionEtInfosChiffrement(AVersion, AProduit, AInfos);
  if (L == 1 && (AVersion.Numeros.empty() || AVersion.Numeros[0] == 0)) return -1;
  return L;
}

}  // namespace qv
