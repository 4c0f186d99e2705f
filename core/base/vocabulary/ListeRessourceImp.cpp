#include "core/base/vocabulary/ListeRessourceImp.h"

#include "core/base/Exceptions.h"
#include "core/base/vocabulary/Tableaux.h"

namespace qv {

namespace {
// Full storage grows to 8 while small, then by half again.
size_t CapaciteSuivante(size_t ANombre) { return ANombre <= 7 ? 8 : ANombre + ANombre / 2; }
}  // namespace

// Storage shared with a copy is copied first; full storage grows until ANombre more fit.
void TypeListeRessourceImp::PreparerAjout(size_t ANombre) {
  if (CompteurReferencesTableau(FItems) > 1) FItems = std::make_shared<TStockage>(*FItems);
  if (!FItems) FItems = std::make_shared<TStockage>();
  const size_t LBesoin = static_cast<size_t>(FCount) + ANombre;
  size_t LCapacite = FItems->size();
  while (LCapacite < LBesoin) LCapacite = CapaciteSuivante(LCapacite);
  FItems->resize(LCapacite);
}

void TypeListeRessourceImp::Append(const TypeRessourceImp& AValeur) {
  PreparerAjout(1);
  (*FItems)[static_cast<size_t>(FCount++)] = AValeur;
}
void TypeListeRessourceImp::Append(std::initializer_list<TypeRessourceImp> AValeurs) {
  for (const TypeRessourceImp& V : AValeurs) Append(V);
}
void TypeListeRessourceImp::Append(const TypeListeRessourceImp& AAutre) {
  // Read from a copy of the other's storage handle: appending a list to itself stays sound.
  const auto LAutre = AAutre.FItems;
  const int32_t LNombre = AAutre.FCount;
  for (int32_t I = 0; I < LNombre; ++I) Append((*LAutre)[static_cast<size_t>(I)]);
}
void TypeListeRessourceImp::Assign(std::initializer_list<TypeRessourceImp> AValeurs) {
  Clear();
  Append(AValeurs);
}

int32_t TypeListeRessourceImp::IndexOf(const TypeRessourceImp& AValeur, int32_t ADebut) const {
  if (ADebut < 0) ADebut += FCount;
  for (int32_t I = ADebut < 0 ? 0 : ADebut; I < FCount; ++I)
    if ((*FItems)[static_cast<size_t>(I)] == AValeur) return I;
  return -(FCount + 1);
}

const TypeRessourceImp& TypeListeRessourceImp::GetVal(int32_t APosition) const {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) throw ERangeError("Erreur de vérification d'étendue");
  return (*FItems)[static_cast<size_t>(APosition)];
}

TypeListeRessourceImp::TStockage TypeListeRessourceImp::Items() const {
  if (!FItems) return {};
  return TStockage(FItems->begin(), FItems->begin() + FCount);
}
std::shared_ptr<const TypeListeRessourceImp::TStockage> TypeListeRessourceImp::_ItemsByRef() {
  if (!FItems) FItems = std::make_shared<TStockage>();
  if (CompteurReferencesTableau(FItems) > 1) FItems = std::make_shared<TStockage>(Items());
  FItems->resize(static_cast<size_t>(FCount));
  return FItems;
}

TypeListeRessourceImp TypeListeRessourceImp::RessourcesDistinctes(std::initializer_list<TypeRessourceImp> AValeurs) {
  TypeListeRessourceImp L;
  for (const TypeRessourceImp& V : AValeurs)
    if (!L.Contains(V)) L.Append(V);
  return L;
}

}  // namespace qv
