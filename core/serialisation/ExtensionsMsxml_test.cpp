#include "core/serialisation/ExtensionsMsxml.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/OutilExterne_test.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"
#include "core/serialisation/Resultat.h"

namespace qv {
namespace {

const std::string KSchemaReglages = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:qv:reglages" xmlns="urn:qv:reglages" elementFormDefault="qualified">
  <xs:element name="reglages">
    <xs:complexType><xs:sequence>
      <xs:element name="port" type="xs:unsignedShort" maxOccurs="unbounded"/>
    </xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>)";

const std::string KSchemaSansEspace = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="ROOT" type="xs:string"/>
</xs:schema>)";

// Our verdict for each document agrees with xmllint's over the same schema file.
TEST(ExtensionsMsxml, LaValidationConcordeAvecXmllint) {
  const TListeSchemasXml LSchemas = TExtensionsMsxml::ConstruireListeSchemas({KSchemaReglages, KSchemaSansEspace});
  ASSERT_EQ(LSchemas.size(), 2u);
  EXPECT_TRUE(LSchemas.count(""));  // no targetNamespace: under the empty namespace
  test::TDossierTemporaireEssai D;
  { std::ofstream(D / "reglages.xsd") << KSchemaReglages; }
  const char* Documents[] = {
      R"(<reglages xmlns="urn:qv:reglages"><port>80</port><port>443</port></reglages>)",
      R"(<reglages xmlns="urn:qv:reglages"><port>70000</port></reglages>)",
      R"(<reglages xmlns="urn:qv:reglages"><hote>x</hote></reglages>)",
      R"(<reglages xmlns="urn:qv:reglages"/>)",
  };
  for (const char* LTexte : Documents) {
    SCOPED_TRACE(LTexte);
    const TRef<IErreur> LErreur = TExtensionsMsxml::ValiderDocument(*TDocumentXml::Charger(LTexte), LSchemas);
    bool LXmllint = true;
    try {
      test::ExecuterCommande("xmllint --noout --schema " + (D / "reglages.xsd").string() + " - 2>/dev/null", LTexte);
    } catch (const std::runtime_error&) {
      LXmllint = false;
    }
    EXPECT_EQ(LErreur.Get() == nullptr, LXmllint);
    // A document with the schemas attached takes only what conforms, and keeps its content
    // otherwise.
    TDocumentXml LDocument("ROOT");
    EXPECT_TRUE(TExtensionsMsxml::AffecterSchemas(LDocument, LSchemas).empty());
    EXPECT_EQ(!LDocument.Lire(LTexte), LXmllint);
    EXPECT_EQ(LDocument.Racine().Nom(), LXmllint ? "reglages" : "ROOT");
    if (LErreur) {
      EXPECT_EQ(LErreur->GetMessage().rfind("Le document n'est pas conforme aux schémas XML (0x0000", 0), 0u)
          << LErreur->GetMessage();
    }
  }
  // A document of a namespace without schema does not conform.
  EXPECT_TRUE(TExtensionsMsxml::ValiderDocument(*TDocumentXml::Charger("<a xmlns='urn:autre'/>"), LSchemas));
}

TEST(ExtensionsMsxml, AffecterSchemasRendLaCollectionPrecedente) {
  const TListeSchemasXml LPremiere = TExtensionsMsxml::ConstruireListeSchemas({KSchemaSansEspace});
  TDocumentXml D("ROOT");
  TExtensionsMsxml::AffecterSchemas(D, LPremiere);
  const TListeSchemasXml LAvant = TExtensionsMsxml::AffecterSchemas(D, TExtensionsMsxml::ConstruireListeSchemas({KSchemaReglages}));
  ASSERT_EQ(LAvant.size(), 1u);
  EXPECT_EQ(LAvant.at("").get(), LPremiere.at("").get());
  EXPECT_TRUE(D.Lire("<ROOT>x</ROOT>"));  // its schema is no longer attached
  TExtensionsMsxml::AffecterSchemas(D, {});
  EXPECT_FALSE(D.Lire("<ROOT>x</ROOT>"));
}

