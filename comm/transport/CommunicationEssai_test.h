// What the tests of the communication service share: a main thread that waits while running
// the idle services, a subscriber that writes every event into a journal, and endpoints on
// a socket of the test's own folder.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "comm/transport/PointsDAttache.h"
#include "comm/transport/ServiceCommunication.h"
#include "core/base/Attente.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/ServicesApplication.h"

namespace qv::test {

// A condition that ends when its predicate holds, or after 10 s (a failed test, not a hang).
class TConditionPredicat : public TAvecInterfaces<TObjetInterfacable, IConditionFinDAttente> {
public:
  explicit TConditionPredicat(std::function<bool()> APredicat)
      : TAvecInterfaces(true), FPredicat(std::move(APredicat)), FLimite(std::chrono::steady_clock::now() + std::chrono::seconds(10)) {}
  bool EstTerminee(bool, bool) override { return FPredicat() || std::chrono::steady_clock::now() > FLimite; }

private:
  std::function<bool()> FPredicat;
  std::chrono::steady_clock::time_point FLimite;
};

// Every event as a line of the journal ("ouverture", "reception <bytes>", …); actions may be
// hooked on events.
class TAbonneJournal : public TAvecInterfaces<TObjetInterfacable, IAbonneServiceCommunication> {
public:
  TAbonneJournal() : TAvecInterfaces(true) {}

  void TraiterFinInitialisation() override { Noter("initialisation"); }
  void TraiterOuvertureCanal(TypeCanal ACanal, const std::string& ANomCanal) override {
    Canaux.push_back(ACanal);
    Noms.push_back(ANomCanal);
    Noter("ouverture");
  }
  void TraiterFermetureCanal(TypeCanal ACanal) override {
    ++Fermetures[ACanal];
    Noter("fermeture");
  }
  void TraiterReceptionDonnees(TypeCanal, TypeOctets& ADonnees) override {
    Recus.push_back(std::move(ADonnees));
    ADonnees.clear();
    Noter("reception " + std::string(Recus.back().begin(), Recus.back().end()).substr(0, 40));
  }
  void TraiterEnvoiDonnees(TypeCanal, int32_t AIdEchange) override { Noter("envoi " + std::to_string(AIdEchange)); }
  void TraiterDiffusionParametre(TypeCanal, const TRef<IInterface>& AParametre) override {
    Parametres.push_back(AParametre);
    Noter("diffusion");
  }
  void TraiterTrace(const std::string& ATrace) override { Noter("trace " + ATrace); }
  void TraiterErreur(TypeCanal, const std::string& AErreur) override {
    Erreurs.push_back(AErreur);
    Noter("erreur " + AErreur);
    if (SurErreur) SurErreur();
  }
  void TraiterArret(int32_t) override { Noter("arret"); }

  bool Contient(const std::string& ALigne) const { return std::find(Journal.begin(), Journal.end(), ALigne) != Journal.end(); }
  int Nombre(const std::string& ALigne) const { return static_cast<int>(std::count(Journal.begin(), Journal.end(), ALigne)); }

  std::vector<std::string> Journal;
  std::vector<TypeCanal> Canaux;
  std::vector<std::string> Noms;
  std::map<TypeCanal, int> Fermetures;
  std::vector<TypeOctets> Recus;
  std::vector<TRef<IInterface>> Parametres;
  std::vector<std::string> Erreurs;
  std::function<void()> SurErreur;

private:
  void Noter(std::string ALigne) { Journal.push_back(std::move(ALigne)); }
};

inline TypeOctets Octets(std::string_view ATexte) { return TypeOctets(ATexte.begin(), ATexte.end()); }

// A service of its own with its journal, registered for the idle passes.
struct TServiceEssai {
  TRef<IServiceCommunication> Service;
  TRef<TAbonneJournal> Abonne;

  TServiceEssai(TRef<IPointDAttacheCanauxCommunication> APointDAttache, TRef<IAttente> AAttente, bool AEncapsuler = true)
      : Service(CreerServiceCommunication(std::move(APointDAttache), std::move(AAttente), AEncapsuler)), Abonne(Creer<TAbonneJournal>()) {
    Service->GetInvocateur()->Abonner(TRef<IAbonneServiceCommunication>(Abonne.Get()));
    TServicesApplication::Ajouter(Service.Get(), dsiIdle, psiIndifferent, false);
  }
  ~TServiceEssai() {
    Service->SetActif(false);
    TServicesApplication::Enlever(Service.Get());
  }
  TAbonneJournal& J() { return *Abonne; }
  void Envoyer(TypeCanal ACanal, std::string_view ATexte, int32_t AIdEchange = 0) {
    TypeOctets L = Octets(ATexte);
    Service->DemanderEnvoiDonnees(ACanal, L, AIdEchange);
  }
};

// The main thread of the tests: waits while the idle services run.
class CommunicationEssai : public ::testing::Test {
protected:
  CommunicationEssai() : FAttente(InterfaceDe<IAttente>(Creer<TAttenteBloquante>(true))) {}

  // Turns the idle services until APredicat holds (at most 10 s).
  bool Attendre(const std::function<bool()>& APredicat) {
    const TRef<IConditionFinDAttente> LCondition(Creer<TConditionPredicat>(APredicat));
    FAttente->Attendre(LCondition.Get(), 20);
    return APredicat();
  }

  std::string Chemin(const std::string& ANom = "canal") const { return (FDossier / ANom).string(); }

  TRef<IPointDAttacheCanauxCommunication> ServeurTube(uint32_t AModeDonnees = 0) const {
    return InterfaceDe<IPointDAttacheCanauxCommunication>(
        Creer<TPointDAttacheServeurTubesNommes>(Chemin(), 0x40080003, AModeDonnees, 255, 65536, 65536, 50, ""));
  }
  TRef<IPointDAttacheCanauxCommunication> ClientTube(uint32_t AMode = 0) const {
    return InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(Chemin(), 0xC0000000, AMode));
  }

  TDossierTemporaireEssai FDossier;
  TRef<IAttente> FAttente;
};

}  // namespace qv::test
