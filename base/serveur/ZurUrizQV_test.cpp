// The stored planning base: what it declares for a base of each version, and a whole base
// written to its file and read back, by this process and by another one.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "base/planning/RosterBaseQV.h"
#include "base/serveur/BaseQVEssai_test.h"
#include "base/serveur/DeclarationsZudQV.h"
#include "base/stored/ZudTableQV_LienUtile.h"
#include "base/tables/CoursEssai_test.h"
#include "base/tables/TableQV_ClientsRestOauth2.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Entreprise.h"
#include "base/tables/TableQV_InformationBase.h"
#include "base/tables/TableQV_Matiere.h"
#include "core/serialisation/OutilExterne_test.h"
#include "model/basefiles/DonneeZud.h"

namespace qv::essai_serveur {
namespace {

TEST(ZurUrizQV, DeclareLesTablesDansLOrdreDeLeurCreation) {
  const std::vector<TypeDeclarationZudQV>& L = DeclarationsZudQV();
  const TypeRosterTablesQV& R = RosterTablesQV();
  ASSERT_EQ(L.size(), R.size() + 1);
  EXPECT_EQ(L[0].ClasseTable, nullptr);
  std::set<std::string> LNoms;
  size_t LCaches = 0;
  for (size_t I = 0; I < R.size(); ++I) {
    EXPECT_EQ(L[I + 1].ClasseTable, R[I].Classe) << I;
    EXPECT_TRUE(LNoms.insert(L[I + 1].Inscription.Nom).second) << L[I + 1].Inscription.Nom;
    if (L[I + 1].Inscription.CacheServeurOptimise) ++LCaches;
  }
  EXPECT_EQ(LCaches, 19u);
  struct TypeCas {
    const char* Classe;
    const char* Nom;
    int32_t Taille;
    bool Cache;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{"TXiMatiere", "MATIERE", 91, true},
                                               {"TXiSMSEnvoye", "SMSENVOYE", 333, true},
                                               {"TXiFormatImpression", "FIM", 52, false},
                                               {"TXiLienParente", "LPA", 14, false},
                                               {"TXiEntete", "ENTETE", 19469, false},
                                               {"TXiOral", "ORAL", 8, false},
                                               {"TXiLienUtile", "LIENUTILE", 107, false}}) {
    const auto It = std::find_if(L.begin() + 1, L.end(), [&](const TypeDeclarationZudQV& D) {
      return std::string(D.ClasseTable->Nom()).ends_with(C.Classe);
    });
    ASSERT_NE(It, L.end()) << C.Classe;
    EXPECT_STREQ(It->Inscription.Nom, C.Nom);
    EXPECT_EQ(It->Inscription.TailleMoyenne, C.Taille) << C.Classe;
    EXPECT_EQ(It->Inscription.CacheServeurOptimise, C.Cache) << C.Classe;
  }
}

// A base being read at AVersion: the blocks it declares, by name, in order.
std::vector<std::string> BlocsDeclares(TBaseQVEssai& ABase, std::vector<uint32_t> AVersion) {
  ABase.B().PreparerConvertisseurs(TypeVersion::Create(AVersion), true);
  std::vector<std::string> L;
  for (TZudXi* Z : ABase.B().ZudTables()) L.push_back(Z ? Z->Nom() : "");
  return L;
}

TEST(ZurUrizQV, LesTablesDependentDeLaVersionDeLaBase) {
  TBaseQVEssai B;
  {
    const std::vector<std::string> L = BlocsDeclares(B, {2022, 0, 0, 0});
    ASSERT_EQ(L.size(), 295u);
    EXPECT_EQ(L[0], "RELATIONREFERENTIELCOMPETENCESRESSOURCE");
  }
  EXPECT_EQ(BlocsDeclares(B, {2023, 0, 0, 0})[0], "");
  EXPECT_EQ(BlocsDeclares(B, {2021, 9})[0], "");
  // Every table is stored in a base of the program's version.
  const std::vector<std::string> LCourante = BlocsDeclares(B, {2024, 1, 0, 0});
  EXPECT_EQ(std::count(LCourante.begin() + 1, LCourante.end(), ""), 0);
  ASSERT_NE(B.B().ZudDonneeNotification(), nullptr);
  ASSERT_NE(B.B().ZudDonneeParametres(), nullptr);
  EXPECT_EQ(B.B().ZudDonneeParametres()->Nom(), "PARAMBASE");
  EXPECT_EQ(B.B().ZudDonneeParametres()->Version(), TypeVersion::Create({7, 0, 0, 0}));
  EXPECT_EQ(B.B().ZudDonneeParametres()->Dictionnaire().Nombre(), 15u);

  struct TypeCas {
    std::vector<uint32_t> Version;
    const char* LienUtile;
    bool Kiosque;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{{13, 9}, "", false},
                                               {{2019, 0, 0, 0}, "", true},
                                               {{2021, 5, 0, 0}, "TZudLienUtileCPAvantAAM", true},
                                               {{2022, 0}, "TZudLienUtileCP", true},
                                               {{2024, 1, 0, 0}, "TZudLienUtileCP", true}}) {
    SCOPED_TRACE(TypeVersion::Create(C.Version).EnChaine());
    B.B().PreparerConvertisseurs(TypeVersion::Create(C.Version), true);
    auto* LLien = dynamic_cast<TDonneeZud*>(B.B().Chercher("LIENUTILE"));
    EXPECT_EQ(LLien ? LLien->NomClasseDonnee() : "", C.LienUtile);
    EXPECT_EQ(B.B().Chercher("RESSOURCENUMERIQUEKIOSQUE") != nullptr, C.Kiosque);
  }
}

