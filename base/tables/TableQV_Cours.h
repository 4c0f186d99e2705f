// The courses of the planning, as far as the base's utilities read them yet: parenthood,
// placement state, weeks, place and length, subject.
#pragma once

#include <cstdint>

#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Domaine.h"

namespace qv {

struct TypeCours {
  uint32_t Ident = 0;
  TypeParenteCours ParenteCours = TypeParenteCours::CoursSimple;
  TypeEtatCours Etat = TypeEtatCours::APoser;
  TypeDomaine DomaineCours;      // the weeks while placed
  TypeDomaine DomainePotentiel;  // the weeks while not placed
  int32_t Place = 0;
  int32_t Duree = 0;  // in places
  int32_t NombreSemaines = 0;
  uint32_t NumeroMatiere = 0;
  friend bool operator==(const TypeCours&, const TypeCours&) = default;
};
QV_ENREGISTREMENT(TypeCours, Ident, ParenteCours, Etat, DomaineCours, DomainePotentiel, Place, Duree, NombreSemaines,
                  NumeroMatiere)
QV_TABLE_QV_EXTERNE(qv::TypeCours)

class TXiCours : public TXiTableQVPartielle<TypeCours> {
  QV_CLASSE(TXiCours, TXiClientServeur_)
  using TXiTableQVPartielle::TXiTableQVPartielle;

  // Imposed, always placed or placed.
  static bool EtatEstPlace(TypeEtatCours AEtat) {
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::TjsPose || AEtat == TypeEtatCours::Pose;
  }
  bool EstPlace(uint32_t ANumero) const;
  // The course's weeks: DomaineCours when placed, else DomainePotentiel; empty when missing.
  TypeDomaine DomaineEffectif(uint32_t ANumero) const;
};

}  // namespace qv
