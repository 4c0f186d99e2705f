#include "placement/core/Evaluateur.h"

#include <memory>

#include "placement/core/PerfEvaluation.h"

namespace qv {

void LibererContraintes(std::vector<TContrainte*>& AContraintes) {
  for (TContrainte*& C : AContraintes) TObjet::Liberer(std::exchange(C, nullptr));
  AContraintes.clear();
}

TEvaluateur::TEvaluateur(TContexteMaster& AContexteMaster, std::vector<TMetaContrainteClass> AMetaContraintes)
    : FContexteMaster(&AContexteMaster), FMetaContraintes(std::move(AMetaContraintes)) {
  FContexteMaster->AddRefMaster(1);
}

TEvaluateur::~TEvaluateur() {
  FMetaContraintes.clear();
  FContexteMaster->AddRefMaster(-1);
  FContexteMaster = nullptr;
}

void TEvaluateur::GenererEtRepartirContraintes(TContexteEval& AContexte, const std::vector<TMetaContrainteClass>& AMetas,
                                               std::vector<TContrainte*>& APremieres,
                                               std::vector<TContrainte*>& ASuivantes) {
  APremieres.clear();
  ASuivantes.clear();
  try {
    for (TMetaContrainteClass M : AMetas) {
      const TListeContraintes L = M->GenererContraintes(AContexte);
      for (TContrainte* C : L) {
        const auto* X = dynamic_cast<const TContrainteCousins*>(C);
        (X && X->Options().Contient(cContrainteAvecSurdiagnostic) ? APremieres : ASuivantes).push_back(C);
      }
    }
  } catch (...) {
    LibererContraintes(APremieres);
    LibererContraintes(ASuivantes);
    throw;
  }
}

void TEvaluateur::CreerContraintes(TContexteEval& AContexte, std::vector<TContrainte*>& APremieres,
                                   std::vector<TContrainte*>& ASuivantes) {
  AContexte.DeterminerRessourcesEvaluees();
  GenererEtRepartirContraintes(AContexte, FMetaContraintes, APremieres, ASuivantes);
  if (!FPerf) {
    ChercherCousinages(AContexte);
    return;
  }
  FPerf->StartPourChercherCousinages();
  ChercherCousinages(AContexte);
  FPerf->StopPourChercherCousinages();
}

void TEvaluateur::AppliquerContraintes(TEvaluation& AEvaluation, std::vector<TContrainte*>& AContraintes) {
  try {
    for (TContrainte*& C : AContraintes) {
      if (FPerf) FPerf->StartPourAppliquerContrainte();
      const bool LGardee = C->Appliquer();
      if (FPerf) FPerf->StopPourAppliquerContrainte(*C, LGardee);
      if (LGardee)
        AEvaluation.AjouterContrainte(C);
      else
        TObjet::Liberer(C);
      C = nullptr;
    }
  } catch (...) {
    LibererContraintes(AContraintes);
    throw;
  }
  AContraintes.clear();
}

TEvaluation* TEvaluateur::Evaluer(const TArgumentsContexteEval& AArgs) {
  std::unique_ptr<TContexteEval, TLibererObjet> X(CreerContexte(AArgs));
  std::vector<TContrainte*> P, S;
  std::unique_ptr<TEvaluation, TLibererObjet> E;
  try {
    CreerContraintes(*X, P, S);
    E.reset(CreerEvaluationContexte(X.get()));
    X.release();
    E->SetPerf(FPerf);
    AppliquerContraintes(*E, P);
    AppliquerContraintes(*E, S);
    E->Finaliser();
  } catch (...) {
    // The constraints go before the context they point to.
    LibererContraintes(P);
    LibererContraintes(S);
    throw;
  }
  return E.release();
}

}  // namespace qv
