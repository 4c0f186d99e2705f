#include "comm/transport/ServiceCommunication.h"

#include <limits>

#include "core/base/BaseDeTemps.h"
#include "core/base/Exceptions.h"

namespace qv {

// ---- Events of the thread, delivered on the main thread. Strings are copies, byte arrays
// and parameters are taken over: the two threads never share them.

class TParamPourServiceCommunication : public TObjetEmpilable {
public:
  virtual void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) = 0;
};

namespace {

class TParamTraiterFinInitialisation final : public TParamPourServiceCommunication {
public:
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterFinInitialisation(); }
};

class TParamTraiterOuvertureCanal final : public TParamPourServiceCommunication {
public:
  TParamTraiterOuvertureCanal(TypeCanal ACanal, std::string ANomCanal) : FCanal(ACanal), FNomCanal(std::move(ANomCanal)) {}
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterOuvertureCanal(FCanal, FNomCanal); }

private:
  TypeCanal FCanal;
  std::string FNomCanal;
};

class TParamTraiterFermetureCanal final : public TParamPourServiceCommunication {
public:
  explicit TParamTraiterFermetureCanal(TypeCanal ACanal) : FCanal(ACanal) {}
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterFermetureCanal(FCanal); }

private:
  TypeCanal FCanal;
};

class TParamTraiterReceptionDonnees final : public TParamPourServiceCommunication {
public:
  TParamTraiterReceptionDonnees(TypeCanal ACanal, TypeOctets&& ADonnees) : FCanal(ACanal), FDonnees(std::move(ADonnees)) {}
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterReceptionDonnees(FCanal, FDonnees); }

private:
  TypeCanal FCanal;
  TypeOctets FDonnees;
};

class TParamTraiterEnvoiDonnees final : public TParamPourServiceCommunication {
public:
  TParamTraiterEnvoiDonnees(TypeCanal ACanal, int32_t AIdEchange) : FCanal(ACanal), FIdEchange(AIdEchange) {}
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterEnvoiDonnees(FCanal, FIdEchange); }

private:
  TypeCanal FCanal;
  int32_t FIdEchange;
};

class TParamTraiterDiffusionParametre final : public TParamPourServiceCommunication {
public:
  TParamTraiterDiffusionParametre(TypeCanal ACanal, TRef<IInterface>&& AParametre) : FCanal(ACanal), FParametre(std::move(AParametre)) {}
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterDiffusionParametre(FCanal, FParametre); }

private:
  TypeCanal FCanal;
  TRef<IInterface> FParametre;
};

class TParamTraiterTrace final : public TParamPourServiceCommunication {
public:
  explicit TParamTraiterTrace(std::string ATrace) : FTrace(std::move(ATrace)) {}
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterTrace(FTrace); }

private:
  std::string FTrace;
};

class TParamTraiterErreur final : public TParamPourServiceCommunication {
public:
  TParamTraiterErreur(TypeCanal ACanal, std::string AErreur) : FCanal(ACanal), FErreur(std::move(AErreur)) {}
  void InvoquerAbonne(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterErreur(FCanal, FErreur); }

private:
  TypeCanal FCanal;
  std::string FErreur;
};

// The sequencer's subscriber, on the communication thread: every event becomes an object
// queued for the main thread.
class TProxyAbonneSequenceurCommunication final : public TAvecInterfaces<TObjetInterfacable, IAbonneSequenceurCommunication> {
public:
  explicit TProxyAbonneSequenceurCommunication(TThreadCommunication* AThread) : TAvecInterfaces(true), FThread(AThread) {}

