// Two instruments of the engine. The evaluation statistics time the steps of an evaluator
// and of its evaluations per constraint class, only when a statistics object is attached.
// The debugging buffer keeps texts under integer keys for the whole process, so that a
// debugger can read back what diagnostic code put there; it may be used from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/base/PerfStd.h"

namespace qv {

class TContrainte;

// The timings of one step, per constraint class.
class TPerfParContrainte {
public:
  // Ends the measure started at ATickDebut (reset to 0) in the entry of the class.
  void Arreter(const TContrainte& AContrainte, int64_t& ATickDebut);
  // A zero entry for a class never timed.
  TypePerfStd Perf(const std::type_index& AClasse) const;
  int32_t Count() const { return static_cast<int32_t>(FPerfs.size()); }

private:
  std::unordered_map<std::type_index, TypePerfStd> FPerfs;
};

// Used on the main thread only.
class TPerfEvaluation {
public:
  void StartPourChercherCousinages() { FPerfChercherCousinages.Start(); }
  void StopPourChercherCousinages() { FPerfChercherCousinages.Stop(); }
  void StartPourAppliquerContrainte() { FTickTmp = CompteurHauteResolution(); }
  void StartPourGetDiagPlace() { FTickTmp = CompteurHauteResolution(); }
  void StartPourGetVP() { FTickTmp = CompteurHauteResolution(); }
  void StopPourAppliquerContrainte(const TContrainte& AContrainte, bool AEstOk) {
    (AEstOk ? FPerfsAppliquerContrainteOk : FPerfsAppliquerContrainteNok).Arreter(AContrainte, FTickTmp);
  }
  void StopPourGetDiagPlace(const TContrainte& AContrainte) { FPerfsGetDiagPlace.Arreter(AContrainte, FTickTmp); }
  void StopPourGetVP(const TContrainte& AContrainte) { FPerfsGetVpPlace.Arreter(AContrainte, FTickTmp); }

  const TypePerfStd& PerfChercherCousinages() const { return FPerfChercherCousinages; }
  const TPerfParContrainte& PerfsAppliquerContrainteOk() const { return FPerfsAppliquerContrainteOk; }
  const TPerfParContrainte& PerfsAppliquerContrainteNok() const { return FPerfsAppliquerContrainteNok; }
  const TPerfParContrainte& PerfsGetDiagPlace() const { return FPerfsGetDiagPlace; }
  const TPerfParContrainte& PerfsGetVpPlace() const { return FPerfsGetVpPlace; }

private:
  TypePerfStd FPerfChercherCousinages;
  TPerfParContrainte FPerfsAppliquerContrainteOk;
  TPerfParContrainte FPerfsAppliquerContrainteNok;
  TPerfParContrainte FPerfsGetDiagPlace;
  TPerfParContrainte FPerfsGetVpPlace;
  int64_t FTickTmp = 0;
};

// Process-wide store of texts for the debugger, finalised at exit. Every access to the
// texts and to the next key is made under one lock.
class TTamponEvaluationsDebogueur {
public:
  TTamponEvaluationsDebogueur() = delete;

  // 0 for an empty text (not stored); otherwise the new key, from 1 up.
  static int32_t AjouterEvaluation(const std::string& AEvaluation);
  // The empty text for key 0; a key never given out raises EListError.
  static std::string GetEvaluation(int32_t AIndice);
  // Length of the text once quoted with single quotes (those inside doubled).
  static int32_t TailleEvaluation(int32_t AIndice);
  // Called by the finalisation at exit; any later use raises.
  static void Finaliser();
};

}  // namespace qv
