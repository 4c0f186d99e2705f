// The product's forms of the engine's resources and cousinages: each carries the record of
// the planning base it stands for (the resource, the cousin's course), answers the engine's
// two questions about a resource (its cousinage category, whether a cousin resource stands
// for it) and lets a context hand the cousinages of one course over to a twin course.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Ressource.h"
#include "core/serialisation/AllocateurParBloc.h"
#include "placement/core/RessourceEvaluee.h"

namespace qv {

class TBaseXi;
class TBaseXiQV;

class TRessourceQV : public TRessourceCousine {
  QV_CLASSE(TRessourceQV, TRessourceCousine)
  void Initialiser(uint32_t ANumero, const TypeRessource& AContenu) {
    FNumero = ANumero;
    FContenu = AContenu;
  }
  bool EstGroupeSalles() const { return FContenu.Genre == Salle && FContenu.NombreSalles > 1; }

  uint32_t FNumero = 0;
  TypeRessource FContenu;
};

class TCousinageQV;

class TRessourceEvalueeQV : public TRessourceEvaluee {
  QV_CLASSE(TRessourceEvalueeQV, TRessourceEvaluee)
  void Initialiser(const TRessourceQV& ARessource, std::vector<uint32_t> ARelations, const TypeDomaine& ADomainePresence,
                   const TypeDomaine& ADomainePresenceParEcho);

  TypeCategorieCousinage GetCategorie() const override { return EstGroupeSalles() ? cParOccurrences : cParSuperposition; }
  // The same resource, or a class for an evaluated TD group or option.
  bool CouvertePar(const TRessourceCousine* ACousine) const override;
  bool EstGroupeSalles() const { return FContenu.Genre == Salle && FContenu.NombreSalles > 1; }

  void DeclarerSalleReportGroupe(TRessourceEvalueeQV* ARessourceEvaluee) { FSallesReportGroupe.push_back(ARessourceEvaluee); }
  // The group itself first, then the rooms that report onto it.
  const std::vector<TRessourceEvalueeQV*>& SallesReportGroupe() const { return FSallesReportGroupe; }
  // Every cousinage back to its allocator, then this resource back to its own.
  void FreeAvecCousinages(TAllocateurRawObjects<TRessourceEvalueeQV>& AAllocateurRessources,
                          TAllocateurRawObjects<TCousinageQV>& AAllocateurCousinages);
  // Hands the cousinages over to AVers when both resources are twins: same resource, same
  // weeks, and the same relations once those of the old and of the new course are set aside.
  bool TransfererCousinagesSiJumelles(TBaseXiQV& ABase, uint32_t ACoursOld, uint32_t ACoursNew, TRessourceEvalueeQV& AVers);

  uint32_t FNumero = 0;
  TypeRessource FContenu;
  TypeDomaine FDomaineEtenduPresenceParEcho;
  std::vector<uint32_t> FRelationsAssociees;
  TypeDomaine FDomainePresence;

private:
  std::vector<TRessourceEvalueeQV*> FSallesReportGroupe;
};

class TCousinageQV : public TCousinage {
  QV_CLASSE(TCousinageQV, TCousinage)
  // ADomaineCousinageParJour: one domain per day of the master grid, or none.
  void Initialiser(TBaseXiQV& ABaseXi, TRessourceEvalueeQV* ARessourceEvaluee, TRessourceQV* ARessourceCousine,
                   uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                   const TypeDomaine& ADomaineCousinageTousJours, const TypeDomaine& ADomaineCousinageMemeJour,
                   const std::vector<TypeDomaine>* ADomaineCousinageParJour, const TypeCours& AContenuCours);

  TRessourceEvalueeQV* RessourceEvalueeQV() const { return static_cast<TRessourceEvalueeQV*>(FRessourceEvaluee); }
  TRessourceQV* RessourceCousineQV() const { return static_cast<TRessourceQV*>(FRessourceCousine); }

  uint32_t FNumeroRelation = 0;
  TypeCours FContenuCours;
  bool FCousinProtege = false;
};

// The subject the course queries attach to the course, when it differs from the course's own.
bool MatiereRattachee(TBaseXiQV& ABaseXi, uint32_t ACours, uint32_t& AMatiere);
// Whether the application registered in the base's extensions is of the kind 1 (the
// seventh operation of its information, the distribution country).
bool BaseAvecApplicationDeGenreUn(TBaseXi& ABase);

}  // namespace qv
