// Test helper: a fixed application identity for the tests that need one registered, with the
// further interfaces a test wants the same object to answer.
#pragma once

#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv::test {

template <class... IAutres>
class TInformationApplicationEssai : public TAvecInterfaces<TObjetInterfacable, IInformationApplication, IAutres...> {
public:
  TInformationApplicationEssai(std::string ANomProduit = "QvServer", TypeProduitVexorSystemes AProduit = PVX_QV,
                               TypePaysDistribution APays = FRANCE)
      : TAvecInterfaces<TObjetInterfacable, IInformationApplication, IAutres...>(true),
        NomProduit(std::move(ANomProduit)), Produit(AProduit), Pays(APays) {}

  TypeVersion GetVersion() override { return Version; }
  std::string GetNomProduit() override { return NomProduit; }
  std::string GetTitreApplication() override { return NomProduit; }
  std::string GetNomProduitEtAnnee() override { return NomProduit + " " + GetAnneeVersionTexte(); }
  std::string GetNomApplication() override { return NomProduit; }
  std::string GetCodeGenre() override { return "SERVEUR"; }
  TypePaysDistribution GetPaysDistribution() override { return Pays; }
  std::string GetAnneeVersionTexte() override { return std::to_string(Version.VersionMajeure()); }
  TypeProduitVexorSystemes GetProduit() override { return Produit; }
  uint8_t GetPlateforme() override { return 1; }
  TypeGenreApplicationVexor GetGenre() override { return DIZ_ServeurDonnees; }
  bool GetPaysParDefaut() override { return false; }
  TypeEnvironnementDeploiement GetEnvironnement() override { return EDP_Production; }
  void SetEnvironnement(TypeEnvironnementDeploiement) override {}
  std::string NomAvecVersion(int32_t ANbNumeros, uint32_t AOptions) override {
    return NomAvecVersionDe(Version, ANbNumeros, AOptions);
  }
  std::string NomAvecVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, uint32_t AOptions) override {
    return NomAvecVersionComplet(AVersion, ANbNumeros, AOptions, Produit, DIZ_ServeurDonnees);
  }
  // The product name and the whole version.
  std::string NomAvecVersionComplet(const TypeVersion& AVersion, int32_t, uint32_t, TypeProduitVexorSystemes,
                                    TypeGenreApplicationVexor) override {
    return NomProduit + " " + AVersion.EnChaine();
  }
  uint32_t AnneeVersionDuProduit(TypeProduitVexorSystemes, uint32_t ANumero, int32_t AAjout) override {
    return ANumero + static_cast<uint32_t>(AAjout);
  }
  uint32_t AnneeVersion(uint32_t ANumero) override { return ANumero; }
  std::string AnneeVersionTexte(uint32_t ANumero) override { return std::to_string(ANumero); }
  bool EnvironnementGere() override { return false; }

  std::string NomProduit;
  TypeProduitVexorSystemes Produit;
  TypePaysDistribution Pays;
  TypeVersion Version{{2024, 1, 0, 0}};
};

}  // namespace qv::test
