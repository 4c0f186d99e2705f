#include "comm/tcp/BlackListageClientServeur.h"

#include <gtest/gtest.h>

#include <functional>

#include "comm/tcp/BlackListageEssai_test.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/vocabulary/OptionsCommunProduits.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

constexpr int64_t KDebut = 1'000'000'000;

// A black-list on a test clock, set up as level 3 sets it: machines suspended at 300, addresses
// at 3,000, both leaving at 200, after 119 s (address) and 59 s (machine).
class BlackListe {
public:
  BlackListe() : B({DIZ_ServeurHttp, DIZ_ServiceWeb, GAV_ClientEchangeData}, {GAV_Client}, "") {
    B.SetHorloge([this] { return Maintenant; });
    B.SetLimiteBlackListage(EntiteMachine, 300);
    B.SetLimiteBlackListage(EntiteIP, 3000);
    B.SetValeurSortieBlacklistage(EntiteIP, 200);
    B.SetValeurSortieBlacklistage(EntiteMachine, 200);
    B.SetDelaiSortieBlackList(EntiteIP, 119'000);
    B.SetDelaiSortieBlackList(EntiteMachine, 59'000);
    B.SetDelaiDePermanenceDansLaBlackListe(1'860'000);
    B.DeclarerEvenement("Machine", true, false, 0, 0);
    B.DeclarerEvenement("IP", false, true, 0, 0);
    B.DeclarerEvenement("Les deux", true, true, 0, 0);
  }
  // A malus (AMalus > 0) or a bonus of APoints through an event declared for that.
  void Points(const std::string& AEvenement, const std::string& AIp, const std::string& AMachine, int32_t APoints) {
    B.DeclarerEvenement(AEvenement, AEvenement != "IP", AEvenement != "Machine", APoints > 0 ? APoints : 0,
                        APoints < 0 ? -APoints : 0);
    B.EnregistrerResultatEvenement(AEvenement, AIp, AMachine, APoints > 0, "raison");
  }
  TypeIPPosteConnecte Enregistrement(const std::string& AIp, const std::string& AMachine) {
    for (const TypeIPPosteConnecte& L : B.ListeIPPostesConnectes())
      if (L.IP == TypeAdresseIP::FromString(AIp) && L.IdentifiantMachine == AMachine) return L;
    ADD_FAILURE() << "pas d'enregistrement " << AIp << " " << AMachine;
    return {};
  }
  bool Autorise(const std::string& AIp, const std::string& AMachine = {}) {
    int64_t LDelai = 0;
    return B.AutoriserEvenement(AIp, AMachine, LDelai);
  }

  int64_t Maintenant = KDebut;
  TBlackListageClientServeur B;
};

struct TypeCas {
  const char* Nom;
  std::function<void(BlackListe&)> Verifier;
};

const TypeCas KCas[] = {
    {"250 puis 100 sur 300 : suspendu une fois, plus rien ne change ensuite",
     [](BlackListe& T) {
       T.Points("Machine", "10.0.0.1", "poste", 250);
       EXPECT_FALSE(T.Enregistrement("10.0.0.1", "poste").EnBlackListe);
       T.Maintenant += 1000;
       T.Points("Machine", "10.0.0.1", "poste", 100);
       TypeIPPosteConnecte L = T.Enregistrement("10.0.0.1", "poste");
       EXPECT_TRUE(L.EnBlackListe);
       EXPECT_EQ(L.PointBlackList, 350u);
       EXPECT_EQ(L.NombreSuspension, 1u);
       EXPECT_EQ(L.TickcountDernierEvenement, KDebut + 1000);
       T.Maintenant += 1000;
       T.Points("Machine", "10.0.0.1", "poste", 100);
       T.Points("Machine", "10.0.0.1", "poste", -50);
       L = T.Enregistrement("10.0.0.1", "poste");
       EXPECT_EQ(L.PointBlackList, 350u);
       EXPECT_EQ(L.NombreSuspension, 1u);
       EXPECT_EQ(L.TickcountDernierEvenement, KDebut + 1000);
       EXPECT_FALSE(T.Autorise("10.0.0.1", "poste"));
       EXPECT_TRUE(T.Autorise("10.0.0.1", "autre"));
     }},
    {"un bonus de 5 sur 3 points laisse 0",
     [](BlackListe& T) {
       T.Points("IP", "10.0.0.2", "", 3);
       T.Points("IP", "10.0.0.2", "", -5);
       EXPECT_EQ(T.Enregistrement("10.0.0.2", "").PointBlackList, 0u);
     }},
    {"au bout du délai le poste sort avec la valeur de sortie et son adresse reçoit le bonus",
     [](BlackListe& T) {
       T.Points("Les deux", "10.0.0.3", "poste", 400);
       ASSERT_TRUE(T.Enregistrement("10.0.0.3", "poste").EnBlackListe);
       EXPECT_EQ(T.Enregistrement("10.0.0.3", "").PointBlackList, 400u);
       T.Maintenant += 59'000;
       EXPECT_FALSE(T.Autorise("10.0.0.3", "poste"));
       T.Maintenant += 1;
       EXPECT_TRUE(T.Autorise("10.0.0.3", "poste"));
       const TypeIPPosteConnecte L = T.Enregistrement("10.0.0.3", "poste");
       EXPECT_FALSE(L.EnBlackListe);
       EXPECT_EQ(L.PointBlackList, 200u);
       EXPECT_EQ(L.TickcountDernierEvenement, T.Maintenant);
       EXPECT_EQ(T.Enregistrement("10.0.0.3", "").PointBlackList, 200u);
     }},
    {"une adresse privilégiée passe, son poste suspendu reste refusé",
     [](BlackListe& T) {
       T.Points("Machine", "10.0.0.4", "poste", 300);
       T.B.AutorisationIP(TypeAdresseIP::FromString("10.0.0.0/24"), ParametreSecurite_AdressePrivilegiee);
       T.B.AutorisationIP(TypeAdresseIP::FromString("10.0.0.4"), ParametreSecurite_AdresseInterdite);
       EXPECT_TRUE(T.Autorise("10.0.0.4"));
       EXPECT_FALSE(T.Autorise("10.0.0.4", "poste"));
       EXPECT_TRUE(T.Autorise("10.0.0.4", "autre"));
       // Without machine mode, the workstation is not looked at.
       T.B.SetModeBlackListageMachine(false);
       EXPECT_TRUE(T.Autorise("10.0.0.4", "poste"));
     }},
    {"sans adresse autorisée ni privilégiée, le mode par autorisation refuse la mise en service",
     [](BlackListe& T) {
       EXPECT_NO_THROW(T.B.ControlerParametresAvantActivation({}));
       T.B.SetGererParInterdiction(false);
       T.B.AutorisationIP(TypeAdresseIP::FromString("10.0.0.5"), ParametreSecurite_AdresseInterdite);
       try {
         T.B.ControlerParametresAvantActivation({});
         ADD_FAILURE() << "pas d'exception";
       } catch (const EErreurMiseEnServiceParametresSecuriteIncorrects& E) {
         EXPECT_STREQ(E.what(), "Aucune adresse n'est autorisée. Vérifier les paramètres de sécurité.");
       }
       EXPECT_FALSE(T.Autorise("10.0.0.9"));
       T.B.AutorisationIP(TypeAdresseIP::FromString("10.0.0.9"), ParametreSecurite_AdressePrivilegiee);
       EXPECT_NO_THROW(T.B.ControlerParametresAvantActivation({}));
       EXPECT_TRUE(T.Autorise("10.0.0.9"));
       EXPECT_FALSE(T.Autorise("10.0.0.8"));
     }},
    {"un /8 après un /16 du même genre le remplace, un /16 après un /8 n'ajoute rien",
     [](BlackListe& T) {
       auto& R = T.B.TableAdresseIPGenre();
       R.Ajouter(ParametreSecurite_AdresseInterdite, TypeAdresseIP::FromString("10.1.0.0/16"));
       R.Ajouter(ParametreSecurite_AdresseControlee, TypeAdresseIP::FromString("10.1.0.0/16"));
       R.Ajouter(ParametreSecurite_AdresseInterdite, TypeAdresseIP::FromString("10.0.0.0/8"));
       EXPECT_EQ(R.NombreArticles(), 2u);
       R.Ajouter(ParametreSecurite_AdresseInterdite, TypeAdresseIP::FromString("10.1.0.0/16"));
       EXPECT_EQ(R.NombreArticles(), 2u);
       EXPECT_TRUE(R.Contient(ParametreSecurite_AdresseInterdite, TypeAdresseIP::FromString("10.200.3.4")));
       EXPECT_FALSE(R.Contient(ParametreSecurite_AdresseInterdite, TypeAdresseIP::FromString("11.0.0.0")));
       EXPECT_TRUE(R.Contient(ParametreSecurite_AdresseControlee, TypeAdresseIP::FromString("10.1.255.255")));
       EXPECT_FALSE(R.Contient(ParametreSecurite_AdresseControlee, TypeAdresseIP::FromString("10.2.0.0")));
       EXPECT_FALSE(T.Autorise("10.9.9.9"));
       // A range is cut into the blocks that cover it.
       R.AjouterPlage(ParametreSecurite_AdresseRelais, TypeAdresseIP::FromString("192.168.0.5"),
                      TypeAdresseIP::FromString("192.168.0.20"));
       EXPECT_FALSE(R.Contient(ParametreSecurite_AdresseRelais, TypeAdresseIP::FromString("192.168.0.4")));
       EXPECT_TRUE(R.Contient(ParametreSecurite_AdresseRelais, TypeAdresseIP::FromString("192.168.0.5")));
       EXPECT_TRUE(R.Contient(ParametreSecurite_AdresseRelais, TypeAdresseIP::FromString("192.168.0.20")));
       EXPECT_FALSE(R.Contient(ParametreSecurite_AdresseRelais, TypeAdresseIP::FromString("192.168.0.21")));
     }},
    {"filtrage : une application de service web ne vient que d'une adresse de ce genre",
     [](BlackListe& T) {
       EXPECT_TRUE(T.B.ConnexionClientDuGenreAutorisee(DIZ_ServiceWeb, "10.0.0.6"));
       T.B.SetFiltrageDesApplications(true);
       EXPECT_FALSE(T.B.ConnexionClientDuGenreAutorisee(DIZ_ServiceWeb, "10.0.0.6"));
       EXPECT_FALSE(T.B.ConnexionClientDuGenreAutorisee(DIZ_AdminServiceWeb, "10.0.0.6"));
       T.B.AutorisationIP(TypeAdresseIP::FromString("10.0.0.6"), ParametreSecurite_AdresseServiceWeb);
       EXPECT_TRUE(T.B.ConnexionClientDuGenreAutorisee(DIZ_ServiceWeb, "10.0.0.6"));
       // A client is refused from the web service's address once the pair is prohibited.
       EXPECT_TRUE(T.B.ConnexionClientDuGenreAutorisee(GAV_Client, "10.0.0.6"));
       T.B.InterdireApplication(ParametreSecurite_AdresseServiceWeb, ParametreSecurite_AdresseClient);
       EXPECT_EQ(T.B.InterdictionApplication().FValeur, 64u);
       EXPECT_FALSE(T.B.ConnexionClientDuGenreAutorisee(GAV_Client, "10.0.0.6"));
       EXPECT_TRUE(T.B.ConnexionClientDuGenreAutorisee(GAV_Client, "10.0.0.7"));
       EXPECT_TRUE(T.B.ConnexionClientDuGenreAutorisee(DIZ_AdminControleur, "10.0.0.7"));
       EXPECT_FALSE(T.B.ConnexionClientDuGenreAutorisee(DIZ_Monoposte, "10.0.0.7"));
     }},
    {"une adresse vide est admise pour toutes les applications",
     [](BlackListe& T) {
       T.B.SetFiltrageDesApplications(true);
       for (TypeGenreApplicationVexor G : {DIZ_Monoposte, GAV_Client, DIZ_ServiceWeb, GAV_Indefini, DIZ_Surveillant})
         EXPECT_TRUE(T.B.ConnexionClientDuGenreAutorisee(G, ""));
     }},
    {"le 501e enregistrement fait partir aussitôt le plus ancien, quel que soit son âge",
     [](BlackListe& T) {
       T.B.SetLimiteNombreEnregistrementBlackList(500);
       for (int I = 0; I < 501; ++I) {
         T.Maintenant = KDebut + I;
         T.Points("IP", "172.16." + std::to_string(I / 256) + "." + std::to_string(I % 256), "", 1);
       }
       const auto L = T.B.ListeIPPostesConnectes();
       EXPECT_EQ(L.size(), 500u);
       for (const TypeIPPosteConnecte& P : L) EXPECT_NE(P.IP.EnChaine(), "172.16.0.0");
     }},
    {"un flot de 1 000 postes ne fait pas sortir une suspension",
     [](BlackListe& T) {
       T.B.SetLimiteNombreEnregistrementBlackList(500);
       T.Points("Machine", "10.0.0.10", "victime", 300);
       for (int I = 0; I < 1000; ++I) {
         T.Maintenant = KDebut + 1 + I;
         T.Points("Machine", "10.0.0.11", "poste-" + std::to_string(I), 0);
       }
       EXPECT_LE(T.B.ListeIPPostesConnectes().size(), 501u);
       EXPECT_TRUE(T.Enregistrement("10.0.0.10", "victime").EnBlackListe);
       EXPECT_FALSE(T.Autorise("10.0.0.10", "victime"));
     }},
    {"la purge retire les anciens et libère les suspensions échues",
     [](BlackListe& T) {
       T.Points("IP", "10.0.0.12", "", 5);
       T.Maintenant += 1000;
       T.Points("IP", "10.0.0.13", "", 3000);
       T.Maintenant += 1'860'001 - 1000;
       T.B.PurgerBlackList();
       const auto L = T.B.ListeIPPostesConnectes();
       ASSERT_EQ(L.size(), 1u);
       EXPECT_EQ(L[0].IP.EnChaine(), "10.0.0.13");
       EXPECT_FALSE(L[0].EnBlackListe);
       EXPECT_EQ(L[0].PointBlackList, 200u);
     }},
};

TEST(BlackListageClientServeur, CasLimites) {
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    BlackListe T;
    C.Verifier(T);
  }
}

// The event journal hears of every suspension and release, with the entity it concerns.
TEST(BlackListageClientServeur, EvenementsDeSecurite) {
  auto* LJournal = Creer<test::TJournalEvenementsEssai>();
  TRef<IAdminJournalEvenement> LRef = InterfaceDe<IAdminJournalEvenement>(LJournal);
  TSingletonDictionnaireExtensions::AjouterExtensions({IAdminJournalEvenement::IID}, LRef);
  {
    BlackListe T;
    T.Points("Les deux", "10.0.0.1", "poste", 400);
    T.Maintenant += 60'000;
    EXPECT_TRUE(T.Autorise("10.0.0.1", "poste"));
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
  EXPECT_EQ(LJournal->Entrees.size(), 2u);
  const std::vector<std::string> LAttendu{
      "SECURITE|1|Blacklistage - raison (ceci concerne la session poste à l'adresse IP 10.0.0.1)",
      "SECURITE|1|Déblacklistage - Délai de blacklistage dépassé (ceci concerne la session poste à l'adresse IP 10.0.0.1)"};
  EXPECT_EQ(LJournal->Entrees, LAttendu);
}

TEST(BlackListageClientServeur, TableHtml) {
  BlackListe T;
  T.Points("Machine", "10.0.0.1", "<poste>", 300);
  T.Points("IP", "10.0.0.2", "", 7);
  const std::string L = T.B.ProduireChainePourAffichageHTMLBlackListIP();
  EXPECT_EQ(L.find("<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center><TD class=titre width=74px>Heure</TD>"), 0u);
  EXPECT_NE(L.find("<TD class=contenu>10.0.0.1 - &lt;poste&gt;</TD><TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>"
                   "<TD align=\"center\" class=contenu>1</TD><TD align=\"center\" class=contenuborddroit>300</TD></TR>"),
            std::string::npos);
  EXPECT_NE(L.find("<TD class=contenu>10.0.0.2</TD><TD class=contenu>&nbsp;</TD>"), std::string::npos);
  EXPECT_EQ(L.substr(L.size() - 8), "</TABLE>");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The trace lines go to "BlacklistageServeur.log" of the journals folder, only while the
// option asks for them.
TEST(BlackListageClientServeur, TraceSousOption) {
  test::TDossierTemporaireEssai D;
  {
    TBlackListageClientServeur B({}, {}, D.Chemin().string());
    B.SetLimiteBlackListage(EntiteIP, 10);
    B.DeclarerEvenement("E", false, true, 4, 0);
    B.EnregistrerResultatEvenement("E", "10.0.0.1", "", true, "r");
    GOptionsCommunProduits.ActiverTraceBlacklistage = true;
    B.EnregistrerResultatEvenement("E", "10.0.0.1", "", true, "r");
    GOptionsCommunProduits.ActiverTraceBlacklistage = false;
  }
  const std::string L = test::LireFichier(D / "BlacklistageServeur.log");
  EXPECT_NE(L.find(" : Suite à \"E\", on a appliqué un malus de 4 sur l'IP \"10.0.0.1 - \". Cette entité n'est pas suspendue. "
                   "Son nombre de points de blacklistage est de 8."),
            std::string::npos);
  EXPECT_EQ(L.find("\n"), L.size() - 1);
}

}  // namespace
}  // namespace qv
