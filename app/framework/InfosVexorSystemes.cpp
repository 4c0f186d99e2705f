#include "app/framework/InfosVexorSystemes.h"

#include "app/framework/InformationApplication.h"
#include "platform/MagasinParametres.h"

namespace qv {

TypeInfosVexorSystemes InfosVexorSystemes(TypePaysDistribution APays, const std::string& AFichierReglages) {
  using platform::TMagasinParametres;
  const TMagasinParametres LReglages = AFichierReglages.empty()
                                           ? TMagasinParametres::Standard(platform::TypePorteeParametres::Machine)
                                           : TMagasinParametres(AFichierReglages);
  const std::string LCle = "SOFTWARE\\Vexor Systemes\\InfosVexorSystemes\\" + CodePaysDistribution(APays);
  const auto Lire = [&](const std::string& ANom, const std::string& ADefaut = {}) {
    return LReglages.LireValeur(LCle, ANom).value_or(ADefaut);
  };
  const std::string LSite = "https://" + HoteSiteWeb();
  TypeInfosVexorSystemes L;
  L.Nom = Lire("Nom");
  L.Adresse1 = Lire("Adresse1");
  L.Adresse2 = Lire("Adresse2");
  L.SiteWEB = Lire("SiteWEB", LSite);
  L.Telephone = Lire("Telephone");
  L.Fax = Lire("Fax");
  L.FaxCode = Lire("FaxCode");
  for (size_t I = 0; I < L.AdresseMailSAV.size(); ++I) {
    const std::string LGenre = CodeGenreApplication(static_cast<TypeGenreApplicationVexor>(I));
    L.AdresseMailSAV[I] = Lire("AdresseMailSAV." + LGenre);
    L.AdresseMailCode[I] = Lire("AdresseMailCode." + LGenre);
  }
  L.SiteWEBML = Lire("SiteWEBML");
  L.UrlAssistance = Lire("UrlAssistance", LSite + "/assistance/v1/");
  L.UrlServiceWebRGPD = Lire("UrlServiceWebRGPD");
  switch (APays) {
    case FRANCE:
    case SUISSE:
    case ALLEMAGNE:
    case ANGLETERRE:
    case MAROC:
    case USA: L.UrlServiceSAV = LSite + "/FR/InterventionSAVClient.asmx"; break;
    case ITALIE: L.UrlServiceSAV = LSite + "/IT/InterventionSAVClient.asmx"; break;
    default: break;
  }
  return L;
}

}  // namespace qv
