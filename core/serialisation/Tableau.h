// Serialisable arrays: a growable array of values of one elementary type that can keep
// itself sorted, be searched by a comparison mode, and be written and read with its
// settings. TCustomArray holds the logic that does not depend on the element type; each
// member (objects, strings) handles its elements through the value methods of its type, and
// every element operation also exists with a typed parameter for callers that only know the
// element type at run time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/serialisation/Parametre.h"

namespace qv {

QV_DECLARER_EXCEPTION(EInvalidCast, Exception);

class TCustomArray;

struct IInstanciateurArray : IInterface {
  QV_INTERFACE("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}");
  virtual TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrement) = 0;
};
struct IAvecMetaInfoTypeElements : IInterface {
  QV_INTERFACE("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeElements() = 0;
  virtual void SetMetaInfoTypeElements(TRef<IMetaInfo> AMetaInfo) = 0;
};
struct IAvecClasseArray : IInterface {
  QV_INTERFACE("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}");
  virtual IMetaInfoClasse* GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
  // Told of another array class of the same element type: the first one linked stays.
  virtual void AutreClasseArray(TClasse AClasse) = 0;
};

// Creates arrays of T: with Instancier an empty array growing by 100.
template <class T>
class TInstanciateurArray : public TAvecInterfaces<TCustomInstanciateur, IInstanciateurArray> {
public:
  TInstanciateurArray() : TAvecInterfaces(ClasseDe<T>()) {}
  TObjet* Instancier() override { return InstancierArray(0, 100); }
  TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrement) override {
    if constexpr (std::is_abstract_v<T>)
      return nullptr;
    else
      return Creer<T>(ATaille, AIncrement);
  }
};

class TCustomArray : public TAvecInterfaces<TObjetSerialisable, IFSPourTrace> {
  QV_CLASSE_SERIALISABLE(TCustomArray, TObjetSerialisable)
  // Freed by its creator: no automatic release.
  TCustomArray(int32_t ATaille, int32_t AIncrement);

  // The settings, set by the owner after creation.
  int32_t IncrementTaille = 100;
  bool LibererElements = false;
  bool Trie = true;
  int32_t ModeComparaison = 0;
  TRef<IInterface> ParamComparaison;
  bool ToujoursTrie = false;
  bool DoublonsAutorises = true;

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  virtual int32_t GetNombreElements() const = 0;
  // Sets the count only (new places hold the empty value).
  virtual void SetNombreElements(int32_t N) = 0;
  int32_t GetTaille() const { return FTaille; }
  // The capacity becomes ATaille when it exceeds the count.
  void SetTaille(int32_t ATaille) {
    if (ATaille > GetNombreElements()) FTaille = ATaille;
  }
  virtual void ViderElement(int32_t I) = 0;
  virtual int32_t ComparerElements(int32_t I, int32_t J, int32_t AMode) = 0;
  virtual void SerialiserElement(int32_t I, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(int32_t I, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void Supprimer(int32_t I) = 0;
  virtual bool EstElementNul(int32_t I) = 0;
  virtual void Assigner(TCustomArray& ASource);
  // A new array of the same class holding the same settings and elements; its creator frees it.
  TCustomArray* Cloner();
  virtual void AjouterTableau(TCustomArray& ASource) = 0;
  virtual void RetirerTableau(TCustomArray& ASource) = 0;
  virtual void Echanger(int32_t I, int32_t J) = 0;
  virtual void Deplacer(int32_t ADe, int32_t AVers) = 0;
  virtual void GetElementParametre(int32_t I, ICustomParametre* AParametre) = 0;
  virtual void SetElementParametre(int32_t I, ICustomParametre* AParametre) = 0;
  virtual void InsererParametre(ICustomParametre* AParametre, int32_t I) = 0;
  virtual int32_t AjouterParametre(ICustomParametre* AParametre) = 0;
  virtual int32_t RetirerParametre(ICustomParametre* AParametre, int32_t ANombre) = 0;
  virtual bool RechercherParametre(ICustomParametre* AParametre, int32_t AMode, IInterface* AParam, int32_t& AIndice,
                                   int32_t ADebut, bool AVersLaFin) = 0;
  virtual TRef<IMetaInfo> GetMetaInfoTypeElements() = 0;

  // Two instanciators on the class's meta-information, and the link to the element type.
  template <class T>
  static void InitialiserMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
    AjouterExtensionNeuve(AMetaInfo, IInstanciateur::IID, Creer<TInstanciateurArray<T>>());
    AjouterExtensionNeuve(AMetaInfo, IInstanciateurArray::IID, Creer<TInstanciateurArray<T>>());
  }
  template <class T>
  static void CompleterMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
    if constexpr (requires { typename T::Methodes; }) LierAuTypeElements(AMetaInfo, T::Methodes::DeclarerMetaInfo());
  }

protected:
  // Empties the array (owned elements freed).
  void Vider();
  // Makes room for one more element: the capacity grows by the increment when full.
  void Grandir();
  // The settings of ASource, and the check that it is of this array's class.
  void CopierReglages(const TCustomArray& ASource);
  void VerifierMemeClasse(const TCustomArray& ASource) const;

private:
  static void LierAuTypeElements(IMetaInfoClasse& AMetaInfo, TRef<IMetaInfo> ATypeElements);
  int32_t FTaille = 0;
};

