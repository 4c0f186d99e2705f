#include "model/domains/Jours.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const TDateTime Lundi = EncoderDate(2023, 9, 4), Dimanche = EncoderDate(2023, 9, 10), Mercredi = EncoderDate(2023, 9, 6);

TEST(Jours, DatesEtJours) {
  EXPECT_EQ(TJourQV::JourQVDuJourDeDate(Dimanche + 0.9), QV_Dimanche);
  EXPECT_EQ(TJourQV::JourQVDuJourDeDate(Lundi), QV_Lundi);
  EXPECT_EQ(TJourQV::DateDuJourQVDeLaMemeSemaineQueDate(QV_Lundi, Dimanche + 0.25), Lundi + 0.25);
  EXPECT_EQ(TJourQV::DateDuJourQVDeLaMemeSemaineQueDate(QV_Dimanche, Lundi), Dimanche);
  EXPECT_EQ(TJourQV::DateDuJourQVEtDeLaSemaineNumero(Mercredi, QV_Lundi, 1), Lundi);
  EXPECT_EQ(TJourQV::DateDuJourQVEtDeLaSemaineNumero(Mercredi, QV_Lundi, 2), Lundi + 7);
  EXPECT_EQ(TJourQV::DateDuJourQVEtDeLaSemaineNumero(Lundi + 100, QV_Lundi, 2), Lundi + 105);
}

TEST(Jours, Ensembles) {
  EXPECT_EQ(TJourQV::ChercherLePremierJour(0), QV_Lundi);
  EXPECT_EQ(TJourQV::ChercherLeDernierJour(0), QV_Lundi);
  EXPECT_EQ(TJourQV::ChercherLePremierJour(1 << 3), QV_Mercredi);
  EXPECT_EQ(TJourQV::ChercherLeDernierJour(1 << 3), QV_Mercredi);
  EXPECT_EQ(TJourQV::CompterJours(KTousLesJours), 7);
  EXPECT_EQ(TJourQV::CompterJours(KLundiAuSamedi), 6);
  EXPECT_EQ(TJourQV::CardinalEnEnsembleJoursQV(0x1FE), 0xFE);

  TJours J;
  EXPECT_EQ(J.Valeur(), 0);
  J.SetValeur(KLundiAuSamedi);
  EXPECT_TRUE(J.Contient(Lundi));
  EXPECT_FALSE(J.Contient(Dimanche));
  EXPECT_FALSE(J.Contient(8));
  EXPECT_FALSE(J.Contient(200));
  J.SetValeur((1 << 1) | (1 << 7));
  EXPECT_EQ(J.TexteJours(), "lundi, dimanche");
}

TEST(Jours, Noms) {
  EXPECT_EQ(TJourQV::JourToStr(QV_Dimanche, true, false, true), "Dimanche");
  EXPECT_EQ(TJourQV::JourToStr(QV_Lundi, false, true, false), "LUN.");
  EXPECT_EQ(TJourQV::JourToStr(QV_Samedi, true, false, false), "samedi");
}

}  // namespace
}  // namespace qv