  void TraiterFinInitialisation() override { Empiler<TParamTraiterFinInitialisation>(); }
  void TraiterOuvertureCanal(TypeCanal ACanal, const std::string& ANomCanal) override {
    Empiler<TParamTraiterOuvertureCanal>(ACanal, ANomCanal);
  }
  void TraiterFermetureCanal(TypeCanal ACanal) override { Empiler<TParamTraiterFermetureCanal>(ACanal); }
  void TraiterReceptionDonnees(TypeCanal ACanal, TypeOctets& ADonnees) override {
    Empiler<TParamTraiterReceptionDonnees>(ACanal, std::move(ADonnees));
    ADonnees.clear();
  }
  void TraiterEnvoiDonnees(TypeCanal ACanal, int32_t AIdEchange) override { Empiler<TParamTraiterEnvoiDonnees>(ACanal, AIdEchange); }
  void TraiterDiffusionParametre(TypeCanal ACanal, TRef<IInterface>& AParametre) override {
    Empiler<TParamTraiterDiffusionParametre>(ACanal, std::move(AParametre));
  }
  void TraiterTrace(const std::string& ATrace) override { Empiler<TParamTraiterTrace>(ATrace); }
  void TraiterErreur(TypeCanal ACanal, const std::string& AErreur) override { Empiler<TParamTraiterErreur>(ACanal, AErreur); }

private:
  template <class T, class... A>
  void Empiler(A&&... AArguments) {
    FThread->EmpilerParamPourService(Creer<T>(std::forward<A>(AArguments)...));
  }

  TThreadCommunication* FThread;
};

}  // namespace

// ---- Requests of the main thread, run on the communication thread.

class TParamDeServiceCommunication : public TObjetEmpilable {
public:
  virtual void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) = 0;
  // The request will never run: tells the subscribers what they would have been told.
  virtual void Annuler(IAbonneServiceCommunication&) {}
};

namespace {

class TParamDemanderEnvoiDonnees final : public TParamDeServiceCommunication {
public:
  TParamDemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets&& ADonnees, int32_t AIdEchange)
      : FCanal(ACanal), FDonnees(std::move(ADonnees)), FIdEchange(AIdEchange) {}
  void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override {
    ASequenceur.DemanderEnvoiDonnees(FCanal, std::move(FDonnees), FIdEchange);
  }
  void Annuler(IAbonneServiceCommunication& AAbonne) override {
    if (FIdEchange != 0) AAbonne.TraiterErreur(FCanal, "La communication a dû être interrompue.");
  }

private:
  TypeCanal FCanal;
  TypeOctets FDonnees;
  int32_t FIdEchange;
};

class TParamDemanderDiffusionParametre final : public TParamDeServiceCommunication {
public:
  TParamDemanderDiffusionParametre(TypeCanal ACanal, TRef<IInterface>&& AParametre) : FCanal(ACanal), FParametre(std::move(AParametre)) {}
  void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override { ASequenceur.DemanderDiffusionParametre(FCanal, FParametre); }
  // The parameter reaches its subscribers anyway.
  void Annuler(IAbonneServiceCommunication& AAbonne) override { AAbonne.TraiterDiffusionParametre(FCanal, FParametre); }

private:
  TypeCanal FCanal;
  TRef<IInterface> FParametre;
};

class TParamDemanderFermetureCanal final : public TParamDeServiceCommunication {
public:
  TParamDemanderFermetureCanal(TypeCanal ACanal, std::string ARaison) : FCanal(ACanal), FRaison(std::move(ARaison)) {}
  void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override { ASequenceur.DemanderFermetureCanal(FCanal, FRaison); }

private:
  TypeCanal FCanal;
  std::string FRaison;
};

class TParamDemanderArret final : public TParamDeServiceCommunication {
public:
  explicit TParamDemanderArret(bool AForcerFermeture) : FForcerFermeture(AForcerFermeture) {}
  void InvoquerSequenceur(TSequenceurCommunication& ASequenceur) override { ASequenceur.DemanderArret(FForcerFermeture); }

private:
  bool FForcerFermeture;
};

