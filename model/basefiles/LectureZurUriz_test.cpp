#include "model/basefiles/LectureZurUriz.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::TypeLignes;

using test::TTableEssai;

// A progress that notes what a display would show.
class TProgressionEssai : public TAvecInterfaces<TObjetInterfacable, IProgression> {
public:
  TProgressionEssai() : TAvecInterfaces(false) {}
  void SetMaximum(int64_t A) override { FMaximum = A; }
  void SetPosition(int64_t) override {}
  void Avancer() override {}
  void SetTitre(const std::string& A) override { FTitres.push_back(A); }
  void SetSousTitre(const std::string& A) override { FTitres.push_back("+" + A); }
  uint32_t Mode() override { return FMode; }
  void SetMode(uint32_t A) override { FMode = A; }
  std::vector<std::string> FTitres;
  int64_t FMaximum = 0;
  uint32_t FMode = 0;
};

class TBaseLecture : public TZurUriz {
public:
  explicit TBaseLecture(std::vector<uint32_t> AVersion = {2024, 3, 1, 0})
      : TZurUriz(1, nullptr, 0, Application(std::move(AVersion)), ".qvb", ListeZudFormatterClassQV()) {
    Abonner(this, [this](TZurUriz&, TypeEvenementZurUriz E) {
      FEvenements.push_back(E);
      if (E == evt_FinLectureDonnees) FEtatsDonneesLues.push_back(Etats());
    });
  }

  std::map<std::string, TypeLignes> Contenu() {
    std::map<std::string, TypeLignes> L;
    for (const char* N : {"Salles", "Profs"})
      if (auto* T = static_cast<TTableEssai*>(Chercher(N))) L[N] = T->FLignes;
    return L;
  }
  void Remplir(const std::string& AGraine) {
    for (const char* N : {"Salles", "Profs"})
      static_cast<TTableEssai*>(Chercher(N))->FLignes = {AGraine + N, "é€ " + AGraine, std::string(200, 'x')};
  }
  bool AVuLEtat(uint8_t AEtat) const { return std::count(FEtats.begin(), FEtats.end(), AEtat) > 0; }

  std::vector<TypeEvenementZurUriz> FEvenements;
  std::vector<uint8_t> FEtats;
  // The states of the base each time its data were read.
  std::vector<uint32_t> FEtatsDonneesLues;

protected:
  void DeclarerZudDonnees() override {
    for (const char* N : {"Salles", "Profs"}) AjouterZudDonnee(std::make_unique<TTableEssai>(N, &FEtats));
  }

private:
  static TypeApplicationZurUriz Application(std::vector<uint32_t> AVersion) {
    TypeApplicationZurUriz L;
    L.VersionProduit.Numeros = std::move(AVersion);
    L.Produit = PVX_QV;
    return L;
  }
};

using TBasePropre = std::unique_ptr<TBaseLecture, TLibererObjet>;

class LectureZurUriz : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_lecture_zururiz_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  std::string Nom(const std::string& A) const { return (FDossier / (A + ".qvb")).string(); }

  // A new base filled from AGraine, written under ANom and closed.
  TBasePropre Nouvelle(const std::string& ANom, const std::string& AGraine, std::vector<uint32_t> AVersion = {2024, 3, 1, 0}) {
    TBasePropre B(Creer<TBaseLecture>(std::move(AVersion)));
    TRef<IResultat> R;
    B->CreerBaseVide(R, nullptr, true, false);
    B->Remplir(AGraine);
    B->CreerFichiers(R, ANom);
    EXPECT_FALSE(R);
    B->FermerFichiers();
    return B;
  }

  fs::path FDossier;
};

