// The mapping of a stored table as a list of field rules over the member pointers of its
// described records (TZud the stored record, T the memory record). Reading runs every
// rule's Charger on a memory record that holds the table's default article; writing runs
// every rule's Sauver on a cleared stored record. A rule that cannot convert a value adds
// an error to the article's result and goes on; the article is still loaded.
//
//   Copie        same meaning, same or convertible type (a domain and its stored cycles);
//                a stored enumeration or set outside its type keeps the default and is
//                reported with the table and the field.
//   Reference    an ident of another table and the article number, with a load rule
//                (mandatory, optional, lenient, defaulted, default when unknown) and a save
//                rule (mandatory, optional).
//   Modifiant    a stored genre and ident held as one TypeModifiant: users' copies and
//                resources are converted, the other genres are 0 on both sides.
//   EnumCardinal an enumeration stored as a Cardinal: its low byte on reading.
//   ChaineChiffree an enciphered text, enciphered again on reading when the key changes.
//   Fixe         a memory field the layout has not: a fixed value on reading.
//   Calcule      a computed field: two functions.
// A layout that lacks a field, or a memory record that has not a field yet, drops its rule
// at compile time with QV_SI_CHAMP.
#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "base/stored/ReferencesParGenre.h"
#include "base/stored/ZudXiQV.h"
#include "core/base/Ensemble.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/RegleVocabulaire.h"
#include "model/records/BaseXi.h"

namespace qv {

class TXiCopieUtilisateur;
class TXiRessource;

struct TContexteReglesZudQV {
  TZudXi& Zud;
  TRef<IResultat>& Resultat;
};

// The name of a described field from its member pointer.
template <class R, class M>
const char* NomChampDecrit(M R::*AChamp) {
  const char* L = "?";
  boost::mp11::mp_for_each<boost::describe::describe_members<R, boost::describe::mod_public>>([&](auto D) {
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(D.pointer)>, M R::*>)
      if (D.pointer == AChamp) L = D.name;
  });
  return L;
}

// "Champ %s : valeur %d hors de son type" under the article's conversion error.
void ErreurValeurHorsType(TContexteReglesZudQV& C, const char* AChamp, int64_t AValeur);
// The table of class AClasse in the stored table's base; nil when absent.
TXiClientServeur_* TableReferenceeZudQV(const TZudXi& AZud, TClassXiCS AClasse);

