// Establishments: the schools or sites a planning base describes, with their address,
// national identifiers, secretariat and logo. One of them is the base's own establishment,
// located or created when the base is loaded, which can never be deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Adresse.h"
#include "core/base/vocabulary/Sauvegarde.h"

namespace qv {

class TXiGenreEtablissement;
class TXiLieu;
class TXiLogo;
class TXiPays;
class TXiProvince;

struct TypeEtablissement {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t RangEtablissement = 0;
  TypeAdresse Adresse;
  uint32_t NumeroGenreEtablissement = 0;
  std::string NumeroRNE;
  std::string TelSecretariat;
  std::string Fax;
  bool Sensible = false;
  TypeOrigineConstruction OrigineConstruction = OC_NouvelleBase;
  std::string CheminExportationTorVeld;
  std::string NumeroHebergement;
  std::string AdresseSiteInternet;
  std::string NumeroSIRET;
  std::string EmailSecretariat;
  uint32_t NumeroLogo = 0;
  friend bool operator==(const TypeEtablissement&, const TypeEtablissement&) = default;
};
QV_ENREGISTREMENT(TypeEtablissement, Ident, Nom, RangEtablissement, Adresse, NumeroGenreEtablissement, NumeroRNE, TelSecretariat,
                  Fax, Sensible, OrigineConstruction, CheminExportationTorVeld, NumeroHebergement, AdresseSiteInternet,
                  NumeroSIRET, EmailSecretariat, NumeroLogo)
QV_TABLE_QV_EXTERNE(qv::TypeEtablissement)

class TXiEtablissement_Base : public TXiTableQV<TypeEtablissement> {
  QV_CLASSE(TXiEtablissement_Base, TXiClientServeur_)
  TXiEtablissement_Base(TXiGenreEtablissement* AGenres, TXiLieu* ALieux, TXiLogo* ALogos, TXiPays* APays,
                        TXiProvince* AProvinces);

  // 0 when no establishment has that code.
  uint32_t EtablissementDeRNE(const std::string& ANumeroRNE) const;
  std::vector<uint32_t> EtablissementsDeGenre(uint32_t ANumeroGenre) const;
  std::vector<uint32_t> EtablissementsDeLogo(uint32_t ANumeroLogo) const;
  TXiGenreEtablissement* GenresEtablissement() const { return FGenres; }
  TXiLieu* Lieux() const { return FLieux; }

private:
  TXiGenreEtablissement* FGenres;  // not owned
  TXiLieu* FLieux;                 // not owned
};

class TXiEtablissement : public TXiEtablissement_Base {
  QV_CLASSE(TXiEtablissement, TXiEtablissement_Base)
  TXiEtablissement(TXiGenreEtablissement* AGenres, TXiLieu* ALieux, TXiLogo* ALogos, TXiPays* APays, TXiProvince* AProvinces);

  // The base's own establishment, set when the base is loaded; 0 until then.
  uint32_t NumeroEtablissementBase = 0;

  bool PeutModifierArticle(uint32_t) override { return true; }
  void Vider() override;
  void InitialiserArticle(TypeEtablissement& ARecord) const override;

  uint32_t LogoDeEtablissement(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEtablissement::NumeroLogo); }
  std::string RNEDeEtablissement(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEtablissement::NumeroRNE); }
  // The name a new base gives its establishment.
  static std::string NomParDefaut();
  // The base establishment's name; NomParDefaut when it is unknown or has no name.
  std::string NomEtablissementBase() const;
};

}  // namespace qv
