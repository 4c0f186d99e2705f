#include "model/records/ZudDonnee.h"

#include <gtest/gtest.h>

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/ChiffrementBase.h"
#include "model/records/XiClientServeurEssai_test.h"
#include "model/records/ZudEssai_test.h"
#include "model/records/ZudXiIdentite_test.h"

namespace qv {
namespace {
using namespace essai_zud;

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

// The bytes of a block as the base file holds them.
std::string Ecrire(TCustomZudDonnee& AZud) {
  TFluxMemoire LFlux;
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  AZud.Serialiser(*F, TFSTout::Instance());
  return LFlux.EnChaine();
}

// Reads a block, then checks that the stream ended exactly at its end.
void Lire(TCustomZudDonnee& AZud, const std::string& AOctets) {
  TFluxMemoire LFlux(AOctets);
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  AZud.Deserialiser(*F, TFSTout::Instance());
  EXPECT_EQ(LFlux.Position(), LFlux.Taille());
}

std::string Cardinaux(std::initializer_list<uint32_t> A) {
  std::string L;
  for (uint32_t V : A) L.append(reinterpret_cast<const char*>(&V), 4);
  return L;
}

// The result carried by a block's exception, as its messages.
template <class E>
std::vector<std::string> Erreurs(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const E& X) {
    std::vector<std::string> L{X.Message()};
    for (const TRef<IResultat>& R : const_cast<E&>(X).GetResultat()->GetResultats()) L.push_back(R->GetMessage());
    return L;
  }
  ADD_FAILURE() << "pas d'exception";
  return {};
}

TEST(ZudXi, TableVideEtAllerRetourDesArticles) {
  TBaseEssai A, B;
  A.FT->FCompteur = 41;
  EXPECT_EQ(Ecrire(*A.FZudT), Cardinaux({41, 0}));
  for (auto* T : {A.FT.get(), A.FU.get()}) {
    T->Creer({0, 1, "un secret"});
    const uint32_t N = T->Creer({0, 2, "deux"});
    T->Creer({0, 3, "trois"});
    T->Detruire({N});
  }
  const std::string LT = Ecrire(*A.FZudT), LU = Ecrire(*A.FZudU);
  EXPECT_NE(LT.find("un secret"), std::string::npos);
  EXPECT_EQ(LU.find("un secret"), std::string::npos);  // enciphered
  Lire(*B.FZudT, LT);
  Lire(*B.FZudU, LU);
  EXPECT_EQ(B.FT->Contenus(), A.FT->Contenus());
  EXPECT_EQ(B.FU->Contenus(), A.FU->Contenus());
  EXPECT_EQ(B.FT->CompteurIdent(), 44u);
  EXPECT_EQ(Erreurs<EExceptionLectureFichier>([&] { Lire(*B.FZudT, LT); })[0], "Lecture table contenant des articles");
}

TEST(ZudXi, ArticleNonEcritSeRelitEnErreurSansArreterLaLecture) {
  TBaseEssai A, B;
  A.FT->Creer({0, 1, "un"});
  A.FT->Creer({0, 2, "deux"});
  A.FT->Creer({0, 3, "trois"});
  A.FZudT->FIdentInconvertible = 2;
  std::string LOctets;
  EXPECT_EQ(Erreurs<EExceptionSerializationZudDonnee>([&] {
              TFluxMemoire LFlux;
              TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
              try {
                A.FZudT->Serialiser(*F, TFSTout::Instance());
              } catch (...) {
                LOctets = LFlux.EnChaine();
                throw;
              }
            }),
            (std::vector<std::string>{"Erreur de sérialisation ZudDonnee T", "Erreur écriture données de la table T"}));
  EXPECT_EQ(Erreurs<EExceptionDeserializationZudDonnee>([&] { Lire(*B.FZudT, LOctets); }),
            (std::vector<std::string>{"Erreur de désérialisation ZudDonnee T", "LireDonnee T : Erreur chargement"}));
  EXPECT_EQ(B.FT->NombreArticles(), 2u);
  EXPECT_TRUE(EtatPresent(B.FInfos->Etats(), KEtatZurUrizArticleNonEcrit));
}

// A stored enciphered string comes back as the same value under the table's cipher; a
// table without cipher refuses with a clear error.
TEST(ZudXi, RechiffrerChaine) {
  TBaseEssai A;
  IChiffreurBase* LChiffreur = A.FZudU->InfosArticle().ChiffreurBase.Get();
  TypeZudChaineChiffree LStocke;
  LStocke.DepuisChaineChiffree(ChiffrerChaineBase(LChiffreur, "un secret"));
  EXPECT_EQ(DechiffrerChaineBase(LChiffreur, A.FZudU->RechiffrerChaine(LStocke)), "un secret");
  EXPECT_THROW(A.FZudT->RechiffrerChaine(LStocke), Exception);
}

TEST(ZudXi, MarqueursEtIdentsRefuses) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    size_t Articles;
  };
  const std::string LArticle = Cardinaux({0x69547241, 9, 5}) + Cardinaux({1}) + "x";
  const std::vector<Cas> LCas = {
      {"un article", Cardinaux({9, 1}) + LArticle, 1},
      {"ident 0", Cardinaux({9, 1, 0x69547241, 0, 5, 1}) + "x", 0},
      {"non écrit", Cardinaux({9, 1, 0x63456E41}), 0},
  };
  for (const Cas& C : LCas) {
    TBaseEssai B;
    try {
      Lire(*B.FZudT, C.Octets);
    } catch (const EExceptionDeserializationZudDonnee&) {
    }
    EXPECT_EQ(B.FT->NombreArticles(), C.Articles) << C.Nom;
  }
  TBaseEssai B;
  EXPECT_EQ(Erreurs<EExceptionLectureFichier>([&] { Lire(*B.FZudT, Cardinaux({9, 2}) + LArticle + Cardinaux({0x12345678})); })[0],
            "T - Canary article non vérifié (décalage ?)");
  // A count that the stream cannot hold stops at its end.
  TBaseEssai C;
  EXPECT_THROW(Lire(*C.FZudT, Cardinaux({9, 0xFFFFFFFF}) + LArticle), EReadError);
}

