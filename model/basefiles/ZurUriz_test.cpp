#include "model/basefiles/ZurUriz.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/ZudDatabaseFormatter.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::LireFichier;

using TypeLignes = std::vector<std::string>;

// A stored table of plain rows; it notes the states it is told of.
class TTableEssai : public TDonneeFichierBase {
public:
  TTableEssai(std::string ANom, std::vector<uint8_t>* AEtats) : FNom(std::move(ANom)), FEtats(AEtats) {}
  std::string NomDonnee() const override { return FNom; }
  std::string NomClasseDonnee() const override { return "TTableEssai"; }
  void EcrireContenu(IFormatter& F) override {
    F.EcrireInteger(static_cast<int32_t>(FLignes.size()));
    for (const std::string& L : FLignes) F.EcrireString(L);
  }
  TRef<IResultat> LireContenu(IFormatter& F, int64_t ATaille) override {
    const int32_t LNombre = F.LireInteger();
    if (LNombre < 0 || LNombre > ATaille) throw EExceptionLectureStream();
    FLignes.clear();
    for (int32_t I = 0; I < LNombre; ++I) FLignes.push_back(F.LireString());
    return nullptr;
  }
  void EntrerEtat(uint8_t A) override {
    if (FEtats) FEtats->push_back(A);
  }
  void QuitterEtat(uint8_t A) override {
    if (FEtats) FEtats->push_back(static_cast<uint8_t>(100 + A));
  }

  std::string FNom;
  TypeLignes FLignes;
  std::vector<uint8_t>* FEtats;
};

// A block of the record model: one text.
class TZudTexte : public TCustomZudDonnee {
  QV_CLASSE(TZudTexte, TCustomZudDonnee)
  using TCustomZudDonnee::TCustomZudDonnee;
  TRef<IResultat> LireEntete(IFormatter& F, TypeClasseFormatSerialisation) override {
    if (F.LireString() != "texte") return InterfaceDe<IResultat>(Creer<TErreur>("entête inattendue"));
    return nullptr;
  }
  TRef<IResultat> LireDonnees(IFormatter& F, TypeClasseFormatSerialisation) override {
    FTexte = F.LireString();
    return nullptr;
  }
  TRef<IResultat> EcrireEntete(IFormatter& F, TypeClasseFormatSerialisation) override {
    F.EcrireString("texte");
    return nullptr;
  }
  TRef<IResultat> EcrireDonnees(IFormatter& F, TypeClasseFormatSerialisation) override {
    F.EcrireString(FTexte);
    return nullptr;
  }
  std::string FTexte;
};

TypeApplicationZurUriz Application(std::initializer_list<uint32_t> AVersion) {
  TypeApplicationZurUriz L;
  L.VersionProduit.Numeros = AVersion;
  L.Produit = PVX_QV;
  L.Genre = DIZ_ServeurDonnees;
  L.Pays = BELGIQUE;
  return L;
}

// A base of three tables; "Cours" exists from version 2024.2 on.
class TBaseEssaiZurUriz : public TZurUriz {
public:
  explicit TBaseEssaiZurUriz(std::initializer_list<uint32_t> AVersion = {2024, 3, 1, 0}, uint32_t AOptions = 0)
      : TZurUriz(1, nullptr, AOptions, Application(AVersion), ".qvb", ListeZudFormatterClassQV()) {
    Abonner(this, [this](TZurUriz&, TypeEvenementZurUriz E) { FEvenements.push_back(E); });
  }

  TTableEssai* Table(const std::string& ANom) { return static_cast<TTableEssai*>(Chercher(ANom)); }
  std::map<std::string, TypeLignes> Contenu() {
    std::map<std::string, TypeLignes> L;
    for (const char* N : {"Salles", "Cours", "Profs"})
      if (TTableEssai* T = Table(N)) L[N] = T->FLignes;
    if (TZudTexte* T = Texte()) L["Textes"] = {T->FTexte};
    return L;
  }
  TZudTexte* Texte() {
    auto* L = static_cast<TDonneeZud*>(Chercher("Textes"));
    return L ? static_cast<TZudTexte*>(&L->Donnee()) : nullptr;
  }
  void Remplir(const std::string& AGraine) {
    if (TZudTexte* T = Texte()) T->FTexte = AGraine + " é";
    for (const char* N : {"Salles", "Cours", "Profs"})
      if (TTableEssai* T = Table(N)) T->FLignes = {AGraine + N + "1", AGraine + N + "2", std::string(300, 'x')};
  }

