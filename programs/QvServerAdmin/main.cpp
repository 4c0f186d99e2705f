// QvServerAdmin, the administration console.
#include <cstdio>
#include <exception>
#include <string>

#include "app/framework/ApplicationVexor.h"
#include "app/framework/InformationApplication.h"
#include "core/base/Objet.h"

namespace {

// Until the program's own application object exists, a console run that only says it started.
class TApplicationProvisoire : public qv::TApplicationVexorConsole {
public:
  using TApplicationVexorConsole::TApplicationVexorConsole;
  void Executer() override { std::printf("QvServerAdmin%s : démarré.\n", Version().c_str()); }
  // The running version as its year and numbers: " 2024 - 1.0.0".
  std::string Version() { return InformationApplication()->NomAvecVersion(4, qv::ONV_SansNom); }
};

}  // namespace

int main() {
  try {
    auto* LApplication = qv::Creer<TApplicationProvisoire>(
        qv::InterfaceDe<qv::IInformationApplication>(qv::Creer<qv::TInformationApplicationCommuneVexor>(
            qv::PVX_QV, qv::DIZ_AdminServeurDonnees, true, qv::FRANCE, qv::SEN_Aucune)),
        nullptr, true);
    LApplication->Execute();
    const std::string LVersion = LApplication->Version();
    qv::TObjet::Liberer(LApplication);
    std::printf("QvServerAdmin%s : arrêté.\n", LVersion.c_str());
    return qv::CodeSortieProcessus();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "QvServerAdmin : %s\n", E.what());
    return 1;
  }
}
