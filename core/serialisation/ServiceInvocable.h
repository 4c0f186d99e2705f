// Invocable service interfaces declared once, from which come their description, the
// client-side concentrator (each method lays its arguments in a call frame and hands it to
// a channel), the server-side stub (a frame rebuilt from the request calls the
// implementation) and the multicast class (each call captured once, replayed on every
// subscriber). Everything is made by templates at build time and registered by GUID:
//   QV_INTERFACE_INVOCABLE(IServiceCours, "{…}",
//     (int32_t, Compter, (const std::string&, ANom)),
//     (void, Vider));
#pragma once

#include <boost/preprocessor/comparison/greater.hpp>
#include <boost/preprocessor/control/if.hpp>
#include <boost/preprocessor/punctuation/comma_if.hpp>
#include <boost/preprocessor/seq/elem.hpp>
#include <boost/preprocessor/seq/size.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/seq/pop_front.hpp>
#include <boost/preprocessor/seq/pop_back.hpp>
#include <boost/preprocessor/seq/seq.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/tuple/to_seq.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/serialisation/SerialisateurParametreTableau.h"

namespace qv {

// ---- Parameter types

// An output parameter, declared TSortie<T>&: its value travels only back to the caller.
template <class T>
struct TSortie {
  T Valeur{};
};

namespace detail {
template <class T>
struct EstSortie : std::false_type {};
template <class T>
struct EstSortie<TSortie<T>> : std::true_type {
  using Type = T;
};
template <class T>
struct EstSpan : std::false_type {};
template <class T>
struct EstSpan<std::span<const T>> : std::true_type {
  using Element = T;
};
template <class T>
struct EstRef : std::false_type {};
template <class J>
struct EstRef<TRef<J>> : std::true_type {
  using Interface = J;
};
template <class T>
struct EstTableauRefs : std::false_type {};
template <class J>
struct EstTableauRefs<std::vector<TRef<J>>> : std::true_type {
  using Interface = J;
};
template <class T>
struct EstEnsemble : std::false_type {};
template <class E, E D>
struct EstEnsemble<TEnsemble<E, D>> : std::true_type {};
template <class T>
concept PointeurObjet = std::is_pointer_v<T> && std::is_base_of_v<TObjet, std::remove_pointer_t<T>>;
}  // namespace detail

template <class V>
TRef<ISerialisateurParametre> SerialisateurDe() {
  if constexpr (detail::EstSortie<V>::value) {
    return SerialisateurDe<typename detail::EstSortie<V>::Type>();
  } else if constexpr (detail::EstRef<V>::value) {
    return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreInterface>(detail::EstRef<V>::Interface::IID));
  } else if constexpr (detail::EstTableauRefs<V>::value) {
    return TRef<ISerialisateurParametre>(
        Creer<TSerialisateurParametreTableauDynamique>(InfoType<V>(), SerialisateurDe<TRef<typename detail::EstTableauRefs<V>::Interface>>()));
  } else if constexpr (detail::PointeurObjet<V>) {
    return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreObject>(true));
  } else if constexpr (detail::EstSpan<V>::value) {
    using E = typename detail::EstSpan<V>::Element;
    auto* L = Creer<TSerialisateurParametreTableauOuvert>(true);
    TRef<ISerialisateurParametre> LRef(L);
    L->DefinirSerialisateurElements(SerialisateurDe<E>());
    L->DefinirTailleElement(sizeof(E));
    return LRef;
  } else {
    static_assert(TypeDecrit<V>, "type de paramètre sans description");
    TRef<ISerialisateurParametre> L = SerialisateurDepuisType(InfoType<V>());
    if (!L) throw Exception(Formater("Pas de sérialisateur de paramètre pour le type %s", {InfoType<V>().Nom}));
    return L;
  }
}

// What a declaration says of one parameter (result included).
struct TDescriptionParametre {
  const char* Nom;
  TypeModesParametre ModesAPriori;
  TRef<ISerialisateurParametre> (*Serialisateur)();
};

