// Test support of the network interlocutor, shared by its tests, the peer program and the
// benchmarks: a test service and its notification, a wait that turns the main loop, and the
// two ends (a data server with its network interlocutor offering the service, a data client
// with its own) over one loop.
#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/reseau/ExceptionsServices.h"
#include "comm/reseau/InterlocuteurReseau.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "platform/BouclePrincipale.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceEssaiReseau, "{B2E4C6A8-1D3F-4E5A-9B7C-0D2E4F6A8C13}",
                       (int32_t, Calculer, (int32_t&, AVar), (TSortie<std::string>&, ASortie)),
                       (void, DefinirCle, (const TypeOctets&, ACle)),
                       (void, Echouer, (int32_t, ANumero)),
                       (void, Notifier, (int32_t, AValeur)),
                       (int32_t, Compter, (const TypeOctets&, AOctets)));
QV_INTERFACE_INVOCABLE(INotifEssaiReseau, "{C3F5D7B9-2E4A-4F6B-8C9D-1E3F5A7B9D24}", (void, Recu, (int32_t, AValeur)));

namespace test {

inline constexpr int32_t KFonctionsServeurReseau = 0x800002;
inline constexpr int32_t KFonctionsClientReseau = 0x1000;

// Turns the loop until the condition ends; a wait that lasts past Limite raises.
class TAttenteBoucle : public TAvecInterfaces<TObjetInterfacable, IAttente> {
public:
  explicit TAttenteBoucle(platform::TBouclePrincipale& ABoucle) : TAvecInterfaces(true), FBoucle(ABoucle) {}
  void Reveiller(TObjet*) override { FBoucle.Reveiller(); }
  void Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) override {
    ++FProfondeur;
    struct TFin {
      int& P;
      ~TFin() { --P; }
    } LFin{FProfondeur};
    const auto LFinMax = std::chrono::steady_clock::now() + Limite;
    const platform::TBouclePrincipale::TCondition LCondition = [ACondition](bool ATerminee, bool AInactif) {
      return ACondition->EstTerminee(ATerminee, AInactif);
    };
    while (!ACondition->EstTerminee(false, false)) {
      if (std::chrono::steady_clock::now() > LFinMax) throw std::runtime_error("attente sans fin");
      FBoucle.TraiterUnTour(LCondition, ADelai > 0 ? ADelai : 50);
    }
  }
  bool EnAttente() override { return FProfondeur > 0; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  std::chrono::milliseconds Limite{10'000};

private:
  platform::TBouclePrincipale& FBoucle;
  int FProfondeur = 0;
};

// Turns ABoucle until ACondition holds; false past ADuree.
inline bool Tourner(platform::TBouclePrincipale& ABoucle, const std::function<bool()>& ACondition,
                    std::chrono::milliseconds ADuree = std::chrono::milliseconds(5000)) {
  const auto LFin = std::chrono::steady_clock::now() + ADuree;
  while (!ACondition()) {
    if (std::chrono::steady_clock::now() > LFin) return false;
    ABoucle.TraiterUnTour([](bool, bool) { return true; }, 20);
  }
  return true;
}

// The service the server offers. DefinirCle travels under the fixed cipher and gives every
// connection of the server the channel key; the others need that key.
class TServiceEssaiReseau : public TAvecInterfaces<TServiceInvocable, IServiceEssaiReseau> {
public:
  TServiceEssaiReseau(TListeProxiesServicesInvocables* AListe, TInterlocuteurReseau* AInterlocuteur)
      : TAvecInterfaces(AListe), FInterlocuteur(AInterlocuteur) {}
  int32_t Calculer(int32_t& AVar, TSortie<std::string>& ASortie) override {
    ASortie.Valeur = "x" + std::to_string(AVar);
    AVar *= 2;
    return AVar + 1;
  }
  void DefinirCle(const TypeOctets& ACle) override {
    for (TIntermediaireReseau* L : FInterlocuteur->Intermediaires()) L->DefinirCleChiffrement(ACle);
  }
  void Echouer(int32_t ANumero) override {
    if (ANumero < 0) throw EArgumentInvalide("argument refusé");
    EReferenceInvalide E("référence invalide");
    E.Numero = static_cast<uint32_t>(ANumero);
    throw E;
  }
  void Notifier(int32_t AValeur) override {
    TypeOctets LParametres(4), LRien;
    std::memcpy(LParametres.data(), &AValeur, 4);
    CreerInvocateurNotificationInterlocuteur(FInterlocuteur, KTypeClientServeurReseau)
        ->Invoquer(LRien, INotifEssaiReseau::IID, 3, LParametres, 0, true);
  }
  int32_t Compter(const TypeOctets& AOctets) override { return static_cast<int32_t>(AOctets.size()); }

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiReseau>();
    for (const char* L : {"Calculer", "Echouer", "Notifier", "Compter"}) LInfo->ChercherMethode(L)->AutorisationsSpeciales = AUT_SansDonneesAnnexes;
    LInfo->ChercherMethode("DefinirCle")->AutorisationsSpeciales = AUT_SansDonneesAnnexes | AUT_ChiffrementFixe;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypeClientServeurReseau, false)));
  }

