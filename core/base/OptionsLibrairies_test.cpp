#include "core/base/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <type_traits>

namespace qv {
namespace {

// Walks every leaf field of an options record, with its dotted path.
template <class T, class F>
void ParcourirFeuilles(const T& AValeur, const std::string& APrefixe, F&& AVisiteur) {
  using LMembres = boost::describe::describe_members<T, boost::describe::mod_public>;
  boost::mp11::mp_for_each<LMembres>([&](auto D) {
    const auto& LChamp = AValeur.*D.pointer;
    using TChamp = std::decay_t<decltype(LChamp)>;
    const std::string LChemin = APrefixe.empty() ? D.name : APrefixe + "." + D.name;
    if constexpr (boost::describe::has_describe_members<TChamp>::value)
      ParcourirFeuilles(LChamp, LChemin, AVisiteur);
    else
      AVisiteur(LChemin);
  });
}

TEST(OptionsLibrairies, ChaqueOptionADescriptionEtDefaut) {
  int LNombre = 0;
  ParcourirFeuilles(OptionsLibrairiesParDefaut(), "", [&](const std::string& AChemin) {
    ++LNombre;
    const DeclOption* D = DescriptionOptionLibrairie(AChemin);
    ASSERT_NE(D, nullptr) << AChemin;
    EXPECT_FALSE(D->FDescription.empty()) << AChemin;
  });
  EXPECT_EQ(LNombre, 48);
  EXPECT_EQ(NomOptionsLibrairies().FDescription, "Options Librairies");

  const TypeOptionsLibrairies& O = GOptionsLibrairies;
  EXPECT_TRUE(O.ComparaisonsParIcu);
  EXPECT_FALSE(O.EspionStructureVexor);
  EXPECT_EQ(O.xi.decalagenumeros, cDecalageAucun);
  EXPECT_TRUE(O.xi.IgnoreCheckCurrent);
  EXPECT_EQ(O.xi.SeuilSuppressionMultiple, 20);
  EXPECT_EQ(O.resultatbase.profondeurpileappels, -1);
  EXPECT_EQ(O.reseau.TaillePaquetsFlux, 64u);
  EXPECT_EQ(O.reseau.TailleMaxMessageFlux, 524'288'000);
  EXPECT_EQ(O.Interlocuteur.DelaiAttenteMax, 30000);
  EXPECT_EQ(O.DureeValiditeTokenSAV, 10080);
  EXPECT_EQ(O.GuiVexor.DelaiEditabiliteDoubleClicMultilignes, 160u);
  EXPECT_EQ(DescriptionOptionLibrairie("xi.IgnoreCheckCurrent")->FDescription,
            "ignore interdiction usage article \"courant\"");
  EXPECT_EQ(DescriptionOptionLibrairie("inconnue"), nullptr);
}

}  // namespace
}  // namespace qv
