#include "model/basefiles/ZudParametresBase.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ZurUrizTransEssai_test.h"

namespace qv {
namespace {

using namespace essai_trans;

class TSessionEssai : public TAvecInterfaces<TObjetInterfacable, ISessionDeTravail> {
public:
  TSessionEssai() : TAvecInterfaces(true) {}
  void Terminer() override { FCommencee = false; }
  void Commencer() override { FCommencee = true; }
  bool EstCommencee() override { return FCommencee; }
  bool FCommencee = false;
};

std::string MessageDe(const EResultat& E) {
  TRef<IResultat> L = const_cast<EResultat&>(E).GetResultat();
  return L ? L->GetMessage() : std::string();
}

// A memory stream with a binary formatter over it.
struct TTampon {
  TFluxMemoire FFlux;
  TPtr<TBinaryFormatter> F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &FFlux, false)};
  void Relire() { FFlux.SetPosition(0); }
};

TEST(ZudParametresBase, Canary) {
  struct Cas {
    uint32_t Ecrit;
    bool Accepte;
  };
  for (const Cas& C : {Cas{KCanaryParametresBase, true}, Cas{0xABCDEFFF, false}, Cas{0, false}}) {
    TTampon T;
    T.F->EcrireCardinalSansNom(C.Ecrit);
    T.Relire();
    if (C.Accepte) {
      EXPECT_NO_THROW(TZudParametresBase::LireCanary(*T.F));
      continue;
    }
    try {
      TZudParametresBase::LireCanary(*T.F);
      ADD_FAILURE() << C.Ecrit;
    } catch (const EExceptionLectureFichier& E) {
      EXPECT_EQ(MessageDe(E), "Canary non vérifié (décalage ?)");
    }
  }
  // Written as 4 little-endian bytes, as read back.
  TTampon T;
  TZudParametresBase::EcrireCanary(*T.F);
  EXPECT_EQ(T.FFlux.Octets(), (TypeOctets{0xAB, 0xCD, 0xEF, 0xFF}));
}

TEST(ZudParametresBase, NomDuBlocSansEgardALaCasse) {
  TPtr<TZudParametresBase> L(Creer<TZudParametresBase>(nullptr, "Grille", nullptr));
  struct Cas {
    const char* Ecrit;
    bool Accepte;
  };
  for (const Cas& C : {Cas{"Grille", true}, Cas{"GRILLE", true}, Cas{"grille", true}, Cas{"MotDePasse", false}, Cas{"", false}}) {
    TTampon T;
    T.F->EcrireString(C.Ecrit);
    T.Relire();
    if (C.Accepte) {
      EXPECT_NO_THROW(L->LireEntete(*T.F)) << C.Ecrit;
      continue;
    }
    try {
      L->LireEntete(*T.F);
      ADD_FAILURE() << C.Ecrit;
    } catch (const EExceptionLectureFichier& E) {
      EXPECT_EQ(MessageDe(E), "Nom de paramètres de base incorrect (décalage ?)");
    }
  }
  TTampon T;
  L->EcrireEntete(*T.F);
  T.Relire();
  EXPECT_EQ(T.F->LireString(), "Grille");
}

TEST(ZudParametresBase, SansBase) {
  TBaseEssai* LTables = Creer<TBaseEssai>();
  TPtr<TBaseEssai> LGarde(LTables);
  {
    TPtr<TZudParametresBase> L(Creer<TZudParametresBase>(nullptr, "Grille", LTables->FGrille));
    EXPECT_TRUE(L->ModificationAutorisee());
    EXPECT_EQ(L->ValeurBase(), 0);
    EXPECT_EQ(L->NomFichierBase(), "");
    EXPECT_FALSE(L->BaseChargee());
    // Without a base the set keeps its own persistence.
    EXPECT_EQ(LTables->FGrille->PersistanceParametres(), nullptr);
  }
}

TEST(DictionnaireZudParametresBase, UnNomUneForme) {
  TDictionnaireZudParametresBase L;
  L.AjouterZudParametresBase(TPtr<TZudParametresBase>(Creer<TZudParametresBase>(nullptr, "A", nullptr)));
  EXPECT_THROW(L.AjouterZudParametresBase(TPtr<TZudParametresBase>(Creer<TZudParametresBase>(nullptr, "A", nullptr))),
               EArgumentInvalide);
  EXPECT_NE(L.GetParametre("A"), nullptr);
  EXPECT_EQ(L.GetParametre("B"), nullptr);
  EXPECT_EQ(L.Nombre(), 1u);
}

class ParametresBaseStockes : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_FALSE(FServeur.CreerBase(FDossier.Nom("serveur"))); }
  TDossierEssai FDossier{"qv_zudparametres_"};
  TCopie FServeur;
};

