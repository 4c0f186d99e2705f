// QvServer, the data server.
#include <cstdio>
#include <exception>

#include "app/framework/ApplicationVexor.h"
#include "core/base/Objet.h"

int main() {
  try {
    qv::TApplicationVexor* LApplication = qv::Creer<qv::TApplicationVexor>(
        qv::TypeInformationsApplication{"QvServer", qv::FRANCE, "2026", qv::PVX_QV});
    std::printf("QvServer 2026 : démarré.\n");
    qv::TObjet::Liberer(LApplication);
    std::printf("QvServer 2026 : arrêté.\n");
    return 0;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "QvServer : %s\n", E.what());
    return 1;
  }
}
