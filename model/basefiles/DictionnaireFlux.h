// Named byte blocks carried with a flow (the attached files of a web-space input, keyed by
// file name), found by key regardless of letter case.
#pragma once

#include <string>
#include <vector>

#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

struct TypePaireStringBytes {
  std::string Cle;
  TypeOctets Valeur;
};

// Keys in the user's locale order, letter case ignored.
struct TComparateurPairesStringBytes {
  int32_t Comparer(const std::string& A, const std::string& B) const;
};

class TDictionnaireFlux : public TObjetSerialisable {
public:
  QV_CLASSE_SERIALISABLE(TDictionnaireFlux, TObjetSerialisable)
  explicit TDictionnaireFlux(bool AAutoLiberation = true) : TObjetSerialisable(AAutoLiberation) {}

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Replaces the pairs by those read.
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // By bisection: the pairs must already be in ascending key order. Empty when absent.
  TypeOctets Valeur(const std::string& ACle) const;
  std::vector<std::string> Cles() const;

  std::vector<TypePaireStringBytes> FPaires;

private:
  TComparateurPairesStringBytes FComparateur;
};

}  // namespace qv
