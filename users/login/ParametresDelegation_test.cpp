#include <gtest/gtest.h>

#include <fstream>

#include "core/base/FichiersEssai_test.h"
#include "core/crypto/Empreintes.h"
#include "core/crypto/OutilExterne_test.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/OutilExterne_test.h"
#include "core/serialisation/XMLUtils.h"
#include "users/login/ParametresDelegationWsFed.h"

namespace qv {
namespace {

using test::ExecuterOutil;
using test::EnTexte;

const TGUID KId = TGUID::De("{11111111-2222-3333-4444-555555555555}");
const TGUID KSource = TGUID::De("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");

TRef<IParametresDelegationAuthentification> NouveauxParametres(TClasse AClasse, const std::string& ANom = "") {
  TRef<IMetaInfoClasse> LMeta = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  TRef<IInstanciateurParametresDelegationAuthentification> L =
      Interroger<IInstanciateurParametresDelegationAuthentification>(LMeta);
  EXPECT_TRUE(L);
  return L->Creer(KId, ANom, KSource);
}

TRef<IParametresDelegationAuthentification> NouveauCas(const std::string& ANom = "") {
  DeclarerClassesParametresDelegation();
  return NouveauxParametres(ClasseDe<TParametresDelegationCas>(), ANom);
}

TRef<IParametresDelegationAuthentification> NouveauWsFed(const std::string& ANom = "") {
  DeclarerClassesParametresDelegation();
  return NouveauxParametres(ClasseDe<TParametresDelegationWsFed>(), ANom);
}

std::string EnXml(IParametresDelegationAuthentification& AParametres, bool AComplet = true) {
  auto LDocument = TXMLUtils::NouveauDocumentAvecRacine("Delegation");
  AParametres.EcrireXml(LDocument->Racine(), AComplet);
  return TXMLUtils::DocumentEnChaine(*LDocument);
}

void LireXml(IParametresDelegationAuthentification& AParametres, const std::string& AXml, int32_t AVersion) {
  auto LDocument = TDocumentXml::Charger(AXml);
  AParametres.LireXml(LDocument->Racine(), AVersion);
}

TypeParamAuthCas Cas(IParametresDelegationAuthentification& A) {
  return Interroger<IParametresDelegationAuthentificationCAS>(&A)->GetParamAuthCas();
}
TypeParamAuthWsFed WsFed(IParametresDelegationAuthentification& A) {
  return Interroger<IParametresDelegationAuthentificationWsFed>(&A)->GetParamAuthWsFed();
}

std::string Xpath(const std::string& AXml, const std::string& AExpression) {
  test::TDossierTemporaireEssai D;
  { std::ofstream(D / "d.xml") << AXml; }
  std::string L = EnTexte(ExecuterOutil("xmllint --xpath '" + AExpression + "' " + (D / "d.xml").string()));
  if (!L.empty() && L.back() == '\n') L.pop_back();
  return L;
}

TEST(DelegationCas, NouvelObjetCompletEcritSesValeursParDefaut) {
  TRef<IParametresDelegationAuthentification> L = NouveauCas();
  EXPECT_EQ(L->GetNom(), "CAS");
  const std::string LXml = EnXml(*L);
  struct TypeCas {
    std::string Expression, Attendu;
  };
  for (const TypeCas& C : std::vector<TypeCas>{
           {"string(/Delegation/@Protocole)", "daCAS"},
           {"string(/Delegation/@Id)", KId.EnChaine()},
           {"string(/Delegation/@Nom)", "CAS"},
           {"count(/Delegation/@Actif)", "0"},
           {"count(/Delegation/@Modes)", "0"},
           {"count(/Delegation/@Espaces)", "0"},
           {"string(/Delegation/IdSourceIdentifiant)", KSource.EnChaine()},
           {"string(/Delegation/Version)", "1"},
           {"string(/Delegation/LoginDirectToutLeTemps)", "true"},
           {"string(/Delegation/ConfigStandard)", "true"},
           {"string(/Delegation/ModePremiereConnexion)", "ChercherParIdentite"},
           {"string(/Delegation/NomAttributIdProduit)", "idTorveld"},
           {"string(/Delegation/IdentifiantIntegrateur)", "Aucun"},
           {"count(/Delegation/UrlServeurCas/node())", "0"},
           {"count(/Delegation/FiltresInconnu/Valeur)", "0"},
           {"string(/Delegation/FiltresPersonnelsAdministratifs/Valeur[3])", "National_6"},
           {"count(/Delegation/ErreursAEnvoyer/TypeErreurCAS)", "13"},
           {"string(/Delegation/ErreursAEnvoyer/TypeErreurCAS[1])", "eCAS_AucunTrouve_IdCAS_sansSAML"},
           {"string(/Delegation/ErreursAEnvoyer/TypeErreurCAS[13])", "eCAS_Plusieurs_IdTorveld"},
       }) {
    EXPECT_EQ(Xpath(LXml, C.Expression), C.Attendu) << C.Expression;
  }
  // The same document as another parser sees it: the elements in the order written.
  const std::string LOrdre = test::ExecuterCommande(
      "python3 -c 'import sys, xml.etree.ElementTree as E; r = E.fromstring(sys.stdin.buffer.read()); "
      "print(\",\".join(c.tag for c in r[:5]))'",
      LXml);
  EXPECT_EQ(LOrdre, "IdSourceIdentifiant,Version,IDModeleConfig,ModelePersonnalisee,LoginDirect\n");

  TRef<IParametresDelegationAuthentification> LRelu = NouveauCas();
  LireXml(*LRelu, LXml, 3);
  EXPECT_TRUE(LRelu->EstIdentique(L.Get()));
  EXPECT_EQ(Cas(*LRelu).FiltresCategories[pucPersonnelsAdministratifs].Valeurs,
            (std::vector<std::string>{"National_4", "National_5", "National_6"}));
}

TEST(DelegationCas, ModesEtActifEcritsQuandPresents) {
  TRef<IParametresDelegationAuthentification> L = NouveauCas("Académie");
  L->SetActif(true);
  EXPECT_EQ(L->SetModes(0b101), 0b101);
  const std::string LXml = EnXml(*L, false);
  EXPECT_EQ(Xpath(LXml, "string(/Delegation/@Modes)"), "ML_ModeAdministratif ML_DodOdezuzid");
  EXPECT_EQ(Xpath(LXml, "string(/Delegation/@Actif)"), "true");
  EXPECT_EQ(Xpath(LXml, "count(/Delegation/*)"), "0") << "an incomplete form has attributes only";
  TRef<IParametresDelegationAuthentification> LRelu = NouveauCas();
  LireXml(*LRelu, LXml, 3);
  EXPECT_EQ(LRelu->GetNom(), "Académie");
  EXPECT_TRUE(LRelu->GetActif());
  EXPECT_EQ(LRelu->GetModes(), 0b101);
}

TEST(DelegationCas, Lectures) {
  struct TypeCas {
    std::string Nom, Xml;
    int32_t Version;
    std::function<void(IParametresDelegationAuthentification&)> Verifier;
  };
  const std::string KDebut = "<D Protocole=\"daCAS\" Id=\"" + KSource.EnChaine() + "\" Nom=\"ENT\"";
  const std::vector<TypeCas> LCas = {
      {"version 2", KDebut + "><ActiverAuth>TRUE</ActiverAuth></D>", 2,
       [](IParametresDelegationAuthentification& A) {
         EXPECT_EQ(A.GetIdSourceIdentifiant(), KSource);
         EXPECT_EQ(A.GetId(), CalculerMd5Chaine("ENT"));
         EXPECT_TRUE(A.GetActif());
       }},
      {"version 3", KDebut + " Actif=\"1\"><IdSourceIdentifiant>" + KId.EnChaine() + "</IdSourceIdentifiant></D>", 3,
       [](IParametresDelegationAuthentification& A) {
         EXPECT_EQ(A.GetId(), KSource);
         EXPECT_EQ(A.GetIdSourceIdentifiant(), KId);
         EXPECT_TRUE(A.GetActif());
       }},
      {"ancien filtre du personnel",
       KDebut + "><FiltresPersonnels><Valeur>Adm</Valeur><Valeur>Dir</Valeur></FiltresPersonnels></D>", 3,
       [](IParametresDelegationAuthentification& A) {
         EXPECT_EQ(Cas(A).FiltresCategories[pucPersonnelsAdministratifs].Valeurs,
                   (std::vector<std::string>{"Adm", "Dir"}));
         EXPECT_TRUE(Cas(A).FiltresCategories[pucEleves].Valeurs.empty()) << "absent filters are empty";
       }},
      {"erreurs absentes", KDebut + "/>", 3,
       [](IParametresDelegationAuthentification& A) { EXPECT_EQ(Cas(A).ErreursAEnvoyer, ErreursCASParDefaut()); }},
      {"erreurs vides", KDebut + "><ErreursAEnvoyer/></D>", 3,
       [](IParametresDelegationAuthentification& A) {
         EXPECT_EQ(Cas(A).ErreursAEnvoyer, TypeListeErreursCAS{eCAS_TicketManquant}) << "held before";
       }},
      {"erreurs nommées",
       KDebut + "><ErreursAEnvoyer><TypeErreurCAS>eCAS_Conf_RNE</TypeErreurCAS><TypeErreurCAS>inconnue</TypeErreurCAS>"
                "</ErreursAEnvoyer></D>",
       3,
       [](IParametresDelegationAuthentification& A) {
         EXPECT_EQ(Cas(A).ErreursAEnvoyer, TypeListeErreursCAS{eCAS_Conf_RNE});
       }},
      {"casse du mode", KDebut + "><ModePremiereConnexion>doubleauth</ModePremiereConnexion></D>", 3,
       [](IParametresDelegationAuthentification& A) {
         EXPECT_EQ(Cas(A).ModePremiereConnexion, mpcChercherParIdentite);
       }},
      {"mode exact", KDebut + "><ModePremiereConnexion>DoubleAuth</ModePremiereConnexion></D>", 3,
       [](IParametresDelegationAuthentification& A) { EXPECT_EQ(Cas(A).ModePremiereConnexion, mpcDoubleAuth); }},
      {"protocole inconnu", "<D Protocole=\"daOAuth\" Id=\"pas un guid\" Nom=\"X\"/>", 3,
       [](IParametresDelegationAuthentification& A) {
         EXPECT_EQ(A.GetProtocole(), daAucune);
         EXPECT_EQ(A.GetNom(), "CAS") << "the base fields are not read";
       }},
      {"modes inconnus ignorés", KDebut + " Modes=\"ML_ModeEnseignant ML_Autre\"/>", 3,
       [](IParametresDelegationAuthentification& A) { EXPECT_EQ(A.GetModes(), 0b010); }},
  };
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TRef<IParametresDelegationAuthentification> L = NouveauCas();
    TypeParamAuthCas LAvant = Cas(*L);
    LAvant.ErreursAEnvoyer = {eCAS_TicketManquant};
    Interroger<IParametresDelegationAuthentificationCAS>(L)->SetParamAuthCas(LAvant);
    LireXml(*L, C.Xml, C.Version);
    C.Verifier(*L);
  }
}

class TNommeurEssai : public TAvecInterfaces<TObjetInterfacable, INommeurEspacesWeb> {
public:
  TNommeurEssai() : TAvecInterfaces(true) {}
  std::string NomEspace(uint8_t AOrdinal) override { return AOrdinal == 1 ? "Professeurs" : "Espace" + std::to_string(AOrdinal); }
  uint8_t OrdinalEspace(const std::string& ANom) override {
    if (ANom == "Professeurs") return 1;
    if (ANom.starts_with("Espace")) return static_cast<uint8_t>(std::stoi(ANom.substr(6)));
    throw Exception("Espace inconnu");
  }
};

TEST(DelegationCas, EspacesNommesParLeProduit) {
  TRef<INommeurEspacesWeb> LNommeur = InterfaceDe<INommeurEspacesWeb>(Creer<TNommeurEssai>());
  TRef<IParametresDelegationAuthentification> L =
      InterfaceDe<IParametresDelegationAuthentification>(TParametresDelegationCas::CreerNouveau(LNommeur, KId, "C", KSource));
  L->SetEspaces({uint64_t{1} << 1, 0, 0, uint64_t{1} << 8});
  const std::string LXml = EnXml(*L, false);
  EXPECT_EQ(Xpath(LXml, "string(/Delegation/@Espaces)"), "Professeurs Espace200");
  TRef<IParametresDelegationAuthentification> LRelu =
      InterfaceDe<IParametresDelegationAuthentification>(TParametresDelegationCas::CreerNouveau(LNommeur, KId, "C", KSource));
  LRelu->SetEspaces({0, uint64_t{1} << 0, 0, 0});
  LireXml(*LRelu, "<D Protocole=\"daCAS\" Id=\"" + KId.EnChaine() + "\" Nom=\"C\" Espaces=\"Inconnu Espace200 Professeurs\"/>", 3);
  EXPECT_EQ(LRelu->GetEspaces(), (TypeEspacesDelegation{uint64_t{1} << 1, uint64_t{1} << 0, 0, uint64_t{1} << 8}))
      << "unknown names skipped, spaces held before kept";
  // Without a namer (the data server) the attribute is neither written nor read.
  TRef<IParametresDelegationAuthentification> LSansNommeur = NouveauCas();
  LSansNommeur->SetEspaces({2, 0, 0, 0});
  EXPECT_EQ(Xpath(EnXml(*LSansNommeur, false), "count(/Delegation/@Espaces)"), "0");
}

TEST(DelegationCas, GuidIllisibleLeveLErreurDeConversion) {
  TRef<IParametresDelegationAuthentification> L = NouveauCas();
  EXPECT_THROW(LireXml(*L, "<D Protocole=\"daCAS\" Id=\"{1234}\" Nom=\"X\"/>", 3), EConvertError);
}

TEST(DelegationCas, ComparaisonsEtCorrespondances) {
  TRef<IParametresDelegationAuthentification> A = NouveauCas("Un"), B = NouveauCas("Deux");
  EXPECT_TRUE(A->EstIdentique(B.Get())) << "the name is not compared";
  TypeParamAuthCas P = Cas(*A);
  P.FiltresCategories[pucEleves].Valeurs = {"b", "a"};
  Interroger<IParametresDelegationAuthentificationCAS>(A)->SetParamAuthCas(P);
  P.FiltresCategories[pucEleves].Valeurs = {"a", "b"};
  Interroger<IParametresDelegationAuthentificationCAS>(B)->SetParamAuthCas(P);
  EXPECT_TRUE(A->EstIdentique(B.Get())) << "filters compared as sets";
  P.UrlLoginCas = "https://cas/login";
  P.UrlValidationCas = "https://cas/valider";
  P.ConfigStandard = false;
  P.UrlServeurCas = "https://un";
  Interroger<IParametresDelegationAuthentificationCAS>(A)->SetParamAuthCas(P);
  EXPECT_FALSE(A->EstIdentique(B.Get()));
  P.UrlServeurCas = "https://deux";
  Interroger<IParametresDelegationAuthentificationCAS>(B)->SetParamAuthCas(P);
  EXPECT_TRUE(A->Correspond(B.Get())) << "non-standard: login and validation URLs";
  P.ConfigStandard = true;
  Interroger<IParametresDelegationAuthentificationCAS>(B)->SetParamAuthCas(P);
  EXPECT_FALSE(A->Correspond(B.Get()));
  B->Assigner(A.Get());
  EXPECT_TRUE(B->EstIdentique(A.Get()));
  EXPECT_EQ(B->GetNom(), "Deux");

  TRef<IParametresDelegationAuthentification> W = NouveauWsFed();
  try {
    A->EstIdentique(W.Get());
    FAIL();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Protocole incorrect :daCAS <> daWsFed");
  }
}

TEST(DelegationCas, AccesInviteEtLoginDirect) {
  TRef<IParametresDelegationAuthentification> L = NouveauCas();
  L->SetAccesInviteSansDelegation(true);
  EXPECT_TRUE(Cas(*L).AccesInviteSansCAS);
  EXPECT_FALSE(L->EstLoginDirect());
  TypeParamAuthCas P = Cas(*L);
  P.LoginDirect = true;
  Interroger<IParametresDelegationAuthentificationCAS>(L)->SetParamAuthCas(P);
  EXPECT_TRUE(L->EstLoginDirect());
}

// Binary form, through the instanciers of the class meta-information.
TRef<IParametresDelegationAuthentification> AllerRetourBinaire(IParametresDelegationAuthentification& A) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> LFormateur(Creer<TBinaryFormatter>());
  LFormateur->EcrireInterface(&A, TFSTout::Instance());
  LFormateur->GetStream().SetPosition(0);
  return Interroger<IParametresDelegationAuthentification>(
      LFormateur->LireInterface(TFSTout::Instance(), ClasseDe<TParametresDelegationAuthentification>()));
}

