// The pairs of incompatible subjects, kept in one object registered, owned, in the base's
// object registry until the base holds its subject-relation table.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/Objet.h"

namespace qv {

class TBaseXiQV;

class TRelationsMatieresEnAttente : public TObjet {
  QV_CLASSE(TRelationsMatieresEnAttente, TObjet)
  std::vector<std::pair<uint32_t, uint32_t>> Relations;  // (subject 1, subject 2)
};

// Made and registered on first use.
TRelationsMatieresEnAttente& RelationsMatieresEnAttente(TBaseXiQV& ABaseXi);

// The subjects related to AMatiere, ascending without repeats: those it names, and with
// AReciproque those that name it too. A subject related to itself is among them.
std::vector<uint32_t> MatieresLiees(TBaseXiQV& ABaseXi, uint32_t AMatiere, bool AReciproque);

}  // namespace qv
