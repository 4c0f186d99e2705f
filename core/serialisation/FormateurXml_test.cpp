#include "core/serialisation/FormateurXml.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/base/Exceptions.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

const std::string KDebut = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

using TRefXml = std::unique_ptr<TFormateurXml, TLibererObjet>;
TRefXml Ecrivain() { return TRefXml(Creer<TFormateurXml>()); }
std::string Contenu(TFormateurXml& F) { return static_cast<TFluxMemoire&>(F.GetStream()).EnChaine(); }
TRefXml Lecteur(const std::string& AOctets) { return TRefXml(Creer<TFormateurXml>(Creer<TFluxMemoire>(AOctets), true)); }

void AttendreErreur(const std::function<void()>& AAction, const std::string& AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "pas d'erreur, attendu : " << AMessage;
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), AMessage);
  }
}

// Every kind of value the formatter writes, and its reading.
class TValeursXml : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TValeursXml, TObjetSerialisable)
  explicit TValeursXml(bool AAutoLiberation = true) : TObjetSerialisable(AAutoLiberation) {}
  std::string Texte = "a<b & c>d \"q\"\r\nfin é";
  char16_t Caractere = u'<';
  int64_t Entier = -5000000000;
  double Reel = 0.1;
  TGUID Guid = TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  TypeOctets Octets = TypeOctets(80, 0xFB);
  bool Booleen = true;
  void Serialiser(IFormatter& F, TypeClasseFormatSerialisation) override {
    const auto Element = [&](const char* N, const std::function<void()>& E) {
      F.EcrireDebutElement(N);
      E();
      F.EcrireFinElement();
    };
    Element("Texte", [&] { F.EcrireString(Texte); });
    Element("Caractere", [&] { F.EcrireChar(Caractere); });
    Element("Entier", [&] { F.EcrireInt64(Entier); });
    Element("Reel", [&] { F.EcrireDouble(Reel); });
    Element("Guid", [&] { F.EcrireGuid(Guid); });
    Element("Octets", [&] { F.EcrireBytes(Octets); });
    Element("Booleen", [&] { F.EcrireBoolean(Booleen); });
  }
  void Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) override {
    const auto Element = [&](const char* N, const std::function<void()>& L) {
      F.LireDebutElement(N);
      L();
      F.LireFinElement();
    };
    Element("Texte", [&] { Texte = F.LireString(); });
    Element("Caractere", [&] { Caractere = F.LireChar(); });
    Element("Entier", [&] { Entier = F.LireInt64(); });
    Element("Reel", [&] { Reel = F.LireDouble(); });
    Element("Guid", [&] { Guid = F.LireGuid(); });
    Element("Octets", [&] { Octets = F.LireBytes(); });
    Element("Booleen", [&] { Booleen = F.LireBoolean(); });
  }
};
QV_DECLARER_CLASSES_SERIALISABLES(TValeursXml);

class TEchecEcriture : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TEchecEcriture, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter& F, TypeClasseFormatSerialisation) override {
    F.EcrireInteger(1);
    throw EWriteError("écriture impossible");
  }
};

TEST(FormateurXml, ElementEchappeEtRelu) {
  TRefXml F = Ecrivain();
  F->EcrireDebutElement("A");
  F->EcrireString("x<y");
  F->EcrireFinElement();
  const std::string LOctets = Contenu(*F);
  EXPECT_EQ(LOctets, KDebut + "<A>x&lt;y</A>");
  test::ExecuterCommande("xmllint --noout -", LOctets);

  TRefXml L = Lecteur(LOctets);
  L->LireDebutElement("A");
  EXPECT_EQ(L->LireString(), "x<y");
  L->LireFinElement();
}

TEST(FormateurXml, ElementsVidesEtTextesFusionnes) {
  TRefXml F = Ecrivain();
  F->EcrireDebutElement("R");
  F->EcrireDebutElement("A");
  F->EcrireString("");
  F->EcrireFinElement();
  F->EcrireDebutElement("B");
  F->EcrireInteger(1);
  F->EcrireInteger(2);
  F->EcrireFinElement();
  F->EcrireFinElement();
  TRefXml L = Lecteur(Contenu(*F));
  L->LireDebutElement("R");
  L->LireDebutElement("A");
  EXPECT_EQ(L->LireString(), "");
  L->LireFinElement();
  L->LireDebutElement("B");
  EXPECT_EQ(L->LireInteger(), 12);  // two values without an element between them are one text
  EXPECT_EQ(L->LireString(), "");
  AttendreErreur([&] { L->LireDebutElement("C"); }, "Type de noeud inattendu");
}

