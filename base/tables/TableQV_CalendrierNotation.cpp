#include "base/tables/TableQV_CalendrierNotation.h"

#include "base/tables/TableQV_AnneeHistorique.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "core/base/EnsembleTrie.h"

QV_TABLE_QV_INSTANCE(qv::TypeCalendrierNotation)

namespace qv {

using T = TypeCalendrierNotation;

TXiCalendrierNotation_Base::TXiCalendrierNotation_Base(TXiAnneeHistorique* AAnnees, TXiCopieUtilisateur* ACopiesUtilisateur)
    : FAnnees(AAnnees), FCopiesUtilisateur(ACopiesUtilisateur) {
  DeclarerIndex({IndexUnique<T>({"GenreCalendrierNotation", "NumeroAnnee", "Libelle"}),
                 IndexNonUnique<T>({"NumeroAnnee"}), IndexNonUnique<T>({"Proprietaire"})});
  DeclarerReferences({ReferenceParNumero("NumeroAnnee", AAnnees, true),
                      ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true)});
}

void TXiCalendrierNotation::InitialiserArticle(T& ARecord) const {
  TXiCalendrierNotation_Base::InitialiserArticle(ARecord);
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
  ARecord.GenreCalendrierNotation = GC_CalendrierAnnuel;
}

uint32_t TXiCalendrierNotation::NumeroParGenreAnneeLibelle(TypeGenreCalendrierNotation AGenre, uint32_t ANumeroAnnee,
                                                           const std::string& ALibelle) const {
  return NumeroPar(1, 0, &T::GenreCalendrierNotation, AGenre, &T::NumeroAnnee, ANumeroAnnee, &T::Libelle, ALibelle);
}

uint32_t TXiCalendrierNotation::NumeroCalendrierAnnuelParLibelle(const std::string& ALibelle) const {
  return NumeroParGenreAnneeLibelle(GC_CalendrierAnnuel, 0, ALibelle);
}

uint32_t TXiCalendrierNotation::NumeroCalendrierImporteParLibelle(const std::string& ALibelle) const {
  return NumeroParGenreAnneeLibelle(GC_CalendrierImporte, 0, ALibelle);
}

std::vector<uint32_t> TXiCalendrierNotation::ListeParAnnee(uint32_t ANumeroAnnee) const {
  return ListePar(2, 0, &T::NumeroAnnee, ANumeroAnnee);
}

std::vector<uint32_t> TXiCalendrierNotation::ListeParProprietaire(uint32_t AProprietaire) const {
  return ListePar(3, 0, &T::Proprietaire, AProprietaire);
}

bool TXiCalendrierNotation::EstCalendrierImporte(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->EstImporte();
}

uint32_t TXiCalendrierNotation::CalendrierCorrespondant(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return 0;
  switch (L->GenreCalendrierNotation) {
    case GC_CalendrierAnnuel: return NumeroCalendrierImporteParLibelle(L->Libelle);
    case GC_CalendrierImporte: return NumeroCalendrierAnnuelParLibelle(L->Libelle);
    default: return 0;
  }
}

std::vector<uint32_t> TXiCalendrierNotation::NumerosParGenres(TypeGenresCalendrierNotation AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t N : *this)
    if (AGenres.Contient(ArticleExistant(N).GenreCalendrierNotation)) L.push_back(N);
  return L;
}

int32_t TXiCalendrierNotation::NombreCalendriers() const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t N : NumerosParGenres({GC_CalendrierAnnuel})) L.Add(N);
  for (uint32_t N : NumerosParGenres({GC_CalendrierImporte}))
    if (NumeroCalendrierAnnuelParLibelle(ArticleExistant(N).Libelle) == 0) L.Add(N);
  return static_cast<int32_t>(L.Count());
}

}  // namespace qv
