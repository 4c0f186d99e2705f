#include "base/tables/TableQV_Matiere.h"

#include "base/tables/TableQV_CopieUtilisateur.h"

QV_TABLE_QV_INSTANCE(qv::TypeMatiere)

namespace qv {

using T = TypeMatiere;

namespace {
inline constexpr TColor KCouleurMatiereParDefaut = 0x808080;
}

TXiMatiere_Base::TXiMatiere_Base(TXiCopieUtilisateur* ACopiesUtilisateur) : FCopiesUtilisateur(ACopiesUtilisateur) {
  DeclarerIndex({IndexUnique<T>({"Libelle", "CodeMatiere"}), IndexNonUnique<T>({"CodeMatiere", "Libelle"}),
                 IndexNonUnique<T>({"NomComplet", "Libelle", "CodeMatiere"}), IndexNonUnique<T>({"Identifiant"}),
                 IndexNonUnique<T>({"Proprietaire", "Libelle", "CodeMatiere"}),
                 IndexNonUnique<T>({"CouleurMatiere", "Libelle", "CodeMatiere"})});
  DeclarerReferences({ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true)});
}

void TXiMatiere::InitialiserArticle(T& ARecord) const {
  TXiMatiere_Base::InitialiserArticle(ARecord);
  ARecord.EspacePublie = TypeEnsembleEspacePublie::Tout();
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
  ARecord.CouleurMatiere = KCouleurMatiereParDefaut;
}

uint32_t TXiMatiere::NumeroParLibelleEtCode(const std::string& ALibelle, const std::string& ACodeMatiere) const {
  return NumeroPar(1, 0, &T::Libelle, ALibelle, &T::CodeMatiere, ACodeMatiere);
}

uint32_t TXiMatiere::NumeroParLibelle(const std::string& ALibelle) const { return NumeroPar(1, 1, &T::Libelle, ALibelle); }

std::vector<uint32_t> TXiMatiere::ListeParProprietaire(uint32_t AProprietaire) const {
  return ListePar(5, 1, &T::Proprietaire, AProprietaire);
}

}  // namespace qv
