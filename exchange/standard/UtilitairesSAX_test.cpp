#include "exchange/standard/UtilitairesSAX.h"

#include <gtest/gtest.h>

#include "core/base/Flux.h"
#include "core/base/OutilExterne_test.h"
#include "platform/BouclePrincipale.h"

namespace qv {
namespace {

// A memory stream that counts the bytes read from it.
class TFluxCompte : public TFlux {
public:
  explicit TFluxCompte(std::string AOctets) : FMemoire(AOctets) {}
  int64_t Lire(void* ATampon, int64_t ACompte) override {
    const int64_t N = FMemoire.Lire(ATampon, ACompte);
    Lus += N;
    return N;
  }
  int64_t Ecrire(const void* ATampon, int64_t ACompte) override { return FMemoire.Ecrire(ATampon, ACompte); }
  int64_t Position() const override { return FMemoire.Position(); }
  void SetPosition(int64_t APosition) override { FMemoire.SetPosition(APosition); }
  int64_t Taille() const override { return FMemoire.Taille(); }
  void SetTaille(int64_t ATaille) override { FMemoire.SetTaille(ATaille); }
  int64_t Lus = 0;

private:
  TFluxMemoire FMemoire;
};

// The namespace and local name of the first element as Python's xml.sax reports them.
std::pair<std::string, std::string> SelonPython(const std::string& ADocument) {
  const std::string LScript =
      "import sys, xml.sax\n"
      "class H(xml.sax.ContentHandler):\n"
      "  def startElementNS(self, name, qname, attrs):\n"
      "    sys.stdout.write((name[0] or '') + '\\n' + name[1]); raise StopIteration\n"
      "p = xml.sax.make_parser(); p.setFeature(xml.sax.handler.feature_namespaces, True)\n"
      "p.setContentHandler(H())\n"
      "try: p.parse(sys.stdin.buffer)\n"
      "except StopIteration: pass\n";
  setenv("QV_SCRIPT", LScript.c_str(), 1);
  const auto LSortie = test::ExecuterOutil("python3 -c \"$QV_SCRIPT\"", {ADocument.begin(), ADocument.end()});
  const std::string S(LSortie.begin(), LSortie.end());
  const size_t N = S.find('\n');
  return {S.substr(0, N), S.substr(N + 1)};
}

TEST(UtilitairesSAX, RacineEtEspaceDeNomsCommePython) {
  std::string LUtf16 = "\xFF\xFE";
  for (char C : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><e:Racine xmlns:e=\"urn:essai:utf16\"/>")) {
    LUtf16 += C;
    LUtf16 += '\0';
  }
  const std::string LDocuments[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- export -->\n<ex:ExportStandard xmlns:ex=\"urn:vexor:export\" "
      "version=\"2\"><ex:Base/></ex:ExportStandard>",
      "<Données xmlns=\"http://exemple.fr/défaut\"><a/></Données>",
      "<simple attr='1'>texte</simple>",
      LUtf16,
  };
  for (const std::string& D : LDocuments) {
    SCOPED_TRACE(D.substr(0, 40));
    const auto [LUri, LNom] = SelonPython(D);
    std::string LMessage;
    TFluxMemoire LFlux(D);
    EXPECT_EQ(TUtilitairesSAX::NoeudRacine(TSourceEntreeSax(LFlux), LMessage), LNom);
    EXPECT_EQ(TUtilitairesSAX::LireNameSpace(LFlux, LMessage), LUri);
    EXPECT_EQ(LMessage, "");
  }
}

TEST(UtilitairesSAX, ArretAuPremierElementEtFluxRelu) {
  // Broken after the first element and large: only the first block is read.
  std::string LDocument = "<r:racine xmlns:r=\"urn:r\"><a></b>";
  LDocument += std::string(1 << 20, 'x');
  TFluxCompte LFlux(LDocument);
  LFlux.SetPosition(LFlux.Taille());  // left at its end by an earlier reading
  std::string LMessage;
  EXPECT_EQ(TUtilitairesSAX::NoeudRacine(TSourceEntreeSax(LFlux), LMessage), "racine");
  EXPECT_EQ(LMessage, "");
  EXPECT_LE(LFlux.Lus, 64 * 1024);
  EXPECT_EQ(TUtilitairesSAX::LireNameSpace(LFlux, LMessage), "urn:r");
  // A reader given by the caller serves twice and keeps no handler.
  std::string LVendeur;
  TPtrLecteurSax LLecteur = TUtilitairesSAX::GetXMLReader("MSXML", LVendeur);
  ASSERT_TRUE(LLecteur);
  EXPECT_EQ(TUtilitairesSAX::NoeudRacine(TSourceEntreeSax("<x/>"), LMessage, LLecteur.get()), "x");
  EXPECT_EQ(TUtilitairesSAX::NoeudRacine(TSourceEntreeSax("<y/>"), LMessage, LLecteur.get()), "y");
  EXPECT_EQ(LLecteur->ContentHandler(), nullptr);
  EXPECT_EQ(LLecteur->ErrorHandler(), nullptr);
}

TEST(UtilitairesSAX, DocumentsSansRacine) {
  for (const std::string D : {"", "pas du xml", "<?xml version=\"1.0\"?>", "\xEF\xBB\xBF", "<a", "<1/>"}) {
    SCOPED_TRACE(D);
    std::string LMessage;
    TFluxMemoire LFlux(D);
    EXPECT_EQ(TUtilitairesSAX::NoeudRacine(TSourceEntreeSax(LFlux), LMessage), "");
    EXPECT_NE(LMessage, "");
  }
  std::string LMessage;
  EXPECT_FALSE(TUtilitairesSAX::GetXMLReader("Xerces", LMessage));
  EXPECT_EQ(LMessage, "Xerces n'est pas installé");
}

// Outside entities and DTDs are never fetched: the parse sees no file content.
TEST(UtilitairesSAX, AucuneEntiteExterne) {
  class TTextes : public TTraitementSax {
  public:
    void Characters(std::string_view ATexte) override { Lu += ATexte; }
    std::string Lu;
  } LTextes;
  TPtrLecteurSax LLecteur = CreerLecteurSaxLibxml2();
  LLecteur->SetContentHandler(&LTextes);
  const std::string LDocument =
      "<!DOCTYPE r SYSTEM \"/etc/passwd\" [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><r>[&e;]</r>";
  try {
    LLecteur->Parse(TSourceEntreeSax(LDocument));
  } catch (const ESAXException&) {
  }
  EXPECT_EQ(LTextes.Lu.find_first_not_of("[]"), std::string::npos) << LTextes.Lu;
}

TEST(CompteurNoeuds, ElementsEtAttributs) {
  platform::TBouclePrincipale LBoucle;
  int LAppels = 0;
  for (bool LTraiter : {false, true}) {
    TCompteurNoeuds LCompteur(LTraiter, &LBoucle);
    LBoucle.Poster([&] { ++LAppels; });
    TPtrLecteurSax LLecteur = CreerLecteurSaxLibxml2();
    LLecteur->SetContentHandler(&LCompteur);
    LLecteur->Parse(TSourceEntreeSax("<a x='1' y='2'><b/><c z='3'>t</c></a>"));
    EXPECT_EQ(LCompteur.FNombreNoeuds, 3);
    EXPECT_EQ(LCompteur.FTotal, 6);
    EXPECT_EQ(LAppels, LTraiter ? 2 : 0);  // the count gives the loop its turns
  }
}

}  // namespace
}  // namespace qv
