#include "base/tables/TableQV_Calendrier.h"

#include "base/tables/TableQV_CopieUtilisateur.h"

QV_TABLE_QV_INSTANCE(qv::TypeCalendrier)

namespace qv {

using T = TypeCalendrier;

TXiCalendrier_Base::TXiCalendrier_Base(TXiCopieUtilisateur* ACopiesUtilisateur) : FCopiesUtilisateur(ACopiesUtilisateur) {
  DeclarerIndex({IndexUnique<T>({"Libelle"}), IndexNonUnique<T>({"EstParDefaut"}), IndexNonUnique<T>({"Proprietaire"})});
  DeclarerReferences({ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true)});
}

TXiCalendrier::TXiCalendrier(TXiCopieUtilisateur* ACopiesUtilisateur) : TXiCalendrier_Base(ACopiesUtilisateur) {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::ArticleProtege([this] { return CalendrierParDefaut(); }));
}

void TXiCalendrier::InitialiserArticle(T& ARecord) const {
  TXiCalendrier_Base::InitialiserArticle(ARecord);
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
}

uint32_t TXiCalendrier::NumeroParLibelle(const std::string& ALibelle) const { return NumeroPar(1, 0, &T::Libelle, ALibelle); }

std::vector<uint32_t> TXiCalendrier::ListeParProprietaire(uint32_t AProprietaire) const {
  return ListePar(3, 1, &T::Proprietaire, AProprietaire);
}

uint32_t TXiCalendrier::CalendrierParDefaut() const { return NumeroPar(2, 1, &T::EstParDefaut, true); }

}  // namespace qv
