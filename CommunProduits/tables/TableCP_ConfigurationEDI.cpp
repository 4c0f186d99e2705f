#include "CommunProduits/tables/TableCP_ConfigurationEDI.h"

namespace qv {

template class TXiClientServeur<TypeConfigurationEDICP>;

TXiConfigurationEDICP::TXiConfigurationEDICP()
    : FIndexCle(CreerIndex(true, {"Tache", "Genre", "Sujet", "NumeroEtablissement"})),
      FIndexEtablissement(CreerIndex(false, {"NumeroEtablissement"})) {}

uint32_t TXiConfigurationEDICP::ArticleDeCle(TypeExportTache ATache, TypeExportGenre AGenre, const std::string& ASujet,
                                             uint32_t ANumeroEtablissement) {
  TypeConfigurationEDICP LCle;
  LCle.Tache = ATache;
  LCle.Genre = AGenre;
  LCle.Sujet = ASujet;
  LCle.NumeroEtablissement = ANumeroEtablissement;
  return FIndexCle->NumeroDeCle(LCle);
}

std::vector<uint32_t> TXiConfigurationEDICP::ArticlesDeTache(TypeExportTache ATache) {
  TypeConfigurationEDICP LCle;
  LCle.Tache = ATache;
  return FIndexCle->NumerosDeCle(LCle, 1);
}

std::vector<uint32_t> TXiConfigurationEDICP::ArticlesDEtablissement(uint32_t ANumeroEtablissement) {
  TypeConfigurationEDICP LCle;
  LCle.NumeroEtablissement = ANumeroEtablissement;
  return FIndexEtablissement->NumerosDeCle(LCle);
}

bool TXiConfigurationEDICP::DeclencheurActif(uint32_t ANumero) const {
  if (!Existe(ANumero)) return false;
  return GetArticle(ANumero).Declencheur.Actif;
}

}  // namespace qv