// The array of one element type: M its value methods, I its parameter interface.
template <class TSoi, class M, class IParam>
class TArrayDe : public TCustomArray {
public:
  using Methodes = M;
  using T = typename M::Type;
  using TCustomArray::TCustomArray;
  ~TArrayDe() override { Vider(); }

  int32_t GetNombreElements() const override { return static_cast<int32_t>(FElements.size()); }
  void SetNombreElements(int32_t N) override {
    N = std::max(N, 0);
    if (N > GetTaille()) SetTaille(N);
    FElements.resize(static_cast<size_t>(N));
  }
  const std::vector<T>& Elements() const { return FElements; }

  T GetElement(int32_t I) const { return Dedans(I) ? FElements[static_cast<size_t>(I)] : T{}; }
  void SetElement(int32_t I, const T& AValeur) {
    if (ToujoursTrie || !Dedans(I)) return;
    if (LibererElements) M::Vider(FElements[static_cast<size_t>(I)], true);
    FElements[static_cast<size_t>(I)] = AValeur;
    Trie = false;
  }
  void Inserer(const T& AValeur, int32_t I) {
    if (ToujoursTrie || I < 0 || I > GetNombreElements()) return;
    InsererBrut(AValeur, I);
    Trie = false;
  }
  int32_t Ajouter(const T& AValeur) {
    if (!ToujoursTrie) {
      const int32_t N = GetNombreElements();
      InsererBrut(AValeur, N);
      Trie = false;
      return N;
    }
    int32_t P;
    const bool LTrouve = RechercherSelonTri(AValeur, P, 0, true);
    if (!LTrouve || DoublonsAutorises) InsererBrut(AValeur, P);
    return P;
  }
  // ANombre = -1 removes every occurrence.
  int32_t Retirer(const T& AValeur, int32_t ANombre) {
    int32_t LRetires = 0, P;
    while (ANombre != 0 && RechercherSelonTri(AValeur, P, 0, true)) {
      RetirerBrut(P);
      ++LRetires;
      --ANombre;
    }
    return LRetires;
  }
  bool RetirerTout(const T& AValeur) { return Retirer(AValeur, -1) > 0; }
  bool Rechercher(const T& AValeur, int32_t AMode, IInterface* AParam, int32_t& AIndice, int32_t ADebut, bool AVersLaFin) const;
  bool RechercherSelonTri(const T& AValeur, int32_t& AIndice, int32_t ADebut, bool AVersLaFin) const {
    return Rechercher(AValeur, ModeComparaison, ParamComparaison.Get(), AIndice, ADebut, AVersLaFin);
  }

