#include "core/serialisation/SerialisateurParametreTableau.h"

#include <cstdlib>
#include <cstring>

#include "core/serialisation/SerialisateurParametreRecord.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TSerialisateurParametreTableau, TSerialisateurParametreTableauDynamique,
                                  TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableauTailleFixe);

namespace {
const char KErreurLecture[] = "Erreur de lecture du flux";
uint8_t* Decaler(void* P, int64_t AOctets) { return static_cast<uint8_t*>(P) + AOctets; }

// The open array's container keeps the elements it read.
class TConteneurParametreTableauOuvert : public TConteneurParametre {
public:
  using TConteneurParametre::TConteneurParametre;
  ~TConteneurParametreTableauOuvert() override { LibererStockage(); }
  void* Stocker(ISerialisateurParametre& AElements, int32_t ATailleElement, int64_t ANombre) {
    LibererStockage();
    const auto LOctets = static_cast<size_t>(ANombre * ATailleElement);
    FStockage = static_cast<uint8_t*>(std::aligned_alloc(16, (LOctets + 15) / 16 * 16 + 16));
    if (!FStockage) throw std::bad_alloc();
    std::memset(FStockage, 0, LOctets);
    FElements = &AElements;
    FTailleElement = ATailleElement;
    for (; FNombre < ANombre; ++FNombre) AElements.ConstruireValeur(FStockage + FNombre * ATailleElement);
    return FStockage;
  }
  void LibererStockage() {
    for (int64_t I = 0; I < FNombre; ++I) FElements->DetruireValeur(FStockage + I * FTailleElement);
    std::free(FStockage);
    FStockage = nullptr;
    FNombre = 0;
  }

private:
  uint8_t* FStockage = nullptr;
  ISerialisateurParametre* FElements = nullptr;
  int32_t FTailleElement = 0;
  int64_t FNombre = 0;
};
}  // namespace

// ---- Base of the arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool AAutoLiberation) : TAvecInterfaces(AAutoLiberation) {
  FSousParametres.CreerInfoParametres(2);
  FSousParametres[0].Nom = "Elements";
  FSousParametres[0].PlusieursParametres = true;
  FSousParametres[1].Nom = "Elements.@Indice";
  FSousParametres[1].PlusieursParametres = true;
  FSousParametres[1].Serialisateur = TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(4, 4));
}

void TSerialisateurParametreTableau::DefinirSerialisateurElements(TRef<ISerialisateurParametre> ASerialisateur) {
  Elements().DefinirSerialisateur(std::move(ASerialisateur));
}

ISerialisateurParametre& TSerialisateurParametreTableau::SerialisateurElements() {
  if (!Elements().Serialisateur) throw EReadError(KErreurLecture);
  return *Elements().Serialisateur;
}

int32_t TSerialisateurParametreTableau::TailleElement() { return FTailleElement > 0 ? FTailleElement : SerialisateurElements().GetTaille(); }

TConteneurParametre* TSerialisateurParametreTableau::CreerConteneurAvecSousConteneurs(TConteneurParametre* AConteneur) {
  AConteneur->SetNombreSousConteneurs(2);
  AConteneur->SetSousConteneur(0, FSousParametres[0].CreerConteneur());
  AConteneur->SetSousConteneur(1, FSousParametres[1].CreerConteneur());
  return AConteneur;
}

TConteneurParametre* TSerialisateurParametreTableau::CreerConteneur(const std::string& ANom) {
  SerialisateurElements();
  return CreerConteneurAvecSousConteneurs(TSerialisateurParametre::CreerConteneur(ANom));
}

void TSerialisateurParametreTableau::LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) {
  if (!AConteneur) return;
  if (AConteneur->NombreSousConteneurs() == 2) {
    FSousParametres[1].LibererConteneur(AConteneur->SousConteneur(1), false);
    FSousParametres[0].LibererConteneur(AConteneur->SousConteneur(0), false);
  }
  AConteneur->SetNombreSousConteneurs(0);
  TSerialisateurParametre::LibererConteneur(AConteneur, AFinaliser);
}