  std::vector<TypeEvenementZurUriz> FEvenements;
  std::vector<uint8_t> FEtatsTables;
  TRef<IResultat> FControleEcriture;
  int FControlesEcriture = 0;

protected:
  void DeclarerZudDonnees() override {
    AjouterZudDonnee(std::make_unique<TTableEssai>("Salles", &FEtatsTables));
    if (VersionBase() >= TypeVersion{{2024, 2}}) AjouterZudDonnee(std::make_unique<TTableEssai>("Cours", nullptr));
    AjouterZudDonnee(std::make_unique<TTableEssai>("Profs", nullptr));
    AjouterZudDonnee(std::make_unique<TDonneeZud>(Creer<TZudTexte>(TRef<IInfosZurUriz>(this), "Textes")));
  }
  void ControlerBase(TRef<IResultat>& AResultat, int32_t AEtape) override {
    if (AEtape != 12) return;
    ++FControlesEcriture;
    AResultat = FControleEcriture;
  }
};

class TCompacteurEssai : public TAvecInterfaces<TObjetInterfacable, ICompactageZurUriz> {
public:
  TCompacteurEssai() : TAvecInterfaces(true) {}
  bool Compacter(const std::string&, const TypeVersion&) override {
    ++FAppels;
    return FReponse;
  }
  int FAppels = 0;
  bool FReponse = true;
};

class ZurUriz : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_zururiz_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::string Nom(const std::string& A) const { return (FDossier / (A + ".qvb")).string(); }

  // A new base, filled and written under ANom.
  std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> Nouvelle(const std::string& ANom, const std::string& AGraine,
                                                             std::initializer_list<uint32_t> AVersion = {2024, 3, 1, 0}) {
    std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> L(Creer<TBaseEssaiZurUriz>(AVersion));
    TRef<IResultat> R;
    L->CreerBaseVide(R, [&](TZurUriz&) { L->Remplir(AGraine); }, true, true);
    L->CreerFichiers(R, ANom);
    EXPECT_FALSE(R);
    return L;
  }
  std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> Relue(const std::string& ANom,
                                                          std::initializer_list<uint32_t> AVersion = {2024, 3, 1, 0},
                                                          uint32_t AOptions = 0) {
    std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> L(Creer<TBaseEssaiZurUriz>(AVersion, AOptions));
    TRef<IResultat> R;
    L->LireBaseDepuisFichiers(R, ANom, {GOF_LectureSeule});
    EXPECT_FALSE(R);
    return L;
  }

  fs::path FDossier;
};

TEST_F(ZurUriz, EtatsDitsAuxTablesUneSeuleFois) {
  std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> B(Creer<TBaseEssaiZurUriz>());
  B->PreparerConvertisseurs(B->VersionProduit(), true);
  auto& LVus = B->FEtatsTables;
  B->AjouterEtat(3);
  B->AjouterEtat(3);
  B->RetirerEtat(3);
  B->RetirerEtat(3);
  B->RetirerEtat(4);
  B->AjouterEtat(40);
  EXPECT_EQ(LVus, (std::vector<uint8_t>{3, 103, 40}));
  EXPECT_EQ(B->Etats(), 0u);
}

TEST_F(ZurUriz, RelectureDonneLaMemeBaseTableParTable) {
  auto B = Nouvelle(Nom("base"), "a");
  const auto LAttendu = B->Contenu();
  ASSERT_EQ(LAttendu.size(), 4u);
  const std::string LId = B->GetIdentifiantBase();
  EXPECT_EQ(LId.size(), 38u);
  EXPECT_TRUE(B->GetIndicateurB());
  B->FermerFichiers();

  auto L = Relue(Nom("base"));
  EXPECT_EQ(L->Contenu(), LAttendu);
  EXPECT_EQ(L->GetIdentifiantBase(), LId);
  EXPECT_TRUE(L->GetIndicateurB());
  EXPECT_TRUE(L->EstChargee());
  EXPECT_EQ(L->Etats(), uint32_t{1} << KEtatChargee);
  EXPECT_EQ(L->VersionEcrite(), L->VersionBase());
  EXPECT_EQ(L->FEvenements, (std::vector<TypeEvenementZurUriz>{evt_NomBaseChange, evt_AvantLectureDonnees,
                                                               evt_FinLectureParametresBase, evt_FinLectureDonnees,
                                                               evt_ChargementBaseChange, evt_FinLectureBase,
                                                               evt_FinLectureParametresUtilisateurs}));
}

