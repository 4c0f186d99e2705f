#include "core/serialisation/Parametre.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

// A binary formatter that also notes the elements it is asked to open.
class TFormateurTemoin : public TBinaryFormatter {
public:
  using TBinaryFormatter::TBinaryFormatter;
  void EcrireDebutElement(const std::string& ANom) override { Elements.push_back(ANom); }
  std::vector<std::string> Elements;
};

std::string Octets(IFormatter& F) { return static_cast<TFluxMemoire&>(F.GetStream()).EnChaine(); }

TEST(MethodesValeurs, ByteEnEntierEtComparaisons) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  TMethodesByte::Serialiser(200, *F, TFSTout::Instance());
  EXPECT_EQ(Octets(*F), std::string("\xC8\0\0\0", 4));
  F->GetStream().SetPosition(0);
  EXPECT_EQ(TMethodesByte::Deserialiser(*F, TFSTout::Instance()), 200);

  EXPECT_EQ(TMethodesString::Comparer("abc", "ABD", 1, nullptr), 1);
  EXPECT_EQ(TMethodesString::Comparer("abc", "ABC", 0, nullptr), 0);
  EXPECT_TRUE(TMethodesString::EstValeurNulle(""));

  class TTemoin : public TObjet {};
  TObjet* O = Creer<TTemoin>();
  TObjet* LVariable = O;
  TMethodesObject::Vider(LVariable, false);
  EXPECT_EQ(LVariable, nullptr);
  TObjet::Liberer(O);  // still alive: freed here, once
  // Byte has a name of its own: "INTEGER" still designates the Integer type alone.
  TMethodesByte::DeclarerMetaInfo();
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("INTEGER").Get(), TMethodesInteger::DeclarerMetaInfo().Get());
}

TEST(Parametre, CreationEtAllerRetourComplet) {
  TRef<IParametreBooleen> B = CreerParametreBooleen(true, "ALienSelonElevesAutresClasses");
  EXPECT_EQ(B->GetNom(), "ALienSelonElevesAutresClasses");
  EXPECT_TRUE(B->GetValeur());
  EXPECT_FALSE(B->GetLibererValeur());

  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  TRef<IParametreString> S = CreerParametreString("valeur", "Nom");
  S->SetLibererValeur(true);
  F->EcrireInterface(S.Get(), TFSTout::Instance());
  EXPECT_EQ(Octets(*F), std::string("\x10\0\0\0TPARAMETRESTRING\x03\0\0\0Nom\x01\x06\0\0\0valeur", 38));

  TFluxMemoire LFlux(Octets(*F));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IParametreString> R = Interroger<IParametreString>(L->LireInterface(TFSTout::Instance()));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetNom(), "Nom");
  EXPECT_TRUE(R->GetLibererValeur());
  EXPECT_EQ(R->GetValeur(), "valeur");
}

TEST(Parametre, LaFormeElementsNePorteQueLaValeur) {
  TRef<IParametreInteger> P = CreerParametreInteger(42, "Nom");
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  TFSElements::Instance()->Serialiser(P.Get(), *F);
  EXPECT_EQ(Octets(*F), std::string("\x2A\0\0\0", 4));

  TRef<IParametreInteger> Q = CreerParametreInteger(1, "Autre");
  F->GetStream().SetPosition(0);
  TFSElements::Instance()->Deserialiser(Q.Get(), *F);
  EXPECT_EQ(Q->GetValeur(), 42);
  EXPECT_EQ(Q->GetNom(), "Autre");
}

TEST(Parametre, LaFormeLisibleATroisElements) {
  std::unique_ptr<TFormateurTemoin, TLibererObjet> F(Creer<TFormateurTemoin>());
  TFSPourTrace::Instance()->Serialiser(CreerParametreDouble(1.5, "x").Get(), *F);
  EXPECT_EQ(F->Elements, (std::vector<std::string>{"Nom", "LibererValeur", "Valeur"}));
}

// Counts its destructions.
class TObjetValeur : public TObjet {
public:
  ~TObjetValeur() override { ++Detruits; }
  static inline int Detruits = 0;
};

TEST(Parametre, UnParametreProprietaireLibereSesObjets) {
  TObjetValeur::Detruits = 0;
  {
    TRef<IParametreObject> P = InterfaceDe<IParametreObject>(Creer<TParametreObject>());
    P->SetLibererValeur(true);
    P->SetValeur(Creer<TObjetValeur>());
    P->SetValeur(Creer<TObjetValeur>());
    EXPECT_EQ(TObjetValeur::Detruits, 1);

    // A copy shares the object; exactly one of the two owns it.
    TRef<IParametreObject> C = InterfaceDe<IParametreObject>(Creer<TParametreObject>());
    C->Copier(P.Get());
    EXPECT_EQ(C->GetValeur(), P->GetValeur());
    EXPECT_TRUE(C->GetLibererValeur());
    EXPECT_FALSE(P->GetLibererValeur());
  }
  EXPECT_EQ(TObjetValeur::Detruits, 2);

  TObjetValeur LNonPossede;
  {
    TRef<IParametreObject> P = InterfaceDe<IParametreObject>(Creer<TParametreObject>());
    P->SetValeur(&LNonPossede);
  }
  EXPECT_EQ(TObjetValeur::Detruits, 2);
}

TEST(Parametre, CopierDUnAutreTypeEchoueApresLeNom) {
  TRef<IParametreInteger> I = CreerParametreInteger(1, "Entier");
  TRef<IParametreString> S = CreerParametreString("s", "Texte");
  EXPECT_THROW(I->Copier(S.Get()), Exception);
  EXPECT_EQ(I->GetNom(), "Texte");
  EXPECT_EQ(I->GetValeur(), 1);
}

TEST(Parametre, LaClasseEtSonTypeSontLiesDansLesDeuxSens) {
  TRef<IMetaInfoClasse> LClasse = TParametreString::DeclarerMetaInfoClasse();
  TRef<IAvecMetaInfoTypeDonnee> LType = Interroger<IAvecMetaInfoTypeDonnee>(LClasse);
  ASSERT_TRUE(LType);
  EXPECT_EQ(LType->GetMetaInfoTypeDonnee()->GetNom(), "STRING");
  TRef<IAvecClasseParametre> LRetour = Interroger<IAvecClasseParametre>(LType->GetMetaInfoTypeDonnee());
  ASSERT_TRUE(LRetour);
  EXPECT_EQ(LRetour->GetMetaInfoClasseParametre()->GetNom(), "TPARAMETRESTRING");
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("IParametreString"));
}

}  // namespace
}  // namespace qv
