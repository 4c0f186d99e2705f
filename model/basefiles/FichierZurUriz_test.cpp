#include "model/basefiles/FichierZurUriz.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/DonneeZud.h"
#include "model/records/ZudEssai_test.h"
#include "model/basefiles/ZudDatabaseFormatter.h"

namespace qv {
namespace {

using test::TBaseEssai;
using test::TDonneeEssai;
using essai_zud::TInfosZurUrizEssai;
using essai_zud::TZudParametresEssai;
namespace fs = std::filesystem;

class FichierZurUriz : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_fichierzururiz_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    FFichier = InterfaceDe<IFichierZurUriz>(Creer<TFichierZurUriz>(FBase.get(), ".qvb", FormatsDeListe(*ListeZudFormatterClassQV())));
    FFichier->SetNomFichier((FDossier / "base").string(), false);
    for (const char* LNom : {"Salles", "Cours", "Profs"}) AjouterDonnee(LNom);
  }
  void TearDown() override {
    FFichier = nullptr;
    fs::remove_all(FDossier);
  }

  TDonneeEssai& AjouterDonnee(const std::string& ANom) {
    FDonnees.emplace_back(Creer<TDonneeEssai>(ANom, "contenu de " + ANom));
    FBase->FDonnees.push_back(FDonnees.back().get());
    FFichier->AjouterZudDonnee(FDonnees.back().get());
    FBase->FEntete.NombreZudDonnees = static_cast<int32_t>(FBase->FDonnees.size());
    return *FDonnees.back();
  }

  std::vector<std::string> Noms() {
    std::vector<std::string> L;
    for (TDonneeFichierBase* D : dynamic_cast<TFichierZurUriz&>(*FFichier).ZudDonnees()) L.push_back(D->NomDonnee());
    return L;
  }

  // A new base written to disk and left open read-write.
  void CreerEtEcrire() {
    ASSERT_FALSE(FFichier->Creer(GOF_LectureEcriture));
    TRef<IResultat> R;
    FFichier->Ecrire(R, nullptr, false, false, false, true);
    ASSERT_FALSE(R);
  }

  std::string Contenu() { return test::LireFichier(FFichier->GetNomFichier()); }

  std::string MessageDe(const TRef<IResultat>& R) { return R ? R->GetMessage() : std::string(); }

  fs::path FDossier;
  std::unique_ptr<TBaseEssai, TLibererObjet> FBase{Creer<TBaseEssai>()};
  std::vector<std::unique_ptr<TDonneeEssai, TLibererObjet>> FDonnees;
  TRef<IFichierZurUriz> FFichier;
};

TEST_F(FichierZurUriz, LeNomPrendLExtensionVoulue) {
  struct Cas {
    const char* Nom;
    bool AvecExtension;
    const char* NomAttendu;
    const char* ExtensionAttendue;
  };
  const Cas LCas[] = {
      {"/d/base", true, "/d/base.qvb", ".qvb"},     // no extension: the current one stays
      {"/d/base.zzz", true, "/d/base.zzz", ".zzz"},  // the name's extension becomes the extension
      {"/d/autre.txt", false, "/d/autre.zzz", ".zzz"},
      {"", true, "/d/autre.zzz", ".zzz"},  // an empty name changes nothing
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FFichier->SetNomFichier(C.Nom, C.AvecExtension);
    EXPECT_EQ(FFichier->GetNomFichier(), C.NomAttendu);
    EXPECT_EQ(FFichier->GetExtension(), C.ExtensionAttendue);
  }
  FFichier->SetExtension(".sav");
  EXPECT_EQ(FFichier->GetNomFichier(), "/d/autre.sav");
}

