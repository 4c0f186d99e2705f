#include "core/serialisation/InfoChamp.h"

#include <charconv>
#include <cstring>

#include "core/base/Chaines.h"
#include "core/base/Comparaisons.h"
#include "core/base/Formater.h"

namespace qv {
namespace {

const char KContenuInvalide[] = "<Invalide, exception dans TInfoChamp.StrContenuChamp>";

int64_t LireOrdinal(const void* A, TypeStockageOrdinal AStockage) {
  switch (AStockage) {
    case otSByte: return *static_cast<const int8_t*>(A);
    case otUByte: return *static_cast<const uint8_t*>(A);
    case otSWord: return *static_cast<const int16_t*>(A);
    case otUWord: return *static_cast<const uint16_t*>(A);
    case otSLong: return *static_cast<const int32_t*>(A);
    case otULong: return *static_cast<const uint32_t*>(A);
  }
  return 0;
}

std::string TexteFlottant(double AValeur) {
  char LTampon[32];
  const auto R = std::to_chars(LTampon, LTampon + sizeof LTampon, AValeur);
  return std::string(LTampon, R.ptr);
}

std::string TexteValeur(const void* A, const TInfoType& AType);

std::string TexteElements(const void* APremier, size_t ANombre, const TInfoType* AElement) {
  if (!AElement) throw Exception("type d'élément inconnu");
  std::string L = "[";
  for (size_t I = 0; I < ANombre; ++I) {
    if (I) L += ",";
    L += TexteValeur(static_cast<const uint8_t*>(APremier) + I * AElement->Taille, *AElement);
  }
  return L + "]";
}

std::string TexteValeur(const void* A, const TInfoType& AType) {
  switch (AType.Genre) {
    case tkInteger: return std::to_string(LireOrdinal(A, AType.Stockage));
    case tkInt64:
      return AType.Minimum64 ? std::to_string(*static_cast<const int64_t*>(A)) : std::to_string(*static_cast<const uint64_t*>(A));
    case tkEnumeration: {
      const int64_t LOrdinal = LireOrdinal(A, AType.Stockage);
      if (LOrdinal < AType.Minimum || LOrdinal > AType.Maximum) throw ERangeError("valeur hors limites");
      return AType.Noms.at(static_cast<size_t>(LOrdinal - AType.Minimum));
    }
    case tkFloat:
      return AType.Flottant == ftSingle ? TexteFlottant(*static_cast<const float*>(A)) : TexteFlottant(*static_cast<const double*>(A));
    case tkChar: return std::string(1, *static_cast<const char*>(A));
    case tkWChar: return std::to_string(*static_cast<const char16_t*>(A));
    case tkUString: return *static_cast<const std::string*>(A);
    case tkArray: return TexteElements(A, AType.NombreElements, AType.Element);
    case tkDynArray: {
      void* LTableau = const_cast<void*>(A);
      const size_t N = AType.NbElements(A);
      return TexteElements(N ? AType.AdresseElement(LTableau, 0) : nullptr, N, AType.Element);
    }
    default: return "";
  }
}

}  // namespace

TInfoChamp::TInfoChamp(const TInfoChamp* AParent, std::string ANom, int32_t AOffset, int32_t ASize, const TInfoType* ATypeInfo)
    : FNomChamp(std::move(ANom)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ASize),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Genre : tkUnknown),
      FComparateur(TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize)),
      FSerialiseur(TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize)),
      FStringRepr(TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize)) {}

bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* P = FParent; P; P = P->FParent)
    if (P->FStringRepr) return true;
  return false;
}

std::string TInfoChamp::StrContenuChamp(const void* AData) const {
  const void* LValeur = static_cast<const uint8_t*>(AData) + FOffset;
  try {
    if (FStringRepr) return FStringRepr->ToStringRepr(LValeur);
    if (!FTypeInfo) return KContenuInvalide;
    return TexteValeur(LValeur, *FTypeInfo);
  } catch (const std::exception&) {
    return KContenuInvalide;
  }
}

bool TInfoChamp::CheckValue(const void* AData) const {
  if (FTypeKind != tkEnumeration) return true;
  const int64_t LOrdinal = LireOrdinal(static_cast<const uint8_t*>(AData) + FOffset, FTypeInfo->Stockage);
  return LOrdinal >= FTypeInfo->Minimum && LOrdinal <= FTypeInfo->Maximum;
}

std::string TInfoChamp::ToString() const { return FNomChamp + " @" + std::to_string(FOffset) + " : " + NomGenreType(FTypeKind); }

std::unique_ptr<TInfosChamps> TInfosChamps::CreerInfosChamps(const TInfoType& ATypeInfo) {
  auto L = std::make_unique<TInfosChamps>();
  L->DecrireChamps(ATypeInfo, nullptr, "", 0);
  return L;
}

