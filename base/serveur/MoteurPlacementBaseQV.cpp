#include "base/serveur/MoteurPlacementBaseQV.h"

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_Cours.h"

namespace qv {

namespace {

class TMoteurPlacementSansConflit : public TAvecInterfaces<TObjetInterfacable, IMoteurPlacementBase> {
public:
  explicit TMoteurPlacementSansConflit(TBaseXiQV& ABaseXiQV) : TAvecInterfaces(true), FBaseXiQV(ABaseXiQV) {}
  std::vector<TypeElementDiagnosticCours> DiagnostiquerCours(uint32_t, const TypeDomaine&) override { return {}; }
  std::vector<TypeCardinalDomaine> GetGenantsDirects(uint32_t, const TypeDomaine&, int32_t, const TypeDomaine&,
                                                     TypeOptionsEvaluation) override {
    return {};
  }
  bool EstSymptomeMatiere(TypeSymptome ASymptome) override {
    return ASymptome == _DMatieresIncompatibles || ASymptome == _DMaxHeureJourMatiere || ASymptome == _DMaxHeureHebdoMatiere;
  }
  // Through the base's links cache, when it has one.
  void ActualiserLiensPourLaRessource(uint32_t ANumeroRessource) override {
    TRef<IActualisationLiensRessource> L;
    if (FBaseXiQV.Extensions().TryGet(L)) L->ActualiserLiensPourLaRessource(ANumeroRessource);
  }
  TypeDuree DureeProfesseurDansCours(uint32_t, uint32_t ANumeroCours, const TypeDomaine& ADomaine, const TypeOptionsArrondiDuree&,
                                     bool& AAvecArrondi) override {
    AAvecArrondi = false;
    const TXiCours& LCours = *FBaseXiQV.Table<TXiCours>();
    const TypeCours* C = LCours.ArticleDeNumero(ANumeroCours, mlNil);
    if (!C) return 0;
    const int32_t LSemaines = (ADomaine * LCours.DomaineEffectif(ANumeroCours)).NombreCycles();
    return FBaseXiQV.FParametresTemps->PlacesEnDuree(C->Duree) * LSemaines;
  }

private:
  TBaseXiQV& FBaseXiQV;
};

}  // namespace

TRef<IMoteurPlacementBase> MoteurPlacement(TBaseXiQV& ABaseXiQV) {
  TRef<IMoteurPlacementBase> L;
  if (ABaseXiQV.Extensions().TryGet(L)) return L;
  return TRef<IMoteurPlacementBase>(Creer<TMoteurPlacementSansConflit>(ABaseXiQV));
}

}  // namespace qv