TEST_F(ZurUriz, ErreursDEntete) {
  Nouvelle(Nom("v2024_3_1"), "a", {2024, 3, 1, 0})->FermerFichiers();
  Nouvelle(Nom("v2024_3_2"), "a", {2024, 3, 2, 0})->FermerFichiers();
  Nouvelle(Nom("v2024_3_1_9"), "a", {2024, 3, 1, 9})->FermerFichiers();
  {
    std::ofstream F(Nom("bidon"), std::ios::binary);
    F << "ceci n'est pas une base";
  }
  struct Cas {
    const char* Fichier;
    const char* Message;  // empty: accepted
  };
  for (const Cas& C : {Cas{"absent", "Le fichier n'existe pas !"}, Cas{"bidon", "Fichier invalide"},
                       Cas{"v2024_3_2", "La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure"},
                       Cas{"v2024_3_1_9", ""}, Cas{"v2024_3_1", ""}}) {
    SCOPED_TRACE(C.Fichier);
    std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> B(Creer<TBaseEssaiZurUriz>());
    TRef<IResultat> R;
    try {
      B->LireBaseDepuisFichiers(R, Nom(C.Fichier), {GOF_LectureSeule});
      EXPECT_STREQ(C.Message, "");
      EXPECT_TRUE(B->EstChargee());
    } catch (const EExceptionZud& E) {
      EXPECT_EQ(std::string(E.what()), C.Message);
      EXPECT_FALSE(B->EstChargee());
    }
  }
}

// An older minor version: the tables of that version are read, then declared again for the
// program's; the base gets a new identifier unless the options forbid it.
TEST_F(ZurUriz, VersionAnterieure) {
  auto LAncienne = Nouvelle(Nom("ancienne"), "a", {2024, 1, 0, 0});
  const std::string LId = LAncienne->GetIdentifiantBase();
  EXPECT_EQ(LAncienne->Table("Cours"), nullptr);
  LAncienne->FermerFichiers();

  auto L = Relue(Nom("ancienne"));
  EXPECT_NE(L->GetIdentifiantBase(), LId);
  EXPECT_EQ(L->VersionBaseLue(), (TypeVersion{{2024, 1, 0, 0}}));
  EXPECT_NE(L->VersionEcrite(), L->VersionBase());
  ASSERT_NE(L->Table("Cours"), nullptr);

  EXPECT_EQ(Relue(Nom("ancienne"), {2024, 3, 1, 0}, 2)->GetIdentifiantBase(), LId);
  EXPECT_EQ(Relue(Nom("ancienne"), {2024, 1, 7, 0})->GetIdentifiantBase(), LId);
}

// Stored commands over a base to convert: one compaction, then one more read; a file the
// compactor leaves as it was is refused instead of compacted again and again.
TEST_F(ZurUriz, UneSeuleCompactageParOuverture) {
  auto LAncienne = Nouvelle(Nom("cmd"), "a", {2024, 1, 0, 0});
  LAncienne->Fichiers().EcrireCommandes({test::SectionCommande("commande")});
  LAncienne->FermerFichiers();
  for (const bool LReponse : {true, false}) {
    SCOPED_TRACE(LReponse);
    std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> B(Creer<TBaseEssaiZurUriz>());
    auto* LCompacteur = Creer<TCompacteurEssai>();
    LCompacteur->FReponse = LReponse;
    B->SetCompacteur(InterfaceDe<ICompactageZurUriz>(LCompacteur));
    TRef<IResultat> R;
    EXPECT_THROW(B->LireBaseDepuisFichiers(R, Nom("cmd"), {GOF_LectureSeule}), EExceptionAbandonLecture);
    EXPECT_EQ(LCompacteur->FAppels, 1);
    EXPECT_FALSE(B->EstChargee());
  }
}

