#include "base/tables/TableQV_CommunicationDifferee.h"

namespace qv {

void TXiCommunicationDifferee::DeclarerReferencements() {
  TXiCommunicationDiffereeCP::DeclarerReferencements();
  DeclarerReferencementParGenre(&InfoType<TypeGenreSourceCommDifferee>(), false, "NumeroSourceCommunication",
                                "GenreSourceCommunication", true);
}

}  // namespace qv
