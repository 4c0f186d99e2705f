#include "base/requetes/RequetesVisuCP_CalculMoyenne.h"

#include <gtest/gtest.h>

#include "base/requetes/RequetesCalculMoyenneEssai_test.h"
#include "core/base/Langues.h"

namespace qv {
namespace {

using namespace test;

struct Francais {
  Francais() { DefinirLanguesPrefereesProcessus({0x040C}); }
  ~Francais() { DefinirLanguesPrefereesProcessus({}); }
};

TEST(TextesMoyennes, DecimalesSelonLaPrecision) {
  Francais F;
  TRequetesMoyenneEssai Q;
  TRequetesVisuCPCalculMoyenne V(&Q);
  const std::pair<int32_t, int32_t> LCas[] = {{1, 0}, {2, 1}, {4, 1}, {5, 1}, {10, 1}, {20, 2}, {50, 2}, {100, 2}, {1000, 3}};
  for (const auto& [LPrecision, LDecimales] : LCas) {
    Q.InvPrecision = LPrecision;
    EXPECT_EQ(V.NombreDecimales(), LDecimales) << LPrecision;
  }
  Q.InvPrecision = 100;
  EXPECT_EQ(V.FormatMasque(true, false), "0.00");
  EXPECT_EQ(V.FormatMasque(false, false), "0.##");
  EXPECT_EQ(V.FormatMasque(true, true), "00.00");
  EXPECT_EQ(V.TexteNote(12.5, false, false, true, false), "12,50");
  EXPECT_EQ(V.TexteNote(12.5, false, false, false, false), "12,5");
  EXPECT_EQ(V.TexteNote(12, false, false, false, false), "12");
  EXPECT_EQ(V.TexteNote(7.25, true, false, true, false), "07,25");
  Q.InvPrecision = 10;
  EXPECT_EQ(V.TexteMoyenne(12.25, true), "12,3");
  Q.InvPrecision = 1;
  EXPECT_EQ(V.TexteMoyenne(12.0, true), "12");
}

TEST(TextesMoyennes, CodesEtFelicitations) {
  Francais F;
  TRequetesMoyenneEssai Q;
  TRequetesVisuCPCalculMoyenne V(&Q);
  struct Cas {
    TypeNote Note;
    bool Courts, NC;
    const char* Texte;
  } const LCas[] = {
      {Absent, false, false, "Abs"},        {Absent, true, false, "AB"},      {AbsentZero, false, false, "Abs*"},
      {AbsentZero, true, false, "AB"},      {NonNote, false, false, "N.Not"}, {NonNote, false, true, "NC"},
      {NonNote, true, true, "NN"},          {NonRenduZero, false, false, "N.Rdu*"}, {Masquee, false, false, "xx,xx"},
      {Vide, false, false, ""},             {Felicitations, false, false, "20,00"},
  };
  for (const Cas& C : LCas) EXPECT_EQ(V.TexteNote(C.Note, false, C.Courts, true, C.NC), C.Texte);
  Q.PlusActivee = true;
  EXPECT_EQ(V.TexteNote(Felicitations, false, false, true, false), "20,00+");
  EXPECT_EQ(V.TexteMoyenne(Absent, true), "");
  EXPECT_EQ(V.TexteMoyenne(Masquee, true), "xx,xx");
}

TEST(TextesMoyennes, SeparateurDeLaLanguePreferee) {
  TRequetesMoyenneEssai Q;
  TRequetesVisuCPCalculMoyenne V(&Q);
  DefinirLanguesPrefereesProcessus({0x0409});
  EXPECT_EQ(V.TexteNote(12.5, false, false, true, false), "12.50");
  DefinirLanguesPrefereesProcessus({0x040C});
  EXPECT_EQ(V.TexteNote(12.5, false, false, true, false), "12,50");
  DefinirLanguesPrefereesProcessus({});
}

}  // namespace
}  // namespace qv
