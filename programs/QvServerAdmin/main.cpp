// QvServerAdmin, the administration console.
#include <cstdio>
#include <exception>

#include "app/framework/ApplicationVexor.h"
#include "core/base/Objet.h"

int main() {
  try {
    qv::TApplicationVexor* LApplication = qv::Creer<qv::TApplicationVexor>(
        qv::TypeInformationsApplication{"QvServerAdmin", qv::FRANCE, "2026", qv::PVX_QV});
    std::printf("QvServerAdmin 2026 : démarré.\n");
    qv::TObjet::Liberer(LApplication);
    std::printf("QvServerAdmin 2026 : arrêté.\n");
    return 0;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "QvServerAdmin : %s\n", E.what());
    return 1;
  }
}
