#include "platform/InfosSysteme.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(InfosSysteme, RestrictionsDefiniesUneFoisEtToutesFausses) {
  InitialiserRestrictionsApiWindows();
  InitialiserRestrictionsApiWindows();
  const TypeRestrictionsApiWindows& L = RestrictionsApiWindows();
  EXPECT_TRUE(L.Definies);
  EXPECT_FALSE(L.UrlEscapeAnsi || L.Preferer64bits || L.SansSupportHttpApi || L.ServicesSansConsole || L.SansSupportSni);
  EXPECT_EQ(L.InformationsComplementairesUserAgent, "");
}

TEST(InfosSysteme, DescriptionDuSysteme) {
  struct TCas {
    const char* Machine;
    const char* Release;
    const char* Architecture;
    const char* Version;
  };
  const std::string LOsRelease = "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n";
  for (const TCas& C : {TCas{"x86_64", "6.1.0-18-amd64", "PROCESSOR_ARCHITECTURE_AMD64", "6.1.0"},
                        TCas{"aarch64", "5.15.0", "0000000C", "5.15.0"}, TCas{"i686", "4.19", "PROCESSOR_ARCHITECTURE_INTEL", "4.19"},
                        TCas{"riscv64", "6.8.12+rpt", "0000FFFF", "6.8.12"}}) {
    TypeInfoOS L;
    L.RemplirDepuis(C.Machine, C.Release, LOsRelease);
    EXPECT_EQ(L.ProcesseurArchitecture, C.Architecture);
    EXPECT_EQ(L.EnChaine(), std::string("Version=") + C.Version + ";ServicePack=Debian GNU/Linux 12 (bookworm);Type=VER_NT_SERVER;"
                                                                  "ArchitectureProcesseur=" + C.Architecture);
  }
  TypeInfoOS L;
  L.RemplirDepuis("x86_64", "6.1", "");
  L.InformationsComplementaires = "WINE";
  EXPECT_EQ(L.EnChaine(), "Version=6.1;ServicePack=;Type=VER_NT_SERVER;ArchitectureProcesseur=PROCESSOR_ARCHITECTURE_AMD64;"
                          "RestrictionsApiWindows=WINE");
  EXPECT_EQ(InfosOSEnChaine().rfind("Version=", 0), 0u);
  EXPECT_FALSE(InfosOS().ProcesseurArchitecture.empty());
}

}  // namespace
}  // namespace qv
