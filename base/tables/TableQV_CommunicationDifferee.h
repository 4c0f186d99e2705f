// The planning's deferred communications: the shared table, with the source article found
// by the base's association of source genres with tables (a homework for GSCD_Devoir).
#pragma once

#include <cstdint>
#include <vector>

#include "CommunProduits/tables/TableCP_CommunicationDifferee.h"
#include "core/base/vocabulary/Messagerie.h"

namespace qv {

class TXiCommunicationDifferee : public TXiCommunicationDiffereeCP {
  QV_CLASSE(TXiCommunicationDifferee, TXiCommunicationDiffereeCP)
  void DeclarerReferencements() override;
  std::vector<uint32_t> ListeADeclencher(TypeGenreSourceCommDifferee AGenreSource) const {
    return TXiCommunicationDiffereeCP::ListeADeclencher(AGenreSource);
  }
  std::vector<uint32_t> ListeParSource(uint32_t ANumeroSource, TypeGenreSourceCommDifferee AGenreSource) const {
    return TXiCommunicationDiffereeCP::ListeParSource(ANumeroSource, AGenreSource);
  }
  static TypeGenreSourceCommDifferee GenreSourceCommunicationDifferee(const TypeCommunicationDiffereeCP& ARecord) {
    return static_cast<TypeGenreSourceCommDifferee>(ARecord.GenreSourceCommunication & 0xFF);
  }
};

}  // namespace qv
