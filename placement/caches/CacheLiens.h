// The links cache of a planning base: what the rest of the server asks to know whether two
// resources are linked and over which dates. It owns the table of computed links and keeps
// it in step with the memberships of students, the part links, the resources, the three
// parameters that change every answer, the exclusive mode and the life of the stored base;
// each transaction of the stored base carries a record that commits or rolls the table back
// with it. One per opened planning base, registered in the base's objects, which own it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/base/Publisher.h"
#include "model/records/EvenementModeExclusif.h"
#include "model/records/PublisherBaseXi.h"
#include "model/records/TransactionBase.h"
#include "placement/caches/LiensCalcules.h"

namespace qv {

class TZurUriz;
class TParametresBase;
class TFournisseursInfosTransaction;
enum TypeEvenementZurUriz : uint8_t;

class TCacheLiens : public TObjet {
public:
  // AZurUriz: the stored base whose reading fills the cache (nil: none); AGestEvenementsAppli:
  // the application's events (nil: none). Nothing is computed here.
  TCacheLiens(TZurUriz* AZurUriz, TBaseXiQV& ABaseXiQV, TGestionnaireInvocateursMultiples* AGestEvenementsAppli,
              TRef<IInstanciateurProgression> AInstanciateurProgression);
  ~TCacheLiens() override;
  TCacheLiens(const TCacheLiens&) = delete;
  TCacheLiens& operator=(const TCacheLiens&) = delete;

  // The cache of a base; raises when the base has none.
  static TCacheLiens& Instance(const TBaseXi& ABaseXi);

  void ActualiserTout();
  // Computes nothing: the resource and the ends of its links are recomputed when next asked.
  void ActualiserPourLaRessource(uint32_t ANumeroRessource);
  bool IlExisteUnLienAutoEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  bool IlExisteUnLienManuelEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  bool LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  TIntervalDatetimeDynArray GetIntervallesPartiesLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  TIntervalDatetimeDynArray DatesValiditeDuLienAuto(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  // Over the year; AUniquementDansDiplome keeps the resources of the same class as the one
  // asked, AUniquementHorsDiplome those of another.
  std::vector<uint32_t> ListeRessourcesLieesDeRessourceNumero(uint32_t ANumeroRessource, bool AUniquementDansDiplome,
                                                              bool AUniquementHorsDiplome);
  TypeCardinalArrayOfTIntervalDynArray ListeRessourcesIntervallesDatesLiensDeRessource(
      uint32_t ANumeroRessource, TIntervalles AIntervallesDates, bool AUniquementDansDiplome, bool AUniquementHorsDiplome);
  std::vector<uint32_t> NumerosArticlesLiensCalcules();
  std::vector<uint32_t> NumerosArticlesLiensCalculesDeRessourceNumero(std::span<const uint32_t> ATabRessources,
                                                                       bool AUniquementLiensAuto);
  std::vector<uint32_t> NumerosArticlesLiensAutos();
  bool TryGetLienCalcule(uint32_t ANumeroLienCalcule, TypeLienCalcule& ALienCalcule) const;

  TXiLiensCalcules& Table() const { return *FXiLiensCalcules; }

private:
  void SurRelationRessourceEleve(const TypeOperationXi& AOperation);
  void SurLiensPartie(const TypeOperationXi& AOperation);
  void SurRessource(const TypeOperationXi& AOperation);
  void SurParametre(TPublisher& ASender, TypeCheminEvenement AEvenement, void* AArg);
  void SurChangementModeExclusif(bool, TypeGenreApplicationVexor, bool, TypeActionExclusive, const TGUID&, uint32_t);
  void SurEvenementZurUriz(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement);
  void AbonnerParametres(bool AAbonner);
  void AbonnerTables(bool AAbonner);
  void Invalider(uint32_t ANumeroRessource) { FXiLiensCalcules->InvaliderRessource(ANumeroRessource, false); }

  std::unique_ptr<TXiLiensCalcules, TLibererObjet> FXiLiensCalcules;
  TBaseXiQV* FBaseXiQV;
  // Taken at creation: the cache goes while the base is being destroyed, when only what the
  // base of tables holds may still be reached.
  TBaseXi* FBaseXi;
  TXiRessource* FRessources;
  TXiLiensPartie* FLiensPartie;
  TXiRelationRessourceEleve* FMembres;
  TParametresBase* FParametresConfiguration;
  TParametresBase* FParametresTemps;
  // Registered before the cache in the base's objects: it goes after it.
  TFournisseursInfosTransaction* FFournisseurs;
  // The cache as the base's utilities find it in the base's extensions; cut off when it goes.
  class TActualisation;
  TRef<TActualisation> FActualisation;
  TZurUriz* FZurUriz;  // cleared when it goes
  TGestionnaireInvocateursMultiples* FGestEvenementsAppli;
};

// What a base transaction carries for the links cache: one nested level of the links table
// and the resources up to date when it began, given back if it is rolled back.
class TInfosTransactionCacheLiens : public TInfosTransactionSupplementaire {
public:
  // ACacheLiens nil: a record that does nothing.
  explicit TInfosTransactionCacheLiens(TCacheLiens* ACacheLiens);
  ~TInfosTransactionCacheLiens() override;
  void Rollback(TypeCasSimuRollback AEtaitSimulation) override;
  void Commit() override;

private:
  std::unique_ptr<TypeTransactionXi> FTransaction;
  TCacheLiens* FCacheLiens;
  TypeEnsemble<uint32_t> FRessourcesAJour;
};

}  // namespace qv
