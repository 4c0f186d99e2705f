#include "model/basefiles/ZurUriz.h"

#include "model/basefiles/GestionSqueletteZurUriz.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/PatcheursZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/records/BaseEssai_test.h"
#include "model/records/LectureEcritureCommandes.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::LireFichier;


using test::TTableEssai;
using test::TypeLignes;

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
  TRef<IResultat> EcrireDonnees(IFormatter& F, TypeClasseFormatSerialisation) override;
  std::string FTexte;
  TZurUriz* FBase = nullptr;
};

// The blocks of a real base are views over the base of tables its clones share: a clone's
// blocks write what its source holds.
TZudTexte* TexteDe(TZurUriz& ABase) {
  auto* L = static_cast<TDonneeZud*>(ABase.Chercher("Textes"));
  return L ? static_cast<TZudTexte*>(&L->Donnee()) : nullptr;
}

TRef<IResultat> TZudTexte::EcrireDonnees(IFormatter& F, TypeClasseFormatSerialisation) {
  TZudTexte* LSource = FBase && FBase->SourceClone() ? TexteDe(*FBase->SourceClone()) : nullptr;
  F.EcrireString(LSource ? LSource->FTexte : FTexte);
  return nullptr;
}

class TTableVue : public TTableEssai {
public:
  TTableVue(std::string ANom, std::vector<uint8_t>* AEtats, TZurUriz& ABase)
      : TTableEssai(std::move(ANom), AEtats), FBase(ABase) {}
  void EcrireContenu(IFormatter& F) override {
    auto* LSource = FBase.SourceClone() ? static_cast<TTableEssai*>(FBase.SourceClone()->Chercher(FNom)) : nullptr;
    const TypeLignes& L = LSource ? LSource->FLignes : FLignes;
    F.EcrireInteger(static_cast<int32_t>(L.size()));
    for (const std::string& LLigne : L) F.EcrireString(LLigne);
  }
  TZurUriz& FBase;
};

TypeApplicationZurUriz Application(const std::vector<uint32_t>& AVersion) {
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
  explicit TBaseEssaiZurUriz(std::vector<uint32_t> AVersion = {2024, 3, 1, 0}, uint32_t AOptions = 0,
                             TRef<IPersonnalisationZurUriz> APersonnalisation = nullptr)
      : TZurUriz(1, nullptr, AOptions, Application(AVersion), ".qvb", ListeZudFormatterClassQV(),
                 std::move(APersonnalisation)),
        FVersion(AVersion) {
    ++FVivantes;
    Abonner(this, [this](TZurUriz&, TypeEvenementZurUriz E) { FEvenements.push_back(E); });
  }
  ~TBaseEssaiZurUriz() override { --FVivantes; }

  TTableEssai* Table(const std::string& ANom) { return static_cast<TTableEssai*>(Chercher(ANom)); }
  std::map<std::string, TypeLignes> Contenu() {
    std::map<std::string, TypeLignes> L;
    for (const char* N : {"Salles", "Cours", "Profs"})
      if (TTableEssai* T = Table(N)) L[N] = T->FLignes;
    if (TZudTexte* T = Texte()) L["Textes"] = {T->FTexte};
    return L;
  }
  TZudTexte* Texte() { return TexteDe(*this); }
  void Remplir(const std::string& AGraine) {
    if (TZudTexte* T = Texte()) T->FTexte = AGraine + " é";
    for (const char* N : {"Salles", "Cours", "Profs"})
      if (TTableEssai* T = Table(N)) T->FLignes = {AGraine + N + "1", AGraine + N + "2", std::string(300, 'x')};
  }

  static inline int FVivantes = 0;
  std::vector<TypeEvenementZurUriz> FEvenements;
  std::vector<uint32_t> FVersion;
  std::vector<uint8_t> FEtatsTables;
  TRef<IResultat> FControleEcriture;
  int FControlesEcriture = 0;

protected:
  void DeclarerZudDonnees() override {
    AjouterZudDonnee(std::make_unique<TTableVue>("Salles", &FEtatsTables, *this));
    if (VersionBase() >= TypeVersion{{2024, 2}}) AjouterZudDonnee(std::make_unique<TTableVue>("Cours", nullptr, *this));
    AjouterZudDonnee(std::make_unique<TTableVue>("Profs", nullptr, *this));
    auto* LTexte = Creer<TZudTexte>(TRef<IInfosZurUriz>(this), "Textes");
    LTexte->FBase = this;
    AjouterZudDonnee(std::make_unique<TDonneeZud>(LTexte));
  }
  std::unique_ptr<TZurUriz, TLibererObjet> CreerClone(TRef<IPersonnalisationZurUriz> APersonnalisation) override {
    auto* L = Creer<TBaseEssaiZurUriz>(FVersion, Options() | KOptionBaseAuxiliaire, std::move(APersonnalisation));
    // The check looks at the shared tables: a clone fails it like its source.
    L->FControleEcriture = FControleEcriture;
    return std::unique_ptr<TZurUriz, TLibererObjet>(L);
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
                                                               evt_ChargementBaseChange,
                                                               evt_InitialisationParametresUtilisateurs,
                                                               evt_FinLectureBase}));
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