TEST_F(ParametresBaseStockes, SansEcritureDeCommandesLaBaseGardeLeChangement) {
  TSessionEssai* LSession = Creer<TSessionEssai>();
  FServeur.B().SetSessionDeTravail(TRef<ISessionDeTravail>(LSession));
  TEcrivainEssai* LEcrivain = Creer<TEcrivainEssai>();
  FServeur.B().AffecterEcrivainCommandes(TRef<IEcrivainDirectCommandesModifications>(LEcrivain), nullptr);
  EXPECT_EQ(FServeur.FTables->FGrille->PersistanceParametres(), FServeur.B().FParametres->Dictionnaire().GetParametre("Grille"));
  FServeur.FTables->FGrille->SetDuree(70);
  EXPECT_EQ(FServeur.FTables->FGrille->Duree(), 70);
  EXPECT_TRUE(LSession->EstCommencee());
  EXPECT_TRUE(LEcrivain->FAppels.empty());
  // Commands on: the change becomes a command instead.
  FServeur.B().SetEcritureCommandesActive(true);
  LSession->Terminer();
  EXPECT_FALSE(FServeur.B().FParametres->Dictionnaire().GetParametre("Grille")->ModificationAutorisee());
  FServeur.FTables->FGrille->SetDuree(80);
  ASSERT_EQ(LEcrivain->FAppels.size(), 1u);
  EXPECT_EQ(Decrire(LEcrivain->FAppels[0]), (std::vector<std::string>{"MP PARAMBASE"}));
  EXPECT_FALSE(LSession->EstCommencee());
}

TEST_F(ParametresBaseStockes, LeClientEtLeFichierRecoiventLeChangement) {
  FServeur.Activer();
  // Captures the broadcast before the notifier empties it.
  struct TCapture : TAvecInterfaces<TObjetInterfacable, INotifiantCommandesModifications> {
    TCapture() : TAvecInterfaces(true) {}
    void DiffuserCommandes(TypeCommandesSerialisees& A, const TGUID&) override {
      for (TypeCommandeSerialisee& C : A) FFlux.insert(FFlux.end(), C.Flux.begin(), C.Flux.end());
    }
    TypeOctets FFlux;
  };
  TCapture* LCapture = Creer<TCapture>();
  FServeur.B().AffecterEcrivainCommandes(FServeur.B().CreerEcrivainDirect(), TRef<INotifiantCommandesModifications>(LCapture));
  FServeur.FTables->FGrille->SetDuree(90);
  FServeur.FTables->FMotDePasse->SetTailleMin(12);

  TCopie LClient;
  ASSERT_FALSE(LClient.CreerBase(FDossier.Nom("client")));
  LClient.B().LectureEcritureCommandes()->LireCommandes(LCapture->FFlux, nullptr, false);
  EXPECT_EQ(LClient.FTables->FGrille->Duree(), 90);
  EXPECT_EQ(LClient.FTables->FMotDePasse->TailleMin(), 12);

  FServeur.B().FermerFichiers();
  TCopie LRelue;
  EXPECT_FALSE(LRelue.Lire(FDossier.Nom("serveur")));
  EXPECT_EQ(LRelue.FTables->FGrille->Duree(), 90);
  EXPECT_EQ(LRelue.FTables->FMotDePasse->TailleMin(), 12);
}

TEST_F(ParametresBaseStockes, NomInconnuIgnore) {
  TRef<IParametreInteger> P = InterfaceDe<IParametreInteger>(Creer<TParametreInteger>());
  P->SetNom("ADuree");
  P->SetValeur(5);
  TPtr<TCommandeModificationParametreBase> LCommande(Creer<TCommandeModificationParametreBase>(
      *FServeur.B().FParametres, "Inconnu", 1, std::vector<TRef<ICustomParametre>>{P}));
  EXPECT_FALSE(LCommande->Executer());
  EXPECT_EQ(FServeur.FTables->FGrille->Duree(), 55);
  TPtr<TCommandeModificationParametreBase> LConnue(Creer<TCommandeModificationParametreBase>(
      *FServeur.B().FParametres, "Grille", 1, std::vector<TRef<ICustomParametre>>{P}));
  EXPECT_FALSE(LConnue->Executer());
  EXPECT_EQ(FServeur.FTables->FGrille->Duree(), 5);
}

TEST_F(ParametresBaseStockes, SectionDeDonneesVide) {
  FServeur.B().FermerFichiers();
  const std::string LFichier = test::LireFichier(FDossier.Nom("serveur"));
  // The section: the block's name, its class name, then the Int32 size of its content.
  const std::string LNom = std::string("\x09\0\0\0", 4) + "PARAMBASE";
  const size_t LPosition = LFichier.find(LNom);
  ASSERT_NE(LPosition, std::string::npos);
  size_t I = LPosition + LNom.size();
  uint32_t LLongueurClasse = 0;
  std::memcpy(&LLongueurClasse, LFichier.data() + I, 4);
  I += 4;
  EXPECT_EQ(LFichier.substr(I, LLongueurClasse), "TZudDonneeParametresBase");
  I += LLongueurClasse;
  int32_t LTaille = -1;
  std::memcpy(&LTaille, LFichier.data() + I, 4);
  EXPECT_EQ(LTaille, 0);
}

TEST(ZudParametresBaseAuxiliaire, UneCopieAuxiliaireNePrendPasLesParametres) {
  TCopie LCopie(0, 1);
  LCopie.B().PreparerConvertisseurs(LCopie.B().VersionProduit(), true);
  EXPECT_EQ(LCopie.FTables->FGrille->PersistanceParametres(), nullptr);
  EXPECT_EQ(LCopie.FTables->TransactionBase(), nullptr);
}

}  // namespace
}  // namespace qv