void TInfosChamps::DecrireChamps(const TInfoType& AType, const TInfoChamp* AParent, const std::string& APrefixe, int32_t ABase) {
  for (const TInfoChampEnregistrement& C : AType.Champs)
    DecrireChamp(AParent, APrefixe + C.Nom, ABase + static_cast<int32_t>(C.Offset), C.Type);
}

void TInfosChamps::DecrireChamp(const TInfoChamp* AParent, const std::string& ANom, int32_t AOffset, const TInfoType* AType) {
  const int32_t LTaille = AType ? static_cast<int32_t>(AType->Taille) : -1;
  TInfoChamp& LChamp = Ajouter(std::make_unique<TInfoChamp>(AParent, ANom, AOffset, LTaille, AType));
  if (!AType) return;
  if (AType->Genre == tkRecord) return DecrireChamps(*AType, &LChamp, ANom + ".", AOffset);
  if (AType->Genre == tkDynArray && AType->Element && AType->Element->Genre == tkInteger && AType->Element->Taille == 1 &&
      !LChamp.FComparateur)
    LChamp.FComparateur = ComparateurDeFonction(&TBaseComparer::ComparerBlob);
  if (AType->Genre != tkArray || !AType->Element) return;
  for (size_t I = 0; I < AType->NombreElements; ++I)
    LChamp.FValeursEnum.push_back(AType->Indice && AType->Indice->Genre == tkEnumeration ? AType->Indice->Noms.at(I) : std::to_string(I));
  const TInfoType* E = AType->Element;
  for (size_t I = 0; I < LChamp.FValeursEnum.size(); ++I)
    DecrireChamp(&LChamp, ANom + "[" + LChamp.FValeursEnum[I] + "]", AOffset + static_cast<int32_t>(I * E->Taille), E);
}

TInfoChamp& TInfosChamps::Ajouter(std::unique_ptr<TInfoChamp> AChamp) {
  const std::string LCle = EnMinuscules(AChamp->FNomChamp);
  if (FChampsParNom.count(LCle)) throw Exception(Formater("Doublon de clé : %s", {AChamp->FNomChamp}));
  TInfoChamp& L = *AChamp;
  FChamps.push_back(std::move(AChamp));
  FChampsParNom.emplace(LCle, &L);
  return L;
}

void TInfosChamps::DonnerComparateurAuxChampsSansComparateur(const TInfoType& AType,
                                                             const TRef<IComparateurNonType>& AComparateur) {
  for (const auto& C : FChamps)
    if (C->FTypeInfo == &AType && !C->FComparateur) C->FComparateur = AComparateur;
}

const TInfoChamp* TInfosChamps::GetInfoChamp(const std::string& ANomChamp) const {
  const auto It = FChampsParNom.find(EnMinuscules(ANomChamp));
  return It == FChampsParNom.end() ? nullptr : It->second;
}

const TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, const std::string& ANomChamp) {
  return AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
}

std::vector<const TInfoChamp*> TInfosChamps::GetChamps(const std::string& ANomChamp) const {
  const size_t P = ANomChamp.find("[*]");
  if (P == std::string::npos) return {GetInfoChamp(ANomChamp)};
  const TInfoChamp* LTableau = GetInfoChamp(ANomChamp.substr(0, P));
  std::vector<const TInfoChamp*> L;
  if (!LTableau) return L;
  for (const std::string& V : LTableau->FValeursEnum) {
    std::string LNom = ANomChamp;
    LNom.replace(P, 3, "[" + V + "]");
    L.push_back(GetInfoChamp(LNom));
  }
  return L;
}

std::vector<const TInfoChamp*> TInfosChamps::GetListeChamps() const {
  std::vector<const TInfoChamp*> L;
  for (const auto& C : FChamps) L.push_back(C.get());
  return L;
}

std::vector<std::string> TInfosChamps::GetNomChamps() const {
  std::vector<std::string> L;
  for (const auto& C : FChamps) L.push_back(C->FNomChamp);
  return L;
}

bool TInfosChamps::Selectionne(const TInfoChamp& AChamp, TypeModeFiltreChamps AFiltre) {
  if (AFiltre == mfRaw) return true;
  return !AChamp.Parent_Has_Repr() && (AChamp.FStringRepr || AChamp.FTypeKind != tkRecord);
}

std::vector<std::string> TInfosChamps::NomsChamps(TypeModeFiltreChamps AFiltre) const {
  std::vector<std::string> L;
  for (const auto& C : FChamps)
    if (Selectionne(*C, AFiltre)) L.push_back(C->ToString());
  return L;
}

std::vector<std::string> TInfosChamps::StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const {
  std::vector<std::string> L;
  for (const auto& C : FChamps)
    if (Selectionne(*C, AFiltre)) L.push_back(C->StrContenuChamp(AData));
  return L;
}

