#include "web/configuration/CompatibiliteVersion.h"

#include "core/base/Formater.h"
#include "core/base/InformationApplication.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

namespace {

bool DansEnsemble(uint32_t AEnsemble, uint32_t AOrdinal) { return AOrdinal < 32 && (AEnsemble >> AOrdinal & 1) != 0; }

// Step 2's fourth numbers: a version without one counts as 0 there.
int64_t QuatriemeNumero(const TypeVersion& AVersion) { return AVersion.Numeros.size() > 3 ? AVersion.Numeros[3] : 0; }

}  // namespace

TypeCompatibiliteApplications VerifierCompatibiliteVersion(const TEnvoiHost& AHost, size_t ANombreNumeros, int32_t AToleranceAvance,
                                                           int32_t AToleranceRetard, uint32_t AProduits, uint32_t AApplications,
                                                           TypeCauseIncompatibiliteApplication& ACause) {
  const TRef<IInformationApplication> LInformation = TSingletonDictionnaireExtensions::Get<IInformationApplication>();
  const TypeVersion LPropre = LInformation->GetVersion();
  const TypeVersion& LPair = AHost.FVersion;
  bool W = TypeVersion::Create(LPropre, ANombreNumeros) == TypeVersion::Create(LPair, ANombreNumeros);
  if (!W && (AToleranceAvance > 0 || AToleranceRetard > 0) && TypeVersion::Create(LPropre, 3) == TypeVersion::Create(LPair, 3)) {
    const int64_t D = QuatriemeNumero(LPair) - QuatriemeNumero(LPropre);
    W = D <= 0 ? !(AToleranceRetard <= 0 || AToleranceRetard < -D) : !(AToleranceAvance <= 0 || AToleranceAvance < D);
  }
  const bool B = TypeVersion::Create(LPropre, 2) == TypeVersion::Create(LPair, 2);
  const bool S = LInformation->GetPaysDistribution() == AHost.FPaysDeDistribution;
  const bool A = (AHost.FGenreApplication == DIZ_ServeurDonnees || AHost.FGenreApplication == DIZ_Relais ||
                  AHost.FGenreApplication == DIZ_Controleur) &&
                 DansEnsemble(AApplications, static_cast<uint32_t>(AHost.FGenreApplication));
  if (!DansEnsemble(AProduits, static_cast<uint32_t>(AHost.FGenreProduit))) {
    ACause = CIA_ProduitsIncompatibles;
    return CA_ApplicationsIncompatibles;
  }
  if (A && S && B) {
    if (LPropre == LPair) return CA_MiseAJourInutile;
    if (W) return LPropre < LPair ? CA_MiseAJourPossible : CA_VersionsCompatibles;
    ACause = CIA_VersionsIncompatibles;
    return LPropre < LPair ? CA_MiseAJourObligatoire : CA_VersionsIncompatibles;
  }
  ACause = !A ? CIA_ApplicationsIncompatibles : !S ? CIA_DistributionsIncompatibles : CIA_VersionsIncompatibles;
  return CA_ApplicationsIncompatibles;
}

std::string TexteCompatibiliteApplications(uint8_t ACompatibilite) {
  static const char* const KTextes[] = {"Mise à jour inutile",    "Mise à jour possible",   "Mise à jour obligatoire",
                                        "Versions compatibles",   "Versions incompatibles", "Applications incompatibles"};
  return ACompatibilite < std::size(KTextes) ? KTextes[ACompatibilite] : "???";
}

std::string TexteCauseIncompatibilite(uint8_t ACompatibilite, uint8_t ACause) {
  if (ACause == CIA_AucuneIncompatibilite || ACompatibilite == CA_MiseAJourInutile || ACompatibilite == CA_MiseAJourPossible ||
      ACompatibilite == CA_VersionsCompatibles)
    return {};
  static const char* const KTextes[] = {"", "(Produits incompatibles)", "(Applications incompatibles)", "(Distributions incompatibles)",
                                        "(Versions incompatibles)"};
  return ACause < std::size(KTextes) ? KTextes[ACause] : Formater("(%d)", {static_cast<int32_t>(ACause)});
}

}  // namespace qv
