#include "base/parametres/ParametresTemps.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

#include "base/parametres/EnvironnementParametres.h"
#include "base/parametres/ParametresEssai_test.h"
#include "core/crypto/OutilExterne_test.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {
namespace {
using namespace essai_parametres;

const TDateTime KLundi = EncoderDate(2025, 9, 1);

// A grid of 10 one-hour sequences of 2 places from Monday 1 September 2025.
void Grille(TParametresTemps& T, TypeEnsembleJoursQV AJours = 62, uint32_t ASemaines = 44) {
  TypeParametresGrilleNouvelleBase G;
  G.Init(KLundi, AJours, 2, 10, ASemaines, 1.0 / 24);
  T.Reinitialiser(G);
}

TEST(ParametresTemps, NouvelEnsembleAZeroEtSansDivisionParZero) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  EXPECT_EQ(T.GetPremierLundiDeLAnnee(), 0);
  EXPECT_TRUE(T.GetDomaineVerrouillage().EstVide());
  EXPECT_FALSE(T.GetClotureAutomatique());
  EXPECT_EQ(T.GetDateMajSMS() + T.GetPlacesParJour() + T.GetHeuresParJour() + T.GetNombreSemaines() + T.GetDureeSequence(), 0);
  EXPECT_EQ(T.JoursOuvres().Valeur(), KLundiAuSamedi);
  EXPECT_EQ(T.PlacesParHeure(), 0);
  EXPECT_EQ(T.DureeEnPlaces(1.0), 0);
  EXPECT_EQ(T.PlacesEnDuree(3), 0);
  EXPECT_EQ(T.DureePlace(), 0);
  EXPECT_EQ(T.JourQVDeLaPlace(45), QV_Lundi);
  EXPECT_EQ(T.PlaceDansLeJour(45), 0);
  EXPECT_EQ(T.PremierePlaceDuJourQV(3), 0);
  EXPECT_TRUE(T.DomaineAnnee().EstVide());
  // Commands may hold any integer: the grid arithmetic stays defined.
  T.SetPlacesParJour(INT32_MIN);
  T.SetHeuresParJour(-1);
  EXPECT_EQ(T.PlacesParHeure(), 0);
  T.SetPlacesParJour(INT32_MAX);
  EXPECT_NO_THROW((void)T.NombrePlacesSemaine());
  EXPECT_NO_THROW((void)T.PremierePlaceDuJourQV(7));
}

TEST(ParametresTemps, GrilleDuLundiAuVendredi) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  Grille(T);
  EXPECT_EQ(T.GetPlacesParJour(), 20);
  EXPECT_EQ(T.NombrePlacesSemaine(), 100);
  EXPECT_EQ(T.JourQVDeLaPlace(45), QV_Mercredi);
  EXPECT_EQ(T.PlaceDansLeJour(45), 5);
  EXPECT_EQ(T.PremierePlaceDuJourQV(5), 80);
  EXPECT_EQ(T.JoursOuvres().IJourQVEnIJourDansLaGrille(6), 5);
  EXPECT_EQ(T.JoursOuvres().IJourDansLaGrilleEnIJourQV(5), QV_Lundi);
  EXPECT_EQ(T.JoursOuvres().IJourDansLaGrilleEnIJourQV(-1), QV_Lundi);
  EXPECT_TRUE(T.EstPlaceGrilleValide(T.NombrePlacesGrille()));
  EXPECT_FALSE(T.EstPlaceGrilleValide(-1));
  EXPECT_FALSE(T.EstPlaceGrilleValide(101));
  EXPECT_EQ(T.NumeroSemaineDeDate(KLundi - 1), 0);
  EXPECT_EQ(T.NumeroSemaineDeDate(KLundi - 8), -1);
  EXPECT_EQ(T.DureeEnPlaces(50.0 / 1440), 1);
  EXPECT_DOUBLE_EQ(T.PlacesEnDuree(3) * 1440, 90);
  EXPECT_DOUBLE_EQ(T.DureePlace() * 1440, 30);
  EXPECT_EQ(T.DomaineAnnee().Valeur, 0x1FFFFFFFFFFEull);
  EXPECT_EQ(T.DateDernierJourAnnee(), KLundi + 7 * 43 + 6);
  EXPECT_EQ(T.DateDernierJourOuvre(), KLundi + 7 * 43 + 4);
  EXPECT_EQ(T.JoursOuvres().JourQVEnPlace(2, 3), (std::vector<int32_t>{3, 4, 5}));
}

TEST(ParametresTemps, SemainesParDefautEtCFA) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  Grille(T, 62, 52);
  EXPECT_EQ(T.NombreSemainesDomaineParDefaut(), 52);
  LBase->FConfiguration->SetCFAActive(true);
  EXPECT_EQ(T.NombreSemainesDomaineParDefaut(), 41);
  Grille(T, 62, 30);
  EXPECT_EQ(T.NombreSemainesDomaineParDefaut(), 30);
}