// The reserved idents mark local articles: one that comes from outside, in a command or in
// a file, is refused, and the table's counter never enters their range (its next article
// would be local, and the next full write would lose it).
TEST(ZudXi, IdentsReservesVenusDuDehorsRefuses) {
  constexpr uint32_t KReserve = 0xFFFFFFF0u;
  // An "MA" whose carrier and record carry the reserved ident, creation and modification.
  TBaseEssai A;
  const uint32_t LLocal = A.FT->Ajouter(TypeArticleEssai{KReserve, 5, "hostile"});
  A.FZudT->ArticleCree(LLocal);
  const TypeOctets LCreation = A.Flux();
  A.FZudT->ArticleModifie(LLocal);
  const TypeOctets LModification = A.Flux();
  for (const TypeOctets& LCommande : {LCreation, LModification}) {
    TBaseEssai B;
    B.FT->Creer({0, 1, "un"});
    B.FT->Ajouter(TypeArticleEssai{KReserve, 7, "local à ce poste"});
    const auto LAvant = B.FT->Contenus();
    try {
      B.FCommandes->LireCommandes(LCommande, nullptr, false);
      ADD_FAILURE();
    } catch (const EExceptionArretClientNecessaire& E) {
      EXPECT_NE(E.Message().find("ident réservé"), std::string::npos) << E.Message();
    }
    EXPECT_EQ(B.FT->Contenus(), LAvant);
    EXPECT_EQ(B.FT->CompteurIdent(), 1u);
  }
  // The last ordinary ident given, the table refuses to create rather than give a local one.
  TBaseEssai Plein;
  Plein.FT->SetCompteurIdent(KPremierIdentReserve - 1);
  EXPECT_THROW(Plein.FT->Creer({0, 1, "un de trop"}), EResultat);
  EXPECT_EQ(Plein.FT->CompteurIdent(), KPremierIdentReserve - 1);
  EXPECT_EQ(Plein.FT->NombreArticles(), 0u);
  // A deletion naming a reserved ident never reaches a local article.
  A.FZudT->ArticlesSupprimes(TypeNumeros(&LLocal, 1));
  TBaseEssai C;
  C.FT->Ajouter(TypeArticleEssai{KReserve, 7, "local à ce poste"});
  C.FCommandes->LireCommandes(A.Flux(), nullptr, false);
  EXPECT_EQ(C.FT->NombreArticles(), 1u);

  // From a file: an article with a reserved ident, a counter in the range.
  const std::string LHostile = Cardinaux({0x69547241, KReserve, 5, 1}) + "x";
  const std::string LSain = Cardinaux({0x69547241, 9, 5, 1}) + "y";
  for (const std::string& LOctets : {Cardinaux({9, 2}) + LHostile + LSain, Cardinaux({KReserve, 1}) + LSain}) {
    TBaseEssai D;
    std::string LMessages;
    try {
      Lire(*D.FZudT, LOctets);
    } catch (const EExceptionDeserializationZudDonnee& E) {
      for (const TRef<IResultat>& R : const_cast<EExceptionDeserializationZudDonnee&>(E).GetResultat()->GetTousLesResultats())
        LMessages += R->GetMessage() + "\n";
    }
    EXPECT_NE(LMessages.find("réservé"), std::string::npos) << LMessages;
    EXPECT_EQ(D.FT->Contenus(), (std::map<uint32_t, std::pair<int32_t, std::string>>{{9, {5, "y"}}}));
    EXPECT_EQ(D.FT->CompteurIdent(), 9u);
    // The next article gets an ordinary ident and the block writes whole.
    EXPECT_EQ(D.FT->Contenu(D.FT->Creer({0, 6, "suivant"})).Ident, 10u);
    TBaseEssai E;
    Lire(*E.FZudT, Ecrire(*D.FZudT));
    EXPECT_EQ(E.FT->Contenus(), D.FT->Contenus());
  }
}

