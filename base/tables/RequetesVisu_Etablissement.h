// The texts of an establishment that mail merge and exports show: name, address lines,
// postcode and town, contact details, national identifiers and genre.
#pragma once

#include <cstdint>
#include <string>

#include "base/parametres/RequetesXiQV.h"

namespace qv {

class TXiEtablissement;
class TXiGenreEtablissement;
class TXiLieu;

class TRequetesVisuEtablissement : public TRequetesXiQV {
  QV_CLASSE(TRequetesVisuEtablissement, TRequetesXiQV)
  TRequetesVisuEtablissement(TXiEtablissement* AEtablissements, TXiGenreEtablissement* AGenres, TXiLieu* ALieux)
      : FEtablissements(AEtablissements), FGenres(AGenres), FLieux(ALieux) {}

  // Line 1 to 4 of the address, deciphered; EArgumentInvalide for a missing establishment or
  // another line number.
  std::string AdresseEtablissement(uint32_t ANumero, int32_t ALigne) const;
  // The others answer an empty text for a missing establishment.
  std::string CodePostalEtablissement(uint32_t ANumero) const;
  std::string EmailEtablissement(uint32_t ANumero) const;
  std::string FaxEtablissement(uint32_t ANumero) const;
  std::string NomEtablissement(uint32_t ANumero) const;
  std::string VilleEtablissement(uint32_t ANumero) const;
  std::string RNEEtablissement(uint32_t ANumero) const;
  std::string SIRETEtablissement(uint32_t ANumero) const;
  std::string SiteInternetEtablissement(uint32_t ANumero) const;
  std::string TelephoneEtablissement(uint32_t ANumero) const;
  std::string LibelleGenreDeEtablissement(uint32_t ANumero) const;

private:
  TXiEtablissement* FEtablissements;  // not owned
  TXiGenreEtablissement* FGenres;     // not owned
  TXiLieu* FLieux;                    // not owned
};

}  // namespace qv