TEST(ParametresTemps, GrilleParDefautSelonLeJour) {
  const struct {
    TDateTime Jour;
    TDateTime Lundi;
  } LCas[] = {{EncoderDate(2025, 9, 3) + 0.7, EncoderDate(2025, 9, 1)},
              {EncoderDate(2025, 9, 5), EncoderDate(2025, 9, 8)},
              {EncoderDate(2025, 9, 8), EncoderDate(2025, 9, 8)}};
  for (const auto& C : LCas) {
    FixerMaintenant(C.Jour);
    TypeParametresGrilleNouvelleBase G;
    G.InitSelonPays();
    EXPECT_EQ(G.FDatePremierLundi, C.Lundi);
    EXPECT_EQ(G.FJoursOuvres, KLundiAuSamedi);
    EXPECT_EQ(G.FPlacesParHeure, 2u);
    EXPECT_EQ(G.FHeuresParJour, 10u);
    EXPECT_EQ(G.FNombreSemaines, 52u);
    EXPECT_DOUBLE_EQ(G.FDureeSequence, 1.0 / 24);
    auto LBase = CreerBaseParametres();
    LBase->FTemps->Reinitialiser(G);
    EXPECT_EQ(LBase->FTemps->GetDateMajSMS(), C.Jour);
    EXPECT_EQ(LBase->FTemps->GetPlacesParJour(), 20);
  }
  FixerMaintenant(std::nullopt);
}

TEST(ParametresTemps, DateCouranteBorneeALAnnee) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  Grille(T);
  const struct {
    TDateTime Maintenant, Courante, DuJour;
  } LCas[] = {{KLundi - 10.25, KLundi, KLundi},
              {KLundi + 3.75, KLundi + 3.75, KLundi + 3},
              {KLundi + 400, KLundi + 7 * 43 + 4, KLundi + 7 * 43 + 4}};
  for (const auto& C : LCas) {
    FixerMaintenant(C.Maintenant);
    EXPECT_EQ(T.DateCouranteDansAnnee(), C.Courante);
    EXPECT_EQ(T.DateDuJourDansAnnee(), C.DuJour);
  }
  FixerMaintenant(std::nullopt);
  EXPECT_EQ(T.JourOuvreLePlusProche(KLundi + 5, false), KLundi + 7);
  EXPECT_EQ(T.JourOuvreLePlusProche(KLundi + 5, true), KLundi + 4);
  EXPECT_EQ(T.JourOuvreLePlusProche(KLundi - 30, true), KLundi);
  EXPECT_TRUE(T.IntervalleDansAnnee({KLundi, KLundi + 7 * 44 - 1}));
  EXPECT_FALSE(T.IntervalleDansAnnee({KLundi, KLundi + 7 * 44}));
  EXPECT_FALSE(T.IntervalleDansAnnee({KLundi + 3, KLundi + 2}));
}

TEST(ParametresTemps, JoursOuvresPublieEtSuitLesTransactions) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  TEcouteParametres LEcoute;
  LEcoute.Ecouter(LBase->Publisher());
  TPersistanceEssai LPersistance;
  T.SetPersistanceParametres(&LPersistance);
  TRef<ITransactionBase> L = LBase->DebuterTransaction(false);
  T.JoursOuvres().SetValeur(KLundiAuSamedi);
  T.JoursOuvres().SetValeur(62);
  EXPECT_EQ(LEcoute.FRecu, (std::vector<std::string>(2, "TParametresTemps/ApresModification/JOUROUVRES")));
  EXPECT_TRUE(LPersistance.FCommandes.empty());
  L->Rollback();
  EXPECT_EQ(T.JoursOuvres().Valeur(), KLundiAuSamedi);
  EXPECT_EQ(LEcoute.FRecu.size(), 2u);
  T.SetPersistanceParametres(nullptr);
}

TEST(ParametresTemps, DomainesEtJoursParSemaine) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  Grille(T, 62, 62);
  TypeDomaine LDomaine;
  TypeJoursParSemaine LJours{};
  // Friday of week 1 to Tuesday of week 2, and Wednesday of week 62.
  const TypeIntervalDateTime LIntervalles[] = {{KLundi + 4, KLundi + 8}, {KLundi + 7 * 61 + 2, KLundi + 7 * 61 + 2}};
  T.IntervallesDeDatesEnDomaineEtJours(LIntervalles, LDomaine, LJours);
  EXPECT_EQ(LDomaine, TypeDomaine::De({1, 2, 62}));
  EXPECT_EQ(LJours[1], 0b11100000);
  EXPECT_EQ(LJours[2], 0b0000110);
  EXPECT_EQ(LJours[62], 0b0001000);
  EXPECT_EQ(T.DomaineEtJoursEnIntervallesDeDates(LDomaine, LJours),
            (TIntervalDatetimeDynArray{{KLundi + 4, KLundi + 8}, {KLundi + 7 * 61 + 2, KLundi + 7 * 61 + 2}}));
  // Days before week 0 or after week 62 are left out; week 63 of a domain is not read.
  const TypeIntervalDateTime LHors[] = {{KLundi - 9, KLundi - 8}, {KLundi + 7 * 62, KLundi + 7 * 62}};
  T.IntervallesDeDatesEnDomaineEtJours(LHors, LDomaine, LJours);
  EXPECT_TRUE(LDomaine.EstVide());
  LJours[62] = 1 << 3;
  EXPECT_TRUE(T.DomaineEtJoursEnIntervallesDeDates(TypeDomaine(uint64_t{1} << 63), LJours).empty());
  EXPECT_EQ(T.DomaineEnIntervallesDeDates(TypeDomaine::De({2})), (TIntervalDatetimeDynArray{{KLundi + 7, KLundi + 13}}));
}

