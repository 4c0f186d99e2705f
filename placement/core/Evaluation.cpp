#include "placement/core/Evaluation.h"

#include <algorithm>
#include <cstring>

#include "placement/core/PerfEvaluation.h"

namespace qv {

TEvaluateurDomainePossibilite::TEvaluateurDomainePossibilite(TEvaluation& AEval, TDiagnosticPlace* ADiag)
    : FEval(&AEval), FDiag(ADiag), FCategorieNonForcable(ADiag->CategorieNonForcable()) {
  std::memset(FEvalCycle, KCategorieNonCalculee, sizeof(FEvalCycle));
}

TEvaluateurDomainePossibilite::~TEvaluateurDomainePossibilite() { TObjet::Liberer(FDiag); }

void TEvaluateurDomainePossibilite::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
  FMeilleure = KCategorieNonCalculee;
  FDiag->Recibler(ADomaine, false);
  std::memset(FEvalCycle, KCategorieNonCalculee, sizeof(FEvalCycle));
  FEval->GetDiagnosticPlace(ACoord, *FDiag);
}

void TEvaluateurDomainePossibilite::Finaliser() { FDiag->Clear(); }

TypeCategorieSymptome TEvaluateurDomainePossibilite::CategorieCycle(int32_t ACycle) {
  if (ACycle < 0 || ACycle > KDernierCycle + 1) return FDiag->CategoriserSymptomesSemaine(static_cast<TypeNumeroCycle>(ACycle));
  TypeCategorieSymptome& K = FEvalCycle[ACycle];
  if (K == KCategorieNonCalculee) K = FDiag->CategoriserSymptomesSemaine(static_cast<TypeNumeroCycle>(ACycle));
  return K;
}

void TEvaluateurDomainePossibilite::ContribuerCycle(int32_t ACycle, TypeValeurCycle& AValeur) {
  const TypeCategorieSymptome K = CategorieCycle(ACycle);
  if (AValeur.Categorie < K) AValeur = TypeValeurCycle::Create(K, 0);
}

TypeAcceptationCycle TEvaluateurDomainePossibilite::AccepterCycle(int32_t ACycle, bool, const TypeDomaine&) {
  const TypeCategorieSymptome K = CategorieCycle(ACycle);
  const bool LForcable = K < FCategorieNonForcable;
  if (FMeilleure == KCategorieNonCalculee) {
    if (!LForcable) return cCycleRefuseDur;
    FMeilleure = K;
    return cCycleAccepte;
  }
  if (K == FMeilleure) return cCycleAccepte;
  return LForcable ? cCycleRefuseSaturation : cCycleRefuseDur;
}

TEvaluation::~TEvaluation() {
  TEvaluation::Nettoyer();
  TObjet::Liberer(FContexte);
  FContexte = nullptr;
}

void TEvaluation::BeforeDestruction() {
  // While the descendant still exists, so that its own cleaning runs.
  Nettoyer();
  TObjet::BeforeDestruction();
}

void TEvaluation::Nettoyer() {
  for (TContrainte* C : FContraintesAppliquees) TObjet::Liberer(C);
  FContraintesAppliquees.Clear();
  for (TEvaluateurDomaine* E : FEvaluateursDomaines) TObjet::Liberer(E);
  FEvaluateursDomaines.clear();
  FEvaluateursDomainesEnCache = false;
}

bool TEvaluation::CumulerDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) {
  const bool LDansGrille = FContexte->GrilleEval().Contient(ACoord);
  if (ADiag.Complet(nullptr)) return LDansGrille;
  if (!LDansGrille) {
    ADiag.SetSymptomeHorsGrille(FContexte->DomaineEvalue());
    return false;
  }
  for (TContrainte* C : FContraintesAppliquees) {
    const auto* R = dynamic_cast<const TContrainteRessource*>(C);
    if (ADiag.Complet(R ? R->Ressource() : nullptr)) continue;
    if (!FPerf) {
      C->CalculerDiagnostic(ACoord, ADiag);
      continue;
    }
    FPerf->StartPourGetDiagPlace();
    C->CalculerDiagnostic(ACoord, ADiag);
    FPerf->StopPourGetDiagPlace(*C);
  }
  return true;
}

void TEvaluation::GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler) {
  if (!ACumuler) AVP.Clear();
  if (!FContexte->GrilleEval().Contient(ACoord)) return;
  for (TContrainte* C : FContraintesAppliquees) {
    if (!FPerf) {
      C->CalculerValeur(ACoord, AVP);
      continue;
    }
    FPerf->StartPourGetVP();
    C->CalculerValeur(ACoord, AVP);
    FPerf->StopPourGetVP(*C);
  }
}

