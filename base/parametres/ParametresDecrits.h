// The one pattern of the product's parameter sets. A set is a record of values and a
// description of its properties (name, value class, modification index or local,
// published key, index arguments of array properties); the generic class makes from it
// the setters' five steps, the stored and rollback forms and the replay of commands.
// A set's unit declares its list of properties once:
//   #define QV_PROPRIETES_X(P) P(Nom, VBooleen, 3, "CLE") P(Autre, VString, KLocale, "")
// then QV_CHAMPS_PARAMETRES / QV_LECTURE_PARAMETRES / QV_ECRITURE_PARAMETRES /
// QV_ACCESSEURS_PARAMETRES / QV_DESCRIPTION_PARAMETRES over it, and instantiates
// TParametresDecrits explicitly in its .cpp (ParametresDecritsImpl.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/base/vocabulary/RegleVocabulaire.h"
#include "model/domains/Domaine.h"
#include "model/records/ParametresBase.h"
#include "model/records/PublisherBaseXi.h"

namespace qv {

// A property without modification index: changed locally, carried by the rollback only.
inline constexpr int32_t KLocale = -1;

// --- Value classes: how a value compares, travels in a command and is stored ---

template <class TValeur>
struct TValeurParametreSimple {
  using T = TValeur;
  static bool Egal(const T& A, const T& B) { return A == B; }
};

struct VBooleen : TValeurParametreSimple<bool> {
  static TRef<ICustomParametre> EnParametre(bool A, const std::string& N) { return TRef<ICustomParametre>(CreerParametreBooleen(A, N)); }
  static bool DepuisParametres(const TDictionnaireParametres& P, const std::string& N) { return P.GetBooleen(N); }
  static void Ecrire(IFormatter& F, bool A) { F.EcrireBoolean(A); }
  static bool Lire(IFormatter& F) { return F.LireBoolean(); }
};
struct VInteger : TValeurParametreSimple<int32_t> {
  static TRef<ICustomParametre> EnParametre(int32_t A, const std::string& N) { return TRef<ICustomParametre>(CreerParametreInteger(A, N)); }
  static int32_t DepuisParametres(const TDictionnaireParametres& P, const std::string& N) { return P.GetInteger(N); }
  static void Ecrire(IFormatter& F, int32_t A) { F.EcrireInteger(A); }
  static int32_t Lire(IFormatter& F) { return F.LireInteger(); }
};
struct VCardinal : TValeurParametreSimple<uint32_t> {
  static TRef<ICustomParametre> EnParametre(uint32_t A, const std::string& N) { return TRef<ICustomParametre>(CreerParametreCardinal(A, N)); }
  static uint32_t DepuisParametres(const TDictionnaireParametres& P, const std::string& N) { return P.GetCardinal(N); }
  static void Ecrire(IFormatter& F, uint32_t A) { F.EcrireCardinal(A); }
  static uint32_t Lire(IFormatter& F) { return F.LireCardinal(); }
};
struct VString : TValeurParametreSimple<std::string> {
  static TRef<ICustomParametre> EnParametre(const std::string& A, const std::string& N) {
    return TRef<ICustomParametre>(CreerParametreString(A, N));
  }
  static std::string DepuisParametres(const TDictionnaireParametres& P, const std::string& N) { return P.GetString(N); }
  static void Ecrire(IFormatter& F, const std::string& A) { F.EcrireString(A); }
  static std::string Lire(IFormatter& F) { return F.LireString(); }
};
// Doubles differ when unordered or unequal: a NaN is always a change.
struct VDouble : TValeurParametreSimple<double> {
  static TRef<ICustomParametre> EnParametre(double A, const std::string& N) { return TRef<ICustomParametre>(CreerParametreDouble(A, N)); }
  static double DepuisParametres(const TDictionnaireParametres& P, const std::string& N) { return P.GetDouble(N); }
  static void Ecrire(IFormatter& F, double A) { F.EcrireDouble(A); }
  static double Lire(IFormatter& F) { return F.LireDouble(); }
};
// Dates and durations kept as dates: a double that travels and is stored as a date-time.
struct VDateTime : TValeurParametreSimple<double> {
  static TRef<ICustomParametre> EnParametre(double A, const std::string& N) { return TRef<ICustomParametre>(CreerParametreDateTime(A, N)); }
  static double DepuisParametres(const TDictionnaireParametres& P, const std::string& N) { return P.GetDateTime(N); }
  static void Ecrire(IFormatter& F, double A) { F.EcrireDateTime(A); }
  static double Lire(IFormatter& F) { return F.LireDateTime(); }
};
// A week domain travels and is stored as its 64-bit value.
struct VDomaine : TValeurParametreSimple<TypeDomaine> {
  static TRef<ICustomParametre> EnParametre(const TypeDomaine& A, const std::string& N) {
    return TRef<ICustomParametre>(CreerParametreInt64(static_cast<int64_t>(A.Valeur), N));
  }
  static TypeDomaine DepuisParametres(const TDictionnaireParametres& P, const std::string& N) {
    return TypeDomaine(static_cast<uint64_t>(P.GetInt64(N)));
  }
  static void Ecrire(IFormatter& F, const TypeDomaine& A) { F.EcrireInt64(static_cast<int64_t>(A.Valeur)); }
  static TypeDomaine Lire(IFormatter& F) { return TypeDomaine(static_cast<uint64_t>(F.LireInt64())); }
};
// An enumeration travels and is stored as its ordinal (4 bytes); an ordinal outside the
// enumeration, from a file or a command, gives the neutral value (the first).
template <class E>
struct VEnumeration : TValeurParametreSimple<E> {
  static E DepuisOrdinal(int32_t A) { return A >= 0 && static_cast<size_t>(A) < NbValeurs<E>() ? static_cast<E>(A) : E{}; }
  static TRef<ICustomParametre> EnParametre(E A, const std::string& N) {
    return TRef<ICustomParametre>(CreerParametreInteger(static_cast<int32_t>(A), N));
  }
  static E DepuisParametres(const TDictionnaireParametres& P, const std::string& N) { return DepuisOrdinal(P.GetInteger(N)); }
  static void Ecrire(IFormatter& F, E A) { F.EcrireInteger(static_cast<int32_t>(A)); }
  static E Lire(IFormatter& F) { return DepuisOrdinal(F.LireInteger()); }
};
// A set of enumeration values travels and is stored as a Cardinal of its low bytes.
template <class TSet>
struct VEnsemble : TValeurParametreSimple<TSet> {
  static TRef<ICustomParametre> EnParametre(const TSet& A, const std::string& N) {
    return TRef<ICustomParametre>(CreerParametreCardinal(EnsembleEnCardinal(A), N));
  }
  static TSet DepuisParametres(const TDictionnaireParametres& P, const std::string& N) {
    return CardinalEnEnsemble<TSet>(P.GetCardinal(N));
  }
  static void Ecrire(IFormatter& F, const TSet& A) { F.EcrireCardinal(EnsembleEnCardinal(A)); }
  static TSet Lire(IFormatter& F) { return CardinalEnEnsemble<TSet>(F.LireCardinal()); }
};
// An array of integers is one shared value: the same array is no change, an equal copy is.
using TypeTableauEntiersParametre = std::shared_ptr<const std::vector<int32_t>>;
struct VTableauEntiers {
  using T = TypeTableauEntiersParametre;
  static bool Egal(const T& A, const T& B) { return A == B; }
  static TRef<ICustomParametre> EnParametre(const T& A, const std::string& N) {
    return TRef<ICustomParametre>(CreerParametreIntegerDynArray(A ? *A : std::vector<int32_t>{}, N));
  }
  static T DepuisParametres(const TDictionnaireParametres& P, const std::string& N) {
    return std::make_shared<const std::vector<int32_t>>(P.GetIntegerDynArray(N));
  }
  static void Ecrire(IFormatter& F, const T& A) { F.EcrireTableauEntiers(A ? *A : std::vector<int32_t>{}); }
  static T Lire(IFormatter& F) { return std::make_shared<const std::vector<int32_t>>(F.LireTableauEntiers()); }
};

// --- Properties ---

// An array indexed from ABas (the breaks numbered 1 to 4): its index arguments carry
// ABas .. ABas + N - 1.
template <class E, int32_t ABas, size_t N>
struct TTableauDepuis : std::array<E, N> {
  static constexpr int32_t Bas = ABas;
};

// The rank of an array property (0 for a plain value), its extents and first indices.
template <class TChamp>
struct TDimensionsChamp {
  static constexpr size_t Rang = 0;
  using Element = TChamp;
  static constexpr std::array<size_t, 0> Etendues() { return {}; }
  static constexpr std::array<int32_t, 0> Bornes() { return {}; }
};
template <class E, size_t N, int32_t ABas = 0>
struct TDimensionsTableau {
  static constexpr size_t Rang = 1 + TDimensionsChamp<E>::Rang;
  using Element = typename TDimensionsChamp<E>::Element;
  static constexpr std::array<size_t, Rang> Etendues() {
    std::array<size_t, Rang> L{N};
    const auto LInternes = TDimensionsChamp<E>::Etendues();
    for (size_t I = 0; I < LInternes.size(); ++I) L[I + 1] = LInternes[I];
    return L;
  }
  static constexpr std::array<int32_t, Rang> Bornes() {
    std::array<int32_t, Rang> L{ABas};
    const auto LInternes = TDimensionsChamp<E>::Bornes();
    for (size_t I = 0; I < LInternes.size(); ++I) L[I + 1] = LInternes[I];
    return L;
  }
};
template <class E, size_t N>
struct TDimensionsChamp<std::array<E, N>> : TDimensionsTableau<E, N> {};
template <class E, int32_t ABas, size_t N>
struct TDimensionsChamp<TTableauDepuis<E, ABas, N>> : TDimensionsTableau<E, N, ABas> {};

template <class TValeurs, class V, class TChamp>
struct TProprieteParametre {
  using Valeur = V;
  using Dimensions = TDimensionsChamp<TChamp>;
  static constexpr size_t Rang = Dimensions::Rang;
  static_assert(std::is_same_v<typename Dimensions::Element, typename V::T>, "champ et classe de valeur discordants");

