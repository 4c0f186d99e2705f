#include "base/tables/TableQV_Etablissement.h"

#include "base/tables/TableQV_GenreEtablissement.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_Logo.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Province.h"

QV_TABLE_QV_INSTANCE(qv::TypeEtablissement)

namespace qv {

using T = TypeEtablissement;

namespace {
constexpr const char* KNomEtablissementParDefaut = "Mon établissement";
}

TXiEtablissement_Base::TXiEtablissement_Base(TXiGenreEtablissement* AGenres, TXiLieu* ALieux, TXiLogo* ALogos, TXiPays* APays,
                                             TXiProvince* AProvinces)
    : FGenres(AGenres), FLieux(ALieux) {
  DeclarerIndex({IndexNonUnique<T>({"RangEtablissement"}), IndexUnique<T>({"NumeroRNE"}),
                 IndexNonUnique<T>({"NumeroGenreEtablissement"}), IndexNonUnique<T>({"Adresse.Ville"}),
                 IndexNonUnique<T>({"NumeroLogo"}), IndexNonUnique<T>({"Adresse.NumeroPays"}),
                 IndexNonUnique<T>({"Adresse.NumeroProvince"})});
  std::vector<TypeDeclReference> L;
  if (AGenres) L.push_back(ReferenceParNumero("NumeroGenreEtablissement", AGenres, true));
  if (ALieux) L.push_back(ReferenceParNumero("Adresse.Ville", ALieux, true));
  if (ALogos) L.push_back(ReferenceParNumero("NumeroLogo", ALogos, true));
  if (APays) L.push_back(ReferenceParNumero("Adresse.NumeroPays", APays, true));
  if (AProvinces) L.push_back(ReferenceParNumero("Adresse.NumeroProvince", AProvinces, true));
  DeclarerReferences(std::move(L));
}

uint32_t TXiEtablissement_Base::EtablissementDeRNE(const std::string& ANumeroRNE) const {
  return NumeroPar(2, 0, &T::NumeroRNE, ANumeroRNE);
}

std::vector<uint32_t> TXiEtablissement_Base::EtablissementsDeGenre(uint32_t ANumeroGenre) const {
  return ListePar(3, 1, &T::NumeroGenreEtablissement, ANumeroGenre);
}

std::vector<uint32_t> TXiEtablissement_Base::EtablissementsDeLogo(uint32_t ANumeroLogo) const {
  return ListePar(5, 1, &T::NumeroLogo, ANumeroLogo);
}

TXiEtablissement::TXiEtablissement(TXiGenreEtablissement* AGenres, TXiLieu* ALieux, TXiLogo* ALogos, TXiPays* APays,
                                   TXiProvince* AProvinces)
    : TXiEtablissement_Base(AGenres, ALieux, ALogos, APays, AProvinces) {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::ArticleProtege([this] { return NumeroEtablissementBase; }));
}

void TXiEtablissement::Vider() {
  TXiEtablissement_Base::Vider();
  NumeroEtablissementBase = 0;
}

void TXiEtablissement::InitialiserArticle(T& ARecord) const {
  TXiEtablissement_Base::InitialiserArticle(ARecord);
  ARecord.RangEtablissement = 0;
  ARecord.Nom = NomParDefaut();
  ARecord.NumeroGenreEtablissement = 0;
  ARecord.Sensible = false;
  ARecord.OrigineConstruction = OC_NouvelleBase;
}

std::string TXiEtablissement::NomParDefaut() { return KNomEtablissementParDefaut; }

std::string TXiEtablissement::NomEtablissementBase() const {
  const std::string L = ChampDe(NumeroEtablissementBase, &T::Nom);
  return L.empty() ? NomParDefaut() : L;
}

}  // namespace qv
