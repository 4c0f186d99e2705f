#include "core/base/vocabulary/LicenceMaileva.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(LicenceMaileva, EtatDuContrat) {
  constexpr TDateTime LMaintenant = 46000.5;
  struct Cas {
    int32_t Code;
    double JoursRestants;
    TypeEtatLicenceMaileva Attendu;
  };
  for (const Cas& C : {Cas{0, 5, ELM_ContratBientotExpire}, Cas{0, 30, ELM_ContratEnCours}, Cas{0, 9.9, ELM_ContratBientotExpire},
                       Cas{0, 10, ELM_ContratEnCours}, Cas{0, 0, ELM_ContratBientotExpire},
                       // Ended, however long ago: expired, never running.
                       Cas{0, -0.1, ELM_ContratExpire}, Cas{0, -30, ELM_ContratExpire},
                       Cas{1, 30, ELM_NonInscrit}, Cas{2, 30, ELM_ServiceSuspendu}, Cas{3, 30, ELM_ContratExpire},
                       Cas{4, 30, ELM_NonAutorise}, Cas{5, 30, ELM_ErreurDeVerification},
                       Cas{-1, 30, ELM_ErreurDeVerification}})
    EXPECT_EQ(EtatContratMaileva(C.Code, LMaintenant + C.JoursRestants, LMaintenant), C.Attendu)
        << C.Code << " " << C.JoursRestants;
}

}  // namespace
}  // namespace qv