  TChamp TValeurs::*Champ;
  std::string_view Nom;
  int32_t Index = KLocale;
  std::string_view Cle;
  // For an array property, the names of its index arguments ("Position", "Place"): they
  // travel as "A" + argument + property name.
  std::array<std::string_view, Rang> Arguments{};
};

// A property of the values record TValeurs: Propriete<V>(&TValeurs::Champ, "Champ", index, key, arguments…).
template <class V, class TValeurs, class TChamp, class... A>
constexpr TProprieteParametre<TValeurs, V, TChamp> Propriete(TChamp TValeurs::*AChamp, std::string_view ANom, int32_t AIndex,
                                                           std::string_view ACle = {}, A... AArguments) {
  return {AChamp, ANom, AIndex, ACle, {std::string_view(AArguments)...}};
}

// Each set's description: a tuple of TProprieteParametre, in the order of storage.
template <class TValeurs>
inline constexpr auto DescriptionParametres = nullptr;

// An index of an array property outside its table, from a command or a computation.
[[noreturn]] void LeverIndiceParametreHorsLimites(std::string_view APropriete, int32_t AIndice);

// --- The generic set ---

template <class TValeurs>
class TParametresDecrits : public TParametresBase {
public:
  using TypeValeurs = TValeurs;
  static constexpr const auto& KDescription = DescriptionParametres<TValeurs>;

