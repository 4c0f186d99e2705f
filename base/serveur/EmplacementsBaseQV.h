// The places of an opened planning base that other parts of the server fill: the services a
// base offers and the components made with it, each list in its fixed order. A part that
// provides one registers its maker under the slot's name in the process-wide registry
// (IEmplacementsBaseQV); a slot nobody filled is skipped when a base is made.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {

class TBaseXiQV;
class TZurUriz;
class TListeProxiesServicesInvocables;

enum TypeListeEmplacementsBaseQV : uint8_t {
  lebServicesCommuns,      // every opened base (199 slots, one of them a test service)
  lebServicesServeur,      // the base the server publishes, after the common ones
  lebServicesPublication,  // the server's own, once the base's are declared
  lebServicesAuxiliaires,  // an auxiliary base, after the common ones
  lebObjetsServeur,        // the components of a base the server opens
  lebObjetsAuxiliaires,    // the components of an auxiliary base
};

struct TypeContexteEmplacementBaseQV {
  TBaseXiQV& BaseXiQV;
  TZurUriz& ZurUriz;
  // The proxy list the services register in; nil for the components.
  TListeProxiesServicesInvocables* ListeProxies = nullptr;
  // False for an auxiliary base.
  bool Serveur = true;
  bool ServicesDeTest = false;
};

using TFabriqueEmplacementBaseQV = std::function<void(const TypeContexteEmplacementBaseQV&)>;

struct IEmplacementsBaseQV : IInterface {
  QV_INTERFACE("{C41F8A26-7E35-4D09-B2A7-5E13D96C80F4}");
  // Nil empties the slot.
  virtual void Remplir(std::string_view ANom, TFabriqueEmplacementBaseQV AFabrique) = 0;
  // Nil for an empty slot.
  virtual const TFabriqueEmplacementBaseQV* Fabrique(std::string_view ANom) = 0;
};

std::span<const std::string_view> EmplacementsBaseQV(TypeListeEmplacementsBaseQV AListe);
// The test services and utility, which create and delete data on any client's request.
bool EstEmplacementDeTest(std::string_view ANom);
// An empty registry, for the program to register under IEmplacementsBaseQV.
TRef<IEmplacementsBaseQV> CreerEmplacementsBaseQV();
// The registry of the process-wide extensions, created and registered there on first use.
TRef<IEmplacementsBaseQV> EmplacementsBaseQV();
// Runs, in the list's order, the maker of each filled slot (the test slots only with
// ServicesDeTest). AIci is asked first for each slot: True when the caller has just made that
// component itself, False when the caller leaves it out, nothing to let the registry's maker
// run. The names of the slots made, in order.
std::vector<std::string_view> RemplirEmplacementsBaseQV(TypeListeEmplacementsBaseQV AListe,
                                                       const TypeContexteEmplacementBaseQV& AContexte,
                                                       const std::function<std::optional<bool>(std::string_view)>& AIci = {});

}  // namespace qv