std::vector<std::string> TInfosChamps::ContenuInexistant(TypeModeFiltreChamps AFiltre) const {
  std::vector<std::string> L;
  for (const auto& C : FChamps)
    if (Selectionne(*C, AFiltre)) L.push_back("<>");
  return L;
}

std::string TInfosChamps::ToString() const {
  std::string L;
  for (const auto& C : FChamps) L += C->ToString() + "; ";
  return L;
}

bool ChampsEnCommun(const std::vector<const TInfoChamp*>& AChamps1, const std::vector<const TInfoChamp*>& AChamps2) {
  for (const TInfoChamp* C : AChamps1)
    for (const TInfoChamp* D : AChamps2)
      if (C == D) return true;
  return false;
}

int32_t TypeComparateur::AppliquerComparateur(const void* A, const void* B) const {
  const int32_t R = FComparateur->Comparer(static_cast<const uint8_t*>(A) + FOffset, static_cast<const uint8_t*>(B) + FOffset);
  return FInverse ? -R : R;
}

std::string TypeComparateur::ToString() const {
  if (!FField) return "(nil)";
  return (FInverse ? "!" : "") + FField->NomChamp();
}

namespace {
int32_t ComparerChainesSansCasseNiAccentsNonType(const void* A, const void* B) {
  return ComparerChainesSansCasseNiAccents(*static_cast<const std::string*>(A), *static_cast<const std::string*>(B));
}
}  // namespace

void TComparateurChamps::CreerDepuisChamps(const std::vector<std::string>& AChamps, const TInfosChamps& AInfosChamps) {
  FComparateurs.assign(AChamps.size(), {});
  FNbChamps = static_cast<int32_t>(AChamps.size());
  for (size_t I = 0; I < AChamps.size(); ++I) {
    std::string LNom = AChamps[I];
    TypeComparateur& C = FComparateurs[I];
    C.FInverse = !LNom.empty() && LNom.front() == '!';
    if (C.FInverse) LNom.erase(0, 1);
    const bool LSansCasse = !LNom.empty() && LNom.back() == '^';
    if (LSansCasse) LNom.pop_back();
    C.FField = AInfosChamps.GetInfoChamp(LNom);
    if (!C.FField) {
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(Formater(
          "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ", {LNom}));
    }
    C.FOffset = C.FField->Offset();
    C.FComparateur = LSansCasse && C.FField->TypeKind() == tkUString ? ComparateurDeFonction(&ComparerChainesSansCasseNiAccentsNonType)
                                                                     : C.FField->Comparateur();
    if (!C.FComparateur) {
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(
          Formater("Erreur lors de la création de l'index : pas de comparateur pour le champ \"%s\"", {LNom}));
    }
  }
}

void TComparateurChamps::CreerDepuisInfosChamps(const std::vector<const TInfoChamp*>& ATableauChamps) {
  FComparateurs.assign(ATableauChamps.size(), {});
  FNbChamps = static_cast<int32_t>(ATableauChamps.size());
  for (size_t I = 0; I < ATableauChamps.size(); ++I) {
    const TInfoChamp* F = ATableauChamps[I];
    if (!F) continue;
    FComparateurs[I] = {F, F->Offset(), F->Comparateur(), false};
  }
}

int32_t TComparateurChamps::ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel) const {
  const int32_t N = ALevel <= 0 || ALevel > FNbChamps ? FNbChamps : ALevel;
  for (int32_t I = 0; I < N; ++I) {
    const TypeComparateur& C = FComparateurs[static_cast<size_t>(I)];
    if (!C.FComparateur) continue;
    if (const int32_t R = C.AppliquerComparateur(ARecord1, ARecord2)) return R;
  }
  return 0;
}

std::vector<const TInfoChamp*> TComparateurChamps::CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const {
  std::vector<const TInfoChamp*> L;
  for (int32_t I = 0; I < FNbChamps; ++I) {
    const TypeComparateur& C = FComparateurs[static_cast<size_t>(I)];
    if (!C.FComparateur) continue;
    bool LCouvert = false;
    for (const TInfoChamp* P = C.FField ? C.FField->Parent() : nullptr; P && !LCouvert; P = P->Parent())
      LCouvert = P->TypeKind() == tkRecord && P->Comparateur();
    if (!LCouvert && C.AppliquerComparateur(AContenu1, AContenu2) != 0) L.push_back(C.FField);
  }
  return L;
}

std::vector<const TInfoChamp*> TComparateurChamps::GetChamps() const {
  std::vector<const TInfoChamp*> L;
  for (int32_t I = 0; I < FNbChamps; ++I) L.push_back(FComparateurs[static_cast<size_t>(I)].FField);
  return L;
}

std::string TComparateurChamps::ToString() const {
  std::string L = "[";
  for (int32_t I = 0; I < FNbChamps; ++I) L += (I ? ", " : "") + FComparateurs[static_cast<size_t>(I)].ToString();
  return L + "]";
}

}  // namespace qv