TEST_F(ZurUriz, CopieSurSonPropreNomRefusee) {
  auto B = Nouvelle(Nom("base"), "a");
  const std::string LAvant = LireFichier(Nom("base"));
  B->Remplir("changé");
  TRef<IResultat> R = B->CreerCopie(Nom("base"), true);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (" +
                                 Nom("base") + ")");
  EXPECT_EQ(LireFichier(Nom("base")), LAvant);

  EXPECT_FALSE(B->CreerCopie(Nom("copie"), true));
  EXPECT_EQ(B->NomBase(), Nom("base"));
  EXPECT_EQ(Relue(Nom("copie"))->Contenu(), B->Contenu());
  EXPECT_EQ(LireFichier(Nom("base")), LAvant);
}

TEST_F(ZurUriz, EcritureEnCopieSansIdentifiantPuisRetabli) {
  auto B = Nouvelle(Nom("base"), "a");
  const std::string LId = B->GetIdentifiantBase();
  std::vector<std::string> LVusPendant;
  B->Abonner(&LVusPendant, [&](TZurUriz& Z, TypeEvenementZurUriz E) {
    if (E == evt_AvantEcritureBase) LVusPendant.push_back(static_cast<TBaseEssaiZurUriz&>(Z).GetIdentifiantBase());
  });
  for (const uint32_t LOptions : {KEcrireCopie, 0u}) {
    TFluxMemoire LFlux;
    TRef<IResultat> R;
    B->EcrireBaseDansStream(R, LFlux, LOptions);
    EXPECT_EQ(B->GetIdentifiantBase(), LId);
  }
  EXPECT_EQ(LVusPendant, (std::vector<std::string>{"", LId}));
}

TEST_F(ZurUriz, EchecDEcritureRemonteEtLaisseLesEtats) {
  auto B = Nouvelle(Nom("base"), "a");
  const std::string LAvant = LireFichier(Nom("base"));
  B->FControleEcriture = InterfaceDe<IResultat>(Creer<TErreur>("table incohérente"));
  B->FEvenements.clear();
  B->AjouterEtat(KEtatEcritureCopie);
  B->Remplir("z");
  TRef<IResultat> R;
  EXPECT_THROW(B->Enregistrer(R), EExceptionEcritureFichier);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "Erreur écriture base");
  EXPECT_EQ(B->FEvenements.back(), evt_EchecEcritureBase);
  EXPECT_EQ(B->Etats(), uint32_t{1} << KEtatChargee);
  EXPECT_EQ(LireFichier(Nom("base")), LAvant);

  // Skipping the check writes anyway.
  const int LControles = B->FControlesEcriture;
  B->EcrireBase(R, nullptr, KEcrireSansControle);
  EXPECT_EQ(B->FControlesEcriture, LControles);
  EXPECT_NE(LireFichier(Nom("base")), LAvant);
}

TEST_F(ZurUriz, EnregistrerSous) {
  auto B = Nouvelle(Nom("base"), "a");
  const std::string LId = B->GetIdentifiantBase();
  TRef<IResultat> R;
  B->Remplir("b");
  B->EnregistrerSous(R, Nom("base"));
  EXPECT_EQ(B->GetIdentifiantBase(), LId);
  EXPECT_EQ(Relue(Nom("base"))->Contenu(), B->Contenu());

  const std::string LAvant = LireFichier(Nom("base"));
  B->Remplir("c");
  B->EnregistrerSous(R, Nom("autre"));
  EXPECT_EQ(B->NomBase(), Nom("autre"));
  EXPECT_EQ(LireFichier(Nom("base")), LAvant);
  EXPECT_EQ(Relue(Nom("autre"))->Contenu(), B->Contenu());
  EXPECT_EQ(B->Etats(), uint32_t{1} << KEtatChargee);
  // The base now lives in its new file.
  B->Remplir("d");
  B->Enregistrer(R);
  EXPECT_EQ(Relue(Nom("autre"))->Contenu(), B->Contenu());
  EXPECT_EQ(LireFichier(Nom("base")), LAvant);
}

