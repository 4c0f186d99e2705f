// QvServer, the data server.
#include <cstdio>
#include <exception>

#include "app/framework/ApplicationVexor.h"
#include "app/framework/InformationApplication.h"
#include "core/base/Objet.h"

namespace {

// Until the program's own application object exists, a console run that only says it started.
class TApplicationProvisoire : public qv::TApplicationVexorConsole {
public:
  using TApplicationVexorConsole::TApplicationVexorConsole;
  void Executer() override { std::printf("QvServer 2026 : démarré.\n"); }
};

}  // namespace

int main() {
  try {
    auto* LApplication = qv::Creer<TApplicationProvisoire>(
        qv::InterfaceDe<qv::IInformationApplication>(qv::Creer<qv::TInformationApplicationCommuneVexor>(
            qv::PVX_QV, qv::DIZ_ServeurDonnees, true, qv::FRANCE, qv::SEN_Aucune)),
        nullptr, true);
    LApplication->Execute();
    qv::TObjet::Liberer(LApplication);
    std::printf("QvServer 2026 : arrêté.\n");
    return qv::CodeSortieProcessus();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "QvServer : %s\n", E.what());
    return 1;
  }
}