void TSerialisateurParametreTableau::EcrireElements(TConteneurParametre& AConteneur, IFormatter& F, TypeClasseFormatSerialisation AFormat,
                                                    bool ASurPlace, void* AAdresse, int64_t ANombre) {
  const int32_t LTaille = TailleElement();
  F.ReserverCapacite(LTaille * ANombre);
  TConteneurParametre& LElement = *AConteneur.SousConteneur(0);
  for (int64_t I = 0; I < ANombre; ++I) {
    *static_cast<int32_t*>(AConteneur.SousConteneur(1)->AdresseValeur()) = static_cast<int32_t>(I);
    Elements().CopierValeur(Decaler(AAdresse, I * LTaille), LElement.AdresseValeur(), false);
    Elements().EcrireValeur(LElement, F, AFormat, ASurPlace);
  }
}

void TSerialisateurParametreTableau::LireElements(TConteneurParametre& AConteneur, IFormatter& F, TypeClasseFormatSerialisation AFormat,
                                                  bool ASurPlace, void* AAdresse, int64_t ANombre) {
  const int32_t LTaille = TailleElement();
  TConteneurParametre& LElement = *AConteneur.SousConteneur(0);
  for (int64_t I = 0; I < ANombre; ++I) {
    *static_cast<int32_t*>(AConteneur.SousConteneur(1)->AdresseValeur()) = static_cast<int32_t>(I);
    Elements().LireValeur(LElement, F, AFormat, ASurPlace);
    Elements().CopierValeur(LElement.AdresseValeur(), Decaler(AAdresse, I * LTaille), false);
  }
}

void TSerialisateurParametreTableau::VerifierNombreLu(IFormatter& F, int64_t ANombre) {
  const int64_t LTotal = F.GetStream().Taille();
  if (ANombre < 0 || ANombre > 4 * LTotal || ANombre * TailleElement() > 4 * LTotal) throw Exception(KErreurLecture);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  AFormat->Serialiser(Elements().EnInterface(), F);
}
void TSerialisateurParametreTableau::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TGardeImbricationLecture LGarde;
  AFormat->Deserialiser(Elements().EnInterface(), F);
  SerialisateurElements();
}
void TSerialisateurParametreTableau::SerialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation) {
  TFSSerialisationGeneriqueV1SousParametre::Instance()->Serialiser(Elements().EnInterface(), F);
}
void TSerialisateurParametreTableau::DeserialiserGeneriqueV1(IFormatter& F, TypeClasseFormatSerialisation) {
  TGardeImbricationLecture LGarde;
  TFSSerialisationGeneriqueV1SousParametre::Instance()->Deserialiser(Elements().EnInterface(), F);
  SerialisateurElements();
}
void TSerialisateurParametreTableau::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::Decrire(F, AFormat);
  F.EcrireDebutElement("SousParametreElements");
  FSousParametres[0].Decrire(F, AFormat);
  F.EcrireFinElement();
  F.EcrireDebutElement("SousParametreIndices");
  FSousParametres[1].Decrire(F, AFormat);
  F.EcrireFinElement();
}

// ---- Dynamic arrays

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique(const TInfoType& ATypeTableau,
                                                                                 TRef<ISerialisateurParametre> AElements)
    : TSerialisateurParametreTableauDynamique(true) {
  FTypeTableau = &ATypeTableau;
  DefinirSerialisateurElements(std::move(AElements));
  if (ATypeTableau.Element) DefinirTailleElement(static_cast<int32_t>(ATypeTableau.Element->Taille));
}

const TInfoType& TSerialisateurParametreTableauDynamique::Type() const {
  // A description read from a peer does not know the C++ type of its arrays.
  if (!FTypeTableau) throw Exception("Tableau dynamique sans description de type");
  return *FTypeTableau;
}

// Every dynamic array of the program is a std::vector, whatever its elements: a description
// read from a peer lays its slot as the compiled one does.
int32_t TSerialisateurParametreTableauDynamique::GetTaille() {
  return static_cast<int32_t>(FTypeTableau ? FTypeTableau->Taille : sizeof(std::vector<uint8_t>));
}
void TSerialisateurParametreTableauDynamique::ConstruireValeur(void* AAdresse) { Type().Construire(AAdresse); }
void TSerialisateurParametreTableauDynamique::DetruireValeur(void* AAdresse) { Type().Detruire(AAdresse); }
void TSerialisateurParametreTableauDynamique::CopierValeur(const void* ASource, void* ADestination, bool) {
  if (ASource != ADestination) Type().Copier(ASource, ADestination);
}
void TSerialisateurParametreTableauDynamique::RazValeur(void* AAdresse, bool) { Type().Redimensionner(AAdresse, 0); }

