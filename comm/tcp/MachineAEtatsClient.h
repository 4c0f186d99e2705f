// The engine of a client's connection state machine: a queue of states waiting to be entered
// and the current state; on each pass of the main loop the machine enters at most one queued
// state, or lets the current state run one step. Concrete machines register their states in
// CreerEtats and queue them with PasserA; the events below tell subscribers of each change.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/Methode.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/ServicesApplication.h"

namespace qv {

inline constexpr char KMessageMachineDejaEnMarche[] = "Machine à états déjà en marche !!";
inline constexpr char KMessageMachineNonDemarree[] = "Machine à états non démarrée !!";

class TEtatConnexionClient : public TObjetInterfacable {
public:
  TEtatConnexionClient() : TObjetInterfacable(false) {}

  // True: queueing this state discards every state still waiting.
  virtual bool RemplaceFile() { return false; }
  virtual void Sortir(TEtatConnexionClient* /*AEtatSuivant*/) {}
  virtual void SurErreurSortie(const std::exception& /*E*/) {}
  virtual void Entrer(TEtatConnexionClient* /*AEtatPrecedent*/) {}
  virtual void SurErreurEntree(const std::exception& /*E*/) {}
  // One step of work while current.
  virtual bool Executer() { return true; }
  virtual void SurErreurExecution(const std::exception& /*E*/) {}
};
using TypeEtatsConnexionClient = std::vector<TEtatConnexionClient*>;

struct TEvenementDemarrage : TypeMethode<void(TEtatConnexionClient* AEtatInitial)> {};
struct TEvenementSuspension : TypeMethode<void()> {};
struct TEvenementReprise : TypeMethode<void()> {};
struct TEvenementArret : TypeMethode<void()> {};
struct TEvenementAffectationEtat : TypeMethode<void(TEtatConnexionClient* AEtat, const TypeEtatsConnexionClient& APileEtats)> {};
struct TEvenementTransitionEtat : TypeMethode<void(TEtatConnexionClient* AAncienEtat, TEtatConnexionClient* ANouvelEtat)> {};

class TMachineAEtatsClient : public TObjetInterfacable {
public:
  // Registers the machine's step with the main loop's services.
  explicit TMachineAEtatsClient(bool AAutoLiberation = false);
  // Removes the step from the loop, frees the states and the event manager.
  ~TMachineAEtatsClient() override;
  void AfterConstruction() override;

  // Appended to the machine's states, which it then owns (made with Creer); answers its position.
  size_t AjouterEtat(TEtatConnexionClient* AEtat);
  // The first registered state of that class or of a class derived from it; nil when none.
  template <class TEtat>
  TEtat* EtatDeClasse() const {
    for (const auto& L : FEtats)
      if (auto* E = dynamic_cast<TEtat*>(L.get())) return E;
    return nullptr;
  }

  // Raises KMessageMachineDejaEnMarche when running.
  void Demarrer(TEtatConnexionClient* AEtatInitial);
  // Both raise KMessageMachineNonDemarree when not running.
  void Suspendre();
  void Reprendre();
  virtual void Arreter();
  void PasserA(TEtatConnexionClient* AEtat);
  // One transition; false when none was made.
  bool Avancer();
  // One pass of the main loop: a transition, or one step of the current state.
  virtual bool Traiter();

  TEtatConnexionClient* EtatCourant() const { return FEtatCourant; }
  const TypeEtatsConnexionClient& File() const { return FFile; }
  bool EnMarche() const { return FEnMarche; }
  bool Suspendue() const { return FSuspendue; }
  TGestionnaireInvocateursMultiples& GestionnaireEvenements() { return *FGestionnaireEvenements; }

protected:
  virtual void CreerEtats() = 0;
  virtual bool PeutAvancer() { return true; }

private:
  TypeEtatsConnexionClient FFile;
  bool FEnMarche = false;
  bool FSuspendue = false;
  bool FEtatsCrees = false;
  TEtatConnexionClient* FEtatCourant = nullptr;
  TRef<IServiceVexor> FServiceIdle;
  std::unique_ptr<TGestionnaireInvocateursMultiples, TLibererObjet> FGestionnaireEvenements;
  std::vector<std::unique_ptr<TEtatConnexionClient, TLibererObjet>> FEtats;
};

}  // namespace qv
