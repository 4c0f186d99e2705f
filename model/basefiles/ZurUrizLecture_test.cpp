#include "model/basefiles/ZurUriz.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUrizTransEssai_test.h"
#include "model/records/BaseEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using TypeJournal = std::vector<std::string>;
using TypeEvenements = std::vector<TypeEvenementZurUriz>;

// A stored table that a read reports under the class of a table of the base of tables.
class TTableLue : public test::TTableEssai {
public:
  TTableLue(std::string ANom, const std::string& AClasseLue) : TTableEssai(std::move(ANom), nullptr), FClasseLue(AClasseLue) {}
  std::string NomClasseLue() const override { return FClasseLue; }

private:
  std::string FClasseLue;
};

// A base over the tables of the base of tables, with user settings of one text.
class TBaseParametree : public TZurUriz {
public:
  explicit TBaseParametree(TBaseXi* ABaseXi)
      : TZurUriz(0, ABaseXi, 0, essai_trans::Application(), ".qvb", ListeZudFormatterClassQV()) {
    Abonner(this, [this](TZurUriz&, TypeEvenementZurUriz E) {
      FEvenements.push_back(E);
      if (FSurEvenement) FSurEvenement(E);
    });
  }

  // The events from the start of the last read of data.
  TypeEvenements EvenementsDeLecture() const {
    const auto L = std::find(FEvenements.rbegin(), FEvenements.rend(), evt_AvantLectureDonnees);
    return L == FEvenements.rend() ? TypeEvenements{} : TypeEvenements(std::prev(L.base()), FEvenements.end());
  }

  TypeEvenements FEvenements;
  std::function<void(TypeEvenementZurUriz)> FSurEvenement;
  TypeJournal FJournal;
  std::string FClasseLue = "TTableEleves";
  std::string FParametres = "initiaux";
  bool FParametresIllisibles = false;
  bool FControleApresLectureEchoue = false;
  bool FApresLectureEchoue = false;
  bool FEcritureParametresEchoue = false;

protected:
  void DeclarerZudDonnees() override { AjouterZudDonnee(std::make_unique<TTableLue>("Eleves", FClasseLue)); }
  bool GererParametresUtilisateur(bool) override { return true; }
  void InitialiserInfosUtilisateur(TRef<IResultat>&) override { FParametres = "défaut"; }
  void LireParametresUtilisateurFormateur(IFormatter& F, IProgression*) override {
    if (FParametresIllisibles) throw EExceptionLectureStream();
    FParametres = F.LireString();
  }
  void EcrireParametresUtilisateur(TRef<IResultat>& R, IFormatter& F) override {
    TZurUriz::EcrireParametresUtilisateur(R, F);
    F.EcrireString(FParametres);
    if (FEcritureParametresEchoue) R = InterfaceDe<IResultat>(Creer<TErreur>("paramètres incomplets"));
  }
  void ControlerApresLecture(TRef<IResultat>&, IProgression*) override {
    if (FControleApresLectureEchoue) throw std::runtime_error("contrôle refusé");
  }
  void ApresLecture() override {
    if (FApresLectureEchoue) throw std::runtime_error("après lecture");
  }
  void ApresEchecLecture() override { FJournal.push_back("ApresEchecLecture"); }
};

using TBasePropre = std::unique_ptr<TBaseParametree, TLibererObjet>;

class TObservateurOuvertureEssai : public TAvecInterfaces<TObjetInterfacable, IObservateurOuverture> {
public:
  explicit TObservateurOuvertureEssai(TypeJournal& AJournal) : TAvecInterfaces(true), FJournal(AJournal) {}
  void SignalerOuverture(TZurUriz*, TypeModeOuvertureFichier AMode) override {
    FJournal.push_back("ouvert " + std::to_string(static_cast<int>(AMode)));
  }
  void SignalerEchecOuverture(TZurUriz*, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier ASuivant,
                              IFichierZurUriz&) override {
    FJournal.push_back("échec " + std::to_string(static_cast<int>(AMode)) + " puis " +
                       std::to_string(static_cast<int>(ASuivant)));
  }

private:
  TypeJournal& FJournal;
};

