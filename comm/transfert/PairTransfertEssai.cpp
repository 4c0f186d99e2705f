// The data server of the two-process checks of the transfers: the test server of the network
// interlocutor, offering the transfer service over a transfer manager whose flow manager
// produces the file given with "--source" and writes what an upload brings into the file
// given with "--recu". It prints "PORT <port>" once listening and stops when its standard
// input closes (or after ten minutes).
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "comm/reseau/ReseauEssai_test.h"
#include "comm/transfert/ServiceGestionTransfertFlux.h"
#include "comm/transfert/TransfertEssai_test.h"
#include "platform/MinuterieBoucle.h"

namespace {

using namespace qv;

std::string Argument(int argc, char** argv, const char* ANom) {
  for (int I = 1; I + 1 < argc; ++I)
    if (std::strcmp(argv[I], ANom) == 0) return argv[I + 1];
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string LSource = Argument(argc, argv, "--source");
  const std::string LRecu = Argument(argc, argv, "--recu");
  platform::TBouclePrincipale LBoucle;
  try {
    test::TServeurReseauEssai LServeur(LBoucle);
    auto* LFlux = Creer<test::TGestionFluxEssai>(1024 * 1024);
    TRef<IGestionFlux> LGardeFlux(LFlux);
    LFlux->ProduireSource = [&LSource](TFlux& AStream) {
      std::ifstream LFichier(LSource, std::ios::binary);
      std::vector<char> LBloc(1 << 20);
      while (LFichier.read(LBloc.data(), static_cast<std::streamsize>(LBloc.size())) || LFichier.gcount() > 0)
        AStream.Ecrire(LBloc.data(), LFichier.gcount());
    };
    TRef<IGestionDeconnexions> LDeconnexions = InterfaceDe<IGestionDeconnexions>(Creer<TGestionDeconnexions>());
    TRef<IGestionnaireTransfertFluxServeur> LGestionnaire = InterfaceDe<IGestionnaireTransfertFluxServeur>(
        Creer<TGestionnaireTransfertFluxServeur>(TRef<IInterlocuteur>(LServeur.Interlocuteur.Get()), LDeconnexions, nullptr, nullptr,
                                                 nullptr, nullptr));
    LGestionnaire->AjouterGestionFlux(LGardeFlux);
    Creer<TServiceGestionTransfertFlux>(&LServeur.Interlocuteur->GetListeProxies(), LGestionnaire, LServeur.Interlocuteur.Get());
    std::cout << "PORT " << LServeur.Port() << std::endl;
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    platform::TMinuterieBoucle LVeille(LBoucle, 50, [&] {
      if (!LFlux->Recu.empty()) {
        std::ofstream(LRecu, std::ios::binary).write(reinterpret_cast<const char*>(LFlux->Recu.data()),
                                                     static_cast<std::streamsize>(LFlux->Recu.size()));
        LFlux->Recu.clear();
        std::cout << "RECU" << std::endl;
      }
      if (test::EntreeStandardFermee() || std::chrono::steady_clock::now() > LFin) LBoucle.Quitter();
    });
    LVeille.SetActive(true);
    LBoucle.Executer({});
    // The proxies hold the service, which holds the manager, which holds the interlocutor.
    LServeur.Interlocuteur->GetListeProxies().Vider();
    LGestionnaire = nullptr;
    LDeconnexions->Arreter();
    TSingletonTachesPlanifiees::Finaliser();
  } catch (const std::exception& E) {
    std::cerr << E.what() << std::endl;
    return 1;
  }
  return 0;
}