// The same bytes give the same base whether they come from the file or from a stream.
TEST_F(LectureZurUriz, UneBaseLueDUnFluxEgaleLaMemeLueDeSonFichier) {
  const TBasePropre LSource = Nouvelle(Nom("source"), "a");
  TBasePropre LDuFichier(Creer<TBaseLecture>());
  TRef<IResultat> R;
  LDuFichier->LireBaseDepuisFichiers(R, Nom("source"), {GOF_LectureSeule});
  ASSERT_FALSE(R);
  ASSERT_EQ(LDuFichier->Contenu(), LSource->Contenu());
  const std::string LOctets = test::LireFichier(Nom("source"));

  struct Cas {
    const char* Nom;
    uint32_t Options;
    bool CopieDirecte;
  };
  for (const Cas& C : {Cas{"flux", 0, false}, Cas{"copie directe", KLireCopieDirecte, true},
                       Cas{"flux agglomérés", KLireFluxAgglomeres, false}}) {
    SCOPED_TRACE(C.Nom);
    TFluxMemoire LFlux;
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    if (C.Options & KLireFluxAgglomeres) {
      TFluxMemoire LBase(LOctets);
      F->EcrireFlux(LBase);
    } else {
      LFlux.Ecrire(LOctets.data(), static_cast<int64_t>(LOctets.size()));
    }
    LFlux.SetPosition(0);
    TBasePropre LDuFlux(Creer<TBaseLecture>());
    LDuFlux->LireBaseDepuisStream(R, *F, nullptr, C.Options);
    EXPECT_FALSE(R);
    EXPECT_EQ(LDuFlux->Contenu(), LDuFichier->Contenu());
    EXPECT_EQ(LDuFlux->GetIdentifiantBase(), LDuFichier->GetIdentifiantBase());
    EXPECT_EQ(LDuFlux->VersionBaseLue(), LDuFichier->VersionBaseLue());
    EXPECT_TRUE(LDuFlux->EstChargee());
    ASSERT_EQ(LDuFlux->FEtatsDonneesLues.size(), 1U);
    const uint32_t LEtats = LDuFlux->FEtatsDonneesLues[0];
    EXPECT_TRUE(EtatPresent(LEtats, KEtatLectureStream));
    EXPECT_EQ(EtatPresent(LEtats, KEtatStreamNonCopieDirecte), !C.CopieDirecte);
    // Both states are left, and the base's own file was never opened.
    EXPECT_FALSE(LDuFlux->EnEtat(KEtatLectureStream) || LDuFlux->EnEtat(KEtatStreamNonCopieDirecte));
    EXPECT_EQ(LDuFlux->Fichiers().GetFichierReseau(), nullptr);
    EXPECT_EQ(LDuFlux->FEvenements.back(), evt_FinLectureBase);
  }
}

TEST_F(LectureZurUriz, RelireDepuisFichiersVoitUnChangementFaitAuDehors) {
  Nouvelle(Nom("partagee"), "avant");
  const TBasePropre LAutre = Nouvelle(Nom("autre"), "après");
  TBasePropre B(Creer<TBaseLecture>());
  TRef<IResultat> R;
  B->LireBaseDepuisFichiers(R, Nom("partagee"), {GOF_LectureSeule});
  ASSERT_EQ(B->Contenu()["Salles"].front(), "avantSalles");
  // Rewritten in place, as another program would: the open file sees the new bytes.
  std::ofstream(Nom("partagee"), std::ios::binary | std::ios::trunc) << test::LireFichier(Nom("autre"));
  B->FEtats.clear();
  B->RelireDepuisFichiers();
  EXPECT_EQ(B->Contenu(), LAutre->Contenu());
  EXPECT_TRUE(B->AVuLEtat(KEtatLectureSecondaire));
  EXPECT_TRUE(B->AVuLEtat(KEtatLectureFichierVerrouille));
  EXPECT_TRUE(B->EstChargee());
  EXPECT_FALSE(B->EnEtat(KEtatLectureSecondaire) || B->EnEtat(KEtatLectureFichierVerrouille));
}

TEST_F(LectureZurUriz, TesterLectureFichierNeLeveJamais) {
  Nouvelle(Nom("bonne"), "a");
  Nouvelle(Nom("future"), "a", {2024, 4, 0, 0});
  const std::string LOctets = test::LireFichier(Nom("bonne"));
  std::ofstream(Nom("coupee"), std::ios::binary) << LOctets.substr(0, LOctets.size() - 40);
  std::ofstream(Nom("bidon"), std::ios::binary) << "ceci n'est pas une base";
  struct Cas {
    const char* Fichier;
    bool Lisible;
  };
  for (const Cas& C : {Cas{"bonne", true}, Cas{"absente", false}, Cas{"bidon", false}, Cas{"coupee", false},
                       Cas{"future", false}}) {
    SCOPED_TRACE(C.Fichier);
    TBasePropre B(Creer<TBaseLecture>());
    EXPECT_EQ(B->TesterLectureFichier(Nom(C.Fichier)), C.Lisible);
  }
}

TEST_F(LectureZurUriz, UnFichierQueLaBaseNAPasPuOuvrirNEstPasLu) {
  Nouvelle(Nom("prise"), "a");
  TBasePropre LDetenteur(Creer<TBaseLecture>());
  TRef<IResultat> R;
  LDetenteur->LireBaseDepuisFichiers(R, Nom("prise"), {GOF_LectureEcritureExclusive});
  TBasePropre B(Creer<TBaseLecture>());
  std::vector<std::string> LMessages;
  try {
    B->LireBaseDepuisFichiers(R, Nom("prise"), {GOF_LectureEcriture});
    ADD_FAILURE() << "read without its file";
  } catch (const EExceptionAbandonLecture& E) {
    for (const TRef<IResultat>& L : const_cast<EExceptionAbandonLecture&>(E).GetResultat()->GetTousLesResultats())
      LMessages.push_back(L->GetMessage());
  }
  const std::string LAttendu = "Fichier " + Nom("prise") + " non verrouillé";
  EXPECT_NE(std::find(LMessages.begin(), LMessages.end(), LAttendu), LMessages.end());
  EXPECT_FALSE(B->EstChargee());
}