TEST(DelegationBinaire, AllerRetourParLesInstanciateurs) {
  TRef<IParametresDelegationAuthentification> C = NouveauCas("ENT");
  TypeParamAuthCas P = Cas(*C);
  P.UrlServeurCas = "https://cas.exemple/<&>";
  P.ErreursAEnvoyer = {eEduConnect_ErreurVexor};
  Interroger<IParametresDelegationAuthentificationCAS>(C)->SetParamAuthCas(P);
  C->SetActif(true);
  TRef<IParametresDelegationAuthentification> LRelu = AllerRetourBinaire(*C);
  ASSERT_TRUE(LRelu);
  EXPECT_EQ(LRelu->GetProtocole(), daCAS);
  EXPECT_EQ(LRelu->GetId(), KId);
  EXPECT_EQ(LRelu->GetNom(), "ENT");
  EXPECT_EQ(LRelu->GetIdSourceIdentifiant(), KSource);
  EXPECT_FALSE(LRelu->GetActif()) << "not part of the binary form";
  EXPECT_TRUE(LRelu->EstIdentique(C.Get()));
  EXPECT_EQ(Cas(*LRelu).UrlServeurCas, "https://cas.exemple/<&>");

  TRef<IParametresDelegationAuthentification> W = NouveauWsFed();
  TypeParamAuthWsFed Q = WsFed(*W);
  Q.NamespacesAttributs[auwfGroupe] = "http://schemas/groupe";
  Q.FiltresGroupes[pucProfesseurs].Valeurs = {"Profs"};
  Interroger<IParametresDelegationAuthentificationWsFed>(W)->SetParamAuthWsFed(Q);
  TRef<IParametresDelegationAuthentification> LReluW = AllerRetourBinaire(*W);
  ASSERT_TRUE(LReluW);
  EXPECT_EQ(LReluW->GetProtocole(), daWsFed);
  EXPECT_EQ(LReluW->GetNom(), "ADFS");
  EXPECT_TRUE(LReluW->EstIdentique(W.Get()));
}

