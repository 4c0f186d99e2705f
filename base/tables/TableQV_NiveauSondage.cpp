#include "base/tables/TableQV_NiveauSondage.h"

#include "base/tables/TableQV_EchelleSondage.h"

QV_TABLE_QV_INSTANCE(qv::TypeNiveauSondage)

namespace qv {

using T = TypeNiveauSondage;

TXiNiveauSondage_Base::TXiNiveauSondage_Base(TXiEchelleSondage* AEchelles) : FEchelles(AEchelles) {
  DeclarerIndex({IndexUnique<T>({"NumeroEchelleSondage", "Libelle"}), IndexUnique<T>({"NumeroEchelleSondage", "Ordre"}),
                 IndexNonUnique<T>({"NumeroEchelleSondage", "EstSeuilSatisfaction"})});
  DeclarerReferences({ReferenceParNumero("NumeroEchelleSondage", AEchelles, false)});
}

bool TXiNiveauSondage::EstNiveauSansAvis(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->Ordre == KOrdreNiveauSansAvis;
}

int32_t TXiNiveauSondage::NombreNiveauxHorsSansAvis(uint32_t AEchelle) const {
  int32_t LNombre = 0;
  for (uint32_t N : ListeParEchelle(AEchelle))
    if (!EstNiveauSansAvis(N)) ++LNombre;
  return LNombre;
}

bool TXiNiveauSondage::EstNiveauSatisfaisant(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return false;
  if (L->EstSeuilSatisfaction) return true;
  if (L->Ordre == KOrdreNiveauSansAvis) return false;
  const T* LSeuil = ArticleDeNumero(SeuilDeLEchelle(L->NumeroEchelleSondage), mlNil);
  return LSeuil && L->Ordre > LSeuil->Ordre;
}

}  // namespace qv