namespace regles_zud {

template <class V>
struct EstEnsemble : std::false_type {};
template <class E, auto D>
struct EstEnsemble<TEnsemble<E, D>> : std::true_type {
  using Element = E;
};

// False for an enumeration ordinal outside its type or a set with a bit beyond its last value.
template <class V>
bool ValeurDansSonType(const V& A, int64_t& AValeur) {
  if constexpr (std::is_enum_v<V>) {
    AValeur = static_cast<int64_t>(static_cast<std::underlying_type_t<V>>(A));
    return static_cast<uint64_t>(AValeur) < NbValeurs<V>();
  } else if constexpr (EstEnsemble<V>::value) {
    V LPropre;
    for (size_t I = 0; I < V::NbValeurs; ++I)
      if (A.Contient(static_cast<typename EstEnsemble<V>::Element>(I)))
        LPropre.Inclure(static_cast<typename EstEnsemble<V>::Element>(I));
    AValeur = A.Octets()[0];
    return LPropre.Octets() == A.Octets();
  } else {
    return true;
  }
}

template <class TZud, class T, class VS, class VM>
struct Copie {
  VS TZud::*S;
  VM T::*M;
  void Charger(TContexteReglesZudQV& C, const TZud& Z, T& A) const {
    int64_t LValeur = 0;
    if (!ValeurDansSonType(Z.*S, LValeur)) return ErreurValeurHorsType(C, NomChampDecrit(S), LValeur);
    A.*M = static_cast<VM>(Z.*S);
  }
  void Sauver(TContexteReglesZudQV&, const T& A, TZud& Z) const { Z.*S = static_cast<VS>(A.*M); }
};

template <class TZud, class T, class VS, class E>
struct EnumCardinal {
  VS TZud::*S;
  E T::*M;
  void Charger(TContexteReglesZudQV& C, const TZud& Z, T& A) const {
    const auto LOctet = static_cast<uint8_t>(Z.*S & 0xFF);
    if (LOctet >= NbValeurs<E>()) return ErreurValeurHorsType(C, NomChampDecrit(S), Z.*S);
    A.*M = static_cast<E>(LOctet);
  }
  void Sauver(TContexteReglesZudQV&, const T& A, TZud& Z) const {
    Z.*S = static_cast<VS>(static_cast<std::underlying_type_t<E>>(A.*M));
  }
};

// Load rules.
enum class Charge : uint8_t { Obligatoire, Optionnelle, Tolerante, Defaut, DefautSiInconnu };
// Save rules.
enum class Sauve : uint8_t { Obligatoire, Optionnelle };

using TDefautReference = uint32_t (*)(TZudXi& AZud);

uint32_t NumeroDepuisIdent(TContexteReglesZudQV& C, TXiClientServeur_* ATable, uint32_t AIdent, Charge ARegle,
                           TDefautReference ADefaut);
uint32_t IdentDepuisNumero(TContexteReglesZudQV& C, TXiClientServeur_* ATable, uint32_t ANumero, Sauve ARegle);

template <class TXi, class TZud, class T, class VS, class VM>
struct Reference {
  VS TZud::*S;
  VM T::*M;
  Charge RegleCharge;
  Sauve RegleSauve;
  TDefautReference Defaut = nullptr;
  void Charger(TContexteReglesZudQV& C, const TZud& Z, T& A) const {
    A.*M = static_cast<VM>(NumeroDepuisIdent(C, TableReferenceeZudQV(C.Zud, &TXi::ClasseStatique()),
                                             static_cast<uint32_t>(Z.*S), RegleCharge, Defaut));
  }
  void Sauver(TContexteReglesZudQV& C, const T& A, TZud& Z) const {
    Z.*S = static_cast<VS>(
        IdentDepuisNumero(C, TableReferenceeZudQV(C.Zud, &TXi::ClasseStatique()), static_cast<uint32_t>(A.*M), RegleSauve));
  }
};

// The table of a modifier's genre: users' copies and resources; nil for the others.
TXiClientServeur_* TableDuModifiant(const TZudXi& AZud, TypeGenreModifiant AGenre);

template <class TZud, class T, class VG, class VI>
struct Modifiant {
  VG TZud::*Genre;
  VI TZud::*Ident;
  TypeModifiant T::*M;
  Charge RegleCharge;
  Sauve RegleSauve;
  void Charger(TContexteReglesZudQV& C, const TZud& Z, T& A) const {
    // A genre stored as a Cardinal keeps its low byte.
    const auto LOrdinal = static_cast<uint8_t>(static_cast<uint64_t>(Z.*Genre) & 0xFF);
    if (LOrdinal >= NbValeurs<TypeGenreModifiant>()) return ErreurValeurHorsType(C, NomChampDecrit(Genre), LOrdinal);
    const auto LGenre = static_cast<TypeGenreModifiant>(LOrdinal);
    (A.*M).Genre = LGenre;
    if (TXiClientServeur_* LTable = TableDuModifiant(C.Zud, LGenre))
      (A.*M).Numero = NumeroDepuisIdent(C, LTable, static_cast<uint32_t>(Z.*Ident), RegleCharge, nullptr);
  }
  void Sauver(TContexteReglesZudQV& C, const T& A, TZud& Z) const {
    Z.*Genre = static_cast<VG>((A.*M).Genre);
    TXiClientServeur_* LTable = TableDuModifiant(C.Zud, (A.*M).Genre);
    Z.*Ident = LTable ? static_cast<VI>(IdentDepuisNumero(C, LTable, (A.*M).Numero, RegleSauve)) : VI{};
  }
};

template <class TZud, class T>
struct ChaineChiffree {
  TypeZudChaineChiffree TZud::*S;
  TypeChaineChiffree T::*M;
  void Charger(TContexteReglesZudQV& C, const TZud& Z, T& A) const { A.*M = C.Zud.RechiffrerChaine(Z.*S); }
  void Sauver(TContexteReglesZudQV&, const T& A, TZud& Z) const { (Z.*S).DepuisChaineChiffree(A.*M); }
};

template <class TZud, class T, class VM>
struct Fixe {
  VM T::*M;
  VM Valeur;
  void Charger(TContexteReglesZudQV&, const TZud&, T& A) const { A.*M = Valeur; }
  void Sauver(TContexteReglesZudQV&, const T&, TZud&) const {}
};

template <class TZud, class T>
struct Calcule {
  void (*Lire)(TContexteReglesZudQV& C, const TZud& Z, T& A);
  void (*Ecrire)(TContexteReglesZudQV& C, const T& A, TZud& Z);
  void Charger(TContexteReglesZudQV& C, const TZud& Z, T& A) const {
    if (Lire) Lire(C, Z, A);
  }
  void Sauver(TContexteReglesZudQV& C, const T& A, TZud& Z) const {
    if (Ecrire) Ecrire(C, A, Z);
  }
};

}  // namespace regles_zud

// The rules of one layout, in the stored record's order.
template <class TZud, class T, class... R>
struct TReglesZudQV {
  std::tuple<R...> Regles;
  void Charger(TContexteReglesZudQV& C, const TZud& Z, T& A) const {
    std::apply([&](const auto&... L) { (L.Charger(C, Z, A), ...); }, Regles);
  }
  void Sauver(TContexteReglesZudQV& C, const T& A, TZud& Z) const {
    std::apply([&](const auto&... L) { (L.Sauver(C, A, Z), ...); }, Regles);
  }
};

