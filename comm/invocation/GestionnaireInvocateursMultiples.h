// Multicast of events and notifications: one invoker per event type (a TypeMethode) or per
// invocable interface, holding its subscribers and exposing a value of the same type whose
// call reaches every subscriber. Every delivery goes through a queue of pending invocations,
// so that a subscriber that multicasts again on the same queue runs after those queued
// before it. The manager creates one invoker per type on first use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "comm/invocation/Methode.h"
#include "core/base/Exceptions.h"
#include "core/base/Objet.h"
#include "core/base/PileObjetsEmpilables.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

enum TypeGestionExceptionInvocationMultiple : uint8_t {
  geiAbandonner,  // the first subscriber that raises stops the call; the caller receives its exception
  geiPoursuivre,  // subscribers' exceptions are dropped, every subscriber is called
};

// ---- The queue of pending deliveries

class TInvocationMultiple : public TObjetEmpilable {
public:
  virtual void Traiter() = 0;
  // Called once the delivery is done: frees it, or gives it back to the pool it came from.
  virtual void Recycler() { TObjet::Liberer(this); }
};

class TPileInvocationsMultiples : public TPileObjetsEmpilables {
public:
  ~TPileInvocationsMultiples() override { Traiter(); }
  // Runs and frees every queued delivery, first in first out, those queued meanwhile included.
  void Traiter();
};

// One delivery of a captured call to one subscriber. The exception slot, when given, is the
// call's: once it holds an exception the later deliveries of that call do nothing.
class TInvocationMultipleAbonne : public TInvocationMultiple {
public:
  void Traiter() final;

protected:
  virtual void Rejouer() = 0;
  std::exception_ptr* FPtrException = nullptr;
};

// A pool of deliveries of one invoker, so that a call allocates nothing once warm.
template <class TInvocation>
class TReserveInvocations {
public:
  TReserveInvocations() = default;
  TReserveInvocations(const TReserveInvocations&) = delete;
  TReserveInvocations& operator=(const TReserveInvocations&) = delete;
  ~TReserveInvocations() {
    for (TInvocation* L : FLibres) TObjet::Liberer(L);
  }
  TInvocation* Prendre() {
    if (FLibres.empty()) return Creer<TInvocation>(this);
    TInvocation* L = FLibres.back();
    FLibres.pop_back();
    return L;
  }
  void Rendre(TInvocation* A) { FLibres.push_back(A); }

private:
  std::vector<TInvocation*> FLibres;
};

// An interface invoker's delivery: the subscriber as the interface pointer, held for the call.
class TInvocationMultipleInterface final : public TInvocationMultipleAbonne {
public:
  explicit TInvocationMultipleInterface(TReserveInvocations<TInvocationMultipleInterface>* AReserve) : FReserve(AReserve) {}
  void Preparer(IInterface* AAbonne, IDiffuseurAppels::TRejouer ARejouer, void* AArguments, int32_t AIndiceMethode,
                std::exception_ptr* APtrException) {
    FAbonne = AAbonne;
    FRejouer = ARejouer;
    FPtrPile = AArguments;
    FIndiceMethode = AIndiceMethode;
    FPtrException = APtrException;
  }
  void Recycler() override {
    FAbonne = nullptr;
    FReserve->Rendre(this);
  }

protected:
  void Rejouer() override { FRejouer(FAbonne.Get(), FPtrPile); }

private:
  TReserveInvocations<TInvocationMultipleInterface>* FReserve;
  TRef<IInterface> FAbonne;
  IDiffuseurAppels::TRejouer FRejouer = nullptr;
  void* FPtrPile = nullptr;
  int32_t FIndiceMethode = 0;
};

// ---- The invoker interface

namespace detail {
// An event type is a TypeMethode or a type derived from one (to tell events apart).
template <class... A>
TypeMethode<void(A...)> BaseMethodeDe(const TypeMethode<void(A...)>*);
template <class T>
using TypeBaseMethode = decltype(BaseMethodeDe(static_cast<const T*>(nullptr)));
template <class T>
concept EstTypeMethode = requires { BaseMethodeDe(static_cast<const T*>(nullptr)); };
}  // namespace detail

template <class T>
concept TypeInvocableMultiple = Interface<T> || detail::EstTypeMethode<T>;

// What a subscriber and the value to call are: a counted interface, or the method itself.
template <class T>
using TypeValeurInvocateur = std::conditional_t<Interface<T>, TRef<T>, T>;

template <class T>
struct IInvocateurMultiple : IInterface {
  // The value whose call multicasts.
  virtual TypeValeurInvocateur<T> Invocateur() = 0;
  virtual int32_t NombreAbonnes() = 0;
  // False, and nothing changed, for a subscriber already there (or nil).
  virtual bool Abonner(const TypeValeurInvocateur<T>& AAbonne, bool AEnTete = false) = 0;
  virtual bool Desabonner(const TypeValeurInvocateur<T>& AAbonne) = 0;
  virtual void Vider() = 0;
  // Calls made while suspended are lost, not deferred.
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
};

