// The built-in articles of the sites, the travel times between sites, the course typologies
// and the establishments: the default site "Principal", a travel time each way between the
// default site and every other one, the typology "Aucun" with, in a new base, "Cours", "TD",
// "TP" and "Option", and the base's own establishment. A check-only run creates nothing.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Interface.h"
#include "model/records/ArticlesInitiaux.h"

namespace qv {

class TParametresConfiguration;
class TXiEtablissement;
class TXiSite;
class TXiTrajetSite;
class TXiTypologieCours;

// What the initial articles need of the typology service.
struct IServiceTypologieCours : IInterface {
  QV_INTERFACE("{6B0F5C1E-2D7A-4E83-9C41-8A3E5D27B9F4}");
  // The number of the new typology of that name, made from the table's default article.
  virtual uint32_t CreerTypologie(const std::string& ANom) = 0;
};

// The service's creation on the table itself, for bases that run without the services.
class TServiceTypologieCoursTable : public TAvecInterfaces<TObjetInterfacable, IServiceTypologieCours> {
public:
  explicit TServiceTypologieCoursTable(TXiTypologieCours* ATypologies) : TAvecInterfaces(true), FTypologies(ATypologies) {}
  uint32_t CreerTypologie(const std::string& ANom) override;

private:
  TXiTypologieCours* FTypologies;  // not owned
};

class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiaux {
public:
  explicit TGestionnaireArticlesInitiauxSite(TXiSite* ASites) : FSites(ASites) {}
  void CreerArticlesInitiaux(bool AVerificationSeule) override;

private:
  TXiSite* FSites;  // not owned
};

class TGestionnaireArticlesInitiauxTrajetSite : public TGestionnaireArticlesInitiaux {
public:
  explicit TGestionnaireArticlesInitiauxTrajetSite(TXiTrajetSite* ATrajets) : FTrajets(ATrajets) {}
  void CreerArticlesInitiaux(bool AVerificationSeule) override;

private:
  TXiTrajetSite* FTrajets;  // not owned
};

class TGestionnaireArticlesInitiauxTypologieCours : public TGestionnaireArticlesInitiaux {
public:
  TGestionnaireArticlesInitiauxTypologieCours(TXiTypologieCours* ATypologies, TRef<IServiceTypologieCours> AService)
      : FTypologies(ATypologies), FService(std::move(AService)) {}
  void CreerArticlesInitiaux(bool AVerificationSeule) override;
  void ApresCreationArticlesInitiaux(int32_t ANombreArticlesAvant) override;

private:
  uint32_t Creer(const std::string& ANom);
  TXiTypologieCours* FTypologies;  // not owned
  TRef<IServiceTypologieCours> FService;
};

// Finds the base's establishment (the first of rank 0) or creates it from the default
// article, named from the configuration when it holds a name, and records its number.
class TGestionnaireArticlesInitiauxEtablissement : public TGestionnaireArticlesInitiaux {
public:
  TGestionnaireArticlesInitiauxEtablissement(TXiEtablissement* AEtablissements, TParametresConfiguration* AConfiguration)
      : FEtablissements(AEtablissements), FConfiguration(AConfiguration) {}
  void CreerArticlesInitiaux(bool AVerificationSeule) override;

private:
  TXiEtablissement* FEtablissements;        // not owned
  TParametresConfiguration* FConfiguration;  // not owned; may be nil
};

}  // namespace qv
