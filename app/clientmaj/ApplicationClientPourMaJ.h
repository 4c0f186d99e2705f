// The self-update mode of the data server program ("maj"): a short run that connects to the
// server remembered for this executable, compares versions, has the machine's update
// service launch a mandatory update, disconnects and ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "admin/miseajour/ClientSvcMaj.h"
#include "app/framework/ApplicationVexor.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/reseau/ClientServeur.h"
#include "core/base/TraceSimple.h"

namespace qv {

// Declared only: the mode's machine and its interfaces stay out of the headers of the
// program's other modes.
class TMachineAEtatsClientPourMaj;
class TInformationsMachineAEtatsPourMaj;
struct IGestionClient;
struct IStockageConnexionServeurPourMaj;

class TApplicationClientPourMaJ : public TApplicationVexorVcl {
public:
  TApplicationClientPourMaJ(TRef<IInformationApplication> AInformationApplication, TRef<IContexteExecution> AContexteExecution,
                            TypeProduitVexorSystemes AGenreProduit, std::string ANomProduit, uint32_t AProduitsCompatibles,
                            uint32_t AApplicationsCompatibles, TypeGenreApplicationVexor AGenreApplication);
  ~TApplicationClientPourMaJ() override;

  void Initialize() override;
  void Finaliser() override;
  // Raises "Connexion impossible au service de mise à jour" when the service does not answer.
  void Demarrer() override;
  void Arreter() override;

  TypeProduitVexorSystemes GenreProduit() const { return FGenreProduit; }
  const std::string& NomProduit() const { return FNomProduit; }
  uint32_t ProduitsCompatibles() const { return FProduitsCompatibles; }
  uint32_t ApplicationsCompatibles() const { return FApplicationsCompatibles; }
  TypeGenreApplicationVexor GenreApplication() const { return FGenreApplication; }
  TVxClientDonnees* ClientDonnees() const { return FClientDonnees.Get(); }

protected:
  // The low-level client of the update service, not started.
  virtual TRef<IClientBasNiveauSvcMaj> CreerClientBasNiveauSvcMaj(TRef<IPersistanceParametresApplicatif> APersistance);

private:
  TypeProduitVexorSystemes FGenreProduit;
  std::string FNomProduit;
  uint32_t FProduitsCompatibles;
  uint32_t FApplicationsCompatibles;
  TypeGenreApplicationVexor FGenreApplication;
  TRef<IPersistanceParametresApplicatif> FParametres;
  TRef<IClientSvcMajSecondaire> FClientSvcMaj;
  TRef<IStockageConnexionServeurPourMaj> FStockage;
  std::unique_ptr<TTraceSimple, TLibererObjet> FTrace;
  TRef<TVxClientDonnees> FClientDonnees;
  std::unique_ptr<TMachineAEtatsClientPourMaj, TLibererObjet> FMachine;
  TRef<IGestionClient> FModuleClientDonnees;
  TRef<TInformationsMachineAEtatsPourMaj> FInformationsMachine;
  TRef<IInterlocuteur> FInterlocuteurApp;
};

}  // namespace qv
