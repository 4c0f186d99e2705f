// The managers of flows: which one handles a flow, whether its transfer goes through a
// temporary file, and the production and exploitation of its bytes. Concrete managers
// belong to the subsystems that own the data.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Flux.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/DocumentXml.h"
#include "model/basefiles/InfosFlux.h"

namespace qv {

struct IGestionFlux : IInterface {
  QV_INTERFACE("{8E2A4C17-5B6D-4F90-9A3E-C17D02B64F85}");
  virtual std::string NomGestionnaire() = 0;
  virtual bool EstConcernePar(TInfosFlux& AInfosFlux, TypeTraitementFlux ATraitement) = 0;
  virtual bool UtiliserFichierTemporaire(int64_t ATaille, std::string& AExtension) = 0;
  // ADuree in milliseconds from the start of production; ANbOctets moved.
  virtual void FinTransfert(const TGUID& AIdInterlocuteur, TInfosFlux* AInfosProductionFlux, TInfosFlux* AInfosFluxProduit,
                            TInfosFlux* AInfosFluxExploite, int64_t ADuree, int64_t ANbOctets) = 0;
  virtual void Produire(TInfosFlux& AInfosProductionFlux, TFlux& AStream, TInfosFlux*& AInfosFluxProduit) = 0;
  virtual void ApresProduction(const TGUID& AIdInterlocuteur, TInfosFlux& AInfosProductionFlux) = 0;
  // The information of the exploitation; nil when none.
  virtual TInfosFlux* Exploiter(TInfosFlux& AInfosFluxProduit, TFlux& AStream) = 0;
  virtual void ApresExploitation(TInfosFlux& AInfosFluxProduit) = 0;
};

// The statistics a flow manager keeps of its transfers, shown under an XML node and kept in
// the application's settings between runs.
struct IStatistiquesFlux : IInterface {
  QV_INTERFACE("{5C0E2B7D-8A41-4F39-B6D2-7E19A3C4F058}");
  virtual void EcrireStatistiques(TElementXml ANoeud) = 0;
  virtual void SauverStatistiques(TElementXml ANoeud) = 0;
  virtual void ChargerStatistiques(TElementXml ANoeud) = 0;
};

class TGestionFlux : public TAvecInterfaces<TObjetInterfacable, IGestionFlux> {
public:
  // ATailleMiniFichier: size from which transfers go through a temporary file (0: never).
  TGestionFlux(int32_t ATailleMiniFichier, std::string AExtension)
      : TAvecInterfaces(true), FTailleMiniFichier(ATailleMiniFichier), FExtension(std::move(AExtension)) {}

  std::string NomGestionnaire() override { return ClassName(); }
  bool UtiliserFichierTemporaire(int64_t ATaille, std::string& AExtension) override;
  void FinTransfert(const TGUID&, TInfosFlux*, TInfosFlux*, TInfosFlux*, int64_t, int64_t) override {}
  void Produire(TInfosFlux&, TFlux&, TInfosFlux*&) override {}
  void ApresProduction(const TGUID&, TInfosFlux&) override {}
  TInfosFlux* Exploiter(TInfosFlux&, TFlux&) override { return nullptr; }
  void ApresExploitation(TInfosFlux&) override {}

private:
  int32_t FTailleMiniFichier;
  std::string FExtension;
};

}  // namespace qv
