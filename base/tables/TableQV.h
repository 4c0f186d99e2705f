// The one shape of every product table: a described record, a table class that lists its
// indexes and its references as data, rules taken from a few shared kinds, and one key
// helper under every lookup and field getter. A table's unit instantiates it explicitly
// (QV_TABLE_QV_EXTERNE in the header, QV_TABLE_QV_INSTANCE in the source) so that the
// units that only use a table do not compile the generic table again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

// An index as a table declares it: fields ("!" reverses one, "^" ignores case and accents),
// and either a unique flag with an optional Boolean filter ("!Champ": the articles where it
// is false), or a routine giving each record's indexing mode, or a comparison routine.
template <class T>
struct TypeDeclIndex {
  bool Unique = false;
  std::vector<std::string> Champs;
  std::string Filtre;
  typename TXiClientServeur<T>::TProcModeIndex ModeIndex;
  typename TXiClientServeur<T>::TProcComparaison Comparaison;
};
template <class T>
TypeDeclIndex<T> IndexUnique(std::vector<std::string> AChamps, std::string AFiltre = {}) {
  return {true, std::move(AChamps), std::move(AFiltre), {}, {}};
}
template <class T>
TypeDeclIndex<T> IndexNonUnique(std::vector<std::string> AChamps, std::string AFiltre = {}) {
  return {false, std::move(AChamps), std::move(AFiltre), {}, {}};
}
template <class T>
TypeDeclIndex<T> IndexSelonMode(std::vector<std::string> AChamps, typename TXiClientServeur<T>::TProcModeIndex AMode) {
  return {false, std::move(AChamps), {}, std::move(AMode), {}};
}
template <class T>
TypeDeclIndex<T> IndexParComparaison(bool AUnique, typename TXiClientServeur<T>::TProcComparaison AComparaison) {
  return {AUnique, {}, {}, {}, std::move(AComparaison)};
}

// A reference of the record: by number or by ident to one table, or by the table that the
// base associates with the value of a genre field. A field name with "[*]" spans an array.
enum class TypeGenreDeclReference : uint8_t { ParNumero, ParIdent, ParGenre };
struct TypeDeclReference {
  std::string Champ;
  bool NullAutorise = true;
  TypeGenreDeclReference Genre = TypeGenreDeclReference::ParNumero;
  TXiClientServeur_* Cible = nullptr;
  const TInfoType* InfoGenre = nullptr;
  std::string ChampGenre;
  bool GenreParIdent = false;
};
inline TypeDeclReference ReferenceParNumero(std::string AChamp, TXiClientServeur_* ACible, bool ANullAutorise) {
  return {std::move(AChamp), ANullAutorise, TypeGenreDeclReference::ParNumero, ACible, nullptr, {}, false};
}
inline TypeDeclReference ReferenceParIdent(std::string AChamp, TXiClientServeur_* ACible, bool ANullAutorise) {
  return {std::move(AChamp), ANullAutorise, TypeGenreDeclReference::ParIdent, ACible, nullptr, {}, false};
}
template <class E>
TypeDeclReference ReferenceParGenre(std::string AChamp, std::string AChampGenre, bool ANullAutorise, bool AParIdent = false) {
  return {std::move(AChamp), ANullAutorise, TypeGenreDeclReference::ParGenre, nullptr, &InfoType<E>(), std::move(AChampGenre),
          AParIdent};
}

// Whether an article may be modified or deleted, as the services ask it. The generic writes
// do not consult it; they enforce the indexes and references themselves.
class TRegleArticle {
public:
  enum TypeGenre : uint8_t { raToujours, raNonReference, raArticleProtege, raPredicat };
  static TRegleArticle Toujours() { return TRegleArticle(raToujours, {}); }
  // Refused while another article points to it.
  static TRegleArticle NonReference() { return TRegleArticle(raNonReference, {}); }
  // Refused for the one article the routine names at the time of the question (0: none).
  static TRegleArticle ArticleProtege(std::function<uint32_t()> AArticle) {
    return TRegleArticle(raArticleProtege, std::move(AArticle));
  }
  // Allowed where the routine answers true for the article's number.
  static TRegleArticle Predicat(std::function<bool(uint32_t)> APermis) {
    TRegleArticle L(raPredicat, {});
    L.FPermis = std::move(APermis);
    return L;
  }
  TypeGenre Genre() const { return FGenre; }
  bool Permet(TXiClientServeur_& AXi, uint32_t ANumero) const {
    switch (FGenre) {
      case raNonReference: return !AXi.EstReference(ANumero);
      case raArticleProtege: {
        const uint32_t LProtege = FArticle ? FArticle() : 0;
        return LProtege == 0 || LProtege != ANumero;
      }
      case raPredicat: return !FPermis || FPermis(ANumero);
      default: return true;
    }
  }

private:
  TRegleArticle(TypeGenre AGenre, std::function<uint32_t()> AArticle) : FGenre(AGenre), FArticle(std::move(AArticle)) {}
  TypeGenre FGenre;
  std::function<uint32_t()> FArticle;
  std::function<bool(uint32_t)> FPermis;
};

