#include "placement/core/PerfEvaluation.h"

#include <mutex>
#include <typeinfo>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Conteneurs.h"
#include "core/base/Exceptions.h"
#include "core/base/HashMap.h"
#include "core/base/Utf16.h"
#include "placement/core/Contrainte.h"

namespace qv {

void TPerfParContrainte::Arreter(const TContrainte& AContrainte, int64_t& ATickDebut) {
  FPerfs[std::type_index(typeid(AContrainte))].StopExterne(ATickDebut);
}

TypePerfStd TPerfParContrainte::Perf(const std::type_index& AClasse) const {
  const auto I = FPerfs.find(AClasse);
  return I == FPerfs.end() ? TypePerfStd{} : I->second;
}

namespace {

struct TEtatTampon {
  THashMap<int32_t, std::string> Textes;
  int32_t CleSuivante = 1;
};

// The lock itself is never destroyed, so that a thread still calling at exit meets the
// destroyed buffer's error rather than a freed lock.
std::mutex GVerrou;
TEtatTampon* GEtat = nullptr;
bool GDetruit = false;

// Under GVerrou: the buffer, made on first use.
TEtatTampon& Etat() {
  if (GDetruit) throw Exception("Le tampon d'évaluations a déjà été détruit.");
  if (!GEtat) {
    GEtat = new TEtatTampon;
    EnregistrerClasseFinalisable<TTamponEvaluationsDebogueur>(cfFinalisationTardive);
  }
  return *GEtat;
}

}  // namespace

int32_t TTamponEvaluationsDebogueur::AjouterEvaluation(const std::string& AEvaluation) {
  std::lock_guard LVerrou(GVerrou);
  TEtatTampon& E = Etat();
  if (AEvaluation.empty()) return 0;
  const int32_t LCle = E.CleSuivante++;
  E.Textes.AddOrSetValue(LCle, AEvaluation);
  return LCle;
}

std::string TTamponEvaluationsDebogueur::GetEvaluation(int32_t AIndice) {
  std::lock_guard LVerrou(GVerrou);
  TEtatTampon& E = Etat();
  if (AIndice == 0) return {};
  std::string R;
  if (!E.Textes.TryGetValue(AIndice, R)) throw EListError("Elément non trouvé");
  return R;
}

int32_t TTamponEvaluationsDebogueur::TailleEvaluation(int32_t AIndice) {
  const std::string T = GetEvaluation(AIndice);
  int32_t LQuotes = 0;
  for (const char C : T) LQuotes += C == '\'';
  return static_cast<int32_t>(LongueurUtf16(T)) + LQuotes + 2;
}

void TTamponEvaluationsDebogueur::Finaliser() {
  std::lock_guard LVerrou(GVerrou);
  delete GEtat;
  GEtat = nullptr;
  GDetruit = true;
}

}  // namespace qv
