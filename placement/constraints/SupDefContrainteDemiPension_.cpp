#include "placement/constraints/SupDefContrainteDemiPension_.h"

#include <algorithm>

#include "base/planning/BaseXiQV.h"
#include "placement/product/ContexteEvalCours.h"

namespace qv {

namespace {

const TypeIntegerParCycle KZeros = {};

TParametresDemiPension& ParametresDemiPension(TContexteEval& AContexte) {
  return *ContexteEvalCours(AContexte).BaseXi().FParametresDemiPension;
}

}  // namespace

TOccupationDP::TOccupationDP(const TypeGrille& AGrille)
    : FGrille(AGrille), FOccupDP(static_cast<size_t>(AGrille.NbCases())) {}

TypeOccup* TOccupationDP::Occup(const TypeCoordGrille& ACoord) {
  int32_t I;
  return FGrille._Lineariser(ACoord, I) ? &FOccupDP[static_cast<size_t>(I)] : nullptr;
}

const TypeOccup* TOccupationDP::Occup(const TypeCoordGrille& ACoord) const {
  int32_t I;
  return FGrille._Lineariser(ACoord, I) ? &FOccupDP[static_cast<size_t>(I)] : nullptr;
}

void TOccupationDP::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant,
                                int32_t AValApres) {
  TypeOccup* O = Occup(ACoord);
  if (!O) return;
  O->DomaineDP = ADomaine;
  for (int W : ADomaine.ToDynArray()) {
    O->OccupAvant[W - 1] = AValAvant;
    O->OccupApres[W - 1] = AValApres;
  }
}

const TypeIntegerParCycle& TOccupationDP::GetDureeAvant(const TypeCoordGrille& ACoord) const {
  const TypeOccup* O = Occup(ACoord);
  return O ? O->OccupAvant : KZeros;
}

const TypeIntegerParCycle& TOccupationDP::GetDureeApres(const TypeCoordGrille& ACoord) const {
  const TypeOccup* O = Occup(ACoord);
  return O ? O->OccupApres : KZeros;
}

void TOccupationDP::SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                                const TypeIntegerParCycle& AValeursMax, bool AAvant) {
  TypeOccup* O = Occup(ACoord);
  if (!O) return;
  TypeIntegerParCycle& S = AAvant ? O->OccupAvant : O->OccupApres;
  for (int W : ADomaine.ToDynArray()) S[W - 1] = std::min(S[W - 1], std::max(AValeurMax, AValeursMax[W - 1]));
}

void TOccupationDP::GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t ADureeService,
                                         bool ADebutBloque, bool AFinBloquee, TypeDomaine& ADomaineBloqueAvant,
                                         TypeDomaine& ADomaineBloqueApres) const {
  ADomaineBloqueAvant = ADebutBloque ? ADomaine : TypeDomaine();
  ADomaineBloqueApres = AFinBloquee ? ADomaine : TypeDomaine();
  const TypeOccup* O = Occup(ACoord);
  if (!O) return;
  for (int W : (ADomaine * O->DomaineDP).ToDynArray()) {
    if (!ADebutBloque && ADureeService >= O->OccupAvant[W - 1]) ADomaineBloqueAvant.AjouterCycle(static_cast<uint8_t>(W));
    if (!AFinBloquee && ADureeService >= O->OccupApres[W - 1]) ADomaineBloqueApres.AjouterCycle(static_cast<uint8_t>(W));
  }
}

TListeContraintes TMetaContrainteDemiPension::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  TParametresDemiPension& P = ParametresDemiPension(AContexte);
  const TypeGenresRessourcesEx LGenres = P.GetGenresRessources();
  if (LGenres.EstVide() || P.GetDebut() >= P.GetFin()) return L;
  for (TRessourceEvalueeQV* R : ContexteEvalCours(AContexte).RessourcesEvaluees())
    if (LGenres.Contient(GenreRessourceEnGenreRessourceEx(R->FContenu.Genre)))
      L.Append(Creer<TContrainteDemiPension>(AContexte, *R));
  return L;
}

TypeHoraire TContrainteDemiPension::PremierHoraireDP() const {
  return std::max(FDebutDemiPension - FContexte->DureeEvaluee() + 1, FContexte->GrilleMaster().FCoordDebut.Horaire);
}

TypeHoraire TContrainteDemiPension::DernierHoraireDP() const {
  return std::min(FFinDemiPension, FContexte->GrilleMaster().FCoordFin.Horaire);
}

