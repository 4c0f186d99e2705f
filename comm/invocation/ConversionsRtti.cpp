#include "comm/invocation/ConversionsRtti.h"

#include "core/base/Exceptions.h"

namespace qv {

int32_t EnumereEnEntier(int64_t AValeur, const TInfoType& AInfo) {
  switch (AInfo.Genre) {
    case tkEnumeration:
      if (AValeur < AInfo.Minimum || AValeur > AInfo.Maximum) throw ERangeError("Valeur hors limites");
      return static_cast<int32_t>(AValeur);
    case tkSet: {
      // Bit n stands for the element of ordinal n; an Integer holds 32 of them.
      const int32_t LNombre = AInfo.Element ? AInfo.Element->Maximum + 1 : 0;
      const int32_t LBits = LNombre < 32 ? LNombre : 32;
      if (AValeur < 0 || (AValeur >> LBits) != 0) throw ERangeError("Valeur hors limites");
      return static_cast<int32_t>(static_cast<uint32_t>(AValeur));
    }
    default:
      throw EConvertError("AValeur doit être un énuméré ou un ensemble");
  }
}

}  // namespace qv