// Notes each open it is told of, with what the opening base was at that moment.
class TObservateurEssai : public TAvecInterfaces<TObjetInterfacable, IObservateurOuverture> {
public:
  TObservateurEssai() : TAvecInterfaces(false) {}
  struct Vu {
    TZurUriz* Base;
    TypeModeOuvertureFichier Mode;
    bool EnCible;
    std::string Nom;
  };
  void SignalerOuverture(TZurUriz* AZurUriz, TypeModeOuvertureFichier AMode) override {
    FVus.push_back({AZurUriz, AMode, AZurUriz->EnEtat(KEtatCibleEnregistrerSous), AZurUriz->Fichiers().GetNomFichier()});
  }
  void SignalerEchecOuverture(TZurUriz*, TypeModeOuvertureFichier, TypeModeOuvertureFichier, IFichierZurUriz&) override {}
  std::vector<Vu> FVus;
};

// The target is opened by a clone, which the observer sees; the base then works in that file.
// Whatever fails, the clone goes and the base leaves its save-as state; a base already under
// the target name stays whole when the write fails, and a target that cannot be opened leaves
// the base in its own file.
TEST_F(ZurUriz, EnregistrerSousParUnClone) {
  auto B = Nouvelle(Nom("base"), "a");
  Nouvelle(Nom("cible"), "ancienne")->FermerFichiers();
  const int LVivantes = TBaseEssaiZurUriz::FVivantes;
  TObservateurEssai O;
  TRef<IResultat> R;
  B->Remplir("b");
  B->EnregistrerSous(R, Nom("autre"), {GOF_LectureEcritureExclusive}, {}, nullptr, &O);
  ASSERT_EQ(O.FVus.size(), 1u);
  EXPECT_NE(O.FVus[0].Base, B.get());
  EXPECT_TRUE(O.FVus[0].EnCible);
  EXPECT_EQ(O.FVus[0].Nom, Nom("autre"));
  EXPECT_EQ(O.FVus[0].Mode, GOF_LectureEcritureExclusive);
  EXPECT_EQ(B->ModeEnVigueur(), GOF_LectureEcritureExclusive);
  EXPECT_EQ(TBaseEssaiZurUriz::FVivantes, LVivantes);
  EXPECT_EQ(Relue(Nom("autre"))->Contenu(), B->Contenu());

  // A target under a plain file cannot be created, whoever runs the test.
  std::ofstream(FDossier / "fichier") << "x";
  EXPECT_THROW(B->EnregistrerSous(R, (FDossier / "fichier" / "x.qvb").string()), EExceptionEcritureFichier);
  EXPECT_EQ(B->NomBase(), Nom("autre"));
  EXPECT_EQ(TBaseEssaiZurUriz::FVivantes, LVivantes);
  EXPECT_EQ(B->Etats(), uint32_t{1} << KEtatChargee);
  B->Remplir("c");
  B->Enregistrer(R);
  EXPECT_EQ(Relue(Nom("autre"))->Contenu(), B->Contenu());

  const std::string LCible = LireFichier(Nom("cible"));
  B->FControleEcriture = InterfaceDe<IResultat>(Creer<TErreur>("table incohérente"));
  B->FEvenements.clear();
  EXPECT_THROW(B->EnregistrerSous(R, Nom("cible")), EExceptionEcritureFichier);
  EXPECT_EQ(LireFichier(Nom("cible")), LCible);
  EXPECT_EQ(TBaseEssaiZurUriz::FVivantes, LVivantes);
  EXPECT_EQ(B->Etats(), uint32_t{1} << KEtatChargee);
  EXPECT_EQ(B->FEvenements.back(), evt_EchecEcritureBase);
}