TEST_F(FichierZurUriz, OuvrirUnFichierAbsentOuDejaOuvert) {
  const std::string LNom = FFichier->GetNomFichier();
  EXPECT_EQ(MessageDe(FFichier->Ouvrir(GOF_LectureEcriture, false)), "Le fichier " + LNom + " n'existe pas");
  CreerEtEcrire();
  EXPECT_TRUE(FFichier->EstValide());
  EXPECT_FALSE(FFichier->Ouvrir(GOF_LectureSeule, false));
  FFichier->Fermer();
  EXPECT_FALSE(FFichier->EstValide());
  EXPECT_FALSE(FFichier->Ouvrir(GOF_LectureSeule, false));
  EXPECT_TRUE(FFichier->EstValide());
}

TEST_F(FichierZurUriz, LesModesPartagentCommeIlsLeDisent) {
  CreerEtEcrire();
  FFichier->Fermer();
  struct Cas {
    TypeModeOuvertureFichier Premier;
    TypeModeOuvertureFichier Second;
    bool SecondOuvert;
  };
  const Cas LCas[] = {
      {GOF_LectureEcriture, GOF_LectureEcriture, false},
      {GOF_LectureEcriture, GOF_LectureSeuleExclusive, false},
      {GOF_LectureEcriture, GOF_LectureSeule, true},
      {GOF_LectureSeuleExclusive, GOF_Aucun, true},
      {GOF_LectureSeuleExclusive, GOF_LectureEcritureExclusive, false},
      {GOF_LectureSeule, GOF_LectureEcritureExclusive, true},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(C.Premier)) + " puis " + std::to_string(static_cast<int>(C.Second)));
    ASSERT_FALSE(FFichier->Ouvrir(C.Premier, false));
    TRef<IFichierZurUriz> LAutre = InterfaceDe<IFichierZurUriz>(Creer<TFichierZurUriz>(FBase.get(), ".qvb", FormatsDeListe(*ListeZudFormatterClassQV())));
    LAutre->SetNomFichier(FFichier->GetNomFichier(), true);
    EXPECT_EQ(!LAutre->Ouvrir(C.Second, false), C.SecondOuvert);
    LAutre = nullptr;
    FFichier->Fermer();
  }
}

TEST_F(FichierZurUriz, UneBaseEcriteSurDisqueSeRelit) {
  CreerEtEcrire();
  for (const char* C : {"un", "deux"}) FFichier->EcrireCommandes({test::SectionCommande(C)});
  FFichier->Fermer();
  for (auto& D : FDonnees) D->FContenu.clear();

  ASSERT_FALSE(FFichier->Ouvrir(GOF_LectureEcriture, false));
  TRef<IResultat> R;
  std::vector<std::string> LClasses;
  FFichier->Lire(R, &LClasses);
  EXPECT_FALSE(R);
  EXPECT_EQ(FDonnees[2]->FContenu, "contenu de Profs");
  EXPECT_EQ(LClasses.size(), 3u);
  EXPECT_EQ(FBase->FCommandes, (std::vector<std::string>{"un", "deux"}));
  EXPECT_EQ(FBase->FEnteteLue.EnteteZurUriz.NombreZudDonnees, 3);
}

// A full write drops the appended commands, and the new file is held in the mode in force.
TEST_F(FichierZurUriz, UneEcritureCompleteCompacteEtGardeLeFichier) {
  CreerEtEcrire();
  const std::string LSansCommande = Contenu();
  FFichier->EcrireCommandes({test::SectionCommande("un")});
  EXPECT_GT(Contenu().size(), LSansCommande.size());
  TRef<IResultat> R;
  FFichier->Ecrire(R, nullptr, false, false, false, true);
  EXPECT_EQ(Contenu(), LSansCommande);
  EXPECT_TRUE(FFichier->EstValide());

  TRef<IFichierZurUriz> LAutre = InterfaceDe<IFichierZurUriz>(Creer<TFichierZurUriz>(FBase.get(), ".qvb", FormatsDeListe(*ListeZudFormatterClassQV())));
  LAutre->SetNomFichier(FFichier->GetNomFichier(), true);
  EXPECT_TRUE(LAutre->Ouvrir(GOF_LectureEcriture, false));
  // Commands appended after the write go to the new file.
  FFichier->EcrireCommandes({test::SectionCommande("deux")});
  EXPECT_EQ(Contenu().size(), LSansCommande.size() + test::SectionCommande("deux").size());
}

