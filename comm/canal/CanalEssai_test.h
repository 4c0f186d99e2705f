// Test support of the channels, shared by their tests, the peer program and the benchmark:
// a service the server offers (a call with var and out parameters, a no-op, a login-like
// service that keys the caller's channel, a call back to the caller, a long wait) and one the
// client offers for the call back, and one end of a channel (connector, interlocutor) over
// an endpoint, with the wait that runs the idle services.
#pragma once

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "comm/canal/InterlocuteurServiceCommunication.h"
#include "comm/canal/RoutinesCanal.h"
#include "comm/transport/PointsDAttache.h"
#include "core/base/Attente.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceEssaiCanal, "{0254ACD5-C115-43BE-B4FF-F2AEDAC78F9B}",
                       (int32_t, Calculer, (int32_t&, AVar), (TSortie<std::string>&, ASortie)),
                       (void, Rien),
                       (void, OuvrirSession, (TSortie<TypeOctets>&, ACle)),
                       (int32_t, Rappeler, (int32_t, AValeur)),
                       (void, Patienter, (int32_t, ADelai)),
                       (int32_t, Compter, (const TypeOctets&, AOctets)));
QV_INTERFACE_INVOCABLE(IServiceRappelCanal, "{0C911666-8F78-4B99-A570-811274847453}", (int32_t, Tripler, (int32_t, AValeur)));

namespace test {

inline constexpr int32_t KFonctionsServeurCanal = 0x2;
inline constexpr int32_t KFonctionsClientCanal = 0x1000;

// The image of the first peer reachable from AInterlocuteur with one of AFonctions, its proxies
// loaded; then the service AGuid of it.
template <class I>
TRef<I> ServiceDistant(IInterlocuteur* AInterlocuteur, int32_t AFonctions) {
  const TRef<IInterlocuteur> LImage = TrouverInterlocuteurConnecteObligatoire(AInterlocuteur, AFonctions);
  if (!LImage->ProxiesCharges()) LImage->ChargerProxies(nullptr);
  return TRef<I>(static_cast<I*>(LImage->GetListeProxies().GetServiceDeGuid(I::IID).Get()));
}

class TServiceEssaiCanal : public TAvecInterfaces<TServiceInvocable, IServiceEssaiCanal> {
public:
  // AAvantPatienter: told before a long wait starts (the peer program says so on its output).
  TServiceEssaiCanal(TListeProxiesServicesInvocables* AListe, IInterlocuteur* AInterlocuteur, std::function<void()> AAvantPatienter = {})
      : TAvecInterfaces(AListe), FInterlocuteur(AInterlocuteur), FAvantPatienter(std::move(AAvantPatienter)) {}
  int32_t Calculer(int32_t& AVar, TSortie<std::string>& ASortie) override {
    ASortie.Valeur = "x" + std::to_string(AVar);
    AVar *= 2;
    return AVar + 1;
  }
  void Rien() override {}
  // As a login service does: the key goes back in the answer, which still travels under the
  // fixed cipher; the channel uses it from the next message on.
  void OuvrirSession(TSortie<TypeOctets>& ACle) override { ACle.Valeur = GenererCleCanalAppelant(FInterlocuteur); }
  int32_t Rappeler(int32_t AValeur) override {
    return ServiceDistant<IServiceRappelCanal>(FInterlocuteur, KFonctionsClientCanal)->Tripler(AValeur) + 1;
  }
  void Patienter(int32_t ADelai) override {
    if (FAvantPatienter) FAvantPatienter();
    ::usleep(static_cast<useconds_t>(ADelai) * 1000);
  }
  int32_t Compter(const TypeOctets& AOctets) override { return static_cast<int32_t>(AOctets.size()); }

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiCanal>();
    for (const char* L : {"Calculer", "Rien", "Rappeler", "Patienter", "Compter"})
      LInfo->ChercherMethode(L)->AutorisationsSpeciales = AUT_SansDonneesAnnexes;
    LInfo->ChercherMethode("OuvrirSession")->AutorisationsSpeciales = AUT_SansDonneesAnnexes | AUT_ChiffrementFixe;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypeClientAdministration, false)));
  }

