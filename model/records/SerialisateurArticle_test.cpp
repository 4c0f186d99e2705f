#include "model/records/SerialisateurArticle.h"

#include <gtest/gtest.h>

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/ZudEssai_test.h"

namespace qv {
namespace {
using namespace essai_zud;

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

// Two copies of a base whose articles have the same idents under other numbers.
class SerialisateurArticle : public ::testing::Test {
protected:
  void SetUp() override {
    B.FT->FCompteur = 100;
    B.FT->Creer({0, 0, "local à B"});
    B.FEmis.clear();
    for (int32_t I = 1; I <= 3; ++I) A.FT->Creer({0, I, "a" + std::to_string(I)});
    A.FU->Creer({0, 7, "secret de U"});
    B.FCommandes->LireCommandes(A.Flux(), nullptr, false);
  }
  // AEcrire writes with A's context; ALire reads the same bytes with B's.
  std::string Transmettre(const std::function<void(IFormatter&)>& AEcrire, const std::function<void(IFormatter&)>& ALire) {
    TFluxMemoire LFlux;
    TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    F->SetContexte(A.FContexte);
    AEcrire(*F);
    LFlux.SetPosition(0);
    F->SetContexte(B.FContexte);
    ALire(*F);
    EXPECT_EQ(LFlux.Position(), LFlux.Taille());
    return LFlux.EnChaine();
  }
  TBaseEssai A, B;
};

TEST_F(SerialisateurArticle, NumeroVoyageCommeIdent) {
  TRef<ISerialisateurParametre> SA = InterfaceDe<ISerialisateurParametre>(Creer<TSerialisateurNumeroArticle>(*A.FT));
  TRef<ISerialisateurParametre> SB = InterfaceDe<ISerialisateurParametre>(Creer<TSerialisateurNumeroArticle>(*B.FT));
  for (uint32_t N : {0u, 1u, 3u}) {
    std::unique_ptr<TConteneurParametre> C(SA->CreerConteneur("n")), D(SB->CreerConteneur("n"));
    *static_cast<uint32_t*>(C->AdresseValeur()) = N;
    Transmettre([&](IFormatter& F) { SA->EcrireValeur(*C, F, TFSTout::Instance(), false); },
                [&](IFormatter& F) { SB->LireValeur(*D, F, TFSTout::Instance(), false); });
    const uint32_t LRecu = *static_cast<uint32_t*>(D->AdresseValeur());
    EXPECT_EQ(LRecu, N == 0 ? 0 : N + 1) << N;
  }
  std::unique_ptr<TConteneurParametre> C(SA->CreerConteneur("n"));
  *static_cast<uint32_t*>(C->AdresseValeur()) = 9;
  TFluxMemoire LFlux;
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  EXPECT_THROW(SA->EcrireValeur(*C, *F, TFSTout::Instance(), false), EExceptionArticleInexistant);
  // An ident the receiver does not hold.
  LFlux.SetTaille(0);
  F->EcrireCardinal(555);
  LFlux.SetPosition(0);
  EXPECT_THROW(SB->LireValeur(*C, *F, TFSTout::Instance(), false), EExceptionArticleInexistant);
}

TEST_F(SerialisateurArticle, NumeroEtGenre) {
  TRef<ISerialisateurParametre> S = InterfaceDe<ISerialisateurParametre>(
      Creer<TSerialisateurNumeroEtGenreArticle>(std::vector<IAccesXiClientServeur*>{A.FT.get(), nullptr}));
  TRef<ISerialisateurParametre> LGenre = InterfaceDe<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(1, 1));
  // The receiver learns the tables by their names from the description.
  TRef<ISerialisateurParametre> R;
  Transmettre([&](IFormatter& F) { F.EcrireInterface(S.Get(), TFSTout::Instance()); },
              [&](IFormatter& F) { R = Interroger<ISerialisateurParametre>(F.LireInterface(TFSTout::Instance())); });
  ASSERT_TRUE(R);
  struct Cas {
    uint8_t Genre;
    uint32_t Numero, Attendu;
  };
  for (const Cas& K : std::vector<Cas>{{0, 2, 3}, {0, 0, 0}, {1, 2, 2}, {1, 12345, 12345}}) {
    std::unique_ptr<TConteneurParametre> C(S->CreerConteneur("n")), D(R->CreerConteneur("n")), G(LGenre->CreerConteneur("g"));
    *static_cast<uint8_t*>(G->AdresseValeur()) = K.Genre;
    C->CouplerAvec(G.get());
    *static_cast<uint32_t*>(C->AdresseValeur()) = K.Numero;
    Transmettre([&](IFormatter& F) { S->EcrireValeur(*C, F, TFSTout::Instance(), false); },
                [&](IFormatter& F) { R->LireValeur(*D, F, TFSTout::Instance(), false); });
    EXPECT_EQ(*static_cast<uint32_t*>(D->AdresseValeur()), K.Attendu) << int(K.Genre) << " " << K.Numero;
  }
}

TEST_F(SerialisateurArticle, ArticleEntierChiffreSiSaTableLEst) {
  TRef<ISerialisateurParametre> S = InterfaceDe<ISerialisateurParametre>(Creer<TSerialisateurArticle>(*A.FU));
  TRef<ISerialisateurParametre> R;
  Transmettre([&](IFormatter& F) { F.EcrireInterface(S.Get(), TFSTout::Instance()); },
              [&](IFormatter& F) { R = Interroger<ISerialisateurParametre>(F.LireInterface(TFSTout::Instance())); });
  ASSERT_TRUE(R);
  std::unique_ptr<TConteneurParametre> C(S->CreerConteneur("a"));
  *static_cast<TypeArticleEssai*>(C->AdresseValeur()) = A.FU->Contenu(1);
  std::unique_ptr<TConteneurParametre> D(R->CreerConteneur("a"));
  const std::string L = Transmettre([&](IFormatter& F) { S->EcrireValeur(*C, F, TFSTout::Instance(), false); },
                                    [&](IFormatter& F) { R->LireValeur(*D, F, TFSTout::Instance(), false); });
  EXPECT_EQ(L.find("secret"), std::string::npos);
  EXPECT_EQ(*static_cast<TypeArticleEssai*>(D->AdresseValeur()), A.FU->Contenu(1));
  S->LibererConteneur(C.release(), true);
  R->LibererConteneur(D.release(), true);
}

}  // namespace
}  // namespace qv