// A block that fails, or that reports what it could not write: the base on disk stays as it
// was, whole, and the failure comes back to the caller.
TEST_F(FichierZurUriz, UneEcritureQuiEchoueLaisseLAncienFichier) {
  CreerEtEcrire();
  const std::string LAvant = Contenu();
  FDonnees[1]->FContenu = "changé";
  for (bool TDonneeEssai::*LEchec : {&TDonneeEssai::FEchecEcriture, &TDonneeEssai::FErreurEcriture}) {
    FDonnees[2].get()->*LEchec = true;
    TRef<IResultat> R;
    EXPECT_THROW(FFichier->Ecrire(R, nullptr, false, false, false, true), EExceptionEcritureFichier);
    ASSERT_TRUE(R);
    std::string LMessages;
    for (const TRef<IResultat>& L : R->GetTousLesResultats()) LMessages += L->GetMessage() + "\n";
    EXPECT_NE(LMessages.find(LEchec == &TDonneeEssai::FEchecEcriture ? "disque imaginaire plein" : "article local"),
              std::string::npos)
        << LMessages;
    EXPECT_EQ(Contenu(), LAvant);
    EXPECT_TRUE(FFichier->EstValide());
    // Nothing is left beside the base.
    EXPECT_EQ(std::distance(fs::directory_iterator(FDossier), fs::directory_iterator()), 1);
    FDonnees[2].get()->*LEchec = false;
  }
}

// A process killed while it rewrites its base leaves one whole image or the other.
TEST_F(FichierZurUriz, UnArretBrutalLaisseLAncienneOuLaNouvelleBase) {
  CreerEtEcrire();
  const std::string LOrigine = Contenu();
  auto Image = [&](const std::string& AContenu) {
    FDonnees[1]->FContenu = AContenu;
    std::unique_ptr<TBinaryFormatter, TLibererObjet> LCible(Creer<TBinaryFormatter>());
    TRef<IResultat> R;
    FFichier->Ecrire(R, LCible.get(), false, false, false, false);
    return static_cast<TFluxMemoire&>(LCible->GetStream()).EnChaine();
  };
  const std::string LCourte = Image("court");
  const std::string LLongue = Image(std::string(300000, 'L'));
  FFichier->Fermer();
  for (int LEssai = 0; LEssai < 4; ++LEssai) {
    const pid_t LEnfant = ::fork();
    ASSERT_GE(LEnfant, 0);
    if (LEnfant == 0) {
      if (FFichier->Ouvrir(GOF_LectureEcriture, true)) _exit(2);
      for (int I = 0;; ++I) {
        FDonnees[1]->FContenu = I % 2 ? std::string(300000, 'L') : "court";
        TRef<IResultat> R;
        FFichier->Ecrire(R, nullptr, false, false, false, true);
      }
    }
    ::usleep(static_cast<useconds_t>(50000 + 150000 * LEssai));
    ::kill(LEnfant, SIGKILL);
    int LStatut = 0;
    ::waitpid(LEnfant, &LStatut, 0);
    ASSERT_TRUE(WIFSIGNALED(LStatut));
    const std::string LSurDisque = Contenu();
    EXPECT_TRUE(LSurDisque == LOrigine || LSurDisque == LCourte || LSurDisque == LLongue) << LSurDisque.size() << " octets";
  }
}

TEST_F(FichierZurUriz, SansFormatDEcritureRienNEstEcrit) {
  CreerEtEcrire();
  const std::string LAvant = Contenu();
  TRef<IFichierZurUriz> LSansFormat = InterfaceDe<IFichierZurUriz>(Creer<TFichierZurUriz>(FBase.get(), ".qvb", std::vector<TypeFormatFichierBase>{}));
  LSansFormat->SetNomFichier(FFichier->GetNomFichier(), true);
  FFichier->Fermer();
  ASSERT_FALSE(LSansFormat->Ouvrir(GOF_LectureEcriture, false));
  TRef<IResultat> R;
  LSansFormat->Ecrire(R, nullptr, false, false, false, true);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetResultats().at(0)->GetMessage(), "TZudFichier.Ecrire : Aucune classe d'écriture trouvée");
  EXPECT_EQ(Contenu(), LAvant);
}

