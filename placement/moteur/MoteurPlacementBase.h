// What the planning base's utilities ask of the placement engine, without depending on it:
// the engine registers an IMoteurPlacementBase in the base's extensions; a base without
// one answers through TMoteurPlacementSansConflit, which reports no conflict.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/ObjetInterfacable.h"
#include "model/domains/Domaine.h"
#include "placement/core/DiagnosticPlace.h"

namespace qv {

// One element of a course diagnostic as the base's utilities read it: the resource numbers
// are those of the evaluated resource and of its cousin (0 for none), the blocking courses
// the cousins' numbers in the engine's order.
struct TypeElementDiagnosticCours {
  TypeSymptome Symptome = _DAucune;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroRessourceCousine = 0;
  bool SymptomeCours = false;
  TypeDomaine Domaine;
  std::vector<uint32_t> Genants;

  // Whether the symptom concerns the course itself rather than one of its resources.
  bool EstSymptomeCours() const { return SymptomeCours; }
  // The resource a hint names: the cousin when there is one, else the evaluated resource.
  uint32_t NumeroRessourceConcernee() const { return NumeroRessourceCousine != 0 ? NumeroRessourceCousine : NumeroRessource; }
};

struct IMoteurPlacementBase : IInterface {
  QV_INTERFACE("{88DE520E-9FAF-4941-8148-555A8EE0B808}");
  // The diagnostic of the course at its place over ADomaine, the base as it stands.
  virtual std::vector<TypeElementDiagnosticCours> DiagnostiquerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) = 0;
};

// The engine of a base that has none: every place is free.
class TMoteurPlacementSansConflit : public TAvecInterfaces<TObjetInterfacable, IMoteurPlacementBase> {
public:
  TMoteurPlacementSansConflit() : TAvecInterfaces(true) {}
  std::vector<TypeElementDiagnosticCours> DiagnostiquerCours(uint32_t, const TypeDomaine&) override { return {}; }
};

}  // namespace qv
