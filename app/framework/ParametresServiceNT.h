// What describes one service of the program: identifier, title, description, executable,
// extra command line, dependencies, and the action that asks the running program to stop.
// A data server's identity is derived from the product's version and its execution context,
// so that each planning gets its own service and both programs compute the same identifier.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/GestionArret.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IParametresServicesNT : IInterface {
  QV_INTERFACE("{EEF86A50-6129-4117-A006-BE19E2768419}");
  virtual std::string GetIdent() = 0;
  virtual std::string GetTitre() = 0;
  virtual std::string GetDescription() = 0;
  virtual std::string GetExecutable() = 0;
  virtual std::string GetParametresLigneDeCommande() = 0;
  virtual std::vector<std::string> GetDependances() = 0;
  // Called by the service's stop request, on its own thread.
  virtual void DemanderArret() = 0;
};

class TParametresServiceNT : public TAvecInterfaces<TObjetInterfacable, IParametresServicesNT> {
public:
  explicit TParametresServiceNT(TRef<IGestionArretApp> AActionArret);
  std::string GetIdent() override { return FIdent; }
  std::string GetDescription() override { return FDescription; }
  std::string GetExecutable() override { return FExecutable; }
  std::string GetParametresLigneDeCommande() override { return FParametresLigneDeCommande; }
  std::vector<std::string> GetDependances() override { return FDependances; }
  void DemanderArret() override;
  void Definir(std::string ADescription, std::string AExecutable, std::vector<std::string> ADependances);

protected:
  TRef<IGestionArretApp> FActionArret;
  std::string FIdent;
  std::string FDescription;
  std::string FExecutable;
  std::string FParametresLigneDeCommande;
  std::vector<std::string> FDependances;
};

class TParametresServicesNTMultiServeur : public TParametresServiceNT {
public:
  TParametresServicesNTMultiServeur(TRef<IInformationApplication> AInformationApplication,
                                    TRef<IGestionArretApp> AActionArret, const std::string& AIdentifiantContexte,
                                    const std::string& APrefixeIdent, const std::string& APrefixeTitre);
  std::string GetTitre() override;
  virtual std::string GetNomServeur() = 0;
  // CRC-32 of the context identifier's UTF-16 form.
  uint32_t Crc() const { return FCrc; }

protected:
  TRef<IInformationApplication> FInformationApplication;
  std::string FIdentifiantContexte;
  std::string FPrefixeTitre;
  uint32_t FCrc;
};

class TParametresServicesNTMultiServeurBU : public TParametresServicesNTMultiServeur {
public:
  TParametresServicesNTMultiServeurBU(TRef<IInformationApplication> AInformationApplication,
                                      TRef<IGestionArretApp> AActionArret, const std::string& AIdentifiantContexte,
                                      const std::string& APrefixeIdent, const std::string& APrefixeTitre,
                                      const std::string& ANomServeur);

protected:
  std::string FNomServeur;
};

class TParametresServicesNTServeurDonnees : public TParametresServicesNTMultiServeurBU {
public:
  using TParametresServicesNTMultiServeurBU::TParametresServicesNTMultiServeurBU;
  // The server name given, else the context identifier.
  std::string GetNomServeur() override;
};

TRef<IParametresServicesNT> CreerParametresServiceNTServeurDonnees(
    TRef<IInformationApplication> AInformationApplication, TRef<IGestionArretApp> AActionArret,
    const std::string& AIdentifiantContexte, const std::string& AExecutable, const std::string& ANomServeur = {});

}  // namespace qv