// The folder of the base disappears: the write fails on the disk, is retried once after
// reopening, and the second failure passes.
TEST_F(FichierZurUriz, UnEchecPhysiqueEstRetenteUneFois) {
  CreerEtEcrire();
  fs::remove_all(FDossier);
  TRef<IResultat> R;
  EXPECT_THROW(FFichier->Ecrire(R, nullptr, false, false, false, true), EExceptionEcritureFichierPhysique);
  ASSERT_TRUE(R);
  EXPECT_NE(R->GetMessage().find("Création impossible"), std::string::npos);
}

struct TVerificateurEssai : TAvecInterfaces<TObjetInterfacable, IVerificateurFlux> {
  TVerificateurEssai() : TAvecInterfaces(true) {}
  void VerifierEcriture(TFlux& AFlux) override {
    if (FLever) throw std::runtime_error("vérificateur en panne");
    FEcritures.push_back(AFlux.Taille());
  }
  void VerifierAjout(const TypeOctets& AAjout, TFlux&) override { FAjouts.push_back(static_cast<int64_t>(AAjout.size())); }
  std::vector<int64_t> FEcritures;
  std::vector<int64_t> FAjouts;
  bool FLever = false;
};

TEST_F(FichierZurUriz, LesCommandesSAjoutentEnUnBloc) {
  CreerEtEcrire();
  auto* LVerificateur = Creer<TVerificateurEssai>();
  FFichier->SetVerificateurFlux(InterfaceDe<IVerificateurFlux>(LVerificateur));
  const size_t LTaille = Contenu().size();
  FFichier->EcrireCommandes({});
  EXPECT_TRUE(FFichier->CommandesEcrites());
  EXPECT_EQ(Contenu().size(), LTaille);
  FFichier->ViderTampons();
  EXPECT_FALSE(FFichier->CommandesEcrites());

  const TypeOctets A = test::SectionCommande("a");
  const TypeOctets B = test::SectionCommande("bcd");
  FFichier->EcrireCommandes({A, B});
  EXPECT_EQ(Contenu().size(), LTaille + A.size() + B.size());
  EXPECT_EQ(LVerificateur->FAjouts, (std::vector<int64_t>{0, static_cast<int64_t>(A.size() + B.size())}));

  FFichier->Fermer();
  TRef<IResultat> R;
  EXPECT_THROW(FFichier->EcrireCommandes({A}), EExceptionEcritureFichier);
}

// The checker sees the file before the write and the new image after it; its failures
// never stop the write.
TEST_F(FichierZurUriz, LeVerificateurVoitAvantEtApres) {
  CreerEtEcrire();
  FFichier->EcrireCommandes({test::SectionCommande("un")});
  const int64_t LAvant = static_cast<int64_t>(Contenu().size());
  auto* LVerificateur = Creer<TVerificateurEssai>();
  FFichier->SetVerificateurFlux(InterfaceDe<IVerificateurFlux>(LVerificateur));
  TRef<IResultat> R;
  FFichier->Ecrire(R, nullptr, false, true, true, true);
  EXPECT_EQ(LVerificateur->FEcritures, (std::vector<int64_t>{LAvant, static_cast<int64_t>(Contenu().size())}));
  LVerificateur->FLever = true;
  FFichier->Ecrire(R, nullptr, false, true, true, true);
  EXPECT_FALSE(R);
}

