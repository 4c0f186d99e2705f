// The course of a room-booking request as it was when the request was made: length, place,
// subject and typology.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Seance.h"

namespace qv {

class TXiDemandeReservation;
class TXiMatiere;
class TXiTypologieCours;

struct TypeDemandeReservationHistoriqueCours {
  uint32_t Ident = 0;
  uint32_t NumeroDemande = 0;
  TypeDureeEnPlace DureeDemande = 0;
  uint32_t NumeroTypologie = 0;
  uint32_t NumeroMatiere = 0;
  // PlaceInvalide when the course had no place.
  TypePlace Place = 0;
  friend bool operator==(const TypeDemandeReservationHistoriqueCours&, const TypeDemandeReservationHistoriqueCours&) = default;
};
QV_ENREGISTREMENT(TypeDemandeReservationHistoriqueCours, Ident, NumeroDemande, DureeDemande, NumeroTypologie, NumeroMatiere,
                  Place)
QV_TABLE_QV_EXTERNE(qv::TypeDemandeReservationHistoriqueCours)

class TXiDemandeReservationHistoriqueCours_Base : public TXiTableQV<TypeDemandeReservationHistoriqueCours> {
  QV_CLASSE(TXiDemandeReservationHistoriqueCours_Base, TXiClientServeur_)
  TXiDemandeReservationHistoriqueCours_Base(TXiDemandeReservation* ADemandes, TXiMatiere* AMatieres,
                                            TXiTypologieCours* ATypologies);
  // The place that a conversion of the time grid leaves as it is.
  static constexpr TypePlace PlaceInvalide() { return -1; }
  std::vector<uint32_t> HistoriquesDeLaDemande(uint32_t ANumeroDemande) const {
    return ListePar(1, 0, &TypeDemandeReservationHistoriqueCours::NumeroDemande, ANumeroDemande);
  }
};

class TXiDemandeReservationHistoriqueCours : public TXiDemandeReservationHistoriqueCours_Base {
  QV_CLASSE(TXiDemandeReservationHistoriqueCours, TXiDemandeReservationHistoriqueCours_Base)
  using TXiDemandeReservationHistoriqueCours_Base::TXiDemandeReservationHistoriqueCours_Base;
};

}  // namespace qv