template <class P>
TDescriptionParametre DecrireParametre(const char* ANom) {
  using V = std::remove_cvref_t<P>;
  TypeModesParametre M;
  if constexpr (detail::EstSortie<V>::value)
    M = {mpSortant, mpParReference};
  else if constexpr (detail::EstSpan<V>::value)
    M = {mpEntrant};  // a constant open array
  else if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>)
    M = {mpEntrant, mpSortant, mpParReference};  // by variable
  else if constexpr (std::is_lvalue_reference_v<P>)
    M = std::is_floating_point_v<V> ? TypeModesParametre{mpEntrant} : TypeModesParametre{mpEntrant, mpParReference};
  else if constexpr (detail::EstRef<V>::value || detail::PointeurObjet<V>)
    M = {mpEntrant, mpSortant};  // an object or interface reference
  else {
    static_assert(sizeof(V) <= 8, "passer les valeurs de plus de 8 octets par référence");
    M = {mpEntrant};
  }
  if constexpr (detail::EstEnsemble<V>::value) M.Inclure(mpRegles32En64);
  return {ANom, M, &SerialisateurDe<V>};
}

template <class R>
TDescriptionParametre DecrireResultat() {
  return {"Result", TypeModesParametre{mpSortant, mpParReference}, &SerialisateurDe<std::remove_cvref_t<R>>};
}

struct TDescriptionMethode {
  const char* Nom;
  bool AvecValeurRetour;
  std::vector<TDescriptionParametre> Parametres;  // the result first
};

template <class I, class R, class... P>
TDescriptionMethode DecrireMethode(R (I::*)(P...), std::initializer_list<const char*> ANoms) {
  TDescriptionMethode L{*ANoms.begin(), !std::is_void_v<R>, {}};
  if constexpr (!std::is_void_v<R>) L.Parametres.push_back(DecrireResultat<R>());
  const char* const* LNom = ANoms.begin() + 1;
  (L.Parametres.push_back(DecrireParametre<P>(*LNom++)), ...);
  return L;
}

class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
  QV_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)
  // The description of interface I declared with QV_INTERFACE_INVOCABLE.
  template <class I>
  static TRef<IInfoServiceInvocable> CreerDepuisInterface() {
    using D = std::remove_pointer_t<decltype(DescriptionServiceInvocable(static_cast<I*>(nullptr)))>;
    return Creer(I::IID, D::Nom, D::Methodes());
  }
  static TRef<IInfoServiceInvocable> Creer(const TGUID& AGuid, const char* ANom, const std::vector<TDescriptionMethode>& AMethodes);
};

// ---- Moving calls

// Carries a request to the service and brings the answer back (the transport); raises
// what the service raised.
using TCanalAppels = std::function<TypeOctets(int32_t AIndiceMethode, uint32_t AOptions, const TypeOctets& ARequete)>;

// Calling side: the inputs of the frame are written, sent, and the outputs read back into
// the frame.
void AppelerDepuisFrame(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, void* AFrame, const TCanalAppels& ACanal,
                        TypeClasseFormatSerialisation AFormat, TRef<IContexteSerialisation> AContexte = nullptr);
// Serving side: a frame is rebuilt from the request, AInvoquer calls the implementation
// with it (returning the integer result register) and the answer is written.
TypeOctets ServirDepuisOctets(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, const TypeOctets& ARequete,
                              const std::function<uint64_t(void* AFrame)>& AInvoquer, TypeClasseFormatSerialisation AFormat,
                              TRef<IContexteSerialisation> AContexte = nullptr);

