// The answer of a proxy request read on the client side: arrays of proxies with their
// descriptions and serialisers (callback serialisers with the callback interface's own
// description among them), and the annex-data manager, as a peer may send them. The first byte picks the
// answer: the bytes that follow as they are, or a genuine answer with some of its bytes
// replaced, or cut and continued with them. Every answer is read or refused with an error,
// without crash or leak; the proxies read are registered and their stubs called, a callback
// registered in the client's interlocutor for the calls that take one.
#include <cstdint>
#include <cstring>

#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "comm/invocation/SerialisateurParametreCallback.h"
#include "comm/invocation/SerialisateurParametreTickCountRel.h"
#include "core/serialisation/GestionDonneesAnnexes.h"

namespace qv {

QV_INTERFACE_INVOCABLE(ICibleFuzz, "{3D6A9F12-5B84-4E07-A1C3-8F2E7D0B9C45}",
                       (int64_t, Planifier, (int64_t, AEcheance), (const std::string&, ANom)),
                       (void, Lister, (TSortie<std::vector<int32_t>>&, ANumeros)));
QV_INTERFACE_INVOCABLE(INotifFuzz, "{B81E4C07-2A95-4F3D-9E68-0C7A5D1F2B34}", (void, SurEvenement, (int32_t, AGenre)));
QV_INTERFACE_INVOCABLE(IRappelFuzz, "{6C2F8A41-D7E3-4B95-A018-3E5B9C7D2F60}", (void, Signaler, (const std::string&, ATexte)));
QV_INTERFACE_INVOCABLE(IAbonnementFuzz, "{E4A19D72-5C36-48B0-9F2E-71D8B3C6A05F}",
                       (int32_t, Abonner, (TRef<IRappelFuzz>, ARappel), (int32_t, AGenre)));

namespace {

class TGestionProxiesFuzz : public TAvecInterfaces<TObjetInterfacable, IServiceGestionProxies> {
public:
  TGestionProxiesFuzz() : TAvecInterfaces(true) {}
  void RecupererProxies(uint32_t, TSortie<TypeTableauProxies>& AProxies, TSortie<TRef<IGestionDonneesAnnexes>>& AGestion,
                        TSortie<TypeTableauProxies>& AProxiesNotif) override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<ICibleFuzz>();
    TInfoMethodeServiceInvocable* M = LInfo->ChercherMethode("Planifier");
    M->DefinirSerialisateurParametre(M->Parametres.GetCheminParametre("AEcheance"),
                                     TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 1000)));
    TRef<IInfoServiceInvocable> LAbonnement = TInfoServiceInvocableAuto::CreerDepuisInterface<IAbonnementFuzz>();
    TInfoMethodeServiceInvocable* A = LAbonnement->ChercherMethode("Abonner");
    TRef<IInfoServiceInvocable> LRappel = TInfoServiceInvocableAuto::CreerDepuisInterface<IRappelFuzz>();
    LRappel->SetAutorisationsSpeciales(128);
    A->DefinirSerialisateurParametre(A->Parametres.GetCheminParametre("ARappel"),
                                     TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(LRappel, nullptr)));
    AProxies.Valeur = {TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, 8196, false)),
                       TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LAbonnement, 8196, false))};
    AGestion.Valeur = TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesComposee>(TypeGestionsDonneesAnnexes{
        TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>())}));
    AProxiesNotif.Valeur = {TRef<IProxyServiceInvocable>(
        Creer<TProxyGeneriqueServiceInvocable>(TInfoServiceInvocableAuto::CreerDepuisInterface<INotifFuzz>(), -1, true))};
  }
};

// Answers every call of a client stub with the same bytes, in the context of the client's
// interlocutor (where callbacks are registered).
class TInvocateurFuzz : public TAvecInterfaces<TObjetInterfacable, IInvocateurService> {
public:
  TInvocateurFuzz(TypeOctets AReponse, TRef<IInterlocuteur> AInterlocuteur)
      : TAvecInterfaces(true), FReponse(std::move(AReponse)), FInterlocuteur(std::move(AInterlocuteur)) {}
  int32_t GetTypeDeClient() override { return 0; }
  bool GetSansReponse() override { return false; }
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return FInterlocuteur->ContexteSerialisation(); }
  void Invoquer(TypeOctets& AResultat, const TGUID&, uint32_t, const TypeOctets&, int32_t, bool) override { AResultat = FReponse; }

private:
  TypeOctets FReponse;
  TRef<IInterlocuteur> FInterlocuteur;
};

