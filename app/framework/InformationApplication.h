// The application's identity (IInformationApplication): product, kind with its title and
// code, version, platform, distribution country, deployment environment, and the names built
// from them; the variant every program of the product creates at start, which takes its
// version from the program and its country from the installation's ".distrib" file; and the
// addresses of the maker's redirection pages.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

// The title of a kind of application for a product name, and its code.
std::string TitreGenreApplication(TypeGenreApplicationVexor AGenre, const std::string& ANomProduit);
std::string CodeGenreApplication(TypeGenreApplicationVexor AGenre);
// Year of a version number of a product: this product's 4 to 15 are 2006 to 2017; the three
// older products of the family map 24 to 28 to 2013 to 2017; other numbers are years already.
uint32_t AnneeVersionProduit(TypeProduitVexorSystemes AProduit, uint32_t ANumero);
// "production", "staging", "development"; any other text (letter case ignored) is production.
std::string NomEnvironnement(TypeEnvironnementDeploiement AEnvironnement);
TypeEnvironnementDeploiement EnvironnementDeNom(const std::string& ANom);

class TInformationApplication : public TAvecInterfaces<TObjetInterfacable, IInformationApplication> {
public:
  TInformationApplication(std::string ANomApplication, TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenre,
                          TypeVersion AVersion, uint8_t APlateforme, TypePaysDistribution APays,
                          TypeSourceEnvironnement ASourceEnvironnement);

  TypeVersion GetVersion() override { return FVersion; }
  std::string GetNomProduit() override { return FNomProduit; }
  std::string GetTitreApplication() override { return FTitreApplication; }
  std::string GetNomProduitEtAnnee() override { return FNomProduitEtAnnee; }
  std::string GetNomApplication() override { return FNomApplication; }
  std::string GetCodeGenre() override { return FCodeGenre; }
  TypePaysDistribution GetPaysDistribution() override { return FPays; }
  std::string GetAnneeVersionTexte() override { return FAnneeVersionTexte; }
  TypeProduitVexorSystemes GetProduit() override { return FProduit; }
  uint8_t GetPlateforme() override { return FPlateforme; }
  TypeGenreApplicationVexor GetGenre() override { return FGenre; }
  bool GetPaysParDefaut() override { return FPaysParDefaut; }
  TypeEnvironnementDeploiement GetEnvironnement() override { return FEnvironnement; }
  void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) override;
  std::string NomAvecVersion(int32_t ANbNumeros, uint32_t AOptions) override;
  std::string NomAvecVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, uint32_t AOptions) override;
  std::string NomAvecVersionComplet(const TypeVersion& AVersion, int32_t ANbNumeros, uint32_t AOptions,
                                    TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenre) override;
  uint32_t AnneeVersionDuProduit(TypeProduitVexorSystemes AProduit, uint32_t ANumero, int32_t AAjout) override;
  uint32_t AnneeVersion(uint32_t ANumero) override { return AnneeVersionDuProduit(FProduit, ANumero, 0); }
  std::string AnneeVersionTexte(uint32_t ANumero) override { return std::to_string(AnneeVersion(ANumero)); }
  bool EnvironnementGere() override { return FSourceEnvironnement != SEN_Aucune; }

  // The settings file the environment is read from and written to with the registry source
  // (the user's settings store by default); for tests.
  void SetFichierEnvironnement(std::string ANomFichier);

protected:
  void SetPays(TypePaysDistribution APays, bool AParDefaut) {
    FPays = APays;
    FPaysParDefaut = AParDefaut;
  }

private:
  void LireEnvironnement();
  std::string FichierEnvironnement() const;

  std::string FNomApplication;
  TypeProduitVexorSystemes FProduit;
  TypeGenreApplicationVexor FGenre;
  TypeVersion FVersion;
  uint8_t FPlateforme;
  TypePaysDistribution FPays;
  TypeEnvironnementDeploiement FEnvironnement = EDP_Production;
  TypeSourceEnvironnement FSourceEnvironnement;
  std::string FNomProduit;
  std::string FTitreApplication;
  std::string FNomProduitEtAnnee;
  std::string FAnneeVersionTexte;
  std::string FCodeGenre;
  bool FPaysParDefaut = false;
  std::string FFichierEnvironnement;
};

class TInformationApplicationCommuneVexor : public TInformationApplication {
public:
  // AFichierDistribution: the ".distrib" file to read (empty: the program file's own).
  TInformationApplicationCommuneVexor(TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenre, bool ALirePays,
                                      TypePaysDistribution APaysParDefaut, TypeSourceEnvironnement ASourceEnvironnement,
                                      const std::string& AFichierDistribution = {});
};

// The country of a ".distrib" file's whole text, trimmed and upper-cased:
// "PAYSDISTRIBUTION=" and a country's name; false for anything else.
bool PaysDeDistribution(const std::string& ATexte, TypePaysDistribution& APays);

// The host of the maker's sites: the machine setting "HoteSiteWeb", with a default.
std::string HoteSiteWeb();
// Addresses of the maker's redirection pages, on that host.
std::string UrlPageProduit(TypeProduitVexorSystemes AProduit, const std::string& APage, const TypeVersion& AVersion,
                           TypePaysDistribution APays, const std::string& ALangue, const std::string& AFlag = {});
std::string UrlTelechargementCible(TypeGenreApplicationVexor AGenre, TypeProduitVexorSystemes AProduit,
                                   TypePaysDistribution APays, const TypeVersion& AVersion, const std::string& AFlag);
// Raises Exception "Non géré" for a product that has no hosting console page.
std::string UrlConsoleHebergement(TypeProduitVexorSystemes AProduit, TypePaysDistribution APays, const std::string& ALangue);

}  // namespace qv
