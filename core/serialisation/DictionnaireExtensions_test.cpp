#include "core/serialisation/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include "core/base/InformationApplicationEssai_test.h"

#include <thread>

#include "core/serialisation/ExtensionsApplication.h"

namespace qv {
namespace {

struct IHorloge : IInterface {
  QV_INTERFACE("{7E1B9C20-0001-4000-8000-000000000001}");
  virtual int Heure() = 0;
};
struct IMeteo : IInterface {
  QV_INTERFACE("{7E1B9C20-0002-4000-8000-000000000002}");
  virtual std::string Temps() = 0;
};
const TGUID KAutreGuid = TGUID::De("{7E1B9C20-0003-4000-8000-000000000003}");

class THorloge : public TAvecInterfaces<TObjetInterfacable, IHorloge> {
public:
  THorloge() : TAvecInterfaces(true) { ++Vivantes; }
  ~THorloge() override { --Vivantes; }
  int Heure() override { return 12; }
  static inline int Vivantes = 0;
};

TEST(DictionnaireExtensions, UneExtensionSousPlusieursGuidsEstRetireeDeTous) {
  TDictionnaireExtensions D;
  D.AjouterExtensions({IHorloge::IID, IMeteo::IID, KAutreGuid}, EnInterface(Creer<THorloge>()));
  D.SupprimerExtension(IMeteo::IID);
  EXPECT_TRUE(D.EstVide());
  EXPECT_EQ(THorloge::Vivantes, 0);
  D.SupprimerExtension(IMeteo::IID);  // absent: nothing
}

TEST(DictionnaireExtensions, LOrdreStrictNeRetireQueLaDerniereExtension) {
  TDictionnaireExtensions D;
  D.SetOrdreStrictSuppressions(true);
  D.AjouterExtension(IHorloge::IID, EnInterface(Creer<THorloge>()));
  D.AjouterExtensions({IMeteo::IID, KAutreGuid}, EnInterface(Creer<THorloge>()));
  try {
    D.SupprimerExtension(IHorloge::IID);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Extension supprimée hors ordre " + IHorloge::IID.EnChaine());
  }
  EXPECT_EQ(D.OrdreEnregistrement(), (std::vector<TGUID>{IHorloge::IID, IMeteo::IID, KAutreGuid}));
  D.SupprimerExtension(IMeteo::IID);  // the last one, under both its GUIDs
  EXPECT_EQ(D.OrdreEnregistrement(), std::vector<TGUID>{IHorloge::IID});
  D.SupprimerExtension(IHorloge::IID);
  EXPECT_TRUE(D.EstVide());
  EXPECT_EQ(THorloge::Vivantes, 0);
}

TEST(DictionnaireExtensions, UneExtensionNilEstIgnoree) {
  TDictionnaireExtensions D;
  EXPECT_NO_THROW(D.AjouterExtension(IHorloge::IID, nullptr));
  EXPECT_TRUE(D.EstVide());
}

TEST(DictionnaireExtensions, UneExtensionQuiNImplementePasSonGuidEstAbsente) {
  TDictionnaireExtensions D;
  D.AjouterExtension(IMeteo::IID, EnInterface(Creer<THorloge>()));
  EXPECT_TRUE(D.Connait(IMeteo::IID));
  TRef<IMeteo> LMeteo;
  EXPECT_FALSE(D.TryGet(LMeteo));
  try {
    D.Get<IMeteo>();
    FAIL();
  } catch (const EExtensionNonSupportee_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message(), "Extension non recensée {7E1B9C20-0002-4000-8000-000000000002}");
  }
}

TEST(DictionnaireExtensions, GetRendLInterfaceDuGuidEtUnDoublonEstRefuse) {
  TDictionnaireExtensions D;
  auto* H = Creer<THorloge>();
  D.AjouterExtension(IHorloge::IID, EnInterface(H));
  EXPECT_EQ(D.Get<IHorloge>()->Heure(), 12);
  EXPECT_THROW(D.AjouterExtension(IHorloge::IID, EnInterface(Creer<THorloge>())), Exception);
  EXPECT_EQ(THorloge::Vivantes, 1);
  D.Vider();
  EXPECT_EQ(THorloge::Vivantes, 0);
}

TEST(SingletonDictionnaireExtensions, LesRaccourcisSansComposantNeFontRien) {
  EXPECT_NO_THROW(JournaliserException(Exception("x"), "Test.Raccourcis"));
  EXPECT_NO_THROW(JournaliserMessage("Test.Raccourcis", "message"));
  EXPECT_NO_THROW(TracerEvenementTcp("[00-02] %s", {"x"}));
  EXPECT_FALSE(ModeExclusifServeurEnVigueur());
  EXPECT_THROW(FormatsDureeOfferts(), EExtensionNonSupportee_GraveNePasIgnorer);
}

class TInformation : public test::TInformationApplicationEssai<IJournalException> {
public:
  TInformation(TypeProduitVexorSystemes AProduit, TypePaysDistribution APays)
      : TInformationApplicationEssai("Test", AProduit, APays) {}
  void JournaliserException(const std::exception& AException, const std::string& AContexte) override {
    Lignes.push_back("[" + AContexte + "][" + NomClasseException(AException) + "] " + AException.what());
  }
  void Journaliser(const std::string& AContexte, const std::string& AMessage) override {
    Lignes.push_back("[" + AContexte + "] " + AMessage);
  }
  std::vector<std::string> Lignes;
};

TEST(SingletonDictionnaireExtensions, LesRaccourcisLisentLApplicationEnregistree) {
  struct TCas {
    TypeProduitVexorSystemes Produit;
    TypePaysDistribution Pays;
    size_t NbFormats;
    int32_t LongueurNumero;
  };
  for (const TCas& C : {TCas{PVX_QV, FRANCE, 5, 13}, TCas{PVX_TORVELD, ITALIE, 2, 16}, TCas{PVX_QV, ANGLETERRE, 5, 16}}) {
    auto* I = Creer<TInformation>(C.Produit, C.Pays);
    TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID, IJournalException::IID},
                                                        EnInterface(I));
    const TypeFormatsDuree F = FormatsDureeOfferts();
    size_t N = 0;
    for (int V = FD_EnCentiemeHeure; V <= FD_EnSequence; ++V) N += F.Contient(static_cast<TypeFormatDuree>(V));
    EXPECT_EQ(N, C.NbFormats);
    EXPECT_TRUE(F.Contient(FD_EnHeureStandard));
    EXPECT_EQ(LongueurMaxNumeroNational(), C.LongueurNumero);