// Notes every call it receives.
class TProgressionEssai : public TAvecInterfaces<TObjetInterfacable, IProgression> {
public:
  TProgressionEssai() : TAvecInterfaces(false) {}
  void SetMaximum(int64_t A) override { FAppels.push_back("maximum " + std::to_string(A)); }
  void SetPosition(int64_t A) override { FAppels.push_back("position " + std::to_string(A)); }
  void Avancer() override { FAppels.push_back("+"); }
  void SetTitre(const std::string& A) override { FAppels.push_back(A); }
  void Demarrer() override { FAppels.push_back("début"); }
  void Terminer() override { FAppels.push_back("fin"); }
  std::vector<std::string> FAppels;
};

// A save: one step per block and one for the whole; the base is then up to date.
TEST_F(ZurUriz, EnregistrerProgresseEtMetLaBaseAJour) {
  auto B = Nouvelle(Nom("base"), "a");
  const int32_t N = B->NombreZudDonnees();
  std::vector<std::string> LEcriture{"position 0", "maximum " + std::to_string(N + 1)};
  LEcriture.insert(LEcriture.end(), static_cast<size_t>(N + 1), "+");

  TProgressionEssai P;
  TRef<IResultat> R;
  B->AjouterEtat(KEtatAReecrire);
  B->Enregistrer(R, {}, &P);
  std::vector<std::string> LAttendus{"Enregistrement base en cours"};
  LAttendus.insert(LAttendus.end(), LEcriture.begin(), LEcriture.end());
  EXPECT_EQ(P.FAppels, LAttendus);
  EXPECT_FALSE(B->EnEtat(KEtatAReecrire));
  EXPECT_EQ(B->VersionEcrite(), B->VersionBase());

  for (const char* LNom : {"base", "autre"}) {
    SCOPED_TRACE(LNom);
    P.FAppels.clear();
    B->EnregistrerSous(R, Nom(LNom), {}, {}, &P);
    LAttendus = {"Enregistrement base en cours", "début"};
    LAttendus.insert(LAttendus.end(), LEcriture.begin(), LEcriture.end());
    LAttendus.push_back("fin");
    EXPECT_EQ(P.FAppels, LAttendus);
  }
}

// A copy whose write does not complete leaves no file behind, nor the clone that wrote it.
TEST_F(ZurUriz, CopieRateeNeLaisseRien) {
  auto B = Nouvelle(Nom("base"), "a");
  const int LVivantes = TBaseEssaiZurUriz::FVivantes;
  B->FControleEcriture = InterfaceDe<IResultat>(Creer<TErreur>("table incohérente"));
  const TRef<IResultat> R = B->CreerCopie(Nom("copie"), false);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "table incohérente");
  EXPECT_FALSE(fs::exists(Nom("copie")));
  EXPECT_EQ(TBaseEssaiZurUriz::FVivantes, LVivantes);
  EXPECT_EQ(B->NomBase(), Nom("base"));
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

  // A base whose file is gone: the failure reaches the caller, not a short stream.
  B->FermerFichiers();
  fs::remove(Nom("base"));
  TFluxMemoire LAutre;
  EXPECT_THROW(B->EcrireVersStream("", -1, LAutre), EExceptionEcritureFichier);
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

// ---- what the creator hands the base

using TypeAppels = std::vector<std::string>;

class TSessionEssai : public TAvecInterfaces<TObjetInterfacable, ISessionDeTravail> {
public:
  TSessionEssai() : TAvecInterfaces(true) {}
  void Terminer() override { ++FTerminee; }
  void Commencer() override {}
  bool EstCommencee() override { return false; }
  int FTerminee = 0;
};

