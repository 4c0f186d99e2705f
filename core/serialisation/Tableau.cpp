#include "core/serialisation/Tableau.h"

#include <functional>
#include <string>

namespace qv {
namespace {

// Hung on an array class's meta-information: the meta-information of its element type.
class TAvecMetaInfoTypeElements : public TAvecInterfaces<TObjetInterfacable, IAvecMetaInfoTypeElements> {
public:
  explicit TAvecMetaInfoTypeElements(TRef<IMetaInfo> AType) : TAvecInterfaces(true), FType(std::move(AType)) {}
  ~TAvecMetaInfoTypeElements() override;
  TRef<IMetaInfo> GetMetaInfoTypeElements() override { return FType; }
  void SetMetaInfoTypeElements(TRef<IMetaInfo> AMetaInfo) override { FType = std::move(AMetaInfo); }

private:
  TRef<IMetaInfo> FType;
};

// Hung on an element type's meta-information: the first array class of that type, without
// a count (the class's meta-information holds the type's).
class TAvecClasseArray : public TAvecInterfaces<TObjetInterfacable, IAvecClasseArray> {
public:
  explicit TAvecClasseArray(IMetaInfoClasse* AClasse) : TAvecInterfaces(true), FClasse(AClasse) {}
  IMetaInfoClasse* GetMetaInfoClasseArray() override { return FClasse; }
  void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) override { FClasse = AMetaInfo; }
  void AutreClasseArray(TClasse) override {}

private:
  IMetaInfoClasse* FClasse;
};

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  // The array class's meta-information goes: its element type must not keep pointing to it.
  TRef<IAvecClasseArray> LLien = Interroger<IAvecClasseArray>(FType);
  const TRef<IInterface> LProprietaire = GetControleur();
  if (LLien && LLien->GetMetaInfoClasseArray() && Interroger<IInterface>(LLien->GetMetaInfoClasseArray()) == LProprietaire)
    LLien->SetMetaInfoClasseArray(nullptr);
}

// Smallest room an element takes in a stream: a count beyond the bytes left is a lie.
constexpr int64_t KOctetsMinParElement = 1;

void Element(IFormatter& F, const char* ANom, const std::function<void()>& AEcriture) {
  F.EcrireDebutElement(ANom);
  AEcriture();
  F.EcrireFinElement();
}

}  // namespace

QV_DECLARER_META_INFO_INTERFACE(IInstanciateurArray);
QV_DECLARER_META_INFO_INTERFACE(IAvecMetaInfoTypeElements);
QV_DECLARER_META_INFO_INTERFACE(IAvecClasseArray);

TCustomArray::TCustomArray(int32_t ATaille, int32_t AIncrement) : TAvecInterfaces(false), IncrementTaille(AIncrement) {
  FTaille = std::max(ATaille, 0);
}

void TCustomArray::LierAuTypeElements(IMetaInfoClasse& AMetaInfo, TRef<IMetaInfo> ATypeElements) {
  if (Interroger<IAvecMetaInfoTypeElements>(&AMetaInfo)) return;
  AjouterExtensionNeuve(AMetaInfo, IAvecMetaInfoTypeElements::IID, Creer<TAvecMetaInfoTypeElements>(ATypeElements));
  if (TRef<IAvecClasseArray> LLien = Interroger<IAvecClasseArray>(ATypeElements))
    LLien->AutreClasseArray(AMetaInfo.GetClasse());
  else
    AjouterExtensionNeuve(*ATypeElements, IAvecClasseArray::IID, Creer<TAvecClasseArray>(&AMetaInfo));
}

void TCustomArray::Vider() {
  for (int32_t I = 0; I < GetNombreElements(); ++I) ViderElement(I);
  SetNombreElements(0);
}

void TCustomArray::Grandir() {
  // An increment below 1 would leave a full array full.
  FTaille = GetNombreElements() + std::max(IncrementTaille, 1);
}

void TCustomArray::VerifierMemeClasse(const TCustomArray& ASource) const {
  if (&ASource.Classe() != &Classe()) throw EInvalidCast("Transtypage de classe incorrect");
}