// WS-Federation settings.

TEST(DelegationWsFed, CorrespondancesEtDonneesDuServeur) {
  TRef<IParametresDelegationAuthentification> L = NouveauWsFed();
  TypeParamAuthWsFed P = WsFed(*L);
  P.NamespacesAttributs[auwfNom] = "http://schemas/nom";
  Interroger<IParametresDelegationAuthentificationWsFed>(L)->SetParamAuthWsFed(P);
  const std::string LXml = EnXml(*L);
  EXPECT_EQ(Xpath(LXml, "count(/Delegation/Correspondances/Attribut)"), "1");
  EXPECT_EQ(Xpath(LXml, "string(/Delegation/Correspondances/Attribut/@Type)"), "1");
  EXPECT_EQ(Xpath(LXml, "count(/Delegation/UrlLogin | /Delegation/Claim)"), "0");

  // Read over values held before: what the XML does not name stays.
  {
    auto LAvant = TDocumentXml::Charger(
        "<D><UrlLogin>https://idp/login</UrlLogin><Claim><Uri>u</Uri><Description>d</Description></Claim>"
        "<Correspondances><Attribut Type=\"2\">http://schemas/prenom</Attribut></Correspondances></D>");
    P = TypeParamAuthWsFed{};
    P.DeserialiserDepuisXml(LAvant->Racine(), nullptr);
  }
  auto LDocument = TDocumentXml::Charger(LXml);
  P.DeserialiserDepuisXml(LDocument->Racine(), nullptr);
  EXPECT_EQ(P.NamespacesAttributs[auwfNom], "http://schemas/nom");
  EXPECT_EQ(P.NamespacesAttributs[auwfPrenom], "http://schemas/prenom") << "entries not named keep their value";
  EXPECT_EQ(P.UrlLogin, "https://idp/login");
  ASSERT_EQ(P.Claims.size(), 1u);
  EXPECT_EQ(P.Claims[0].Uri, "u");
}