// Posted to the sequencer's port for the requests queued; its end runs them.
class TParamCommandeTraiterPileParamDeService final : public TParamOperationOverlapped {
public:
  explicit TParamCommandeTraiterPileParamDeService(TThreadCommunication* AThread) : FThread(AThread) {}
  void TraiterFinOperation(uint32_t, uint32_t) override { FThread->TraiterPileParamDeService(); }

private:
  TThreadCommunication* FThread;
};

template <class T>
std::unique_ptr<T, TLibererObjet> Prendre(TObjetEmpilable* AObjet) {
  return std::unique_ptr<T, TLibererObjet>(static_cast<T*>(AObjet));
}

std::string MessageDe(const std::exception_ptr& AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
    return "Aucun message";
  }
}

}  // namespace

// ---- The thread

TThreadCommunication::TThreadCommunication(IReveilThread* AReveilThreadService, TRef<IPointDAttacheCanauxCommunication> APointDAttache,
                                           bool AEncapsulerMessagesEnModeFlux)
    : TVXThread(AReveilThreadService, false) {
  TRef<IAbonneSequenceurCommunication> LAbonne(static_cast<IAbonneSequenceurCommunication*>(Creer<TProxyAbonneSequenceurCommunication>(this)));
  FSequenceur.reset(Creer<TSequenceurCommunication>(std::move(APointDAttache), std::move(LAbonne), AEncapsulerMessagesEnModeFlux));
  FSequenceur->SetParamCommandes(Creer<TParamCommandeTraiterPileParamDeService>(this));
}

TThreadCommunication::~TThreadCommunication() {
  ShutdownThread();
  FSequenceur->DetruireParamCommandes();
  FSequenceur.reset();
}

void TThreadCommunication::Execute() {
  try {
    FSequenceur->Initialiser();
    FSequenceur->Boucler();
  } catch (...) {
    try {
      FSequenceur->Finaliser();
    } catch (...) {
      // The first exception is the one the service reports.
    }
    throw;
  }
  FSequenceur->Finaliser();
}

void TThreadCommunication::DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets&& ADonnees, int32_t AIdEchange) {
  EmpilerParamDeService(Creer<TParamDemanderEnvoiDonnees>(ACanal, std::move(ADonnees), AIdEchange));
}

void TThreadCommunication::DemanderDiffusionParametre(TypeCanal ACanal, TRef<IInterface> AParametre) {
  EmpilerParamDeService(Creer<TParamDemanderDiffusionParametre>(ACanal, std::move(AParametre)));
}

void TThreadCommunication::DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) {
  EmpilerParamDeService(Creer<TParamDemanderFermetureCanal>(ACanal, ARaison));
}

void TThreadCommunication::DemanderArret(bool AForcerFermeture) { EmpilerParamDeService(Creer<TParamDemanderArret>(AForcerFermeture)); }

void TThreadCommunication::RecupererParamPourService(TPileObjetsEmpilables& APile) { FPileParamPourService.TransfererVers(APile); }

void TThreadCommunication::AnnulerParamDeService(IAbonneServiceCommunication& AAbonne) {
  // Those the thread had taken and not run come first: they were asked first.
  TPileObjetsEmpilables LRequetes;
  LRequetes.TransfererDepuis(FPileParamDeServiceInterne);
  FPileParamDeService.TransfererVers(LRequetes);
  TObjetEmpilable* L = nullptr;
  while (LRequetes.TryDepiler(L)) Prendre<TParamDeServiceCommunication>(L)->Annuler(AAbonne);
}

void TThreadCommunication::EmpilerParamPourService(TParamPourServiceCommunication* AParam) {
  if (FPileParamPourService.Empiler(AParam)) SignalerAuControleur();
}

void TThreadCommunication::EmpilerParamDeService(TParamDeServiceCommunication* AParam) {
  // One packet per batch: the packet that runs takes every request queued before it.
  if (FPileParamDeService.Empiler(AParam)) FSequenceur->SignalerCommandes();
}

