// The discharges of teachers: hours taken off their service, counted once for the year or
// once per week of their weeks.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Notation.h"
#include "model/domains/Domaine.h"
#include "model/domains/Duree.h"

namespace qv {

class TParametresTemps;
class TXiCoutHoraire;
class TXiMotifDecharge;
class TXiRessource;

struct TypeDecharge {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMotif = 0;
  uint32_t NumeroPromotion = 0;
  uint32_t NumeroCoutHoraire = 0;
  TypeModeDecompteDecharge ModeDecompte = MDD_Annuel;
  TypeDuree Duree = 0;
  TypeDomaine Domaine;
  friend bool operator==(const TypeDecharge&, const TypeDecharge&) = default;
};
QV_ENREGISTREMENT(TypeDecharge, Ident, NumeroProfesseur, NumeroMotif, NumeroPromotion, NumeroCoutHoraire, ModeDecompte,
                  Duree, Domaine)
QV_TABLE_QV_EXTERNE(qv::TypeDecharge)

class TXiDecharge_Base : public TXiTableQV<TypeDecharge> {
  QV_CLASSE(TXiDecharge_Base, TXiClientServeur_)
  TXiDecharge_Base(TParametresTemps* ATemps, TXiCoutHoraire* ACoutsHoraires, TXiMotifDecharge* AMotifs,
                   TXiRessource* ARessources);

  std::vector<uint32_t> DechargesDuProfesseur(uint32_t ANumeroProfesseur) const {
    return ListePar(1, 1, &TypeDecharge::NumeroProfesseur, ANumeroProfesseur);
  }
  std::vector<uint32_t> DechargesDuMotif(uint32_t ANumeroMotif) const {
    return ListePar(3, 0, &TypeDecharge::NumeroMotif, ANumeroMotif);
  }
  std::vector<uint32_t> DechargesDeLaPromotion(uint32_t ANumeroPromotion) const {
    return ListePar(4, 0, &TypeDecharge::NumeroPromotion, ANumeroPromotion);
  }
  // The duration, times the number of weeks for a weekly discharge; 0 when missing.
  TypeDuree ValeurDecharge(uint32_t ANumero) const;
  TypeDuree TotalDechargesDuProfesseur(uint32_t ANumeroProfesseur) const;

protected:
  TParametresTemps* FTemps;  // not owned
};

class TXiDecharge : public TXiDecharge_Base {
  QV_CLASSE(TXiDecharge, TXiDecharge_Base)
  using TXiDecharge_Base::TXiDecharge_Base;
  // Yearly, over all the weeks of the year.
  void InitialiserArticle(TypeDecharge& ARecord) const override;
};

}  // namespace qv
