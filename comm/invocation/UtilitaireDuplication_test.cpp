#include "comm/invocation/UtilitaireDuplication.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Exceptions.h"
#include "core/serialisation/InfoType.h"

namespace qv {
namespace essai_duplication {

QV_ENUMERATION(TypeSaison, Printemps, Ete, Automne, Hiver)
enum class TypeLarge : uint16_t { Zero, Un, Deux };
BOOST_DESCRIBE_ENUM(TypeLarge, Zero, Un, Deux)

namespace {

std::vector<std::string> Propositions(TNomCopie ANom, int ANombre) {
  std::vector<std::string> L;
  for (int I = 0; I < ANombre; ++I) L.push_back(ANom.ProchainNomDestination());
  return L;
}

TEST(NomCopie, PropositionsSuccessives) {
  struct Cas {
    const char* Nom;
    int32_t TailleMaxi;
    bool UniquementNumero, CommencerParNomIdentique;
    std::vector<std::string> Attendu;
  };
  const Cas LCas[] = {
      {"Cours", 100, false, true, {"Cours", "Cours - Copie", "Cours - Copie (2)", "Cours - Copie (3)"}},
      {"Cours", 100, false, false, {"Cours - Copie", "Cours - Copie (2)"}},
      {"Salle", 100, true, false, {"Salle (1)", "Salle (2)"}},
      {"Mathématiques", 14, false, false, {"Mathém - Copie", "Ma - Copie (2)"}},
      {"Mathématiques", 11, false, false, {"", ""}},  // below the suffix and 4
      {"", 100, false, false, {""}},
      {"  Nom  ", 100, false, false, {"Nom   - Copie"}},
      {"Ab 😀cd", 12, false, false, {"Ab  - Copie"}},  // no half of a surrogate pair is kept
      {"Ab", 12, false, false, {"Ab - Copie", "- Copie (2)"}},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const TNomCopie N = TNomCopie::Create(C.Nom, "/dossier/", ".txt", C.TailleMaxi, 20, C.UniquementNumero,
                                          C.CommencerParNomIdentique);
    EXPECT_EQ(Propositions(N, static_cast<int>(C.Attendu.size())), C.Attendu);
  }
}

TEST(NomCopie, EssaisComptesEtSuffixeTropLong) {
  TNomCopie N;
  N.Init("Ab", "", "", 12, 3, false, true);
  EXPECT_EQ(N.ProchainNomDestination(), "Ab");
  EXPECT_FALSE(N.NombreMaximalEssaiAtteint());  // the name itself is no attempt
  N.ProchainNomDestination();
  N.ProchainNomDestination();
  EXPECT_FALSE(N.NombreMaximalEssaiAtteint());
  N.ProchainNomDestination();
  EXPECT_TRUE(N.NombreMaximalEssaiAtteint());
  // From attempt 10, " - Copie (10)" alone passes 12 units: no name, rather than a longer one.
  N.FEssai = 9;
  EXPECT_EQ(N.ProchainNomDestination(), "");
}

TEST(EnumereEnEntier, ValeursEtRefus) {
  TypeSaison S = Automne;
  EXPECT_EQ(EnumereEnEntierFonction(&S, InfoType<TypeSaison>()), 2);
  const uint8_t LHors = 4;
  EXPECT_THROW(EnumereEnEntierFonction(&LHors, InfoType<TypeSaison>()), ERangeError);
  const TypeLarge L = TypeLarge::Deux;
  int32_t E = -1;
  EnumereEnEntier(E, &L, InfoType<TypeLarge>());
  EXPECT_EQ(E, 2);
  const TEnsemble<TypeSaison, Hiver> LEnsemble{Ete};
  try {
    EnumereEnEntier(E, &LEnsemble, InfoType<TEnsemble<TypeSaison, Hiver>>());
    ADD_FAILURE();
  } catch (const EConvertError& X) {
    EXPECT_STREQ(X.what(), "AValeur doit être un énuméré ou un ensemble");
  }
  const int32_t LEntier = 1;
  EXPECT_THROW(EnumereEnEntierFonction(&LEntier, InfoType<int32_t>()), EConvertError);
}

QV_ENUMERATION(TypeGrand, G0, G1, G2, G3, G4, G5, G6, G7, G8, G9, G10, G11, G12, G13, G14, G15, G16, G17, G18, G19,
               G20, G21, G22, G23, G24, G25, G26, G27, G28, G29, G30, G31, G32, G33, G34, G35, G36, G37, G38, G39)

TEST(EnsembleEnCardinal, PremiersMembres) {
  EXPECT_EQ(EnsembleEnCardinal(TEnsemble<TypeSaison, Hiver>{Ete, Hiver}), 0b1010u);
  EXPECT_EQ(EnsembleEnCardinal(TEnsemble<TypeSaison, Hiver>{}), 0u);
  EXPECT_EQ(EnsembleEnCardinal(TEnsemble<TypeGrand, G39>{G0, G31, G32, G39}), 0x80000001u);
}

}  // namespace
}  // namespace essai_duplication
}  // namespace qv