const std::vector<TEvaluateurDomaine*>& TEvaluation::GetEvaluateursDomaines() {
  if (FEvaluateursDomainesEnCache) return FEvaluateursDomaines;
  FEvaluateursDomaines = CreerEvaluateursDomaines();
  for (TContrainte* C : FContraintesAppliquees)
    if (TEvaluateurDomaine* E = C->GetEvaluateurDomaine()) FEvaluateursDomaines.push_back(E);
  FEvaluateursDomainesEnCache = true;
  return FEvaluateursDomaines;
}

TypeDomaine TEvaluation::MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         bool AAvecDomaineResidu, TypeDomaine& AImpossible,
                                         TypeCategoriesSymptomes& ACategories) {
  const TypeDomaine D = ADomaine * FContexte->DomaineEvalue();
  AImpossible.Vider();
  ACategories = {};
  const std::vector<TEvaluateurDomaine*>& E = GetEvaluateursDomaines();
  TypeDomaine R;
  try {
    for (TEvaluateurDomaine* X : E) X->Initialiser(ACoord, D);
    ChoisirCycles(D, AAvecDomaineResidu, AImpossible, ACategories, R);
    if (R.EstVide() && AAvecDomaineResidu)
      for (TEvaluateurDomaine* X : E) X->CompleterDiagnosticToutRefuseCauseResidu(ADomaine - AImpossible);
  } catch (...) {
    // The evaluators are finalised all the same; the first failure is the one reported.
    for (TEvaluateurDomaine* X : E) {
      try {
        X->Finaliser();
      } catch (...) {
      }
    }
    throw;
  }
  for (TEvaluateurDomaine* X : E) X->Finaliser();
  return R;
}

void TEvaluation::ChoisirCycles(const TypeDomaine& ADomaine, bool AAvecDomaineResidu, TypeDomaine& AImpossible,
                                TypeCategoriesSymptomes& ACategories, TypeDomaine& AResultat) {
  const std::vector<TEvaluateurDomaine*>& E = FEvaluateursDomaines;
  // One key per cycle, in the order of the (category, −score) pairs and then of the
  // cycles: the category, the negated score (32-bit, as a signed number) and the cycle.
  FClesCycles.clear();
  for (uint64_t B = ADomaine.Valeur & ~uint64_t{1}; B; B &= B - 1) {
    const int32_t C = __builtin_ctzll(B);
    TypeValeurCycle V;
    for (TEvaluateurDomaine* X : E) X->ContribuerCycle(C, V);
    const uint32_t LOppose = 0u - static_cast<uint32_t>(V.ValReduite);
    FClesCycles.push_back(uint64_t{V.Categorie} << 40 | uint64_t{LOppose ^ 0x80000000u} << 8 | static_cast<uint64_t>(C));
    if (V.Categorie != 0) AImpossible.AjouterCycle(static_cast<uint8_t>(C));
  }
  std::sort(FClesCycles.begin(), FClesCycles.end());

  TypeDomaine LSouples, LDurs;
  bool LSature = false;
  for (size_t I = 0; I < FClesCycles.size() && !LSature; ++I) {
    const uint64_t K = FClesCycles[I];
    const auto C = static_cast<int32_t>(K & 0xFF);
    bool LAccepte = true;
    for (TEvaluateurDomaine* X : E) {
      const TypeAcceptationCycle A = X->AccepterCycle(C, AAvecDomaineResidu, AResultat);
      if (A == cCycleRefuseSaturation) {
        // The whole choice ends here, this cycle not accepted.
        LAccepte = false;
        LSature = true;
        break;
      }
      if (A == cCycleRefuseDur) {
        LAccepte = false;
        LDurs.AjouterCycle(static_cast<uint8_t>(C));
        break;
      }
      if (A == cCycleRefuseSouple) {
        LAccepte = false;
        if (!AResultat.EstVide()) break;
        LSouples.AjouterCycle(static_cast<uint8_t>(C));
      }
    }
    if (!LAccepte) continue;
    AResultat.AjouterCycle(static_cast<uint8_t>(C));
    ACategories.Inclure(static_cast<TypeCategorieSymptome>(K >> 40));
  }
  if (AResultat.EstVide() && !AAvecDomaineResidu) AResultat = LSouples - LDurs;
}

}  // namespace qv