private:
  TInterlocuteurReseau* FInterlocuteur;
};

inline TRef<IProxyServiceInvocable> ProxyNotificationEssai() {
  TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<INotifEssaiReseau>();
  return TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypeClientServeurReseau, true));
}

inline TRef<IInformationApplication> IdentiteEssai(TypeProduitVexorSystemes AProduit = PVX_QV, TypeVersion AVersion = {{2024, 1, 0, 0}}) {
  auto* L = Creer<TInformationApplicationEssai<>>("QvServer", AProduit);
  L->Version = std::move(AVersion);
  return InterfaceDe<IInformationApplication>(L);
}

// One end: the TCP object, its connector and its network interlocutor.
template <class TObjetTcp>
struct TExtremiteReseau {
  TRef<IAttente> Attente;
  TRef<TObjetTcp> Objet;
  TRef<IConnecteurReseau> Connecteur;
  TRef<TInterlocuteurReseau> Interlocuteur;

  TExtremiteReseau(platform::TBouclePrincipale& ABoucle, TRef<TObjetTcp> AObjet, int32_t AFonctions, bool AIsolation)
      : Attente(InterfaceDe<IAttente>(Creer<TAttenteBoucle>(ABoucle))), Objet(std::move(AObjet)) {
    Connecteur = InterfaceDe<IConnecteurReseau>(Creer<TConnecteurReseau>(
        InterfaceDe<ICommuniquantReseau>(Objet.Get()),
        InterfaceDe<IFabriqueInvocateursInterlocuteurs>(
            Creer<TFabriqueInvocateursInterlocuteurs>(KTypeClientServeurReseau, Attente, nullptr))));
    Interlocuteur = TRef<TInterlocuteurReseau>(Creer<TInterlocuteurReseau>(AFonctions, Connecteur, nullptr, AIsolation));
  }
  ~TExtremiteReseau() {
    Objet->Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true);
    Interlocuteur->SetConnecte(false);
  }
};

// The server end: a data server on the loopback, an ephemeral port, the test service.
struct TServeurReseauEssai : TExtremiteReseau<TVxServeurDonnees> {
  explicit TServeurReseauEssai(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AIdentite = IdentiteEssai())
      : TExtremiteReseau(ABoucle,
                         TRef<TVxServeurDonnees>(Creer<TVxServeurDonnees>(ABoucle, AIdentite, 0, TypeProduitsVexorSystemes{}, nullptr, nullptr)),
                         KFonctionsServeurReseau, true) {
    Creer<TServiceEssaiReseau>(&Interlocuteur->GetListeProxies(), Interlocuteur.Get());
    Interlocuteur->GetGestionnaireInvocateursMultiplesCS().AjouterProxy(ProxyNotificationEssai(), apiInvocateurDelencheProxy);
    Objet->SetAdresseLocale("127.0.0.1");
    Objet->Activer(TypeContexteActivation{}, false);
  }
  uint16_t Port() const { return Objet->PortEcoute(); }
};

class TAbonneNotifEssai : public TAvecInterfaces<TObjetInterfacable, INotifEssaiReseau> {
public:
  TAbonneNotifEssai() : TAvecInterfaces(true) {}
  void Recu(int32_t AValeur) override { Recus.push_back(AValeur); }
  std::vector<int32_t> Recus;
};

// The client end, connected to a server's port; Service() waits for the server's image and
// loads its proxies once.
struct TClientReseauEssai : TExtremiteReseau<TVxClientDonnees> {
  TGestionnaireInvocateursMultiplesCS Notifications;
  TAbonneNotifEssai* Abonne = Creer<TAbonneNotifEssai>();
  TRef<INotifEssaiReseau> GardeAbonne{Abonne};
  TRef<IInterlocuteur> Image;
  platform::TBouclePrincipale& Boucle;

