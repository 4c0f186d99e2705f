#include "model/records/BaseXi.h"

#include <gtest/gtest.h>

#include "model/records/BaseEssai_test.h"

namespace qv {
namespace {
using namespace essai_base;

// A value that follows the base's transactions, declared by a query set.
class TCompteurEssai : public TObjetTransactionnel {
  QV_CLASSE(TCompteurEssai, TObjetTransactionnel)
  int32_t FValeur = 0;
  int32_t FInitialisations = 0;
  void Affecter(int32_t AValeur) {
    SauvegarderAvantModification();
    FValeur = AValeur;
  }
  void CopierDepuis(const TObjetTransactionnel& ASource) override {
    FValeur = static_cast<const TCompteurEssai&>(ASource).FValeur;
  }
  void Initialiser() override { ++FInitialisations; }

protected:
  TObjetTransactionnel* NouvelleSauvegarde() const override { return Creer<TCompteurEssai>(); }
};

class TRequetesEssai : public TRequetesXi {
  QV_CLASSE(TRequetesEssai, TRequetesXi)
  std::unique_ptr<TCompteurEssai, TLibererObjet> FCompteur{Creer<TCompteurEssai>()};
  std::vector<TObjetTransactionnel*> ObjetsTransactionnels() override { return {FCompteur.get(), nullptr}; }
};

// The base of the tests with a query set and a second table of rooms.
class TBaseComplete : public TBaseEssai {
  QV_CLASSE(TBaseComplete, TBaseEssai)
  TTableSalles* FSalles2 = nullptr;
  TRequetesEssai* FRequetes = nullptr;
  std::vector<std::string> FEtapes;
  void CreerParametres() override {
    FEtapes.push_back("parametres");
    TBaseEssai::CreerParametres();
  }
  void CreerTables() override {
    FEtapes.push_back("tables");
    TBaseEssai::CreerTables();
    EnregistrerTable(FSalles2 = Creer<TTableSalles>());
  }
  void AssocierGenresEtTables() override { FEtapes.push_back("genres"); }
  void CreerRequetes() override {
    FEtapes.push_back("requetes");
    EnregistrerRequetes(FRequetes = Creer<TRequetesEssai>());
  }
  void CreerRequetesSecondaires() override { FEtapes.push_back("secondaires"); }
};

TInterlocuteur* NouvelInterlocuteur() { return Creer<TInterlocuteur>(0, nullptr, nullptr, false); }

// Notes the manager it was declared on, then goes.
class TDeclEssaiBaseXi : public TDeclProxyNotifBaseXi {
public:
  using TDeclProxyNotifBaseXi::TDeclProxyNotifBaseXi;
  static inline TGestionnaireInvocateursMultiplesCS* Vu = nullptr;

protected:
  void DefinirProxies() override { Vu = GestInvocateursCS(); }
};

class BaseXi : public ::testing::Test {
protected:
  std::unique_ptr<TBaseComplete, TLibererObjet> FBase{Creer<TBaseComplete>()};
  TBaseComplete& B = *FBase;
};

TEST_F(BaseXi, ConstructionEtCablage) {
  EXPECT_EQ(B.FEtapes, (std::vector<std::string>{"parametres", "tables", "genres", "requetes", "secondaires"}));
  ASSERT_EQ(B.NombreTables(), 4);
  EXPECT_EQ(B.NombreParametres(), 2);
  for (int32_t I = 0; I < B.NombreTables(); ++I) {
    EXPECT_EQ(B.Tables(I)->AssocGenres(), &B.AssocGenres());
    EXPECT_EQ(B.Tables(I)->ChiffreurBase(), B.ChiffreurBase());
    EXPECT_EQ(B.Tables(I)->ObjetAssocie(), &B.Extensions());
  }
  for (int32_t I = 0; I < B.NombreParametres(); ++I) {
    EXPECT_EQ(B.Parametres(I)->Publisher(), &B.Publisher());
    EXPECT_EQ(B.Parametres(I)->Extensions(), &B.Extensions());
  }
  // References are declared once every table exists.
  EXPECT_EQ(B.FGroupes->Referencements().size(), 1u);
  EXPECT_EQ(B.FRequetes->AssocGenres(), &B.AssocGenres());
  EXPECT_EQ(B.FRequetes->Extensions(), &B.Extensions());
  EXPECT_EQ(B.ObjetsTransactionnels().Nombre(), 2u);
}

TEST_F(BaseXi, RechercheDesTables) {
  // Two tables of one class: the later one is registered, the walks see both.
  EXPECT_EQ(B.TableDeClasse(&TTableSalles::ClasseStatique()), B.FSalles2);
  EXPECT_EQ(B.ChercherTable(&TTableSalles::ClasseStatique()), B.FSalles2);
  EXPECT_EQ(B.ListeTables(), (std::vector<TXiClientServeur_*>{B.FEleves, B.FGroupes, B.FSalles, B.FSalles2}));
  struct Cas {
    TClassXiCS Classe;
    TXiClientServeur_* Attendue;
  };
  for (const Cas& C : {Cas{&TTableGroupesAbstraite::ClasseStatique(), B.FGroupes},
                       Cas{&TXiClientServeur_::ClasseStatique(), B.FEleves}, Cas{&TBaseXi::ClasseStatique(), nullptr}}) {
    EXPECT_EQ(B.TableDeClasse(C.Classe), nullptr);
    for (int32_t I = 0; I < 2; ++I) EXPECT_EQ(B.ChercherTable(C.Classe), C.Attendue) << C.Classe->Nom();
  }
  EXPECT_EQ(B.Table<TTableGroupesAbstraite>(), B.FGroupes);
}

TEST_F(BaseXi, AbonnementsAuxOperationsDesTables) {
  TPublisherBaseXi& P = B.Publisher();
  TEcouteBase LEcoute, LAutre;
  EXPECT_TRUE(P.Abonner(LEcoute.Operation(), B.FEleves));
  EXPECT_FALSE(P.Abonner(LEcoute.Operation(), B.FEleves));
  EXPECT_TRUE(P.Abonner(LEcoute.Operation(), nullptr));
  EXPECT_TRUE(P.Abonner(LAutre.Operation(), B.FSalles));
  const uint32_t LNumeros[] = {3, 5};
  P.NotifierOperation(B.FEleves, KAvantSuppression, LNumeros, {});
  P.NotifierOperation(B.FSalles, KApresCreation, std::span<const uint32_t>(LNumeros, 1), {});
  EXPECT_EQ(LEcoute.FRecu, (std::vector<std::string>{"AvantSuppression 3 5", "AvantSuppression 3 5", "ApresCreation 3"}));
  EXPECT_EQ(LAutre.FRecu, (std::vector<std::string>{"ApresCreation 3"}));
  EXPECT_TRUE(P.Desabonner(LEcoute.Operation(), B.FEleves));
  EXPECT_FALSE(P.Desabonner(LEcoute.Operation(), B.FEleves));
  P.NotifierOperation(B.FEleves, KNotifGenerique, {}, {});
  EXPECT_EQ(LEcoute.FRecu.back(), "NotifGenerique");
  EXPECT_EQ(LEcoute.FRecu.size(), 4u);
}

TEST_F(BaseXi, UnAbonneQuiEchoueNeRemontePas) {
  struct TEchec {
    int32_t FAppels = 0;
    void Sur(const TypeOperationXi&) {
      ++FAppels;
      throw Exception("échec");
    }
    void SurParametre(TPublisher&, TypeCheminEvenement, void*) {
      ++FAppels;
      throw Exception("échec");
    }
  } LEchec;
  TEcouteBase LEcoute;
  B.Publisher().Abonner(TypeCallbackNotificationXi::De<&TEchec::Sur>(&LEchec), B.FEleves);
  B.Publisher().Abonner(LEcoute.Operation(), B.FEleves);
  B.Publisher().GestionAbonnementParametreBase(true, TypeCallbackNotification::De<&TEchec::SurParametre>(&LEchec),
                                              B.FGrille, "", 0);
  EXPECT_NO_THROW(B.Publisher().NotifierOperation(B.FEleves, KApresModification, {}, {}));
  EXPECT_NO_THROW(B.Publisher().NotifierParametreBase(B.FGrille, KApresModification, "ADuree", nullptr));
  EXPECT_EQ(LEchec.FAppels, 2);
  EXPECT_EQ(LEcoute.FRecu.size(), 1u);
}

TEST_F(BaseXi, InhibitionsImbriquees) {
  TPublisherBaseXi& P = B.Publisher();
  TEcouteBase LEcoute;
  for (const char* R : {"API", "PARAMBASE", "XICS"}) P.Abonner(LEcoute.Parametre(), {R});
  const uint32_t LNumeros[] = {1};
  auto Tout = [&] {
    LEcoute.FRecu.clear();
    for (const char* R : {"API", "PARAMBASE", "XICS"}) P.Notifier({R, "x"}, nullptr);
    P.NotifierOperation(B.FEleves, KApresCreation, LNumeros, {});
    return LEcoute.FRecu.size();
  };
  P.Abonner(LEcoute.Operation(), nullptr);
  EXPECT_EQ(Tout(), 4u);
  P.InhiberEvenementsBase();
  P.InhiberEvenementsBase();
  EXPECT_EQ(Tout(), 0u);
  P.DesinhiberEvenementsBase();
  EXPECT_EQ(Tout(), 0u);
  EXPECT_EQ(P.CompteurInhibition(), 1);
  P.DesinhiberEvenementsBase();
  EXPECT_EQ(Tout(), 4u);
  // An unpaired resumption changes nothing.
  P.DesinhiberEvenementsBase();
  P.InhiberEvenementsBase();
  EXPECT_EQ(Tout(), 0u);
  P.DesinhiberEvenementsBase();
  EXPECT_EQ(Tout(), 4u);
}

TEST_F(BaseXi, ServicesDeLInterlocuteur) {
  const TGUID LGuid = TGUID::De("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  TRef<IInterface> LService;
  EXPECT_FALSE(B.TryGetService(LGuid, LService));
  try {
    B.GetService(LGuid);
    ADD_FAILURE();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message(), "Service non recensé {0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  }
  TInterlocuteur* LInterlocuteur = NouvelInterlocuteur();
  TGestionnaireInvocateursMultiplesCS LGestCS(geiAbandonner);
  TSetupBaseXi::AffecterInterlocuteur(B, InterfaceDe<IInterlocuteur>(LInterlocuteur), &LGestCS);
  EXPECT_FALSE(B.TryGetService(LGuid, LService));
  // A service found by its proxy: the implementation as the interface asked.
  TRef<IInterface> LImplementation = EnInterface(NouvelInterlocuteur());
  auto* LProxy = Creer<TProxyServiceLocal>(IIntermediaire::IID);
  LProxy->SetImplementation(LImplementation);
  LInterlocuteur->GetListeProxies().AjouterProxy(TRef<IProxyServiceInvocable>(LProxy));
  EXPECT_EQ(B.GetService(IIntermediaire::IID).Get(), static_cast<IInterface*>(Interroger<IIntermediaire>(LImplementation).Get()));
  TDeclEssaiBaseXi::Vu = nullptr;
  Creer<TDeclEssaiBaseXi>(&B, nullptr);
  EXPECT_EQ(TDeclEssaiBaseXi::Vu, &LGestCS);
  TSetupBaseXi::AffecterInterlocuteur(B, nullptr, nullptr);
  EXPECT_FALSE(B.TryGetService(IIntermediaire::IID, LService));
}

TEST_F(BaseXi, SansObjetDeTransaction) {
  EXPECT_FALSE(B.EtatTransactionBase());
  EXPECT_EQ(B.GestionnaireInvocateursTransactions(), nullptr);
  EXPECT_THROW(B.DebuterTransaction(false), Exception);
  // The sets follow the transaction object given later.
  TSetupBaseXi::AffecterTransactionBase(B, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(&B)));
  EXPECT_EQ(B.FGrille->BaseTrans(), B.TransactionBase().Get());
  TSetupBaseXi::AffecterTransactionBase(B, nullptr);
  EXPECT_EQ(B.FGrille->BaseTrans(), nullptr);
}

TEST_F(BaseXi, ObjetsTransactionnelsDesRequetesEtVidage) {
  TSetupBaseXi::AffecterTransactionBase(B, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(&B)));
  TCompteurEssai& C = *B.FRequetes->FCompteur;
  C.Affecter(1);
  TRef<ITransactionBase> L = B.DebuterTransaction(false);
  C.Affecter(2);
  TRef<ITransactionBase> LInterne = B.DebuterTransaction(false);
  C.Affecter(3);
  LInterne->Commit();
  EXPECT_EQ(C.FValeur, 3);
  L->Rollback();
  EXPECT_EQ(C.FValeur, 1);
  EXPECT_EQ(C.Sauvegarde(), nullptr);

  B.FEleves->Ajouter(TypeEleve{0, 1});
  B.FSalles2->Ajouter(TypeSalle{0, 1});
  B.ViderTables();
  for (int32_t I = 0; I < B.NombreTables(); ++I) EXPECT_EQ(B.Tables(I)->NombreArticles(), 0u);
  EXPECT_EQ(C.FInitialisations, 1);
}

TEST_F(BaseXi, TablesAnnexesSansReference) {
  for (int32_t I = 1; I <= 3; ++I) B.FSalles->Ajouter(TypeSalle{0, I});
  B.FGroupes->Ajouter(TypeGroupe{0, 2});
  B.FAnnexes = {&TTableSalles::ClasseStatique(), &TTableEleves::ClasseStatique()};
  B.FSalles2->Ajouter(TypeSalle{0, 9});
  B.FEleves->Ajouter(TypeEleve{0, 9});
  B.TraiterClassesTablesAnnexes();
  // The class names the later table of rooms; in the first one nothing changes.
  EXPECT_EQ(B.FSalles2->NombreArticles(), 0u);
  EXPECT_EQ(B.FSalles->NombreArticles(), 3u);
  EXPECT_EQ(B.FEleves->NombreArticles(), 0u);
  B.FAnnexes = {&TTableGroupes::ClasseStatique()};
  B.TraiterClassesTablesAnnexes();
  EXPECT_EQ(B.FGroupes->NombreArticles(), 0u);
}

TEST_F(BaseXi, ArticlesInitiauxSuivisParLeRegistreDeLaBase) {
  class TGestionnaireEleves : public TGestionnaireArticlesInitiaux {
  public:
    explicit TGestionnaireEleves(TTableEleves* AEleves) : FEleves(AEleves) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override {
      if (!AVerificationSeule && FEleves->NombreArticles() == 0) FEleves->Ajouter(TypeEleve{0, 18});
    }

  private:
    TTableEleves* FEleves;
  };
  B.DeclarerGestionnaireArticlesInitiaux(&TTableEleves::ClasseStatique(), Creer<TGestionnaireEleves>(B.FEleves));
  B.DeclarerGestionnaireArticlesInitiaux(&TTableSalles::ClasseStatique(), Creer<TGestionnaireArticlesInitiaux>());
  auto* LSuivi = Creer<TGestionArticlesInitiauxEtCommandes>([this] { return B.ListeTables(); });
  B.EnregistrerObjet(typeid(TGestionArticlesInitiauxEtCommandes), LSuivi, true);
  B.CreerArticlesInitiaux(nullptr, true);
  EXPECT_EQ(B.FEleves->NombreArticles(), 0u);
  B.CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(B.FEleves->NombreArticles(), 1u);
  EXPECT_FALSE(LSuivi->EstSansArticlesInitiaux(&TTableEleves::ClasseStatique()));
  EXPECT_TRUE(LSuivi->EstSansArticlesInitiaux(&TTableSalles::ClasseStatique()));
}

}  // namespace
}  // namespace qv