// Notes every call; reads with the single mode read-only when an open names none.
class TPersonnalisationEssai : public TAvecInterfaces<TObjetInterfacable, IPersonnalisationZurUriz> {
public:
  TPersonnalisationEssai() : TAvecInterfaces(true) {}
  TRef<IContexteSerialisation> CreerContexteSerialisation(TZurUriz*) override {
    return Noter("CreerContexteSerialisation", InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisation>()));
  }
  TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz*) override { return Noter("CreerFichierZurUriz", nullptr); }
  void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz*) override {
    Noter("ModesOuvertureParDefaut");
    AModes = {GOF_LectureSeule};
  }
  TRef<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, TZurUriz* AZurUriz,
                                                IControleBase* AControle) override {
    EXPECT_NE(AInvocateurs, nullptr);
    EXPECT_EQ(AControle, Interroger<IControleBase>(AZurUriz->EnInterface()).Get());
    if (FRefuserSession) throw EArgumentInvalide("session refusée");
    FSession = Creer<TSessionEssai>();
    return Noter("CreerSessionDeTravail", InterfaceDe<ISessionDeTravail>(FSession));
  }
  TRef<IListePatcheursZurUriz> CreerListePatcheurs(TZurUriz*) override { return Noter("CreerListePatcheurs", nullptr); }
  void ReactiverInterlocuteur(TZurUriz*) override { Noter("ReactiverInterlocuteur"); }
  void ApresLectureBase(TZurUriz*) override { Noter("ApresLectureBase"); }
  void DetacherZurUriz(TZurUriz*) override { Noter("DetacherZurUriz"); }
  void AvantFermeture(TZurUriz*) override { Noter("AvantFermeture"); }
  TRef<IListeZudFormatterClass> CreerListeZudFormatterClass() override {
    return Noter("CreerListeZudFormatterClass", ListeZudFormatterClassQV());
  }
  std::unique_ptr<TObjetInterfacable, TLibererObjet> CreerControleurLecture(TBaseXi*) override {
    Noter("CreerControleurLecture");
    return std::unique_ptr<TObjetInterfacable, TLibererObjet>(Creer<TCustomVerifiable>(TypeOptionsVerification{}, false));
  }
  bool NouvelIdentifiantSurEnregistrerSous() override {
    Noter("NouvelIdentifiantSurEnregistrerSous");
    return FNouvelIdentifiant;
  }
  void AvantVider(TZurUriz*) override { Noter("AvantVider"); }
  TRef<IVerificateurFlux> CreerVerificateurFlux() override { return Noter("CreerVerificateurFlux", nullptr); }
  void ApresVerrouillage(TZurUriz*) override { Noter("ApresVerrouillage"); }

  TypeAppels FAppels;
  bool FNouvelIdentifiant = false;
  bool FRefuserSession = false;
  TSessionEssai* FSession = nullptr;

private:
  void Noter(const char* A) { FAppels.push_back(A); }
  template <class T>
  T Noter(const char* A, T AValeur) {
    FAppels.push_back(A);
    return AValeur;
  }
};

class TGestionSqueletteEssai : public TAvecInterfaces<TObjetInterfacable, IGestionSqueletteZurUriz> {
public:
  TGestionSqueletteEssai() : TAvecInterfaces(true) {}
  void ReconstruireSquelette() override { ++FReconstructions; }
  TypeOctets ProduireFluxMinimal(const TypeOctets&, const std::vector<std::string>&, bool&, TypeTraceFlux*,
                                 IVerificateurZudFlux*) override {
    return {};
  }
  int FReconstructions = 0;
};

class TControleurEssai : public TAvecInterfaces<TObjetInterfacable, IControleurPreEcriture, IControleurPostLecture> {
public:
  TControleurEssai(std::string ANom, TypeAppels& AJournal, bool ARefuser)
      : TAvecInterfaces(true), FNom(std::move(ANom)), FJournal(AJournal), FRefuser(ARefuser) {}
  void ControlerAvantEcriture(TZurUriz&) override {
    FJournal.push_back(FNom);
    if (FRefuser) throw EExceptionControlePreEcriture(InterfaceDe<IResultat>(Creer<TErreur>("refusé par " + FNom)));
  }
  void ControlerApresLecture(TZurUriz&) override { FJournal.push_back("lu " + FNom); }

private:
  std::string FNom;
  TypeAppels& FJournal;
  bool FRefuser;
};