namespace detail {
// What a frame slot holds for an argument: the argument itself, or its frame form.
template <class P>
auto FormeFrame(P& A) -> decltype(auto) {
  using V = std::remove_cvref_t<P>;
  if constexpr (EstSpan<V>::value)
    return TypeTableauOuvert{const_cast<void*>(static_cast<const void*>(A.data())), static_cast<int64_t>(A.size()) - 1};
  else
    return (A);
}

template <class T>
void Placer(TInfoParametreServiceInvocable& AParam, uint8_t* AFrame, T& AForme) {
  if (AParam.Modes.Contient(mpParReference))
    AParam.SetAdresseValeur(AFrame, const_cast<std::remove_const_t<T>*>(&AForme));
  else
    std::memcpy(AFrame + AParam.Offset, &AForme, std::min<size_t>(sizeof(T), static_cast<size_t>(AParam.GetTaille())));
}

template <class P>
decltype(auto) ArgumentDepuisFrame(void* A) {
  using V = std::remove_cvref_t<P>;
  if constexpr (EstSpan<V>::value) {
    const auto& T = *static_cast<const TypeTableauOuvert*>(A);
    using E = typename EstSpan<V>::Element;
    return V(static_cast<const E*>(T.PtrValeurs), static_cast<size_t>(T.TailleMoinsUn + 1));
  } else if constexpr (EstRef<V>::value) {
    return V(*static_cast<typename EstRef<V>::Interface**>(A));
  } else if constexpr (std::is_reference_v<P>) {
    return *static_cast<V*>(A);
  } else {
    V L;
    std::memcpy(static_cast<void*>(&L), A, sizeof(V));
    return L;
  }
}

template <class I, class R, class... P, size_t... K>
uint64_t InvoquerAvec(R (I::*AMethode)(P...), I* AImpl, void* AFrame, TInfoMethodeServiceInvocable& AM, std::index_sequence<K...>) {
  constexpr size_t B = std::is_void_v<R> ? 0 : 1;
  if constexpr (std::is_void_v<R>) {
    (AImpl->*AMethode)(ArgumentDepuisFrame<P>(AM.GetParametre(static_cast<int32_t>(B + K)).GetAdresseValeur(AFrame))...);
    return 0;
  } else {
    R LResultat = (AImpl->*AMethode)(ArgumentDepuisFrame<P>(AM.GetParametre(static_cast<int32_t>(B + K)).GetAdresseValeur(AFrame))...);
    if (AM.ResultatParRegistre()) {
      uint64_t L = 0;
      std::memcpy(&L, static_cast<const void*>(&LResultat), sizeof(R) < 8 ? sizeof(R) : 8);
      return L;
    }
    using V = std::remove_cvref_t<R>;
    *static_cast<V*>(AM.GetParametre(0).GetAdresseValeur(AFrame)) = LResultat;
    return 0;
  }
}

template <class I, class R, class... P>
uint64_t Invoquer(R (I::*AMethode)(P...), I* AImpl, void* AFrame, TInfoMethodeServiceInvocable& AM) {
  return InvoquerAvec(AMethode, AImpl, AFrame, AM, std::index_sequence_for<P...>{});
}
}  // namespace detail

// Raised for a service GUID that no proxy serves or that the build does not know.
QV_DECLARER_EXCEPTION(EProxyNonRecense_GraveNePasIgnorer, Exception);
// Raises EProxyNonRecense_GraveNePasIgnorer "Service non recensé %s" with the GUID's text.
[[noreturn]] void LeverProxyNonRecense(const TGUID& AGuid);

// Base of the generated client concentrators: a frame per call, handed to the channel.
class TConcentrateurServiceInvocable : public TAvecInterfaces<TObjetInterfacable, IAvecInfoServiceInvocable> {
public:
  TConcentrateurServiceInvocable() : TAvecInterfaces(true) {}
  // AContexte, when given, is asked for the serialisation context of each call.
  void Initialiser(TRef<IInfoServiceInvocable> AInfo, TCanalAppels ACanal, TypeClasseFormatSerialisation AFormat,
                   std::function<TRef<IContexteSerialisation>()> AContexte = {}) {
    FInfo = std::move(AInfo);
    FCanal = std::move(ACanal);
    FFormat = AFormat;
    FContexte = std::move(AContexte);
  }
  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }

protected:
  template <class R, class... P>
  R Appeler(int32_t AIndice, P... AArguments);

private:
  TRef<IInfoServiceInvocable> FInfo;
  TCanalAppels FCanal;
  TypeClasseFormatSerialisation FFormat = nullptr;
  std::function<TRef<IContexteSerialisation>()> FContexte;
};

