// What the planning base's utilities ask of the placement engine, without depending on it:
// the engine registers an IMoteurPlacementBase in the base's extensions; a base without
// one is answered by a stand-in that reports no conflict.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/Interface.h"
#include "model/domains/CardinalDomaine.h"
#include "model/domains/Domaine.h"
#include "model/domains/Duree.h"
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

enum TypeOptionEvaluation : uint8_t { oeAvecValeursPlaces, oePourPlacementManuel, oeProtegerFilsVerrouilles };
using TypeOptionsEvaluation = TEnsemble<TypeOptionEvaluation, oeProtegerFilsVerrouilles>;

// The four rounding options of the duration of a teacher's sessions, passed through to the
// engine's duration computation, which gives them their meaning.
struct TypeOptionsArrondiDuree {
  bool Booleen1 = false;
  bool Booleen2 = false;
  TypeEnsemble<int32_t> Valeurs;
  int32_t Entier = 0;
};

// The caller's diagnostic options: the symptoms it accepts (bit n for symptom n).
struct TypeParametresDiagnostic {
  uint32_t SymptomesAcceptes = 0;
  bool Accepte(TypeSymptome ASymptome) const { return (SymptomesAcceptes >> ASymptome) & 1; }
};

// The symptoms no acceptance lifts: the resource is taken, locked, protected or the group full.
inline constexpr bool EstSymptomeInviolable(TypeSymptome ASymptome) {
  return ASymptome >= _DOccupe && ASymptome <= _DGroupeSature;
}

// What the links cache of a base answers there (found in the base's extensions): the
// resource's links are computed again when next asked.
struct IActualisationLiensRessource : IInterface {
  QV_INTERFACE("{B3C41E7A-5D29-4F80-9A6C-2E17D84F03B9}");
  virtual void ActualiserLiensPourLaRessource(uint32_t ANumeroRessource) = 0;
};

struct IMoteurPlacementBase : IInterface {
  QV_INTERFACE("{88DE520E-9FAF-4941-8148-555A8EE0B808}");
  // The diagnostic of the course at its place over ADomaine, the base as it stands.
  virtual std::vector<TypeElementDiagnosticCours> DiagnostiquerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) = 0;
  // The courses that directly block the course at APlace over ADomaine (superposition and
  // occupation peaks only), each with the weeks it blocks.
  virtual std::vector<TypeCardinalDomaine> GetGenantsDirects(uint32_t ANumeroCours, const TypeDomaine& ADomaine, int32_t APlace,
                                                             const TypeDomaine& ADomaineAutoGenantFixe,
                                                             TypeOptionsEvaluation AOptions) = 0;
  // Whether the engine's classification makes the symptom one of the subject's.
  virtual bool EstSymptomeMatiere(TypeSymptome ASymptome) = 0;
  // Recomputes the computed links of one resource from the base as it stands.
  virtual void ActualiserLiensPourLaRessource(uint32_t ANumeroRessource) = 0;
  // The duration of the teacher in the course over ADomaine, in days.
  virtual TypeDuree DureeProfesseurDansCours(uint32_t ANumeroProfesseur, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             const TypeOptionsArrondiDuree& AOptions, bool& AAvecArrondi) = 0;
};

}  // namespace qv