class TQuestionEssai : public TAvecInterfaces<TObjetInterfacable, IQuestionRecuperation> {
public:
  explicit TQuestionEssai(bool AReponse) : TAvecInterfaces(false), FReponse(AReponse) {}
  bool RecupererBackup(const std::string& ANomFichier, std::string& ANomBackup) override {
    FPosees.push_back(ANomFichier);
    if (FReponse) ANomBackup = "base.sauv";
    return FReponse;
  }
  bool FReponse;
  TypeJournal FPosees;
};

class TObservateurResultatEssai : public TAvecInterfaces<TObjetInterfacable, IDebugZurUriz> {
public:
  TObservateurResultatEssai() : TAvecInterfaces(true) {}
  void SignalerErreur(TRef<IResultat> AResultat) override { FRecus.push_back(AResultat ? AResultat->GetMessage() : "nil"); }
  std::string DerniereErreur() override { return {}; }
  TypeJournal FRecus;
};

class TControleurRefusant : public TAvecInterfaces<TObjetInterfacable, IControleurPostLecture> {
public:
  TControleurRefusant() : TAvecInterfaces(true) {}
  void ControlerApresLecture(TZurUriz&) override {
    throw EExceptionControlePostLecture(InterfaceDe<IResultat>(Creer<TErreur>("base refusée")));
  }
};

class TGestionnaireNote : public TGestionnaireArticlesInitiaux {
public:
  TGestionnaireNote(std::string ANom, TypeJournal& AJournal) : FNom(std::move(ANom)), FJournal(AJournal) {}
  void CreerArticlesInitiaux(bool AVerificationSeule) override {
    FJournal.push_back(FNom + (AVerificationSeule ? " vérifiés" : " créés"));
  }

private:
  std::string FNom;
  TypeJournal& FJournal;
};

class ZurUrizLecture : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_zururiz_lecture_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  std::string Nom(const std::string& A) const { return (FDossier / (A + ".qvb")).string(); }

  TBasePropre Base() { return TBasePropre(Creer<TBaseParametree>(FBaseXi.get())); }
  // A new base written under ANom, its files closed.
  void Ecrire(const std::string& ANom) {
    TBasePropre B = Base();
    TRef<IResultat> R;
    B->CreerBaseVide(R, nullptr, true, false);
    B->CreerFichiers(R, ANom);
    ASSERT_FALSE(R);
    B->FermerFichiers();
  }

  fs::path FDossier;
  std::unique_ptr<TBaseEssai, TLibererObjet> FBaseXi = CreerBaseEssai();
};

// Missing or unreadable settings are initialised (event 20) before event 6, never an error.
TEST_F(ZurUrizLecture, EvenementsEtParametresUtilisateur) {
  Ecrire(Nom("base"));
  const TypeUtilisateurZurUriz LEnregistre{3, 1234, 1};
  {
    TBasePropre B = Base();
    B->FParametres = "réglages é";
    B->EnregistrerParametresUtilisateur(Nom("base"), LEnregistre);
  }
  struct Cas {
    const char* Nom;
    TypeUtilisateurZurUriz Utilisateur;
    bool Illisibles;
    std::string Parametres;
    TypeEvenements Apres;  // the events after event 1
  };
  const TypeEvenements LInitialises = {evt_InitialisationParametresUtilisateurs,
                                       evt_InitialisationParametresUtilisateurs,
                                       evt_FinLectureParametresUtilisateurs, evt_FinLectureBase};
  for (const Cas& C : {Cas{"jamais enregistrés", {3, 99, 1}, false, "défaut", LInitialises},
                       Cas{"enregistrés", LEnregistre, false, "réglages é",
                           {evt_InitialisationParametresUtilisateurs, evt_FinLectureParametresUtilisateurs,
                            evt_FinLectureBase}},
                       Cas{"illisibles", LEnregistre, true, "défaut", LInitialises}}) {
    SCOPED_TRACE(C.Nom);
    TBasePropre B = Base();
    B->FParametresIllisibles = C.Illisibles;
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureSeule}, nullptr, C.Utilisateur);
    EXPECT_FALSE(R);
    EXPECT_EQ(B->FParametres, C.Parametres);
    TypeEvenements LAttendus = {evt_AvantLectureDonnees, evt_FinLectureParametresBase, evt_FinLectureDonnees,
                                evt_ChargementBaseChange};
    LAttendus.insert(LAttendus.end(), C.Apres.begin(), C.Apres.end());
    EXPECT_EQ(B->EvenementsDeLecture(), LAttendus);
  }
}