template <class R, class... P>
R TConcentrateurServiceInvocable::Appeler(int32_t AIndice, P... AArguments) {
  TInfoMethodeServiceInvocable& M = FInfo->GetMethode(AIndice);
  std::vector<uint8_t> LFrame(static_cast<size_t>(M.TaillePile + 24), 0);
  constexpr int32_t B = std::is_void_v<R> ? 0 : 1;
  std::tuple<decltype(detail::FormeFrame<P>(std::declval<P&>()))...> LFormes{detail::FormeFrame<P>(AArguments)...};
  [&]<size_t... K>(std::index_sequence<K...>) {
    (detail::Placer(M.GetParametre(B + static_cast<int32_t>(K)), LFrame.data(), std::get<K>(LFormes)), ...);
  }(std::index_sequence_for<P...>{});
  TRef<IContexteSerialisation> LContexte = FContexte ? FContexte() : nullptr;
  if constexpr (std::is_void_v<R>) {
    AppelerDepuisFrame(*FInfo, AIndice, LFrame.data(), FCanal, FFormat, std::move(LContexte));
  } else {
    using V = std::remove_cvref_t<R>;
    V LResultat{};
    if (!M.ResultatParRegistre()) M.GetParametre(0).SetAdresseValeur(LFrame.data(), &LResultat);
    AppelerDepuisFrame(*FInfo, AIndice, LFrame.data(), FCanal, FFormat, std::move(LContexte));
    if (M.ResultatParRegistre()) std::memcpy(static_cast<void*>(&LResultat), LFrame.data(), sizeof(V));
    return LResultat;
  }
}

namespace detail {
// Method AIndiceMethode (3 and above) of AImpl called with a frame: one routine per method
// of I, made at build time from the declaration D.
template <class I>
uint64_t AppelerMethodeInterface(I* AImpl, int32_t AIndiceMethode, void* AFrame, TInfoMethodeServiceInvocable& AMethode) {
  using D = std::remove_pointer_t<decltype(DescriptionServiceInvocable(static_cast<I*>(nullptr)))>;
  using TInvocation = uint64_t (*)(I*, void*, TInfoMethodeServiceInvocable&);
  constexpr size_t N = std::tuple_size_v<decltype(D::Pointeurs)>;
  static const auto LTable = []<size_t... K>(std::index_sequence<K...>) {
    return std::array<TInvocation, N>{+[](I* A, void* F, TInfoMethodeServiceInvocable& M) {
      return detail::Invoquer(std::get<K>(D::Pointeurs), A, F, M);
    }...};
  }(std::make_index_sequence<N>{});
  if (AIndiceMethode < 3 || static_cast<size_t>(AIndiceMethode - 3) >= N)
    throw ERangeError(Formater("Méthode %d inexistante", {AIndiceMethode}));
  return LTable[static_cast<size_t>(AIndiceMethode - 3)](AImpl, AFrame, AMethode);
}
}  // namespace detail

// Server side: the implementation of I called from requests.
template <class I>
class TStubServiceInvocable {
public:
  TStubServiceInvocable(TRef<I> AImplementation, TRef<IInfoServiceInvocable> AInfo)
      : FImplementation(std::move(AImplementation)), FInfo(std::move(AInfo)) {}

  // AOptions: the options the call came with; refused unless they are the description's.
  TypeOctets Servir(int32_t AIndiceMethode, uint32_t AOptions, const TypeOctets& ARequete, TypeClasseFormatSerialisation AFormat,
                    TRef<IContexteSerialisation> AContexte = nullptr) {
    if (AIndiceMethode < 3 || AIndiceMethode >= FInfo->GetNombreMethodes())
      throw ERangeError(Formater("Méthode %d inexistante", {AIndiceMethode}));
    OptionsAppelServi(*FInfo, AIndiceMethode, AOptions);
    TInfoMethodeServiceInvocable& M = FInfo->GetMethode(AIndiceMethode);
    return ServirDepuisOctets(
        *FInfo, AIndiceMethode, ARequete,
        [&](void* AFrame) { return detail::AppelerMethodeInterface<I>(FImplementation.Get(), AIndiceMethode, AFrame, M); }, AFormat,
        std::move(AContexte));
  }

private:
  TRef<I> FImplementation;
  TRef<IInfoServiceInvocable> FInfo;
};

