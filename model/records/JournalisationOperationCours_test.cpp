#include "model/records/JournalisationOperationCours.h"

#include <gtest/gtest.h>

#include "model/records/BaseEssai_test.h"

namespace qv {
namespace {

// A journal that keeps what it was asked to write.
class TJournalEssai : public TJournalisationOperationCours {
public:
  std::vector<std::string> Lignes;
  std::string GetCheminCompletJournal() override { return {}; }
  std::vector<std::string> GetListeStreamJounaux() override { return {}; }
  void JournaliserOperationGenre(int32_t AOperation, uint8_t AGenre, int32_t ANumero) override {
    Lignes.push_back(std::to_string(AOperation) + "/" + std::to_string(AGenre) + "/" + std::to_string(ANumero));
  }
  void JournaliserOperationGenre(const std::string& AOperation, uint8_t AGenre, int32_t ANumero) override {
    Lignes.push_back(AOperation + "/" + std::to_string(AGenre) + "/" + std::to_string(ANumero));
  }
  void EffacerLesJournauxInutiles() override {}
  void JournaliserModificationMode(bool, bool) override {}
  void MettreAJourTimerJournal() override {}
  void OuvrirJournalAujourdhui() override {}
  void FermerJournal() override {}
};

TEST(JournalisationOperationCours, TheHelpersWriteToTheBasesJournalAndDoNothingWithoutOne) {
  std::unique_ptr<TBaseXi, TLibererObjet> LSans(Creer<TBaseEssai>());
  EXPECT_EQ(TJournalisationOperationCours::JournalDeLaBase(*LSans), nullptr);
  EXPECT_NO_THROW(TJournalisationOperationCours::Journaliser(*LSans, 12, 1, 7));
  EXPECT_NO_THROW(TJournalisationOperationCours::JournaliserTexte(*LSans, "Suppression", 2, 9));

  std::unique_ptr<TBaseXi, TLibererObjet> LAvec(Creer<TBaseEssai>());
  auto* LJournal = Creer<TJournalEssai>();
  TJournalisationOperationCours::Enregistrer(*LAvec, LJournal, true);
  EXPECT_EQ(TJournalisationOperationCours::JournalDeLaBase(*LAvec), LJournal);
  TJournalisationOperationCours::Journaliser(*LAvec, 12, 1, 7);
  TJournalisationOperationCours::JournaliserTexte(*LAvec, "Suppression", 2, 9);
  EXPECT_EQ(LJournal->Lignes, (std::vector<std::string>{"12/1/7", "Suppression/2/9"}));
}

}  // namespace
}  // namespace qv
