#include "model/basefiles/DebugZurUriz.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/base/FichiersEssai_test.h"
#include "core/base/LigneDeCommande.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/ContexteSerialisationZurUriz.h"

namespace qv {
namespace {

struct TJournalEssai : TAvecInterfaces<TObjetInterfacable, IJournalErreursBase> {
  TJournalEssai() : TAvecInterfaces(true) {}
  void AjouterEntree(const std::string& ATitre, const std::string& ATexte, int32_t AGravite) override {
    FEntrees.push_back(ATitre + "|" + ATexte + "|" + std::to_string(AGravite));
  }
  std::vector<std::string> FEntrees;
};

TRef<IResultat> ErreurAvecDetail(const std::string& AMessage, const std::string& ADetail) {
  TRef<IResultat> L = InterfaceDe<IResultat>(Creer<TErreur>(AMessage));
  L->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreur>(ADetail)));
  return L;
}

class DebugZurUriz : public ::testing::Test {
protected:
  void TearDown() override {
    TLigneDeCommande::Definir({});
    if (!FFichier.empty()) std::filesystem::remove(FFichier);
  }
  std::string FFichier;
};

TEST_F(DebugZurUriz, SansJournalNiOptionRienNEstGarde) {
  TLigneDeCommande::Definir({});
  TRef<IDebugZurUriz> L = InterfaceDe<IDebugZurUriz>(Creer<TDebugZurUriz>());
  L->SignalerErreur(ErreurAvecDetail("Lecture impossible", "table Cours"));
  EXPECT_EQ(L->DerniereErreur(), "");
}

TEST_F(DebugZurUriz, LesErreursSAjoutentAuFichierDeLOption) {
  FFichier = (std::filesystem::temp_directory_path() / ("qv_erreurs_base_" + std::to_string(::getpid()) + ".log")).string();
  TLigneDeCommande::Definir({"-Dossier", "var", "/logerreurbase", FFichier});
  auto* LJournal = Creer<TJournalEssai>();
  TRef<IJournalErreursBase> LRefJournal = InterfaceDe<IJournalErreursBase>(LJournal);
  TRef<IDebugZurUriz> L = InterfaceDe<IDebugZurUriz>(Creer<TDebugZurUriz>(LRefJournal));
  L->SignalerErreur(ErreurAvecDetail("Première", "détail un"));
  L->SignalerErreur(nullptr);
  L->SignalerErreur(ErreurAvecDetail("Seconde", "détail deux"));
  const std::string LPremiere = "Première\r\n\r\nDétail :\r\n\r\ndétail un";
  const std::string LSeconde = "Seconde\r\n\r\nDétail :\r\n\r\ndétail deux";
  EXPECT_EQ(test::LireFichier(FFichier), LPremiere + "\r\n" + LSeconde + "\r\n");
  EXPECT_EQ(L->DerniereErreur(), LSeconde);
  EXPECT_EQ(L->DerniereErreur(), "");
  EXPECT_EQ(LJournal->FEntrees, (std::vector<std::string>{"Erreur Base de données|" + LPremiere + "|2",
                                                          "Erreur Base de données|" + LSeconde + "|2"}));
}

class TBaseXiEssai : public TObjet {};

TEST(ContexteSerialisationZurUriz, UneTableDeLaBasePasseAvantLeContexte) {
  std::unique_ptr<test::TBaseEssai, TLibererObjet> LBase(Creer<test::TBaseEssai>());
  std::unique_ptr<test::TDonneeEssai, TLibererObjet> LCours(Creer<test::TDonneeEssai>("Cours", ""));
  std::unique_ptr<TBaseXiEssai, TLibererObjet> LAutre(Creer<TBaseXiEssai>());
  LBase->FDonnees.push_back(LCours.get());
  auto* LObjet = Creer<TContexteSerialisationZurUriz>(TRef<IInterface>(), LBase.get());
  TRef<IContexteSerialisation> LContexte = InterfaceDe<IContexteSerialisation>(LObjet);
  LContexte->SetObjet("Cours", LAutre.get());
  LContexte->SetObjet("Salles", LAutre.get());
  EXPECT_EQ(LContexte->GetObjet("Cours"), static_cast<TObjet*>(LCours.get()));
  EXPECT_EQ(LContexte->GetObjet("Salles"), LAutre.get());
  EXPECT_EQ(LContexte->GetObjet("ZurUriz"), static_cast<TObjet*>(LBase.get()));
  EXPECT_THROW(LContexte->GetObjet("Profs"), Exception);
}

}  // namespace
}  // namespace qv