// The proxy of I over a channel.
template <class I>
TRef<I> CreerProxyServiceInvocable(TRef<IInfoServiceInvocable> AInfo, TCanalAppels ACanal,
                                   TypeClasseFormatSerialisation AFormat = TFSTout::Instance()) {
  using TProxy = std::remove_pointer_t<decltype(ProxyServiceInvocable(static_cast<I*>(nullptr)))>;
  auto* L = Creer<TProxy>();
  TRef<I> LRef(static_cast<I*>(L));
  L->Initialiser(std::move(AInfo), std::move(ACanal), AFormat);
  return LRef;
}

// ---- Multicast

// Receives the calls of a generated multicast class: ARejouer replays the call on one
// subscriber (the interface pointer it was subscribed as) with the caller's arguments,
// which stay alive for the whole call.
class IDiffuseurAppels {
public:
  using TRejouer = void (*)(IInterface* AAbonne, void* AArguments);
  virtual void Diffuser(int32_t AIndiceMethode, TRejouer ARejouer, void* AArguments) = 0;

protected:
  ~IDiffuseurAppels() = default;
};

namespace detail {
template <class C, class R, class... P>
C ClasseMethode(R (C::*)(P...));
template <class C, class R, class... P>
R ResultatMethode(R (C::*)(P...));
}  // namespace detail

// Base of the generated multicast classes: each method captures its arguments once and
// hands them to the diffuser with the routine that replays them; the result of a multicast
// call is the type's empty value.
class TConcentrateurInvocateurMultiple : public TObjetInterfacable {
public:
  TConcentrateurInvocateurMultiple() : TObjetInterfacable(false) {}
  void SetDiffuseur(IDiffuseurAppels* ADiffuseur) { FDiffuseur = ADiffuseur; }

protected:
  template <auto Methode, class... A>
  auto Diffuser(int32_t AIndiceMethode, A&... AArguments) {
    using TArguments = std::tuple<A&...>;
    TArguments LArguments(AArguments...);
    if (FDiffuseur) FDiffuseur->Diffuser(AIndiceMethode, &Rejouer<Methode, TArguments>, &LArguments);
    using R = decltype(detail::ResultatMethode(Methode));
    if constexpr (!std::is_void_v<R>) return std::remove_cvref_t<R>{};
  }

private:
  template <auto Methode, class TArguments>
  static void Rejouer(IInterface* AAbonne, void* AArguments) {
    using I = decltype(detail::ClasseMethode(Methode));
    auto* LAbonne = static_cast<I*>(AAbonne);
    std::apply([LAbonne](auto&... A) { (LAbonne->*Methode)(A...); }, *static_cast<TArguments*>(AArguments));
  }

  IDiffuseurAppels* FDiffuseur = nullptr;
};

// ---- Compiled forms by GUID

// What the build made of one invocable interface: its description, its client concentrator,
// the call of its methods on an implementation and its multicast class. Registered at start
// by the declaration, so that a proxy read from a stream or a multicast known only by its
// description finds them.
struct TFormesCompileesServiceInvocable {
  TRef<IInfoServiceInvocable> (*CreerInfo)() = nullptr;
  // A concentrator implementing the interface, not yet initialised; it frees itself.
  TConcentrateurServiceInvocable* (*CreerConcentrateur)() = nullptr;
  // AInterface: the implementation as the interface (as its QueryInterface gave it).
  uint64_t (*Appeler)(void* AInterface, int32_t AIndiceMethode, void* AFrame, TInfoMethodeServiceInvocable& AMethode) = nullptr;
  // Owned by the caller; its IInterface is the interface.
  TConcentrateurInvocateurMultiple* (*CreerMultiple)() = nullptr;
  // The concentrator's pointer as the interface, as subscribers and callers see it.
  IInterface* (*EnInterface)(TObjetInterfacable* AConcentrateur) = nullptr;
};