TEST_F(ZurUriz, PersonnalisationAppeleeAuxBonsMoments) {
  Nouvelle(Nom("base"), "a")->FermerFichiers();
  auto* P = Creer<TPersonnalisationEssai>();
  TRef<IPersonnalisationZurUriz> LGarde = InterfaceDe<IPersonnalisationZurUriz>(P);
  {
    std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> B(
        Creer<TBaseEssaiZurUriz>(std::vector<uint32_t>{2024, 3, 1, 0}, 0u, LGarde));
    EXPECT_EQ(P->FAppels, (TypeAppels{"CreerListeZudFormatterClass", "CreerContexteSerialisation", "CreerFichierZurUriz",
                                      "CreerVerificateurFlux", "CreerSessionDeTravail"}));
    EXPECT_EQ(B->SessionDeTravail(), P->FSession);
    EXPECT_NE(B->ContexteSerialisation(), nullptr);
    // Commands replayed while locked are held until the data are read.
    ASSERT_NE(B->LectureEcritureCommandes(), nullptr);
    P->FAppels.clear();
    B->VerrouillerMiseAJour();
    EXPECT_EQ(P->FAppels, (TypeAppels{"ApresVerrouillage"}));
    EXPECT_TRUE(B->LectureEcritureCommandes()->MajVerrouillee());

    struct Cas {
      const char* Nom;
      uint8_t Etat;  // entered for the read; 0: none
      TypeAppels Attendus;
    };
    for (const Cas& C : {Cas{"lecture", 0,
                             {"ModesOuvertureParDefaut", "AvantVider", "DetacherZurUriz", "ReactiverInterlocuteur",
                              "CreerControleurLecture", "CreerListePatcheurs"}},
                         Cas{"lecture secondaire", KEtatLectureSecondaire,
                             {"ModesOuvertureParDefaut", "AvantVider", "CreerControleurLecture", "CreerListePatcheurs"}}}) {
      SCOPED_TRACE(C.Nom);
      P->FAppels.clear();
      if (C.Etat) B->AjouterEtat(C.Etat);
      TRef<IResultat> R;
      B->LireBaseDepuisFichiers(R, Nom("base"));
      if (C.Etat) B->RetirerEtat(C.Etat);
      EXPECT_EQ(P->FAppels, C.Attendus);
      EXPECT_EQ(B->ModeEnVigueur(), GOF_LectureSeule);
      EXPECT_TRUE(B->GetVerifiable());
      EXPECT_FALSE(B->LectureEcritureCommandes()->MajVerrouillee());
    }

    P->FAppels.clear();
    B->Fermer();
    EXPECT_EQ(P->FAppels, (TypeAppels{"AvantFermeture", "DetacherZurUriz"}));

    // Writes end the working session unless asked not to.
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureEcriture});
    const int LTerminees = P->FSession->FTerminee;
    B->Enregistrer(R);
    EXPECT_EQ(P->FSession->FTerminee, LTerminees + 1);
    TFluxMemoire LFlux;
    B->EcrireBaseDansStream(R, LFlux, KEcrireSansTerminerSession);
    EXPECT_EQ(P->FSession->FTerminee, LTerminees + 1);
    P->FAppels.clear();
  }
  EXPECT_EQ(P->FAppels, (TypeAppels{"DetacherZurUriz"}));

  // An auxiliary base is built with the customisation, then forgets it.
  P->FAppels.clear();
  {
    std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> B(
        Creer<TBaseEssaiZurUriz>(std::vector<uint32_t>{2024, 3, 1, 0}, KOptionBaseAuxiliaire, LGarde));
    EXPECT_EQ(B->Personnalisation(), nullptr);
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, Nom("base"));
    B->Fermer();
  }
  EXPECT_EQ(P->FAppels.size(), 5u);
}

// A base that cannot be built is let go by its customisation before it is freed.
TEST_F(ZurUriz, UneConstructionEchoueeLibereLaBase) {
  auto* P = Creer<TPersonnalisationEssai>();
  TRef<IPersonnalisationZurUriz> LGarde = InterfaceDe<IPersonnalisationZurUriz>(P);
  P->FRefuserSession = true;
  EXPECT_THROW(Creer<TBaseEssaiZurUriz>(std::vector<uint32_t>{2024, 3, 1, 0}, 0u, LGarde), EArgumentInvalide);
  ASSERT_FALSE(P->FAppels.empty());
  EXPECT_EQ(P->FAppels.back(), "DetacherZurUriz");
}

TEST_F(ZurUriz, CommandesActivesReconstruisentLeSquelette) {
  auto B = Nouvelle(Nom("base"), "a");
  auto* G = Creer<TGestionSqueletteEssai>();
  B->SetGestionSquelette(InterfaceDe<IGestionSqueletteZurUriz>(G));
  TRef<IControleBase> LControle = Interroger<IControleBase>(B->EnInterface());
  ASSERT_TRUE(LControle);
  TRef<IResultat> R;
  TFluxMemoire LFlux;
  struct Etape {
    const char* Nom;
    std::function<void()> Faire;
    int Reconstructions;
  };
  for (const Etape& E : {Etape{"écriture sans commandes", [&] { B->Enregistrer(R); }, 0},
                         Etape{"commandes activées", [&] { LControle->SetEcritureCommandesActive(true); }, 1},
                         Etape{"activées encore", [&] { LControle->SetEcritureCommandesActive(true); }, 1},
                         Etape{"écriture dans un flux", [&] { B->EcrireBaseDansStream(R, LFlux, 0); }, 1},
                         Etape{"écriture du fichier", [&] { B->Enregistrer(R); }, 2},
                         Etape{"commandes coupées", [&] { LControle->SetEcritureCommandesActive(false); }, 2},
                         Etape{"écriture sans commandes", [&] { B->Enregistrer(R); }, 2}}) {
    SCOPED_TRACE(E.Nom);
    E.Faire();
    EXPECT_EQ(G->FReconstructions, E.Reconstructions);
  }
  LControle->AffecterEcrivainCommandes(true);
  EXPECT_TRUE(B->AvecEcrivainCommandes());
}

