// What the comparisons with an independent Python model share: the seed and the number of
// cases (QV_GRAINE replays a seed, QV_CAS_ALEATOIRES sets the number), and the run of the
// model over one input line per case, each output line compared with our answer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/serialisation/OutilExterne_test.h"

namespace qv::test {

inline uint32_t EntierEnvironnement(const char* ANom, uint32_t ADefaut) {
  const char* V = std::getenv(ANom);
  return V && *V ? static_cast<uint32_t>(std::strtoul(V, nullptr, 10)) : ADefaut;
}

struct TParametresModele {
  explicit TParametresModele(uint32_t ANombreParDefaut)
      : Graine(EntierEnvironnement("QV_GRAINE", std::random_device{}())),
        Nombre(EntierEnvironnement("QV_CAS_ALEATOIRES", ANombreParDefaut)) {}
  // To print on failure.
  std::string Trace() const {
    return "graine " + std::to_string(Graine) + " (QV_GRAINE=" + std::to_string(Graine) + " pour rejouer)";
  }
  uint32_t Graine;
  uint32_t Nombre;
};

// Runs the script (a path below the source tree) over the cases and reports the first
// AEcartsMax differences, each case with the model's line and ours cut to ALongueur.
inline void ComparerAuModele(const std::string& AScript, const std::vector<std::string>& AEntrees,
                             const std::vector<std::string>& AReponses, int AEcartsMax = 5, size_t ALongueur = 400) {
  std::string LEntree;
  for (const std::string& X : AEntrees) LEntree += X + '\n';
  std::istringstream LSortie(ExecuterCommande("python3 " + std::string(std::getenv("QV_SOURCE_DIR")) + "/" + AScript, LEntree));
  std::string LLigne;
  size_t I = 0;
  int LEcarts = 0;
  for (; std::getline(LSortie, LLigne) && I < AReponses.size(); ++I) {
    if (LLigne == AReponses[I]) continue;
    ADD_FAILURE() << "cas " << I << " : " << AEntrees[I].substr(0, ALongueur) << "\n  modèle : " << LLigne.substr(0, ALongueur)
                  << "\n  nous   : " << AReponses[I].substr(0, ALongueur);
    if (++LEcarts == AEcartsMax) return;
  }
  EXPECT_EQ(I, AReponses.size());
}

}  // namespace qv::test
