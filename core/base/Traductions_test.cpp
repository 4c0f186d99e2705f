#include "core/base/Traductions.h"

#include <gtest/gtest.h>

#include <unicode/uloc.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/base/FichiersEssai_test.h"
#include "core/base/LigneDeCommande.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Ressource(const std::string& AType, const std::string& ANom, uint16_t ALangue, const std::string& AContenu) {
  return AType + " " + ANom + " " + std::to_string(ALangue) + " " + std::to_string(AContenu.size()) + "\n" + AContenu + "\n";
}

const std::string KChainesFr =
    "<chaines><chaine numero=\"12\" cle=\"SBonjour\">Bonjour</chaine>"
    "<chaine numero=\"13\" cle=\"SSeulFr\">  Seulement\n en français </chaine>"
    "<chaine numero=\"14\" cle=\"SVide\"/>"
    "<chaine numero=\"15\" cle=\"Msg_RS_SP_Brut\">A &amp; B &lt;&#233;&gt;</chaine></chaines>";
const std::string KChainesEn = "<chaine numero=\"12\" cle=\"SBonjour\">Hello</chaine>";
const std::string KDrc =
    "#define SBonjour 64001\n#define SSeulFr 64002\n#define SDrcSeul 64003\n"
    "STRINGTABLE\n\tSBonjour,\tL\"Bonjour\"\n\tSSeulFr,\tL\"x\"\n\tSDrcSeul,\tL\"x\\tb\\x0041 \\\"q\\\"\"\n";

class TraductionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    UErrorCode S = U_ZERO_ERROR;
    FLocale = uloc_getDefault();
    uloc_setDefault("fr_FR", &S);
    TModulesProcessus::Vider();
    TLigneDeCommande::Definir({});
    DefinirLanguesPrefereesProcessus({});
  }
  void TearDown() override {
    UErrorCode S = U_ZERO_ERROR;
    uloc_setDefault(FLocale.c_str(), &S);
    TModulesProcessus::Vider();
    TLigneDeCommande::Definir({});
    DefinirLanguesPrefereesThread({});
  }
  // The program's main module with its DRC text, and the resource module attached to it.
  THandleModule Installer(const std::string& ADrc = KDrc) {
    const THandleModule M = TModulesProcessus::Enregistrer({"QvServer", {{64001, "Bonjour (table)"}}, ADrc, nullptr});
    TModulesProcessus::DefinirModuleRessources(
        M, std::make_shared<const TDonneesModuleRessources>("QVRES 1\n" + Ressource("VERSION", "1", 0, "1.0.0.0") +
                                                             Ressource("RCDATA", "CHAINES", 0x040C, KChainesFr) +
                                                             Ressource("RCDATA", "CHAINES", 0x0809, KChainesEn)));
    return M;
  }
  std::string FLocale;
};

TEST_F(TraductionsTest, LangueDuThreadPuisFrancais) {
  const THandleModule M = Installer();
  TRef<IDictionnaireTraductions> D(Creer<TDictionnaireTraductions>());
  EXPECT_TRUE(D->EstCharge());
  EXPECT_EQ(D->Langues(), (TypeLangues{0x040C, 0x0809, 0x000C}));
  EXPECT_EQ(D->TraductionDeCle("sbonjour"), "Bonjour");
  DefinirLanguesPrefereesThread({0x0809, 0x040C});
  EXPECT_EQ(D->TraductionDeCle("SBonjour"), "Hello");
  EXPECT_EQ(D->TraductionDeRessource(M, 64001), "Hello");
  EXPECT_EQ(D->TraductionDeCle("SSeulFr"), "Seulement\r\n en français");
  EXPECT_EQ(D->LanguesEvaluees(), (TypeLangues{0x0809, 0x040C, 0x000C}));
  EXPECT_EQ(D->TraductionDeCle("Msg_RS_SP_Brut"), "A & B <é>");
  EXPECT_EQ(D->TraductionDeCle("SVide"), "");
  EXPECT_EQ(D->TraductionDeCle("inconnue"), "");
  EXPECT_EQ(D->TraductionDeRessource(M, 1), "");
  // The DRC string table gives the French text the resource module lacks.
  DefinirLanguesPrefereesThread({});
  EXPECT_EQ(D->TraductionDeCle("SDrcSeul"), "x\tbA \"q\"");
}

