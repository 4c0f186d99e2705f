#include "comm/invocation/SerialisateurParametreTickCountRel.h"

#include <chrono>
#include <cstring>

#include "core/base/BaseDeTemps.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TSerialisateurParametreTickCountRel);

namespace {
// Values come from peers: sums wrap instead of overflowing.
int64_t Plus(int64_t A, int64_t B) { return static_cast<int64_t>(static_cast<uint64_t>(A) + static_cast<uint64_t>(B)); }
int64_t Moins(int64_t A, int64_t B) { return static_cast<int64_t>(static_cast<uint64_t>(A) - static_cast<uint64_t>(B)); }
// Milliseconds between 1601-01-01 and 1970-01-01.
constexpr int64_t KEcart1601Unix = 11644473600000;
}  // namespace

TSerialisateurParametreTickCountRel::TSerialisateurParametreTickCountRel(bool AAutoLiberation)
    : TSerialisateurParametreRaw(AAutoLiberation) {}

TSerialisateurParametreTickCountRel::TSerialisateurParametreTickCountRel(TypeGenreConversionTickCountRel AGenre, int64_t APrecision)
    : TSerialisateurParametreRaw(8, -1), FGenre(AGenre), FPrecision(APrecision) {}

int64_t TSerialisateurParametreTickCountRel::TickCountMaintenant() const { return static_cast<int64_t>(TickCountCourant()); }

int64_t TSerialisateurParametreTickCountRel::Millisecondes1601Maintenant() const {
  const auto L = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return static_cast<int64_t>(L.count()) + KEcart1601Unix;
}

void TSerialisateurParametreTickCountRel::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                       TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  if (GetTaille() != 8) return TSerialisateurParametreRaw::EcrireValeur(AConteneur, AFormateur, AFormat, ASurPlace);
  int64_t V = 0;
  std::memcpy(&V, AConteneur.AdresseValeur(), sizeof(V));
  int64_t LEcrit = 0;
  if (FGenre == gctTickCountAbsolu)
    LEcrit = Moins(Plus(V, Millisecondes1601Maintenant()), TickCountMaintenant());
  else if (FGenre == gctRelatifAMaintenant)
    LEcrit = Moins(V, TickCountMaintenant());
  AFormateur.EcrireInt64(LEcrit);
}

void TSerialisateurParametreTickCountRel::LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                     TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  if (GetTaille() != 8) return TSerialisateurParametreRaw::LireValeur(AConteneur, AFormateur, AFormat, ASurPlace);
  const int64_t R = AFormateur.LireInt64();
  int64_t V = 0;
  if (FGenre == gctTickCountAbsolu)
    V = Moins(Plus(R, TickCountMaintenant()), Millisecondes1601Maintenant());
  else if (FGenre == gctRelatifAMaintenant)
    V = Plus(R, TickCountMaintenant());
  // Halves upward; a precision of -1 makes every value its own multiple.
  if (FPrecision != 0 && FPrecision != -1) {
    V = Plus(V, FPrecision / 2);
    V = Moins(V, V % FPrecision);
  }
  std::memcpy(AConteneur.AdresseValeur(), &V, sizeof(V));
}

void TSerialisateurParametreTickCountRel::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireByte(FGenre);
  AFormateur.EcrireInt64(FPrecision);
}

void TSerialisateurParametreTickCountRel::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
  FGenre = AFormateur.LireByte();
  FPrecision = AFormateur.LireInt64();
}

void TSerialisateurParametreTickCountRel::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Decrire(AFormateur, AFormat);
  AFormateur.EcrireDebutElement("Genre");
  AFormateur.EcrireByte(FGenre);
  AFormateur.EcrireFinElement();
  AFormateur.EcrireDebutElement("Precision");
  AFormateur.EcrireInt64(FPrecision);
  AFormateur.EcrireFinElement();
}

}  // namespace qv