TEST(DelegationWsFed, TypesDeCorrespondance) {
  struct TypeCas {
    std::string Type;
    bool Leve;
    bool Garde;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{"5", false, true}, {"6", false, false}, {"-1", false, false},
                                               {"x", true, false}, {"", true, false}, {"1a", true, false}}) {
    SCOPED_TRACE(C.Type);
    TypeParamAuthWsFed P;
    auto LDocument = TDocumentXml::Charger("<D><Correspondances><Attribut Type=\"" + C.Type +
                                           "\">urn:groupe</Attribut></Correspondances></D>");
    if (C.Leve) {
      EXPECT_THROW(P.DeserialiserDepuisXml(LDocument->Racine(), nullptr), EConvertError);
      continue;
    }
    P.DeserialiserDepuisXml(LDocument->Racine(), nullptr);
    EXPECT_EQ(P.NamespacesAttributs[auwfGroupe], C.Garde ? "urn:groupe" : "");
  }
}

TEST(DelegationWsFed, EntityIdDevientUneDecoration) {
  TRef<IParametresDelegationAuthentification> L = NouveauWsFed();
  LireXml(*L,
          "<D Protocole=\"daWsFed\" Id=\"" + KId.EnChaine() + "\" Nom=\"ADFS\"><EntityId>urn:partie</EntityId></D>",
          3);
  TRef<IDecorationParametresAvecEntityId> LDecoration = Interroger<IDecorationParametresAvecEntityId>(L);
  ASSERT_TRUE(LDecoration);
  EXPECT_EQ(LDecoration->GetEntityId(), "urn:partie");
  EXPECT_EQ(Xpath(EnXml(*L), "string(/Delegation/EntityId)"), "urn:partie");
}