// The invoker of an interface, usable without its type: what GetInvocateurDeService answers
// and what the client/server manager ties to proxies.
struct IInvocateurMultipleInterface : IInterface {
  QV_INTERFACE("{3E8F2A61-7C4B-4D90-A5E3-1B6D9C0F7A24}");
  // The multicast as the interface (its pointer is the interface's).
  virtual TRef<IInterface> InvocateurInterface() = 0;
  // AAbonne is asked for the interface; False when it does not answer it or is there already.
  virtual bool AbonnerInterface(IInterface* AAbonne, bool AEnTete) = 0;
  virtual bool DesabonnerInterface(IInterface* AAbonne) = 0;
  virtual int32_t NombreAbonnes() = 0;
  virtual void Vider() = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
};

// The invoker of an interface built from its description and its compiled multicast class.
class TObjInvocateurMultipleInterface final
    : public TAvecInterfaces<TObjetInterfacable, IInvocateurMultipleInterface, IAvecInfoServiceInvocable>,
      private IDiffuseurAppels {
public:
  // APile: a shared queue (owned when APileDetenue), or nil for one of its own.
  TObjInvocateurMultipleInterface(TRef<IInfoServiceInvocable> AInfo, const TFormesCompileesServiceInvocable& AFormes,
                                  TypeGestionExceptionInvocationMultiple AGestionException, TPileInvocationsMultiples* APile,
                                  bool APileDetenue);
  ~TObjInvocateurMultipleInterface() override;

  TRef<IInterface> InvocateurInterface() override { return FInterface; }
  bool AbonnerInterface(IInterface* AAbonne, bool AEnTete) override;
  bool DesabonnerInterface(IInterface* AAbonne) override;
  int32_t NombreAbonnes() override { return static_cast<int32_t>(FAbonnes.size()); }
  void Vider() override { FAbonnes.clear(); }
  void Suspendre() override { ++FSuspension; }
  void Reprendre() override { --FSuspension; }
  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }

  // AAbonne must already be the interface pointer (a TRef<I> seen as IInterface).
  bool AbonnerExact(IInterface* AAbonne, bool AEnTete);
  const TFormesCompileesServiceInvocable& Formes() const { return FFormes; }
  bool DesabonnerExact(IInterface* AAbonne);

private:
  void Diffuser(int32_t AIndiceMethode, TRejouer ARejouer, void* AArguments) override;

  TRef<IInfoServiceInvocable> FInfo;
  const TFormesCompileesServiceInvocable& FFormes;
  TypeGestionExceptionInvocationMultiple FGestionException;
  TPileInvocationsMultiples* FPile;
  bool FPileDetenue;
  std::vector<TRef<IInterface>> FAbonnes;
  std::unique_ptr<TConcentrateurInvocateurMultiple, TLibererObjet> FConcentrateur;
  IInterface* FInterface = nullptr;  // the concentrator as the interface; counts this invoker
  int32_t FSuspension = 0;
  TReserveInvocations<TInvocationMultipleInterface> FReserve;
};