TEST(FormateurXml, ErreursDeLecture) {
  TRefXml L = Lecteur(KDebut + "<Objet><A>1</A></Objet>");
  AttendreErreur([&] { L->LireDebutElement("objet"); }, "Type de noeud inattendu");
  L->LireDebutElement("Objet");
  AttendreErreur([&] { L->LireInteger(); }, "'' n'est pas une valeur entière correcte");
  for (const char* LFaux : {"<A>", "", "<A></B>", "texte",
                                  "<!DOCTYPE A [<!ENTITY e \"x\">]><A>&e;</A>",
                                  "<!DOCTYPE A SYSTEM \"file:///etc/passwd\"><A/>"})
    AttendreErreur([&] { Lecteur(LFaux)->LireDebutElement("A"); }, "XML mal formé");
}

TEST(FormateurXml, ErreursDEcriture) {
  TRefXml F = Ecrivain();
  AttendreErreur([&] { F->EcrireFinElement(); }, "Des balises XML ouvrantes et fermantes ne concordent pas.");
  EXPECT_EQ(Contenu(*F), "");
  for (const char* LNom : {"", "1A", "A B", "A<", "A>B"}) EXPECT_THROW(F->EcrireDebutElement(LNom), Exception) << LNom;
  for (const char* LTexte : {"a\x01", "\xEF\xBF\xBE", "\xC3"}) EXPECT_THROW(F->EcrireString(LTexte), EWriteError);
  EXPECT_EQ(Contenu(*F), "");
}

TEST(FormateurXml, ObjetAllerRetourEtXmllint) {
  TValeursXml* LObjet = Creer<TValeursXml>(false);
  LObjet->Reel = 0.5;
  TRefXml F = Ecrivain();
  F->EcrireObjet(LObjet, TFSTout::Instance());
  TObjet::Liberer(LObjet);
  const std::string LOctets = Contenu(*F);
  test::ExecuterCommande("xmllint --noout -", LOctets);
  EXPECT_NE(LOctets.find("<Caractere>&lt;</Caractere>"), std::string::npos);

  TRefXml L = Lecteur(LOctets);
  TObjet* LLu = L->LireObjet(TFSTout::Instance(), &TValeursXml::ClasseStatique());
  auto* V = dynamic_cast<TValeursXml*>(LLu);
  ASSERT_NE(V, nullptr);
  const TValeursXml LAttendu;
  EXPECT_EQ(V->Texte, LAttendu.Texte);
  EXPECT_EQ(V->Caractere, u'<');
  EXPECT_EQ(V->Entier, LAttendu.Entier);
  EXPECT_EQ(V->Reel, 0.5);
  EXPECT_EQ(V->Guid, LAttendu.Guid);
  EXPECT_EQ(V->Octets, LAttendu.Octets);
  EXPECT_TRUE(V->Booleen);
  TObjet::Liberer(LLu);
}

TEST(FormateurXml, DescriptionsPourTraces) {
  TValeursXml* LObjet = Creer<TValeursXml>(false);
  LObjet->Octets.clear();
  const std::string LXml = DecrireObjetEnXml(LObjet);
  EXPECT_TRUE(LXml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Objet><NomMetaInfo>TVALEURSXML</NomMetaInfo><Texte>"));
  test::ExecuterCommande("xmllint --noout -", LXml);
  EXPECT_TRUE(DecrireInterfaceEnTexte(LObjet->EnInterface()).starts_with("Objet\r\n  NomMetaInfo\r\n    TVALEURSXML\r\n  Texte\r\n"));
  TObjet::Liberer(LObjet);
  EXPECT_EQ(DecrireObjetEnTexte(nullptr), "Objet\r\n  NomMetaInfo\r\n    NIL\r\n");

  TEchecEcriture* LEchec = Creer<TEchecEcriture>(false);
  EXPECT_EQ(DecrireObjetEnXml(LEchec), "écriture impossible");
  EXPECT_EQ(DecrireInterfaceEnTexte(LEchec->EnInterface()), "écriture impossible");
  TObjet::Liberer(LEchec);
}

}  // namespace
}  // namespace qv