// Written into another formatter: the same bytes as the file, or one flow of them.
TEST_F(FichierZurUriz, EcrireDansUneCible) {
  CreerEtEcrire();
  const std::string LFichier = Contenu();
  for (const bool LEnFlux : {false, true}) {
    SCOPED_TRACE(LEnFlux);
    std::unique_ptr<TBinaryFormatter, TLibererObjet> LCible(Creer<TBinaryFormatter>());
    TRef<IResultat> R;
    FFichier->Ecrire(R, LCible.get(), LEnFlux, false, false, false);
    const std::string LEcrit = static_cast<TFluxMemoire&>(LCible->GetStream()).EnChaine();
    const uint32_t LTaille = static_cast<uint32_t>(LFichier.size());
    EXPECT_EQ(LEcrit, LEnFlux ? std::string(reinterpret_cast<const char*>(&LTaille), 4) + LFichier : LFichier);

    std::unique_ptr<TBinaryFormatter, TLibererObjet> LCopie(Creer<TBinaryFormatter>());
    FFichier->CopierDansFormateur(*LCopie, LEnFlux);
    EXPECT_EQ(static_cast<TFluxMemoire&>(LCopie->GetStream()).EnChaine(), LEcrit);
  }
}

TEST_F(FichierZurUriz, LaListeDesDonneesSuitLeurVie) {
  EXPECT_EQ(FFichier->AjouterZudDonnee(FDonnees[1].get()), 1);
  FFichier->PermuterZudDonnees("Salles", "Profs");
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Profs", "Cours", "Salles"}));
  FBase->FDonnees.erase(FBase->FDonnees.begin() + 1);
  FDonnees.erase(FDonnees.begin() + 1);  // "Cours" is destroyed
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Profs", "Salles"}));
  EXPECT_THROW(FFichier->PermuterZudDonnees("Salles", "Cours"), EArgumentInvalide);
}

// A block that notes each switch of its partial sending.
class TZudEnvoiEssai : public TZudParametresEssai {
public:
  using TZudParametresEssai::TZudParametresEssai;
  void ActiverEnvoiPartiel() override { FBascules.push_back(true); }
  void DesactiverEnvoiPartiel() override { FBascules.push_back(false); }
  std::vector<bool> FBascules;
};

// Partial sending switches every block that knows it, once per change of the value; the
// other blocks are left alone.
TEST_F(FichierZurUriz, LEnvoiPartielBasculeChaqueBloc) {
  TRef<IInfosZurUriz> LInfos = InterfaceDe<IInfosZurUriz>(Creer<TInfosZurUrizEssai>());
  std::vector<TZudEnvoiEssai*> LBlocs;
  std::vector<std::unique_ptr<TDonneeZud>> LDonnees;
  for (int I = 0; I < 2; ++I) {
    LBlocs.push_back(Creer<TZudEnvoiEssai>(LInfos));
    LDonnees.push_back(std::make_unique<TDonneeZud>(LBlocs.back()));
    FFichier->AjouterZudDonnee(LDonnees.back().get());
  }
  TRef<IZudEnvoiPartiel> LEnvoi = Interroger<IZudEnvoiPartiel>(FFichier.Get());
  ASSERT_TRUE(LEnvoi);
  for (const bool LValeur : {true, true, false, false, true}) LEnvoi->SetEnvoiPartiel(LValeur);
  EXPECT_TRUE(LEnvoi->GetEnvoiPartiel());
  for (TZudEnvoiEssai* L : LBlocs) {
    EXPECT_TRUE(L->GetEnvoiPartiel());
    EXPECT_EQ(L->FBascules, (std::vector<bool>{true, false, true}));
  }
}