// The first registration of a GUID stays.
void RecenserServiceInvocable(const TGUID& AGuid, const TFormesCompileesServiceInvocable& AFormes);
// Nil for an interface not compiled in.
const TFormesCompileesServiceInvocable* FormesCompileesServiceInvocable(const TGUID& AGuid);
// Raises "Service non recensé %s" for an interface not compiled in.
const TFormesCompileesServiceInvocable& FormesCompileesObligatoires(const TGUID& AGuid);

namespace detail {
template <class I>
const TFormesCompileesServiceInvocable& FormesCompilees() {
  using TProxy = std::remove_pointer_t<decltype(ProxyServiceInvocable(static_cast<I*>(nullptr)))>;
  using TMultiple = std::remove_pointer_t<decltype(MultipleServiceInvocable(static_cast<I*>(nullptr)))>;
  static const TFormesCompileesServiceInvocable LFormes{
      +[] { return TInfoServiceInvocableAuto::CreerDepuisInterface<I>(); },
      +[]() -> TConcentrateurServiceInvocable* { return Creer<TProxy>(); },
      +[](void* A, int32_t N, void* F, TInfoMethodeServiceInvocable& M) { return AppelerMethodeInterface<I>(static_cast<I*>(A), N, F, M); },
      +[]() -> TConcentrateurInvocateurMultiple* { return Creer<TMultiple>(); },
      +[](TObjetInterfacable* C) -> IInterface* { return static_cast<I*>(static_cast<TMultiple*>(C)); }};
  return LFormes;
}
template <class I>
bool Recenser() {
  if (!(I::IID == TGUID{})) RecenserServiceInvocable(I::IID, FormesCompilees<I>());
  return true;
}
}  // namespace detail

}  // namespace qv

// ---- The declaration macro

#define QV_II_PARAM_DECL(R, D, I, P) BOOST_PP_COMMA_IF(I) BOOST_PP_TUPLE_ELEM(2, 0, P) BOOST_PP_TUPLE_ELEM(2, 1, P)
#define QV_II_PARAM_TYPE(R, D, I, P) , BOOST_PP_TUPLE_ELEM(2, 0, P)
#define QV_II_PARAM_NOM(R, D, I, P) BOOST_PP_COMMA_IF(I) BOOST_PP_TUPLE_ELEM(2, 1, P)
#define QV_II_PARAM_CHAINE(R, D, I, P) , BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(2, 1, P))
// A method (R, Nom, (T1, A1), …) as a sequence: (R)(Nom)((T1, A1))…; its parameters are
// what follows the first two elements.
#define QV_II_SEQ(M) BOOST_PP_TUPLE_TO_SEQ(M)
#define QV_II_RESULTAT(M) BOOST_PP_SEQ_ELEM(0, QV_II_SEQ(M))
#define QV_II_NOM(M) BOOST_PP_SEQ_ELEM(1, QV_II_SEQ(M))
#define QV_II_PARAMS(M) BOOST_PP_SEQ_POP_FRONT(BOOST_PP_SEQ_POP_FRONT(QV_II_SEQ(M)(~)))
#define QV_II_SANS_DERNIER(S) BOOST_PP_SEQ_POP_BACK(S)
// R: the repetition depth of the enclosing loop, so that the loops nest.
#define QV_II_POUR_PARAMS(R, MACRO, M) \
  BOOST_PP_IF(BOOST_PP_GREATER(BOOST_PP_SEQ_SIZE(QV_II_PARAMS(M)), 1), QV_II_POUR_PARAMS_, QV_II_RIEN)(R, MACRO, M)
#define QV_II_POUR_PARAMS_(R, MACRO, M) BOOST_PP_SEQ_FOR_EACH_I_R(R, MACRO, ~, QV_II_SANS_DERNIER(QV_II_PARAMS(M)))
#define QV_II_RIEN(R, MACRO, M)

