// Multicast of events: a manager holds one invoker per event type, created on first use;
// invoking it calls every subscriber in subscription order. The manager's mode says what a
// subscriber's failure does: stop the multicast and pass on, or be skipped.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "comm/invocation/Methode.h"
#include "core/base/Exceptions.h"
#include "core/base/Objet.h"

namespace qv {

enum TypeModeGestionnaireInvocateurs : uint8_t {
  geiIgnorer,     // a subscriber raising an Exception is skipped, the next one runs
  geiAbandonner,  // the first subscriber that raises ends the multicast; the exception passes
};

class TCustomInvocateurMultiple {
public:
  virtual ~TCustomInvocateurMultiple() = default;
};

// The invoker of one event type TEvt (a TypeMethode).
template <class TEvt>
class TInvocateurMultiple : public TCustomInvocateurMultiple {
public:
  explicit TInvocateurMultiple(TypeModeGestionnaireInvocateurs AMode) : FMode(AMode) {}

  // False, and nothing added, for a handler already subscribed.
  bool Abonner(const TEvt& AAbonne) {
    if (!AAbonne || std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) != FAbonnes.end()) return false;
    FAbonnes.push_back(AAbonne);
    return true;
  }
  bool Desabonner(const TEvt& AAbonne) {
    const auto L = std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne);
    if (L == FAbonnes.end()) return false;
    FAbonnes.erase(L);
    return true;
  }
  size_t NombreAbonnes() const { return FAbonnes.size(); }

  // A subscriber may subscribe or unsubscribe handlers while it runs: the call goes to
  // those subscribed when it began that are still subscribed.
  template <class... A>
  void Invoquer(const A&... AArguments) const {
    const std::vector<TEvt> LAbonnes = FAbonnes;
    for (const TEvt& L : LAbonnes) {
      if (std::find(FAbonnes.begin(), FAbonnes.end(), L) == FAbonnes.end()) continue;
      if (FMode == geiAbandonner) {
        L(AArguments...);
        continue;
      }
      try {
        L(AArguments...);
      } catch (const Exception&) {
      }
    }
  }

private:
  TypeModeGestionnaireInvocateurs FMode;
  std::vector<TEvt> FAbonnes;
};

// The invoker of an invocable interface I: its subscribers implement I and are not owned
// (each unsubscribes before it goes). Same order and failure rules as TInvocateurMultiple.
template <class I>
class TInvocateurMultipleInterface : public TCustomInvocateurMultiple {
public:
  explicit TInvocateurMultipleInterface(TypeModeGestionnaireInvocateurs AMode) : FMode(AMode) {}

  bool Abonner(I* AAbonne) {
    if (!AAbonne || std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) != FAbonnes.end()) return false;
    FAbonnes.push_back(AAbonne);
    return true;
  }
  bool Desabonner(I* AAbonne) {
    const auto L = std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne);
    if (L == FAbonnes.end()) return false;
    FAbonnes.erase(L);
    return true;
  }
  size_t NombreAbonnes() const { return FAbonnes.size(); }
  const std::vector<I*>& Abonnes() const { return FAbonnes; }

  // Calls AMethode of every subscriber: Invoquer(&IFoo::SurX, a, b).
  template <class M, class... A>
  void Invoquer(M AMethode, const A&... AArguments) const {
    const std::vector<I*> LAbonnes = FAbonnes;
    for (I* L : LAbonnes) {
      if (std::find(FAbonnes.begin(), FAbonnes.end(), L) == FAbonnes.end()) continue;
      if (FMode == geiAbandonner) {
        (L->*AMethode)(AArguments...);
        continue;
      }
      try {
        (L->*AMethode)(AArguments...);
      } catch (const Exception&) {
      }
    }
  }

private:
  TypeModeGestionnaireInvocateurs FMode;
  std::vector<I*> FAbonnes;
};

class TGestionnaireInvocateursMultiples : public TObjet {
public:
  explicit TGestionnaireInvocateursMultiples(TypeModeGestionnaireInvocateurs AMode) : FMode(AMode) {}

  TypeModeGestionnaireInvocateurs Mode() const { return FMode; }

  template <class TEvt>
  TInvocateurMultiple<TEvt>& GetInvocateur() {
    std::unique_ptr<TCustomInvocateurMultiple>& L = FInvocateurs[std::type_index(typeid(TEvt))];
    if (!L) L = std::make_unique<TInvocateurMultiple<TEvt>>(FMode);
    return static_cast<TInvocateurMultiple<TEvt>&>(*L);
  }
  // The invoker of interface I, created on first use.
  template <class I>
  TInvocateurMultipleInterface<I>& GetInvocateurInterface() {
    std::unique_ptr<TCustomInvocateurMultiple>& L = FInvocateurs[std::type_index(typeid(I))];
    if (!L) L = std::make_unique<TInvocateurMultipleInterface<I>>(FMode);
    return static_cast<TInvocateurMultipleInterface<I>&>(*L);
  }

private:
  TypeModeGestionnaireInvocateurs FMode;
  std::unordered_map<std::type_index, std::unique_ptr<TCustomInvocateurMultiple>> FInvocateurs;
};

}  // namespace qv
