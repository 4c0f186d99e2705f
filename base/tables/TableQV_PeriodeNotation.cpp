#include "base/tables/TableQV_PeriodeNotation.h"

#include <algorithm>

#include "base/tables/TableQV_CopieUtilisateur.h"

QV_TABLE_QV_INSTANCE(qv::TypePeriodeNotation)

namespace qv {

using T = TypePeriodeNotation;

namespace {
inline constexpr TColor KCouleurPeriodeParDefaut = 0x808080;

// The unit's translatable texts: the standard labels and their abbreviations.
struct TypeLibelleStandard {
  const char* Libelle;
  const char* Abreviation;
};
constexpr TypeLibelleStandard KLibellesStandard[] = {
    {"Semestre 1", "S1"},  {"Semestre 2", "S2"},  {"Semestre 3", "S3"},  {"Semestre 4", "S4"},
    {"Semestre 5", "S5"},  {"Semestre 6", "S6"},  {"Semestre 7", "S7"},  {"Semestre 8", "S8"},
    {"Trimestre 1", "T1"}, {"Trimestre 2", "T2"}, {"Trimestre 3", "T3"},
};
}  // namespace

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base(TXiCalendrierNotation* ACalendriers, TXiCopieUtilisateur* ACopiesUtilisateur)
    : FCalendriers(ACalendriers), FCopiesUtilisateur(ACopiesUtilisateur) {
  DeclarerIndex({IndexUnique<T>({"NumeroCalendrierNotation", "Libelle"}),
                 IndexNonUnique<T>({"GenreCalendrierNotation", "NumeroCalendrierNotation", "DateDebut", "Libelle"}),
                 IndexNonUnique<T>({"DateDebut", "DateFin"}), IndexNonUnique<T>({"Proprietaire"})});
  DeclarerReferences({ReferenceParNumero("NumeroCalendrierNotation", ACalendriers, true),
                      ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true)});
}

void TXiPeriodeNotation::InitialiserArticle(T& ARecord) const {
  TXiPeriodeNotation_Base::InitialiserArticle(ARecord);
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
  ARecord.Couleur = KCouleurPeriodeParDefaut;
  ARecord.GenreCalendrierNotation = GC_CalendrierAnnuel;
}

uint32_t TXiPeriodeNotation_Base::NumeroParCalendrierEtLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) const {
  return NumeroPar(1, 0, &T::NumeroCalendrierNotation, ANumeroCalendrier, &T::Libelle, ALibelle);
}

std::vector<uint32_t> TXiPeriodeNotation_Base::ListeParCalendrier(uint32_t ANumeroCalendrier) const {
  return ListePar(1, 1, &T::NumeroCalendrierNotation, ANumeroCalendrier);
}

std::vector<uint32_t> TXiPeriodeNotation_Base::ListeParProprietaire(uint32_t AProprietaire) const {
  return ListePar(4, 0, &T::Proprietaire, AProprietaire);
}

bool TXiPeriodeNotation_Base::EstPeriodeImportee(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && FCalendriers && FCalendriers->EstCalendrierImporte(L->NumeroCalendrierNotation);
}

std::string TXiPeriodeNotation_Base::LibellesPeriodes(std::span<const uint32_t> ANumeros) const {
  std::string L;
  for (uint32_t N : ANumeros) {
    if (!L.empty()) L += ", ";
    L += LibellePeriode(N);
  }
  return L;
}

uint32_t TXiPeriodeNotation_Base::NumeroParLibelleHorsImport(const std::string& ALibelle) const {
  uint32_t LResultat = 0;
  for (uint32_t N : *this) {
    const T& L = ArticleExistant(N);
    if (L.Libelle == ALibelle && !(FCalendriers && FCalendriers->EstCalendrierImporte(L.NumeroCalendrierNotation)))
      LResultat = N;
  }
  return LResultat;
}

std::vector<uint32_t> TXiPeriodeNotation_Base::ListeParGenres(TypeGenresCalendrierNotation AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t N : *this)
    if (AGenres.Contient(ArticleExistant(N).GenreCalendrierNotation)) L.push_back(N);
  return L;
}

std::vector<uint32_t> TXiPeriodeNotation_Base::PeriodesTrieesDuCalendrier(uint32_t ANumeroCalendrier,
                                                                          bool AOrdreInverse) const {
  if (!FCalendriers || !FCalendriers->Existe(ANumeroCalendrier)) return {};
  std::vector<uint32_t> L = ListeParCalendrier(ANumeroCalendrier);
  if (const uint32_t LPaire = FCalendriers->CalendrierCorrespondant(ANumeroCalendrier)) {
    const std::vector<uint32_t> LAutres = ListeParCalendrier(LPaire);
    L.insert(L.end(), LAutres.begin(), LAutres.end());
  }
  L = Index(3).NumerosTries(L, false);
  if (AOrdreInverse) std::reverse(L.begin(), L.end());
  return L;
}

std::vector<uint32_t> TXiPeriodeNotation_Base::PeriodesAPartirDe(uint32_t ANumeroPeriode) const {
  const uint32_t LCalendrier = CalendrierDePeriode(ANumeroPeriode);
  if (LCalendrier == 0) return {ANumeroPeriode};
  const std::vector<uint32_t> LTriees = Index(2).NumerosTries(ListeParCalendrier(LCalendrier), false);
  const auto LDebut = std::find(LTriees.begin(), LTriees.end(), ANumeroPeriode);
  return {LDebut, LTriees.end()};
}

std::vector<uint32_t> TXiPeriodeNotation_Base::PeriodesConcernees(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier) const {
  if (ANumeroPeriode != 0) return {ANumeroPeriode};
  if (ANumeroCalendrier != 0) return PeriodesTrieesDuCalendrier(ANumeroCalendrier, false);
  return {};
}

uint32_t TXiPeriodeNotation_Base::PeriodeDebutantLePlusTard(std::span<const uint32_t> APeriodes) const {
  TDateTime LMeilleure = 0;
  uint32_t LResultat = 0;
  for (uint32_t N : APeriodes) {
    const TDateTime LDate = DateDebutPeriode(N);
    if (LDate > LMeilleure) {
      LMeilleure = LDate;
      LResultat = N;
    }
  }
  return LResultat;
}

std::string TXiPeriodeNotation_Base::AbreviationParDefaut(const std::string& ALibelle) {
  for (const TypeLibelleStandard& L : KLibellesStandard)
    if (ALibelle == L.Libelle) return L.Abreviation;
  return {};
}

}  // namespace qv
