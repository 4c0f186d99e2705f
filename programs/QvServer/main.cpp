// QvServer, the data server.
#include <cstdio>
#include <exception>
#include <string>

#include "app/framework/ApplicationVexor.h"
#include "app/framework/AttenteApplicationVcl.h"
#include "app/framework/InformationApplication.h"
#include "comm/reseau/ServeurReseau.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Objet.h"
#include "platform/BouclePrincipale.h"
#include "platform/SignauxConsole.h"
#include "users/login/ParametresDelegationWsFed.h"

namespace {

// Until the program's own application object exists, a console run that listens on the
// loopback (the switch "Port", else the embedded default) until a stop signal.
class TApplicationProvisoire : public qv::TApplicationVexorConsole {
public:
  using TApplicationVexorConsole::TApplicationVexorConsole;
  void Executer() override {
    qv::platform::TBouclePrincipale LBoucle;
    std::string LPort;
    const auto LReseau = qv::InstallerServeurReseau(
        LBoucle, InformationApplication(), qv::InterfaceDe<qv::IAttente>(qv::Creer<qv::TAttenteApplicationVcl>(LBoucle)), "127.0.0.1",
        qv::TLigneDeCommande::ValeurParam("Port", LPort) ? static_cast<uint16_t>(std::stoul(LPort)) : qv::KPortServeurDonneesParDefaut,
        nullptr);
    qv::platform::DefinirGestionnaireSignauxConsole([&LBoucle](uint32_t) {
      LBoucle.Poster([&LBoucle] { LBoucle.Quitter(); });
      return true;
    });
    std::printf("QvServer%s : démarré sur le port %u.\n", Version().c_str(), static_cast<unsigned>(LReseau->Serveur->PortEcoute()));
    std::fflush(stdout);
    LBoucle.Executer({});
    qv::platform::DefinirGestionnaireSignauxConsole({});
  }
  // The running version as its year and numbers: " 2024 - 1.0.0".
  std::string Version() { return InformationApplication()->NomAvecVersion(4, qv::ONV_SansNom); }
};

}  // namespace

int main() {
  try {
    // Delegation settings read back from a stream are made by the instanciers of their class.
    const auto LClassesDelegation = qv::DeclarerClassesParametresDelegation();
    auto* LApplication = qv::Creer<TApplicationProvisoire>(
        qv::InterfaceDe<qv::IInformationApplication>(qv::Creer<qv::TInformationApplicationCommuneVexor>(
            qv::PVX_QV, qv::DIZ_ServeurDonnees, true, qv::FRANCE, qv::SEN_Aucune)),
        nullptr, true);
    LApplication->Execute();
    const std::string LVersion = LApplication->Version();
    qv::TObjet::Liberer(LApplication);
    std::printf("QvServer%s : arrêté.\n", LVersion.c_str());
    return qv::CodeSortieProcessus();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "QvServer : %s\n", E.what());
    return 1;
  }
}