TEST(DelegationWsFed, SansGestionnaireDeMetadata) {
  TRef<IParametresDelegationAuthentification> L = NouveauWsFed();
  auto* W = Interroger<IParametresDelegationAuthentificationWsFed>(L).Get();
  TypeParamAuthWsFed P;
  P.UrlLogin = "https://idp/login";
  P.Claims = {{"u", ""}};
  W->SetParamAuthWsFed(P);
  EXPECT_EQ(W->GetStatutContactServeur(), scs_Inconnu);
  EXPECT_TRUE(W->GetParamAuthWsFed().UrlLogin.empty());
  EXPECT_TRUE(W->GetParamAuthWsFed().Claims.empty());

  TRef<IParametresDelegationAuthentification> LAutre = NouveauWsFed();
  P.URLMetadataServeur = "https://idp/FederationMetadata.xml";
  Interroger<IParametresDelegationAuthentificationWsFed>(LAutre)->SetParamAuthWsFed(P);
  L->Assigner(LAutre.Get());
  EXPECT_EQ(W->GetStatutContactServeur(), scs_Erreur);
  EXPECT_TRUE(L->Correspond(LAutre.Get()));
  EXPECT_TRUE(L->EstIdentique(LAutre.Get()));

  P.LoginDirect = true;
  W->SetParamAuthWsFed(P);
  EXPECT_FALSE(L->EstLoginDirect());
  P.DirectToutLeTemps = true;
  W->SetParamAuthWsFed(P);
  EXPECT_TRUE(L->EstLoginDirect());
}

