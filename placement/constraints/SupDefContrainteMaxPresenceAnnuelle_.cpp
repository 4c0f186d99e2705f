#include "placement/constraints/SupDefContrainteMaxPresenceAnnuelle_.h"

#include "base/planning/BaseXiQV.h"
#include "placement/product/ContexteEvalCours.h"

namespace qv {

namespace {

int32_t NombreJours(const TContrainteMaxPresenceAnnuelle::TypePresenceParJour& AP) {
  int32_t N = 0;
  for (const TypeDomaine& D : AP) N += D.NombreCycles();
  return N;
}

}  // namespace

TListeContraintes TMetaContrainteMaxPresenceAnnuelle::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  for (TRessourceEvalueeQV* R : ContexteEvalCours(AContexte).RessourcesEvaluees())
    if (R->FContenu.Genre == Professeur && R->FContenu.JoursParAnMaximum > 0)
      L.Append(Creer<TContrainteMaxPresenceAnnuelle>(AContexte, *R, R->FContenu.JoursParAnMaximum));
  return L;
}

TContrainteMaxPresenceAnnuelle::TContrainteMaxPresenceAnnuelle(TContexteEval& AContexte, TRessourceEvaluee& ARessource,
                                                               int32_t ASeuilJours)
    : TContrainteCousins(AContexte, ARessource, false),
      FDomaineAnnuel(ContexteEvalCours(AContexte).BaseXi().FParametresTemps->DomaineAnnee()), FSeuilJours(ASeuilJours),
      FPresenceJoursParPlace(std::make_unique<TCumulParPlace>(AContexte.GrilleEval(), cAdditiviteBitmask, false)),
      FPresenceSeancesSoiMeme(std::make_unique<TCumulParPlace>(AContexte.GrilleEval(), cAdditiviteBitmask, false)) {}

bool TContrainteMaxPresenceAnnuelle::Appliquer() {
  FDiagSpecial = TypeElementDiagnostic::CreatePourRessource(_DAucune, nullptr, TypeDomaine());
  return TContrainteCousins::Appliquer();
}

TEvaluateurDomaine* TContrainteMaxPresenceAnnuelle::GetEvaluateurDomaine() {
  return Creer<TEvaluateurDomaineMaxPresenceAnnuelle>(*this);
}

bool TContrainteMaxPresenceAnnuelle::CoordCousinValide(const TCousinage& ACousinage) const {
  const TypeJour J = ACousinage.FCoordCousin.Jour;
  return J >= 0 && J < KNbJoursMaxGrille && J < FContexte->GrilleMaster().FNbJours;
}