// The typed face of an interface invoker; several may front the same invoker.
template <Interface I>
class TInvocateurMultipleInterfaceType final : public TObjetInterfacable, public IInvocateurMultiple<I> {
public:
  explicit TInvocateurMultipleInterfaceType(TObjInvocateurMultipleInterface* AInvocateur)
      : TObjetInterfacable(true), FInvocateur(AInvocateur), FGarde(AInvocateur) {}
  int32_t QueryInterface(const TGUID& AIID, void** AObj) override { return TObjetInterfacable::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  int32_t _Release() override { return TObjetInterfacable::_Release(); }

  TRef<I> Invocateur() override { return TRef<I>(static_cast<I*>(FInvocateur->InvocateurInterface().Get())); }
  int32_t NombreAbonnes() override { return FInvocateur->NombreAbonnes(); }
  bool Abonner(const TRef<I>& AAbonne, bool AEnTete = false) override { return FInvocateur->AbonnerExact(AAbonne.Get(), AEnTete); }
  bool Desabonner(const TRef<I>& AAbonne) override { return FInvocateur->DesabonnerExact(AAbonne.Get()); }
  void Vider() override { FInvocateur->Vider(); }
  void Suspendre() override { FInvocateur->Suspendre(); }
  void Reprendre() override { FInvocateur->Reprendre(); }
  TObjInvocateurMultipleInterface* Invocateur_() const { return FInvocateur; }

private:
  TObjInvocateurMultipleInterface* FInvocateur;
  TRef<IInvocateurMultipleInterface> FGarde;
};

// A method-type invoker's delivery: the subscriber method, by value.
template <class T>
class TInvocationMultiplePtrMethode final : public TInvocationMultipleAbonne {
public:
  using TRejouer = void (*)(const T& AAbonne, void* AArguments);
  explicit TInvocationMultiplePtrMethode(TReserveInvocations<TInvocationMultiplePtrMethode>* AReserve) : FReserve(AReserve) {}
  void Preparer(const T& AAbonne, TRejouer ARejouer, void* AParametres, std::exception_ptr* APtrException) {
    FAbonne = AAbonne;
    FRejouer = ARejouer;
    FPtrParametres = AParametres;
    FPtrException = APtrException;
  }
  void Recycler() override { FReserve->Rendre(this); }

protected:
  void Rejouer() override { FRejouer(FAbonne, FPtrParametres); }

private:
  TReserveInvocations<TInvocationMultiplePtrMethode>* FReserve;
  T FAbonne;
  TRejouer FRejouer = nullptr;
  void* FPtrParametres = nullptr;
};

template <class T, class TBase = detail::TypeBaseMethode<T>>
class TObjInvocateurMultiplePtrMethode;

template <class T, class... A>
class TObjInvocateurMultiplePtrMethode<T, TypeMethode<void(A...)>> final : public TObjetInterfacable, public IInvocateurMultiple<T> {
  using TArguments = std::tuple<A&...>;

public:
  TObjInvocateurMultiplePtrMethode(TypeGestionExceptionInvocationMultiple AGestionException, TPileInvocationsMultiples* APile,
                                   bool APileDetenue)
      : TObjetInterfacable(true),
        FGestionException(AGestionException),
        FPile(APile ? APile : Creer<TPileInvocationsMultiples>()),
        FPileDetenue(!APile || APileDetenue) {}
  ~TObjInvocateurMultiplePtrMethode() override {
    if (FPileDetenue) TObjet::Liberer(FPile);
  }
  int32_t QueryInterface(const TGUID& AIID, void** AObj) override { return TObjetInterfacable::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  int32_t _Release() override { return TObjetInterfacable::_Release(); }

  T Invocateur() override {
    T L{};
    L.Objet = this;
    L.Routine = &Multidiffuser;
    return L;
  }
  int32_t NombreAbonnes() override { return static_cast<int32_t>(FAbonnes.size()); }
  bool Abonner(const T& AAbonne, bool AEnTete = false) override {
    if (!AAbonne || std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) != FAbonnes.end()) return false;
    FAbonnes.insert(AEnTete ? FAbonnes.begin() : FAbonnes.end(), AAbonne);
    return true;
  }
  bool Desabonner(const T& AAbonne) override { return std::erase(FAbonnes, AAbonne) > 0; }
  void Vider() override { FAbonnes.clear(); }
  void Suspendre() override { ++FSuspension; }
  void Reprendre() override { --FSuspension; }

private:
  static void Multidiffuser(void* AObjet, A... AArguments) {
    auto* LSoi = static_cast<TObjInvocateurMultiplePtrMethode*>(AObjet);
    TRef<IInterface> LGarde(LSoi->EnInterface());
    if (LSoi->FSuspension != 0) return;
    TArguments LArguments(AArguments...);
    std::exception_ptr LException;
    std::exception_ptr* LSlot = LSoi->FGestionException == geiAbandonner ? &LException : nullptr;
    for (const T& L : LSoi->FAbonnes) {
      auto* LInvocation = LSoi->FReserve.Prendre();
      LInvocation->Preparer(L, &Rejouer, &LArguments, LSlot);
      LSoi->FPile->Empiler(LInvocation);
    }
    LSoi->FPile->Traiter();
    if (LException) std::rethrow_exception(LException);
  }
  static void Rejouer(const T& AAbonne, void* AArguments) {
    std::apply([&AAbonne](auto&... AValeurs) { AAbonne(AValeurs...); }, *static_cast<TArguments*>(AArguments));
  }

  TypeGestionExceptionInvocationMultiple FGestionException;
  TPileInvocationsMultiples* FPile;
  bool FPileDetenue;
  std::vector<T> FAbonnes;
  int32_t FSuspension = 0;
  TReserveInvocations<TInvocationMultiplePtrMethode<T>> FReserve;
};

// The factory of invokers.
class TInvocateurMultiple {
public:
  TInvocateurMultiple() = delete;

  // The invoker of an interface known by its description; raises "Service non recensé %s"
  // when the interface is not compiled in.
  static TRef<IInvocateurMultipleInterface> CreerInvocateurMultipleInterface(TRef<IInfoServiceInvocable> AInfo,
                                                                            TypeGestionExceptionInvocationMultiple AGestionException,
                                                                            TPileInvocationsMultiples* APile = nullptr,
                                                                            bool APileDetenue = false);

