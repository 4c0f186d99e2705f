#include "base/tables/TableQV_Module.h"

#include "base/tables/TableQV_CopieUtilisateur.h"

QV_TABLE_QV_INSTANCE(qv::TypeModule)

namespace qv {

using T = TypeModule;

TXiModule_Base::TXiModule_Base(TXiCopieUtilisateur* ACopiesUtilisateur) : FCopiesUtilisateur(ACopiesUtilisateur) {
  DeclarerIndex({IndexUnique<T>({"Libelle", "Code"}), IndexNonUnique<T>({"Code", "Libelle"}),
                 IndexNonUnique<T>({"Proprietaire"})});
  DeclarerReferences({ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true)});
}

void TXiModule::InitialiserArticle(T& ARecord) const {
  TXiModule_Base::InitialiserArticle(ARecord);
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
}

uint32_t TXiModule::NumeroParLibelleEtCode(const std::string& ALibelle, const std::string& ACode) const {
  return NumeroPar(1, 0, &T::Libelle, ALibelle, &T::Code, ACode);
}

std::vector<uint32_t> TXiModule::ListeParProprietaire(uint32_t AProprietaire) const {
  return ListePar(3, 1, &T::Proprietaire, AProprietaire);
}

}  // namespace qv