void TThreadCommunication::TraiterPileParamDeService() {
  FPileParamDeService.TransfererVers(FPileParamDeServiceInterne);
  TObjetEmpilable* L = nullptr;
  while (FPileParamDeServiceInterne.TryDepiler(L)) Prendre<TParamDeServiceCommunication>(L)->InvoquerSequenceur(*FSequenceur);
}

// ---- The service

TServiceCommunication::TServiceCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache, TRef<IAttente> AAttente,
                                             bool AEncapsulerMessagesEnModeFlux)
    : TAvecInterfaces(true),
      FPointDAttache(std::move(APointDAttache)),
      FAttente(std::move(AAttente)),
      FEncapsulerMessages(AEncapsulerMessagesEnModeFlux),
      FPileInvocations(Creer<TPileInvocationsMultiples>()),
      FInvocateur(TInvocateurMultiple::Creer<IAbonneServiceCommunication>(geiPoursuivre, FPileInvocations.get(), false)) {}

TServiceCommunication::~TServiceCommunication() {
  if (!FThread) return;
  FThread->DemanderArret(true);
  FThread->WaitFor();
  FThread.reset();
}

bool TServiceCommunication::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (!(AIID == IServiceVexor::IID)) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  auto* L = static_cast<IServiceVexor*>(static_cast<IServiceCommunication*>(this));
  L->_AddRef();
  *AObj = L;
  return true;
}

void TServiceCommunication::SetActif(bool AActif) {
  if (AActif == GetActif()) return;
  auto* LObjet = Creer<TConditionAttenteActivationServiceCommunication>(AActif);
  const TRef<IConditionAttenteActivationServiceCommunication> LCondition(LObjet);
  const TRef<IAbonneServiceCommunication> LAbonne(LObjet);
  FInvocateur->Abonner(LAbonne);
  struct TDesabonnement {
    IInvocateurMultiple<IAbonneServiceCommunication>& Invocateur;
    const TRef<IAbonneServiceCommunication>& Abonne;
    ~TDesabonnement() { Invocateur.Desabonner(Abonne); }
  } LDesabonnement{*FInvocateur, LAbonne};
  if (AActif) {
    Demarrer();
    FAttente->Attendre(LCondition.Get(), 0);
    LCondition->VerifierErreur();
    return;
  }
  // Errors of a stop are not raised.
  DemanderArret(false);
  LCondition->DefinirDelaiMax(KDelaiArretGracieux);
  FAttente->Attendre(LCondition.Get(), KDelaiArretGracieux);
  if (!FThread) return;
  DemanderArret(true);
  LCondition->DefinirDelaiMax(0);
  FAttente->Attendre(LCondition.Get(), 0);
}

bool TServiceCommunication::Executer() {
  if (!FThread) return true;
  FPileInvocations->Traiter();
  if (!FThread) return true;
  const bool LFini = FThread->Finished();
  FThread->RecupererParamPourService(FPile);
  const TRef<IAbonneServiceCommunication> LAbonnes = FInvocateur->Invocateur();
  // The queue is the service's own: a nested pass (a subscriber that waits) goes on with
  // the events of the outer one, in order.
  TObjetEmpilable* L = nullptr;
  while (FPile.TryDepiler(L)) Prendre<TParamPourServiceCommunication>(L)->InvoquerAbonne(*LAbonnes);
  if (!FThread) {
    // A subscriber stopped the service meanwhile.
    LAbonnes->TraiterArret(FCompteurReentrance);
    return true;
  }
  if (LFini) {
    TraiterFinThread(*LAbonnes);
    return true;
  }
  // Ended since the events were taken: its end is handled at once, by the next pass.
  return !FThread->Finished();
}

