#include "core/serialisation/SerialisationXml.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

int GDetruits = 0;

class TEvenementTest : public TAvecInterfaces<TObjetSerialisable, IFSSerialisableXml> {
  QV_CLASSE_SERIALISABLE(TEvenementTest, TObjetSerialisable)
  explicit TEvenementTest(bool = true) : TAvecInterfaces(true) {}
  ~TEvenementTest() override { ++GDetruits; }
  std::string Libelle;
  void EcrireDansXml(TElementXml& ANoeud) override { ANoeud.AjouterElement("Libelle").SetTexte(Libelle); }
  void LireDepuisXml(TElementXml& ANoeud) override {
    const auto L = ANoeud.Elements();
    if (L.size() != 1 || L[0].Nom() != "Libelle") throw Exception("événement incomplet");
    Libelle = L[0].Texte();
  }
};

class TAutreObjet : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TAutreObjet, TObjetSerialisable)
  explicit TAutreObjet(bool = true) : TObjetSerialisable(true) {}
};

QV_DECLARER_CLASSES_SERIALISABLES(TEvenementTest, TAutreObjet);

TEST(SerialisationXml, AllerRetourParLeNomDeClasse) {
  TDocumentXml LDocument("Journal");
  TElementXml LRacine = LDocument.Racine();
  TFSSerialisationXml::SerialiserDansXml(LRacine.AjouterElement("Vide"), nullptr);
  EXPECT_FALSE(LRacine.Elements()[0].AttributExiste("metainfo"));

  TRef<IInterface> LEvenement = EnInterface(Creer<TEvenementTest>());
  dynamic_cast<TEvenementTest*>(LEvenement.Get())->Libelle = "Démarrage <serveur> & \"base\"\r\n";
  TFSSerialisationXml::SerialiserDansXml(LRacine.AjouterElement("Evenement"), LEvenement.Get());
  const std::string LTexte = LDocument.EnTexte();
  test::ExecuterCommande("xmllint --noout -", LTexte);
  EXPECT_NE(LTexte.find("<Evenement metainfo=\"TEVENEMENTTEST\">"), std::string::npos);

  auto LRelu = TDocumentXml::Charger(LTexte);
  const auto LElements = LRelu->Racine().Elements();
  EXPECT_EQ(TFSSerialisationXml::DeserialiserDepuisXml(LElements[0]), nullptr);
  TRef<IInterface> LLu = TFSSerialisationXml::DeserialiserDepuisXml(LElements[1], &TEvenementTest::ClasseStatique());
  ASSERT_TRUE(LLu);
  EXPECT_EQ(dynamic_cast<TEvenementTest*>(LLu.Get())->Libelle, "Démarrage <serveur> & \"base\"\r\n");
}

TEST(SerialisationXml, Refus) {
  TDocumentXml LDocument("R");
  TElementXml E = LDocument.Racine().AjouterElement("E");
  TRef<IInterface> LAutre = EnInterface(Creer<TAutreObjet>());
  EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(E, LAutre.Get()), Exception);

  E.SetAttribut("metainfo", "TINCONNUE");
  EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(E), Exception);
  E.SetAttribut("metainfo", "TAUTREOBJET");
  EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(E, &TEvenementTest::ClasseStatique()), EReadError);
  EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(E), Exception);  // no XML form

  // An object whose reading fails is freed.
  E.SetAttribut("metainfo", "TEVENEMENTTEST");
  const int LAvant = GDetruits;
  EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(E), Exception);
  EXPECT_EQ(GDetruits, LAvant + 1);
  EXPECT_THROW(E.SetTexte("\x02"), EWriteError);
  EXPECT_THROW(E.AjouterElement("a b"), Exception);
}

// A link of a chain: the object it holds is written inside its element.
class TMaillonXml : public TAvecInterfaces<TObjetSerialisable, IFSSerialisableXml> {
  QV_CLASSE_SERIALISABLE(TMaillonXml, TObjetSerialisable)
  explicit TMaillonXml(bool = true) : TAvecInterfaces(true) {}
  TRef<IInterface> Suivant;
  void EcrireDansXml(TElementXml& ANoeud) override {
    if (Suivant) TFSSerialisationXml::SerialiserDansXml(ANoeud.AjouterElement("Suivant"), Suivant.Get());
  }
  void LireDepuisXml(TElementXml& ANoeud) override {
    const auto L = ANoeud.Elements();
    if (!L.empty()) Suivant = TFSSerialisationXml::DeserialiserDepuisXml(L[0]);
  }
};

}  // namespace

QV_DECLARER_CLASSES_SERIALISABLES(TMaillonXml);

namespace {

TEST(SerialisationXml, UneImbricationSansFinEstRefusee) {
  for (const auto& [N, LLisible] : {std::pair{100, true}, std::pair{300, false}, std::pair{1000, false}}) {
    SCOPED_TRACE(N);
    TRef<IInterface> LChaine;
    for (int I = 0; I < N; ++I) {
      auto* M = Creer<TMaillonXml>();
      M->Suivant = LChaine;
      LChaine = EnInterface(M);
    }
    TDocumentXml LDocument("Chaine");
    TFSSerialisationXml::SerialiserDansXml(LDocument.Racine(), LChaine.Get());
    LChaine.Reset();
    // A document read from text nests no deeper than the parser allows.
    if (N > 256) {
      EXPECT_THROW(TDocumentXml::Charger(LDocument.EnTexte()), Exception);
    }
    // One built in memory reaches the readers' own limit.
    if (!LLisible) {
      EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(LDocument.Racine()), EReadError);
      continue;
    }
    int LLus = 0;
    for (TRef<IInterface> L = TFSSerialisationXml::DeserialiserDepuisXml(LDocument.Racine()); L;
         L = dynamic_cast<TMaillonXml*>(L.Get())->Suivant)
      ++LLus;
    EXPECT_EQ(LLus, N);
  }
}

}  // namespace
}  // namespace qv
