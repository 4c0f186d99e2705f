// QvServer, the data server: the mode chosen from the command line is run through its
// application object, and the process ends with the exit code the run left.
#include <cstdio>
#include <exception>

#include "app/framework/ApplicationVexor.h"
#include "app/server/CreerApplication.h"
#include "core/base/Objet.h"
#include "users/login/ParametresDelegationWsFed.h"

int main() {
  try {
    // Delegation settings read back from a stream are made by the instanciers of their class.
    const auto LClassesDelegation = qv::DeclarerClassesParametresDelegation();
    qv::TApplicationVexor* LApplication = qv::CreerApplication();
    try {
      LApplication->Execute();
    } catch (...) {
      qv::TObjet::Liberer(LApplication);
      throw;
    }
    qv::TObjet::Liberer(LApplication);
    return qv::CodeSortieProcessus();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "QvServer : %s\n", E.what());
    return 1;
  }
}
