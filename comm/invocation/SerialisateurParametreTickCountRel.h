// A tick count (milliseconds since the system started) as a call parameter: it travels as
// an absolute time or as a delay from now, so that a deadline keeps its meaning between
// machines whose tick counts differ; the reader may round it to a precision.
#pragma once

#include <cstdint>

#include "core/base/Enumeration.h"
#include "core/serialisation/SerialisateurParametre.h"

namespace qv {

QV_ENUMERATION(TypeGenreConversionTickCountRel, gctTickCountAbsolu, gctRelatifAMaintenant)

class TSerialisateurParametreTickCountRel : public TSerialisateurParametreRaw {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreTickCountRel, TSerialisateurParametreRaw)
  explicit TSerialisateurParametreTickCountRel(bool AAutoLiberation = true);
  // APrecision in milliseconds, 0 for none.
  TSerialisateurParametreTickCountRel(TypeGenreConversionTickCountRel AGenre, int64_t APrecision);

  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  uint8_t Genre() const { return FGenre; }
  int64_t Precision() const { return FPrecision; }

protected:
  // The two clocks of the conversions: overridden by tests that fix "now".
  virtual int64_t TickCountMaintenant() const;
  virtual int64_t Millisecondes1601Maintenant() const;

private:
  uint8_t FGenre = gctTickCountAbsolu;  // as read: a value outside the enumeration converts to 0
  int64_t FPrecision = 0;
};

}  // namespace qv
