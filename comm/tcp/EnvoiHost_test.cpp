#include "comm/tcp/EnvoiHost.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/Guid.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

std::vector<uint8_t> Octets(const std::string& A) { return {A.begin(), A.end()}; }
std::string Texte(const std::vector<uint8_t>& A) { return {A.begin(), A.end()}; }

TEnvoiHostServeur ServeurComplet() {
  TEnvoiHostServeur L;
  L.FGenreProduit = PVX_QV;
  L.FGenreApplication = DIZ_ServeurDonnees;
  L.FVersion = TypeVersion::Create({2024, 1, 0, 7});
  L.FStrVersion = "2024.1 é";
  L.FPaysDeDistribution = SUISSE;
  L.FVersionWindows = "Linux 6";
  L.FNomFichier = "Planning <2025>.qv";
  L.FHost = "serveur.exemple";
  L.FPortTCP = 21201;
  L.FIdentServeurDonnees = 4'000'000'000u;
  L.FNomPlanning = "Lycée & co";
  L.FIdentifiantBase = "{BASE}";
  L.FEstUneBaseClient = true;
  L.FUrlsEspaces = {"https://a.exemple/", "https://b.exemple/x"};
  return L;
}

std::string Message(const std::string& AEnfants) { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>" + AEnfants + "</Root>"; }

const std::string KCommun = "<GenreProduit>PVX_QV</GenreProduit><GenreApplication>GAV_Client</GenreApplication>";

TEST(EnvoiHost, UnMessageServeurCompletFaitLAllerRetour) {
  const TEnvoiHostServeur L = ServeurComplet();
  std::vector<uint8_t> LOctets;
  L.Serialiser(VHS_HostServeur, LOctets);
  ASSERT_GT(LOctets.size(), 2u);
  EXPECT_EQ(LOctets[0], '<');
  EXPECT_EQ(LOctets[1], '?');
  TEnvoiHostServeur R;
  EXPECT_TRUE(R.Deserialiser(LOctets));
  EXPECT_EQ(R.FVersionDeserialisation, VHS_HostServeur);
  EXPECT_EQ(R.FGenreProduit, L.FGenreProduit);
  EXPECT_EQ(R.FGenreApplication, L.FGenreApplication);
  EXPECT_EQ(R.FVersion, L.FVersion);
  EXPECT_EQ(R.FStrVersion, L.FStrVersion);
  EXPECT_EQ(R.FPaysDeDistribution, L.FPaysDeDistribution);
  EXPECT_EQ(R.FVersionFormatPaquet, 5);
  EXPECT_EQ(R.FVersionWindows, L.FVersionWindows);
  EXPECT_EQ(R.FNomFichier, L.FNomFichier);
  EXPECT_EQ(R.FHost, L.FHost);
  EXPECT_EQ(R.FPortTCP, L.FPortTCP);
  EXPECT_EQ(R.FIdentServeurDonnees, 4'000'000'000u);
  EXPECT_EQ(R.FNomPlanning, L.FNomPlanning);
  EXPECT_EQ(R.FIdentifiantBase, L.FIdentifiantBase);
  EXPECT_TRUE(R.FEstUneBaseClient);
  EXPECT_EQ(R.FUrlsEspaces, L.FUrlsEspaces);

  for (auto V : {VHS_HostServeur0, VHS_HostServeur1, VHS_HostServeurAncien, VHS_HostServeur2, VHS_HostServeur3}) {
    L.Serialiser(V, LOctets);
    EXPECT_TRUE(LOctets.empty());
  }
  TEnvoiHostClient C;
  C.Serialiser(VHC_HostClientAvant2013, LOctets);
  EXPECT_TRUE(LOctets.empty());
}

// The fields of both messages as another XML reader sees them.
TEST(EnvoiHost, PythonLitNosMessagesAvecLeursChamps) {
  std::vector<uint8_t> LServeur;
  ServeurComplet().Serialiser(VHS_HostServeur, LServeur);
  TEnvoiHostClient C;
  C.FGenreProduit = PVX_QV;
  C.FGenreApplication = DIZ_AdminRelais;
  C.FVersion = TypeVersion::Create({3, 1});
  C.FHost = "poste";
  C.FIdSession = "{S}";
  C.FTailleBufferReception = -1;
  C.FTailleBufferEmission = 8192;
  C.FOptions = {OL_RetablissementConnexion, OL_MiseAJour, OL_AccesParTokenSAV};
  C.FPortServeurDistant = 65535;
  C.FConnexionInterne = true;
  C.FProcessId = 4'294'967'295u;
  std::vector<uint8_t> LClient;
  C.Serialiser(VHC_HostClient, LClient);
  const std::string LSortie = test::ExecuterPython(R"(
import sys, xml.etree.ElementTree as ET
for ligne in sys.stdin.read().split("\n\n"):
    r = ET.fromstring(ligne.strip().encode("utf-8"))
    assert r.tag == "Root"
    print("|".join("%s=%s" % (e.tag, e.text or "") for e in r))
)",
                                                       Texte(LServeur) + "\n\n" + Texte(LClient));
  EXPECT_EQ(LSortie,
            "GenreProduit=PVX_QV|GenreApplication=GAV_ServeurDonnees|GenreProcess=GP_Serveur|NumeroVersion=2024|"
            "NumeroVersion=1|NumeroVersion=0|NumeroVersion=7|StrVersion=2024.1 é|PaysDistribution=SUISSE|"
            "VersionFormatPaquet=5|VersionWindows=Linux 6|NomFichier=Planning <2025>.qv|Host=serveur.exemple|"
            "PortTcp=21201|IdentServeurDonnees=4000000000|NomPlanning=Lycée & co|IdentifiantBase={BASE}|"
            "EstUneBaseClient=true|UrlEspace=https://a.exemple/|UrlEspace=https://b.exemple/x\n"
            "GenreProduit=PVX_QV|GenreApplication=GAV_AdminRelais|GenreProcess=GP_AdminClientControleur|"
            "NumeroVersion=3|NumeroVersion=1|StrVersion=|PaysDistribution=FRANCE|VersionFormatPaquet=5|"
            "VersionWindows=|Host=poste|IdPoste=|Options=;MAJ;SAV;RCNX;|IdSession={S}|TailleBufferReception=-1|"
            "TailleBufferEmission=8192|AdresseDistant=|PortDistant=65535|ConnexionInterne=true|ProcessId=4294967295\n");
}

// What a reader makes of incomplete, older or foreign messages.
TEST(EnvoiHost, LesMessagesIncompletsOuAnciensSeLisentCommeConvenu) {
  TEnvoiHostClient C;
  ASSERT_TRUE(C.Deserialiser(Octets(Message(KCommun + "<Host>h</Host><Options>;RCNX;MAJ;</Options>"))));
  EXPECT_EQ(C.FVersionDeserialisation, VHC_HostClient);
  EXPECT_TRUE(TGUID::Lire(C.FIdSession).has_value());
  EXPECT_EQ(C.FIdSession.front(), '{');
  EXPECT_EQ(C.FTailleBufferReception, 65536);
  EXPECT_EQ(C.FTailleBufferEmission, 65536);
  EXPECT_TRUE(C.FConnexionInterne);
  EXPECT_TRUE(C.FOptions.Contient(OL_MiseAJour));
  EXPECT_TRUE(C.FOptions.Contient(OL_RetablissementConnexion));
  EXPECT_FALSE(C.FOptions.Contient(OL_AccesParTokenSAV));
  EXPECT_EQ(C.FVersionFormatPaquet, 1);  // absent

  TEnvoiHostClient A;
  EXPECT_TRUE(A.Deserialiser(Octets(Message("<GenreProduit>PVX_QV</GenreProduit><GenreProcess>GP_AdminClientControleur</GenreProcess><Host/>"))));
  EXPECT_EQ(A.FGenreApplication, DIZ_AdminControleur);
  // Without "Host" the client message is incomplete; a version number that does not parse too.
  EXPECT_FALSE(A.Deserialiser(Octets(Message(KCommun))));
  EXPECT_FALSE(A.Deserialiser(Octets(Message(KCommun + "<Host/><NumeroVersion>x</NumeroVersion><NumeroVersion>4</NumeroVersion>"))));
  EXPECT_EQ(A.FVersion, TypeVersion::Create({0, 4}));
  // Names that are no value of their enumeration read as the neutral value.
  EXPECT_TRUE(A.Deserialiser(Octets(Message("<GenreProduit>PVX_?</GenreProduit><GenreApplication>GAV_X</GenreApplication><Host/>"))));
  EXPECT_EQ(A.FGenreProduit, PVX_NONASSIGNE);
  EXPECT_EQ(A.FGenreApplication, GAV_Indefini);

  const std::string LServeur = "<NomFichier>f</NomFichier><Host>h</Host><PortTcp>80</PortTcp><IdentServeurDonnees>9</IdentServeurDonnees>";
  TEnvoiHostServeur S;
  EXPECT_TRUE(S.Deserialiser(Octets(Message(KCommun + LServeur + "<IdentifiantBase>b</IdentifiantBase>"))));
  EXPECT_EQ(S.FNomPlanning, "???");
  EXPECT_FALSE(S.FEstUneBaseClient);
  EXPECT_TRUE(S.FUrlsEspaces.empty());
  TEnvoiHostServeur S2;
  EXPECT_FALSE(S2.Deserialiser(Octets(Message(KCommun + LServeur + "<NomPlanning>p</NomPlanning>"))));
  EXPECT_EQ(S2.FNomPlanning, "p");
  EXPECT_EQ(S2.FPortTCP, 80);
  EXPECT_EQ(S2.FIdentServeurDonnees, 9u);
}

TEST(EnvoiHost, DesOctetsQuiNeSontPasUnMessageSontRefuses) {
  const std::string KDoctype = "<?xml version=\"1.0\"?><!DOCTYPE Root [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Root>" + KCommun +
                               "<Host>&e;</Host></Root>";
  const struct {
    std::string Octets;
    TypeVersionHostClient Version;
  } KCas[] = {
      {"", VHC_HostClient0},
      {"<?", VHC_HostClient0},
      {"\xEF\xBB\xBF" + Message(KCommun + "<Host/>"), VHC_HostClient0},
      {"<Root/>", VHC_HostClient0},
      // XML that does not load still counts as a message of the current form.
      {"<?xml version=\"1.0\"?><Root>", VHC_HostClient},
      {KDoctype, VHC_HostClient},
  };
  for (const auto& Cas : KCas) {
    TEnvoiHostClient L;
    EXPECT_FALSE(L.Deserialiser(Octets(Cas.Octets))) << Cas.Octets;
    EXPECT_EQ(L.FVersionDeserialisation, Cas.Version) << Cas.Octets;
    EXPECT_EQ(L.FHost, "");
  }
}

TEST(EnvoiHost, LaVersionDeLaReponseSuitCelleDuClient) {
  EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClient0), 2);
  EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClientAvant2012), 3);
  EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClientAvant2013), 3);
  EXPECT_EQ(TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClient), 5);
}

}  // namespace
}  // namespace qv
