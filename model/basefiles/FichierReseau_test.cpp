#include "model/basefiles/FichierReseau.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/base/FichiersEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using TFichier = std::unique_ptr<TFichierReseau, TLibererObjet>;

struct FichierReseau : ::testing::Test {
  test::TDossierTemporaireEssai D;
  std::string Nom = (D / "base.qvb").string();

  FichierReseau() { TFichierReseau::SetReessaiOuverture({}); }
  ~FichierReseau() override { TFichierReseau::SetReessaiOuverture({}); }

  void Ecrire(const std::string& AContenu) { std::ofstream(Nom, std::ios::binary) << AContenu; }
  static void EcrireDans(TFichierReseau& AFichier, const std::string& AContenu) {
    ASSERT_EQ(AFichier.Flux().Ecrire(AContenu.data(), static_cast<int64_t>(AContenu.size())), static_cast<int64_t>(AContenu.size()));
  }
  // What the folder holds besides the file itself (temporary files left behind).
  std::vector<std::string> Autres() const {
    std::vector<std::string> L;
    for (const auto& E : fs::directory_iterator(D.Chemin()))
      if (E.path().string() != Nom) L.push_back(E.path().filename().string());
    return L;
  }
};

TEST_F(FichierReseau, UnFichierAbsentSansCreationEstRefuseAvecSonCheminCompletEtRienNEstCree) {
  const fs::path LDemande = D / "sous" / ".." / "manque" / "base.qvb";
  try {
    TFichier(TFichierReseau::Create(LDemande.string(), GOF_LectureEcriture, false, false, false));
    FAIL() << "ouvert";
  } catch (const EFCreateError& E) {
    EXPECT_EQ(std::string(E.what()), "Impossible de créer le fichier " + (D / "manque" / "base.qvb").string());
  }
  EXPECT_TRUE(fs::is_empty(D.Chemin()));
}

TEST_F(FichierReseau, UnFichierAbsentEstCreeAvecSesDossiers) {
  const std::string LNom = (D / "a" / "b" / "base.qvb").string();
  TFichier F(TFichierReseau::Create(LNom, GOF_LectureEcriture, true, false, false));
  EcrireDans(*F, "abc");
  EXPECT_FALSE(F->EnAttenteDeValidation());
  F.reset();
  EXPECT_EQ(test::LireFichier(LNom), "abc");
}

TEST_F(FichierReseau, UneReinitialisationGardeLAncienContenuLisibleJusquaLaValidation) {
  Ecrire("ancien contenu");
  ::chmod(Nom.c_str(), 0640);
  TFichier F(TFichierReseau::Create(Nom, GOF_LectureEcriture, false, true, false));
  EXPECT_TRUE(F->EnAttenteDeValidation());
  EXPECT_EQ(F->Flux().Taille(), 0);
  F->Formateur().EcrireString("nouveau");
  EXPECT_EQ(test::LireFichier(Nom), "ancien contenu");
  F->Valider();
  EXPECT_FALSE(F->EnAttenteDeValidation());
  EXPECT_EQ(test::LireFichier(Nom), std::string("\x07\0\0\0nouveau", 11));
  EXPECT_EQ(fs::status(Nom).permissions() & fs::perms::all, fs::perms(0640));
  // The file stays open, in its mode, under its name.
  EcrireDans(*F, "!");
  F.reset();
  EXPECT_EQ(test::LireFichier(Nom).back(), '!');
  EXPECT_TRUE(Autres().empty());
}

TEST_F(FichierReseau, UneReinitialisationAbandonneeLaisseLAncienFichierEtNulTemporaire) {
  Ecrire("ancien");
  {
    TFichier F(TFichierReseau::Create(Nom, GOF_LectureEcritureExclusive, false, true, false));
    EcrireDans(*F, "jamais validé");
  }
  EXPECT_EQ(test::LireFichier(Nom), "ancien");
  EXPECT_TRUE(Autres().empty());
}

TEST_F(FichierReseau, UnFichierTenuParUnAutreEstReessayeDansLesLimitesPuisRefuse) {
  Ecrire("ancien");
  TFichier LDetenteur(TFichierReseau::Create(Nom, GOF_LectureEcriture, false, false, false));
  TFichierReseau::SetReessaiOuverture({100, 10});
  for (const bool LReinitialiser : {false, true}) {
    SCOPED_TRACE(LReinitialiser);
    EXPECT_THROW(TFichier(TFichierReseau::Create(Nom, GOF_LectureEcriture, false, LReinitialiser, true)), EFOpenError);
    EXPECT_THROW(TFichier(TFichierReseau::Create(Nom, GOF_Aucun, false, LReinitialiser, false)), EFOpenError);
  }
  // A plain reader denies nobody and is denied by nobody.
  TFichier LLecteur(TFichierReseau::Create(Nom, GOF_LectureSeule, false, false, false));
  LDetenteur.reset();
  EXPECT_EQ(test::LireFichier(Nom), "ancien");
  EXPECT_TRUE(Autres().empty());
}

