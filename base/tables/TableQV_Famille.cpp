#include "base/tables/TableQV_Famille.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "core/base/EnsembleTrie.h"

QV_TABLE_QV_INSTANCE(qv::TypeFamille)

namespace qv {

using T = TypeFamille;

TXiFamille_Base::TXiFamille_Base(TParametresConfiguration* AConfiguration, TXiCopieUtilisateur* ACopiesUtilisateur)
    : FConfiguration(AConfiguration), FCopiesUtilisateur(ACopiesUtilisateur) {
  DeclarerIndex({IndexUnique<T>({"Nom", "GUID"}), IndexNonUnique<T>({"GenreFiltre"}), IndexNonUnique<T>({"GUID"}),
                 IndexNonUnique<T>({"Proprietaire"})});
  DeclarerReferences({ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true)});
}

TXiFamille::TXiFamille(TParametresConfiguration* AConfiguration, TXiCopieUtilisateur* ACopiesUtilisateur)
    : TXiFamille_Base(AConfiguration, ACopiesUtilisateur) {
  TRegleArticle LCFA = TRegleArticle::ArticleProtege([this] {
    return Configuration() && Configuration()->GetCFAActive() ? NumeroFamilleCFA() : 0;
  });
  DeclarerRegles(LCFA, LCFA);
}

void TXiFamille::InitialiserArticle(T& ARecord) const {
  TXiFamille_Base::InitialiserArticle(ARecord);
  ARecord.EstPublie = true;
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
}

uint32_t TXiFamille::NumeroParNomEtGUID(const std::string& ANom, const TGUID& AGUID) const {
  return NumeroPar(1, 0, &T::Nom, ANom, &T::GUID, AGUID);
}

std::vector<uint32_t> TXiFamille::ListeParNom(const std::string& ANom) const { return ListePar(1, 1, &T::Nom, ANom); }

uint32_t TXiFamille::NumeroParGUID(const TGUID& AGUID) const { return NumeroPar(3, 0, &T::GUID, AGUID); }

std::vector<uint32_t> TXiFamille::ListeParProprietaire(uint32_t ANumeroCopieUtilisateur) const {
  return ListePar(4, 0, &T::Proprietaire, ANumeroCopieUtilisateur);
}

bool TXiFamille::ContientGenre(const TypeGenresFamilles& AGenres, TypeGenreFamilles AGenre) {
  const auto I = static_cast<size_t>(AGenre);
  return I <= 31 && (AGenres.Octets()[I / 8] >> (I % 8)) & 1;
}

template <class F>
std::vector<uint32_t> TXiFamille::EnsembleOu(F ACondition) const {
  TypeEnsemble<uint32_t> L;
  for (uint32_t N : Index(1).Numeros())
    if (ACondition(ArticleExistant(N))) L.Add(N);
  return L.Items();
}

std::vector<uint32_t> TXiFamille::EnsembleParGenre(TypeGenreFamilles AGenre) const {
  return EnsembleOu([AGenre](const T& F) { return ContientGenre(F.Genres, AGenre); });
}

std::vector<uint32_t> TXiFamille::EnsembleParGenreEtMode(TypeGenreFamilles AGenre, TypeModeEditionFamille AMode) const {
  return EnsembleOu([AGenre, AMode](const T& F) { return ContientGenre(F.Genres, AGenre) && F.ModeEdition == AMode; });
}

uint32_t TXiFamille::NumeroFamilleCFA() const {
  const std::vector<uint32_t> L = ListeParNom("CFA");
  return L.empty() ? 0 : L.front();
}

uint32_t TXiFamille::FamilleDeRang(int32_t ARang, TypeGenreFamilles AGenre) const {
  int32_t LCompteur = 1;
  for (uint32_t N : Index(1).Numeros()) {
    if (LCompteur > ARang) return 0;
    const T& L = ArticleExistant(N);
    if (!ContientGenre(L.Genres, AGenre)) continue;
    if (LCompteur == ARang && !L.Nom.empty()) return N;
    ++LCompteur;
  }
  return 0;
}

}  // namespace qv