TEST_F(FichierZurUriz, CopiesEtReinitialisation) {
  CreerEtEcrire();
  const std::string LContenu = Contenu();
  const std::string LCopieDisque = (FDossier / "copie_disque.qvb").string();
  const std::string LCopieFlux = (FDossier / "copie_flux.qvb").string();
  std::ofstream(LCopieDisque) << "ancienne copie";
  EXPECT_FALSE(FFichier->CopierVers(LCopieDisque, true));
  EXPECT_FALSE(FFichier->CopierVers(LCopieFlux, false));
  EXPECT_EQ(test::LireFichier(LCopieDisque), LContenu);
  EXPECT_EQ(test::LireFichier(LCopieFlux), LContenu);

  FFichier->Fermer();
  const std::string LInaccessible = (FDossier / "absent" / "copie.qvb").string();
  EXPECT_EQ(MessageDe(FFichier->CopierVers(LInaccessible, false)),
            "Impossible de copier le fichier " + FFichier->GetNomFichier() + " en " + LInaccessible);

  EXPECT_FALSE(FFichier->ReinitialiserFichier(LCopieFlux));
  EXPECT_EQ(test::LireFichier(LCopieFlux), "");
  EXPECT_EQ(FFichier->Taille(), static_cast<int32_t>(LContenu.size()));
  EXPECT_TRUE(FFichier->Supprimer());
  EXPECT_FALSE(FFichier->Existe());
  EXPECT_TRUE(FFichier->Supprimer());
}

TEST_F(FichierZurUriz, UnFichierInconnuOuAbimeEstRefuse) {
  CreerEtEcrire();
  FFichier->Fermer();
  std::ofstream(FFichier->GetNomFichier(), std::ios::binary) << std::string("\x01\x02", 2) + std::string(60, '\0');
  ASSERT_FALSE(FFichier->Ouvrir(GOF_LectureSeule, false));
  TRef<IResultat> R;
  EXPECT_THROW(FFichier->Lire(R, nullptr), EExceptionFormatFichierInconnu);

  // A base whose last data section is cut short.
  FFichier->Fermer();
  CreerEtEcrire();
  const std::string LComplet = Contenu();
  FFichier->Fermer();
  std::ofstream(FFichier->GetNomFichier(), std::ios::binary) << LComplet.substr(0, LComplet.size() - 3);
  ASSERT_FALSE(FFichier->Ouvrir(GOF_LectureSeule, false));
  R = nullptr;
  EXPECT_THROW(FFichier->Lire(R, nullptr), EExceptionLectureFichier);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "TZudFichier.Lire : Erreur de lecture " + FFichier->GetNomFichier());
}

TEST_F(FichierZurUriz, LesCommandesRefuseesSurConversionPassent) {
  CreerEtEcrire();
  FFichier->EcrireCommandes({test::SectionCommande("un")});
  FBase->FRefusCommandes = true;
  FFichier->Fermer();
  ASSERT_FALSE(FFichier->Ouvrir(GOF_LectureSeule, false));
  TRef<IResultat> R;
  EXPECT_THROW(FFichier->Lire(R, nullptr), EExceptionLectureCommandesSurConversion);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Copies into memory reserve room first; what is copied must not change with it.
TEST(CopierParTranches, CopieCeQuiEstDemandeEtDisponible) {
  struct TCas {
    const char* Nom;
    std::string Source;
    int64_t PositionSource;
    std::string Destination;
    int64_t PositionDestination;
    int64_t Taille;
    int64_t Copie;
    std::string Attendu;
  };
  const TCas LCas[] = {
      {"tout", "abcdef", 0, "", 0, 6, 6, "abcdef"},
      {"une partie, au bout de la destination", "abcdef", 2, "xy", 2, 3, 3, "xycde"},
      {"par-dessus la destination", "abcdef", 0, "123456789", 3, 4, 4, "123abcd89"},
      {"plus que la source n'en a", "abc", 1, "", 0, 10, 2, "bc"},
      {"rien", "abc", 0, "z", 1, 0, 0, "z"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TFluxMemoire LSource(C.Source);
    LSource.SetPosition(C.PositionSource);
    TFluxMemoire LDestination(C.Destination);
    LDestination.SetPosition(C.PositionDestination);
    EXPECT_EQ(CopierParTranches(LSource, LDestination, C.Taille), C.Copie);
    EXPECT_EQ(LDestination.EnChaine(), C.Attendu);
  }
}

}  // namespace
}  // namespace qv
