// Orders a list of article numbers of a forest (sub-services, sub-parts) so that bulk copies,
// creations and deletions meet parents before children or children before parents. The
// tables are not known here: a subclass says what the children of an article are and
// whether an article may be taken.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Liste.h"
#include "core/base/Objet.h"

namespace qv {

QV_ENUMERATION(TypeOrdreTri, OT_PereFils, OT_FilsPere)

class TTriPereFils : public TObjet {
public:
  // The valid source numbers, each once, in the asked order. A child that is not itself
  // among the sources is left out and its own children are reached only from elsewhere.
  // Any other order gives the sources unchanged.
  std::vector<uint32_t> TrierArticles(const std::vector<uint32_t>& ANumerosSources, TypeOrdreTri AOrdre);

protected:
  virtual std::vector<uint32_t> Fils(uint32_t ANumero) = 0;
  virtual bool SommetValide(uint32_t ANumero, int32_t APosition, const std::vector<uint32_t>& ANumerosSources) = 0;

private:
  struct TCadre {
    uint32_t Numero;
    std::vector<uint32_t> Fils;
    size_t Suivant;
  };

  bool Prendre(uint32_t ANumero, int32_t APosition, const std::vector<uint32_t>& ANumerosSources);
  void Visiter(uint32_t ANumero, int32_t APosition, const std::vector<uint32_t>& ANumerosSources,
               const TypeListe<uint32_t>& APositions, TypeOrdreTri AOrdre);

  TypeListe<uint32_t> FSommetOrdonnes;
  std::vector<bool> FSommetMarques;
};

}  // namespace qv
