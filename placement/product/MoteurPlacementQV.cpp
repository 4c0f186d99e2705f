#include "placement/product/MoteurPlacementQV.h"

#include <memory>

#include "base/planning/BaseXiQV.h"
#include "base/serveur/MoteurPlacementBaseQV.h"
#include "core/base/ObjetInterfacable.h"
#include "placement/product/EvaluateurCours.h"

namespace qv {

namespace {

class TMoteurPlacementQV : public TAvecInterfaces<TObjetInterfacable, IMoteurPlacementBase> {
public:
  TMoteurPlacementQV(TBaseXiQV& ABaseXi, TRef<IMoteurPlacementBase> AAutres)
      : TAvecInterfaces(true), FBaseXi(ABaseXi), FAutres(std::move(AAutres)) {}

  // The course judged at its own place over ADomaine; nothing for a course that does not
  // exist or has no place.
  std::vector<TypeElementDiagnosticCours> DiagnostiquerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override {
    std::vector<TypeElementDiagnosticCours> R;
    const TypeCours* C = FBaseXi.Table<TXiCours>()->ArticleDeNumero(ANumeroCours, mlNil);
    if (!C || !TXiCours::EtatEstPlace(C->Etat)) return R;
    std::unique_ptr<TEvaluateurCours, TLibererObjet> LEvaluateur(TEvaluateurCours::CreateComplet(FBaseXi, {}, {}));
    const TContexteMasterQV& M = LEvaluateur->ContexteMasterQV();
    const TypeCoordGrille LCoord = M.PlaceEnCoord(C->Place);
    if (LCoord.EstInvalide()) return R;
    std::unique_ptr<TEvaluationCours, TLibererObjet> LEvaluation(
        LEvaluateur->CreerEvaluation(ANumeroCours, 0, ADomaine, {}, {}, M.GrillePlaceUnique(C->Place)));
    std::unique_ptr<TDiagnosticPlace, TLibererObjet> D(LEvaluation->CreerDiagnosticPlaceParDefaut());
    LEvaluation->GetDiagnosticPlace(LCoord, *D);
    for (int32_t I = 0; I < D->NbElements(); ++I) {
      const TypeElementDiagnostic& E = D->Element(I);
      TypeElementDiagnosticCours L;
      L.Symptome = E.Symptome;
      L.SymptomeCours = E.EstSymptomeCours();
      if (const auto* X = dynamic_cast<const TRessourceEvalueeQV*>(E.Ressource)) L.NumeroRessource = X->FNumero;
      if (const auto* X = dynamic_cast<const TRessourceQV*>(E.RessourceCousine)) L.NumeroRessourceCousine = X->FNumero;
      L.Domaine = E.Domaine;
      for (const TInfoGenant* G : E.GetGenants()) L.Genants.push_back(G->NumeroCousin);
      R.push_back(std::move(L));
    }
    return R;
  }
  std::vector<TypeCardinalDomaine> GetGenantsDirects(uint32_t ANumeroCours, const TypeDomaine& ADomaine, int32_t APlace,
                                                     const TypeDomaine& ADomaineAutoGenantFixe,
                                                     TypeOptionsEvaluation AOptions) override {
    if (!FBaseXi.Table<TXiCours>()->Existe(ANumeroCours)) return {};
    return TEvaluateurCours::GetGenantsDirects(FBaseXi, ANumeroCours, ADomaine, APlace, ADomaineAutoGenantFixe, AOptions);
  }
  bool EstSymptomeMatiere(TypeSymptome ASymptome) override { return FAutres->EstSymptomeMatiere(ASymptome); }
  void ActualiserLiensPourLaRessource(uint32_t ANumeroRessource) override {
    FAutres->ActualiserLiensPourLaRessource(ANumeroRessource);
  }
  TypeDuree DureeProfesseurDansCours(uint32_t ANumeroProfesseur, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                     const TypeOptionsArrondiDuree& AOptions, bool& AAvecArrondi) override {
    return FAutres->DureeProfesseurDansCours(ANumeroProfesseur, ANumeroCours, ADomaine, AOptions, AAvecArrondi);
  }

private:
  TBaseXiQV& FBaseXi;
  TRef<IMoteurPlacementBase> FAutres;
};

}  // namespace

void EnregistrerMoteurPlacement(TBaseXiQV& ABaseXi) {
  TRef<IMoteurPlacementBase> LAutres = MoteurPlacement(ABaseXi);
  ABaseXi.Extensions().AjouterExtension(
      IMoteurPlacementBase::IID,
      TRef<IInterface>(static_cast<IMoteurPlacementBase*>(Creer<TMoteurPlacementQV>(ABaseXi, std::move(LAutres)))));
}

}  // namespace qv
