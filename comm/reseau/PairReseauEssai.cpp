// The peer of the checks made from another process: a data server with its network
// interlocutor offering the test service, on an ephemeral loopback port. It prints
// "PORT <port>" once listening and "IDENT <n>" for each connection identified, and stops when
// its standard input closes (or after a minute). "--cle {GUID}" replaces the fixed key of
// the channels.
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>

#include "comm/reseau/ReseauEssai_test.h"
#include "core/crypto/ParametresCles.h"
#include "platform/MinuterieBoucle.h"

namespace {

using namespace qv;

struct TTemoin {
  void SurIdent(int32_t AIdent, const std::string&) { std::cout << "IDENT " << AIdent << std::endl; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--cle") == 0) {
    TypeParametresCles L = ParametresCles();
    L.CleCanalParDefaut = TGUID::De(argv[2]);
    DefinirParametresCles(L);
  }
  platform::TBouclePrincipale LBoucle;
  try {
    test::TServeurReseauEssai LServeur(LBoucle);
    TTemoin LTemoin;
    LServeur.Objet->GetGestionnaireEvenements().GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Abonner(
        TEvenementIdentConnexionAttribueEtPropage{TEvenementIdentConnexionAttribueEtPropage::De<&TTemoin::SurIdent>(&LTemoin)});
    std::cout << "PORT " << LServeur.Port() << std::endl;
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    platform::TMinuterieBoucle LVeille(LBoucle, 50, [&] {
      if (test::EntreeStandardFermee() || std::chrono::steady_clock::now() > LFin) LBoucle.Quitter();
    });
    LVeille.SetActive(true);
    LBoucle.Executer({});
    LServeur.Objet->GetGestionnaireEvenements().GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Desabonner(
        TEvenementIdentConnexionAttribueEtPropage{TEvenementIdentConnexionAttribueEtPropage::De<&TTemoin::SurIdent>(&LTemoin)});
  } catch (const std::exception& E) {
    std::cerr << E.what() << std::endl;
    return 1;
  }
  return 0;
}