  template <TypeInvocableMultiple T>
  static TRef<IInvocateurMultiple<T>> Creer(TypeGestionExceptionInvocationMultiple AGestionException,
                                            TPileInvocationsMultiples* APile = nullptr, bool APileDetenue = false) {
    if constexpr (Interface<T>) {
      const TFormesCompileesServiceInvocable& F = detail::FormesCompilees<T>();
      auto* L = CreerSurFormes(F.CreerInfo(), F, AGestionException, APile, APileDetenue);
      return TRef<IInvocateurMultiple<T>>(::qv::Creer<TInvocateurMultipleInterfaceType<T>>(L));
    } else {
      return TRef<IInvocateurMultiple<T>>(::qv::Creer<TObjInvocateurMultiplePtrMethode<T>>(AGestionException, APile, APileDetenue));
    }
  }

  static TObjInvocateurMultipleInterface* CreerSurFormes(TRef<IInfoServiceInvocable> AInfo, const TFormesCompileesServiceInvocable& AFormes,
                                                         TypeGestionExceptionInvocationMultiple AGestionException,
                                                         TPileInvocationsMultiples* APile, bool APileDetenue);
};

class TGestionnaireInvocateursMultiples : public TObjet {
public:
  explicit TGestionnaireInvocateursMultiples(TypeGestionExceptionInvocationMultiple AGestionException)
      : FGestionException(AGestionException) {}
  ~TGestionnaireInvocateursMultiples() override;

  TypeGestionExceptionInvocationMultiple GestionException() const { return FGestionException; }

  // The invoker of T, created on first use and shared by GUID with GetInvocateurDeService.
  // Two C++ types declared with one GUID do not share: a call of one cannot be replayed on
  // a subscriber of the other.
  template <TypeInvocableMultiple T>
  TRef<IInvocateurMultiple<T>> GetInvocateur() {
    TRef<IInterface>& L = FDictParTypeInfo[std::type_index(typeid(T))];
    if (!L) {
      if constexpr (Interface<T>) {
        const TFormesCompileesServiceInvocable& F = detail::FormesCompilees<T>();
        TRef<IInvocateurMultipleInterface> LCommun = InvocateurParGuid(T::IID, [&F] { return std::make_pair(F.CreerInfo(), &F); });
        if (&static_cast<TObjInvocateurMultipleInterface*>(LCommun.Get())->Formes() != &F)
          LCommun = TRef<IInvocateurMultipleInterface>(TInvocateurMultiple::CreerSurFormes(F.CreerInfo(), F, FGestionException, nullptr, false));
        auto* LType = Creer<TInvocateurMultipleInterfaceType<T>>(static_cast<TObjInvocateurMultipleInterface*>(LCommun.Get()));
        L = TRef<IInterface>(static_cast<IInvocateurMultiple<T>*>(LType));
      } else {
        TRef<IInvocateurMultiple<T>> LNeuf = TInvocateurMultiple::Creer<T>(FGestionException);
        L = TRef<IInterface>(LNeuf.Get());
      }
    }
    return TRef<IInvocateurMultiple<T>>(static_cast<IInvocateurMultiple<T>*>(L.Get()));
  }
  // The value of type T whose call multicasts to T's subscribers.
  template <TypeInvocableMultiple T>
  TypeValeurInvocateur<T> Invocateur() {
    return GetInvocateur<T>()->Invocateur();
  }
  // The invoker of an interface known only by its description, shared with GetInvocateur of
  // that interface; raises "Service non recensé %s" for an interface not compiled in.
  TRef<IInvocateurMultipleInterface> GetInvocateurDeService(const TRef<IInfoServiceInvocable>& AInfo);

private:
  template <class F>
  TRef<IInvocateurMultipleInterface> InvocateurParGuid(const TGUID& AGuid, F AFormes) {
    const bool LParGuid = !(AGuid == TGUID{});
    if (LParGuid) {
      const auto It = FDictParGuid.find(AGuid);
      if (It != FDictParGuid.end()) return It->second;
    }
    const auto [LInfo, LFormes] = AFormes();
    TRef<IInvocateurMultipleInterface> L(TInvocateurMultiple::CreerSurFormes(LInfo, *LFormes, FGestionException, nullptr, false));
    if (LParGuid) FDictParGuid[AGuid] = L;
    return L;
  }

  TypeGestionExceptionInvocationMultiple FGestionException;
  std::unordered_map<std::type_index, TRef<IInterface>> FDictParTypeInfo;
  std::unordered_map<TGUID, TRef<IInvocateurMultipleInterface>, HachageGuid> FDictParGuid;
};

}  // namespace qv
