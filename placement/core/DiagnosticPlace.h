// What the constraints say about one place: symptoms, each with the weeks on which it
// holds, the resource it concerns and the cousins that cause it. The diagnostic tells
// whether the place is possible; the product categorises its symptoms week by week. The
// place value is the softer answer, a score the wishes and preferences add to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/base/HashMap.h"
#include "core/base/Interface.h"
#include "core/base/Objet.h"
#include "core/serialisation/AllocateurParBloc.h"
#include "model/domains/Domaine.h"
#include "placement/core/RessourceEvaluee.h"

namespace qv {

QV_ENUMERATION(TypeSymptome, _DAucune, _DOccupe, _DOccupeVerrouille, _DOccupeVerrouilleSouple, _DOccupeProtege,
               _DGroupeSature, _DEspacementCours, _DIndispoCours, _DIndispoRessource, _DVoeuCours, _DVoeuRessource,
               _DMatieresIncompatibles, _DMaxHeureJourMatiere, _DMaxHeureHebdoMatiere, _DDemiPension, _DJourFerie,
               _DMaxHeureJourRessource, _DMaxHeureHebdoRessource, _DHorsGrille, _DSitesHeureTransition,
               _DSitesDureeTrajet, _DSitesNbTransitions, _DMaxJoursAnnuelsRessource, _DMaxJoursTravailles,
               _DMaxDemiJoursTravailles, _DPauses, _DBloqueParCoursAvant, _DBloqueParCoursApres);
using TypeSymptomes = TEnsemble<TypeSymptome, _DBloqueParCoursApres>;
static_assert(sizeof(TypeSymptomes) == 4);
// Wishes never make a place impossible.
inline constexpr TypeSymptomes KSymptomesPlacePossible{_DAucune, _DVoeuCours, _DVoeuRessource};

// Seriousness of a set of symptoms: 0 nothing hinders, 255 not computed yet.
using TypeCategorieSymptome = uint8_t;
inline constexpr TypeCategorieSymptome KCategorieNonCalculee = 255;
using TypeCategoriesSymptomes = TEnsemble<TypeCategorieSymptome, TypeCategorieSymptome{255}>;
static_assert(sizeof(TypeCategoriesSymptomes) == 32);
using TypeCategorieSymptomeParPlace = TypeTrucParPlace<TypeCategorieSymptome>;

// Excess over a threshold per cycle: entry c for cycle c (1..62), entry 0 always 0.
inline constexpr int KNbInfosSeuils = KDernierCycle + 1;

// One blocking cousin of an element; the diagnostic's allocator owns it.
struct TInfoGenant {
  uint32_t NumeroCousin;
  int32_t Contrib;
  TypeDomaine Domaine;
  TRessourceCousine* RessourceCousine;
  TInfoGenant* InfoSuivante;
};

struct TypeElementDiagnostic {
  TRessourceEvaluee* Ressource = nullptr;  // none for a symptom of the course itself
  TypeSymptome Symptome = _DAucune;
  TRessourceCousine* RessourceCousine = nullptr;
  TypeDomaine Domaine;
  int32_t NombreGenants = 0;
  std::vector<int32_t> InfoSeuils;  // empty, or KNbInfosSeuils entries
  int32_t Complement = -1;
  int32_t InfoTest = 0;
  TInfoGenant* InfoGenants = nullptr;  // most recent first

  static TypeElementDiagnostic CreatePourRessource(TypeSymptome ASymptome, TRessourceEvaluee* ARessource,
                                                   const TypeDomaine& ADomaine);
  static TypeElementDiagnostic CreatePourRessourceAvecSeuils(TypeSymptome ASymptome, TRessourceEvaluee* ARessource,
                                                             const TypeDomaine& ADomaine, const TypeIntegerParCycle& ASeuils);
  static TypeElementDiagnostic CreatePourCours(TypeSymptome ASymptome, const TypeDomaine& ADomaine) {
    return CreatePourRessource(ASymptome, nullptr, ADomaine);
  }
  bool EstSymptomeCours() const { return Ressource == nullptr; }
  std::vector<TInfoGenant*> GetGenants() const;
};

class TDiagnosticPlace : public TObjet {
  QV_CLASSE(TDiagnosticPlace, TObjet)
  TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial, bool AAvecInfosDepassement);
  // Runs Clear, which descendants extend.
  void AfterConstruction() override { Clear(); }
  // Re-targets an existing diagnostic to other weeks: everything it held goes.
  void Recibler(const TypeDomaine& ADomaineDiagInitial, bool AAvecInfosDepassement);