TEST_F(TraductionsTest, NumerosDeCleEtDoublons) {
  Installer();
  TLigneDeCommande::Definir({"-NumerosClesTraduction"});
  TRef<IDictionnaireTraductions> D(Creer<TDictionnaireTraductions>());
  EXPECT_EQ(D->TraductionDeCle("SBonjour"), "12 Bonjour");
  EXPECT_EQ(D->TraductionDeCle("Msg_RS_SP_Brut"), "A & B <é>");

  TModulesProcessus::Vider();
  Installer("#define SBonjour 64001\n#define SBonjour 64002\n");
  try {
    Creer<TDictionnaireTraductions>();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "La clé de traduction SBonjour est en doublon.");
  }
  TModulesProcessus::Vider();
  try {
    Creer<TDictionnaireTraductions>();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Installation incorrecte : impossible de charger le module de ressources.");
  }
}

class TPointExclamation : public TAvecInterfaces<TObjetInterfacable, IPersonnalisationTraductions> {
public:
  TPointExclamation() : TAvecInterfaces(true) {}
  void Personnaliser(std::string& ATraduction, uint16_t) override { ATraduction += "!"; }
};

TEST_F(TraductionsTest, PersonnalisationRepartDuTexteCharge) {
  Installer();
  TRef<IDictionnaireTraductions> D(Creer<TDictionnaireTraductions>());
  TRef<IPersonnalisationTraductions> P(Creer<TPointExclamation>());
  D->PersonnaliserTraductions(P.Get(), 0x040C);
  D->PersonnaliserTraductions(P.Get(), 0x040C);
  EXPECT_EQ(D->TraductionDeCle("SBonjour"), "Bonjour!");
  DefinirLanguesPrefereesThread({0x0809});
  EXPECT_EQ(D->TraductionDeCle("SBonjour"), "Hello");
}

TEST_F(TraductionsTest, TexteNonTraduitEtModuleMalForme) {
  Installer();
  TModulesProcessus::Enregistrer({"libautre.so", {{7, "Autre %d"}}, "", nullptr});
  EXPECT_EQ(LoadStrModifiee(64001), "Bonjour (table)");
  EXPECT_EQ(FmtLoadStrModifiee(7, {3}), "Autre 3");
  EXPECT_EQ(LoadStrModifiee(99), "");
  for (const char* LOctets : {"", "QVRES 2\n", "QVRES 1\nRCDATA CHAINES 1036 999\nabc\n", "QVRES 1\nRCDATA CHAINES 99999 1\na\n",
                              "QVRES 1\nRCDATA CHAINES 1036 -1\n\n", "QVRES 1\nRCDATA CHAINES 1036 3\nabcd"})
    EXPECT_THROW(TDonneesModuleRessources{LOctets}, EReadError) << LOctets;
}

// Whatever stands at the module's path, a module that cannot be read is no handle, never an
// exception of the standard library.
TEST_F(TraductionsTest, ModuleIllisibleSansHandle) {
  const test::TDossierTemporaireEssai LDossier;
  fs::create_directory(LDossier / "dossier.qvr");
  std::ofstream(LDossier / "mal_forme.qvr") << "QVRES 9\n";
  std::ofstream(LDossier / "bon.qvr", std::ios::binary) << "QVRES 1\n" + Ressource("VERSION", "1", 0, "1.0.0.0");
  for (const char* LNom : {"dossier.qvr", "absent.qvr", "mal_forme.qvr"}) {
    TModuleDeRessources M((LDossier / LNom).string());
    EXPECT_NO_THROW(EXPECT_EQ(M.Handle(false), nullptr)) << LNom;
  }
  TModuleDeRessources M((LDossier / "bon.qvr").string());
  const THandleModuleRessources H = M.Handle(false);
  ASSERT_NE(H, nullptr);
  EXPECT_EQ(H->Version(), "1.0.0.0");
}