TEST_F(ZurUriz, ReservationDEcriture) {
  auto B = Nouvelle(Nom("base"), "a");
  EXPECT_TRUE(B->ReserverEcriture());
  EXPECT_FALSE(B->ReserverEcriture());
  EXPECT_FALSE(B->ViderTamponsFichier());
  EXPECT_TRUE(B->ReserverEcriture());
  B->Fichiers().EcrireCommandes({test::SectionCommande("commande")});
  EXPECT_TRUE(B->ViderTamponsFichier());
  EXPECT_TRUE(B->ReserverEcriture());
}

TEST_F(ZurUriz, EcrireVersStream) {
  auto B = Nouvelle(Nom("base"), "a");
  // The whole file, or one flow (no reader of single flows here: the whole file too).
  for (const int32_t LNumero : {-1, 3}) {
    TFluxMemoire LFlux;
    B->EcrireVersStream("flux", LNumero, LFlux);
    const auto& O = LFlux.Octets();
    EXPECT_EQ(std::string(O.begin(), O.end()), LireFichier(Nom("base")));
  }

  // A base whose file is gone: nothing is written and nothing raised.
  B->FermerFichiers();
  fs::remove(Nom("base"));
  TFluxMemoire LAutre;
  EXPECT_NO_THROW(B->EcrireVersStream("", -1, LAutre));
  EXPECT_EQ(LAutre.Taille(), 0);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LAutre, false));
  EXPECT_THROW(B->EcrireDonneesVersFormateur(*F), EExceptionEcritureFichier);
}

// A save-as killed at random points: the target holds the base it had or the new one, whole,
// and the source is untouched.
TEST_F(ZurUriz, EnregistrerSousTueAuHasard) {
  Nouvelle(Nom("cible"), "ancienne")->FermerFichiers();
  Nouvelle(Nom("source"), "source")->FermerFichiers();
  const std::string LSource = LireFichier(Nom("source"));
  const auto LAncienne = Relue(Nom("cible"))->Contenu();
  std::mt19937 LHasard(12345);
  int LNouvelles = 0;
  for (int LEssai = 0; LEssai < 20; ++LEssai) {
    fs::copy_file(Nom("source"), Nom("travail"), fs::copy_options::overwrite_existing);
    // The child tells each save-as done, so that the kill lands after a chosen number of them
    // whatever the load of the machine.
    int LTube[2];
    ASSERT_EQ(::pipe(LTube), 0);
    const pid_t LEnfant = ::fork();
    ASSERT_GE(LEnfant, 0);
    if (LEnfant == 0) {
      ::close(LTube[0]);
      auto B = Relue(Nom("travail"));
      for (int I = 0; I < 1000; ++I) {
        for (int T = 0; T < 50; ++T) B->Table("Profs")->FLignes.push_back(std::string(1000, char('a' + T % 26)));
        TRef<IResultat> R;
        B->EnregistrerSous(R, Nom("cible"));
        const char LFait = 1;
        if (::write(LTube[1], &LFait, 1) != 1) ::_exit(1);
        B->EnregistrerSous(R, Nom("travail"));
      }
      ::_exit(0);
    }
    ::close(LTube[1]);
    const int LAttendus = LEssai % 3;
    for (int I = 0; I < LAttendus; ++I) {
      char LFait = 0;
      ASSERT_EQ(::read(LTube[0], &LFait, 1), 1);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(LHasard));
    ::kill(LEnfant, SIGKILL);
    ::close(LTube[0]);
    int LStatut = 0;
    ::waitpid(LEnfant, &LStatut, 0);
    auto L = Relue(Nom("cible"));
    ASSERT_TRUE(L->EstChargee());
    const auto LContenu = L->Contenu();
    // After a completed save-as the target can only hold a newer base.
    if (LAttendus > 0) {
      EXPECT_NE(LContenu, LAncienne);
    }
    if (LContenu != LAncienne) {
      ++LNouvelles;
      EXPECT_EQ(LContenu.at("Salles"), (TypeLignes{"sourceSalles1", "sourceSalles2", std::string(300, 'x')}));
      EXPECT_GE(LContenu.at("Profs").size(), 3u);
    }
    EXPECT_EQ(LireFichier(Nom("source")), LSource);
  }
  EXPECT_GT(LNouvelles, 0);
}

}  // namespace
}  // namespace qv
