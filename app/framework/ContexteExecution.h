// The execution context of a run (the installation instance a data server belongs to, named
// by the switch "Serveur" or generated from the executable's path) and the API rights that
// a session carries.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/ContexteExecution.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TContexteExecution : public TAvecInterfaces<TObjetInterfacable, IContexteExecution> {
public:
  TContexteExecution(uint8_t AIndicateur, std::string AIdentifiant)
      : TAvecInterfaces(true), FIndicateur(AIndicateur), FIdentifiant(std::move(AIdentifiant)) {}
  std::string Identifiant() override { return FIdentifiant; }
  std::string Complement() override { return FComplement; }
  void SetComplement(const std::string& Value) override { FComplement = Value; }
  uint8_t Indicateur() override { return FIndicateur; }

private:
  uint8_t FIndicateur;
  std::string FIdentifiant;
  std::string FComplement;
};

// The identifier comes from AIdentifiant, else from the switch ACommutateur, else is
// generated when AGenererSiAbsent; otherwise a missing context raises, unless AFacultatif,
// which gives no context.
TRef<IContexteExecution> CreerContexteExecution(const std::string& ACommutateur, uint8_t AIndicateur,
                                                const std::string& AIdentifiant, bool AGenererSiAbsent,
                                                bool AFacultatif);
// The MD5 of the upper-cased executable path read as a GUID, in its braced text form: the
// same for every run of one installed program.
std::string IdentifiantContexteParDefaut();
// The same from a given path.
std::string IdentifiantContexteDeChemin(const std::string& ACheminExecutable);

struct IDroitsApi : IInterface {
  QV_INTERFACE("{B58E2D13-64A9-4C7F-8E01-9D3A5C7B2E46}");
  virtual TypeEnsemble<std::string> Droits() = 0;
};

class TDroitsApi : public TAvecInterfaces<TObjetInterfacable, IDroitsApi> {
public:
  explicit TDroitsApi(TypeEnsemble<std::string> ADroits) : TAvecInterfaces(true), FDroits(std::move(ADroits)) {}
  TypeEnsemble<std::string> Droits() override { return FDroits; }

private:
  TypeEnsemble<std::string> FDroits;
};

TRef<IDroitsApi> CreerDroitsApi(TypeEnsemble<std::string> ADroits);

}  // namespace qv
