#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_PeriodeNotation.h"
#include "base/tables/TableQV_ServiceNotation.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationPeriodeNotationServiceNotation)

namespace qv {

using T = TypeRelationPeriodeNotationServiceNotation;

TXiRelationPeriodeNotationServiceNotation_Base::TXiRelationPeriodeNotationServiceNotation_Base(TXiCalendrierNotation* ACalendriers,
                                                                                               TXiPeriodeNotation* APeriodes,
                                                                                               TXiServiceNotation* AServices)
    : FCalendriers(ACalendriers), FPeriodes(APeriodes) {
  DeclarerIndex({IndexUnique<T>({"NumeroPeriodeNotation", "NumeroCalendrierNotation", "NumeroServiceNotation"}),
                 IndexNonUnique<T>({"NumeroServiceNotation", "NumeroPeriodeNotation"}), IndexNonUnique<T>({"PeriodeActive"}),
                 IndexNonUnique<T>({"NumeroCalendrierNotation"})});
  std::vector<TypeDeclReference> L;
  if (ACalendriers) L.push_back(ReferenceParNumero("NumeroCalendrierNotation", ACalendriers, true));
  if (APeriodes) L.push_back(ReferenceParNumero("NumeroPeriodeNotation", APeriodes, true));
  if (AServices) L.push_back(ReferenceParNumero("NumeroServiceNotation", AServices, false));
  DeclarerReferences(std::move(L));
}

uint32_t TXiRelationPeriodeNotationServiceNotation_Base::RelationDeCle(uint32_t APeriode, uint32_t ACalendrier, uint32_t AService) const {
  return NumeroPar(1, 0, &T::NumeroPeriodeNotation, APeriode, &T::NumeroCalendrierNotation, ACalendrier, &T::NumeroServiceNotation,
                   AService);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::RelationsDeLaPeriode(uint32_t APeriode) const {
  return ListePar(1, 1, &T::NumeroPeriodeNotation, APeriode);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::RelationsDuService(uint32_t AService) const {
  return ListePar(2, 1, &T::NumeroServiceNotation, AService);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::RelationsDuCalendrier(uint32_t ACalendrier) const {
  return ListePar(4, 1, &T::NumeroCalendrierNotation, ACalendrier);
}

// A period or calendar that no longer exists reads as an annual one, in no calendar.
TypeGenreCalendrierNotation TXiRelationPeriodeNotationServiceNotation_Base::GenrePeriode(uint32_t APeriode) const {
  return FPeriodes ? FPeriodes->GenreCalendrierPeriode(APeriode) : GC_CalendrierAnnuel;
}

TypeGenreCalendrierNotation TXiRelationPeriodeNotationServiceNotation_Base::GenreCalendrier(uint32_t ACalendrier) const {
  return FCalendriers ? FCalendriers->GenreCalendrier(ACalendrier) : GC_CalendrierAnnuel;
}

uint32_t TXiRelationPeriodeNotationServiceNotation_Base::CalendrierDePeriode(uint32_t APeriode) const {
  return FPeriodes ? FPeriodes->CalendrierDePeriode(APeriode) : 0;
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::RelationsDuServiceParGenreCalendrier(
    uint32_t AService, TypeGenresCalendrierNotation AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t R : RelationsDuService(AService)) {
    const T* A = ArticleDeNumero(R, mlNil);
    if (A && A->NumeroCalendrierNotation != 0 && AGenres.Contient(GenreCalendrier(A->NumeroCalendrierNotation))) L.push_back(R);
  }
  return L;
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::CalendriersDuService(uint32_t AService) const {
  return ChampsDe(*this, RelationsDuService(AService), &T::NumeroCalendrierNotation);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::PeriodesDuServiceParGenre(uint32_t AService,
                                                                                                TypeGenresCalendrierNotation AGenres) const {
  return PeriodesDuServiceSelon(AService, [&](const T& A) {
    return A.NumeroPeriodeNotation != 0 && AGenres.Contient(GenrePeriode(A.NumeroPeriodeNotation));
  });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::PeriodesAvecCalendrierDuService(uint32_t AService) const {
  return PeriodesDuServiceSelon(AService, [&](const T& A) { return CalendrierDePeriode(A.NumeroPeriodeNotation) != 0; });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::PeriodesSansCalendrierDuService(uint32_t AService) const {
  return PeriodesDuServiceSelon(AService, [&](const T& A) { return CalendrierDePeriode(A.NumeroPeriodeNotation) == 0; });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation_Base::PeriodesMultiAnneesDuService(uint32_t AService) const {
  return PeriodesDuServiceSelon(AService,
                                [&](const T& A) { return GenreCalendrier(A.NumeroCalendrierNotation) == GC_CalendrierMultiAnnee; });
}

void TXiRelationPeriodeNotationServiceNotation::InitialiserArticle(T& ARecord) const {
  TXiRelationPeriodeNotationServiceNotation_Base::InitialiserArticle(ARecord);
  ARecord.PeriodeActive = true;
  ARecord.MoyenneParSousMatiere = true;
  ARecord.AvecBonus = false;
  ARecord.CoefficientService = 1;
  ARecord.CoefficientNoteBasse = 1;
  ARecord.CoefficientNoteHaute = 1;
  ARecord.Arrondi = PasDArrondi;
  ARecord.ArrondiMoyClasseGroupe = PasDArrondi;
}

uint32_t TXiRelationPeriodeNotationServiceNotation::ChercherRelation(uint32_t APeriode, uint32_t AService) const {
  return RelationDeCle(APeriode, CalendrierDePeriode(APeriode), AService);
}

bool TXiRelationPeriodeNotationServiceNotation::EstPeriodeActive(uint32_t APeriode, uint32_t AService) const {
  const T* A = ArticleDeNumero(ChercherRelation(APeriode, AService), mlNil);
  return A && A->NumeroPeriodeNotation != 0 && A->PeriodeActive;
}

bool TXiRelationPeriodeNotationServiceNotation::SansMoyenneParSousMatiere(uint32_t APeriode, uint32_t AService) const {
  const T* A = ArticleDeNumero(ChercherRelation(APeriode, AService), mlNil);
  return A && !A->MoyenneParSousMatiere;
}

TypeArrondi TXiRelationPeriodeNotationServiceNotation::Arrondi(uint32_t APeriode, uint32_t AService) const {
  return ChampDe(ChercherRelation(APeriode, AService), &T::Arrondi);
}

TypeArrondi TXiRelationPeriodeNotationServiceNotation::ArrondiMoyClasseGroupe(uint32_t APeriode, uint32_t AService) const {
  return ChampDe(ChercherRelation(APeriode, AService), &T::ArrondiMoyClasseGroupe);
}

TypeCoefficient TXiRelationPeriodeNotationServiceNotation::CoefficientNoteBasse(uint32_t APeriode, uint32_t AService) const {
  const T* A = ArticleDeNumero(ChercherRelation(APeriode, AService), mlNil);
  return A ? A->CoefficientNoteBasse : 1;
}

TypeCoefficient TXiRelationPeriodeNotationServiceNotation::CoefficientNoteHaute(uint32_t APeriode, uint32_t AService) const {
  const T* A = ArticleDeNumero(ChercherRelation(APeriode, AService), mlNil);
  return A ? A->CoefficientNoteHaute : 1;
}

TypeArrondi TXiRelationPeriodeNotationServiceNotation::ArrondiDuCalendrier(uint32_t ACalendrier, uint32_t AService) const {
  return ChampDe(RelationDuCalendrier(ACalendrier, AService), &T::Arrondi);
}

TypeArrondi TXiRelationPeriodeNotationServiceNotation::ArrondiMoyClasseGroupeParCalendrier(uint32_t ACalendrier, uint32_t AService) const {
  return ChampDe(RelationDuCalendrier(ACalendrier, AService), &T::ArrondiMoyClasseGroupe);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::ServicesDuCalendrier(uint32_t ACalendrier) const {
  return ChampsDe(*this, RelationsDuCalendrier(ACalendrier), &T::NumeroServiceNotation);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::ServicesDeLaPeriode(uint32_t APeriode) const {
  return EnsembleNumeros(ChampsDe(*this, RelationsDeLaPeriode(APeriode), &T::NumeroServiceNotation));
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::ServicesActifsDeLaPeriode(uint32_t APeriode) const {
  return Filtrer(ServicesDeLaPeriode(APeriode), [&](uint32_t S) { return EstPeriodeActive(APeriode, S); });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::ServicesParGenrePeriode(TypeGenresCalendrierNotation AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t R : *this) {
    const T* A = ArticleDeNumero(R, mlNil);
    if (A && A->NumeroPeriodeNotation != 0 && AGenres.Contient(GenrePeriode(A->NumeroPeriodeNotation)))
      L.push_back(A->NumeroServiceNotation);
  }
  return EnsembleNumeros(std::move(L));
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::PeriodesDuService(uint32_t AService) const {
  return PeriodesDuServiceSelon(AService, [&](const T& A) {
    if (A.NumeroPeriodeNotation == 0) return true;
    const TypeGenreCalendrierNotation G = GenrePeriode(A.NumeroPeriodeNotation);
    return G == GC_CalendrierAnnuel || G == GC_CalendrierImporte;
  });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::PeriodesActivesDuService(uint32_t AService,
                                                                                          TypeGenresCalendrierNotation AGenres) const {
  return Filtrer(PeriodesDuServiceParGenre(AService, AGenres), [&](uint32_t P) { return EstPeriodeActive(P, AService); });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::PeriodesImporteesDuService(uint32_t AService) const {
  return Filtrer(PeriodesDuService(AService), [&](uint32_t P) { return FPeriodes && FPeriodes->EstPeriodeImportee(P); });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::PeriodesActivesAvecCalendrierDuService(uint32_t AService) const {
  return Filtrer(PeriodesDuService(AService),
                 [&](uint32_t P) { return CalendrierDePeriode(P) != 0 && EstPeriodeActive(P, AService); });
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::PeriodesActivesSansCalendrierDuService(uint32_t AService) const {
  return Filtrer(PeriodesDuService(AService),
                 [&](uint32_t P) { return CalendrierDePeriode(P) == 0 && EstPeriodeActive(P, AService); });
}

bool TXiRelationPeriodeNotationServiceNotation::EstServiceMultiAnnee(uint32_t AService) const {
  for (uint32_t R : RelationsDuService(AService)) {
    const T* A = ArticleDeNumero(R, mlNil);
    if (!A) continue;
    if (A->NumeroPeriodeNotation != 0 && GenrePeriode(A->NumeroPeriodeNotation) == GC_CalendrierMultiAnnee) return true;
    if (GenreCalendrier(A->NumeroCalendrierNotation) == GC_CalendrierMultiAnnee) return true;
  }
  return false;
}

}  // namespace qv
