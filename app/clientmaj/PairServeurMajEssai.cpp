// The server the update-mode checks connect to, in a process of its own: a data server on an
// ephemeral loopback port whose host message announces the identity given on the command
// line: version, product genre, application kind and distribution country ("2024.1.0.5 4 5 0").
// It prints "PORT <port>" once listening and stops when its standard input closes.
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "comm/reseau/ReseauEssai_test.h"
#include "platform/MinuterieBoucle.h"

namespace {

using namespace qv;

class TIdentitePair : public test::TInformationApplicationEssai<> {
public:
  using TInformationApplicationEssai::TInformationApplicationEssai;
  TypeGenreApplicationVexor GetGenre() override { return Genre; }
  TypeGenreApplicationVexor Genre = DIZ_Controleur;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage : " << argv[0] << " <version> <produit> <genre> <pays>" << std::endl;
    return 2;
  }
  auto* LIdentite = Creer<TIdentitePair>("QvServer", static_cast<TypeProduitVexorSystemes>(std::atoi(argv[2])),
                                         static_cast<TypePaysDistribution>(std::atoi(argv[4])));
  TypeVersion::TryDepuisChaine(argv[1], LIdentite->Version);
  LIdentite->Genre = static_cast<TypeGenreApplicationVexor>(std::atoi(argv[3]));
  const TRef<IInformationApplication> LGarde = InterfaceDe<IInformationApplication>(LIdentite);
  platform::TBouclePrincipale LBoucle;
  try {
    test::TServeurReseauEssai LServeur(LBoucle, LGarde);
    std::cout << "PORT " << LServeur.Port() << std::endl;
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    platform::TMinuterieBoucle LVeille(LBoucle, 20, [&] {
      if (test::EntreeStandardFermee() || std::chrono::steady_clock::now() > LFin) LBoucle.Quitter();
    });
    LVeille.SetActive(true);
    LBoucle.Executer({});
  } catch (const std::exception& E) {
    std::cerr << E.what() << std::endl;
    return 1;
  }
  return 0;
}
