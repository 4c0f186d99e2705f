// The fields of a record type found by name ("Adresse.Ville", "Heures[Lundi]"), so that
// generic code can print a field, check an enumerated value, compare two records on a list
// of fields (the comparers behind table indexes) and list the fields that differ.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/serialisation/InfosGlobales.h"

namespace qv {

QV_DECLARER_EXCEPTION(EExceptionErreurCreationIndex, Exception);

class TInfoChamp {
public:
  TInfoChamp(const TInfoChamp* AParent, std::string ANom, int32_t AOffset, int32_t ASize, const TInfoType* ATypeInfo);

  const TInfoChamp* Parent() const { return FParent; }
  const TRef<IComparateurNonType>& Comparateur() const { return FComparateur; }
  TSerialiseur_ Serialiseur() const { return FSerialiseur; }
  const TClassStringReprDecl* StringRepr() const { return FStringRepr; }
  const std::string& NomChamp() const { return FNomChamp; }
  int32_t Offset() const { return FOffset; }
  int32_t Size() const { return FSize; }
  TypeGenreType TypeKind() const { return FTypeKind; }
  const TInfoType* TypeInfo() const { return FTypeInfo; }
  const std::vector<std::string>& ValeursEnum() const { return FValeursEnum; }

  bool Parent_Has_Repr() const;
  std::string StrContenuChamp(const void* AData) const;
  bool CheckValue(const void* AData) const;
  std::string ToString() const;

private:
  friend class TInfosChamps;
  std::string FNomChamp;
  const TInfoChamp* FParent;
  int32_t FOffset;
  int32_t FSize;
  const TInfoType* FTypeInfo;
  TypeGenreType FTypeKind;
  TRef<IComparateurNonType> FComparateur;
  TSerialiseur_ FSerialiseur;
  const TClassStringReprDecl* FStringRepr;
  std::vector<std::string> FValeursEnum;
};

enum TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

class TInfosChamps {
public:
  static std::unique_ptr<TInfosChamps> CreerInfosChamps(const TInfoType& ATypeInfo);
  template <class R>
  static std::unique_ptr<TInfosChamps> CreerInfosChamps() {
    return CreerInfosChamps(InfoType<R>());
  }

  // Takes ownership; a second field of the same name (without regard to case) is refused.
  TInfoChamp& Ajouter(std::unique_ptr<TInfoChamp> AChamp);
  // For types whose comparison depends on the owner of the records (a table's cipher): the
  // fields of type AType that have no comparer take AComparateur; the others keep theirs.
  void DonnerComparateurAuxChampsSansComparateur(const TInfoType& AType, const TRef<IComparateurNonType>& AComparateur);
  const TInfoChamp* GetInfoChamp(const std::string& ANomChamp) const;
  // "T[*].X": the field for each index value of the array T, in order (nil where missing).
  std::vector<const TInfoChamp*> GetChamps(const std::string& ANomChamp) const;
  std::vector<const TInfoChamp*> GetListeChamps() const;
  std::vector<std::string> GetNomChamps() const;
  std::vector<std::string> NomsChamps(TypeModeFiltreChamps AFiltre) const;
  std::vector<std::string> StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const;
  std::vector<std::string> ContenuInexistant(TypeModeFiltreChamps AFiltre) const;
  std::string ToString() const;

private:
  void DecrireChamps(const TInfoType& AType, const TInfoChamp* AParent, const std::string& APrefixe, int32_t ABase);
  void DecrireChamp(const TInfoChamp* AParent, const std::string& ANom, int32_t AOffset, const TInfoType* AType);
  static bool Selectionne(const TInfoChamp& AChamp, TypeModeFiltreChamps AFiltre);

  std::unordered_map<std::string, TInfoChamp*> FChampsParNom;
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

// Nil-safe lookup on a description that may be missing.
const TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, const std::string& ANomChamp);
bool ChampsEnCommun(const std::vector<const TInfoChamp*>& AChamps1, const std::vector<const TInfoChamp*>& AChamps2);

struct TypeComparateur {
  const TInfoChamp* FField = nullptr;
  int32_t FOffset = 0;
  TRef<IComparateurNonType> FComparateur;
  bool FInverse = false;

  int32_t AppliquerComparateur(const void* A, const void* B) const;
  std::string ToString() const;
};

class TComparateurChamps {
public:
  // Names may start with "!" (descending) and end with "^" (strings without case or accents).
  void CreerDepuisChamps(const std::vector<std::string>& AChamps, const TInfosChamps& AInfosChamps);
  void CreerDepuisInfosChamps(const std::vector<const TInfoChamp*>& ATableauChamps);
  // The first ALevel entries (all when ALevel <= 0).
  int32_t ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel = 0) const;
  std::vector<const TInfoChamp*> CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const;
  std::vector<const TInfoChamp*> GetChamps() const;
  int32_t NbChamps() const { return FNbChamps; }
  std::string ToString() const;

private:
  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;
};

}  // namespace qv
