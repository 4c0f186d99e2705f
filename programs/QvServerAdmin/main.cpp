// QvServerAdmin, the administration console.
#include <cstdio>
#include <exception>

#include "app/framework/ApplicationVexor.h"
#include "app/framework/InformationApplication.h"
#include "core/base/Objet.h"

int main() {
  try {
    qv::TApplicationVexor* LApplication = qv::Creer<qv::TApplicationVexor>(
        qv::InterfaceDe<qv::IInformationApplication>(qv::Creer<qv::TInformationApplicationCommuneVexor>(
            qv::PVX_QV, qv::DIZ_AdminServeurDonnees, true, qv::FRANCE, qv::SEN_Aucune)));
    std::printf("QvServerAdmin 2026 : démarré.\n");
    qv::TObjet::Liberer(LApplication);
    std::printf("QvServerAdmin 2026 : arrêté.\n");
    return 0;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "QvServerAdmin : %s\n", E.what());
    return 1;
  }
}
