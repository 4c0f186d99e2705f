#include "comm/invocation/JournalInvocationsServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "comm/invocation/TraceFormatEchanges.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AFichier) {
  std::ifstream L(AFichier, std::ios::binary);
  std::stringstream S;
  S << L.rdbuf();
  return S.str();
}

class Journaux : public ::testing::Test {
protected:
  Journaux() { fs::create_directories(Dossier); }
  ~Journaux() override { fs::remove_all(Dossier); }
  fs::path Dossier = fs::temp_directory_path() / ("qv_journal_invocations_" + TGUID::Nouveau().EnChaine());
};

// Python reads the daily file back: a line for each call, exception and information, in
// order, the exception's bracket naming its class, service, method and word.
TEST_F(Journaux, EachLineAsPythonReadsItFromTheDailyFile) {
  const TGUID LService = TGUID::De("{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");
  {
    TRef<IJournalInvocationsServices> L = CreerJournalInvocationsServices(Dossier.string() + "/", nullptr);
    L->JournaliserInvocation("IServiceCours", "Placer");
    L->JournaliserException(EArgumentInvalide(""), LService, 3, 0x2004);
    L->JournaliserException(Exception("Refusé"), LService, 4, -1);
    L->JournaliserInformation("session 7");
  }
  const fs::path LDossier = Dossier / "Journaux" / "InvocationsServicesBase";
  ASSERT_TRUE(fs::is_directory(LDossier));
  const std::string LScript =
      "import sys,os,re,json\n"
      "d=sys.argv[1]\n"
      "f=[x for x in os.listdir(d) if re.fullmatch(r'\\d{4}-\\d\\d-\\d\\d\\.log',x)]\n"
      "t=open(os.path.join(d,f[0]),encoding='utf-8-sig',newline='').read()\n"
      "l=[re.fullmatch(r'\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z (.*)',x).group(1) for x in t.split('\\r\\n') if x]\n"
      "print(json.dumps([len(f)]+l,ensure_ascii=False))\n";
  const test::TypeOctets LSortie = test::ExecuterOutil("python3 -c \"$(cat)\" " + LDossier.string(),
                                                        test::TypeOctets(LScript.begin(), LScript.end()));
  EXPECT_EQ(std::string(LSortie.begin(), LSortie.end()),
            "[1, \"Service invoqué : IServiceCours.Placer\", "
            "\"[EArgumentInvalide - {0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}, 3 - 00002004] \", "
            "\"[Exception - {0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}, 4 - FFFFFFFF] Refusé\", "
            "\"Information complémentaire : session 7\"]\n");
}

// The client's exchange trace: switched on it writes its control line then the separator,
// switched off only the control line.
TEST_F(Journaux, TheClientTraceMarksEachSwitchOn) {
  const fs::path LFichier = Dossier / "FormatEchanges.traces";
  TTraceFormatEchangesClientTCP L(LFichier.string());
  EXPECT_EQ(L.NomTrace(), "TraceFormatEchangesClient");
  struct Cas {
    int32_t Niveau;
    std::vector<std::string> Lignes;
  };
  for (const Cas& C : {Cas{1, {"Trace activée (1).", KLigneSeparationTraceFormatEchanges}}, Cas{0, {"Trace désactivée."}}}) {
    const size_t LAvant = Lire(LFichier).size();
    L.Activer(C.Niveau);
    const std::string LNouveau = Lire(LFichier).substr(LAvant);
    // One dated line each, in this order.
    EXPECT_EQ(static_cast<size_t>(std::count(LNouveau.begin(), LNouveau.end(), '\n')), C.Lignes.size()) << LNouveau;
    size_t P = 0;
    for (const std::string& X : C.Lignes) {
      P = LNouveau.find(X, P);
      ASSERT_NE(P, std::string::npos) << X << " in " << LNouveau;
    }
  }
}

}  // namespace
}  // namespace qv