TEST_F(LectureZurUriz, LireAvecCorrectionRelitLaBaseDepuisSonImage) {
  const TBasePropre LSource = Nouvelle(Nom("base"), "a");
  TBasePropre B(Creer<TBaseLecture>());
  TProgressionEssai LProgression;
  TRef<IResultat> R;
  B->LireAvecCorrection(R, Nom("base"), {GOF_LectureSeule}, &LProgression);
  EXPECT_FALSE(R);
  EXPECT_EQ(B->Contenu(), LSource->Contenu());
  EXPECT_TRUE(B->EstChargee());
  // The file read verifies the initial articles only; the read of the image creates them.
  ASSERT_EQ(B->FEtatsDonneesLues.size(), 2U);
  EXPECT_TRUE(EtatPresent(B->FEtatsDonneesLues[0], KEtatVerificationInitiaux));
  for (uint8_t E : {KEtatFinVerificationSeule, KEtatLectureSecondaire, KEtatLectureStream})
    EXPECT_TRUE(EtatPresent(B->FEtatsDonneesLues[1], E)) << int(E);
  for (uint8_t E : {KEtatVerificationInitiaux, KEtatFinVerificationSeule, KEtatLectureSecondaire, KEtatLectureStream})
    EXPECT_FALSE(B->EnEtat(E)) << int(E);
  EXPECT_EQ(LProgression.FMode & (1u << 3), 1u << 3);
  const std::vector<std::string> LDebut(LProgression.FTitres.begin(), LProgression.FTitres.begin() + 2);
  EXPECT_EQ(LDebut, (std::vector<std::string>{"Chargement base en cours ...", "+Détection problèmes. Correction en cours ..."}));
  const auto LEcriture = std::find(LProgression.FTitres.begin(), LProgression.FTitres.end(), "Ecriture base en cours ...");
  ASSERT_NE(LEcriture, LProgression.FTitres.end());
  ASSERT_NE(LEcriture + 1, LProgression.FTitres.end());
  EXPECT_EQ(*(LEcriture + 1), "Chargement base en cours ...");
}

TEST_F(LectureZurUriz, LaProgressionDitSiLaBaseEstConvertie) {
  Nouvelle(Nom("courante"), "a");
  Nouvelle(Nom("ancienne"), "a", {2024, 2, 0, 0});
  struct Cas {
    const char* Fichier;
    std::string Titre;
  };
  for (const Cas& C : {Cas{"courante", "Lecture de la base " + Nom("courante")},
                       Cas{"ancienne", "Conversion de la base de 2024.2.0.0 en 2024.3.1.0"}}) {
    SCOPED_TRACE(C.Fichier);
    TBasePropre B(Creer<TBaseLecture>());
    TProgressionEssai LProgression;
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, Nom(C.Fichier), {GOF_LectureSeule}, &LProgression);
    ASSERT_FALSE(LProgression.FTitres.empty());
    EXPECT_EQ(LProgression.FTitres.front(), C.Titre);
    EXPECT_EQ(LProgression.FMaximum, 3);
  }
}

TEST_F(LectureZurUriz, CreerFichiersRelitLaBaseQuIlVientDEcrire) {
  TBasePropre B(Creer<TBaseLecture>());
  TRef<IResultat> R;
  B->CreerBaseVide(R, nullptr, true, false);
  B->Remplir("a");
  TProgressionEssai LProgression;
  B->CreerFichiers(R, Nom("nouvelle"), {}, &LProgression);
  EXPECT_FALSE(R);
  ASSERT_FALSE(LProgression.FTitres.empty());
  EXPECT_EQ(LProgression.FTitres.front(), "Création de la base " + Nom("nouvelle"));
  // The empty base was signalled once, then its file was read back.
  ASSERT_EQ(B->FEtatsDonneesLues.size(), 2U);
  EXPECT_TRUE(EtatPresent(B->FEtatsDonneesLues[1], KEtatCreationFichiers));
  EXPECT_TRUE(EtatPresent(B->FEtatsDonneesLues[1], KEtatLectureFichierVerrouille));
  EXPECT_TRUE(B->EstChargee());
  TBasePropre LRelue(Creer<TBaseLecture>());
  B->FermerFichiers();
  LRelue->LireBaseDepuisFichiers(R, Nom("nouvelle"), {GOF_LectureSeule});
  EXPECT_EQ(LRelue->Contenu(), B->Contenu());
  EXPECT_EQ(LRelue->GetIdentifiantBase(), B->GetIdentifiantBase());
}

}  // namespace
}  // namespace qv
