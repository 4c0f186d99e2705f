#include "app/server/AppelsServicesInvocablesDifferables.h"

#include <gtest/gtest.h>

#include "app/server/ServeurEssai_test.h"
#include "model/records/BaseEssai_test.h"
#include "users/login/SessionsEssai_test.h"

namespace qv {
namespace {

// Writes its name and the current session's owner into a journal; may fail.
class TAppelEssai : public TAppelServiceInvocableDifferable {
public:
  TAppelEssai(std::string* AJournal, IGestionSessionsUtilisateurs* ASessions, std::string ANom, bool AEchouer)
      : FJournal(AJournal), FSessions(ASessions), FNom(std::move(ANom)), FEchouer(AEchouer) {}
  void ExecuterAppel() override {
    uint32_t LNumero = 0;
    if (TRef<ISessionUtilisateur> S = FSessions->AccesseurSessionCourante()->SessionCourante()) EstQuiUTI(S->Qui(), LNumero);
    *FJournal += FNom + "@" + std::to_string(LNumero) + ";";
    if (FEchouer) throw Exception("base indisponible");
  }
  std::string NomOperation() override { return FNom; }

private:
  std::string* FJournal;
  IGestionSessionsUtilisateurs* FSessions;
  std::string FNom;
  bool FEchouer;
};

class AppelsDifferables : public ::testing::Test {
protected:
  AppelsDifferables() {
    Gestionnaire = Creer<TGestionnaireAppelsServicesInvocablesDifferables>(*Base, Evenements, TRef<IAdminJournalEvenement>(Journal.Get()),
                                                                          Sessions.Interface());
  }
  ~AppelsDifferables() override { Base.reset(); }
  TRef<IAppelServiceInvocableDifferable> Appel(const std::string& ANom, bool AEchouer = false) {
    return InterfaceDe<IAppelServiceInvocableDifferable>(Creer<TAppelEssai>(&Trace, Sessions.Gestion.Get(), ANom, AEchouer));
  }
  void Mode(bool AMode, TypeGenreApplicationVexor AGenre = DIZ_ServeurDonnees) {
    Evenements.Invocateur<TEvenementChangementModeExclusif>()(AMode, AGenre, false, AE_ChangementManuelMode, TGUID{}, 0);
  }
  void Session(uint32_t ANumero) { Sessions.Gestion->DefinirSessionCourante(Sessions.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), ANumero), 0); }

  TGestionnaireInvocateursMultiples Evenements{geiAbandonner};
  TRef<test::TJournalAdminEssai> Journal{Creer<test::TJournalAdminEssai>()};
  test::TSessionsEssai Sessions;
  std::unique_ptr<TBaseEssai, TLibererObjet> Base{Creer<TBaseEssai>()};
  TGestionnaireAppelsServicesInvocablesDifferables* Gestionnaire = nullptr;  // the base's
  std::string Trace;
};

TEST_F(AppelsDifferables, HorsModeExclusifLAppelTourneAussitot) {
  EXPECT_EQ(TGestionnaireAppelsServicesInvocablesDifferables::DeBase(*Base), Gestionnaire);
  Session(5);
  EXPECT_TRUE(Gestionnaire->Traiter(Appel("a")));
  EXPECT_EQ(Trace, "a@5;");
  // A single client's change neither starts nor ends deferring.
  Mode(true, GAV_Client);
  EXPECT_TRUE(Gestionnaire->Traiter(Appel("b")));
  EXPECT_EQ(Trace, "a@5;b@5;");
}

TEST_F(AppelsDifferables, LesAppelsGardesRejouentDansLOrdreSousLeurSession) {
  Mode(true);
  Session(1);
  EXPECT_FALSE(Gestionnaire->Traiter(Appel("a")));
  Session(2);
  EXPECT_FALSE(Gestionnaire->Traiter(Appel("b", true)));
  Session(3);
  EXPECT_FALSE(Gestionnaire->Traiter(Appel("c")));
  Mode(false, GAV_Client);
  EXPECT_EQ(Trace, "");
  Session(9);
  Mode(false);
  EXPECT_EQ(Trace, "a@1;b@2;c@3;");
  EXPECT_EQ(Journal->Lignes, std::vector<std::string>{"TRACE|2|Échec de l'opération b : erreur : \"base indisponible\""});
  EXPECT_EQ(Gestionnaire->NombreAppelsDifferes(), 0u);
  // The current session is the one before the replay.
  Trace.clear();
  EXPECT_TRUE(Gestionnaire->Traiter(Appel("d")));
  EXPECT_EQ(Trace, "d@9;");
}

TEST_F(AppelsDifferables, LesAppelsEncoreGardesALaFinSontJournalises) {
  Mode(true);
  Gestionnaire->Traiter(Appel("perdu"));
  Base.reset();
  EXPECT_EQ(Journal->Lignes, std::vector<std::string>{"TRACE|2|Opération différée abandonnée à l'arrêt : perdu"});
  EXPECT_EQ(Trace, "");
}

}  // namespace
}  // namespace qv