// A download manager that keeps its calls and gives the file it is told to.
class TGestionnaireEssai : public TAvecInterfaces<TObjetInterfacable, IGestionnaireTelechargementMetadata> {
public:
  TGestionnaireEssai() : TAvecInterfaces(true) {}
  void DeclarerTelechargement(const TGUID&, const std::string& ANomFichier, const std::string& ATexte) override {
    Appels.push_back("declarer " + ANomFichier + " " + ATexte);
  }
  void SupprimerTelechargement(const TGUID&) override { Appels.push_back("supprimer"); }
  void SetAdresses(const TGUID&, const std::vector<std::string>& AAdresses) override {
    Appels.push_back("adresses " + std::to_string(AAdresses.size()));
  }
  std::string NomFichierLocal(const TGUID&) override { return Fichier; }
  void DemarrerTelechargement(const TGUID&) override { Appels.push_back("demarrer"); }
  void Abonner(INotifMiseAJourFichier* A) override { Abonne = A; }
  void Desabonner(INotifMiseAJourFichier*) override { Abonne = nullptr; }
  std::vector<std::string> Appels;
  std::string Fichier;
  INotifMiseAJourFichier* Abonne = nullptr;
};

class TDescripteurEssai : public TAvecInterfaces<TObjetInterfacable, IDescripteurTelechargementMetadata> {
public:
  TDescripteurEssai() : TAvecInterfaces(true) {}
  std::string TexteTelechargement() override { return "ADFS"; }
};

TEST(DelegationWsFed, AvecGestionnaireDeMetadata) {
  test::TDossierTemporaireEssai D;
  auto* G = Creer<TGestionnaireEssai>();
  TRef<IGestionnaireTelechargementMetadata> LGestionnaire = InterfaceDe<IGestionnaireTelechargementMetadata>(G);
  {
    TRef<IParametresDelegationAuthentification> L = InterfaceDe<IParametresDelegationAuthentification>(
        Creer<TParametresDelegationWsFed>(nullptr, KId, "ADFS", KSource,
                                          InterfaceDe<IDescripteurTelechargementMetadata>(Creer<TDescripteurEssai>()),
                                          LGestionnaire, nullptr));
    auto* W = Interroger<IParametresDelegationAuthentificationWsFed>(L).Get();
    ASSERT_TRUE(G->Abonne);
    EXPECT_EQ(G->Appels, (std::vector<std::string>{"declarer " + NomFichierMetadata(KId) + " ADFS"}));
    EXPECT_EQ(NomFichierMetadata(KId), "federationmetadata_" + KId.EnChaine() + ".xml");

    TypeParamAuthWsFed P;
    P.URLMetadataServeur = "https://idp/FederationMetadata.xml";
    W->SetParamAuthWsFed(P);
    EXPECT_EQ(W->GetStatutContactServeur(), scs_EnCours);
    EXPECT_EQ(G->Appels.back(), "demarrer");

    G->Fichier = (D / "m.xml").string();
    {
      std::ofstream(G->Fichier)
          << "<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\"><RoleDescriptor "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" xsi:type=\"fed:SecurityTokenServiceType\">"
             "<fed:PassiveRequestorEndpoint><a:EndpointReference xmlns:a=\"http://www.w3.org/2005/08/addressing\">"
             "<a:Address>https://idp/ls/</a:Address></a:EndpointReference></fed:PassiveRequestorEndpoint>"
             "</RoleDescriptor></EntityDescriptor>";
    }
    G->Abonne->SurReponse(KSource, true);
    EXPECT_EQ(W->GetStatutContactServeur(), scs_EnCours) << "another delegation's download";
    G->Abonne->SurReponse(KId, false);
    EXPECT_EQ(W->GetStatutContactServeur(), scs_Contacte);
    EXPECT_EQ(W->GetParamAuthWsFed().UrlLogin, "https://idp/ls/");

    G->Abonne->SurErreur(KId, "délai dépassé");
    EXPECT_EQ(W->GetStatutContactServeur(), scs_Erreur);
    EXPECT_TRUE(W->GetParamAuthWsFed().UrlLogin.empty());
    EXPECT_FALSE(std::filesystem::exists(D / "m.xml")) << "the local copy in error is deleted";

    L->Supprimer();
    EXPECT_EQ(G->Appels.back(), "supprimer");
  }
  EXPECT_FALSE(G->Abonne) << "unsubscribed when it goes";
}

// Metadata reader.

struct TCertificatsMetadata {
  test::TDossierTemporaireEssai Dossier;
  std::string Signature[2], Chiffrement;
  std::string Empreinte[2];

  TCertificatsMetadata() {
    auto Creer = [&](const std::string& ANom, std::string& ABase64, std::string* AEmpreinte) {
      const std::string LCle = (Dossier / (ANom + ".key")).string(), LCrt = (Dossier / (ANom + ".crt")).string();
      ExecuterOutil("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=" + ANom + " -keyout " + LCle +
                    " -out " + LCrt + " 2>/dev/null");
      ABase64 = EnTexte(ExecuterOutil("openssl x509 -in " + LCrt + " -outform DER | openssl base64 -A"));
      if (AEmpreinte) {
        std::string L = EnTexte(ExecuterOutil("openssl x509 -in " + LCrt + " -noout -fingerprint -sha1"));
        L = L.substr(L.find('=') + 1);
        std::erase_if(L, [](char C) { return C == ':' || C == '\n'; });
        *AEmpreinte = L;
      }
    };
    Creer("signature1", Signature[0], &Empreinte[0]);
    Creer("signature2", Signature[1], &Empreinte[1]);
    Creer("chiffrement", Chiffrement, nullptr);
  }
};

