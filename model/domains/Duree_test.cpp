#include "model/domains/Duree.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/Formater.h"

namespace qv {
namespace {

constexpr double Minute = 1.0 / 1440;
const std::string Base = "Impossible de convertir en durée la chaîne ";

struct CasLecture {
  const char* Texte;
  double Minutes;       // NaN when the reading fails
  const char* Message;  // expected error text after the base message, or nullptr
};

void Verifier(const TCustomFormateurDuree& F, const CasLecture& C) {
  TypeDuree D = 123;
  TRef<IErreur> E = F.TryChaineEnDuree(C.Texte, D);
  if (!std::isnan(C.Minutes)) {
    EXPECT_FALSE(E) << C.Texte << ": " << (E ? E->GetMessage() : "");
    EXPECT_NEAR(D / Minute, C.Minutes, 1e-6) << C.Texte;
    return;
  }
  ASSERT_TRUE(E) << C.Texte;
  EXPECT_TRUE(std::isnan(D)) << C.Texte;
  EXPECT_EQ(E->GetMessage(), Base + "\"" + C.Texte + "\"." + (C.Message ? std::string(" ") + C.Message : "")) << C.Texte;
}

TEST(Duree, LectureHeuresMinutes) {
  const TFormateurDureeEnHeuresEtMinutes F("h", "", "");
  const CasLecture LCas[] = {
      {"1h30", 90, nullptr},
      {"1 h 30", 90, nullptr},
      {"(1h30)", 90, nullptr},
      {"1h30)", 90, nullptr},
      {"1h", 60, nullptr},
      {"45", 45, nullptr},
      {"-1h30", -90, nullptr},
      {"90", NAN, "Nombre de minutes incorrect \"90\"."},
      {"1h)30", NAN, "Caractère inattendu \")\" après \"1h\"."},
      {"1h2h", NAN, nullptr},
      {"30 15", NAN, nullptr},
      {"2x", NAN, nullptr},
      {"2hh", NAN, "Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
      {"", NAN, nullptr},
  };
  for (const CasLecture& C : LCas) Verifier(F, C);

  const TFormateurDureeEnHeuresEtMinutes LAvecMn("h", "mn", "");
  Verifier(LAvecMn, {"2m", NAN, "Unité inconnue \"m\", les unités connues sont \"h\" et \"mn\"."});
  Verifier(LAvecMn, {"2MN", 2, nullptr});
  Verifier(LAvecMn, {"1H05mn", 65, nullptr});

  const TFormateurDureeEnHeuresEtMinutes LAvecBlanc("h", "", " ");
  Verifier(LAvecBlanc, {"1 234h", 1234 * 60, nullptr});
  Verifier(LAvecBlanc, {"30 15", NAN, "Caractère inattendu \" \" après \"30\"."});
  const TFormateurDureeEnHeuresEtMinutes LAvecInsecable("h", "", "\u00A0");
  Verifier(LAvecInsecable, {"1\u00A0234h05", 1234 * 60 + 5, nullptr});
}

TEST(Duree, EcritureHeuresMinutes) {
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "", "").DureeEnChaine(90 * Minute), "1h30");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "mn", "").DureeEnChaine(90 * Minute), "1h30mn");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "", "").DureeEnChaine(5 * Minute), "0h05");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "", "").DureeEnChaine(-90 * Minute), "- 1h30");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "", " ").DureeEnChaine(1500 * 60 * Minute), "1 500h00");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "", " ").DureeEnChaine(1234567 * 60 * Minute), "1 234 567h00");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "", "").DureeEnChaine(NAN), "");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "", "").DureeEnChaine(INFINITY), "");
}

