// QvServer, the data server.
#include <cstdio>
#include <exception>
#include <string>

#include "app/framework/ApplicationVexor.h"
#include "app/framework/InformationApplication.h"
#include "core/base/Objet.h"
#include "users/login/ParametresDelegationWsFed.h"

namespace {

// Until the program's own application object exists, a console run that only says it started.
class TApplicationProvisoire : public qv::TApplicationVexorConsole {
public:
  using TApplicationVexorConsole::TApplicationVexorConsole;
  void Executer() override { std::printf("QvServer%s : démarré.\n", Version().c_str()); }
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