// A refusing controller stops the write before anything is written, and the rest do not run.
TEST_F(ZurUriz, ControleurPreEcritureArreteLEcriture) {
  auto B = Nouvelle(Nom("base"), "a");
  const std::string LAvant = LireFichier(Nom("base"));
  TypeAppels LJournal;
  auto Controleur = [&](const char* ANom, bool ARefuser) {
    return InterfaceDe<IControleurPreEcriture>(Creer<TControleurEssai>(ANom, LJournal, ARefuser));
  };
  B->AffecterControleursPreEcriture({Controleur("c1", false), Controleur("c2", true), Controleur("c3", false)});
  B->Remplir("z");
  B->FEvenements.clear();
  TRef<IResultat> R;
  EXPECT_THROW(B->Enregistrer(R), EExceptionControlePreEcriture);
  EXPECT_EQ(LJournal, (TypeAppels{"c1", "c2"}));
  EXPECT_EQ(LireFichier(Nom("base")), LAvant);
  EXPECT_EQ(B->FEvenements, (std::vector<TypeEvenementZurUriz>{evt_DebutEnregistrer, evt_EchecEcritureBase}));
  EXPECT_EQ(B->Etats(), uint32_t{1} << KEtatChargee);

  const TRef<IResultat> LCopie = B->CreerCopie(Nom("copie"), false);
  ASSERT_TRUE(LCopie);
  EXPECT_EQ(LCopie->GetMessage(), "refusé par c2");
  EXPECT_FALSE(fs::exists(Nom("copie")));

  B->AffecterControleursPreEcriture({Controleur("c1", false)});
  B->AffecterControleursPostLecture({InterfaceDe<IControleurPostLecture>(Creer<TControleurEssai>("p", LJournal, false))});
  B->LancerControleursPostLecture();
  B->Enregistrer(R);
  EXPECT_EQ(Relue(Nom("base"))->Contenu(), B->Contenu());
  EXPECT_EQ(LJournal, (TypeAppels{"c1", "c2", "c1", "c2", "lu p", "c1"}));
}

TEST_F(ZurUriz, OrdreDesEvenementsDEcriture) {
  auto* P = Creer<TPersonnalisationEssai>();
  TRef<IPersonnalisationZurUriz> LGarde = InterfaceDe<IPersonnalisationZurUriz>(P);
  Nouvelle(Nom("base"), "a")->FermerFichiers();
  std::unique_ptr<TBaseEssaiZurUriz, TLibererObjet> B(
      Creer<TBaseEssaiZurUriz>(std::vector<uint32_t>{2024, 3, 1, 0}, 0u, LGarde));
  TRef<IResultat> R;
  B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureEcriture});
  const std::string LId = B->GetIdentifiantBase();

  B->FEvenements.clear();
  B->Enregistrer(R);
  EXPECT_EQ(B->FEvenements, (std::vector<TypeEvenementZurUriz>{evt_DebutEnregistrer, evt_AvantEcritureBase,
                                                               evt_ReussiteEcritureBase, evt_FinEnregistrer}));
  for (const bool LNouvelIdentifiant : {false, true}) {
    SCOPED_TRACE(LNouvelIdentifiant);
    P->FNouvelIdentifiant = LNouvelIdentifiant;
    B->FEvenements.clear();
    B->EnregistrerSous(R, Nom(LNouvelIdentifiant ? "autre2" : "autre1"));
    std::vector<TypeEvenementZurUriz> LAttendus{evt_NomBaseChange, evt_DebutEnregistrerSous, evt_AvantEcritureBase,
                                                evt_ReussiteEcritureBase, evt_FinEnregistrerSous};
    if (LNouvelIdentifiant) LAttendus.insert(LAttendus.begin() + 1, evt_ChangementIdentifiantBase);
    EXPECT_EQ(B->FEvenements, LAttendus);
    EXPECT_EQ(B->GetIdentifiantBase() != LId, LNouvelIdentifiant);
  }
  // Under its own name: written in place, same identifier, no new name.
  const std::string LIdCourant = B->GetIdentifiantBase();
  B->FEvenements.clear();
  B->EnregistrerSous(R, Nom("autre2"));
  EXPECT_EQ(B->FEvenements, (std::vector<TypeEvenementZurUriz>{evt_DebutEnregistrerSous, evt_AvantEcritureBase,
                                                               evt_ReussiteEcritureBase, evt_FinEnregistrerSous}));
  EXPECT_EQ(B->GetIdentifiantBase(), LIdCourant);
}