TEST(ZurUrizQV, LesReferencesPrecedentLeursTables) {
  // The interim stored form turns a reference back when its article is read: the target
  // table must be read before. A table may point to itself (a course copied from another):
  // its articles are read in number order, an original before its copies.
  TBaseQVEssai B;
  std::map<const TXiClientServeur_*, size_t> LRang;
  for (TXiClientServeur_* T : B.T().ListeTables()) LRang[T] = LRang.size();
  for (TXiClientServeur_* T : B.T().ListeTables())
    for (TReferencement* R : T->Referencements())
      for (TXiClientServeur_* C : R->TablesCibles())
        if (C && C != T) {
          EXPECT_LT(LRang.at(C), LRang.at(T)) << T->ClassName() << " -> " << C->ClassName();
        }
}

TEST(ZurUrizQV, UneBaseEcriteSeRelitTableParTableEtEnsembleParEnsemble) {
  TDossierEssai D("qv_zururizqv_");
  std::map<std::string, std::string> LAvant;
  {
    TBaseQVEssai B;
    ASSERT_EQ(Texte(B.CreerBase(D.Nom("Lycee"))), "");
    EXPECT_GT(RemplirBase(B, 20241, 3), 3u * 250);
    // The clients of a retired service are dropped on reading: these are of a live one.
    TXiClientsRestOauth2& LClients = *B.T().Table<TXiClientsRestOauth2>();
    for (uint32_t N : LClients.Numeros()) {
      TypeClientsRestOAuth2CP L = LClients.ArticleExistant(N);
      L.TypeClientRest = crDropBox;
      LClients.Modifier(N, &L);
    }
    B.T().FParametresConfiguration->SetNomEtablissementSPR("Lycée des Essais");
    B.T().FParametresTemps->SetNombreSemaines(41);
    ASSERT_EQ(Texte(B.Enregistrer()), "");
    LAvant = Empreinte(B);
  }
  ASSERT_GT(LAvant.size(), 300u);
  // Another process reads the file and writes what it finds.
  const std::string LEmpreinte = (D.Dossier() / "empreinte").string();
  const pid_t LFils = ::fork();
  if (LFils == 0) {
    int LCode = 1;
    try {
      TBaseQVEssai B;
      const std::string LErreur = Texte(B.Lire(D.Nom("Lycee")));
      if (LErreur.empty()) {
        EcrireEmpreinte(Empreinte(B), LEmpreinte);
        LCode = 0;
      } else {
        std::fprintf(stderr, "%s\n", LErreur.c_str());
      }
    } catch (const std::exception& E) {
      std::fprintf(stderr, "%s\n", E.what());
    }
    ::_exit(LCode);
  }
  int LStatut = 0;
  ASSERT_EQ(::waitpid(LFils, &LStatut, 0), LFils);
  ASSERT_TRUE(WIFEXITED(LStatut));
  ASSERT_EQ(WEXITSTATUS(LStatut), 0);
  const std::map<std::string, std::string> LApres = LireEmpreinte(LEmpreinte);
  ASSERT_EQ(LApres.size(), LAvant.size());
  for (const auto& [K, V] : LAvant) EXPECT_TRUE(LApres.at(K) == V) << K;
}