TEST(ParametresTemps, IntervalleQuiCommenceUnDimanche) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  Grille(T);
  TypeDomaine D;
  int32_t LDebut, LFin;
  ASSERT_TRUE(T.IntervalleDeDatesEnDomaineEtPlaces({KLundi + 6, KLundi + 9.5}, D, LDebut, LFin));
  EXPECT_EQ(D, TypeDomaine::De({2}));
  EXPECT_EQ(LDebut, 0);
  EXPECT_EQ(LFin, 59);
  EXPECT_FALSE(T.IntervalleDeDatesEnDomaineEtPlaces({KLundi - 1, KLundi + 2}, D, LDebut, LFin));
  EXPECT_TRUE(D.EstVide());
}

// Python's datetime reckons the same conversions on seeded random dates, for three day sets.
TEST(ParametresTemps, ConversionsDeDatesSelonPython) {
  const char* LGraineTexte = std::getenv("QV_GRAINE");
  const uint32_t LGraine = LGraineTexte ? static_cast<uint32_t>(std::strtoul(LGraineTexte, nullptr, 10)) : std::random_device{}();
  SCOPED_TRACE("graine " + std::to_string(LGraine) + " (QV_GRAINE la rejoue)");
  const int LNombre = std::getenv("QV_ESSAIS_LONGS") ? 200000 : 2000;
  std::mt19937 LAlea(LGraine);
  const uint32_t KSemaines = 44;
  std::ostringstream LEntree, LAttendu;
  LEntree.precision(12);
  LEntree << "{\"PremierLundi\":" << KLundi << ",\"NombreSemaines\":" << KSemaines << ",\"PlacesParJour\":20,\"Ensembles\":[";
  bool LPremier = true;
  for (const TypeEnsembleJoursQV LJours : {TypeEnsembleJoursQV{126}, TypeEnsembleJoursQV{62}, TypeEnsembleJoursQV{170}}) {
    auto LBase = CreerBaseParametres();
    TParametresTemps& T = *LBase->FTemps;
    Grille(T, LJours, KSemaines);
    LEntree << (LPremier ? "" : ",") << "{\"Jours\":" << int(LJours) << ",\"Cas\":[";
    LPremier = false;
    for (int I = 0; I < LNombre; ++I) {
      const TDateTime D = KLundi - 20 + std::uniform_int_distribution<int>(0, 7 * KSemaines + 40)(LAlea) +
                          std::uniform_int_distribution<int>(0, 3)(LAlea) / 4.0;
      const TDateTime LFin = D + std::uniform_int_distribution<int>(0, 20)(LAlea);
      const int32_t J = std::uniform_int_distribution<int>(1, 7)(LAlea), S = std::uniform_int_distribution<int>(-2, 64)(LAlea);
      LEntree << (I ? "," : "") << "[" << D << "," << LFin << "," << J << "," << S << "]";
      LAttendu << T.NumeroSemaineDeDate(D) << " " << TMethodesCalendrier::LundiLePlusProche(D) << " "
               << T.DateDuJourEtDeLaSemaine(J, S);
      for (int32_t A = 0; A <= 3; ++A) {
        int32_t LSemaine, LJour;
        const bool LOk = T.DateEnSemaineEtJour(D, A, LSemaine, LJour);
        LAttendu << " " << LOk << ":" << LSemaine << ":" << LJour;
      }
      TypeDomaine LDomaine;
      int32_t LDebut, LFinPlace;
      const bool LOk = T.IntervalleDeDatesEnDomaineEtPlaces({D, LFin}, LDomaine, LDebut, LFinPlace);
      LAttendu << " " << LOk << ":" << LDomaine.Valeur << ":" << LDebut << ":" << LFinPlace << "\n";
    }
    LEntree << "]}";
  }
  LEntree << "]}";
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/base/parametres/GrilleDates_test.py";
  const std::string LTexte = LEntree.str();
  const std::string LPython = test::EnTexte(test::ExecuterOutil("python3 " + LScript, TypeOctets(LTexte.begin(), LTexte.end())));
  std::istringstream LObtenu(LAttendu.str()), LReference(LPython);
  std::string A, B;
  int LLigne = 0;
  while (std::getline(LReference, B)) {
    ++LLigne;
    ASSERT_TRUE(std::getline(LObtenu, A)) << "ligne " << LLigne;
    ASSERT_EQ(A, B) << "ligne " << LLigne;
  }
  EXPECT_FALSE(std::getline(LObtenu, A));
  EXPECT_EQ(LLigne, 3 * LNombre);
}

}  // namespace
}  // namespace qv