// The builder of a layout's rules: TRegles<TZud, T>::Copie(&TZud::X, &T::X) and so on;
// Liste(…) joins rules and tuples of rules (from QV_SI_CHAMP) in order.
template <class TZud, class T>
struct TFabriqueReglesZudQV {
  using Stocke = TZud;
  using Article = T;
  using Charge = regles_zud::Charge;
  using Sauve = regles_zud::Sauve;
  template <class VS, class VM>
  static constexpr auto Copie(VS TZud::*S, VM T::*M) {
    return std::tuple{regles_zud::Copie<TZud, T, VS, VM>{S, M}};
  }
  template <class VS, class E>
  static constexpr auto EnumCardinal(VS TZud::*S, E T::*M) {
    return std::tuple{regles_zud::EnumCardinal<TZud, T, VS, E>{S, M}};
  }
  template <class TXi, class VS, class VM>
  static constexpr auto Reference(VS TZud::*S, VM T::*M, Charge AC, Sauve AS, regles_zud::TDefautReference AD = nullptr) {
    return std::tuple{regles_zud::Reference<TXi, TZud, T, VS, VM>{S, M, AC, AS, AD}};
  }
  template <class VG, class VI>
  static constexpr auto Modifiant(VG TZud::*G, VI TZud::*I, TypeModifiant T::*M, Charge AC, Sauve AS) {
    return std::tuple{regles_zud::Modifiant<TZud, T, VG, VI>{G, I, M, AC, AS}};
  }
  static constexpr auto ChaineChiffree(TypeZudChaineChiffree TZud::*S, TypeChaineChiffree T::*M) {
    return std::tuple{regles_zud::ChaineChiffree<TZud, T>{S, M}};
  }
  template <class VM, class V>
  static constexpr auto Fixe(VM T::*M, V AValeur) {
    return std::tuple{regles_zud::Fixe<TZud, T, VM>{M, static_cast<VM>(AValeur)}};
  }
  static constexpr auto Calcule(void (*ALire)(TContexteReglesZudQV&, const TZud&, T&),
                                void (*AEcrire)(TContexteReglesZudQV&, const T&, TZud&)) {
    return std::tuple{regles_zud::Calcule<TZud, T>{ALire, AEcrire}};
  }
  template <class... L>
  static constexpr auto Liste(L... ARegles) {
    return std::apply([](auto... R) { return TReglesZudQV<TZud, T, decltype(R)...>{std::tuple{R...}}; },
                      std::tuple_cat(ARegles...));
  }
};

// The stored form whose mapping is a list of rules: ZudVersArticle and ArticleVersZud run
// them; a class adds its own checks by overriding them.
template <class T, class TZud>
class TZudXiQVRegles : public TZudXiQVType<T, TZud> {
public:
  using TZudXiQVType<T, TZud>::TZudXiQVType;

  virtual void ZudVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle) = 0;
  virtual void ArticleVersZud(TRef<IResultat>& AResultat, const T& AArticle, TZud& AStocke) = 0;

  void StockeVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle, uint8_t) final {
    ZudVersArticle(AResultat, AStocke, AArticle);
  }
  void ArticleVersStocke(TRef<IResultat>& AResultat, const T& AArticle, TZud& AStocke, uint8_t, uint32_t) final {
    ArticleVersZud(AResultat, AArticle, AStocke);
  }

protected:
  template <class R>
  void Charger(const R& ARegles, TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle) {
    TContexteReglesZudQV C{*this, AResultat};
    ARegles.Charger(C, AStocke, AArticle);
  }
  template <class R>
  void Sauver(const R& ARegles, TRef<IResultat>& AResultat, const T& AArticle, TZud& AStocke) {
    TContexteReglesZudQV C{*this, AResultat};
    ARegles.Sauver(C, AArticle, AStocke);
  }
};

// The read-only generic of older layouts: no writing mapping.
template <class T, class TZud>
class TZudXiQVReglesAncien : public TZudXiQVTypeAncien<T, TZud> {
public:
  using TZudXiQVTypeAncien<T, TZud>::TZudXiQVTypeAncien;

  virtual void ZudVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle) = 0;
  void StockeVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle, uint8_t) final {
    ZudVersArticle(AResultat, AStocke, AArticle);
  }

protected:
  template <class R>
  void Charger(const R& ARegles, TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle) {
    TContexteReglesZudQV C{*this, AResultat};
    ARegles.Charger(C, AStocke, AArticle);
  }
};

}  // namespace qv

// The rules of __VA_ARGS__ when the record REC has the field CHAMP, else none. Inside, the
// builder F is F_, its stored record TZud_ and its memory record T_ (REC is one of them).
#define QV_SI_CHAMP(F, REC, CHAMP, ...)                  \
  [](auto* AF_) {                                         \
    using F_ = std::remove_pointer_t<decltype(AF_)>;      \
    using TZud_ [[maybe_unused]] = typename F_::Stocke;   \
    using T_ [[maybe_unused]] = typename F_::Article;     \
    if constexpr (requires { &REC::CHAMP; })              \
      return std::tuple_cat(__VA_ARGS__);                 \
    else                                                  \
      return std::tuple<>{};                              \
  }(static_cast<F*>(nullptr))