std::string Metadata(const TCertificatsMetadata& C, const std::string& ATypeRole) {
  auto Cle = [](const std::string& AUsage, const std::string& ABase64) {
    return "<KeyDescriptor use=\"" + AUsage + "\"><KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><X509Data>"
           "<X509Certificate>" + ABase64 + "</X509Certificate></X509Data></KeyInfo></KeyDescriptor>";
  };
  return "<?xml version=\"1.0\"?><EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" entityID=\"urn:idp\">"
         "<RoleDescriptor xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" xsi:type=\"fed:" + ATypeRole + "\">" +
         Cle("signing", C.Signature[0]) + Cle("encryption", C.Chiffrement) + Cle("signing", C.Signature[1]) +
         "<fed:ClaimTypesOffered><auth:ClaimType xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\" "
         "Uri=\"b\"><auth:DisplayName>B</auth:DisplayName><auth:Description>claim b</auth:Description></auth:ClaimType>"
         "<auth:ClaimType xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\" Uri=\"A\"/>"
         "<auth:ClaimType xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\" Uri=\"a\"/>"
         "</fed:ClaimTypesOffered><fed:PassiveRequestorEndpoint><a:EndpointReference "
         "xmlns:a=\"http://www.w3.org/2005/08/addressing\"><a:Address>https://idp/adfs/ls/</a:Address>"
         "</a:EndpointReference></fed:PassiveRequestorEndpoint></RoleDescriptor></EntityDescriptor>";
}

TEST(InterpreteurMetadataWsFed, LitLeServiceDeJetons) {
  TCertificatsMetadata C;
  const std::string LFichier = (C.Dossier / "federationmetadata.xml").string();
  { std::ofstream(LFichier) << Metadata(C, "SecurityTokenServiceType"); }
  const TResultatInterpretation L = TInterpreteurMetadataWsFed::Interpreter(LFichier, "https://idp/metadata");
  EXPECT_EQ(L.ServeurWsFedContacte, scs_Contacte);
  EXPECT_EQ(L.ParamAuthWsFed.UrlLogin, "https://idp/adfs/ls/");
  ASSERT_EQ(L.CertificatsSignature.size(), 2u) << "the encryption key is not a signing one";
  for (size_t I = 0; I < 2; ++I)
    EXPECT_EQ(EmpreinteSha1EnChaine(L.CertificatsSignature[I]->GetEmpreinte()), C.Empreinte[I]) << I;
  ASSERT_EQ(L.ParamAuthWsFed.Claims.size(), 3u);
  EXPECT_EQ(L.ParamAuthWsFed.Claims[0].Uri, "A");
  EXPECT_EQ(L.ParamAuthWsFed.Claims[1].Uri, "a");
  EXPECT_EQ(L.ParamAuthWsFed.Claims[2].Uri, "b");
  EXPECT_EQ(L.ParamAuthWsFed.Claims[2].Description, "claim b");
}

TEST(InterpreteurMetadataWsFed, CasSansLecture) {
  TCertificatsMetadata C;
  const std::string LAutreRole = (C.Dossier / "autre.xml").string();
  { std::ofstream(LAutreRole) << Metadata(C, "ApplicationServiceType"); }
  const std::string LIllisible = (C.Dossier / "illisible.xml").string();
  { std::ofstream(LIllisible) << "<EntityDescriptor"; }
  std::string LCertificatFaux = Metadata(C, "SecurityTokenServiceType");
  LCertificatFaux.replace(LCertificatFaux.find(C.Signature[1]), C.Signature[1].size(), "QUJD");
  const std::string LFaux = (C.Dossier / "faux.xml").string();
  { std::ofstream(LFaux) << LCertificatFaux; }
  struct TypeCas {
    std::string Fichier, Adresse;
    TypeStatutContactServeur Statut;
    size_t Certificats;
  };
  for (const TypeCas& T : std::vector<TypeCas>{{"", "", scs_Inconnu, 0},
                                               {"", "https://idp", scs_Erreur, 0},
                                               {(C.Dossier / "absent.xml").string(), "https://idp", scs_Erreur, 0},
                                               {LIllisible, "https://idp", scs_Erreur, 0},
                                               {LAutreRole, "https://idp", scs_Contacte, 0},
                                               {LFaux, "https://idp", scs_Erreur, 1}}) {
    SCOPED_TRACE(T.Fichier + "|" + T.Adresse);
    const TResultatInterpretation L = TInterpreteurMetadataWsFed::Interpreter(T.Fichier, T.Adresse);
    EXPECT_EQ(L.ServeurWsFedContacte, T.Statut);
    EXPECT_EQ(L.CertificatsSignature.size(), T.Certificats) << "what was read before the error stays";
    if (T.Statut != scs_Erreur || T.Certificats == 0) {
      EXPECT_TRUE(L.ParamAuthWsFed.Claims.empty());
    }
  }
}