void TSerialisateurParametreTableauDynamique::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& F,
                                                           TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  void* LTableau = AConteneur.AdresseValeur();
  const size_t N = Type().NbElements(LTableau);
  F.EcrireEntier(static_cast<int32_t>(N));
  if (N) EcrireElements(AConteneur, F, AFormat, ASurPlace, Type().AdresseElement(LTableau, 0), static_cast<int64_t>(N));
}

void TSerialisateurParametreTableauDynamique::LireValeur(TConteneurParametre& AConteneur, IFormatter& F,
                                                         TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  void* LTableau = AConteneur.AdresseValeur();
  Type().Redimensionner(LTableau, 0);
  const int32_t N = F.LireEntier();
  VerifierNombreLu(F, N);
  if (N == 0) return;
  Type().Redimensionner(LTableau, static_cast<size_t>(N));
  LireElements(AConteneur, F, AFormat, ASurPlace, Type().AdresseElement(LTableau, 0), N);
}

// ---- Open arrays

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(const std::string& ANom) {
  SerialisateurElements();
  auto* L = new TConteneurParametreTableauOuvert(ANom, sizeof(TypeTableauOuvert), alignof(TypeTableauOuvert));
  new (L->AdresseValeur()) TypeTableauOuvert();
  return CreerConteneurAvecSousConteneurs(L);
}

void TSerialisateurParametreTableauOuvert::LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) {
  TSerialisateurParametreTableau::LibererConteneur(AConteneur, AFinaliser);
}

void TSerialisateurParametreTableauOuvert::CopierValeur(const void* ASource, void* ADestination, bool) {
  std::memmove(ADestination, ASource, sizeof(TypeTableauOuvert));
}

void TSerialisateurParametreTableauOuvert::RazValeur(void* AAdresse, bool AFinaliser) {
  if (!AFinaliser) return;
  const auto& T = *static_cast<TypeTableauOuvert*>(AAdresse);
  for (int64_t I = 0; I <= T.TailleMoinsUn; ++I) Elements().RazValeur(Decaler(T.PtrValeurs, I * TailleElement()), true);
}

void TSerialisateurParametreTableauOuvert::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& F,
                                                        TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  const auto& T = *static_cast<TypeTableauOuvert*>(AConteneur.AdresseValeur());
  F.EcrireEntier(static_cast<int32_t>(T.TailleMoinsUn));
  EcrireElements(AConteneur, F, AFormat, ASurPlace, T.PtrValeurs, T.TailleMoinsUn + 1);
}

void TSerialisateurParametreTableauOuvert::LireValeur(TConteneurParametre& AConteneur, IFormatter& F,
                                                      TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  const int64_t H = F.LireEntier();
  VerifierNombreLu(F, H + 1);
  auto& LConteneur = static_cast<TConteneurParametreTableauOuvert&>(AConteneur);
  void* LStockage = LConteneur.Stocker(SerialisateurElements(), TailleElement(), H + 1);
  LireElements(AConteneur, F, AFormat, ASurPlace, LStockage, H + 1);
  *static_cast<TypeTableauOuvert*>(AConteneur.AdresseValeur()) = {LStockage, H};
}

// ---- Fixed-size arrays

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(int32_t ANombreElements,
                                                                                   TRef<ISerialisateurParametre> AElements)
    : TSerialisateurParametreTableauTailleFixe(true) {
  NombreElements = ANombreElements;
  DefinirSerialisateurElements(std::move(AElements));
}

