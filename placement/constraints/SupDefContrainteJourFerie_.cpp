#include "placement/constraints/SupDefContrainteJourFerie_.h"

#include <algorithm>
#include <cmath>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_JourFerie.h"
#include "placement/product/ContexteEvalCours.h"

namespace qv {

TListeContraintes TMetaContrainteJourFerie::GenererContraintes(TContexteEval& AContexte) {
  TListeContraintes L;
  L.Append(Creer<TContrainteJourFerie>(ContexteEvalCours(AContexte)));
  return L;
}

bool TContrainteJourFerie::Appliquer() {
  for (TypeDomaine& D : FDomaineOuFerie) D.Vider();
  TBaseXiQV& B = ContexteEvalCours(*FContexte).BaseXi();
  TParametresTemps& T = *B.FParametresTemps;
  const TXiJourFerie& LFeries = *B.Table<TXiJourFerie>();
  // Days outside the year fall on no week of it: a record of a damaged base spanning
  // centuries is walked over the year only.
  const double LPremier = std::floor(static_cast<double>(T.GetPremierLundiDeLAnnee()));
  const double LDernier = std::floor(static_cast<double>(T.DateDernierJourAnnee()));
  bool LAjout = false;
  for (uint32_t N : LFeries.Numeros()) {
    const TypeJourFerie* F = LFeries.ArticleDeNumero(N, mlNil);
    if (!F) continue;
    const double LDebut = std::max(std::floor(static_cast<double>(F->DateDebut)), LPremier);
    const double LFin = std::min(std::floor(static_cast<double>(F->DateFin)), LDernier);
    for (double D = LDebut; D <= LFin; D += 1) {
      int32_t S = 0, J = 1;
      if (!T.DateEnSemaineEtJour(TDateTime(D), 1, S, J)) continue;
      if (S < 1 || S > 63 || !FContexte->DomaineEvalue().Contient(static_cast<uint8_t>(S))) continue;
      const int32_t G = T.JoursOuvres().IJourQVEnIJourDansLaGrille(J);
      if (G < 0 || G >= KNbJoursMaxGrille) continue;
      FDomaineOuFerie[G].AjouterCycle(static_cast<uint8_t>(S));
      LAjout = true;
    }
  }
  return LAjout;
}

void TContrainteJourFerie::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ACoord.Jour < 0 || ACoord.Jour >= KNbJoursMaxGrille) return;
  const TypeDomaine W = FContexte->DomaineEvalue() * FDomaineOuFerie[ACoord.Jour] * ADiagCible.DomaineDiag();
  if (!W.EstVide()) ADiagCible.Ajouter(TypeElementDiagnostic::CreatePourCours(_DJourFerie, W));
}

}  // namespace qv