// Closing keeps the user's settings only when asked, and never from a write that failed.
TEST_F(ZurUrizLecture, FermerEnSauvantLesParametres) {
  Ecrire(Nom("base"));
  const TypeUtilisateurZurUriz LUtilisateur{1, 0x80000001u, 2};
  struct Cas {
    const char* Nom;
    bool Sauver;
    bool EcritureEchoue;
    std::string Relus;
  };
  for (const Cas& C : {Cas{"sans sauver", false, false, "avant"}, Cas{"en sauvant", true, false, "après"},
                       Cas{"écriture en échec", true, true, "avant"}}) {
    SCOPED_TRACE(C.Nom);
    TRef<IResultat> R;
    {
      TBasePropre B = Base();
      B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureEcriture}, nullptr, LUtilisateur);
      B->FParametres = "avant";
      B->EnregistrerParametresUtilisateur(Nom("base"), LUtilisateur);
      B->FParametres = "après";
      B->FEcritureParametresEchoue = C.EcritureEchoue;
      B->FermerEnSauvantParametres(C.Sauver, LUtilisateur);
      EXPECT_FALSE(B->EstChargee());
      B->FermerFichiers();
    }
    TBasePropre B = Base();
    B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureSeule}, nullptr, LUtilisateur);
    EXPECT_EQ(B->FParametres, C.Relus);
  }
}

// Nothing the base of tables publishes during a read reaches its subscribers; the hold ends
// with the read, whether it succeeds or fails.
TEST_F(ZurUrizLecture, EvenementsDeLaBaseDeTablesRetenusPendantLaLecture) {
  Ecrire(Nom("base"));
  struct TEcoute {
    int FRecus = 0;
    void Sur(const TypeOperationXi&) { ++FRecus; }
  } LEcoute;
  TPublisherBaseXi& P = FBaseXi->Publisher();
  P.Abonner(TypeCallbackNotificationXi::De<&TEcoute::Sur>(&LEcoute), nullptr);
  for (const bool LEchec : {false, true}) {
    SCOPED_TRACE(LEchec);
    TBasePropre B = Base();
    B->FControleApresLectureEchoue = LEchec;
    int LInhibitionPendant = -1;
    B->FSurEvenement = [&](TypeEvenementZurUriz E) {
      if (E != evt_FinLectureDonnees) return;
      LInhibitionPendant = P.CompteurInhibition();
      P.NotifierOperation(FBaseXi->FEleves, KApresCreation, {}, {});
    };
    LEcoute.FRecus = 0;
    TRef<IResultat> R;
    try {
      B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureSeule});
      EXPECT_FALSE(LEchec);
    } catch (const EExceptionAbandonLecture& E) {
      ASSERT_TRUE(LEchec);
      const TRef<IResultat> LResultat = const_cast<EExceptionAbandonLecture&>(E).GetResultat();
      ASSERT_TRUE(LResultat);
      EXPECT_EQ(LResultat->GetMessage(), "Erreur lecture base");
      ASSERT_EQ(LResultat->NbResultats(), 1);
      EXPECT_EQ(LResultat->GetResultats()[0]->GetMessage(), "contrôle refusé");
    }
    EXPECT_EQ(B->EstChargee(), !LEchec);
    EXPECT_EQ(LInhibitionPendant, 1);
    EXPECT_EQ(LEcoute.FRecus, 0);
    EXPECT_EQ(P.CompteurInhibition(), 0);
    P.NotifierOperation(FBaseXi->FEleves, KApresCreation, {}, {});
    EXPECT_EQ(LEcoute.FRecus, 1);
  }
}