TEST(Duree, DecimalesCentiemesSequences) {
  const char D = FormatSettingsParDefaut().DecimalSeparator;
  const std::string V = std::string(1, D);
  const TFormateurDureeEnNombreDecimalDHeures LDecimal(" ");
  EXPECT_EQ(LDecimal.DureeEnChaine(90 * Minute), "1" + V + "50");
  EXPECT_EQ(LDecimal.DureeEnChaine(1500 * 60 * Minute), "1 500" + V + "00");
  Verifier(LDecimal, {("1 500" + V + "5").c_str(), 1500.5 * 60, nullptr});
  Verifier(LDecimal, {"abc", NAN, nullptr});

  const TFormateurDureeEnHeuresEtCentiemes LCentiemes("");
  EXPECT_EQ(LCentiemes.DureeEnChaine(80 * Minute), "1" + V + "33");
  Verifier(LCentiemes, {("1" + V + "50").c_str(), 90, nullptr});
  // Whole minutes go to whole hundredths and back.
  for (int M = 0; M < 200; ++M) EXPECT_NEAR(DureeCentiemesVersMinutes(DureeMinutesVersCentiemes(M * Minute)) / Minute, M, 1e-6) << M;

  TFormateurDureeEnSequences LSequences;
  EXPECT_EQ(LSequences.DureeEnChaine(60 * Minute), "");  // no length yet
  LSequences.SetDureeSequence(55);
  EXPECT_EQ(LSequences.DureeEnChaine(110 * Minute), "2" + V + "00");
  Verifier(LSequences, {("1" + V + "5").c_str(), 82, nullptr});  // 82.5 minutes, ties to even
  Verifier(LSequences, {"x", NAN, nullptr});
}

TEST(Duree, Aides) {
  EXPECT_EQ(DureeEnUnites(0.5 * Minute, 1440), 1);
  EXPECT_EQ(DureeEnUnites(-0.5 * Minute, 1440), 0);
  EXPECT_EQ(DureeEnUnites(NAN, 1440), 0);
  EXPECT_EQ(DureeEnSemaines(15), 2);
  EXPECT_TRUE(DureeEstNegative(-1e-9));
  EXPECT_FALSE(DureeEstPositive(1e-13));
  int32_t H, M;
  ChaineVersHeuresMinutes(" 8h ", H, M);
  EXPECT_EQ(std::make_pair(H, M), std::make_pair(8, 0));
  EXPECT_NEAR(HeuresMinutesEnDuree("1h30") / Minute, 90, 1e-9);
  EXPECT_EQ(HeureEnChaine(8, 75, '0', false), "09h15");
  EXPECT_EQ(HeureEnChaine(0, -15, ' ', false), "23h45");
  EXPECT_EQ(HeureEnChaine(25, 5, true), "01h05");
  EXPECT_EQ(NombreDeFoisDuree(1, 0.25, 2), 8);
  EXPECT_EQ(NombreDeFoisDuree(1, 0, 2), 0);
  EXPECT_DOUBLE_EQ(DivisionSure(1, 2, 0), 0);
  EXPECT_EQ(ArrondirDureeNulle(1e-13), 0);
  EXPECT_TRUE(DureeEstNulle(-1e-13));
}

TEST(Duree, TableauParCycle) {
  TypeFixedArrayOfDureeParCycle T;
  T.Remplir(1.5, TypeDomaine::De({1, 3, 62}));
  EXPECT_EQ(T.Cumuler(TypeDomaine::De({1, 2, 3})), 3.0);
  EXPECT_EQ(T.DomaineValeursPositives(TypeDomaine::De({0, 1, 2, 62, 63})), TypeDomaine::De({1, 62}));
  TypeFixedArrayOfDureeParCycle U;
  U.Copier(T);
  U.Ajouter(T, TypeDomaine::De({3}));
  EXPECT_EQ(U.ValeurParIndice(3), 3.0);
  EXPECT_EQ(U.ValeurParIndice(63), 0.0);
  U.AffecterValeurParIndice(0, 9);  // outside 1..62: nothing written
  const TypeTableauDurees L = U.ToTypeTableauDurees();
  ASSERT_EQ(L.size(), 63u);
  EXPECT_EQ(L[0], 0.0);
  EXPECT_EQ(L[62], 1.5);
}

TEST(Duree, Service) {
  TRef<IGestionFormatDuree> G(Creer<TImplGestionFormatDuree>());
  EXPECT_EQ(G->DureeEnChaine(90 * Minute), "1h30");
  EXPECT_EQ(G->DureeEnTexte(90 * Minute), "1h30");
  auto* LImpl = static_cast<TImplGestionFormatDuree*>(G.Get());
  LImpl->Initialiser(fdcSequences, "h", "", "", 0.5 / 24);
  EXPECT_EQ(G->DureeEnChaine(1.0 / 24), "2" + std::string(1, FormatSettingsParDefaut().DecimalSeparator) + "00");
  TypeDuree D;
  EXPECT_FALSE(G->TryChaineEnDuree("3", D));
  EXPECT_NEAR(D / Minute, 90, 1e-9);
}

}  // namespace
}  // namespace qv