  TClientReseauEssai(platform::TBouclePrincipale& ABoucle, uint16_t APort, TRef<IInformationApplication> AIdentite = IdentiteEssai())
      : TExtremiteReseau(ABoucle, TRef<TVxClientDonnees>(Creer<TVxClientDonnees>(ABoucle, AIdentite, nullptr)), KFonctionsClientReseau,
                         false),
        Boucle(ABoucle) {
    Notifications.GetInvocateur<INotifEssaiReseau>()->Abonner(GardeAbonne);
    Objet->Connecter("127.0.0.1", APort);
  }
  ~TClientReseauEssai() {
    if (Image && Image->ProxiesCharges()) Image->DechargerProxies(&Notifications);
    Image = nullptr;
  }
  bool AttendreImage() {
    return Tourner(Boucle, [this] {
      Image = TrouverInterlocuteurConnecte(Interlocuteur.Get(), KFonctionsServeurReseau);
      return Image != nullptr;
    });
  }
  TRef<IServiceEssaiReseau> Service() {
    if (!Image && !AttendreImage()) throw std::runtime_error("pas d'image du serveur");
    if (!Image->ProxiesCharges()) Image->ChargerProxies(&Notifications);
    TRef<IInterface> L;
    if (!Image->GetListeProxies().TryGetServiceDeGuid(IServiceEssaiReseau::IID, L)) throw std::runtime_error("service absent");
    return TRef<IServiceEssaiReseau>(static_cast<IServiceEssaiReseau*>(L.Get()));
  }
  // The channel key on both ends: asked of the server under the fixed cipher, then set here.
  void DefinirCle(const TypeOctets& ACle) {
    Service()->DefinirCle(ACle);
    for (TIntermediaireReseau* L : Interlocuteur->Intermediaires()) L->DefinirCleChiffrement(ACle);
  }
};

// A peer program started with its arguments, its standard input and output tied to pipes;
// its port read from its first line, "PORT <port>". Closing its input stops it.
class TPairProgramme {
public:
  TPairProgramme(const char* AProgramme, const std::vector<std::string>& AArguments) {
    int LEntree[2], LSortie[2];
    if (::pipe(LEntree) != 0 || ::pipe(LSortie) != 0) throw std::runtime_error("pipe");
    FPid = ::fork();
    if (FPid == 0) {
      ::dup2(LEntree[0], STDIN_FILENO);
      ::dup2(LSortie[1], STDOUT_FILENO);
      ::close(LEntree[1]);
      ::close(LSortie[0]);
      std::vector<char*> LArgv{const_cast<char*>(AProgramme)};
      for (const std::string& A : AArguments) LArgv.push_back(const_cast<char*>(A.c_str()));
      LArgv.push_back(nullptr);
      ::execv(AProgramme, LArgv.data());
      ::_exit(127);
    }
    ::close(LEntree[0]);
    ::close(LSortie[1]);
    FEntree = LEntree[1];
    FSortie = ::fdopen(LSortie[0], "r");
    const std::string LPremiere = Ligne();
    if (LPremiere.rfind("PORT ", 0) != 0) throw std::runtime_error("pas de port");
    Port = static_cast<uint16_t>(std::stoi(LPremiere.substr(5)));
  }
  TPairProgramme(const TPairProgramme&) = delete;
  TPairProgramme& operator=(const TPairProgramme&) = delete;
  ~TPairProgramme() {
    FermerEntree();
    int LEtat = 0;
    ::waitpid(FPid, &LEtat, 0);
    std::fclose(FSortie);
  }
  // Closes its input: the peer stops.
  void FermerEntree() {
    if (FEntree >= 0) ::close(std::exchange(FEntree, -1));
  }
  // The next line the peer printed.
  std::string Ligne() {
    char L[128] = {};
    return std::fgets(L, sizeof(L), FSortie) ? std::string(L) : std::string();
  }
  uint16_t Port = 0;

private:
  pid_t FPid = -1;
  int FEntree = -1;
  FILE* FSortie = nullptr;
};

// In a peer program: its standard input has closed (the test that drives it is done).
inline bool EntreeStandardFermee() {
  pollfd L{STDIN_FILENO, POLLIN, 0};
  if (::poll(&L, 1, 0) <= 0) return false;
  char LOctet;
  return ::read(STDIN_FILENO, &LOctet, 1) <= 0;
}

}  // namespace test
}  // namespace qv
