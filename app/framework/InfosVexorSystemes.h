// The maker's contact data per distribution country: names, addresses, telephone numbers,
// mail addresses per kind of application and the addresses of its web services. The values
// are machine settings (none ship with the program); the sites' host is the setting
// "HoteSiteWeb" of the redirection pages.
#pragma once

#include <array>
#include <string>

#include "core/base/ProduitVexorSystemes.h"

namespace qv {

struct TypeInfosVexorSystemes {
  std::string Nom;
  std::string Adresse1;
  std::string Adresse2;
  std::string SiteWEB;
  std::string Telephone;
  std::string Fax;
  std::string FaxCode;
  std::array<std::string, GAV_ClientEchangeData + 1> AdresseMailSAV;
  std::array<std::string, GAV_ClientEchangeData + 1> AdresseMailCode;
  std::string SiteWEBML;
  std::string UrlAssistance;
  std::string UrlServiceWebRGPD;
  // The after-sales SOAP service of the country; empty where there is none.
  std::string UrlServiceSAV;
};

// Read from the settings key "SOFTWARE\Vexor Systemes\InfosVexorSystemes\<country code>",
// values named after the fields ("AdresseMailSAV.SERVEUR" for the kinds' addresses).
TypeInfosVexorSystemes InfosVexorSystemes(TypePaysDistribution APays, const std::string& AFichierReglages = {});

}  // namespace qv