void TSerialisateurParametreTableauTailleFixe::ConstruireValeur(void* AAdresse) {
  std::memset(AAdresse, 0, static_cast<size_t>(GetTaille()));
  for (int32_t I = 0; I < NombreElements; ++I) SerialisateurElements().ConstruireValeur(Decaler(AAdresse, I * TailleElement()));
}
void TSerialisateurParametreTableauTailleFixe::DetruireValeur(void* AAdresse) {
  for (int32_t I = 0; I < NombreElements; ++I) SerialisateurElements().DetruireValeur(Decaler(AAdresse, I * TailleElement()));
}
void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) {
  for (int32_t I = 0; I < NombreElements; ++I)
    Elements().CopierValeur(Decaler(const_cast<void*>(ASource), I * TailleElement()), Decaler(ADestination, I * TailleElement()), AFinaliser);
}
void TSerialisateurParametreTableauTailleFixe::RazValeur(void* AAdresse, bool AFinaliser) {
  for (int32_t I = 0; I < NombreElements; ++I) Elements().RazValeur(Decaler(AAdresse, I * TailleElement()), AFinaliser);
}
void TSerialisateurParametreTableauTailleFixe::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& F,
                                                            TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  EcrireElements(AConteneur, F, AFormat, ASurPlace, AConteneur.AdresseValeur(), NombreElements);
}
void TSerialisateurParametreTableauTailleFixe::LireValeur(TConteneurParametre& AConteneur, IFormatter& F,
                                                          TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  LireElements(AConteneur, F, AFormat, ASurPlace, AConteneur.AdresseValeur(), NombreElements);
}
void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::Serialiser(F, AFormat);
  F.EcrireEntier(NombreElements);
}
void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::Deserialiser(F, AFormat);
  const int32_t N = F.LireEntier();
  if (N < 0 || static_cast<int64_t>(N) * TailleElement() > (1 << 20)) throw EReadError(KErreurLecture);
  NombreElements = N;
}
void TSerialisateurParametreTableauTailleFixe::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::Decrire(F, AFormat);
  F.EcrireDebutElement("NombreElements");
  F.EcrireEntier(NombreElements);
  F.EcrireFinElement();
}

// ---- From a type description

namespace {
TRef<ISerialisateurParametre> Raw(int32_t ATaille, int32_t AAlignement) {
  return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(ATaille, AAlignement));
}
int32_t TailleOrdinal(TypeStockageOrdinal AStockage) {
  return AStockage <= otUByte ? 1 : AStockage <= otUWord ? 2 : 4;
}

TRef<ISerialisateurParametre> SerialisateurRecord(const TInfoType& AType) {
  if (&AType == &InfoType<TGUID>()) return Raw(16, 4);
  // A record described without its fields keeps its value out of its bytes: copying them
  // would be wrong, and writing nothing would lose it.
  if (AType.Champs.empty()) return nullptr;
  auto* L = Creer<TSerialisateurParametreRecord>(true);
  TRef<ISerialisateurParametre> LRef(L);
  L->Taille = static_cast<int32_t>(AType.Taille);
  L->CreerInfoChamps(static_cast<int32_t>(AType.Champs.size()));
  for (size_t I = 0; I < AType.Champs.size(); ++I) {
    const TInfoChampEnregistrement& C = AType.Champs[I];
    TRef<ISerialisateurParametre> S = C.Type ? SerialisateurDepuisType(*C.Type) : nullptr;
    if (!S) throw Exception(Formater("Pas de sérialisateur pour le champ %s", {C.Nom}));
    L->InfoChamps[I].Nom = C.Nom;
    L->InfoChamps[I].Offset = static_cast<int32_t>(C.Offset);
    L->InfoChamps[I].Serialisateur = S;
  }
  L->DetecterCompacite();
  return LRef;
}
}  // namespace

TRef<ISerialisateurParametre> SerialisateurDepuisType(const TInfoType& AType) {
  switch (AType.Genre) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar: {
      const int32_t S = AType.Genre == tkChar ? 1 : AType.Genre == tkWChar ? 2 : TailleOrdinal(AType.Stockage);
      return Raw(S, S);
    }
    case tkFloat:
      if (AType.Flottant == ftSingle) return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreFlottant>(4, 4));
      if (AType.Flottant == ftDouble) return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreFlottant>(8, 8));
      return Raw(8, 8);
    case tkSet: return Raw(static_cast<int32_t>(AType.TailleMemoire), 1);
    case tkInt64: return Raw(8, 8);
    case tkUString: return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreString>(true));
    case tkRecord: return SerialisateurRecord(AType);
    case tkArray: {
      if (!AType.Element) return Raw(static_cast<int32_t>(AType.Taille), -1);
      TRef<ISerialisateurParametre> E = SerialisateurDepuisType(*AType.Element);
      if (!E) return nullptr;
      auto* L = Creer<TSerialisateurParametreTableauTailleFixe>(static_cast<int32_t>(AType.NombreElements), E);
      L->DefinirTailleElement(static_cast<int32_t>(AType.Element->Taille));
      return TRef<ISerialisateurParametre>(L);
    }
    case tkDynArray: {
      TRef<ISerialisateurParametre> E = AType.Element ? SerialisateurDepuisType(*AType.Element) : nullptr;
      if (!E) return nullptr;
      return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreTableauDynamique>(AType, E));
    }
    default: return nullptr;
  }
}

}  // namespace qv
