#include "base/tables/TableQV_MatiereCursus.h"

#include "base/tables/TableQV_Cursus.h"
#include "base/tables/TableQV_LibelleMatiereCursus.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_Module.h"

QV_TABLE_QV_INSTANCE(qv::TypeMatiereCursus)

namespace qv {

using T = TypeMatiereCursus;

TXiMatiereCursus_Base::TXiMatiereCursus_Base(TXiCursus* ACursus, TXiLibelleMatiereCursus* ALibelles, TXiMatiere* AMatieres,
                                             TXiModule* AModules)
    : FCursus(ACursus), FLibelles(ALibelles), FMatieres(AMatieres), FModules(AModules) {
  DeclarerIndex({IndexUnique<T>({"GenreApport", "NumeroElement", "NumeroMatiere"}), IndexNonUnique<T>({"NumeroMatiere"}),
                 IndexNonUnique<T>({"NumeroLibelle"})});
  DeclarerReferences({ReferenceParNumero("NumeroLibelle", ALibelles, true), ReferenceParNumero("NumeroMatiere", AMatieres, false),
                      ReferenceParGenre<TypeGenreApport>("NumeroElement", "GenreApport", false)});
}

uint32_t TXiMatiereCursus::NumeroParElementEtMatiere(TypeGenreApport AGenre, uint32_t ANumeroElement,
                                                     uint32_t ANumeroMatiere) const {
  return NumeroPar(1, 0, &T::GenreApport, AGenre, &T::NumeroElement, ANumeroElement, &T::NumeroMatiere, ANumeroMatiere);
}

std::vector<uint32_t> TXiMatiereCursus::ListeParElement(uint32_t ANumeroElement, TypeGenreApport AGenre) const {
  return ListePar(1, 2, &T::GenreApport, AGenre, &T::NumeroElement, ANumeroElement);
}

std::vector<uint32_t> TXiMatiereCursus::ListeParMatiere(uint32_t ANumeroMatiere) const {
  return ListePar(2, 1, &T::NumeroMatiere, ANumeroMatiere);
}

std::vector<uint32_t> TXiMatiereCursus::ListeParLibelle(uint32_t ANumeroLibelle) const {
  return ListePar(3, 1, &T::NumeroLibelle, ANumeroLibelle);
}

}  // namespace qv