void TContrainteMaxPresenceAnnuelle::PresenceParJour(const TCumul& ACumul, TypePresenceParJour& AP) const {
  for (TypeDomaine& D : AP) D.Vider();
  const TypeJour LNbJours = std::min<TypeJour>(FContexte->GrilleMaster().FNbJours, KNbJoursMaxGrille);
  for (int W : FDomaineAnnuel.ToDynArray())
    for (TypeJour J = 0; J < LNbJours; ++J)
      if (ACumul.Compteur(W) & (1 << J)) AP[J].AjouterCycle(static_cast<uint8_t>(W));
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageFixe(TCousinage& ACousinage) {
  if (!CoordCousinValide(ACousinage)) return;
  const int32_t B = 1 << ACousinage.FCoordCousin.Jour;
  TypeParcoursPlaces P(FContexte->GrilleEval());
  while (P.Suivant()) {
    AjouterGenantParPlace(P.Courant(), ACousinage,
                          ACousinage.FDomaineCousinageTousJours - DomaineGenantDirect(P.Courant(), ACousinage));
    FPresenceJoursParPlace->AdditionnerCumul(P.Courant(), nullptr, ACousinage.FDomaineCousinageMemeJour, B);
  }
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) {
  if (!CoordCousinValide(ACousinage)) return;
  const int32_t B = 1 << ACousinage.FCoordCousin.Jour;
  const TypeDomaine& E = FContexte->DomaineEvalue();
  const TypeDomaine LSoi = E * static_cast<const TCousinageQV&>(ACousinage).FContenuCours.DomaineCours;
  TypeParcoursPlaces P(FContexte->GrilleEval());
  while (P.Suivant()) {
    AjouterGenantParPlace(P.Courant(), ACousinage, E);
    FPresenceJoursParPlace->AdditionnerCumul(P.Courant(), nullptr, ACousinage.FDomaineCousinageTousJours, B);
    if (AEstSelf) FPresenceSeancesSoiMeme->AdditionnerCumul(P.Courant(), nullptr, LSoi, B);
  }
}

void TContrainteMaxPresenceAnnuelle::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TCumul* C = FPresenceJoursParPlace->GetCumul(ACoord);
  if (!C || ACoord.Jour < 0 || ACoord.Jour >= KNbJoursMaxGrille) return;
  TypePresenceParJour P;
  PresenceParJour(*C, P);
  const int32_t N = NombreJours(P);
  TContexteEvalCours& X = ContexteEvalCours(*FContexte);
  TRessourceEvalueeQV& R = RessourceEvalueeQV(*this);
  if (N >= FSeuilJours) {
    const TypeDomaine H = X.DomaineEvalue() - X.DomainePotentielRessourcesCoursEvalue();
    const TypeDomaine W = ((R.FDomainePresence + H) * ADiagCible.DomaineDiag()) - P[ACoord.Jour];
    if (W.EstVide()) return;
    if (ADiagCible.AvecInfosDepassement()) {
      TypeIntegerParCycle LDepassements = {};
      for (int S : W.ToDynArray()) LDepassements[S - 1] = N - FSeuilJours;
      ADiagCible.Ajouter(TypeElementDiagnostic::CreatePourRessourceAvecSeuils(_DMaxJoursAnnuelsRessource, &R, W, LDepassements));
    } else {
      ADiagCible.Ajouter(TypeElementDiagnostic::CreatePourRessource(_DMaxJoursAnnuelsRessource, &R, W));
    }
  }
  if (FDiagSpecial.Symptome == _DMaxJoursAnnuelsRessource) ADiagCible.Ajouter(FDiagSpecial);
}

bool TContrainteMaxPresenceAnnuelle::TesterSemaines(const TypeCoordGrille& ACoord, bool AAvecDomaineResidu,
                                                    const TypeDomaine& ADomaine) const {
  const TypeDomaine D = ADomaine * RessourceEvalueeQV(*this).FDomainePresence;
  const TCumul* C = FPresenceJoursParPlace->GetCumul(ACoord);
  if (D.EstVide() || !C || ACoord.Jour < 0 || ACoord.Jour >= KNbJoursMaxGrille) return true;
  TypePresenceParJour P;
  PresenceParJour(*C, P);
  if (AAvecDomaineResidu)
    if (const TCumul* S = FPresenceSeancesSoiMeme->GetCumul(ACoord)) {
      TypePresenceParJour LSoi;
      PresenceParJour(*S, LSoi);
      for (int J = 0; J < KNbJoursMaxGrille; ++J) P[J] = P[J] + LSoi[J];
    }
  const int32_t N = NombreJours(P);
  const int32_t T = N - P[ACoord.Jour].NombreCycles() + (P[ACoord.Jour] + D).NombreCycles();
  return !(T > FSeuilJours && N < T);
}

void TEvaluateurDomaineMaxPresenceAnnuelle::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&) {
  FCoord = ACoord;
  FSemainesRefusees.Vider();
  FToutRefuse = true;
}

TypeAcceptationCycle TEvaluateurDomaineMaxPresenceAnnuelle::AccepterCycle(int32_t ACycle, bool AAvecDomaineResidu,
                                                                          const TypeDomaine& ADomaineSupp) {
  TypeDomaine D = ADomaineSupp;
  D.AjouterCycle(static_cast<uint8_t>(ACycle));
  if (FContrainte->TesterSemaines(FCoord, AAvecDomaineResidu, D)) {
    FToutRefuse = false;
    return cCycleAccepte;
  }
  FSemainesRefusees.AjouterCycle(static_cast<uint8_t>(ACycle));
  return cCycleRefuseSouple;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) {
  const TypeDomaine W = ADomaineTeste * FSemainesRefusees;
  if (FToutRefuse && !W.EstVide())
    FContrainte->FDiagSpecial =
        TypeElementDiagnostic::CreatePourRessource(_DMaxJoursAnnuelsRessource, FContrainte->Ressource(), W);
}

}  // namespace qv
