// The answers of a survey scale, ranked from 1; one of them may be the scale's satisfaction
// threshold, and one "Sans avis" level is ranked apart, after all others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiEchelleSondage;

// The rank of the "Sans avis" level.
inline constexpr int32_t KOrdreNiveauSansAvis = 2147483647;

struct TypeNiveauSondage {
  uint32_t Ident = 0;
  uint32_t NumeroEchelleSondage = 0;
  std::string Niveau;
  std::string Libelle;
  int32_t Ordre = 0;
  bool EstSeuilSatisfaction = false;
  friend bool operator==(const TypeNiveauSondage&, const TypeNiveauSondage&) = default;
};
QV_ENREGISTREMENT(TypeNiveauSondage, Ident, NumeroEchelleSondage, Niveau, Libelle, Ordre, EstSeuilSatisfaction)
QV_TABLE_QV_EXTERNE(qv::TypeNiveauSondage)

class TXiNiveauSondage_Base : public TXiTableQV<TypeNiveauSondage> {
  QV_CLASSE(TXiNiveauSondage_Base, TXiClientServeur_)
  explicit TXiNiveauSondage_Base(TXiEchelleSondage* AEchelles);
  TXiEchelleSondage* Echelles() const { return FEchelles; }

private:
  TXiEchelleSondage* FEchelles;  // not owned
};

class TXiNiveauSondage : public TXiNiveauSondage_Base {
  QV_CLASSE(TXiNiveauSondage, TXiNiveauSondage_Base)
  using TXiNiveauSondage_Base::TXiNiveauSondage_Base;
  uint32_t NumeroParEchelleEtOrdre(uint32_t AEchelle, int32_t AOrdre) const {
    return NumeroPar(2, 0, &TypeNiveauSondage::NumeroEchelleSondage, AEchelle, &TypeNiveauSondage::Ordre, AOrdre);
  }
  // The levels that are not the threshold first, then the threshold.
  std::vector<uint32_t> ListeParEchelle(uint32_t AEchelle) const {
    return ListePar(3, 1, &TypeNiveauSondage::NumeroEchelleSondage, AEchelle);
  }
  uint32_t NiveauSansAvis(uint32_t AEchelle) const { return NumeroParEchelleEtOrdre(AEchelle, KOrdreNiveauSansAvis); }
  // The first flagged level in index order.
  uint32_t SeuilDeLEchelle(uint32_t AEchelle) const {
    return NumeroPar(3, 0, &TypeNiveauSondage::NumeroEchelleSondage, AEchelle, &TypeNiveauSondage::EstSeuilSatisfaction, true);
  }
  bool EstNiveauSansAvis(uint32_t ANumero) const;
  std::string LibelleNiveauSondage(uint32_t ANumero) const { return ChampDe(ANumero, &TypeNiveauSondage::Libelle); }
  int32_t NombreNiveauxHorsSansAvis(uint32_t AEchelle) const;
  // The threshold and the levels ranked above it; never the "Sans avis" level.
  bool EstNiveauSatisfaisant(uint32_t ANumero) const;
};

}  // namespace qv