// Each failed mode is told with the one tried next (none after the last).
TEST_F(ZurUrizLecture, ModesDOuvertureEssayesDansLOrdre) {
  Ecrire(Nom("base"));
  TBasePropre LDetenteur = Base();
  TRef<IResultat> R;
  LDetenteur->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureEcriture});
  struct Cas {
    std::vector<TypeModeOuvertureFichier> Modes;
    TypeJournal Attendu;
    bool Lue;
  };
  for (const Cas& C : {Cas{{GOF_LectureEcriture, GOF_LectureSeule}, {"échec 2 puis 1", "ouvert 1"}, true},
                       Cas{{GOF_LectureEcriture, GOF_LectureSeuleExclusive}, {"échec 2 puis 4", "échec 4 puis 0"}, false}}) {
    SCOPED_TRACE(C.Attendu.back());
    TBasePropre B = Base();
    TypeJournal LJournal;
    TRef<IObservateurOuverture> LObservateur = InterfaceDe<IObservateurOuverture>(Creer<TObservateurOuvertureEssai>(LJournal));
    try {
      B->LireBaseDepuisFichiers(R, Nom("base"), C.Modes, nullptr, {}, LObservateur.Get());
      EXPECT_TRUE(C.Lue);
    } catch (const EExceptionAbandonLecture&) {
      EXPECT_FALSE(C.Lue);
    }
    EXPECT_EQ(LJournal, C.Attendu);
    EXPECT_EQ(B->EstChargee(), C.Lue);
  }
}

TEST_F(ZurUrizLecture, QuestionDeRecuperationDUnBackup) {
  Ecrire(Nom("base"));
  struct Cas {
    TypeModeOuvertureFichier Mode;
    bool Reponse;
    bool Posee;
    bool Abandon;
  };
  for (const Cas& C : {Cas{GOF_LectureEcriture, true, true, true}, Cas{GOF_LectureEcriture, false, true, false},
                       Cas{GOF_LectureSeule, true, false, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(C.Mode)) + (C.Reponse ? " oui" : " non"));
    TBasePropre B = Base();
    TQuestionEssai LQuestion(C.Reponse);
    TRef<IResultat> R;
    try {
      B->LireBaseDepuisFichiers(R, Nom("base"), {C.Mode}, nullptr, {}, nullptr, &LQuestion);
      EXPECT_FALSE(C.Abandon);
    } catch (const EExceptionAbandonPourRecuperationBackup& E) {
      EXPECT_TRUE(C.Abandon);
      EXPECT_EQ(E.NomFichierBackup(), "base.sauv");
    }
    EXPECT_EQ(LQuestion.FPosees, C.Posee ? TypeJournal{Nom("base")} : TypeJournal{});
    EXPECT_EQ(B->EstChargee(), !C.Abandon);
    // The backup is to replace the file: it is not held open.
    EXPECT_EQ(B->FichiersOuverts(), !C.Abandon);
  }
}

// A read refused by its post-read controllers closes the base; a failure after them reaches
// the caller with the base read and open. The result observer is told in every case.
TEST_F(ZurUrizLecture, EchecsApresLaLectureDesDonnees) {
  Ecrire(Nom("base"));
  struct Cas {
    const char* Nom;
    bool Controleur;
    bool ApresLecture;
    bool Chargee;
  };
  for (const Cas& C : {Cas{"réussite", false, false, true}, Cas{"contrôleur", true, false, false},
                       Cas{"après lecture", false, true, true}}) {
    SCOPED_TRACE(C.Nom);
    TBasePropre B = Base();
    auto* LObservateur = Creer<TObservateurResultatEssai>();
    B->SetObservateurResultat(InterfaceDe<IDebugZurUriz>(LObservateur));
    if (C.Controleur)
      B->AffecterControleursPostLecture({InterfaceDe<IControleurPostLecture>(Creer<TControleurRefusant>())});
    B->FApresLectureEchoue = C.ApresLecture;
    TRef<IResultat> R;
    bool LLevee = false;
    try {
      B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureSeule});
    } catch (const EExceptionControlePostLecture&) {
      LLevee = C.Controleur;
    } catch (const std::runtime_error& E) {
      LLevee = C.ApresLecture && std::string(E.what()) == "après lecture";
    }
    EXPECT_EQ(LLevee, C.Controleur || C.ApresLecture);
    EXPECT_EQ(B->EstChargee(), C.Chargee);
    EXPECT_EQ(B->FichiersOuverts(), C.Chargee);
    EXPECT_EQ(B->FJournal, C.Chargee ? TypeJournal{} : TypeJournal{"ApresEchecLecture"});
    EXPECT_EQ(LObservateur->FRecus, TypeJournal{"nil"});
  }
}

