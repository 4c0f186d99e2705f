#include "core/base/vocabulary/RegleVocabulaire.h"

#include <gtest/gtest.h>

// Every unit together: their value names must not collide in the one namespace.
#include "core/base/vocabulary/Administration.h"
#include "core/base/vocabulary/AutorisationProfesseur.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/FormatDuree.h"
#include "core/base/vocabulary/Http.h"
#include "core/base/vocabulary/ImportExport.h"
#include "core/base/vocabulary/Messagerie.h"
#include "core/base/vocabulary/Notation.h"
#include "core/base/vocabulary/Personnes.h"
#include "core/base/vocabulary/Questionnaire.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/base/ClasseFinalisable.h"
#include "core/serialisation/InfoType.h"

namespace qv {
namespace {

// Singletons (the cryptographic context among them) are finalised before the program's
// static objects go: which of those goes first depends on the link order of this binary.
class TFinalisationSingletons : public ::testing::Environment {
public:
  void TearDown() override {
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
  }
};
[[maybe_unused]] const auto* const GFinalisation = ::testing::AddGlobalTestEnvironment(new TFinalisationSingletons);

QV_ENUMERATION(TypeEssaiTrois, ET_Premier, ET_Deuxieme, ET_Troisieme)
using TypeEssaisTrois = TEnsembleDe<TypeEssaiTrois>;
constexpr std::string_view CTextesEssai[] = {"Un", "Deux", "Trois"};

TEST(RegleVocabulaire, EnsembleEtCardinal) {
  EXPECT_EQ(EnsembleEnCardinal(TypeEssaisTrois{}), 0u);
  EXPECT_EQ(EnsembleEnCardinal(TypeEssaisTrois{ET_Premier, ET_Troisieme}), 5u);
  // The second byte of the number does not fit a one-byte set and is dropped.
  EXPECT_EQ(CardinalEnEnsemble<TypeEssaisTrois>(0x105), (TypeEssaisTrois{ET_Premier, ET_Troisieme}));
  // Bits beyond the last value stay, so the number comes back whole.
  const auto LHaut = CardinalEnEnsemble<TypeEssaisTrois>(0xF8);
  EXPECT_TRUE(LHaut.Octets()[0] == 0xF8 && !LHaut.Contient(ET_Premier));
  EXPECT_EQ(TMethodesEnsemble<TypeEssaisTrois>::EnsembleEnCardinal(LHaut), 0xF8u);
  // Wide sets hand over only their low four bytes.
  TypeListeErreursCAS LCas{eCAS_IdentifiantSAML, eEduConnect_ErreurVexor};
  EXPECT_EQ(TMethodesEnsemble<TypeListeErreursCAS>::EnsembleVersCardinal(LCas), 2u);
}

TEST(RegleVocabulaire, TextesDesValeursEtDesEnsembles) {
  EXPECT_EQ(TexteDeValeur(ET_Deuxieme, CTextesEssai), "Deux");
  EXPECT_EQ(TexteDeValeur(static_cast<TypeEssaiTrois>(7), CTextesEssai, "???"), "???");
  EXPECT_EQ(ValeurDeTexte<TypeEssaiTrois>("Trois", CTextesEssai), ET_Troisieme);
  EXPECT_EQ(ValeurDeTexte<TypeEssaiTrois>("trois", CTextesEssai), ET_Premier);
  EXPECT_EQ(IdentifiantDeValeur(ET_Deuxieme), "ET_Deuxieme");
  EXPECT_EQ(IdentifiantDeValeur(static_cast<TypeEssaiTrois>(9)), "");
  TypeEssaisTrois LEnsemble;
  LEnsemble.Inclure(ET_Troisieme);
  LEnsemble.Inclure(ET_Premier);
  const auto LTexte = [](TypeEssaiTrois A) { return TexteDeValeur(A, CTextesEssai); };
  EXPECT_EQ(TexteDEnsemble(LEnsemble, LTexte), "Un, Trois");
  EXPECT_EQ(TexteDEnsemble(TypeEssaisTrois{}, LTexte), "");
}

// What the formatters see of a vocabulary type: value names, bounds and set widths.
TEST(RegleVocabulaire, DescriptionsDesTypes) {
  const TInfoType& LMode = InfoType<TypeModeDeconnexionApplicatif>();
  ASSERT_EQ(LMode.Noms.size(), 12u);
  EXPECT_EQ(LMode.Noms[10], "MDA_ServeurNonConnecteAuControleur");
  EXPECT_EQ(LMode.Stockage, otUByte);
  EXPECT_EQ(InfoType<TypeListeErreursCAS>().TailleMemoire, 8u);
  EXPECT_EQ(InfoType<TypeParametresSecuriteClientServeur>().TailleMemoire, 2u);
  EXPECT_EQ(InfoType<TypeAcces>().Noms[2], "Consultation");
  EXPECT_EQ(sizeof(TypeAcces), 1u);
}

}  // namespace
}  // namespace qv