  virtual void Clear();
  virtual bool Complet(const TRessourceEvaluee* ARessource) const;
  virtual bool PlacePossible() const;
  // The element's position, or −1 when its weeks miss the diagnosed ones.
  virtual int32_t Ajouter(const TypeElementDiagnostic& AEltDiag);
  virtual void AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine, int32_t AContribution,
                             TRessourceCousine* ARessourceCousine);
  virtual void SetSymptomeHorsGrille(const TypeDomaine& ADomaineEvalue);
  virtual TypeDomaine DomaineDesSymptomes(const TypeSymptomes& ASymptomes) const;
  virtual void DumpTo(std::vector<std::string>& ACible) const;
  virtual TypeCategorieSymptome CategoriserSymptomes(const TypeSymptomes& ASymptomes) const = 0;
  // The first category that no forcing may override.
  virtual TypeCategorieSymptome CategorieNonForcable() const = 0;

  int32_t AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage, const TypeDomaine& ADomaine,
                                     int32_t AContribution);
  int32_t AjouterCousinageMemeJour(TypeSymptome ASymptome, const TCousinage& ACousinage, int32_t AContribution) {
    return AjouterCousinageSurDomaine(ASymptome, ACousinage, ACousinage.FDomaineCousinageMemeJour, AContribution);
  }
  TypeSymptomes TousSymptomes(const TypeDomaine& ADomaine) const;
  TypeSymptomes TousSymptomes(TypeNumeroCycle ASemaine) const;
  TypeCategorieSymptome CategoriserSymptomesSemaine(TypeNumeroCycle ASemaine) const {
    return CategoriserSymptomes(TousSymptomes(ASemaine));
  }
  const std::vector<TypeElementDiagnostic>& TousElementsPourParcours();

  int32_t NbElements() const { return FNbElements; }
  const TypeElementDiagnostic& Element(int32_t I) const { return FElements[static_cast<size_t>(I)]; }
  const TypeSymptomes& Symptomes() const { return FSymptomes; }
  const TypeDomaine& DomaineInitial() const { return FDomaineInitial; }
  const TypeDomaine& DomaineDiag() const { return FDomaineDiag; }
  void SetDomaineDiag(const TypeDomaine& ADomaine) { FDomaineDiag = ADomaine; }
  bool AvecInfosDepassement() const { return FAvecInfosDepassement; }

  // The evaluation the diagnostic reports on, held until the diagnostic goes.
  TRef<IInterface> FRefEval;

protected:
  static constexpr int32_t KPasElements = 10;
  static constexpr int32_t KTailleBlocGenants = 10;

  std::unique_ptr<TAllocateurRawObjects<TInfoGenant>> FAllocateurGenants;
  int32_t FNbElements = 0;
  std::vector<TypeElementDiagnostic> FElements;
  TypeSymptomes FSymptomes;
  TypeDomaine FDomaineInitial;
  TypeDomaine FDomaineDiag;
  bool FAvecInfosDepassement = false;
};

// The key of TDomaineParSymptomeEtRessource.
struct TypeCoupleRessourceSymptome {
  TRessourceEvaluee* Ressource = nullptr;
  TypeSymptome Symptome = _DAucune;
  friend bool operator==(const TypeCoupleRessourceSymptome&, const TypeCoupleRessourceSymptome&) = default;
};
template <>
struct THachageDefaut<TypeCoupleRessourceSymptome> {
  size_t operator()(const TypeCoupleRessourceSymptome& C) const {
    return std::hash<const void*>{}(C.Ressource) * 31 + static_cast<size_t>(C.Symptome);
  }
};

// Merges the elements of one resource and one symptom into one domain.
class TDomaineParSymptomeEtRessource {
public:
  using TypeCouple = TypeCoupleRessourceSymptome;

  void AddEltDiag(const TypeElementDiagnostic& AElt);
  std::vector<TypeCouple> Couples() const { return FDict.Keys().ToArray(); }
  TypeDomaine Domaine(const TypeCouple& ACouple) const { return FDict.GetValueOrDefault(ACouple); }
  TypeElementDiagnostic CoupleToEltDiag(const TypeCouple& ACouple) const {
    return TypeElementDiagnostic::CreatePourRessource(ACouple.Symptome, ACouple.Ressource, Domaine(ACouple));
  }
  int32_t Count() const { return FDict.Count(); }
  void Clear() { FDict.Clear(); }

private:
  THashMap<TypeCouple, TypeDomaine> FDict;
};

// Abstract score of a place.
class TValeurPlace : public TObjet {
  QV_CLASSE(TValeurPlace, TObjet)
  void AfterConstruction() override { Clear(); }
  virtual void Clear() = 0;
  virtual void DumpTo(std::vector<std::string>& ACible, const TypeDomaine& ADomaine) const = 0;
};

}  // namespace qv
