// Sites (buildings or campuses) of the establishment, with a display colour; the one flagged
// as the default site may not be deleted, and new rooms take it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/Type_Couleur.h"

namespace qv {

struct TypeSite {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Couleur = 0;
  bool EstParDefaut = false;
  friend bool operator==(const TypeSite&, const TypeSite&) = default;
};
QV_ENREGISTREMENT(TypeSite, Ident, Nom, Couleur, EstParDefaut)
QV_TABLE_QV_EXTERNE(qv::TypeSite)

// Who asks for the default site: a new course gets none, a new room and the initial travel
// times get the flagged one.
enum TypeUsageSiteParDefaut : uint8_t { usTrajets = 0, usCours = 1, usSalle = 2 };

class TXiSite_Base : public TXiTableQV<TypeSite> {
  QV_CLASSE(TXiSite_Base, TXiClientServeur_)
  TXiSite_Base() = default;
};

class TXiSite : public TXiSite_Base {
  QV_CLASSE(TXiSite, TXiSite_Base)
  TXiSite();

  void InitialiserArticle(TypeSite& ARecord) const override;
  uint32_t SiteDeNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeSite::Nom, ANom); }
  bool EstSiteParDefaut(uint32_t ANumero) const { return ChampDe(ANumero, &TypeSite::EstParDefaut); }
  // 0 for a course; otherwise the first flagged site in index order, 0 when none is flagged.
  uint32_t SiteParDefaut(uint8_t AUsage) const;
  std::string NomDuSite(uint32_t ANumero) const { return ChampDe(ANumero, &TypeSite::Nom); }
};

}  // namespace qv