#define QV_II_DECLARER(R, D, M) virtual QV_II_RESULTAT(M) QV_II_NOM(M)(QV_II_POUR_PARAMS(R, QV_II_PARAM_DECL, M)) = 0;
#define QV_II_PROXY(R, I, M)                                                                                         \
  QV_II_RESULTAT(M) QV_II_NOM(M)(QV_II_POUR_PARAMS(R, QV_II_PARAM_DECL, M)) override {                                  \
    return Appeler<QV_II_RESULTAT(M) QV_II_POUR_PARAMS(R, QV_II_PARAM_TYPE, M)>(FIndices::QV_II_NOM(M)                   \
                                                                             BOOST_PP_COMMA_IF(BOOST_PP_GREATER(BOOST_PP_SEQ_SIZE(QV_II_PARAMS(M)), 1)) \
                                                                                 QV_II_POUR_PARAMS(R, QV_II_PARAM_NOM, M)); \
  }
#define QV_II_MULTIPLE(R, I, M)                                                                                      \
  QV_II_RESULTAT(M) QV_II_NOM(M)(QV_II_POUR_PARAMS(R, QV_II_PARAM_DECL, M)) override {                                  \
    return Diffuser<&I::QV_II_NOM(M)>(FIndices::QV_II_NOM(M)                                                            \
                                          BOOST_PP_COMMA_IF(BOOST_PP_GREATER(BOOST_PP_SEQ_SIZE(QV_II_PARAMS(M)), 1)) \
                                              QV_II_POUR_PARAMS(R, QV_II_PARAM_NOM, M));                               \
  }
#define QV_II_INDICE(R, D, I, M) QV_II_NOM(M) = I + 3,
#define QV_II_POINTEUR(R, NOM, M) , std::make_tuple(&NOM::QV_II_NOM(M))
#define QV_II_DESCRIPTION(R, NOM, M) \
  ::qv::DecrireMethode(&NOM::QV_II_NOM(M), {BOOST_PP_STRINGIZE(QV_II_NOM(M)) QV_II_POUR_PARAMS(R, QV_II_PARAM_CHAINE, M)}),

#define QV_INTERFACE_INVOCABLE(NOM, GUID, ...)                                                                       \
  struct NOM : ::qv::IInterface {                                                                                    \
    QV_INTERFACE(GUID);                                                                                              \
    BOOST_PP_SEQ_FOR_EACH(QV_II_DECLARER, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                                  \
  };                                                                                                                 \
  struct NOM##_Description {                                                                                         \
    static constexpr const char* Nom = #NOM;                                                                         \
    static constexpr auto Pointeurs = std::tuple_cat(                                                                \
        std::tuple<>() BOOST_PP_SEQ_FOR_EACH(QV_II_POINTEUR, NOM, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)));           \
    static std::vector<::qv::TDescriptionMethode> Methodes() {                                                       \
      return {BOOST_PP_SEQ_FOR_EACH(QV_II_DESCRIPTION, NOM, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))};                 \
    }                                                                                                                \
  };                                                                                                                 \
  struct NOM##_Indices {                                                                                             \
    enum : int32_t { BOOST_PP_SEQ_FOR_EACH_I(QV_II_INDICE, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) };              \
  };                                                                                                                 \
  class NOM##_Proxy final : public ::qv::TAvecInterfaces<::qv::TConcentrateurServiceInvocable, NOM> {                \
    using FIndices = NOM##_Indices;                                                                                  \
                                                                                                                     \
  public:                                                                                                            \
    BOOST_PP_SEQ_FOR_EACH(QV_II_PROXY, NOM, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                                   \
  };                                                                                                                 \
  class NOM##_Multiple final : public ::qv::TAvecInterfaces<::qv::TConcentrateurInvocateurMultiple, NOM> {           \
    using FIndices = NOM##_Indices;                                                                                  \
                                                                                                                     \
  public:                                                                                                            \
    BOOST_PP_SEQ_FOR_EACH(QV_II_MULTIPLE, NOM, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                                \
  };                                                                                                                 \
  [[maybe_unused]] NOM##_Description* DescriptionServiceInvocable(NOM*);                                             \
  [[maybe_unused]] NOM##_Proxy* ProxyServiceInvocable(NOM*);                                                         \
  [[maybe_unused]] NOM##_Multiple* MultipleServiceInvocable(NOM*);                                                   \
  [[maybe_unused]] inline const bool NOM##_Recense = ::qv::detail::Recenser<NOM>()
