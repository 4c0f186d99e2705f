// The service side of the process under systemd: started with the switch "svc", the program
// tells the manager when it runs and when it stops (with a heartbeat that extends the stop
// time while the server finishes), turns SIGTERM and SIGINT into a stop request of the
// application, and ends with the exit status of its stop reason. Without "svc" every report
// is skipped and the application's own stop handlers apply.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "app/framework/ParametresServiceNT.h"
#include "app/framework/ServiceControlManager.h"

namespace qv {

class TServiceNTVexor {
public:
  // Control codes of the manager's requests, as the control handler takes them.
  static constexpr uint32_t SERVICE_CONTROL_STOP = 1;
  static constexpr uint32_t SERVICE_CONTROL_INTERROGATE = 4;
  static constexpr uint32_t SERVICE_CONTROL_SHUTDOWN = 5;
  static constexpr uint32_t SERVICE_CONTROL_PRESHUTDOWN = 15;
  static constexpr uint32_t ERROR_CALL_NOT_IMPLEMENTED = 120;
  static constexpr int64_t KIntervalleBattementMs = 1000;
  static constexpr int64_t KDureeMaxBattementMs = 200000;

  TServiceNTVexor(TRef<IParametresServicesNT> AParametresServiceNT, uint32_t AEstimationTempsArret,
                  int64_t AIntervalleBattementMs = KIntervalleBattementMs,
                  int64_t ADureeMaxBattementMs = KDureeMaxBattementMs);
  ~TServiceNTVexor();

  bool EstLance() const { return FEstLance; }
  // Takes the stop signals on a thread of their own; raises "Erreur d'initialisation du
  // service." when they cannot be taken.
  void Demarrer();
  uint32_t CtrlHandler(uint32_t ACodeControle);
  void SetStatutDemarre();
  void SetStatutArretEnCours(uint32_t AdwWaitHint);
  // The final report: the stop reason's code becomes the process exit status (1000-1002 as
  // 100-102) and one journal line carries the original code.
  void SetStatutArrete();
  void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison);
  TypeRaisonArretServiceNT RaisonArret() const { return FRaisonArret; }
  void ResetParametresServiceNT();
  uint32_t Etat() const;

private:
  void ArreterBattement();
  void Battre(uint32_t AWaitHint);
  bool Envoyer(const std::string& AEtat);

  TRef<IParametresServicesNT> FParametresServiceNT;
  bool FEstLance;
  bool FEnregistre = false;
  uint32_t FEtat = 0;
  uint32_t FEstimationTempsArret;
  TypeRaisonArretServiceNT FRaisonArret = RA_NonSpecifiee;
  int64_t FIntervalleBattementMs;
  int64_t FDureeMaxBattementMs;
  mutable std::mutex FVerrou;
  // The heartbeat while a stop is pending.
  std::thread FBattement;
  std::mutex FVerrouBattement;
  std::condition_variable FFinBattement;
  bool FFinBattementDemandee = false;
};

class TSingletonServiceNTVexor : public TClasseNonInstanciable {
public:
  static void Demarrer(TRef<IParametresServicesNT> AParametresServiceNT, uint32_t AEstimationTempsArret);
  static void SetStatutDemarre();
  static void SetStatutArretEnCours(uint32_t AdwWaitHint);
  static void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison);
  static bool EstLance();
  static void ResetParametresServiceNT();
  static void Finaliser();
  // The start-up simulation file: beside the executable, its extension ".TestServiceWindows".
  static std::string NomFichierSimulation();
  // Tests name their own simulation file; empty goes back to the one beside the executable.
  static void SetNomFichierSimulation(const std::string& ANomFichier);
  // Where the final journal line goes (tests point it at their own socket).
  static void SetCheminJournalSysteme(const std::string& AChemin);
};

}  // namespace qv
