// The channels of an endpoint made usable from the main thread. A communication thread runs
// the channel sequencer; the main thread's requests (send, broadcast a parameter, close a
// channel, stop) travel to it as objects on a locked queue and the sequencer's events come
// back the same way. As an idle application service, the communication service delivers
// those events to its subscribers through a multicast invoker, and starts and stops the
// thread, waiting for the end of a start or a stop on the application's wait object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/transport/SequenceurCommunication.h"
#include "core/base/Attente.h"
#include "core/base/PileObjetsEmpilables.h"
#include "core/base/ServicesApplication.h"
#include "core/base/VXThread.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

// The sequencer's events as the main thread's subscribers see them, and the end of the
// thread (ACompteurReentrance: the service's pass count at that moment).
QV_INTERFACE_INVOCABLE(IAbonneServiceCommunication, "{78D882BA-B793-4716-A6B3-6F27372AD637}",
                       (void, TraiterFinInitialisation),
                       (void, TraiterOuvertureCanal, (TypeCanal, ACanal), (const std::string&, ANomCanal)),
                       (void, TraiterFermetureCanal, (TypeCanal, ACanal)),
                       (void, TraiterReceptionDonnees, (TypeCanal, ACanal), (TypeOctets&, ADonnees)),
                       (void, TraiterEnvoiDonnees, (TypeCanal, ACanal), (int32_t, AIdEchange)),
                       (void, TraiterDiffusionParametre, (TypeCanal, ACanal), (const TRef<IInterface>&, AParametre)),
                       (void, TraiterTrace, (const std::string&, ATrace)),
                       (void, TraiterErreur, (TypeCanal, ACanal), (const std::string&, AErreur)),
                       (void, TraiterArret, (int32_t, ACompteurReentrance)));

// An application service: GetActif, SetActif and Executer are the activity, the start or
// stop and the pass of the service.
struct IServiceCommunication : IServiceVexor {
  QV_INTERFACE("{99FF05F1-130E-4A3D-B7EE-8E1A938591EF}");
  virtual TRef<IInvocateurMultiple<IAbonneServiceCommunication>> GetInvocateur() = 0;
  // Starts the thread without waiting for the end of the start.
  virtual void Demarrer() = 0;
  virtual void DemanderArret(bool AForcerFermeture) = 0;
  // Takes the bytes over (ADonnees is left empty); dropped silently when no thread runs.
  virtual void DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets& ADonnees, int32_t AIdEchange) = 0;
  // Hands AParametre back to the subscribers in order with the channel's events.
  virtual void DemanderDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) = 0;
  virtual void DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) = 0;
  // 1, 2, …, 2,147,483,647, then 1 again; never 0.
  virtual int32_t NouvelIdEchange() = 0;
};

struct IConditionAttenteActivationServiceCommunication : IConditionFinDAttente {
  QV_INTERFACE("{751C1047-CEE0-45E4-8965-18ADDC526841}");
  // Restarts the wait with a deadline ADelai ms from now; 0: none.
  virtual void DefinirDelaiMax(int64_t ADelai) = 0;
  // Raises an Exception with the errors recorded, one per line, if any.
  virtual void VerifierErreur() = 0;
};

class TSequenceurCommunication;
class TParamPourServiceCommunication;
class TParamDeServiceCommunication;

class TThreadCommunication : public TVXThread {
public:
  // Raises when another sequencer holds the endpoint.
  TThreadCommunication(IReveilThread* AReveilThreadService, TRef<IPointDAttacheCanauxCommunication> APointDAttache,
                       bool AEncapsulerMessagesEnModeFlux);
  ~TThreadCommunication() override;

  // Requests, from any thread.
  void DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets&& ADonnees, int32_t AIdEchange);
  void DemanderDiffusionParametre(TypeCanal ACanal, TRef<IInterface> AParametre);
  void DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison);
  void DemanderArret(bool AForcerFermeture);

  // Main thread: moves the queued events to the end of APile.
  void RecupererParamPourService(TPileObjetsEmpilables& APile);
  // Main thread, once the thread has ended: the requests it never ran are cancelled in order.
  void AnnulerParamDeService(IAbonneServiceCommunication& AAbonne);

  // Communication thread.
  void EmpilerParamPourService(TParamPourServiceCommunication* AParam);
  void TraiterPileParamDeService();