class TRappelFuzz : public TAvecInterfaces<TObjetInterfacable, IRappelFuzz> {
public:
  TRappelFuzz() : TAvecInterfaces(true) {}
  void Signaler(const std::string&) override {}
};

const TypeOctets& ReponseAuthentique() {
  static const TypeOctets L = [] {
    TRef<IServiceGestionProxies> LService(Creer<TGestionProxiesFuzz>());
    TStubServiceInvocable<IServiceGestionProxies> LStub(LService, TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionProxies>());
    return LStub.Servir(3, 0, TypeOctets{32, 0, 0, 0}, TFSTout::Instance());
  }();
  return L;
}

TypeOctets Reponse(const uint8_t* AData, size_t ATaille) {
  const TypeOctets& A = ReponseAuthentique();
  switch (AData[0] % 3) {
    case 0: return TypeOctets(AData + 1, AData + ATaille);
    case 1: {
      TypeOctets L = A;
      for (size_t I = 1; I + 2 < ATaille; I += 3) L[(static_cast<size_t>(AData[I]) << 8 | AData[I + 1]) % L.size()] = AData[I + 2];
      return L;
    }
    default: {
      const size_t LCoupe = ATaille > 2 ? (static_cast<size_t>(AData[1]) << 8 | AData[2]) % (A.size() + 1) : A.size();
      TypeOctets L(A.begin(), A.begin() + static_cast<std::ptrdiff_t>(LCoupe));
      if (ATaille > 3) L.insert(L.end(), AData + 3, AData + ATaille);
      return L;
    }
  }
}

void Exploiter(const TRef<IProxyServiceInvocable>& AProxy, const TRef<IInvocateurService>& AInvocateur) {
  if (!AProxy) return;
  TListeProxiesServicesInvocables LListe;
  AProxy->SetInvocateur(AInvocateur);
  LListe.AjouterProxy(AProxy);
  (void)LListe.TableauProxies(-1);
  TRef<IInterface> LService;
  if (LListe.TryGetServiceDeGuid(IAbonnementFuzz::IID, LService)) {
    try {
      static_cast<IAbonnementFuzz*>(LService.Get())->Abonner(TRef<IRappelFuzz>(Creer<TRappelFuzz>()), 2);
    } catch (const std::exception&) {
    }
  }
  if (!LListe.TryGetServiceDeGuid(ICibleFuzz::IID, LService)) {
    LListe.Vider();
    AProxy->SetInvocateur(nullptr);
    return;
  }
  ICibleFuzz* LCible = static_cast<ICibleFuzz*>(LService.Get());
  try {
    LCible->Planifier(1000, "x");
  } catch (const std::exception&) {
  }
  try {
    TSortie<std::vector<int32_t>> LNumeros;
    LCible->Lister(LNumeros);
  } catch (const std::exception&) {
  }
  LListe.Vider();
  AProxy->SetInvocateur(nullptr);
}

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace qv;
  if (ATaille == 0) return 0;
  const TypeOctets LReponse = Reponse(AData, ATaille);
  const TRef<IInterlocuteur> LInterlocuteur(Creer<TInterlocuteur>(0x1000, nullptr, nullptr, false));
  TRef<IInvocateurService> LInvocateur(Creer<TInvocateurFuzz>(LReponse, LInterlocuteur));
  // The answer is read in the interlocutor's context, as the client's loading of proxies does.
  auto* LConcentrateur = static_cast<IServiceGestionProxies_Proxy*>(Creer<IServiceGestionProxies_Proxy>());
  TRef<IServiceGestionProxies> LClient(static_cast<IServiceGestionProxies*>(LConcentrateur));
  LConcentrateur->Initialiser(
      TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionProxies>(),
      [&LReponse](int32_t, uint32_t, const TypeOctets&) { return LReponse; }, TFSTout::Instance(),
      [&LInterlocuteur] { return LInterlocuteur->ContexteSerialisation(); });
  {
    TSortie<TypeTableauProxies> LProxies, LProxiesNotif;
    TSortie<TRef<IGestionDonneesAnnexes>> LGestion;
    try {
      LClient->RecupererProxies(32, LProxies, LGestion, LProxiesNotif);
      for (const TRef<IProxyServiceInvocable>& L : LProxies.Valeur) Exploiter(L, LInvocateur);
      for (const TRef<IProxyServiceInvocable>& L : LProxiesNotif.Valeur) Exploiter(L, LInvocateur);
    } catch (const std::exception&) {
    }
  }
  // The registrations end with the interlocutor, their callbacks released.
  LInterlocuteur->SetConnecte(false);
  return 0;
}
