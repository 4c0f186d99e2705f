#include "core/serialisation/InfosGlobales.h"

#include "core/base/Guid.h"

namespace qv {
namespace {

using TFonction = TypeFoncComparaisonNonType;

int32_t ComparerSingle(const void* A, const void* B) {
  const float X = *static_cast<const float*>(A), Y = *static_cast<const float*>(B);
  return (X > Y) - (X < Y);
}

TFonction ComparaisonParGenre(const TInfoType& AInfos, int32_t ASize) {
  using C = TBaseComparer;
  switch (AInfos.Genre) {
    case tkInteger:
      return ASize == 4 ? &C::ComparerInteger : ASize == 2 ? &C::ComparerWord : ASize == 1 ? &C::ComparerByte : nullptr;
    case tkChar: return &C::ComparerAnsiChar;
    case tkEnumeration: return ASize == 1 ? &C::ComparerByte : ASize == 2 ? &C::ComparerWord : nullptr;
    case tkFloat:
      if (AInfos.Flottant == ftSingle) return &ComparerSingle;
      return ASize == 8 ? &C::ComparerDouble : nullptr;
    case tkSet:
      switch (ASize) {
        case 1: return &C::ComparerByte;
        case 2: return &C::ComparerEnsembleDeuxOctets;
        case 4: return &C::ComparerEnsembleQuatreOctets;
        case 5: return &C::ComparerEnsembleCinqOctets;
        case 6: return &C::ComparerEnsembleSixOctets;
        case 7: return &C::ComparerEnsembleSeptOctets;
        case 8: return &C::ComparerEnsembleHuitOctets;
        case 9: return &C::ComparerEnsembleNeufOctets;
        default: return nullptr;
      }
    case tkClass: return &C::ComparerTObject;
    case tkUString: return &C::ComparerTexte;
    default: return nullptr;
  }
}

template <class T, T (IFormatter::*Lire)(), void (IFormatter::*Ecrire)(T)>
void SerialiserExact(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur) {
  if (AMode == mSerialise)
    (AFormateur.*Ecrire)(*static_cast<const T*>(AContenu));
  else
    *static_cast<T*>(AContenu) = (AFormateur.*Lire)();
}

// Integers of one or two bytes, 8-bit characters and single floats move exactly their size.
TSerialiseur_ SerialiseurExact(const TInfoType& AInfos) {
  if (AInfos.Genre == tkChar) return &SerialiserExact<uint8_t, &IFormatter::LireByte, &IFormatter::EcrireByte>;
  if (AInfos.Genre == tkFloat && AInfos.Flottant == ftSingle)
    return &SerialiserExact<float, &IFormatter::LireSingle, &IFormatter::EcrireSingle>;
  if (AInfos.Genre != tkInteger) return nullptr;
  switch (AInfos.Stockage) {
    case otSByte: return &SerialiserExact<int8_t, &IFormatter::LireShortInt, &IFormatter::EcrireShortInt>;
    case otUByte: return &SerialiserExact<uint8_t, &IFormatter::LireByte, &IFormatter::EcrireByte>;
    case otSWord: return &SerialiserExact<int16_t, &IFormatter::LireSmallInt, &IFormatter::EcrireSmallInt>;
    case otUWord: return &SerialiserExact<uint16_t, &IFormatter::LireWord, &IFormatter::EcrireWord>;
    default: return nullptr;
  }
}

}  // namespace

const TInfoType& InfoTypeDateTime() {
  static const TInfoType LInfo = [] {
    TInfoType L = InfoType<double>();
    L.Nom = "TDateTime";
    return L;
  }();
  return LInfo;
}

std::unordered_map<const TInfoType*, TRef<IComparateurNonType>> TInfosGlobalesComparateurs::Prerempli() {
  using C = TBaseComparer;
  const std::pair<const TInfoType*, TFonction> KEntrees[] = {
      {&InfoType<uint32_t>(), &C::ComparerCardinal}, {&InfoTypeDateTime(), &C::ComparerDate},
      {&InfoType<bool>(), &C::ComparerBoolean},      {&InfoType<int32_t>(), &C::ComparerInteger},
      {&InfoType<double>(), &C::ComparerDouble},     {&InfoType<uint16_t>(), &C::ComparerWord},
      {&InfoType<char16_t>(), &C::ComparerChar},     {&InfoType<char>(), &C::ComparerAnsiChar},
      {&InfoType<int64_t>(), &C::ComparerInt64},     {&InfoType<TGUID>(), &C::ComparerTGUID}};
  std::unordered_map<const TInfoType*, TRef<IComparateurNonType>> L;
  for (const auto& [Type, Fonction] : KEntrees) L.emplace(Type, ComparateurDeFonction(Fonction));
  return L;
}

TRef<IComparateurNonType> TInfosGlobalesComparateurs::BaseComparer(const TInfoType* AInfos, int32_t ASize) {
  if (!AInfos) return nullptr;
  if (AInfos->AttributComparateur) return AInfos->AttributComparateur();
  const TFonction LFonction = ComparaisonParGenre(*AInfos, ASize);
  return LFonction ? ComparateurDeFonction(LFonction) : nullptr;
}

std::unordered_map<const TInfoType*, TSerialiseur_> TInfosGlobalesSerialiseurs::Prerempli() {
  using S = TBaseSerialiseur;
  return {{&InfoType<uint32_t>(), &S::SerialiserCardinal}, {&InfoTypeDateTime(), &S::SerialiserTDateTime},
          {&InfoType<bool>(), &S::SerialiserBool},         {&InfoType<int32_t>(), &S::SerialiserInteger},
          {&InfoType<double>(), &S::SerialiserDouble},     {&InfoType<uint16_t>(), &S::SerialiserWord},
          {&InfoType<char16_t>(), &S::SerialiserChar},     {&InfoType<std::string>(), &S::SerialiserString}};
}

TSerialiseur_ TInfosGlobalesSerialiseurs::BaseSerializer(const TInfoType* AInfos) {
  if (!AInfos) return nullptr;
  if (AInfos->AttributSerialiseur) return AInfos->AttributSerialiseur();
  if (AInfos->Genre == tkInteger && AInfos->Taille == 4) return &TBaseSerialiseur::SerialiserInteger;
  if (AInfos->Genre == tkFloat && AInfos->Taille == 8) return &TBaseSerialiseur::SerialiserDouble;
  if (AInfos->Genre == tkUString) return &TBaseSerialiseur::SerialiserString;
  return SerialiseurExact(*AInfos);
}

const TClassStringReprDecl* TInfosGlobalesStringRepr::BaseStringRepr(const TInfoType* AInfos) {
  return AInfos ? AInfos->AttributStringRepr : nullptr;
}

}  // namespace qv