// An independent reader walks the file: the sets of the parameters section in their order
// with the canary after the single-workstation backup, then the blocks, by name, in the
// order of the declarations.
TEST(ZurUrizQV, LeFichierSeParcourtAvecUnLecteurIndependant) {
  TDossierEssai D("qv_parcoursqv_");
  int32_t LPlacesParJour = 0;
  {
    TBaseQVEssai B;
    ASSERT_EQ(Texte(B.CreerBase(D.Nom("Parcours"))), "");
    B.T().FParametresConfiguration->SetIndicatifSMSDefaut("+33 6");
    TypeCours LCours = essai_tables::TReferencesCoursEssai::Creer(B.T(), 1).Cours();
    LCours.Place = 9;
    ASSERT_NE(B.T().Table<TXiCours>()->Ajouter(LCours), 0u);
    LPlacesParJour = B.T().FParametresTemps->GetPlacesParJour();
    ASSERT_EQ(Texte(B.Enregistrer()), "");
  }
  // Kept as a seed of the base-file fuzz target when asked.
  if (const char* LGraines = std::getenv("QV_GRAINES_FUZZ"))
    fs::copy_file(D.Nom("Parcours"), fs::path(LGraines) / "base_planning", fs::copy_options::overwrite_existing);
  std::ifstream LFichier(D.Nom("Parcours"), std::ios::binary);
  const std::string LOctets((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ParcoursFichierBase_test.py";
  const nlohmann::json L = nlohmann::json::parse(test::ExecuterCommande("python3 " + LScript, LOctets));
  EXPECT_EQ(L["parametres"], nlohmann::json({"PROPRIETES", "TPS", "DP", "LIBH", "LIBS", "SIT", "STPR", "CFG", "PRMARCHV",
                                             "PRMSAUV", "PRMSAUVMONO", "ModifTraduction", "INDISPO", "Notation",
                                             "Competences"}));
  EXPECT_EQ(L["canary"], true);
  // Block by block, in the widths of their layouts.
  ASSERT_TRUE(L.contains("blocs")) << L.dump();
  EXPECT_EQ(L["blocs"]["PROPRIETES"][1], 0xFFEFCDABu);
  EXPECT_EQ(L["blocs"]["TPS"][5], LPlacesParJour);
  EXPECT_EQ(L["blocs"]["LIBH"].size(), static_cast<size_t>(2 * LPlacesParJour));
  EXPECT_EQ(L["blocs"]["CFG"].size(), 42u);
  EXPECT_EQ(L["blocs"]["CFG"][11], "+33 6") << "digits only once read back";
  EXPECT_EQ(L["blocs"]["CFG"][12], 1) << "BaseConsultable";
  EXPECT_EQ(L["articles"]["COURS"].size(), 1u);
  std::vector<std::string> LBlocs, LAttendus{"PARAMBASE"};
  for (const auto& S : L["sections"])
    if (S[0] == "DATA") LBlocs.push_back(S[1]);
  for (const TypeDeclarationZudQV& Dc : DeclarationsZudQV())
    if (Dc.ClasseTable) LAttendus.push_back(Dc.Inscription.Nom);
  LAttendus.push_back("NOTIFICATIONS");
  EXPECT_EQ(LBlocs.size(), 296u);
  EXPECT_EQ(LBlocs, LAttendus);
}

// A child commits a change of a set and a new article per round and reports each commit on a
// pipe; it is killed at a moment chosen by the seed. The base read again holds every commit
// reported, and each one whole.
TEST(ZurUrizQV, UneBaseTueeGardeChaqueValidationAnnoncee) {
  TDossierEssai D("qv_coupureqv_");
  {
    TBaseQVEssai B;
    ASSERT_EQ(Texte(B.CreerBase(D.Nom("Coupure"))), "");
    ASSERT_EQ(Texte(B.Enregistrer()), "");
  }
  const uint32_t LGraine = std::getenv("QV_GRAINE") ? static_cast<uint32_t>(std::atoi(std::getenv("QV_GRAINE"))) : 58;
  std::mt19937 LAlea(LGraine);
  int32_t LDernier = 0;
  for (int32_t LTour = 0; LTour < 30; ++LTour) {
    SCOPED_TRACE("graine " + std::to_string(LGraine) + ", tour " + std::to_string(LTour));
    int LTube[2];
    ASSERT_EQ(::pipe(LTube), 0);
    const pid_t LFils = ::fork();
    if (LFils == 0) {
      ::close(LTube[0]);
      TBaseQVEssai B;
      if (!Texte(B.Lire(D.Nom("Coupure"))).empty()) ::_exit(2);
      B.ActiverCommandes();
      std::optional<essai_tables::TReferencesCoursEssai> LReferences;
      for (int32_t I = LDernier + 1;; ++I) {
        TRef<ITransactionBase> T = B.B().DebuterTransaction(false);
        B.T().FParametresConfiguration->SetNomEtablissementSPR("Validation " + std::to_string(I));
        // The subject, ponderation and typology a course points to, in the first commit.
        if (!LReferences && B.T().Table<TXiMatiere>()->NombreArticles() == 0)
          LReferences = essai_tables::TReferencesCoursEssai::Creer(B.T(), 1);
        if (!LReferences) LReferences = essai_tables::TReferencesCoursEssai{
            B.T().Table<TXiPonderation>()->NumeroParDenominateurEtNumerateur(60, 60),
            B.T().Table<TXiTypologieCours>()->TypologieDeNom("Essai")};
        B.T().Table<TXiCours>()->Ajouter(LReferences->Cours());
        T->Commit();
        if (::write(LTube[1], &I, sizeof(I)) != sizeof(I)) ::_exit(3);
      }
    }
    ::close(LTube[1]);
    // Killed after a few commits, at a moment the seed picks.
    const int32_t LAttendues = 1 + static_cast<int32_t>(LAlea() % 4);
    int32_t LAnnonce = LDernier, LRecu = 0;
    for (int32_t K = 0; K < LAttendues && ::read(LTube[0], &LRecu, sizeof(LRecu)) == sizeof(LRecu); ++K) LAnnonce = LRecu;
    ::usleep(LAlea() % 3000);
    ::kill(LFils, SIGKILL);
    while (::read(LTube[0], &LRecu, sizeof(LRecu)) == sizeof(LRecu)) LAnnonce = LRecu;
    ::close(LTube[0]);
    int LStatut = 0;
    ::waitpid(LFils, &LStatut, 0);
    ASSERT_GE(LAnnonce, LDernier + LAttendues) << "le fils n'a pas validé";

    TBaseQVEssai B;
    // A commit cut by the kill is left out, and said so.
    const std::string LLecture = Texte(B.Lire(D.Nom("Coupure")));
    EXPECT_TRUE(LLecture.empty() || LLecture.find("Fin de fichier incomplète ignorée") != std::string::npos) << LLecture;
    const std::string LNom = B.T().FParametresConfiguration->GetNomEtablissementSPR();
    ASSERT_TRUE(LNom.starts_with("Validation ")) << LNom;
    const int32_t LLu = std::atoi(LNom.c_str() + 11);
    // Every commit reported is there; one more may have landed before the kill.
    EXPECT_GE(LLu, LAnnonce);
    EXPECT_LE(LLu, LAnnonce + 1);
    EXPECT_EQ(static_cast<int32_t>(B.T().Table<TXiCours>()->NombreArticles()), LLu);
    LDernier = LLu;
  }
}

}  // namespace
}  // namespace qv::essai_serveur