private:
  IInterlocuteur* FInterlocuteur;  // not counted: it owns this service
  std::function<void()> FAvantPatienter;
};

class TServiceRappelCanal : public TAvecInterfaces<TServiceInvocable, IServiceRappelCanal> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  int32_t Tripler(int32_t AValeur) override { return 3 * AValeur; }

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceRappelCanal>();
    LInfo->ChercherMethode("Tripler")->AutorisationsSpeciales = AUT_SansDonneesAnnexes;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypeClientAdministration, false)));
  }
};

// Turns the idle services on AAttente until APredicat holds, at most ADelai.
inline bool Attendre(IAttente& AAttente, const std::function<bool()>& APredicat,
                     std::chrono::milliseconds ADelai = std::chrono::seconds(10)) {
  class TCondition : public TAvecInterfaces<TObjetInterfacable, IConditionFinDAttente> {
  public:
    TCondition(const std::function<bool()>& APredicat, std::chrono::steady_clock::time_point AFin)
        : TAvecInterfaces(true), FPredicat(APredicat), FFin(AFin) {}
    bool EstTerminee(bool ATerminee, bool) override { return ATerminee || FPredicat() || std::chrono::steady_clock::now() > FFin; }

  private:
    const std::function<bool()>& FPredicat;
    std::chrono::steady_clock::time_point FFin;
  };
  const TRef<IConditionFinDAttente> LCondition(Creer<TCondition>(APredicat, std::chrono::steady_clock::now() + ADelai));
  AAttente.Attendre(LCondition.Get(), 20);
  return APredicat();
}

// One end: connector and interlocutor over an endpoint, calls limited to ADelaiMax ms (0: no
// limit). The server end offers the test service, the client end the call back.
struct TExtremiteCanal {
  TRef<IAttente> Attente;
  TRef<IConnecteurServiceCommunication> Connecteur;
  TRef<TInterlocuteurServiceCommunication> Interlocuteur;

  TExtremiteCanal(TRef<IPointDAttacheCanauxCommunication> APoint, int32_t AFonctions, int32_t AVersion = KVersionProtocoleCanal,
                  int32_t ADelaiMax = 0, TRef<IAttente> AAttente = nullptr, std::function<void()> AAvantPatienter = {})
      : Attente(AAttente ? std::move(AAttente) : InterfaceDe<IAttente>(Creer<TAttenteBloquante>(true))) {
    const TRef<IGestionAttenteMaxInterlocuteur> LAttenteMax =
        ADelaiMax > 0 ? TRef<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>(ADelaiMax)) : nullptr;
    Connecteur = TRef<IConnecteurServiceCommunication>(Creer<TConnecteurServiceCommunication>(
        std::move(APoint), Attente,
        InterfaceDe<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(KTypeClientAdministration, Attente, LAttenteMax)),
        AVersion));
    Interlocuteur = TRef<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(AFonctions, Connecteur, nullptr, false));
    if (AFonctions & KFonctionsServeurCanal)
      Creer<TServiceEssaiCanal>(&Interlocuteur->GetListeProxies(), Interlocuteur.Get(), std::move(AAvantPatienter));
    else
      Creer<TServiceRappelCanal>(&Interlocuteur->GetListeProxies());
  }
  ~TExtremiteCanal() {
    Interlocuteur->SetConnecte(false);
    Connecteur->SetPointDAttache(nullptr);
  }
  bool Attendre(const std::function<bool()>& APredicat) { return test::Attendre(*Attente, APredicat); }
  // The peer reachable with one of AFonctions, once it has declared itself.
  TRef<IInterlocuteur> AttendreImage(int32_t AFonctions) {
    TRef<IInterlocuteur> L;
    Attendre([&] { return (L = TrouverInterlocuteurConnecte(Interlocuteur.Get(), AFonctions)) != nullptr; });
    return L;
  }
};

}  // namespace test
}  // namespace qv
