#include "base/tables/TableQV_Decharge.h"

#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_CoutHoraire.h"
#include "base/tables/TableQV_MotifDecharge.h"
#include "base/tables/TableQV_Ressource.h"

QV_TABLE_QV_INSTANCE(qv::TypeDecharge)

namespace qv {

using T = TypeDecharge;

TXiDecharge_Base::TXiDecharge_Base(TParametresTemps* ATemps, TXiCoutHoraire* ACoutsHoraires, TXiMotifDecharge* AMotifs,
                                   TXiRessource* ARessources)
    : FTemps(ATemps) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroProfesseur", "NumeroMotif", "NumeroPromotion"}),
                 IndexNonUnique<T>({"NumeroCoutHoraire"}), IndexNonUnique<T>({"NumeroMotif"}),
                 IndexNonUnique<T>({"NumeroPromotion"})});
  std::vector<TypeDeclReference> L;
  if (ACoutsHoraires) L.push_back(ReferenceParNumero("NumeroCoutHoraire", ACoutsHoraires, true));
  if (AMotifs) L.push_back(ReferenceParNumero("NumeroMotif", AMotifs, false));
  if (ARessources) {
    L.push_back(ReferenceParNumero("NumeroProfesseur", ARessources, false));
    L.push_back(ReferenceParNumero("NumeroPromotion", ARessources, true));
  }
  DeclarerReferences(std::move(L));
}

TypeDuree TXiDecharge_Base::ValeurDecharge(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return 0;
  return L->ModeDecompte == MDD_Hebdomadaire ? L->Duree * L->Domaine.NombreCycles() : L->Duree;
}

TypeDuree TXiDecharge_Base::TotalDechargesDuProfesseur(uint32_t ANumeroProfesseur) const {
  TypeDuree L = 0;
  for (uint32_t N : DechargesDuProfesseur(ANumeroProfesseur)) L += ValeurDecharge(N);
  return L;
}

void TXiDecharge::InitialiserArticle(T& ARecord) const {
  TXiDecharge_Base::InitialiserArticle(ARecord);
  ARecord.ModeDecompte = MDD_Annuel;
  ARecord.Domaine = FTemps ? FTemps->DomaineAnnee() : TypeDomaine{};
}

}  // namespace qv
