#include "core/base/TracePngEcran.h"

#include <gtest/gtest.h>

#include "core/base/OptionsLibrairies.h"

namespace qv {
namespace {

TEST(TracePngEcran, EnregistreSeulementAvecLOptionEtSansDoublon) {
  TDebuggerListeImage::Vider();
  TDebuggerListeImage::TraceImgRessource("logo");
  EXPECT_TRUE(TDebuggerListeImage::Enregistres(TDebuggerListeImage::dtPng).IsEmpty());

  GOptionsLibrairies.EspionStructureVexor = true;
  TDebuggerListeImage::TraceImgRessource("logo");
  TDebuggerListeImage::TraceImgRessource("logo");
  TDebuggerListeImage::TraceImgRessource("");
  TDebuggerListeImage::TraceSystFontChar(std::string_view("\0", 1));
  TDebuggerListeImage::TraceSystFontChar("\xEF\x80\x81");
  TDebuggerListeImage::TraceTexteBrut("brut");
  GOptionsLibrairies = OptionsLibrairiesParDefaut();

  EXPECT_EQ(TDebuggerListeImage::Enregistres(TDebuggerListeImage::dtPng).Items(), std::vector<std::string>{"logo"});
  EXPECT_EQ(TDebuggerListeImage::Enregistres(TDebuggerListeImage::dtSystChar).Items(), std::vector<std::string>{"\xEF\x80\x81"});
  EXPECT_EQ(TDebuggerListeImage::Enregistres(TDebuggerListeImage::dtTextBrut).Items(), std::vector<std::string>{"brut"});
  TDebuggerListeImage::Vider();
}

}  // namespace
}  // namespace qv
