// The detail of a course diagnostic regrouped by week and symptom: for each, the resources
// hit and the courses that block them; the course services turn it into hints for the
// client (which resources are hit, by how many blocking courses).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "model/domains/Domaine.h"
#include "placement/moteur/MoteurPlacementBase.h"

namespace qv {

struct TypeInfoHintDiagnostique {
  TypeSymptome Symptome = _DAucune;
  uint32_t Ressource = 0;
  int32_t NombreGenants = 0;
  friend bool operator==(const TypeInfoHintDiagnostique&, const TypeInfoHintDiagnostique&) = default;
};

class TDetailResourceParSemaineEtSymptome {
public:
  static constexpr int32_t KNombreSymptomes = _DBloqueParCoursApres + 1;

  TDetailResourceParSemaineEtSymptome() = default;
  TDetailResourceParSemaineEtSymptome(const TDetailResourceParSemaineEtSymptome&) = delete;
  TDetailResourceParSemaineEtSymptome& operator=(const TDetailResourceParSemaineEtSymptome&) = delete;

  // The resource's blocking courses in cell (week, symptom) gain AGenants. A week outside
  // 1..62 or a symptom outside the enumeration is refused: False, nothing kept.
  bool Add(int32_t ASemaine, int32_t ASymptome, uint32_t ANumeroRessource, std::span<const uint32_t> AGenants);
  // Per symptom of the mask (bit n for symptom n), ascending: one record per resource hit
  // in the weeks of ADomaine with the number of distinct blocking courses; with
  // ANumeroCoursGenant, only the resources that course blocks, counted 1.
  std::vector<TypeInfoHintDiagnostique> GetInfoHintDiagnostique(const TypeDomaine& ADomaine, uint32_t ASymptomes,
                                                                 uint32_t ANumeroCoursGenant) const;

private:
  using TCellule = std::map<uint32_t, TypeEnsemble<uint32_t>>;
  // Row 0 of the weeks is never used; a cell is created on first use.
  std::array<std::array<std::unique_ptr<TCellule>, KNombreSymptomes>, KDernierCycle + 1> FValeurs;
};

// The detail of the diagnostic elements over the weeks of ADomaine.
std::unique_ptr<TDetailResourceParSemaineEtSymptome> ConstruireDetailDiagnostic(
    std::span<const TypeElementDiagnosticCours> AElements, const TypeDomaine& ADomaine);

}  // namespace qv