TEST(InterpreteurMetadataWsFed, FichierTropGrand) {
  test::TDossierTemporaireEssai D;
  const std::string LFichier = (D / "gros.xml").string();
  {
    std::ofstream F(LFichier);
    F << "<a>" << std::string(TInterpreteurMetadataWsFed::KTailleMaxMetadata, ' ') << "</a>";
  }
  EXPECT_EQ(TInterpreteurMetadataWsFed::Interpreter(LFichier, "u").ServeurWsFedContacte, scs_Erreur);
}

// Describing this relying party.

class TAdresseReponse : public TAvecInterfaces<TObjetInterfacable, IDecorationAdresseReponse> {
public:
  TAdresseReponse() : TAvecInterfaces(true) {}
  std::string GetAdresseReponse() override { return "https://qv.exemple/wsfed/"; }
};

TEST(DelegationWsFed, AlimenterMetadata) {
  test::TDossierTemporaireEssai D;
  const std::string LCle = (D / "c.key").string(), LCrt = (D / "c.crt").string();
  ExecuterOutil("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=rp -keyout " + LCle + " -out " + LCrt +
                " 2>/dev/null");
  const TypeOctets LDer = ExecuterOutil("openssl x509 -in " + LCrt + " -outform DER");
  TRef<ICertificat> LCertificat = ChargerCertificat(LDer);

  TRef<IParametresDelegationAuthentification> L = NouveauWsFed();
  TypeParamAuthWsFed P;
  P.NamespacesAttributs[auwfIdentifiantUnique] = "http://schemas/upn";
  P.NamespacesAttributs[auwfGroupe] = "http://schemas/groupe";
  Interroger<IParametresDelegationAuthentificationWsFed>(L)->SetParamAuthWsFed(P);
  L->AjouterDecoration(IDecorationAdresseReponse::IID, Creer<TAdresseReponse>());
  auto LDocument = TXMLUtils::NouveauDocumentAvecRacine("EntityDescriptor");
  Interroger<IAlimentationMetadata>(L)->AlimenterMetadata(LDocument->Racine(), LCertificat.Get());
  const std::string LXml = TXMLUtils::DocumentEnChaine(*LDocument);

  const std::string R = "/EntityDescriptor/*[local-name()=\"RoleDescriptor\"]";
  struct TypeCas {
    std::string Expression, Attendu;
  };
  for (const TypeCas& C : std::vector<TypeCas>{
           {"namespace-uri(" + R + ")", "urn:oasis:names:tc:SAML:2.0:metadata"},
           {"string(" + R + "/@*[local-name()=\"type\" and namespace-uri()=\"http://www.w3.org/2001/XMLSchema-instance\"])",
            "fed:ApplicationServiceType"},
           {"string(" + R + "/@protocolSupportEnumeration)", "http://docs.oasis-open.org/wsfed/federation/200706"},
           {"namespace-uri(" + R + "/*[local-name()=\"PassiveRequestorEndpoint\"])",
            "http://docs.oasis-open.org/wsfed/federation/200706"},
           {"string(" + R + "//*[local-name()=\"Address\" and namespace-uri()=\"http://www.w3.org/2005/08/addressing\"])",
            "https://qv.exemple/wsfed/"},
           {"string(" + R + "/*[local-name()=\"KeyDescriptor\"]/@use)", "encryption"},
           {"namespace-uri(" + R + "//*[local-name()=\"X509Certificate\"])", "http://www.w3.org/2000/09/xmldsig#"},
           {"count(" + R + "//*[local-name()=\"ClaimType\" and "
            "namespace-uri()=\"http://docs.oasis-open.org/wsfed/authorization/200706\" and @Optional=\"true\"])",
            "2"},
           {"string(" + R + "//*[local-name()=\"ClaimType\"][2]/@Uri)", "http://schemas/groupe"},
       }) {
    EXPECT_EQ(Xpath(LXml, C.Expression), C.Attendu) << C.Expression;
  }
  // The key in 76-character lines, which decode to the certificate as Python reads them.
  const std::string LLignes = test::ExecuterCommande(
      "python3 -c 'import sys, base64, xml.etree.ElementTree as E; "
      "t = E.fromstring(sys.stdin.buffer.read()).find(\".//{http://www.w3.org/2000/09/xmldsig#}X509Certificate\").text; "
      "l = t.split(\"\\r\\n\"); print(max(len(x) for x in l), len(l[-1]) <= 76, base64.b64decode(\"\".join(l)).hex())'",
      LXml);
  EXPECT_EQ(LLignes, "76 True " + test::Hexa(LDer) + "\n");
}

}  // namespace
}  // namespace qv
