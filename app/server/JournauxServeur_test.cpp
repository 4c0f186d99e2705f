#include "app/server/JournauxServeur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Resultat.h"

namespace qv {
namespace {

// 27 January 2023, 14:03:07.250 as a TDateTime.
constexpr TDateTime K27Janvier2023 = 44953.0 + (14 * 3600 + 3 * 60 + 7.25) / 86400.0;

std::string Lire(const std::filesystem::path& AFichier) {
  std::ifstream F(AFichier, std::ios::binary);
  std::stringstream L;
  L << F.rdbuf();
  return L.str();
}

class JournauxServeur : public ::testing::Test {
protected:
  ~JournauxServeur() override { FixerMaintenant(std::nullopt); }
  test::TDossierTemporaireEssai D;
};

TEST_F(JournauxServeur, LesFichiersPortentLeNomDeLeurPeriodeSurLHorlogeDuProcessus) {
  FixerMaintenant(K27Janvier2023);
  TRef<TJournalHttpPeriodiqueSimple> LJour(Creer<TJournalHttpPeriodiqueSimple>(
      "Notifications", (D / "Notifications/*.log").string(), fljHorodate, true, true, 0, false, " (essai)"));
  TRef<TJournalHttpPeriodiqueSimple> LMois(Creer<TJournalHttpPeriodiqueSimple>(
      "Mois", (D / "Mois/.log").string(), fljSimple, false, false, 0, false, ""));
  EXPECT_EQ(LJour->GetNomFichierCourant(), (D / "Notifications/2023-01-27.log").string());
  EXPECT_EQ(LMois->GetNomFichierCourant(), (D / "Mois/2023-01.log").string());
  EXPECT_EQ(LJour->GetTypeContenu(), "text/plain");

  LJour->EcrireLigne("perdue : le journal est inactif");
  LJour->SetActif(true);
  LJour->EcrireLigne("première");
  LJour->SetActif(false);
  EXPECT_EQ(Lire(D / "Notifications/2023-01-27.log"),
            "27/01/2023 14:03:07:250 : Trace activée (essai)\r\n27/01/2023 14:03:07:250 : première\r\n"
            "27/01/2023 14:03:07:250 : Trace désactivée (essai)\r\n");

  // The next day goes to a file of its own; the statistics take yesterday's.
  FixerMaintenant(K27Janvier2023 + 1);
  LJour->SetActif(true);
  EXPECT_TRUE(std::filesystem::exists(D / "Notifications/2023-01-28.log"));
  TRef<TJournalHttpPeriodiqueSimpleStats> LStats(Creer<TJournalHttpPeriodiqueSimpleStats>(
      "S", (D / "S/*.log").string(), fljSimple, true, false, 0, false, "", "Statistiques"));
  EXPECT_EQ(LStats->FichiersStatistiques(), (D / "S/2023-01-27.log").string());
  EXPECT_EQ(LStats->NomStatistiques(), "Statistiques");
}

TEST_F(JournauxServeur, LeJournalDesExceptionsEcritUneLigneParExceptionAvecLeDetailDeSonResultat) {
  FixerMaintenant(K27Janvier2023);
  TRef<IJournalException> LJournal = InterfaceDe<IJournalException>(Creer<TJournalException>(D.Chemin().string()));
  TRef<IResultat> LResultat = InterfaceDe<IResultat>(Creer<TErreur>("Lecture impossible"));
  LResultat->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreur>("a")));
  LResultat->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreur>("b")));
  LJournal->JournaliserException(EResultat(LResultat), "ctx");
  LJournal->JournaliserException(EConvertError("mauvais nombre"), "TLecteur.Lire");
  LJournal->Journaliser("TServeur.Demarrer", "message libre");
  EXPECT_EQ(Lire(D / "JournalExceptions/2023-01.log"),
            "27/01/2023 14:03:07:250 : [ctx][EResultat][] Lecture impossible (Détail : a b)\r\n"
            "27/01/2023 14:03:07:250 : [TLecteur.Lire][EConvertError][] mauvais nombre\r\n"
            "27/01/2023 14:03:07:250 : [TServeur.Demarrer] message libre\r\n");
}

TEST_F(JournauxServeur, UnJournalQuiNePeutEcrireNeLevePas) {
  FixerMaintenant(K27Janvier2023);
  // The journal's folder is a file: nothing can be written, nothing is raised.
  { std::ofstream(D / "JournalExceptions") << "x"; }
  TRef<IJournalException> LJournal = InterfaceDe<IJournalException>(Creer<TJournalException>(D.Chemin().string()));
  EXPECT_NO_THROW(LJournal->Journaliser("ctx", "perdu"));
  EXPECT_NO_THROW(LJournal->JournaliserException(Exception("perdue"), "ctx"));
}

}  // namespace
}  // namespace qv