  void Serialiser(IFormatter& AFormateur) override;
  // Reads into a copy: a short or failed read leaves the set unchanged.
  void Deserialiser(IFormatter& AFormateur) override;
  // The stored values, then the local ones.
  void SerialiserRollback(IFormatter& AFormateur) override;
  void DeserialiserRollback(IFormatter& AFormateur) override;
  // Every property of that index reads its arguments and calls its setter; an unknown index does nothing.
  void AppliquerModification(int32_t AOperation, const TDictionnaireParametres& AParametres) override;

  const TValeurs& Valeurs() const { return FValeurs; }

protected:
  TParametresDecrits() = default;

  // The setter of a property: nothing when equal; hooks and snapshots; the value; the
  // command unless the change may stay local; the published key.
  template <auto Champ, class... I>
  void Changer(const auto& AValeur, I... AIndices) {
    constexpr size_t P = PositionDe<Champ>();
    const auto& LPropriete = std::get<P>(KDescription);
    static_assert(sizeof...(I) == std::decay_t<decltype(LPropriete)>::Rang, "nombre d'indices");
    ChangerPropriete(LPropriete, AValeur, std::array<int32_t, sizeof...(I)>{static_cast<int32_t>(AIndices)...});
  }
  // The value of a property (an array property checks its indices).
  template <auto Champ, class... I>
  const auto& Valeur(I... AIndices) const {
    constexpr size_t P = PositionDe<Champ>();
    return Element(std::get<P>(KDescription), const_cast<TValeurs&>(FValeurs),
                   std::array<int32_t, sizeof...(I)>{static_cast<int32_t>(AIndices)...});
  }

