#include "comm/transfert/GestionnaireTransfertFluxServeur.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "comm/invocation/InterlocuteurEssai_test.h"
#include "comm/tcp/BlackListageEssai_test.h"
#include "comm/transfert/TransfertEssai_test.h"
#include "core/base/CompressionOctets.h"
#include "core/base/OptionsLibrairies.h"
#include "core/base/OutilExterne_test.h"
#include "model/domains/Calendrier.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::TGestionFluxEssai;
using test::TInterlocuteurRoutable;

class TJournalEssai : public TAvecInterfaces<TObjetInterfacable, IJournalException> {
public:
  TJournalEssai() : TAvecInterfaces(true) {}
  void JournaliserException(const std::exception& E, const std::string& AContexte) override { Lignes.push_back(AContexte + ": " + E.what()); }
  void Journaliser(const std::string& AContexte, const std::string& AMessage) override { Lignes.push_back(AContexte + ": " + AMessage); }
  std::vector<std::string> Lignes;
};

class TRepertoireEssai : public TAvecInterfaces<TObjetInterfacable, IGestionnaireRepertoire> {
public:
  explicit TRepertoireEssai(std::string ADossier) : TAvecInterfaces(true), FDossier(std::move(ADossier)) {}
  std::string Repertoire(const std::string& ATexte) override { return ATexte == KCleRepertoireTravailGrosFichier ? FDossier : ""; }

private:
  std::string FDossier;
};

std::vector<uint8_t> Aleatoires(size_t ATaille, uint32_t AGraine) {
  std::mt19937 G(AGraine);
  std::vector<uint8_t> L(ATaille);
  for (uint8_t& O : L) O = static_cast<uint8_t>(G() % 7);  // compressible, not trivially
  return L;
}

TInfosFlux* Infos(bool ABrut = false) {
  auto* L = Creer<TInfosFlux>();
  L->FFluxBrut = ABrut;
  return L;
}