TEST_F(TraductionsTest, SingletonCreeSurLeThreadPrincipal) {
  TSingletonDictionnaireTraductions::Finaliser();
  TSingletonDictionnaireTraductions::DefinirThreadPrincipal();
  const THandleModule M = Installer();
  std::string LAutreThread;
  std::thread([&] { LAutreThread = ChargerChaineRessource(M, 64001); }).join();
  EXPECT_EQ(LAutreThread, "Bonjour (table)");
  EXPECT_EQ(ChargerChaineRessource(M, 64001), "Bonjour");
  EXPECT_NO_THROW(VerifierTraductionsChargees());
  std::thread([&] { DefinirLanguesPrefereesThread({0x0809}); LAutreThread = ChargerChaineRessource(M, 64001); }).join();
  EXPECT_EQ(LAutreThread, "Hello");
  TSingletonDictionnaireTraductions::Finaliser();
  TModulesProcessus::Vider();
  EXPECT_THROW(VerifierTraductionsChargees(), Exception);
  TSingletonDictionnaireTraductions::Finaliser();
}

// A fake network layer: answers by URL, digests by a fixed table.
class TTransportEssai : public ITransportMiseAJourModule {
public:
  std::map<std::string, std::string> Reponses;
  std::vector<std::string> Demandes;
  bool Obtenir(const std::string& AUrl, const std::string&, std::string& ACorps) override {
    Demandes.push_back(AUrl);
    const auto I = Reponses.find(AUrl);
    if (I == Reponses.end()) return false;
    ACorps = I->second;
    return true;
  }
  std::string EmpreinteMd5(const std::string& AOctets) override { return AOctets == "ancien" ? "AAAA" : AOctets == "nouveau" ? "BBBB" : "CCCC"; }
};

TEST_F(TraductionsTest, MiseAJourSeulementEnHttpsEtAEmpreinteEgale) {
  const fs::path LFichier = fs::temp_directory_path() / ("qv_module_" + std::to_string(::getpid()) + ".qvr");
  auto LTransport = std::make_shared<TTransportEssai>();
  DefinirTransportMiseAJourModule(LTransport);
  const auto LContenu = [&] {
    std::ifstream F(LFichier, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(F), {}};
  };
  const std::string LUrl = "https://maj.exemple.fr/" + LFichier.filename().string();
  std::ofstream(LFichier, std::ios::binary) << "ancien";
  TModuleDeRessources M(LFichier.string());

  LTransport->Reponses = {{LUrl + ".md5", "AAAA"}, {LUrl, "nouveau"}};
  EXPECT_TRUE(M.MettreAJour("https://maj.exemple.fr/"));
  EXPECT_EQ(LContenu(), "ancien");
  EXPECT_EQ(LTransport->Demandes.size(), 1u);

  LTransport->Reponses = {{LUrl + ".md5", "aaaa"}, {LUrl, "corrompu"}};
  EXPECT_FALSE(M.MettreAJour("https://maj.exemple.fr/"));
  EXPECT_EQ(LContenu(), "ancien");

  LTransport->Reponses = {{LUrl + ".md5", "BBBB\r\n"}, {LUrl, "nouveau"}};
  EXPECT_TRUE(M.MettreAJour("https://maj.exemple.fr/"));
  EXPECT_EQ(LContenu(), "nouveau");

  LTransport->Demandes.clear();
  EXPECT_FALSE(M.MettreAJour("http://maj.exemple.fr/"));
  EXPECT_TRUE(LTransport->Demandes.empty());
  DefinirTransportMiseAJourModule(nullptr);
  fs::remove(LFichier);
}

}  // namespace
}  // namespace qv