  TValeurs FValeurs{};

private:
  template <auto Champ>
  static constexpr size_t PositionDe();
  template <class P>
  static typename P::Valeur::T& Element(const P& APropriete, TValeurs& AValeurs, std::span<const int32_t> AIndices);
  template <class P>
  void ChangerPropriete(const P& APropriete, const typename P::Valeur::T& AValeur, std::span<const int32_t> AIndices);
  template <class P>
  void AppliquerPropriete(const P& APropriete, const TDictionnaireParametres& AParametres);
  template <class F>
  static void PourChaquePropriete(F&& AFonction) {
    std::apply([&](const auto&... P) { (AFonction(P), ...); }, KDescription);
  }
};

template <class TValeurs>
template <auto Champ>
constexpr size_t TParametresDecrits<TValeurs>::PositionDe() {
  size_t LPosition = SIZE_MAX, I = 0;
  std::apply(
      [&](const auto&... P) {
        (
            [&] {
              if constexpr (std::is_same_v<decltype(P.Champ), decltype(Champ)>)
                if (LPosition == SIZE_MAX && P.Champ == Champ) LPosition = I;
              ++I;
            }(),
            ...);
      },
      KDescription);
  return LPosition;
}

template <class TValeurs>
template <class P>
typename P::Valeur::T& TParametresDecrits<TValeurs>::Element(const P& APropriete, TValeurs& AValeurs, std::span<const int32_t> AIndices) {
  if constexpr (P::Rang == 0) {
    return AValeurs.*APropriete.Champ;
  } else {
    constexpr auto LEtendues = P::Dimensions::Etendues();
    constexpr auto LBornes = P::Dimensions::Bornes();
    std::array<size_t, P::Rang> LPositions{};
    for (size_t I = 0; I < P::Rang; ++I) {
      const int64_t LPosition = int64_t{AIndices[I]} - LBornes[I];
      if (LPosition < 0 || static_cast<uint64_t>(LPosition) >= LEtendues[I])
        LeverIndiceParametreHorsLimites(APropriete.Nom, AIndices[I]);
      LPositions[I] = static_cast<size_t>(LPosition);
    }
    auto* LElement = &(AValeurs.*APropriete.Champ)[LPositions[0]];
    if constexpr (P::Rang == 2) return (*LElement)[LPositions[1]];
    else return *LElement;
  }
}

template <class TValeurs>
template <class P>
void TParametresDecrits<TValeurs>::ChangerPropriete(const P& APropriete, const typename P::Valeur::T& AValeur,
                                                   std::span<const int32_t> AIndices) {
  using V = typename P::Valeur;
  auto& LChamp = Element(APropriete, FValeurs, AIndices);
  if (V::Egal(LChamp, AValeur)) return;
  NotifierModification();
  LChamp = AValeur;
  const std::string LNom(APropriete.Nom);
  if (APropriete.Index != KLocale && !ModificationAutorisee()) {
    std::vector<TRef<ICustomParametre>> LParametres;
    for (size_t I = 0; I < P::Rang; ++I)
      LParametres.push_back(
          TRef<ICustomParametre>(CreerParametreInteger(AIndices[I], "A" + std::string(APropriete.Arguments[I]) + LNom)));
    LParametres.push_back(V::EnParametre(LChamp, "A" + LNom));
    TransmettreModification(APropriete.Index, LParametres, false);
  }
  if (!APropriete.Cle.empty() && Publisher())
    Publisher()->NotifierParametreBase(this, KApresModification, std::string(APropriete.Cle), &LChamp);
}

// Declarations over a set's list of properties P(Nom, ValueClass, Index, Key).
#define QV_CHAMP_PARAMETRE_(NOM, V, INDEX, CLE) V::T NOM{};
#define QV_LECTURE_PARAMETRE_(NOM, V, INDEX, CLE) virtual V::T Get##NOM() = 0;
#define QV_ECRITURE_PARAMETRE_(NOM, V, INDEX, CLE) virtual void Set##NOM(const V::T& A##NOM) = 0;
#define QV_ACCESSEURS_PARAMETRE_(NOM, V, INDEX, CLE)                      \
  V::T Get##NOM() override { return FValeurs.NOM; }                       \
  void Set##NOM(const V::T& A##NOM) override { Changer<&TypeValeurs::NOM>(A##NOM); }
#define QV_DESCRIPTION_PARAMETRE_(NOM, V, INDEX, CLE) Propriete<V>(&TypeValeursDecrites_::NOM, #NOM, INDEX, CLE),

// The fields of the values record.
#define QV_CHAMPS_PARAMETRES(LISTE) LISTE(QV_CHAMP_PARAMETRE_)
// The getters of the read interface and the setters of the write interface.
#define QV_LECTURE_PARAMETRES(LISTE) LISTE(QV_LECTURE_PARAMETRE_)
#define QV_ECRITURE_PARAMETRES(LISTE) LISTE(QV_ECRITURE_PARAMETRE_)
// Their implementations in the set's class.
#define QV_ACCESSEURS_PARAMETRES(LISTE) LISTE(QV_ACCESSEURS_PARAMETRE_)
// The description of the values record VALEURS, at namespace scope.
#define QV_DESCRIPTION_PARAMETRES(VALEURS, LISTE)                                    \
  template <>                                                                        \
  inline constexpr auto DescriptionParametres<VALEURS> = [] {                        \
    using TypeValeursDecrites_ = VALEURS;                                            \
    return std::tuple{LISTE(QV_DESCRIPTION_PARAMETRE_)};                             \
  }()

}  // namespace qv
