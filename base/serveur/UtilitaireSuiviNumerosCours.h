// Trackers of course numbers through the splits and compactions of a long treatment: they
// follow the courses by ident while the treatment runs, listening to the base's
// notification of splits and compactions, and translate back to article numbers at the end.
// A split continues a course into its piece inside the split, a compaction into its
// destination; events compose.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "base/serveur/NotifQV_CompactageFractionnementCS.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TBaseXiQV;
class TGestionnaireInvocateursMultiplesCS;

// Subscribed from construction to destruction; owned by its creator (not freed by its count).
class TSuiviNumerosCoursBase : public TAvecInterfaces<TObjetInterfacable, INotifCompactageFractionnementCS> {
public:
  explicit TSuiviNumerosCoursBase(TBaseXiQV* ABaseXiQV);
  void AfterConstruction() override;

protected:
  // The subscription goes first: it holds a reference, which would refuse the destruction.
  void LibererInstance() override;

  TBaseXiQV* FBaseXiQV;  // not owned
  // The manager subscribed to, kept so that the same one is left.
  TGestionnaireInvocateursMultiplesCS* FGestionnaire = nullptr;
};

class TSuiviNumerosCours : public TSuiviNumerosCoursBase {
public:
  using TSuiviNumerosCoursBase::TSuiviNumerosCoursBase;
  // The set becomes the idents of those course numbers (0 for a missing one).
  void Initialiser(std::span<const uint32_t> ANumeros);
  void FractionnementCours(uint32_t AIdentCours, const TypeCardinalDomaine& AIdentEtDomaineDansFraction,
                           const TypeCardinalDomaine& AIdentEtDomaineHorsFraction) override;
  void CompactageCours(uint32_t AIdentCoursDepart, uint32_t AIdentCoursDest) override;
  // The current numbers of the tracked courses, ascending, once each (0 for a vanished one).
  std::vector<uint32_t> Numeros() const;

private:
  TypeEnsemble<uint32_t> FIdents;
};

class TSuiviTransformationNumerosCours : public TSuiviNumerosCoursBase {
public:
  using TSuiviNumerosCoursBase::TSuiviNumerosCoursBase;
  // Maps each number to the current ident of its course.
  void Initialiser(std::span<const uint32_t> ANumeros);
  void FractionnementCours(uint32_t AIdentCours, const TypeCardinalDomaine& AIdentEtDomaineDansFraction,
                           const TypeCardinalDomaine& AIdentEtDomaineHorsFraction) override;
  void CompactageCours(uint32_t AIdentCoursDepart, uint32_t AIdentCoursDest) override;
  // (initial number, current number of its course) per initial number, ascending.
  std::vector<std::pair<uint32_t, uint32_t>> Transformations() const;

private:
  void Remplacer(uint32_t AIdentAvant, uint32_t AIdentApres);
  std::map<uint32_t, uint32_t> FIdentParNumeroInitial;
};

}  // namespace qv
