#include "core/base/Instanciateur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

std::vector<std::string> GDetruits;

class TRequete : public TObjet {
public:
  explicit TRequete(std::string ANom = "") : Nom(std::move(ANom)) {}
  ~TRequete() override { GDetruits.push_back(Nom); }
  std::string Nom;
};
class TRequeteA : public TRequete {
  QV_CLASSE(TRequeteA, TRequete)
  using TRequete::TRequete;
};
class TRequeteB : public TRequete {
  using TRequete::TRequete;
};
class TService : public TObjetInterfacable {
  QV_CLASSE(TService, TObjetInterfacable)
  TService() : TObjetInterfacable(true) {}
};

class TInstanciateurNul : public TCustomInstanciateur {
public:
  TInstanciateurNul() : TCustomInstanciateur(ClasseDe<TService>()) {}
  TObjet* Instancier() override { return nullptr; }
};

TEST(Instanciateur, CreeUnObjetDeSaClasseEtSonInterface) {
  TRef<IInstanciateur> LRequetes(Creer<TInstanciateur<TRequeteA>>());
  EXPECT_EQ(static_cast<TCustomInstanciateur*>(LRequetes.Get())->ClasseInstanciee()->Nom(), "TRequeteA");
  EXPECT_THROW(ClasseDe<TRequeteB>(), Exception);  // passes for its parent: refused
  TObjet* O = LRequetes->Instancier();
  EXPECT_NE(dynamic_cast<TRequeteA*>(O), nullptr);
  TObjet::Liberer(O);
  GDetruits.clear();
  EXPECT_FALSE(LRequetes->InstancierInterface());
  EXPECT_EQ(GDetruits.size(), 1u);  // not interfaced: freed rather than lost

  TRef<IInstanciateur> LServices(Creer<TInstanciateur<TService>>());
  TRef<IInterface> LService = LServices->InstancierInterface();
  ASSERT_TRUE(LService);
  EXPECT_TRUE(Interroger<IAvecConteneur>(LService));

  TRef<IInstanciateur> LNul(Creer<TInstanciateurNul>());
  EXPECT_FALSE(LNul->InstancierInterface());
}

TEST(DictionnaireObjetParClasse, UneClasseAbsenteDonneNilOuUneErreurSelonLaPermissivite) {
  TDictionnaireObjetParClasse LPermissif(true), LStrict(false);
  EXPECT_EQ(LPermissif.Get<TRequeteA>(false), nullptr);
  EXPECT_EQ(LStrict.Get<TRequeteA>(true), nullptr);
  try {
    LStrict.Get<TRequeteA>(false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Classe non recensée TRequeteA");
  }
}

TEST(DictionnaireObjetParClasse, LesObjetsTenusSontLiberesDuDernierAuPremier) {
  GDetruits.clear();
  TRequeteA LNonTenu("non tenu");
  {
    TDictionnaireObjetParClasse D(false);
    D.EnregistrerObjet(typeid(TRequete), &LNonTenu, false);
    D.EnregistrerObjet(typeid(TRequeteA), Creer<TRequeteA>("A"), true);
    D.EnregistrerObjet(typeid(TRequeteB), Creer<TRequeteB>("B"), true);
    EXPECT_THROW(D.EnregistrerObjet(typeid(TRequeteB), &LNonTenu, false), Exception);
    EXPECT_EQ(D.Get<TRequeteB>()->Nom, "B");
    // Exact class only: no lookup through base classes.
    EXPECT_EQ(D.Get<TRequete>()->Nom, "non tenu");
  }
  EXPECT_EQ(GDetruits, (std::vector<std::string>{"B", "A"}));
  GDetruits.clear();
}

TEST(DictionnaireObjetParClasse, DeEnregistrerSansLibererRendLObjetASonAppelant) {
  GDetruits.clear();
  TRequeteA* A = Creer<TRequeteA>("A");
  {
    TDictionnaireObjetParClasse D(false);
    D.EnregistrerObjet(typeid(TRequeteA), A, true);
    D.DeEnregistrerObjet(typeid(TRequeteA), false);
    EXPECT_EQ(D.Get<TRequeteA>(true), nullptr);
  }
  EXPECT_TRUE(GDetruits.empty());
  TObjet::Liberer(A);
  EXPECT_EQ(GDetruits, std::vector<std::string>{"A"});
  GDetruits.clear();
}

}  // namespace
}  // namespace qv