protected:
  void Execute() override;

private:
  void EmpilerParamDeService(TParamDeServiceCommunication* AParam);

  std::unique_ptr<TSequenceurCommunication, TLibererObjet> FSequenceur;
  TPileObjetsEmpilablesPartagee FPileParamPourService;
  TPileObjetsEmpilablesPartagee FPileParamDeService;
  TPileObjetsEmpilables FPileParamDeServiceInterne;
};

class TServiceCommunication : public TAvecInterfaces<TObjetInterfacable, IServiceCommunication> {
public:
  // How long a stop lets the channels with a pending write finish before it forces them.
  static constexpr int64_t KDelaiArretGracieux = 3000;

  TServiceCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache, TRef<IAttente> AAttente,
                        bool AEncapsulerMessagesEnModeFlux);
  // A running thread is stopped by force; its last events are not delivered.
  ~TServiceCommunication() override;

  bool GetActif() override { return FThread != nullptr; }
  // True: starts and waits for the end of the start, raising the errors it reported.
  // False: stops, gracefully for KDelaiArretGracieux ms, then by force.
  void SetActif(bool AActif) override;
  bool Executer() override;
  bool Entrer() override {
    ++FCompteurReentrance;
    return true;
  }
  void Sortir() override { --FCompteurReentrance; }

  TRef<IInvocateurMultiple<IAbonneServiceCommunication>> GetInvocateur() override { return FInvocateur; }
  void Demarrer() override;
  void DemanderArret(bool AForcerFermeture) override;
  void DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets& ADonnees, int32_t AIdEchange) override;
  void DemanderDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) override;
  void DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) override;
  int32_t NouvelIdEchange() override;

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  void TraiterFinThread(IAbonneServiceCommunication& AAbonnes);

  TRef<IPointDAttacheCanauxCommunication> FPointDAttache;
  TRef<IAttente> FAttente;
  bool FEncapsulerMessages;
  std::unique_ptr<TThreadCommunication, TLibererObjet> FThread;
  TPileObjetsEmpilables FPile;
  std::unique_ptr<TPileInvocationsMultiples, TLibererObjet> FPileInvocations;
  TRef<IInvocateurMultiple<IAbonneServiceCommunication>> FInvocateur;
  int32_t FCompteurReentrance = 0;

protected:
  int32_t FIdEchange = 0;
};

TRef<IServiceCommunication> CreerServiceCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache, TRef<IAttente> AAttente,
                                                      bool AEncapsulerMessagesEnModeFlux);

// The end of a start (FActivation) or of a stop, as a subscriber of the service: it
// collects the errors a start reports.
class TConditionAttenteActivationServiceCommunication
    : public TAvecInterfaces<TObjetInterfacable, IConditionAttenteActivationServiceCommunication, IAbonneServiceCommunication> {
public:
  explicit TConditionAttenteActivationServiceCommunication(bool AActivation) : TAvecInterfaces(true), FActivation(AActivation) {}

  bool EstTerminee(bool ATerminee, bool AInactif) override;
  void DefinirDelaiMax(int64_t ADelai) override;
  void VerifierErreur() override;

  void TraiterFinInitialisation() override;
  void TraiterOuvertureCanal(TypeCanal, const std::string&) override {}
  void TraiterFermetureCanal(TypeCanal) override {}
  void TraiterReceptionDonnees(TypeCanal, TypeOctets&) override {}
  void TraiterEnvoiDonnees(TypeCanal, int32_t) override {}
  void TraiterDiffusionParametre(TypeCanal, const TRef<IInterface>&) override {}
  void TraiterTrace(const std::string&) override {}
  void TraiterErreur(TypeCanal ACanal, const std::string& AErreur) override;
  void TraiterArret(int32_t ACompteurReentrance) override;

private:
  static constexpr int64_t KSansEcheance = INT64_MAX;
  void Enregistrer(const std::string& AMessage);

  bool FTermine = false;
  bool FActivation;
  int64_t FEcheance = KSansEcheance;
  bool FErreur = false;
  std::string FMessage;
};

}  // namespace qv
