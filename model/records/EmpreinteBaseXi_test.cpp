#include "model/records/EmpreinteBaseXi.h"

#include <gtest/gtest.h>

#include "core/crypto/OutilExterne_test.h"
#include "model/records/XiClientServeurEssai_test.h"

namespace qv {
namespace {
using namespace essai_cs;

// The digest python3 computes from the tables' idents (one list per table).
std::string EmpreintePython(const std::vector<std::vector<uint32_t>>& ATables) {
  std::string LListes = "[";
  for (const auto& T : ATables) {
    LListes += "[";
    for (uint32_t I : T) LListes += std::to_string(I) + ",";
    LListes += "],";
  }
  LListes += "]";
  const std::string LScript =
      "import hashlib,struct\n"
      "b=b''\n"
      "for t in " + LListes + ":\n"
      "  b+=b''.join(struct.pack('<I',i) for i in sorted(t) if i<4294967296-200000)+b'STBX'\n"
      "print(hashlib.sha256(b).hexdigest().upper(),end='')\n";
  return test::EnTexte(test::ExecuterOutil("python3 -", TypeOctets(LScript.begin(), LScript.end())));
}

TEST(EmpreinteBaseXi, TableVide) {
  TPtr<TTableSalles> LSalles(Creer<TTableSalles>());
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale({LSalles.get()}),
            test::EnTexte(test::ExecuterOutil("python3 -c \"import hashlib;print(hashlib.sha256(b'STBX').hexdigest().upper(),end='')\"")));
  EXPECT_EQ(ContenuIdentsBaseXi({LSalles.get()}), "TTableSalles\r\nFin de TTableSallesTTableSalles\r\n");
}

TEST(EmpreinteBaseXi, IdentsDesTablesSaufReserves) {
  TBaseEssai B;
  for (int I = 0; I < 5; ++I) B.Salle("s");
  ASSERT_TRUE(B.FSalles->SupprimerArticles(std::vector<uint32_t>{2}));
  B.FSalles->SetCompteurIdent(300);
  const uint32_t N = B.Salle("t");  // reuses number 2 with ident 301: ident order differs from number order
  EXPECT_EQ(N, 2u);
  B.FSalles->SetCompteurIdent(KPremierIdentReserve);  // a local article
  B.Salle("local");
  B.Cours({0, 0, 0, 0, gcSalle, 0, "c"});
  const std::string LAttendue = EmpreintePython({{1, 3, 4, 5, 301, KPremierIdentReserve + 1}, {1}, {}});
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(B.Tables()), LAttendue);
  // Reserved idents never change it.
  B.FSalles->SetCompteurIdent(0xFFFFFFF0u);
  B.Salle("local2");
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(B.Tables()), LAttendue);
  EXPECT_EQ(ContenuIdentsBaseXi({B.FCours.get()}), "TTableCours\r\n1\r\nFin de TTableCoursTTableCours\r\n");
}

}  // namespace
}  // namespace qv
