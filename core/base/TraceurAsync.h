// Logs that any thread appends to without waiting for the disk: callers queue a line with its
// UTC time; one writer thread wakes every 10 seconds and appends the queue to one file per UTC
// day ("YYYY-MM-DD.log") in its folder, keeping a bounded number of daily files.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/base/Horodatage.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct TypeDateEtTrace {
  TypeHorodatage DateUtc;
  std::string Trace;
};

class TThreadTraceurAsync {
public:
  // Past this many queued lines the oldest are dropped and counted (the count is written).
  static constexpr size_t KNbTracesMaxEnAttente = 100000;
  static constexpr int32_t KAttenteMs = 10000;

  TThreadTraceurAsync(std::string ANomDossier, int32_t ANbFichiersMax, int32_t AAttenteMs = KAttenteMs);
  ~TThreadTraceurAsync();

  void Demarrer();
  void AjouterTrace(const TypeHorodatage& ADateUtc, std::string ATrace);
  void DemanderArret();
  void Attendre();
  std::string GetAvantDernierFichier();
  const std::string& NomDossier() const { return FNomDossier; }

private:
  void Execute();
  void EcrireLot(std::vector<TypeDateEtTrace>& ALot);
  bool EcrireJour(const std::vector<TypeDateEtTrace>& ALot, size_t ADebut, size_t AFin);
  void Purger(const std::string& ANomFichier);
  void RemettreEnTete(std::vector<TypeDateEtTrace> ANonEcrits);
  void LimiterFile();

  std::string FNomDossier;
  int32_t FNbFichiersMax;
  int32_t FAttenteMs;
  std::deque<TypeDateEtTrace> FDatesEtTraces;
  std::mutex FSectionCritique;
  std::condition_variable FEvenementArretDemande;
  bool FArretDemande = false;
  std::string FAvantDernierFichier;
  uint64_t FNbTracesPerdues = 0;
  bool FEchecSignale = false;
  std::thread FThread;
  // The writer's own state: the open daily file.
  class TFluxFichier* FFichier = nullptr;
  std::string FNomFichierOuvert;
};

class TTraceurAsync : public TObjetInterfacable {
public:
  TTraceurAsync(const std::string& ANomDossier, int32_t ANbFichiersMax,
                int32_t AAttenteMs = TThreadTraceurAsync::KAttenteMs);
  ~TTraceurAsync() override;

  void Tracer(std::string ATrace) { FThread.AjouterTrace(MaintenantUtc(), std::move(ATrace)); }
  std::string GetAvantDernierFichier() { return FThread.GetAvantDernierFichier(); }

protected:
  TThreadTraceurAsync& ThreadEcriture() { return FThread; }

private:
  TThreadTraceurAsync FThread;
};

}  // namespace qv