void TServiceCommunication::TraiterFinThread(IAbonneServiceCommunication& AAbonnes) {
  FThread->WaitFor();
  if (const std::exception_ptr LException = FThread->GetExceptionNonGeree(false, false))
    AAbonnes.TraiterErreur(KCanalInvalide, MessageDe(LException));
  FThread->AnnulerParamDeService(AAbonnes);
  TThreadCommunication* LThread = FThread.release();
  try {
    TObjet::Liberer(LThread);
  } catch (const std::exception& E) {
    AAbonnes.TraiterErreur(KCanalInvalide, E.what());
  }
  AAbonnes.TraiterArret(FCompteurReentrance);
}

void TServiceCommunication::Demarrer() {
  if (FThread) return;
  FThread.reset(Creer<TThreadCommunication>(FAttente.Get(), FPointDAttache, FEncapsulerMessages));
  FThread->Start();
}

void TServiceCommunication::DemanderArret(bool AForcerFermeture) {
  if (FThread) FThread->DemanderArret(AForcerFermeture);
}

void TServiceCommunication::DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets& ADonnees, int32_t AIdEchange) {
  if (FThread) FThread->DemanderEnvoiDonnees(ACanal, std::move(ADonnees), AIdEchange);
  ADonnees.clear();
}

void TServiceCommunication::DemanderDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) {
  if (FThread)
    FThread->DemanderDiffusionParametre(ACanal, AParametre);
  else
    FInvocateur->Invocateur()->TraiterDiffusionParametre(ACanal, AParametre);
}

void TServiceCommunication::DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) {
  if (FThread) FThread->DemanderFermetureCanal(ACanal, ARaison);
}

int32_t TServiceCommunication::NouvelIdEchange() {
  FIdEchange = FIdEchange >= std::numeric_limits<int32_t>::max() || FIdEchange < 0 ? 1 : FIdEchange + 1;
  return FIdEchange;
}

TRef<IServiceCommunication> CreerServiceCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache, TRef<IAttente> AAttente,
                                                      bool AEncapsulerMessagesEnModeFlux) {
  return TRef<IServiceCommunication>(
      Creer<TServiceCommunication>(std::move(APointDAttache), std::move(AAttente), AEncapsulerMessagesEnModeFlux));
}

// ---- The condition

bool TConditionAttenteActivationServiceCommunication::EstTerminee(bool ATerminee, bool) {
  if (FTermine) return true;
  if (ATerminee && FActivation) {
    Enregistrer("Arrêt de l'application en cours...");
    FTermine = true;
  } else if (FEcheance != KSansEcheance && static_cast<int64_t>(TickCountCourant()) > FEcheance) {
    Enregistrer("Le délai maximal pour l'ouverture du canal de communication est dépassé.");
    FTermine = true;
  }
  return FTermine;
}

void TConditionAttenteActivationServiceCommunication::DefinirDelaiMax(int64_t ADelai) {
  FTermine = false;
  FEcheance = ADelai == 0 ? KSansEcheance : static_cast<int64_t>(TickCountCourant()) + ADelai;
}

void TConditionAttenteActivationServiceCommunication::VerifierErreur() {
  if (FErreur) throw Exception(FMessage);
}

void TConditionAttenteActivationServiceCommunication::TraiterFinInitialisation() {
  if (FActivation) FTermine = true;
}

void TConditionAttenteActivationServiceCommunication::TraiterErreur(TypeCanal, const std::string& AErreur) {
  if (FActivation && !FTermine) Enregistrer(AErreur);
}

void TConditionAttenteActivationServiceCommunication::TraiterArret(int32_t ACompteurReentrance) {
  if (FTermine) return;
  if (FActivation && !FErreur && ACompteurReentrance == 1) Enregistrer("Échec de l'ouverture du canal de communication.");
  FTermine = true;
}

void TConditionAttenteActivationServiceCommunication::Enregistrer(const std::string& AMessage) {
  FErreur = true;
  if (!FMessage.empty()) FMessage += "\r\n";
  FMessage += AMessage;
}

}  // namespace qv
