#include "base/stored/ZudTableQV_Cours.h"

#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_Ponderation.h"
#include "base/tables/TableQV_Site.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

namespace {

uint32_t PonderationParDefaut(TZudXi& AZud) {
  auto* L = dynamic_cast<TXiPonderation*>(TableReferenceeZudQV(AZud, &TXiPonderation::ClasseStatique()));
  return L ? L->NumeroPonderationReference : 0;
}

uint32_t TypologieParDefaut(TZudXi& AZud) {
  auto* L = dynamic_cast<TXiTypologieCours*>(TableReferenceeZudQV(AZud, &TXiTypologieCours::ClasseStatique()));
  return L ? L->FNumeroTypologieAucune : 0;
}

// One list for both layouts: the older one has no ReferenceExterne. The rules of memory
// fields that the course record does not hold yet drop out.
template <class TZud>
const auto& ReglesCours() {
  using F = TFabriqueReglesZudQV<TZud, TypeCours>;
  using C = typename F::Charge;
  using S = typename F::Sauve;
  static const auto L = F::Liste(
      F::Copie(&TZud::Ident, &TypeCours::Ident), F::Copie(&TZud::ParenteCours, &TypeCours::ParenteCours),
      F::Copie(&TZud::Etat, &TypeCours::Etat), F::Copie(&TZud::DomaineCours, &TypeCours::DomaineCours),
      F::Copie(&TZud::DomainePotentiel, &TypeCours::DomainePotentiel),
      QV_SI_CHAMP(F, T_, CoursMobile, F_::Copie(&TZud_::CoursMobile, &T_::CoursMobile)),
      QV_SI_CHAMP(F, T_, Compactabilite, F_::Copie(&TZud_::Compactabilite, &T_::Compactabilite)),
      QV_SI_CHAMP(F, T_, Fractionnement, F_::Copie(&TZud_::Fractionnement, &T_::Fractionnement)),
      F::Copie(&TZud::Place, &TypeCours::Place), F::Copie(&TZud::Duree, &TypeCours::Duree),
      F::Copie(&TZud::NombreSemaines, &TypeCours::NombreSemaines),
      F::template Reference<TXiMatiere>(&TZud::IdentMatiere, &TypeCours::NumeroMatiere, C::Tolerante, S::Obligatoire),
      QV_SI_CHAMP(F, T_, NumeroPonderationAvantApport,
                  F_::template Reference<TXiPonderation>(&TZud_::IdentPonderationAvantApport,
                                                         &T_::NumeroPonderationAvantApport, C::Defaut, S::Obligatoire,
                                                         &PonderationParDefaut),
                  F_::template Reference<TXiPonderation>(&TZud_::IdentPonderationApresApport,
                                                         &T_::NumeroPonderationApresApport, C::Defaut, S::Obligatoire,
                                                         &PonderationParDefaut),
                  F_::template Reference<TXiPonderation>(&TZud_::IdentPonderationT2, &T_::NumeroPonderationT2,
                                                         C::Defaut, S::Obligatoire, &PonderationParDefaut)),
      QV_SI_CHAMP(F, T_, NumeroTypologie,
                  F_::template Reference<TXiTypologieCours>(&TZud_::IdentTypologie, &T_::NumeroTypologie,
                                                            C::DefautSiInconnu, S::Optionnelle, &TypologieParDefaut)),
      QV_SI_CHAMP(F, T_, Protection, F_::Copie(&TZud_::Protection, &T_::Protection)),
      QV_SI_CHAMP(F, T_, Proprietaire,
                  F_::template Reference<TXiCopieUtilisateur>(&TZud_::IdentProprietaire, &T_::Proprietaire,
                                                              C::Tolerante, S::Optionnelle)),
      QV_SI_CHAMP(F, T_, EffectifCours, F_::Copie(&TZud_::EffectifCours, &T_::EffectifCours)),
      // A course made outside a session (import, server task) has no creator or modifier; the
      // table accepts it, so it is written with ident 0 rather than left out of the file.
      QV_SI_CHAMP(F, T_, Createur,
                  F_::Modifiant(&TZud_::GenreCreateur, &TZud_::IdentCreateur, &T_::Createur, C::Tolerante,
                                S::Optionnelle)),
      QV_SI_CHAMP(F, T_, DernierModifiant,
                  F_::Modifiant(&TZud_::GenreDernierModifiant, &TZud_::IdentDernierModifiant, &T_::DernierModifiant,
                                C::Tolerante, S::Optionnelle)),
      QV_SI_CHAMP(F, T_, DateModif, F_::Copie(&TZud_::DateModif, &T_::DateModif)),
      QV_SI_CHAMP(F, T_, DerniereModif, F_::Copie(&TZud_::DerniereModif, &T_::DerniereModif)),
      QV_SI_CHAMP(F, T_, NumeroSite,
                  F_::template Reference<TXiSite>(&TZud_::IdentSite, &T_::NumeroSite, C::Optionnelle, S::Optionnelle)),
      QV_SI_CHAMP(F, T_, StatusExportationTorVeld,
                  F_::Copie(&TZud_::StatusExportationTorVeld, &T_::StatusExportationTorVeld)),
      QV_SI_CHAMP(F, T_, RespecterPauses, F_::Copie(&TZud_::RespecterPauses, &T_::RespecterPauses)),
      QV_SI_CHAMP(F, T_, AppelOblig, F_::Copie(&TZud_::AppelOblig, &T_::AppelOblig)),
      QV_SI_CHAMP(F, T_, Memo, F_::Copie(&TZud_::Memo, &T_::Memo)),
      QV_SI_CHAMP(F, T_, Reference, F_::Copie(&TZud_::Reference, &T_::Reference)),
      QV_SI_CHAMP(F, T_, CoEnseignement, F_::Copie(&TZud_::CoEnseignement, &T_::CoEnseignement)),
      QV_SI_CHAMP(F, TZud_, ReferenceExterne,
                  QV_SI_CHAMP(F_, T_, ReferenceExterne, F_::Copie(&TZud_::ReferenceExterne, &T_::ReferenceExterne))),
      QV_SI_CHAMP(F, T_, Persistance, F_::Fixe(&T_::Persistance, epBase)),
      QV_SI_CHAMP(F, T_, NumeroCoursCopie, F_::Fixe(&T_::NumeroCoursCopie, 0)));
  return L;
}

template <class R>
bool EstLocal(const R& AArticle) {
  if constexpr (requires { AArticle.Persistance; })
    return AArticle.Persistance == epLocale;
  else
    return false;
}

}  // namespace

