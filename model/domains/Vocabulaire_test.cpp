#include "model/domains/Vocabulaire.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qv {
namespace {

TEST(Vocabulaire, GenresDeFamilles) {
  TypeGenreFamilles G;
  EXPECT_EQ(TexteEnGenreFamille("gf_matieres"), GF_Matieres);
  EXPECT_FALSE(EssayerTexteEnGenreFamille("gf_matieres", G));
  EXPECT_TRUE(EssayerTexteEnGenreFamille("GF_Matieres", G));
  EXPECT_EQ(G, GF_Matieres);
  EXPECT_TRUE(EssayerTexteEnGenreFamille("GF_GroupeUtilisateurs", G));
  EXPECT_EQ(G, GF_GroupeUtilisateurs);
  EXPECT_EQ(GenresFamillesEnTexte({GF_Cours, GF_Matieres}), "GF_Matieres, GF_Cours");
  uint32_t LBits;
  std::memcpy(&LBits, GenresFamillesHorsCours().Octets().data(), 4);
  EXPECT_EQ(LBits, 65279u);
  EXPECT_EQ(GenreFamilleDepuisAvant2022(16), GF_Appariteurs);
  EXPECT_EQ(GenreFamilleDepuisAvant2022(17), GF_Utilisateurs);
  EXPECT_EQ(GenreFamilleDepuisAvant2022(0), GF_Matieres);
  EXPECT_EQ(GenreFamilleDepuisAvant2022(40), GF_Matieres);
  EXPECT_EQ(GenreFamilleEnLibelle(GF_Eleves), "Étudiants");
  EXPECT_EQ(GenreFamilleEnLibelle(static_cast<TypeGenreFamilles>(21)), "");
  EXPECT_EQ(GenresFamillesEnGenresFamillesBU({GF_GroupeUtilisateurs, GF_Salles}), TypeGenresFamillesBU{GFBU_GroupeUtilisateurs});
  EXPECT_EQ(GenreFamilleEnGenreFamilleBU(GF_Salles), GFBU_Utilisateur);
}

TEST(Vocabulaire, RessourcesEtMentions) {
  EXPECT_EQ(GenreRessourceEnGenreRessourceEx(Option), PartieEx);
  EXPECT_EQ(GenreRessourceEnGenreRessourceEx(static_cast<TypeGenreRessource>(9)), InvalideEx);
  EXPECT_EQ(GenreRessourceEnTexte(TD), "TD");
  EXPECT_EQ(GenreRessourceEnGenreFamille(Option), GF_Classes);
  EXPECT_EQ(GenreRessourceEnGenreFamille(static_cast<TypeGenreRessource>(9)), GF_Professeurs);
  EXPECT_EQ(MentionSuperieure(MentionA), MentionA);
  EXPECT_EQ(MentionSuperieure(MentionC), MentionB);
  EXPECT_EQ(MentionSuperieure(PasDeMention), PasDeMention);
  EXPECT_EQ(MentionInferieure(MentionFX), MentionF);
  EXPECT_EQ(MentionInferieure(MentionF), MentionF);
  EXPECT_EQ(MentionInferieure(PasDeMention), PasDeMention);
  EXPECT_EQ(MentionEnLettre(MentionFX), "FX");
  EXPECT_EQ(MentionEnLibelle(MentionA), "Très Bien");
  EXPECT_EQ(ToleranceEvolutionBornee(-3), 0);
  EXPECT_EQ(ToleranceEvolutionBornee(75), 50);
  EXPECT_EQ(ToleranceEvolutionBornee(12.5), 12.5);
  EXPECT_EQ(ModeAttributionEvolutionEnTexte(MAE_ASaisir), "à saisir");
  TypePaireOctetEntier R{2, 5};
  MaximumPaireOctetEntier(R, {2, 9});
  EXPECT_EQ(std::make_pair(R.Octet, R.Entier), std::make_pair(uint8_t{2}, 9));
  MaximumPaireOctetEntier(R, {1, 99});
  EXPECT_EQ(R.Entier, 9);
  MaximumPaireOctetEntier(R, {3, 1});
  EXPECT_EQ(std::make_pair(R.Octet, R.Entier), std::make_pair(uint8_t{3}, 1));
}

TEST(Vocabulaire, Textes) {
  const std::pair<const char*, const char*> LInitiales[] = {
      {"Jean-Pierre Paul", "J.-P."}, {"  marie", "M."}, {"", ""}, {"--élodie", "É."}, {"anne--lise", "A.-L."},
  };
  for (auto [P, I] : LInitiales) EXPECT_EQ(InitialesPrenom(P), I) << P;
  bool LCoupe = true;
  EXPECT_EQ(TexteMemoPourAffichage("a\nb", 2, 0, "", LCoupe), "a");
  EXPECT_TRUE(LCoupe);
  EXPECT_EQ(TexteMemoPourAffichage("ab", 2, 0, "", LCoupe), "ab");
  EXPECT_FALSE(LCoupe);
  EXPECT_EQ(TexteMemoPourAffichage("a\r\nb\n\rc\rd", 1, 0, " / ", LCoupe), "a / b / c / d");
  EXPECT_EQ(TexteMemoPourAffichage("a\r\nb\nc", 3, 1, "", LCoupe), "b");
  EXPECT_EQ(TexteMemoPourAffichage("a\r\nb", 3, 5, "", LCoupe), "a\r\nb");
  EXPECT_EQ(TexteMemoPourAffichage("a\nb", 7, 0, "", LCoupe), "a\nb");
}

}  // namespace
}  // namespace qv
