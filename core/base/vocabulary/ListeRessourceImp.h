// The resources to print (article number and kind), as a value-type list whose storage is
// shared between copies until one of them changes it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/base/vocabulary/ImportExport.h"

namespace qv {

struct TypeRessourceImp {
  uint32_t Numero = 0;
  TypeGenreRessourceImp Genre = ProfesseurImp;

  static TypeRessourceImp Create(uint32_t ANumero, TypeGenreRessourceImp AGenre) { return {ANumero, AGenre}; }
  void Init(uint32_t ANumero, TypeGenreRessourceImp AGenre) { *this = Create(ANumero, AGenre); }
  friend bool operator==(const TypeRessourceImp&, const TypeRessourceImp&) = default;
};

class TypeListeRessourceImp {
public:
  using TStockage = std::vector<TypeRessourceImp>;

  // Walks the elements present when it was taken, even if the list grows meanwhile.
  class TIterateurFwd {
  public:
    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    // The current element, then the next one.
    const TypeRessourceImp& Current() { return (*FItems)[static_cast<size_t>(FIndexCourant++)]; }

  private:
    friend class TypeListeRessourceImp;
    TIterateurFwd(std::shared_ptr<const TStockage> AItems, int32_t ALimIndex)
        : FItems(std::move(AItems)), FLimIndex(ALimIndex) {}
    std::shared_ptr<const TStockage> FItems;
    int32_t FLimIndex;
    int32_t FIndexCourant = 0;
  };

  TypeListeRessourceImp() = default;
  TypeListeRessourceImp(std::initializer_list<TypeRessourceImp> AValeurs) { Append(AValeurs); }

  int32_t Count() const { return FCount; }
  size_t Capacite() const { return FItems ? FItems->size() : 0; }

  void Append(const TypeRessourceImp& AValeur);
  void Append(std::initializer_list<TypeRessourceImp> AValeurs);
  void Append(const TypeListeRessourceImp& AAutre);
  void Assign(std::initializer_list<TypeRessourceImp> AValeurs);
  // The storage stays allocated.
  void Clear() { FCount = 0; }

  // From ADebut (negative: counted from the end); -(Count + 1) when absent.
  int32_t IndexOf(const TypeRessourceImp& AValeur, int32_t ADebut = 0) const;
  bool Contains(const TypeRessourceImp& AValeur) const { return IndexOf(AValeur, 0) >= 0; }
  // Negative positions count from the end; ERangeError outside the list.
  const TypeRessourceImp& GetVal(int32_t APosition) const;

  TStockage Items() const;
  // The storage trimmed to the elements, shared with the caller.
  std::shared_ptr<const TStockage> _ItemsByRef();
  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  const std::shared_ptr<TStockage>& Stockage() const { return FItems; }

  // The elements without repetitions, in order of first appearance.
  static TypeListeRessourceImp RessourcesDistinctes(std::initializer_list<TypeRessourceImp> AValeurs);

private:
  void PreparerAjout(size_t ANombre);

  int32_t FCount = 0;
  std::shared_ptr<TStockage> FItems;
};

}  // namespace qv
