// The table of resources embedded at build time (generated from app/system/ressources).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qv {

struct TRessourceEmbarquee {
  const char* Type;
  const char* Nom;
  const uint8_t* Octets;
  size_t Taille;
};
std::span<const TRessourceEmbarquee> RessourcesEmbarquees();

}  // namespace qv