// Documents refuse a document type unless their owner allows one; even then nothing outside
// the bytes is read and no entity can be declared.
TEST(ExtensionsMsxml, DeclarationDeTypeSelonLeReglage) {
  test::TDossierTemporaireEssai D;
  const std::string LDtd = "file://" + (D / "externe.dtd").string();
  { std::ofstream(D / "externe.dtd") << R"(<!ATTLIST a b CDATA "secret"><!ENTITY e "lu">)"; }
  struct {
    std::string Texte;
    bool AccepteSiInterdite, AccepteSiPermise;
  } const Cas[] = {
      {"<a/>", true, true},
      {"<!DOCTYPE a><a/>", false, true},
      {"<!DOCTYPE a [<!ELEMENT a EMPTY><!ATTLIST a c CDATA #IMPLIED>]><a/>", false, true},
      {"<!DOCTYPE a SYSTEM '" + LDtd + "'><a/>", false, true},
      {"<!DOCTYPE a SYSTEM 'http://127.0.0.1:9/a.dtd'><a/>", false, true},
      {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", false, false},
      {"<!DOCTYPE a [<!ENTITY e SYSTEM '" + LDtd + "'>]><a/>", false, false},
      {"<!DOCTYPE a [<!ENTITY % p SYSTEM '" + LDtd + "'> %p;]><a>&e;</a>", false, false},
      {"<!DOCTYPE a [<!ENTITY a0 'xxxxxxxxxx'><!ENTITY a1 '&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;'>"
       "<!ENTITY a2 '&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;'><!ENTITY a3 '&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;'>"
       "<!ENTITY a4 '&a3;&a3;&a3;&a3;&a3;&a3;&a3;&a3;&a3;&a3;'><!ENTITY a5 '&a4;&a4;&a4;&a4;&a4;&a4;&a4;&a4;&a4;&a4;'>"
       "<!ENTITY a6 '&a5;&a5;&a5;&a5;&a5;&a5;&a5;&a5;&a5;&a5;'><!ENTITY a7 '&a6;&a6;&a6;&a6;&a6;&a6;&a6;&a6;&a6;&a6;'>"
       "]><a>&a7;</a>",
       false, false},
  };
  for (const auto& C : Cas) {
    for (const bool LInterdite : {true, false}) {
      SCOPED_TRACE(C.Texte + (LInterdite ? " (interdite)" : " (permise)"));
      TDocumentXml LDocument("ROOT");
      EXPECT_TRUE(LDocument.InterdireDtd());
      TExtensionsMsxml::SetProhibitDTD(LDocument, LInterdite);
      const auto LErreur = LDocument.Lire(C.Texte);
      EXPECT_EQ(!LErreur, LInterdite ? C.AccepteSiInterdite : C.AccepteSiPermise);
      if (LErreur) {
        EXPECT_NE(LErreur->Code, 0);
        EXPECT_FALSE(LErreur->Raison.empty());
        EXPECT_EQ(LDocument.Racine().Nom(), "ROOT");
      } else {
        EXPECT_EQ(LDocument.Racine().Nom(), "a");
        EXPECT_EQ(LDocument.Racine().GetAttribut("b"), "");  // the external subset was not read
      }
    }
  }
  // The ready-made reading always refuses one.
  EXPECT_THROW(TDocumentXml::Charger("<!DOCTYPE a><a/>"), Exception);
}

TEST(ExtensionsMsxml, ErreurDeLectureDuParseur) {
  TDocumentXml D("ROOT");
  const auto LErreur = D.Lire("<a><b></a>");
  ASSERT_TRUE(LErreur);
  EXPECT_EQ(LErreur->Code, 76);  // mismatched tag, as the parser numbers it
  EXPECT_NE(LErreur->Raison.find("mismatch"), std::string::npos) << LErreur->Raison;
  EXPECT_TRUE(D.Lire(""));
}

TEST(ExtensionsMsxml, SchemasRefuses) {
  const std::string Cas[] = {
      "pas du XML",
      "<racine/>",  // well-formed, not a schema
      // would read another file
      R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:include schemaLocation="/etc/passwd"/></xs:schema>)",
  };
  for (const std::string& C : Cas) {
    try {
      TExtensionsMsxml::ConstruireListeSchemas({C});
      ADD_FAILURE() << C;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), "Schéma XML invalide.");
    }
  }
}

TEST(ExtensionsMsxml, SelectionAvecPrefixesDeclares) {
  const auto D = TDocumentXml::Charger(R"(<racine><element xmlns="urn:essai">valeur</element></racine>)");
  EXPECT_EQ(TExtensionsMsxml::SelectionnerTexte(*D, "xmlns:truc='urn:essai'", "//truc:element/text()"), "valeur");
  EXPECT_EQ(TExtensionsMsxml::SelectionnerTexte(*D, "", "//*[name()='element']/text()"), "valeur");
  EXPECT_EQ(TExtensionsMsxml::SelectionnerTexte(*D, "", "//absent"), "");
  EXPECT_THROW(TExtensionsMsxml::SelectionnerTexte(*D, "", "//truc:element"), Exception);
}

class TPersistanceEssai : public TAvecInterfaces<TObjetInterfacable, IPersistanceParametresApplicatif> {
public:
  explicit TPersistanceEssai(TypeNiveauDossierSpecial ANiveau) : TAvecInterfaces(true), FNiveau(ANiveau) {}
  TDocumentXml& GetDocument() override { return FDocument; }
  TypeVersion GetVersion() override { return {}; }
  bool GetCorrompu() override { return false; }
  bool EcrireFichier() override { return true; }
  void LireFichier() override {}
  TElementXml GetNodeRoot() override { return FDocument.Racine(); }
  bool AtteindreNoeud(const std::string&, std::optional<TElementXml>&, bool&, int32_t&) override { return false; }
  TElementXml AjouterNoeud(const std::string&, int32_t, bool) override { return FDocument.Racine(); }
  void ReInitialiserDocument(bool) override {}
  void EffacerCorruption() override {}
  TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }

private:
  TypeNiveauDossierSpecial FNiveau;
  TDocumentXml FDocument{"ROOT"};
};

TEST(ListePersistanceParametresApplicatif, UnFichierParNiveau) {
  TRef<IListePersistanceParametresApplicatif> L(InterfaceDe<IListePersistanceParametresApplicatif>(
      Creer<TListePersistanceParametresApplicatif>()));
  TRef<IPersistanceParametresApplicatif> P(InterfaceDe<IPersistanceParametresApplicatif>(Creer<TPersistanceEssai>(NDS_Application)));
  L->Ajouter(P);
  EXPECT_EQ(L->ObtenirPourNiveau(NDS_Application).Get(), P.Get());
  EXPECT_EQ(L->ObtenirPourNiveau(NDS_Produit).Get(), nullptr);
  try {
    L->Ajouter(InterfaceDe<IPersistanceParametresApplicatif>(Creer<TPersistanceEssai>(NDS_Application)));
    ADD_FAILURE();
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Doublons non autorisés");
  }
}

}  // namespace
}  // namespace qv