// Only the tables the file did not bring get their initial articles; the first pass of a read
// with correction only verifies them.
TEST_F(ZurUrizLecture, ArticlesInitiauxDesSeulesTablesNonLues) {
  TypeJournal LJournal;
  FBaseXi->DeclarerGestionnaireArticlesInitiaux(
      &TTableEleves::ClasseStatique(), InterfaceDe<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireNote>("élèves", LJournal)));
  FBaseXi->DeclarerGestionnaireArticlesInitiaux(
      &TTableSalles::ClasseStatique(), InterfaceDe<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireNote>("salles", LJournal)));
  Ecrire(Nom("base"));
  struct Cas {
    const char* Nom;
    std::string ClasseLue;
    bool Correction;
    TypeJournal Attendu;
  };
  for (const Cas& C : {Cas{"table lue", "TTableEleves", false, {"salles créés"}},
                       Cas{"bloc sans table", "", false, {"élèves créés", "salles créés"}},
                       Cas{"correction", "TTableEleves", true, {"salles vérifiés", "salles créés"}}}) {
    SCOPED_TRACE(C.Nom);
    TBasePropre B = Base();
    B->FClasseLue = C.ClasseLue;
    LJournal.clear();
    TRef<IResultat> R;
    if (C.Correction)
      B->LireAvecCorrection(R, Nom("base"), {GOF_LectureSeule});
    else
      B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureSeule});
    EXPECT_FALSE(R);
    EXPECT_EQ(LJournal, C.Attendu);
  }
}

// A stream read hands the source to its consumer, reads the user's settings from their own
// formatter and gives the managers of initial articles the caller's context for its time.
TEST_F(ZurUrizLecture, LectureDUnFluxAvecSesCompagnons) {
  Ecrire(Nom("base"));
  TFluxMemoire LBase;
  {
    TBasePropre B = Base();
    TRef<IResultat> R;
    B->LireBaseDepuisFichiers(R, Nom("base"), {GOF_LectureSeule});
    B->EcrireBaseDansStream(R, LBase, 0);
  }
  struct TGestionnaireContexte : TGestionnaireArticlesInitiaux {
    int32_t FVu = -1;
    void CreerArticlesInitiaux(bool) override { FVu = FContexte ? FContexte->Indicateur() : 0; }
  };
  auto* LGestionnaire = Creer<TGestionnaireContexte>();
  FBaseXi->DeclarerGestionnaireArticlesInitiaux(&TTableSalles::ClasseStatique(),
                                                InterfaceDe<IGestionnaireArticlesInitiaux>(LGestionnaire));
  TFluxMemoire LParametres;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FParametres(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LParametres, false));
  FParametres->EcrireString("du client");
  LParametres.SetPosition(0);
  LBase.SetPosition(0);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FSource(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LBase, false));

  TBasePropre B = Base();
  IBinaryFormatter* LConsomme = nullptr;
  TRef<IResultat> R;
  B->LireBaseDepuisStream(R, *FSource, nullptr, 0, FParametres.get(), [&](IBinaryFormatter& A) { LConsomme = &A; },
                          InterfaceDe<IContexteArticlesInitiaux>(Creer<TContexteArticlesInitiaux>(7)));
  EXPECT_FALSE(R);
  EXPECT_TRUE(B->EstChargee());
  EXPECT_EQ(LConsomme, Interroger<IBinaryFormatter>(FSource->EnInterface()).Get());
  EXPECT_EQ(B->FParametres, "du client");
  EXPECT_EQ(LGestionnaire->FVu, 7);
  // The context was the read's only.
  FBaseXi->CreerArticlesInitiaux(&TTableSalles::ClasseStatique(), false);
  EXPECT_EQ(LGestionnaire->FVu, 0);
}

}  // namespace
}  // namespace qv
