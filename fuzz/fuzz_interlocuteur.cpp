// Messages as a peer may send them to an interlocutor that serves a test service, with one
// peer routed through a test intermediary and one call of its own awaiting a response.
// Input: the authorisation word (4 bytes), the exchange id (4 bytes), one byte choosing the
// intermediary the message arrives through (the peer's own, another one, none) and whether
// the bytes that follow are the whole payload or the parameters of a well-formed request.
// Every message is run, answered or refused with an error, without crash or leak.
#include <cstdint>
#include <cstring>

#include "comm/invocation/Interlocuteur.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceFuzzInterlocuteur, "{5A0C7E39-84B1-4F2D-96E3-1D7B0A4C8F52}",
                       (int32_t, Compter, (const std::string&, ATexte), (const std::vector<int32_t>&, AValeurs)),
                       (void, Noter, (int32_t, AValeur)));

namespace {

class TServiceFuzz : public TAvecInterfaces<TServiceInvocable, IServiceFuzzInterlocuteur> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  int32_t Compter(const std::string& ATexte, const std::vector<int32_t>& AValeurs) override {
    if (ATexte == "x") throw EArgumentInvalide("refusé");
    return static_cast<int32_t>(ATexte.size() + AValeurs.size());
  }
  void Noter(int32_t) override {}

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceFuzzInterlocuteur>(), -1, false)));
  }
};

class TIntermediaireFuzz : public TAvecInterfaces<TObjetInterfacable, IIntermediaire> {
public:
  TIntermediaireFuzz() : TAvecInterfaces(true) {}
  std::string GetDescription() override { return "fuzz"; }
  void RecevoirDonnees(IIntermediaire*, const TGUID&, const TGUID&, uint32_t, int32_t, const TypeOctets& ADonnees) override {
    Octets += ADonnees.size();
  }
  std::size_t Octets = 0;
};

class TAttenteFuzz : public TAvecInterfaces<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
  TAttenteFuzz() : TAvecInterfaces(true) {}
  void SurReponse(uint32_t, TRef<IContexteSerialisation>, const TypeOctets&, int32_t) override {}
  void SurException(std::exception_ptr) override {}
  void SurFin(bool, const std::string&) override {}
};

class TInterlocuteurFuzz : public TInterlocuteur {
public:
  TInterlocuteurFuzz() : TInterlocuteur(0x1000, nullptr, nullptr, false) {}
  using TInterlocuteur::AjouterRoute;
};

const TGUID KPair = TGUID::De("{6E2B9D14-0A73-4C58-B1F6-93D0E4A7C285}");

uint32_t Lire32(const uint8_t* A) {
  uint32_t L = 0;
  std::memcpy(&L, A, 4);
  return L;
}

// A request header for method 3 or 4 of the service over AParametres.
TypeOctets RequeteBienFormee(bool ANoter, const uint8_t* AParametres, std::size_t ATaille) {
  TypeOctets L(28);
  std::memcpy(L.data(), &IServiceFuzzInterlocuteur::IID, 16);
  const int32_t LEntetes[3] = {ANoter ? 4 : 3, static_cast<int32_t>(ATaille), 0};
  std::memcpy(L.data() + 16, LEntetes, sizeof(LEntetes));
  L.insert(L.end(), AParametres, AParametres + ATaille);
  return L;
}

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace qv;
  if (ATaille < 9) return 0;
  const uint32_t LMot = Lire32(AData);
  const uint32_t LEchange = Lire32(AData + 4);
  const uint8_t LChoix = AData[8];
  auto* LInterlocuteur = Creer<TInterlocuteurFuzz>();
  TRef<IInterlocuteur> LGarde(LInterlocuteur);
  Creer<TServiceFuzz>(&LInterlocuteur->GetListeProxies());
  TRef<IIntermediaire> LRoute(Creer<TIntermediaireFuzz>());
  TRef<IIntermediaire> LAutre(Creer<TIntermediaireFuzz>());
  LInterlocuteur->AjouterRoute(KPair, {nullptr, {}, LRoute, false, {}});
  LInterlocuteur->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(Creer<TAttenteFuzz>()));
  IIntermediaire* LVia = LChoix % 3 == 0 ? LRoute.Get() : LChoix % 3 == 1 ? LAutre.Get() : nullptr;
  const TypeOctets LDonnees = (LChoix & 0x8) != 0 ? RequeteBienFormee((LChoix & 0x10) != 0, AData + 9, ATaille - 9)
                                                  : TypeOctets(AData + 9, AData + ATaille);
  const TGUID LCible = (LChoix & 0x20) != 0 ? KPair : LInterlocuteur->GetIdentifiant();
  try {
    LInterlocuteur->RecevoirDonnees(LVia, KPair, LCible, LEchange, static_cast<int32_t>(LMot), LDonnees);
  } catch (const std::exception&) {
  }
  LInterlocuteur->SetConnecte(false);
  return 0;
}
