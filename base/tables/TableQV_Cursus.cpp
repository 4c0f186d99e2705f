#include "base/tables/TableQV_Cursus.h"

#include "base/tables/TableQV_CopieUtilisateur.h"

QV_TABLE_QV_INSTANCE(qv::TypeCursus)

namespace qv {

using T = TypeCursus;

TXiCursus_Base::TXiCursus_Base(TXiCopieUtilisateur* ACopiesUtilisateur) : FCopiesUtilisateur(ACopiesUtilisateur) {
  DeclarerIndex({IndexUnique<T>({"Libelle", "Code"}), IndexNonUnique<T>({"Code", "Libelle"}),
                 IndexNonUnique<T>({"Proprietaire"})});
  DeclarerReferences({ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true)});
}

void TXiCursus::InitialiserArticle(T& ARecord) const {
  TXiCursus_Base::InitialiserArticle(ARecord);
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
}

std::vector<uint32_t> TXiCursus::ListeParProprietaire(uint32_t AProprietaire) const {
  return ListePar(3, 1, &T::Proprietaire, AProprietaire);
}

}  // namespace qv
