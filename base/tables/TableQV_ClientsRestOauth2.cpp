#include "base/tables/TableQV_ClientsRestOauth2.h"

#include "core/base/vocabulary/Personnes.h"

namespace qv {

void TXiClientsRestOauth2::DeclarerReferencements() {
  TXiClientsRestOAuth2CP::DeclarerReferencements();
  DeclarerReferencementParGenre(&InfoType<TypeGenreIndividuAuteur>(), false, "NumeroUtilisateur", "_GenreUtilisateur",
                                true);
}

}  // namespace qv
