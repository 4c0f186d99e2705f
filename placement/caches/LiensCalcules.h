// The computed links between the classes, TD groups and options of a planning base: a manual
// link for each pair that a user linked by hand, an automatic link for each pair of classes
// or TD groups that share students, each with the dates in which it holds. The table is never
// stored: it is filled lazily, resource by resource, or whole, and a resource's links are
// recomputed after it is invalidated.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/InstanciateurProgression.h"
#include "core/serialisation/Enregistrement.h"
#include "model/domains/IntervalDateTime.h"
#include "model/records/CustomXi.h"
#include "model/records/IndexComparaison.h"

namespace qv {

class TBaseXiQV;
class TXiRessource;
class TXiLiensPartie;
class TXiRelationRessourceEleve;
class TRequetesClasses;
class TRequetesEleves;
class TRequetesRessources;
struct TypeLiensPartie;

struct TypeLienCalcule {
  uint32_t NumeroRessource1 = 0;  // the smaller number of the pair
  uint32_t NumeroRessource2 = 0;  // the larger
  TIntervalDatetimeDynArray IntervallesDates;
  bool EstLienAuto = false;  // shared students; false: set by hand
  friend bool operator==(const TypeLienCalcule&, const TypeLienCalcule&) = default;
};
QV_ENREGISTREMENT(TypeLienCalcule, NumeroRessource1, NumeroRessource2, IntervallesDates, EstLienAuto)

class TXiLiensCalcules : public TXi<TypeLienCalcule> {
public:
  // AInstanciateurProgression nil: the full computation shows nothing.
  TXiLiensCalcules(TBaseXiQV& ABaseXi, TRef<IInstanciateurProgression> AInstanciateurProgression);

  // APartiel: brings every eligible resource up to date; else recomputes the whole table,
  // every eligible resource then up to date.
  void Actualiser(bool APartiel);
  void AssurerRessource(uint32_t ANumeroRessource);
  // The resource and the other ends of its links will be recomputed at their next question.
  void InvaliderRessource(uint32_t ANumeroRessource, bool ASupprimerLiens);
  // The manual link of a part link, over the unlimited interval; nothing when the pair has
  // one already (a second part link of the pair would add an equal record) or, without
  // management by students, when its ends belong to different classes. AForcer is the
  // full computation's: it runs with the pair key relaxed.
  void AjouterLienManuel(const TypeLiensPartie& ALienPartie, bool AForcer);

  // What a transaction level keeps to give back on its rollback.
  TypeEnsemble<uint32_t> SauverRessourcesAJour() const { return FRessourcesAJour; }
  void RestaurerRessourcesAJour(const TypeEnsemble<uint32_t>& ARessources) { FRessourcesAJour = ARessources; }
  const TypeEnsemble<uint32_t>& RessourcesAJour() const { return FRessourcesAJour; }

  // Lookups; none brings anything up to date. Pairs are taken in either order.
  uint32_t NumeroLien(uint32_t ARess1, uint32_t ARess2, bool AAuto) const;
  // The manual link when the pair has both.
  uint32_t NumeroLienQuelconque(uint32_t ARess1, uint32_t ARess2) const;
  // Ascending, without duplicates.
  std::vector<uint32_t> LiensDeRessource(uint32_t ANumeroRessource) const;
  std::vector<uint32_t> LiensDeRessourceSelonGenre(uint32_t ANumeroRessource, bool AAuto) const;

  // Questions: each first brings the resources it names up to date.
  bool ExisteLienAuto(uint32_t R1, uint32_t R2);
  bool ExisteLienManuel(uint32_t R1, uint32_t R2);
  bool ExisteLien(uint32_t R1, uint32_t R2);
  TIntervalDatetimeDynArray IntervallesLienAuto(uint32_t R1, uint32_t R2);
  TIntervalDatetimeDynArray IntervallesLien(uint32_t R1, uint32_t R2);
  // The resources linked to R in some of AIntervalles; AMemePrincipale keeps those of R's
  // class, AAutrePrincipale those of another; ascending.
  std::vector<uint32_t> RessourcesLieesDansIntervalles(uint32_t R, TIntervalles AIntervalles, bool AMemePrincipale,
                                                       bool AAutrePrincipale);
  std::vector<uint32_t> RessourcesLieesDansAnnee(uint32_t R, bool AMemePrincipale, bool AAutrePrincipale);
  // Per link of R, by link number: the other end and the part of AIntervalles the link holds in.
  TypeCardinalArrayOfTIntervalDynArray RessourcesEtIntervallesLies(uint32_t R, TIntervalles AIntervalles,
                                                                   bool AMemePrincipale, bool AAutrePrincipale);
  std::vector<uint32_t> NumerosLiensAutos();
  std::vector<uint32_t> NumerosLiens();
  std::vector<uint32_t> NumerosLiensDeRessources(std::span<const uint32_t> ARessources, bool AAutosSeulement);
  // False, and an empty record, when the number is not a link.
  bool LireLien(uint32_t ANumero, TypeLienCalcule& ALien) const;

private:
  bool EstEligible(uint32_t ANumeroRessource) const;
  uint32_t Principale(uint32_t ANumeroRessource) const;
  bool GestionParEleves() const;
  bool LienSelonElevesAutresClasses() const;
  std::vector<uint32_t> RessourcesEligibles() const;
  // The classes and TD groups of the students of a resource, ascending.
  TypeEnsemble<uint32_t> ClassesEtTDDesEleves(uint32_t ANumeroRessource) const;
  // Whether shared students make an automatic link between two classes or TD groups (the
  // rules of the class, of the configuration, of ownership).
  bool LienAutoPermis(uint32_t R, uint32_t S) const;
  void RecalculerLiensManuels(uint32_t ANumeroRessource);
  void RecalculerLiensAutos(uint32_t ANumeroRessource);
  void CalculerTousLiensAutos();
  void ActualiserTout();
  uint32_t AjouterLien(uint32_t ARess1, uint32_t ARess2, TIntervalDatetimeDynArray AIntervalles, bool AAuto);
  void Supprimer(const TypeEnsemble<uint32_t>& ALiens);
  template <class F>
  void PourLiensFiltres(uint32_t R, bool AMemePrincipale, bool AAutrePrincipale, F AVisiteur);

  TBaseXiQV& FBaseXi;
  TRef<IInstanciateurProgression> FInstanciateurProgression;
  TIndexComparaison<TypeLienCalcule>* FClePaire;
  TIndexComparaison<TypeLienCalcule>* FCleRessource1;
  TIndexComparaison<TypeLienCalcule>* FCleRessource2;
  TIndexComparaison<TypeLienCalcule>* FCleGenreLien;
  TypeEnsemble<uint32_t> FRessourcesAJour;
  // Read at every question: looked up once.
  TXiRessource* FRessources;
  TXiLiensPartie* FLiensPartie;
  TXiRelationRessourceEleve* FMembres;
  TRequetesClasses* FRequetesClasses;
  TRequetesEleves* FRequetesEleves;
  TRequetesRessources* FRequetesRessources;
};

}  // namespace qv