bool TContrainteDemiPension::Appliquer() {
  TParametresDemiPension& P = ParametresDemiPension(*FContexte);
  // Settings read from a damaged base are brought within the day, where the period lies.
  const TypeHoraire LNbHoraires = FContexte->GrilleMaster().FCoordFin.Horaire + 1;
  FDebutDemiPension = std::clamp<TypeHoraire>(P.GetDebut(), 0, LNbHoraires);
  FFinDemiPension = std::clamp<TypeHoraire>(P.GetFin(), 0, LNbHoraires);
  FDureeService = std::clamp<TypeHoraire>(P.GetDuree(), 0, LNbHoraires);
  const TypeGrille& G = FContexte->GrilleEval();
  const TypeHoraire LPremier = PremierHoraireDP(), LDernier = DernierHoraireDP();
  FGrilleDP = TypeGrille::CreateVide();
  if (LDernier < LPremier || G.EstVide()) return false;
  FGrilleDP = TypeGrille::Create({G.FCoordDebut.Jour, LPremier}, {G.FCoordFin.Jour, LDernier});
  const TypeHoraire LBesoin = FContexte->DureeEvaluee() + FDureeService;
  if (LBesoin > FFinDemiPension && LBesoin > FContexte->GrilleMaster().FCoordFin.Horaire - FDebutDemiPension) return false;
  FOccupationDP = std::make_unique<TOccupationDP>(FGrilleDP);
  TRessourceEvalueeQV& R = RessourceEvalueeQV(*this);
  const TypeDomaine D = ContexteEvalCours(*FContexte).GetDomaineRessource(R.FDomainePresence);
  const TypeHoraire d = FContexte->DureeEvaluee();
  TypeParcoursPlaces LParcours(FGrilleDP);
  while (LParcours.Suivant()) {
    const TypeHoraire H = LParcours.Courant().Horaire;
    FOccupationDP->Initialiser(LParcours.Courant(), D, std::max(0, H - FDebutDemiPension + 1),
                               std::max(0, FFinDemiPension - H - d + 1));
  }
  return TContrainteCousins::Appliquer();
}

bool TContrainteDemiPension::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) const {
  if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance)) return false;
  const TypeHoraire S = ACousinage.FCoordCousin.Horaire, E = S + ACousinage.FDureeCousin;
  return S < FFinDemiPension && FDebutDemiPension < E && FGrilleDP.ContientJour(ACousinage.FCoordCousin.Jour);
}

void TContrainteDemiPension::ReduireAvant(const TCousinage& ACousinage) {
  const TypeJour J = ACousinage.FCoordCousin.Jour;
  const TypeHoraire S = ACousinage.FCoordCousin.Horaire, E = S + ACousinage.FDureeCousin;
  TypeIntegerParCycle B;
  std::copy_n(FOccupationDP->GetDureeAvant({J, S}), KDernierCycle, B);
  for (TypeHoraire H = E; H < FFinDemiPension && H <= FGrilleDP.FCoordFin.Horaire; ++H)
    FOccupationDP->SetCumulMax({J, H}, ACousinage.FDomaineCousinageMemeJour, H - E + 1, B, true);
}

void TContrainteDemiPension::ReduireApres(const TCousinage& ACousinage) {
  const TypeJour J = ACousinage.FCoordCousin.Jour;
  const TypeHoraire S = ACousinage.FCoordCousin.Horaire, E = S + ACousinage.FDureeCousin, d = FContexte->DureeEvaluee();
  TypeIntegerParCycle A;
  std::copy_n(FOccupationDP->GetDureeApres({J, E - d}), KDernierCycle, A);
  for (TypeHoraire H = PremierHoraireDP(); H <= S - d; ++H)
    FOccupationDP->SetCumulMax({J, H}, ACousinage.FDomaineCousinageMemeJour, S - H - d + 1, A, false);
}

// A run read at a cousin's end must already count every cousin beyond it on that side: the
// runs before are reduced from the earliest cousin on, those after from the latest.
bool TContrainteDemiPension::Finaliser() {
  if (!FOccupationDP) return false;
  auto LDebut = [](const TCousinage* C) { return C->FCoordCousin.Horaire; };
  std::stable_sort(FCousinsDP.begin(), FCousinsDP.end(), [&](auto* A, auto* B) { return LDebut(A) < LDebut(B); });
  for (const TCousinage* C : FCousinsDP) ReduireAvant(*C);
  for (auto I = FCousinsDP.rbegin(); I != FCousinsDP.rend(); ++I) ReduireApres(**I);
  FCousinsDP.clear();
  return true;
}

void TContrainteDemiPension::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (!FOccupationDP || !FGrilleDP.Contient(ACoord)) return;
  const TypeHoraire H = ACoord.Horaire;
  TypeDomaine LAvant, LApres;
  FOccupationDP->GetDomainesDansSeuil(ACoord, ADiagCible.DomaineDiag(), FDureeService, FDebutDemiPension >= H,
                                      H >= FFinDemiPension - 1, LAvant, LApres);
  TRessourceEvalueeQV& R = RessourceEvalueeQV(*this);
  const TypeDomaine W = LAvant * LApres * ContexteEvalCours(*FContexte).GetDomaineRessource(R.FDomainePresence);
  if (!W.EstVide()) ADiagCible.Ajouter(TypeElementDiagnostic::CreatePourRessource(_DDemiPension, &R, W));
}

}  // namespace qv