// A manager over a watched interlocutor that reaches clients C1 and C2; a flow manager that
// puts its flows in files from 1 byte, in a working folder of the test's own.
class GestionnaireTransfertFluxServeur : public ::testing::Test {
protected:
  GestionnaireTransfertFluxServeur() {
    fs::create_directories(Dossier);
    test::AjouterPair(*Interlocuteur, C1);
    test::AjouterPair(*Interlocuteur, C2);
    Flux->Source = Aleatoires(300'000, 1);
    Gestionnaire = Nouveau();
    Gestionnaire->AjouterGestionFlux(GardeFlux);
  }
  ~GestionnaireTransfertFluxServeur() override {
    Gestionnaire = nullptr;
    Deconnexions->Arreter();
    Interlocuteur->SetConnecte(false);
    TSingletonTachesPlanifiees::Finaliser();
    TServicesApplication::Finaliser();
    FixerMaintenant(std::nullopt);
    GOptionsLibrairies.GestionTransfertFlux = OptionsLibrairiesParDefaut().GestionTransfertFlux;
    fs::remove_all(Dossier);
  }
  TRef<IGestionnaireTransfertFluxServeur> Nouveau() {
    return InterfaceDe<IGestionnaireTransfertFluxServeur>(Creer<TGestionnaireTransfertFluxServeur>(
        TRef<IInterlocuteur>(Interlocuteur), Deconnexions, TRef<IJournalException>(Journal), TRef<IPersistanceParametresApplicatif>(Reglages),
        nullptr, TRef<IGestionnaireRepertoire>(Creer<TRepertoireEssai>(Dossier.string()))));
  }
  TGestionnaireTransfertFluxServeur& Objet() { return *static_cast<TGestionnaireTransfertFluxServeur*>(Gestionnaire.Get()); }
  uint32_t Envoi(const TGUID& AClient, bool ABrut = false, int64_t* ATaille = nullptr) {
    int64_t LTaille = 0;
    TInfosFlux* LProduit = nullptr;
    const uint32_t N = Gestionnaire->PreparerEnvoi(AClient, Infos(ABrut), LTaille, LProduit);
    EXPECT_NE(LProduit, nullptr);
    if (ATaille) *ATaille = LTaille;
    return N;
  }
  // The whole flow read in packets of APaquet.
  std::vector<uint8_t> Telecharger(const TGUID& AClient, uint32_t ANumero, int64_t ATaille, int64_t APaquet) {
    std::vector<uint8_t> L;
    for (int64_t P = 0; P < ATaille; P += APaquet) {
      TypeOctets LPaquet;
      EXPECT_TRUE(Gestionnaire->LireFlux(AClient, ANumero, P, std::min(APaquet, ATaille - P), LPaquet));
      L.insert(L.end(), LPaquet.begin(), LPaquet.end());
    }
    return L;
  }

  const fs::path Dossier = fs::temp_directory_path() / ("transferts-" + TGUID::Nouveau().EnChaine());
  TInterlocuteurRoutable* Interlocuteur = Creer<TInterlocuteurRoutable>();
  TRef<IInterlocuteur> GardeInterlocuteur{Interlocuteur};
  TRef<IGestionDeconnexions> Deconnexions = InterfaceDe<IGestionDeconnexions>(Creer<TGestionDeconnexions>());
  TJournalEssai* Journal = Creer<TJournalEssai>();
  TRef<IJournalException> GardeJournal{Journal};
  test::TPersistanceMemoire* Reglages = Creer<test::TPersistanceMemoire>();
  TRef<IPersistanceParametresApplicatif> GardeReglages{Reglages};
  TGestionFluxEssai* Flux = Creer<TGestionFluxEssai>(1);
  TRef<IGestionFlux> GardeFlux{Flux};
  TRef<IGestionnaireTransfertFluxServeur> Gestionnaire;
  const TGUID C1 = TGUID::Nouveau(), C2 = TGUID::Nouveau();
};

TEST_F(GestionnaireTransfertFluxServeur, ADownloadIsTheSourceDeflatedAndNumbersKeepRising) {
  int64_t LTaille = 0;
  const uint32_t N1 = Envoi(C1, false, &LTaille);
  EXPECT_EQ(N1, 1u);
  EXPECT_LT(LTaille, static_cast<int64_t>(Flux->Source.size()));
  std::vector<uint8_t> LRecu = Telecharger(C1, N1, LTaille, 65536);
  DecompresserOctets(LRecu, FC_Zlib);
  EXPECT_EQ(LRecu, Flux->Source);
  EXPECT_EQ(Gestionnaire->TerminerTransfert(C1, N1, true), nullptr);
  int64_t LTailleBrute = 0;
  const uint32_t N2 = Envoi(C1, true, &LTailleBrute);
  EXPECT_EQ(N2, 2u);
  EXPECT_EQ(Telecharger(C1, N2, LTailleBrute, 100'000), Flux->Source);
  EXPECT_EQ(Flux->Fins, 1);
}

TEST_F(GestionnaireTransfertFluxServeur, PacketsOutsideTheRulesMoveNothing) {
  GOptionsLibrairies.GestionTransfertFlux.TaillePaquetMax = 1000;
  int64_t LTaille = 0;
  const uint32_t N = Envoi(C1, true, &LTaille);
  struct TCas {
    const char* Nom;
    TGUID Client;
    uint32_t Numero;
    int64_t Position, Compte;
    bool Reponse;
    size_t Octets;
  };
  for (const TCas& C : {TCas{"within", C1, N, 10, 1000, true, 1000}, TCas{"across the end", C1, N, LTaille - 5, 100, true, 5},
                        TCas{"beyond the end", C1, N, LTaille + 5, 100, true, 0}, TCas{"another client", C2, N, 0, 10, false, 0},
                        TCas{"unknown number", C1, N + 1, 0, 10, false, 0}, TCas{"negative position", C1, N, -1, 10, false, 0},
                        TCas{"negative count", C1, N, 0, -1, false, 0}, TCas{"above the cap", C1, N, 0, 1001, false, 0}}) {
    TypeOctets LPaquet{9, 9};
    EXPECT_EQ(Gestionnaire->LireFlux(C.Client, C.Numero, C.Position, C.Compte, LPaquet), C.Reponse) << C.Nom;
    EXPECT_EQ(LPaquet.size(), C.Octets) << C.Nom;
    if (C.Octets > 0) {
      EXPECT_EQ(LPaquet[0], Flux->Source[static_cast<size_t>(C.Position)]) << C.Nom;
    }
  }
  EXPECT_EQ(Gestionnaire->TerminerTransfert(C2, N, false), nullptr);
  EXPECT_EQ(Gestionnaire->NombreTransferts(), 1) << "another client cannot end it";
}

TEST_F(GestionnaireTransfertFluxServeur, AnUploadIsUsedByItsManagerOnSuccessOnly) {
  std::vector<uint8_t> LSource = Aleatoires(70'000, 2);
  std::vector<uint8_t> LCompresse = LSource;
  CompresserOctets(LCompresse, FC_Zlib);
  const auto LTaille = static_cast<int64_t>(LCompresse.size());
  EXPECT_THROW(Gestionnaire->PreparerReception(C1, Infos(), -1), EArgumentInvalide);
  const uint32_t N = Gestionnaire->PreparerReception(C1, Infos(), LTaille);
  const std::span<const uint8_t> LOctets(LCompresse);
  // Past the size announced, from another client, or more than the bytes given: refused.
  EXPECT_FALSE(Gestionnaire->EcrireFlux(C1, N, LTaille - 10, 11, LOctets.subspan(0, 11)));
  EXPECT_FALSE(Gestionnaire->EcrireFlux(C2, N, 0, 10, LOctets.subspan(0, 10)));
  EXPECT_FALSE(Gestionnaire->EcrireFlux(C1, N, 0, 10, LOctets.subspan(0, 9)));
  for (int64_t P = 0; P < LTaille; P += 4096) {
    const int64_t LCompte = std::min<int64_t>(4096, LTaille - P);
    EXPECT_TRUE(Gestionnaire->EcrireFlux(C1, N, P, LCompte, LOctets.subspan(static_cast<size_t>(P), static_cast<size_t>(LCompte))));
  }
  TInfosFluxDetenues LExploite = Gestionnaire->TerminerTransfert(C1, N, true);
  ASSERT_NE(LExploite, nullptr);
  EXPECT_TRUE(LExploite->FFluxBrut);
  EXPECT_EQ(Flux->Recu, LSource);

  Flux->Recu.clear();
  const uint32_t N2 = Gestionnaire->PreparerReception(C1, Infos(), LTaille);
  EXPECT_TRUE(Gestionnaire->EcrireFlux(C1, N2, 0, LTaille, LOctets));
  EXPECT_EQ(Gestionnaire->TerminerTransfert(C1, N2, false), nullptr);
  EXPECT_TRUE(Flux->Recu.empty());
  EXPECT_EQ(Gestionnaire->NombreTransferts(), 0);
  EXPECT_EQ(Gestionnaire->TerminerTransfert(C1, N2, true), nullptr) << "ended already";
}

TEST_F(GestionnaireTransfertFluxServeur, TemporaryFilesArePrivateAndGoOnEveryPath) {
  const uint32_t N = Envoi(C1);
  const std::vector<std::string> LFichiers = Objet().FichiersTemporaires();
  ASSERT_EQ(LFichiers.size(), 1u);
  EXPECT_EQ(fs::path(LFichiers[0]).parent_path(), Dossier);
  EXPECT_EQ(fs::path(LFichiers[0]).extension(), ".flux");
  struct stat LEtat {};
  ASSERT_EQ(::stat(LFichiers[0].c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
  Gestionnaire->TerminerTransfert(C1, N, false);
  EXPECT_TRUE(test::FichiersDe(Dossier).empty()) << "end";

  Flux->Echouer = true;
  EXPECT_THROW(Envoi(C1), Exception);
  EXPECT_TRUE(test::FichiersDe(Dossier).empty()) << "failed production";
  EXPECT_TRUE(static_cast<TGestionDeconnexions*>(Deconnexions.Get())->SurveillancesClient().empty());
  Flux->Echouer = false;

  Envoi(C1);
  Gestionnaire->PreparerReception(C2, Infos(), 10);
  EXPECT_EQ(test::FichiersDe(Dossier).size(), 2u);
  Gestionnaire = nullptr;
  EXPECT_TRUE(test::FichiersDe(Dossier).empty()) << "destruction";
  EXPECT_TRUE(static_cast<TGestionDeconnexions*>(Deconnexions.Get())->SurveillancesClient().empty());
}

TEST_F(GestionnaireTransfertFluxServeur, AClientThatLeavesTakesItsTransfersAlong) {
  Envoi(C1);
  Gestionnaire->PreparerReception(C1, Infos(), 100);
  const uint32_t LAutre = Envoi(C2);
  EXPECT_EQ(Gestionnaire->NombreTransferts(), 3);
  Interlocuteur->RetirerRoute(C1);
  EXPECT_EQ(Gestionnaire->NombreTransferts(), 1);
  EXPECT_EQ(Objet().FichiersTemporaires().size(), 1u);
  EXPECT_EQ(test::FichiersDe(Dossier).size(), 1u);
  TypeOctets LPaquet;
  EXPECT_TRUE(Gestionnaire->LireFlux(C2, LAutre, 0, 10, LPaquet));
  // The watch of C1 went with its transfers; C2's stays.
  const auto LSurveillances = static_cast<TGestionDeconnexions*>(Deconnexions.Get())->SurveillancesClient();
  ASSERT_EQ(LSurveillances.size(), 1u);
  EXPECT_EQ(LSurveillances[0].second.ListeIdsInterlocuteursSource, std::vector<TGUID>{C2});
}

TEST_F(GestionnaireTransfertFluxServeur, ThePurgeEndsWhatIsSixWholeHoursOldAndJournalsIt) {
  const TDateTime T0 = EncoderDate(2026, 3, 4) + (9 * 3600 + 5 * 60 + 7) / 86400.0;
  constexpr double KMinute = 1.0 / (24 * 60);
  FixerMaintenant(T0);
  Gestionnaire = Nouveau();
  Gestionnaire->AjouterGestionFlux(GardeFlux);
  int64_t LTaille = 0;
  const uint32_t LVieux = Envoi(C1, true, &LTaille);
  FixerMaintenant(T0 + KMinute);
  const uint32_t LRecent = Envoi(C2, true);
  TypeOctets LPaquet;
  Gestionnaire->LireFlux(C1, LVieux, 100, 10, LPaquet);
  FixerMaintenant(T0 + 360 * KMinute);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(Gestionnaire->NombreTransferts(), 1);
  EXPECT_TRUE(Gestionnaire->LireFlux(C2, LRecent, 0, 1, LPaquet)) << "5 h 59 min old";
  EXPECT_FALSE(Gestionnaire->LireFlux(C1, LVieux, 0, 1, LPaquet));
  ASSERT_EQ(Journal->Lignes.size(), 1u);
  EXPECT_EQ(Journal->Lignes[0], "TGestionnaireTransfertFluxServeur: Suppressions des transferts de flux avec des clients déconnectés :\r\n"
                                "IdInterlocuteur = " + C1.EnChaine() + " - Infos Transferts (Production - 04/03/2026 09:05:07 - "
                                "TGestionFluxEssai - 110 sur " + std::to_string(LTaille));
  // Twenty minutes on, the recent one is six hours old too.
  FixerMaintenant(T0 + 381 * KMinute);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(Gestionnaire->NombreTransferts(), 0);
}

TEST_F(GestionnaireTransfertFluxServeur, StatisticsAreKeptInTheSettingsAndReadByXmllint) {
  Gestionnaire->TerminerTransfert(C1, Envoi(C1), true);
  Gestionnaire->TerminerTransfert(C1, Envoi(C1), true);
  TDocumentXml LDocument("Racine");
  Gestionnaire->EcrireStatistiquesTransferts(LDocument.Racine());
  const std::string LChemin = (Dossier / "statistiques.xml").string();
  {
    std::ofstream F(LChemin);
    F << LDocument.EnTexte();
  }
  EXPECT_EQ(test::EnTexte(test::ExecuterOutil("xmllint --xpath 'string(/Racine/StatistiquesTransfertsFlux/TGestionFluxEssai/@Transferts)' " +
                                              LChemin)),
            "2\n");

  // Saved twice, the manager keeps one child; read back by the next manager that takes it.
  const int64_t LOctets = Flux->Octets;
  Gestionnaire->ViderGestionsFlux();
  Gestionnaire->AjouterGestionFlux(GardeFlux);
  Gestionnaire->ViderGestionsFlux();
  EXPECT_EQ(Reglages->Ecritures, 2);
  EXPECT_EQ(Reglages->GetDocument().Racine().Elements().at(0).Elements().size(), 1u);
  Flux->Octets = 0;
  Gestionnaire->AjouterGestionFlux(GardeFlux);
  EXPECT_EQ(Flux->Octets, LOctets);
  TypeTableauInfosTransferts LInfos;
  int64_t LTaille = 0;
  Envoi(C2, false, &LTaille);
  EXPECT_EQ(Gestionnaire->InfosTransferts(Maintenant() + 1, LInfos), 1);
  EXPECT_EQ(LInfos[0].NomClasse, "TGestionFluxEssai");
  EXPECT_EQ(LInfos[0].IDInterlocuteur, C2.EnChaine());
  EXPECT_EQ(Gestionnaire->InfosTransferts(Maintenant() - 1, LInfos), 0);
  EXPECT_EQ(Gestionnaire->TailleTotaleTransferts(), LTaille);
  EXPECT_EQ(LInfos.size(), 0u);
}

TEST_F(GestionnaireTransfertFluxServeur, NoManagerForTheFlow) {
  Gestionnaire->ViderGestionsFlux();
  int64_t T;
  TInfosFlux* P;
  EXPECT_EQ(test::MessageDe([&] { Gestionnaire->PreparerEnvoi(C1, Infos(), T, P); }), "GestionFlux non trouvé");
}

}  // namespace
}  // namespace qv