TEST_F(ZurUriz, ClonePareilSansRienPartager) {
  auto B = Nouvelle(Nom("base"), "a");
  B->SetIndicateurA(true);
  const std::string LId = B->GetIdentifiantBase();
  for (const bool LEnCopie : {false, true}) {
    SCOPED_TRACE(LEnCopie);
    if (LEnCopie) B->AjouterEtat(KEtatEcritureCopie);
    auto C = B->Cloner();
    auto& L = static_cast<TBaseEssaiZurUriz&>(*C);
    EXPECT_EQ(L.Options() & KOptionBaseAuxiliaire, KOptionBaseAuxiliaire);
    EXPECT_EQ(L.EnEtat(KEtatEcritureCopie), LEnCopie);
    EXPECT_EQ(L.GetIdentifiantBase(), B->GetIdentifiantBase());
    EXPECT_EQ(L.Indicateurs(), B->Indicateurs());
    EXPECT_EQ(L.VersionBase(), B->VersionBase());
    EXPECT_EQ(L.SourceClone(), B.get());
    EXPECT_EQ(L.Fichiers().GetExtension(), B->Fichiers().GetExtension());
    EXPECT_NE(&L.Fichiers(), &B->Fichiers());
    ASSERT_EQ(L.NombreZudDonnees(), B->NombreZudDonnees());
    EXPECT_NE(L.Table("Salles"), B->Table("Salles"));
    L.NouvelIdentifiantBase();
    L.SetIndicateurB(false);
    L.AjouterEtat(KEtatEnregistrerSous);
    if (LEnCopie) B->RetirerEtat(KEtatEcritureCopie);
    EXPECT_EQ(B->GetIdentifiantBase(), LId);
    EXPECT_TRUE(B->GetIndicateurB());
    EXPECT_EQ(B->Etats(), uint32_t{1} << KEtatChargee);
  }
}

// A copy and a save-as take the chosen satellite files to the new name and leave them where they were.
TEST_F(ZurUriz, CopieEtEnregistrerSousEmportentLesFichiersChoisis) {
  fs::create_directories(FDossier / "base" / "UTILISATEURS");
  std::ofstream(FDossier / "base" / "UTILISATEURS" / "u1.cfg") << "u1";
  struct Cas {
    const char* Nom;
    TypeSelectionAnnexes Selection;
    bool AvecUtilisateurs;
    bool EnregistrerSous;
  };
  const TypeSelectionAnnexes LServeur = FichiersAnnexesZurUriz::SelectionServeur();
  for (const Cas& C : {Cas{"copie_sans", {}, false, false}, Cas{"copie_avec", LServeur, true, false},
                       Cas{"sous_sans", {}, false, true}, Cas{"sous_avec", LServeur, true, true}}) {
    SCOPED_TRACE(C.Nom);
    auto B = Nouvelle(Nom("base"), C.Nom);
    TRef<IResultat> R;
    if (C.EnregistrerSous)
      B->EnregistrerSous(R, Nom(C.Nom), {}, C.Selection);
    else
      R = B->CreerCopieFiltree(Nom(C.Nom), C.Selection, false);
    EXPECT_FALSE(R);
    EXPECT_EQ(fs::exists(FDossier / C.Nom / "UTILISATEURS" / "u1.cfg"), C.AvecUtilisateurs);
    if (C.AvecUtilisateurs) {
      EXPECT_EQ(LireFichier((FDossier / C.Nom / "UTILISATEURS" / "u1.cfg").string()), "u1");
    }
    EXPECT_EQ(LireFichier((FDossier / "base" / "UTILISATEURS" / "u1.cfg").string()), "u1");
    EXPECT_EQ(Relue(Nom(C.Nom))->Contenu(), B->Contenu());
    EXPECT_EQ(B->NomBase(), Nom(C.EnregistrerSous ? C.Nom : "base"));
  }

  auto B = Nouvelle(Nom("base"), "a");
  if (::geteuid() != 0) {
    fs::create_directories(FDossier / "lecture");
    fs::permissions(FDossier / "lecture", fs::perms::owner_read | fs::perms::owner_exec);
    const TRef<IResultat> R = B->CreerCopie((FDossier / "lecture" / "x.qvb").string(), false);
    fs::permissions(FDossier / "lecture", fs::perms::owner_all);
    ASSERT_TRUE(R);
    EXPECT_EQ(R->GetMessage(), "Le disque est inaccessible. (" + (FDossier / "lecture").string() + "/)");
  }
}