template <class TZud>
void TZudCours_Base<TZud>::ZudVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, TypeCours& AArticle) {
  this->Charger(ReglesCours<TZud>(), AResultat, AStocke, AArticle);
}

template <class TZud>
void TZudCours_Base<TZud>::ArticleVersZud(TRef<IResultat>& AResultat, const TypeCours& AArticle, TZud& AStocke) {
  if (EstLocal(AArticle)) throw EExceptionSerialisationArticle(NouvelleErreur("Cours local"));
  this->Sauver(ReglesCours<TZud>(), AResultat, AArticle, AStocke);
}

void TZudCoursAvant2021_0_0::ArticleVersZud(TRef<IResultat>& AResultat, const TypeCours&, TypeZudCoursAvant2021_0_0&) {
  ErreurConversionSerialisation(AResultat, "Une version ancienne d'une table ne peut pas être écrite");
}

template class TZudCours_Base<TypeZudCours>;
template class TZudCours_Base<TypeZudCoursAvant2021_0_0>;

const TypeDescriptionZudQV& TInstanciateurCours::Description() {
  static const TypeDescriptionZudQV L =
      DescriptionZudQV("COURS", &TXiCours::ClasseStatique(), {}, ClasseZudXi<TZudCours>(),
                       {{TypeVersion::Create({2021, 0, 0}), ClasseZudXi<TZudCoursAvant2021_0_0>()}});
  return L;
}

}  // namespace qv