// The generic product table over the record T.
template <class T>
class TXiTableQV : public TXiClientServeur<T> {
public:
  using TypeEnregistrement = T;
  using TXiClientServeur<T>::NouvelIdent;

  bool PeutModifierArticle(uint32_t ANumero) override { return FRegleModification.Permet(*this, ANumero); }
  bool PeutSupprimerArticle(uint32_t ANumero) override { return FRegleSuppression.Permet(*this, ANumero); }
  void DeclarerReferencements() override {
    TXiClientServeur<T>::DeclarerReferencements();
    for (const TypeDeclReference& R : FReferences) {
      switch (R.Genre) {
        case TypeGenreDeclReference::ParNumero: this->DeclarerReferencement(R.Champ, R.Cible, R.NullAutorise); break;
        case TypeGenreDeclReference::ParIdent: this->DeclarerReferencementParIdent(R.Champ, R.Cible, R.NullAutorise); break;
        case TypeGenreDeclReference::ParGenre:
          this->DeclarerReferencementParGenre(R.InfoGenre, R.GenreParIdent, R.Champ, R.ChampGenre, R.NullAutorise);
          break;
      }
    }
  }

  // The indexes in declaration order, from 1.
  TIndexComparaison<T>& Index(size_t ARang) const { return *FIndex.at(ARang - 1); }
  size_t NombreIndex() const { return FIndex.size(); }
  const std::vector<TypeDeclIndex<T>>& IndexDeclares() const { return FDeclIndex; }
  const std::vector<TypeDeclReference>& ReferencesDeclarees() const { return FReferences; }
  const TRegleArticle& RegleModification() const { return FRegleModification; }
  const TRegleArticle& RegleSuppression() const { return FRegleSuppression; }

  // A cleared record with only the named fields set: Cle(&T::Nom, ANom, &T::Code, ACode).
  template <class... A>
  static T Cle(A&&... AChampsEtValeurs) {
    T L{};
    Affecter(L, std::forward<A>(AChampsEtValeurs)...);
    return L;
  }
  // The first article of index ARang whose first AN fields (0: all) equal the key; 0 when none.
  template <class... A>
  uint32_t NumeroPar(size_t ARang, int32_t AN, A&&... AChampsEtValeurs) const {
    return Index(ARang).NumeroDeCle(Cle(std::forward<A>(AChampsEtValeurs)...), AN);
  }
  // Every such article, in index order.
  template <class... A>
  std::vector<uint32_t> ListePar(size_t ARang, int32_t AN, A&&... AChampsEtValeurs) const {
    return Index(ARang).NumerosDeCle(Cle(std::forward<A>(AChampsEtValeurs)...), AN);
  }
  // A field of an article; the field's empty value when the article does not exist.
  template <class M>
  M ChampDe(uint32_t ANumero, M T::*AChamp) const {
    const T* L = this->ArticleDeNumero(ANumero, mlNil);
    return L ? L->*AChamp : M{};
  }

protected:
  void DeclarerIndex(std::vector<TypeDeclIndex<T>> AIndex) {
    for (TypeDeclIndex<T>& D : AIndex) {
      if (D.Comparaison)
        FIndex.push_back(this->CreerIndex(D.Unique, D.Comparaison));
      else if (D.ModeIndex)
        FIndex.push_back(this->CreerIndex(D.Champs, D.ModeIndex));
      else
        FIndex.push_back(this->CreerIndex(D.Unique, D.Champs, D.Filtre));
      FDeclIndex.push_back(std::move(D));
    }
  }
  void DeclarerReferences(std::vector<TypeDeclReference> AReferences) { FReferences = std::move(AReferences); }
  void DeclarerRegles(TRegleArticle AModification, TRegleArticle ASuppression) {
    FRegleModification = std::move(AModification);
    FRegleSuppression = std::move(ASuppression);
  }

private:
  static void Affecter(T&) {}
  template <class M, class V, class... R>
  static void Affecter(T& ACle, M T::*AChamp, V&& AValeur, R&&... ALeReste) {
    ACle.*AChamp = std::forward<V>(AValeur);
    Affecter(ACle, std::forward<R>(ALeReste)...);
  }

  std::vector<TIndexComparaison<T>*> FIndex;
  std::vector<TypeDeclIndex<T>> FDeclIndex;
  std::vector<TypeDeclReference> FReferences;
  TRegleArticle FRegleModification = TRegleArticle::Toujours();
  TRegleArticle FRegleSuppression = TRegleArticle::Toujours();
};

}  // namespace qv

#define QV_TABLE_QV_EXTERNE(T)                         \
  extern template class ::qv::TXiClientServeur<T>;     \
  extern template class ::qv::TXiTableQV<T>;
#define QV_TABLE_QV_INSTANCE(T)                        \
  template class ::qv::TXiClientServeur<T>;            \
  template class ::qv::TXiTableQV<T>;
