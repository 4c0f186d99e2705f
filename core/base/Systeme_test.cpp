#include "core/base/Systeme.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "core/base/ObjetInterfacable.h"

namespace qv {
namespace {

TEST(Systeme, MemoirePrivee) {
  const uint64_t LAvant = TMemory::ProcessMemory();
  EXPECT_GT(LAvant, 0u);
  const size_t LTaille = 64u << 20;
  std::unique_ptr<char[]> LBloc(new char[LTaille]);
  std::memset(LBloc.get(), 1, LTaille);
  EXPECT_GE(TMemory::ProcessMemory(), LAvant + LTaille / 2);
}

TEST(Systeme, SeparateurDateEtVolumes) {
  EXPECT_EQ(SeparateurDate(), u'/');
  TVXFormatSettings::ParametresDeduitsDeListeLangues();
  EXPECT_EQ(SeparateurDate(), u'/');

  EXPECT_EQ(TVXPartition::GetVolumeInformation(""), 0u);
  EXPECT_FALSE(TVXPartition::EstDisqueDistant(""));
  EXPECT_TRUE(TVXPartition::EstDisqueDistant("/chemin/qui/n/existe/pas"));
  EXPECT_EQ(TVXPartition::GetVolumeInformation("/chemin/qui/n/existe/pas"), 0u);
  EXPECT_EQ(TVXPartition::GetVolumeInformation("/proc"), TVXPartition::GetVolumeInformation("/proc/self"));
}

class TGestionnaire : public TAvecInterfaces<TObjetInterfacable, IGestionnaireSignauxConsole> {
public:
  TGestionnaire() : TAvecInterfaces(true) {}
  bool TraiterSignalConsole(uint32_t ACode) override {
    Code = ACode;
    Recus.fetch_add(1);
    return true;
  }
  std::atomic<uint32_t> Code{99};
  std::atomic<int> Recus{0};
};

TEST(Systeme, SignauxConsoleRoutesAuGestionnaire) {
  TRef<TGestionnaire> LGestionnaire(Creer<TGestionnaire>());
  DefinirGestionnaireSignauxConsole(LGestionnaire.Get());
  raise(SIGHUP);
  for (int I = 0; I < 200 && LGestionnaire->Recus == 0; ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(LGestionnaire->Recus, 1);
  EXPECT_EQ(LGestionnaire->Code, CTRL_CLOSE_EVENT);
  DefinirGestionnaireSignauxConsole(nullptr);
  struct sigaction LAction {};
  sigaction(SIGHUP, nullptr, &LAction);
  EXPECT_EQ(LAction.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace qv
