// What the evaluation of a course reads of the planning base beyond its course, resource and
// relation tables: availabilities of resources, resource-resource relations (the members of a
// group, the room associated with a room), course successions and the courses
// outside the connected user's rights. Until the base holds these tables, they are kept in
// one object registered, owned, in the base's object registry.
//
// The links between resources reach the engine through ILiensPlacement, found in the base's
// extensions; a base without one answers with its part links only (no link through students).
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/Objet.h"
#include "model/domains/Domaine.h"
#include "model/domains/IntervalDateTime.h"
#include "placement/product/RessourcesConcernees.h"

namespace qv {

class TBaseXiQV;

struct TypeDisponibiliteRessourceEnAttente {
  uint8_t Genre = 0;  // TypeGenreDisponibilite; another value is ignored by the engine
  uint32_t NumeroRessource = 0;
  int32_t PlaceDebut = 0;
  int32_t PlaceFin = 0;
  TypeDomaine DomaineDisponibilite;
};

class TSourcesPlacementEnAttente : public TObjet {
  QV_CLASSE(TSourcesPlacementEnAttente, TObjet)
  std::vector<TypeDisponibiliteRessourceEnAttente> DisponibilitesRessources;
  std::vector<std::pair<uint32_t, uint32_t>> RelationsRessources;  // (group, member) or (room, room)
  std::vector<std::pair<uint32_t, uint32_t>> Successions;  // (course before, course after)
  std::set<uint32_t> CoursHorsDroits;
  std::vector<std::pair<uint32_t, uint32_t>> CoursRattaches;  // (course, the course it is attached to)
};

// Made and registered on first use.
TSourcesPlacementEnAttente& SourcesEnAttente(TBaseXiQV& ABaseXi);

// Readers of the 0.13 and 0.17 lines the engine needs, over the sources above and the tables.
bool GroupeAvecMembres(TBaseXiQV& ABaseXi, uint32_t ARessource);
std::vector<uint32_t> MembresDuGroupe(TBaseXiQV& ABaseXi, uint32_t AGroupe);
// The other room of the room's resource-resource relation; 0 when none.
uint32_t SalleAssociee(TBaseXiQV& ABaseXi, uint32_t ASalle);
// The indices in DisponibilitesRessources of the records of the resource whose weeks meet ADomaine.
std::vector<int32_t> DisponibilitesRessourceSurDomaine(TBaseXiQV& ABaseXi, uint32_t ARessource, const TypeDomaine& ADomaine);
bool CoursHorsDroitsUtilisateurConnecte(TBaseXiQV& ABaseXi, uint32_t ACours);
// The subject of the first course attached to the course; 0 when none or the course is missing.
uint32_t MatiereCoursRattache(TBaseXiQV& ABaseXi, uint32_t ACours);
// The class that owns a TD group or an option (through its partition); any other resource itself.
uint32_t ClasseDeRessource(TBaseXiQV& ABaseXi, uint32_t ARessource);
// The TD groups and options of a class, ascending; empty for any other resource.
std::vector<uint32_t> EnsembleTDEtOptionsDeClasse(TBaseXiQV& ABaseXi, uint32_t AClasse);
// The parent of a child course; any other course itself.
uint32_t NumeroCoursPere(TBaseXiQV& ABaseXi, uint32_t ACours);
// The potential weeks of a mobile child's parent, or the course's own potential weeks.
TypeDomaine DomainePotentielRessources(TBaseXiQV& ABaseXi, uint32_t ACours);
// The weeks in which the dates of weekdays AJour1 and AJour2 (1 = Monday) both fall within
// the intervals.
TypeDomaine DomaineLienJours(TBaseXiQV& ABaseXi, const std::vector<TypeIntervalDateTime>& AIntervalles, int32_t AJour1,
                             int32_t AJour2);

// A resource concerned by another, with the date intervals on which it is.
struct TypeRessourceConcernee {
  uint32_t Numero = 0;
  std::vector<TypeIntervalDateTime> Intervalles;
};

struct ILiensPlacement : IInterface {
  QV_INTERFACE("{3C7A9E51-6B2D-4F08-A1E4-92D5C0B7F613}");
  // Whether a manual link joins the two resources.
  virtual bool LienManuel(uint32_t ARessource1, uint32_t ARessource2) = 0;
  // Whether a student of ARessource1 at the date of (AJour1, ASemaine1) belongs to
  // ARessource2 at the date of (AJour2, ASemaine2); days are grid days.
  virtual bool ElevesEnCommunAuxDates(uint32_t ARessource1, int32_t AJour1, int32_t ASemaine1, uint32_t ARessource2,
                                      int32_t AJour2, int32_t ASemaine2) = 0;
  // The resources a course of ARessource touches, the resource first, over the whole year.
  virtual std::vector<TypeRessourceConcernee> RessourcesConcernees(uint32_t ARessource, int32_t AFlags) = 0;
};

// The links registered in the base's extensions, or the stand-in over the part links.
TRef<ILiensPlacement> LiensPlacement(TBaseXiQV& ABaseXi);

}  // namespace qv