TEST(ZudXi, AuPlusMilleErreursParBloc) {
  std::string LOctets = Cardinaux({0, 1005});
  for (int I = 0; I < 1005; ++I) LOctets += Cardinaux({0x63456E41});
  TBaseEssai B;
  EXPECT_EQ(Erreurs<EExceptionDeserializationZudDonnee>([&] { Lire(*B.FZudT, LOctets); }).size(), 2u);
  try {
    Lire(*B.FZudT, LOctets);
  } catch (EExceptionDeserializationZudDonnee& E) {
    EXPECT_EQ(E.GetResultat()->GetResultats()[0]->NbResultats(), 1000);
  }
}

TEST(ZudXi, ArticleLocalJamaisEcrit) {
  TBaseEssai A;
  A.FT->Ajouter(TypeArticleEssai{4294967000u, 1, "local"});
  try {
    Ecrire(*A.FZudT);
    ADD_FAILURE();
  } catch (EExceptionSerializationZudDonnee& E) {
    EXPECT_EQ(E.GetResultat()->GetTousLesResultats().back()->GetMessage(), "Article local pour " + A.FT->ClassName());
  }
}

// Partial mode writes the count of the records it writes, whatever the set holds.
TEST(ZudXi, EnvoiPartielCompteCeQuiEstEcrit) {
  TBaseEssai A, B;
  A.FT->Creer({0, 1, "un"});
  A.FT->Creer({0, 2, "deux"});
  A.FT->Creer({0, 3, "trois"});
  A.FZudT->SetEnvoiPartiel(true);
  A.FZudT->IdentsEnvoiPartiel().Assign({3, 77, 1});
  const std::string L = Ecrire(*A.FZudT);
  EXPECT_EQ(L.substr(0, 8), Cardinaux({3, 2}));
  Lire(*B.FZudT, L);
  EXPECT_EQ(B.FT->Contenus().size(), 2u);
  A.FZudT->SetEnvoiPartiel(false);
  EXPECT_EQ(A.FZudT->IdentsEnvoiPartiel().Count(), 0);
}

