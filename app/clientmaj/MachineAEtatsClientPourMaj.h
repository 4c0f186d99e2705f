// The connection state machine of the self-update mode: four states run once each, one step
// per pass of the main loop (a timer makes the loop pass at least once a second): connect
// to the remembered server, wait for its host message, disconnect, end the program.
#pragma once

#include <functional>
#include <memory>

#include "comm/reseau/MachineAEtatsClientVexor.h"
#include "platform/MinuterieBoucle.h"

namespace qv {

inline constexpr char KNomTraceMaj[] = "TracesMaJ";
inline constexpr char KTraceEchecConnexion[] = "Échec de la connexion au Serveur (Erreur réseau #%d)";

// A line of the update trace (written only when it is active).
void TracerMaj(const std::string& ALigne);

// What the machine reads before it connects: the remembered server's address and port.
class TInformationsMachineAEtatsPourMaj : public TAvecInterfaces<TObjetInterfacable, IInformationsMachineAEtats> {
public:
  TInformationsMachineAEtatsPourMaj(std::string AAdresse, uint16_t APort)
      : TAvecInterfaces(true), FAdresse(std::move(AAdresse)), FPort(APort) {}
  std::string GetAdresseServeur() override { return FAdresse; }
  uint16_t GetPortServeur() override { return FPort; }
  int32_t GetValeurConnexion() override { return 0; }
  TRef<IInfosLoginVexor> GetInfosLogin() override { return nullptr; }
  void SetLoginDepuisInformations(uint8_t) override {}
  void CopierLoginPropose() override {}
  uint8_t GetStatutDemandeLogin() override { return 0; }
  void SetServeur(std::string AAdresse, uint16_t APort) {
    FAdresse = std::move(AAdresse);
    FPort = APort;
  }

private:
  std::string FAdresse;
  uint16_t FPort;
};

class TMachineAEtatsClientPourMaj;

class TEtatClientPourMaJDeconnecte : public TEtatDeconnecte {
public:
  explicit TEtatClientPourMaJDeconnecte(TMachineAEtatsClientPourMaj* AMachine) : FMachine(AMachine) {}
  bool Executer() override;

private:
  TMachineAEtatsClientPourMaj* FMachine;
};

class TEtatClientPourMaJEnCoursDeConnexion : public TEtatEnCoursDeConnexion {};

class TEtatClientPourMaJConnecte : public TEtatConnecte {
public:
  explicit TEtatClientPourMaJConnecte(TMachineAEtatsClientPourMaj* AMachine) : FMachine(AMachine) {}
  bool Executer() override;

private:
  TMachineAEtatsClientPourMaj* FMachine;
};

class TEtatClientPourMaJEnCoursDeDeconnexion : public TEtatEnCoursDeDeconnexion {
public:
  explicit TEtatClientPourMaJEnCoursDeDeconnexion(TMachineAEtatsClientPourMaj* AMachine) : FMachine(AMachine) {}
  bool Executer() override;

private:
  TMachineAEtatsClientPourMaj* FMachine;
};

class TMachineAEtatsClientPourMaj : public TMachineAEtatsClientVexor {
public:
  // ATerminerApplication asks the program to end.
  TMachineAEtatsClientPourMaj(platform::TBouclePrincipale& ABoucle, std::function<void()> ATerminerApplication);

  void Demarrer(TRef<IGestionClient> AGestionClient) override;
  void Arreter() override;
  void TerminerApplication() { FTerminerApplication(); }
  bool MinuterieActive() const { return FMinuterie.Active(); }

protected:
  void CreerEtats() override;
  // A connection that cannot even start (no address, a name that does not resolve) ends as
  // a failed one: it is traced and the machine goes to its end.
  void LancerConnexion() override;

private:
  platform::TMinuterieBoucle FMinuterie;
  std::function<void()> FTerminerApplication;
};

}  // namespace qv