TEST_F(FichierReseau, UnFichierLibereEntreDeuxEssaisEstOuvert) {
  Ecrire("x");
  TFichier LDetenteur(TFichierReseau::Create(Nom, GOF_LectureEcritureExclusive, false, false, false));
  std::thread LLiberation([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    LDetenteur.reset();
  });
  TFichier F(TFichierReseau::Create(Nom, GOF_LectureEcriture, false, false, true));
  LLiberation.join();
  EXPECT_TRUE(F->EstAccessible());
}

TEST_F(FichierReseau, CopieParTranchesDUneSourceVideOuPleine) {
  TFluxMemoire LVide;
  TFichier LSourceVide(TFichierReseau::CreateSurFlux(&LVide, false));
  TFichier F(TFichierReseau::CreateCopie(*LSourceVide, Nom, GOF_LectureEcriture, true, true, false));
  F.reset();
  EXPECT_TRUE(fs::exists(Nom));
  EXPECT_EQ(fs::file_size(Nom), 0u);

  std::string LGrand(2 * 1048576 + 12345, '\0');
  std::mt19937 LAlea(7);
  for (char& C : LGrand) C = static_cast<char>(LAlea());
  const std::string LSource = (D / "source.qvb").string();
  std::ofstream(LSource, std::ios::binary) << LGrand;
  TFichier S(TFichierReseau::Create(LSource, GOF_LectureSeule, false, false, false));
  S->Flux().SetPosition(5);
  F.reset(TFichierReseau::CreateCopie(*S, Nom, GOF_LectureEcriture, false, true, false));
  F->Valider();
  F.reset();
  EXPECT_EQ(test::LireFichier(Nom), LGrand);
}

TEST_F(FichierReseau, AccessibiliteEtFormateurDelegue) {
  TFluxMemoire LMemoire;
  TFichier M(TFichierReseau::CreateSurFlux(&LMemoire, false));
  EXPECT_FALSE(M->EstAccessible());
  Ecrire("");
  TFichier F(TFichierReseau::Create(Nom, GOF_LectureEcriture, false, false, false));
  EXPECT_TRUE(F->EstAccessible());
  // The network file answers IFormatter with its formatter, whose references are its own.
  {
    TRef<IFormatter> LFormateur = InterfaceDe<IFormatter>(F.get());
    ASSERT_TRUE(LFormateur);
    EXPECT_EQ(&LFormateur->GetStream(), &F->Flux());
    EXPECT_EQ(F->NbReferences(), 1);
    LFormateur->EcrireInteger(42);
  }
  EXPECT_EQ(F->NbReferences(), 0);
  EXPECT_EQ(F->Flux().Taille(), 4);
}

// A process killed at any point of a reset leaves the old content or the new one, whole.
TEST_F(FichierReseau, UnProcessusTueAuCoursDUneReinitialisationLaisseLAncienOuLeNouveau) {
  const std::string A(300000, 'a'), B(200000, 'b');
  Ecrire(A);
  const char* LGraineTexte = std::getenv("QV_GRAINE_FICHIER_RESEAU");
  const uint32_t LGraine = LGraineTexte ? static_cast<uint32_t>(std::strtoul(LGraineTexte, nullptr, 10)) : std::random_device{}();
  SCOPED_TRACE("graine " + std::to_string(LGraine));
  std::mt19937 LAlea(LGraine);
  for (int I = 0; I < 20; ++I) {
    const pid_t LPid = ::fork();
    ASSERT_GE(LPid, 0);
    if (LPid == 0) {
      for (int N = 0;; ++N) {
        TFichierReseau* F = TFichierReseau::Create(Nom, GOF_LectureEcriture, true, true, false);
        const std::string& C = N % 2 == 0 ? B : A;
        for (size_t P = 0; P < C.size(); P += 4096) F->Flux().Ecrire(C.data() + P, static_cast<int64_t>(std::min<size_t>(4096, C.size() - P)));
        F->Valider();
        TObjet::Liberer(F);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(LAlea() % 20000));
    ::kill(LPid, SIGKILL);
    int LEtat = 0;
    ::waitpid(LPid, &LEtat, 0);
    const std::string L = test::LireFichier(Nom);
    ASSERT_TRUE(L == A || L == B) << "essai " << I << " : " << L.size() << " octets";
  }
}

}  // namespace
}  // namespace qv