TEST(ZudXi, DelegueDonneLesIdentsEtCommenceLaSession) {
  TGestionnaireInvocateursMultiples LGestionnaire(geiPoursuivre);
  int32_t LChangements = 0;
  struct TAbonne {
    int32_t& N;
    void Sur(ISessionDeTravail*) { ++N; }
  } LAbonne{LChangements};
  LGestionnaire.GetInvocateur<TSessionDeTravailChangeEvent>()->Abonner(TSessionDeTravailChangeEvent::De<&TAbonne::Sur>(&LAbonne));
  TRef<ISessionDeTravail> LSession = InterfaceDe<ISessionDeTravail>(Creer<TZudSessionDeTravail>(nullptr, &LGestionnaire, nullptr));
  TBaseEssai A;
  std::unique_ptr<TXiCSEssai, TLibererObjet> LXi(Creer<TXiCSEssai>());
  std::unique_ptr<TZudXiEssai, TLibererObjet> LZud(Creer<TZudXiEssai>(A.FInfos, LXi.get(), "S", LSession, nullptr, nullptr));
  LXi->FCompteur = 10;
  const uint32_t N = LXi->Creer({999, 1, "un"});
  EXPECT_EQ(LXi->Contenu(N).Ident, 11u);
  EXPECT_EQ(LXi->CompteurIdent(), 11u);
  EXPECT_TRUE(LSession->EstCommencee());
  LXi->Changer(N, {11, 2, "un bis"});
  LXi->Detruire({N});
  EXPECT_EQ(LChangements, 1);
  LZud.reset();
  EXPECT_EQ(LXi->FDelegue, nullptr);
}

// Over the client/server tables of the base: the delegate gives the idents, the block and
// the commands carry them to another copy.
TEST(ZudXi, SurUneTableClientServeur) {
  struct TCopie {
    TRef<IInfosZurUriz> FInfos{InterfaceDe<IInfosZurUriz>(Creer<TInfosZurUrizEssai>())};
    essai_cs::TBaseEssai FBase;
    TAccesXiClientServeur FAcces{*FBase.FSalles};
    std::unique_ptr<TZudXiIdentite<essai_cs::TypeSalle>, TLibererObjet> FZud{
        Creer<TZudXiIdentite<essai_cs::TypeSalle>>(FInfos, &FAcces, "SALLES")};
    TRef<IContexteSerialisation> FContexte{InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisation>())};
    TCopie() { FContexte->SetObjet("SALLES", FZud.get()); }
  } A, B, C;
  A.FBase.Salle("S1");
  const uint32_t N2 = A.FBase.Salle("S2");
  A.FBase.Salle("S3");
  EXPECT_EQ(A.FBase.FSalles->IdentDeNumero(N2), 2u);
  EXPECT_EQ(A.FZud->FNombre, 3);
  essai_cs::TypeSalle LSalle{2, "S2 bis"};
  A.FBase.FSalles->Modifier(N2, LSalle);
  uint32_t LPremier = 1;
  A.FBase.FSalles->Supprimer(TypeNumeros(&LPremier, 1));
  Lire(*B.FZud, Ecrire(*A.FZud));
  // C replays the commands.
  TFluxMemoire& LFlux = A.FZud->FFlux;
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  LFlux.SetPosition(0);
  F->SetContexte(C.FContexte);
  while (CommandeSuivanteFlux(*F)) {
    std::unique_ptr<TCommandeModification, TLibererObjet> L(LireCommandeFlux(*F));
    EXPECT_FALSE(L->Executer());
  }
  for (TCopie* X : {&B, &C}) {
    std::vector<std::pair<uint32_t, std::string>> L;
    for (uint32_t N : X->FBase.FSalles->NumerosParIdent()) {
      essai_cs::TypeSalle S;
      X->FBase.FSalles->LireArticle(N, S);
      L.emplace_back(S.Ident, S.Nom);
    }
    EXPECT_EQ(L, (std::vector<std::pair<uint32_t, std::string>>{{2, "S2 bis"}, {3, "S3"}}));
    EXPECT_EQ(X->FBase.FSalles->CompteurIdent(), 3u);
  }
}

}  // namespace
}  // namespace qv