    JournaliserException(EConvertError("mauvais"), "TTest.Lire");
    JournaliserMessage("TTest.Ecrire", "bonjour");
    EXPECT_EQ(I->Lignes, (std::vector<std::string>{"[TTest.Lire][EConvertError] mauvais", "[TTest.Ecrire] bonjour"}));
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID);
  }
  EXPECT_EQ(SeparateurFormatDuree(FD_EnHeureAvecDeuxPoints), ':');
}

TEST(SingletonDictionnaireExtensions, LeRegistreEstLieAuPremierThreadQuiLUtilise) {
  // A fresh process, where no thread is bound yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::thread([] { TSingletonDictionnaireExtensions::GetDictionnaireExtensions(); }).join();
        try {
          TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
        } catch (const Exception& E) {
          std::exit(E.Message() == "On ne doit pas accéder aux extensions plusieurs threads." ? 0 : 1);
        }
        std::exit(2);
      },
      testing::ExitedWithCode(0), "");
}

TEST(SingletonDictionnaireExtensions, LaPassePrecoceLibereLeRegistreQuiRenaitVide) {
  // In a process of its own: the pass also frees the meta-information the other tests use.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TSingletonDictionnaireExtensions::AjouterExtensions({IHorloge::IID}, EnInterface(Creer<THorloge>()));
        TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
        const bool LLibere = THorloge::Vivantes == 0;
        std::exit(LLibere && TSingletonDictionnaireExtensions::GetDictionnaireExtensions().EstVide() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qv