TEST_F(ZurUriz, SupprimerFichiersEmporteLeDossierUtilisateurs) {
  auto B = Nouvelle(Nom("base"), "a");
  fs::create_directories(FDossier / "base" / "UTILISATEURS");
  std::ofstream(FDossier / "base" / "UTILISATEURS" / "u1.cfg") << "u1";
  B->FermerFichiers();
  EXPECT_TRUE(B->SupprimerFichiers());
  EXPECT_FALSE(fs::exists(Nom("base")));
  EXPECT_FALSE(fs::exists(FDossier / "base" / "UTILISATEURS" / "u1.cfg"));
  EXPECT_FALSE(B->VerifierValiditeFichiersOuverts(true));
}

// The tables speak through the secondary notifier unless the interlocutor is forced; an
// auxiliary base over the same tables never rebinds them.
TEST(ZurUrizNotifications, LaBaseDeTablesRecoitLeBonNotifieur) {
  auto LBaseXi = CreerBaseEssai();
  std::unique_ptr<TZurUriz, TLibererObjet> Z(
      Creer<TZurUriz>(0, LBaseXi.get(), 0u, Application({2024, 3, 1, 0}), ".qvb", ListeZudFormatterClassQV()));
  std::unique_ptr<TZurUriz, TLibererObjet> A(Creer<TZurUriz>(0, LBaseXi.get(), KOptionBaseAuxiliaire,
                                                             Application({2024, 3, 1, 0}), ".qvb",
                                                             ListeZudFormatterClassQV()));
  TRef<IInterlocuteur> I = InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(2, nullptr, nullptr, false));
  TRef<IInterlocuteur> S = InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(4, nullptr, nullptr, false));
  struct Etape {
    const char* Nom;
    std::function<void()> Faire;
    IInterlocuteur* Attendu;
  };
  for (const Etape& E : {Etape{"interlocuteur", [&] { Z->AffecterInterlocuteur(I); }, I.Get()},
                         Etape{"base auxiliaire", [&] { A->AffecterInterlocuteur(S); }, I.Get()},
                         Etape{"secondaire", [&] { Z->AffecterNotifieurSecondaire(S); }, S.Get()},
                         Etape{"forcé", [&] { Z->ForcerNotifieurInterlocuteur(); }, I.Get()},
                         Etape{"forcé deux fois", [&] { Z->ForcerNotifieurInterlocuteur(); }, I.Get()},
                         Etape{"libéré une fois", [&] { Z->LibererNotifieurInterlocuteur(); }, I.Get()},
                         Etape{"libéré", [&] { Z->LibererNotifieurInterlocuteur(); }, S.Get()},
                         Etape{"libéré de trop", [&] { Z->LibererNotifieurInterlocuteur(); }, S.Get()},
                         Etape{"forcé après", [&] { Z->ForcerNotifieurInterlocuteur(); }, I.Get()},
                         Etape{"libéré après", [&] { Z->LibererNotifieurInterlocuteur(); }, S.Get()},
                         Etape{"sans secondaire", [&] { Z->AffecterNotifieurSecondaire(nullptr); }, I.Get()},
                         Etape{"sans interlocuteur", [&] { Z->AffecterInterlocuteur(nullptr); }, nullptr}}) {
    SCOPED_TRACE(E.Nom);
    E.Faire();
    EXPECT_EQ(LBaseXi->Interlocuteur().Get(), E.Attendu);
    EXPECT_EQ(LBaseXi->GestInvocateursCS(), E.Attendu ? &I->GetGestionnaireInvocateursMultiplesCS() : nullptr);
  }
}

}  // namespace
}  // namespace qv