  void ViderElement(int32_t I) override {
    if (Dedans(I)) M::Vider(FElements[static_cast<size_t>(I)], LibererElements);
  }
  int32_t ComparerElements(int32_t I, int32_t J, int32_t AMode) override {
    return M::Comparer(GetElement(I), GetElement(J), AMode, nullptr);
  }
  void SerialiserElement(int32_t I, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override {
    M::Serialiser(GetElement(I), AFormateur, AFormat);
  }
  void DeserialiserElement(int32_t I, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override {
    if (Dedans(I)) FElements[static_cast<size_t>(I)] = M::Deserialiser(AFormateur, AFormat);
  }
  void Supprimer(int32_t I) override {
    if (Dedans(I)) RetirerBrut(I);
  }
  bool EstElementNul(int32_t I) override { return !Dedans(I) || M::EstValeurNulle(FElements[static_cast<size_t>(I)]); }
  void Assigner(TCustomArray& ASource) override {
    TCustomArray::Assigner(ASource);
    if (&ASource == this) return;
    VerifierMemeClasse(ASource);
    const auto& LSource = static_cast<const TArrayDe&>(ASource);
    SetNombreElements(LSource.GetNombreElements());
    FElements = LSource.FElements;
    // Object references are shared: only the source keeps them as its own.
    if constexpr (std::is_pointer_v<T>) LibererElements = false;
  }
  void AjouterTableau(TCustomArray& ASource) override {
    VerifierMemeClasse(ASource);
    const std::vector<T> LSource = static_cast<TArrayDe&>(ASource).FElements;
    for (const T& V : LSource) Ajouter(V);
  }
  void RetirerTableau(TCustomArray& ASource) override {
    VerifierMemeClasse(ASource);
    const std::vector<T> LSource = static_cast<TArrayDe&>(ASource).FElements;
    for (const T& V : LSource) RetirerTout(V);
  }
  void Echanger(int32_t I, int32_t J) override {
    if (I != J && Dedans(I) && Dedans(J)) std::swap(FElements[static_cast<size_t>(I)], FElements[static_cast<size_t>(J)]);
  }
  // Refused on an always-sorted array, where the element could not go back in.
  void Deplacer(int32_t ADe, int32_t AVers) override {
    if (ADe == AVers || ToujoursTrie || !Dedans(ADe) || AVers < 0 || AVers >= GetNombreElements()) return;
    const T LElement = FElements[static_cast<size_t>(ADe)];
    FElements.erase(FElements.begin() + ADe);
    Inserer(LElement, AVers);
  }
  void GetElementParametre(int32_t I, ICustomParametre* P) override { Parametre(P)->SetValeur(GetElement(I)); }
  void SetElementParametre(int32_t I, ICustomParametre* P) override { SetElement(I, Parametre(P)->GetValeur()); }
  void InsererParametre(ICustomParametre* P, int32_t I) override { Inserer(Parametre(P)->GetValeur(), I); }
  int32_t AjouterParametre(ICustomParametre* P) override { return Ajouter(Parametre(P)->GetValeur()); }
  int32_t RetirerParametre(ICustomParametre* P, int32_t ANombre) override { return Retirer(Parametre(P)->GetValeur(), ANombre); }
  bool RechercherParametre(ICustomParametre* P, int32_t AMode, IInterface* AParam, int32_t& AIndice, int32_t ADebut,
                           bool AVersLaFin) override {
    return Rechercher(Parametre(P)->GetValeur(), AMode, AParam, AIndice, ADebut, AVersLaFin);
  }
  TRef<IMetaInfo> GetMetaInfoTypeElements() override { return M::DeclarerMetaInfo(); }

private:
  bool Dedans(int32_t I) const { return I >= 0 && I < GetNombreElements(); }
  void InsererBrut(const T& AValeur, int32_t P) {
    if (GetNombreElements() >= GetTaille()) Grandir();
    FElements.insert(FElements.begin() + P, AValeur);
  }
  void RetirerBrut(int32_t P) {
    ViderElement(P);
    FElements.erase(FElements.begin() + P);
  }
  static TRef<IParam> Parametre(ICustomParametre* AParametre) {
    TRef<IParam> L = Interroger<IParam>(AParametre);
    if (!L) LeverConversionInterface();
    return L;
  }

  std::vector<T> FElements;
};

template <class TSoi, class M, class IParam>
bool TArrayDe<TSoi, M, IParam>::Rechercher(const T& AValeur, int32_t AMode, IInterface* AParam, int32_t& AIndice, int32_t ADebut,
                                      bool AVersLaFin) const {
  const int32_t N = GetNombreElements();
  AIndice = ADebut;
  if (ADebut < 0 || ADebut >= N) return false;
  const auto Comparer = [&](int32_t K) { return M::Comparer(AValeur, FElements[static_cast<size_t>(K)], AMode, nullptr); };
  if (!Trie || AMode != ModeComparaison || AParam != ParamComparaison.Get()) {
    AIndice = AVersLaFin ? N : -1;
    for (int32_t K = ADebut; AVersLaFin ? K < N : K >= 0; K += AVersLaFin ? 1 : -1) {
      const int32_t C = Comparer(K);
      if (C == 0) {
        AIndice = K;
        return true;
      }
      if (C != -1 && C != 1) return false;
    }
    return false;
  }
  bool LTrouve = false;
  int32_t LBas = AVersLaFin ? ADebut - 1 : -1;
  int32_t LHaut = AVersLaFin ? N : ADebut + 1;
  while (LBas + 1 < LHaut) {
    const int32_t LMilieu = (LBas + LHaut) / 2;
    const int32_t C = Comparer(LMilieu);
    if (C == -1) {
      LHaut = LMilieu;
    } else if (C == 0) {
      LTrouve = true;
      (AVersLaFin ? LHaut : LBas) = LMilieu;
    } else if (C == 1) {
      LBas = LMilieu;
    } else {
      if (!AVersLaFin) return LTrouve;
      break;
    }
  }
  AIndice = AVersLaFin ? LHaut : LBas;
  return LTrouve;
}

class TArrayOfObject : public TArrayDe<TArrayOfObject, TMethodesObject, IParametreObject> {
  QV_CLASSE_SERIALISABLE(TArrayOfObject, TCustomArray)
  using TArrayDe::TArrayDe;
};

class TArrayOfString : public TArrayDe<TArrayOfString, TMethodesString, IParametreString> {
  QV_CLASSE_SERIALISABLE(TArrayOfString, TCustomArray)
  using TArrayDe::TArrayDe;
  auto begin() const { return Elements().begin(); }
  auto end() const { return Elements().end(); }
};

}  // namespace qv