void TCustomArray::CopierReglages(const TCustomArray& ASource) {
  IncrementTaille = ASource.IncrementTaille;
  LibererElements = ASource.LibererElements;
  Trie = ASource.Trie;
  ModeComparaison = ASource.ModeComparaison;
  ParamComparaison = ASource.ParamComparaison;
  ToujoursTrie = ASource.ToujoursTrie;
  DoublonsAutorises = ASource.DoublonsAutorises;
}

void TCustomArray::Assigner(TCustomArray& ASource) {
  if (&ASource == this) {
    FTaille = GetNombreElements();
    return;
  }
  VerifierMemeClasse(ASource);
  Vider();
  CopierReglages(ASource);
}

TCustomArray* TCustomArray::Cloner() {
  TRef<IInstanciateurArray> LInstanciateur = Interroger<IInstanciateurArray>(GetMetaInfoClasse());
  TCustomArray* L = LInstanciateur ? LInstanciateur->InstancierArray(0, 100) : nullptr;
  if (!L) throw EInvalidCast("Transtypage de classe incorrect");
  try {
    L->Assigner(*this);
  } catch (...) {
    TObjet::Liberer(L);
    throw;
  }
  return L;
}

void TCustomArray::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur.EcrireEntier(FTaille);
  AFormateur.EcrireEntier(IncrementTaille);
  AFormateur.EcrireBoolean(LibererElements);
  AFormateur.EcrireBoolean(Trie);
  AFormateur.EcrireEntier(ModeComparaison);
  AFormateur.EcrireInterface(ParamComparaison.Get(), AFormat);
  AFormateur.EcrireBoolean(ToujoursTrie);
  AFormateur.EcrireBoolean(DoublonsAutorises);
  const int32_t N = GetNombreElements();
  AFormateur.EcrireEntier(N);
  for (int32_t I = 0; I < N; ++I) SerialiserElement(I, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  Vider();
  // The capacity is only a number until elements fill it: nothing is sized from it.
  SetTaille(AFormateur.LireEntier());
  IncrementTaille = AFormateur.LireEntier();
  LibererElements = AFormateur.LireBoolean();
  Trie = AFormateur.LireBoolean();
  ModeComparaison = AFormateur.LireEntier();
  ParamComparaison = AFormateur.LireInterface(AFormat);
  ToujoursTrie = AFormateur.LireBoolean();
  DoublonsAutorises = AFormateur.LireBoolean();
  const int32_t N = AFormateur.LireEntier();
  if (N < 0 || N > AFormateur.GetStream().Restant() / KOctetsMinParElement) LeverErreurLectureFlux();
  if (N > FTaille) FTaille = N;
  SetNombreElements(N);
  for (int32_t I = 0; I < N; ++I) DeserialiserElement(I, AFormateur, AFormat);
}

void TCustomArray::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  Element(F, "Classe", [&] { F.EcrireString(ClassName()); });
  Element(F, "NombreElements", [&] { F.EcrireEntier(GetNombreElements()); });
  Element(F, "Taille", [&] { F.EcrireEntier(FTaille); });
  Element(F, "IncrementTaille", [&] { F.EcrireEntier(IncrementTaille); });
  Element(F, "LibererElements", [&] { F.EcrireBoolean(LibererElements); });
  Element(F, "Trie", [&] { F.EcrireBoolean(Trie); });
  Element(F, "ModeComparaison", [&] { F.EcrireEntier(ModeComparaison); });
  Element(F, "ToujoursTrie", [&] { F.EcrireBoolean(ToujoursTrie); });
  Element(F, "DoublonsAutorises", [&] { F.EcrireBoolean(DoublonsAutorises); });
  Element(F, "ParamComparaison", [&] { F.EcrireInterface(ParamComparaison.Get(), AFormat); });
  Element(F, "Elements", [&] {
    for (int32_t I = 0; I < GetNombreElements(); ++I)
      Element(F, ("Element " + std::to_string(I)).c_str(), [&] { SerialiserElement(I, F, AFormat); });
  });
}

}  // namespace qv
