// The stored forms of the data servers and their neighbours: the run-time section streamed
// after the count checks, hand-written records of the layouts before 8.0.3 and of a users
// base older than 4 whose server profiles become data servers, and the notifications of
// older files.
#include <gtest/gtest.h>

#include "core/serialisation/OutilExterne_test.h"
#include "core/serialisation/Resultat.h"
#include "model/records/ConvertisseursVersion.h"
#include "users/base/BaseUTIEssai_test.h"

namespace qv {
namespace {

using namespace essai_uti;


std::string Controles(const TypeOctets& A) {
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ParcoursFichierBase_test.py";
  return test::ExecuterCommande("python3 " + LScript + " controles", std::string(A.begin(), A.end()));
}

uint32_t Serveur(TBaseUTIEssai& E, const std::string& ANom) {
  TypeServeurDonnees L;
  E.T().ServeursDonnees()->InitialiserArticle(L);
  L.GUID = ANom;
  L.NomSysteme = ANom;
  return E.T().ServeursDonnees()->Ajouter(L);
}

uint32_t Secondaire(TBaseUTIEssai& E, const std::string& ANom, uint32_t AServeur) {
  TypeServeurSecondaire L;
  E.T().ServeursSecondaires()->InitialiserArticle(L);
  L.GUID = ANom;
  L.NomPublie = ANom;
  L.NumeroServeurDonnees = AServeur;
  return E.T().ServeursSecondaires()->Ajouter(L);
}

template <class T>
void DonnerEtat(TXiClientServeur<T>& ATable, uint32_t ANumero, TypeEtatServeur AEtat, const TGUID& AUtilisePar) {
  T L = ATable.GetArticle(ANumero);
  L.Etat = AEtat;
  L.UtilisePar = AUtilisePar;
  ATable.TCustomXi::ModifierArticle(ANumero, &L);
}

class ServeursStockes : public ::testing::Test {
protected:
  std::string Nom(const std::string& A) const { return FDossier.Nom(A); }
  TDossierEssai FDossier{"qv_uti_serveurs_"};
};

TEST_F(ServeursStockes, SectionDEtatEcritePuisRelue) {
  TBaseUTIEssai E;
  ASSERT_FALSE(E.CreerBase(Nom("etat")));
  // Without articles: only the markers and the counts.
  const TypeOctets LVide = Ecrire([&](IFormatter& F) { E.B().EcrireControlesServeurs(F); });
  EXPECT_EQ(LVide, (TypeOctets{4, 3, 2, 1, 0, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Controles(LVide), "{\"ServeurDonnees\": [], \"ServeurSecondaire\": []}\n");

  const TGUID G1 = TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  const TGUID G2 = TGUID::De("{F0E1D2C3-B4A5-9687-7869-5A4B3C2D1E0F}");
  TXiServeurDonnees& S = *E.T().ServeursDonnees();
  TXiServeurSecondaire& SS = *E.T().ServeursSecondaires();
  const uint32_t A = Serveur(E, "A"), B = Serveur(E, "B"), C = Serveur(E, "C");
  const uint32_t X = Secondaire(E, "X", A), Y = Secondaire(E, "Y", C);
  DonnerEtat(S, A, ES_EnService, G1);
  DonnerEtat(S, C, ES_Lance, G2);
  DonnerEtat(SS, Y, ES_EnService, G2);
  const TypeOctets LEtats = Ecrire([&](IFormatter& F) { E.B().EcrireControlesServeurs(F); });
  const std::string LAttendu = "{\"ServeurDonnees\": [[" + std::to_string(S.IdentDeNumero(A)) +
                               ", 2, \"33221100554477668899aabbccddeeff\"], [" + std::to_string(S.IdentDeNumero(B)) +
                               ", 0, \"00000000000000000000000000000000\"], [" + std::to_string(S.IdentDeNumero(C)) +
                               ", 1, \"c3d2e1f0a5b4879678695a4b3c2d1e0f\"]], \"ServeurSecondaire\": [[" +
                               std::to_string(SS.IdentDeNumero(X)) + ", 0, \"00000000000000000000000000000000\"], [" +
                               std::to_string(SS.IdentDeNumero(Y)) + ", 2, \"c3d2e1f0a5b4879678695a4b3c2d1e0f\"]]}\n";
  EXPECT_EQ(Controles(LEtats), LAttendu);

  // Read back over stopped servers: every state and user comes back.
  for (uint32_t N : {A, B, C}) DonnerEtat(S, N, ES_Arrete, TGUID{});
  DonnerEtat(SS, Y, ES_Arrete, TGUID{});
  Lire(LEtats, [&](IFormatter& F) { E.B().LireControlesServeurs(F); });
  EXPECT_EQ(S.GetArticle(A).Etat, ES_EnService);
  EXPECT_EQ(S.GetArticle(A).UtilisePar, G1);
  EXPECT_EQ(S.GetArticle(B).Etat, ES_Arrete);
  EXPECT_EQ(S.GetArticle(C).Etat, ES_Lance);
  EXPECT_EQ(S.GetArticle(C).UtilisePar, G2);
  EXPECT_EQ(SS.GetArticle(X).Etat, ES_Arrete);
  EXPECT_EQ(SS.GetArticle(Y).Etat, ES_EnService);

  // A table that gained an article since: the count check refuses.
  Secondaire(E, "Z", B);
  try {
    Lire(LEtats, [&](IFormatter& F) { E.B().LireControlesServeurs(F); });
    FAIL();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), "décalage entre nombre d'articles");
  }
}

TEST_F(ServeursStockes, EntreeInconnueEtEtatHorsTypeNeDecalentRien) {
  TBaseUTIEssai E;
  ASSERT_FALSE(E.CreerBase(Nom("inconnue")));
  TXiServeurDonnees& S = *E.T().ServeursDonnees();
  const uint32_t A = Serveur(E, "A"), B = Serveur(E, "B");
  const TGUID G = TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  DonnerEtat(S, A, ES_Lance, G);
  TEcrivainBrut L;
  // An ident of no article first, then B with a state beyond the enumeration.
  L.U32(0x01020304).U32(2).U32(999).U32(2).Brut(&G, 16).U32(S.IdentDeNumero(B)).U32(7).Brut(&G, 16);
  L.U32(0x01020304).U32(0);
  Lire(L.Octets(), [&](IFormatter& F) { E.B().LireControlesServeurs(F); });
  EXPECT_EQ(S.GetArticle(A).Etat, ES_Lance);
  EXPECT_EQ(S.GetArticle(B).Etat, ES_Arrete);
  EXPECT_EQ(S.GetArticle(B).UtilisePar, G);
  // A truncated section raises, it never reads past its bytes.
  TypeOctets LTronque = L.Octets();
  LTronque.resize(20);
  EXPECT_THROW(Lire(LTronque, [&](IFormatter& F) { E.B().LireControlesServeurs(F); }), std::exception);
}

// Publication parameters of the first form: the ports as texts.
TEcrivainBrut& ParametresV1(TEcrivainBrut& L, const std::string& APort) {
  return L.Texte("0.0.0.0").Texte(APort).Texte("127.0.0.1").Texte(APort).U8(1).Texte("racine").U32(1).Texte("10.0.0.9")
      .Texte("POSTE").Texte("qv.exemple.fr").Texte(APort).Double(45000);
}

TEST_F(ServeursStockes, Avant_8_0_3PortsConvertisEtFormeCourante) {
  struct TypeCas {
    const char* Texte;
    uint16_t Port;
  } const KCas[] = {{"8080", 8080}, {"", 0}, {"8x", 0}, {"70000", 4464}};
  TBaseUTIEssai E;
  E.PreparerLecture(TypeVersion::Create({8, 0, 2}));
  std::vector<TypeOctets> LServeurs, LSecondaires;
  for (size_t I = 0; I < std::size(KCas); ++I) {
    TEcrivainBrut L;
    L.U32(static_cast<uint32_t>(I + 1)).Texte("{G" + std::to_string(I) + "}").Texte("S" + std::to_string(I)).Texte("").Texte("b.qvb");
    LServeurs.push_back(ParametresV1(L, KCas[I].Texte).Octets());
    TEcrivainBrut LS;
    LS.U32(static_cast<uint32_t>(I + 1)).Texte("{H" + std::to_string(I) + "}").Texte("Web").U8(static_cast<uint8_t>(I)).U32(1);
    LSecondaires.push_back(ParametresV1(LS, KCas[I].Texte).Octets());
  }
  TRef<IResultat> R = LireTableNotee(E, "ServeurDonnees", DonneesTable(4, LServeurs));
  ASSERT_FALSE(R) << Texte(R);
  R = LireTableNotee(E, "ServeurSecondaire", DonneesTable(4, LSecondaires));
  ASSERT_FALSE(R) << Texte(R);
  TXiServeurDonnees& S = *E.T().ServeursDonnees();
  TXiServeurSecondaire& SS = *E.T().ServeursSecondaires();
  ASSERT_EQ(S.NombreArticles(), std::size(KCas));
  ASSERT_EQ(SS.NombreArticles(), std::size(KCas));
  for (size_t I = 0; I < std::size(KCas); ++I) {
    SCOPED_TRACE(KCas[I].Texte);
    const TypeServeurDonnees& L = S.ArticleExistant(S.NumeroDeIdent(static_cast<uint32_t>(I + 1)));
    EXPECT_EQ(L.ParametresPublication.PortTcpEcoute, KCas[I].Port);
    EXPECT_EQ(L.ParametresPublication.PortTcpAdmin, KCas[I].Port);
    EXPECT_EQ(L.ParametresPublication.PortTcpPublic, KCas[I].Port);
    EXPECT_EQ(L.ParametresPublication.AdressesIPLocale, std::vector<std::string>{"10.0.0.9"});
    EXPECT_EQ(L.Etat, ES_Arrete);
    EXPECT_TRUE(L.UtilisePar.EstNul());
    EXPECT_TRUE(L.Synchronise);
    const TypeServeurSecondaire& LS = SS.ArticleExistant(SS.NumeroDeIdent(static_cast<uint32_t>(I + 1)));
    EXPECT_EQ(LS.ParametresPublication.PortTcpEcoute, KCas[I].Port);
    EXPECT_EQ(LS.Genre, static_cast<TypeGenreServeurSecondaire>(I));
    EXPECT_EQ(LS.NumeroServeurDonnees, S.NumeroDeIdent(1));
    EXPECT_EQ(LS.Etat, ES_Arrete);
  }
  // The older form cannot write; the current form of a new base writes the ports as numbers.
  TZudXiBaseUtilisateurs& LAncienne = *E.B().Stockee("ServeurDonnees");
  const uint32_t LQuatrieme = S.NumeroDeIdent(4);
  EXPECT_TRUE(LAncienne.ConvertirVersStocke(&S.ArticleExistant(LQuatrieme), LAncienne.Conteneur().AdresseValeur(), 1, LQuatrieme));
  TBaseUTIEssai LCourante;
  ASSERT_FALSE(LCourante.CreerBase(Nom("courante")));
  TZudXiBaseUtilisateurs& LStockee = *LCourante.B().Stockee("ServeurDonnees");
  ASSERT_FALSE(LStockee.ConvertirVersStocke(&S.ArticleExistant(LQuatrieme), LStockee.Conteneur().AdresseValeur(), 1, 0));
  const TypeOctets LEcrit = Ecrire([&](IFormatter& F) { LStockee.EcrireArticleStocke(F, nullptr, LStockee.Conteneur()); });
  TEcrivainBrut LAttendu;
  LAttendu.U32(4).Texte("{G3}").Texte("S3").Texte("").Texte("b.qvb").Texte("0.0.0.0").U16(4464).Texte("127.0.0.1").U16(4464)
      .U8(1).Texte("racine").U32(1).Texte("10.0.0.9").Texte("POSTE").Texte("qv.exemple.fr").U16(4464).Double(45000);
  EXPECT_EQ(LEcrit, LAttendu.Octets());
  // The older forms stream their count checks without run-time section.
  const TypeOctets LEtats = Ecrire([&](IFormatter& F) { E.B().EcrireControlesServeurs(F); });
  EXPECT_EQ(LEtats, (TypeOctets{4, 3, 2, 1, 4, 0, 0, 0, 4, 3, 2, 1, 4, 0, 0, 0}));
}

// A users base of version 3: profiles "A" (ident 11), "B" (12) and "A" again (13), and one
// assignment per profile.
class BaseVersion3 : public ServeursStockes {
protected:
  void Preparer(bool AAvecTraducteur) {
    E.PreparerLecture(TypeVersion::Create({3, 5}));
    if (!AAvecTraducteur) E.B().Convertisseurs()->Supprimer(KTranslateurProfilServeur);
    FUtilisateur = E.Utilisateur("jdupont");
    TypeGroupeUtilisateurs G;
    G.Nom = "Profs";
    FGroupe = E.T().Groupes()->Ajouter(G);
  }
  TRef<IResultat> LireProfils() {
    std::vector<TypeOctets> L;
    for (auto [LIdent, LNom, LPort, LPoste] : {std::tuple{11u, "A", "8080", "PC-A"}, std::tuple{12u, "B", "8x", "PC-B"},
                                               std::tuple{13u, "A", "9090", "PC-C"}}) {
      TEcrivainBrut P;
      P.U32(LIdent).Texte(LNom).Texte(LPort).Texte("base.qvb").Texte(LPoste).U32(0x0100007F).U8(1).U8(0);
      L.push_back(P.Octets());
    }
    return LireTableNotee(E, "ProfilServeur", DonneesTable(13, L));
  }
  TRef<IResultat> LireAffectations() {
    std::vector<TypeOctets> L;
    const uint32_t LIdentUtilisateur = E.T().Utilisateurs()->IdentDeNumero(FUtilisateur);
    const uint32_t LIdentGroupe = E.T().Groupes()->IdentDeNumero(FGroupe);
    for (uint32_t I = 0; I < 3; ++I) {
      TEcrivainBrut A;
      A.U32(I + 1).U32(11 + I).U32(LIdentUtilisateur).U32(LIdentGroupe);
      L.push_back(A.Octets());
    }
    return LireTableNotee(E, "AffectationUtilisateur", DonneesTable(3, L));
  }
  TBaseUTIEssai E;
  uint32_t FUtilisateur = 0, FGroupe = 0;
};

TEST_F(BaseVersion3, ProfilsDevenusServeursEtAffectationsDeplacees) {
  Preparer(true);
  ASSERT_NE(E.B().Stockee("ProfilServeur"), nullptr);
  EXPECT_EQ(E.B().Stockee("ModeleServeurDonnees"), nullptr);
  EXPECT_EQ(E.B().Stockee("ModeleAffectationUtilisateur"), nullptr);
  TRef<IResultat> R = LireProfils();
  EXPECT_FALSE(R) << Texte(R);
  TXiServeurDonnees& S = *E.T().ServeursDonnees();
  ASSERT_EQ(S.NombreArticles(), 2u);
  const uint32_t A = S.NumeroServeurDonneesDeNomSysteme("A"), B = S.NumeroServeurDonneesDeNomSysteme("B");
  ASSERT_NE(A, 0u);
  ASSERT_NE(B, 0u);
  const TypeServeurDonnees &LA = S.GetArticle(A), &LB = S.GetArticle(B);
  EXPECT_EQ(LA.NomPublie, "A");
  EXPECT_EQ(LA.ParametresPublication.PortTcpEcoute, 8080);
  EXPECT_EQ(LA.ParametresPublication.NomMachineLocal, "PC-A");
  EXPECT_EQ(LB.ParametresPublication.PortTcpEcoute, 0);
  EXPECT_EQ(LB.ParametresPublication.NomMachineLocal, "PC-B");
  EXPECT_TRUE(TGUID::Lire(LA.GUID).has_value()) << LA.GUID;
  EXPECT_NE(LA.GUID, LB.GUID);

  R = LireAffectations();
  TXiAffectationUtilisateur& T = *E.T().Affectations();
  TypeAffectationUtilisateur L;
  EXPECT_NE(T.ChercherAffectation(FUtilisateur, A, L), 0u);
  EXPECT_EQ(L.NumeroGroupeUtilisateurs, FGroupe);
  EXPECT_NE(T.ChercherAffectation(FUtilisateur, B, L), 0u);
  // The third profile gave no data server: its assignment names none.
  EXPECT_NE(Texte(R).find("IDENT = 0"), std::string::npos) << Texte(R);
}

TEST_F(BaseVersion3, SansTraducteurAucuneAffectation) {
  Preparer(false);
  TRef<IResultat> R = LireAffectations();
  EXPECT_FALSE(R) << Texte(R);
  EXPECT_EQ(E.T().Affectations()->NombreArticles(), 0u);
}

TEST_F(BaseVersion3, ServeurCourantDefiniGardeLeSienSeulement) {
  Preparer(true);
  TXiServeurDonnees& S = *E.T().ServeursDonnees();
  S.SetServeurDonneesCourantDefini(true);
  const uint32_t LUnique = Serveur(E, "MonoServeur");
  S.SetNumeroServeurDonneesCourant(LUnique);
  TRef<IResultat> R = LireProfils();
  EXPECT_FALSE(R) << Texte(R);
  EXPECT_EQ(S.NombreArticles(), 1u);
  EXPECT_FALSE(E.B().Convertisseurs()->ContainsKey(KTranslateurProfilServeur));
  LireAffectations();
  EXPECT_EQ(E.T().Affectations()->NombreArticles(), 0u);
}

TEST_F(ServeursStockes, GuidRefuseSeizeFoisNeBouclePas) {
  TBaseUTIEssai E;
  E.PreparerLecture(TypeVersion::Create({3, 0, 0}));
  // A data server of that system name already exists: the profile gives none at once.
  Serveur(E, "A");
  TEcrivainBrut P;
  P.U32(5).Texte("A").Texte("1").Texte("").Texte("").U32(0).U8(0).U8(0);
  TRef<IResultat> R = LireTableNotee(E, "ProfilServeur", DonneesTable(5, {P.Octets()}));
  EXPECT_FALSE(R) << Texte(R);
  EXPECT_EQ(E.T().ServeursDonnees()->NombreArticles(), 1u);
  EXPECT_EQ(E.B().Convertisseurs()->Translater(KTranslateurProfilServeur, 5), 0u);
}

TEST_F(ServeursStockes, FormesSelonLaVersion) {
  struct TypeCas {
    TypeVersion Version;
    const char* Table;
    const char* Classe;
  } const KCas[] = {
      {TypeVersion::Create({8, 0, 2, 9}), "ServeurDonnees", "TZudServeurDonneesAvant_8_0_3"},
      {TypeVersion::Create({8, 0, 3}), "ServeurDonnees", "TZudServeurDonnees"},
      {TypeVersion::Create({8, 0, 2}), "ServeurSecondaire", "TZudServeurSecondaireAvant_8_0_3"},
      {TypeVersion::Create({3, 9, 9}), "ProfilServeur", "TZudProfilServeurAvant_4_0_0"},
      {TypeVersion::Create({4}), "ProfilServeur", ""},
      {TypeVersion::Create({3, 9}), "AffectationUtilisateur", "TZudAffectationUtilisateurAvant_4_0_0"},
      {TypeVersion::Create({4, 0, 0}), "AffectationUtilisateur", "TZudAffectationUtilisateur"},
      {TypeVersion::Create({4}), "ModeleServeurDonnees", "TZudModeleServeurDonnees"},
      {TypeVersion::Create({3, 5}), "UTILISATEURSERVEURDONNEES", "TZudUtilisateurServeurDonnees"},
      {TypeVersion::Create({8, 0, 5}), "NOTIFICATIONAPPLICATIVE", "TZudNotificationApplicativeUTIAvant_8_0_6"},
      {TypeVersion::Create({8, 0, 6}), "NOTIFICATIONAPPLICATIVE", "TZudNotificationApplicativeUTI"},
      {TypeVersion::Create({7, 0, 1}), "CIBLENOTIFICATIONAPPLICATIVE", ""},
      {TypeVersion::Create({7, 0, 1}), "CONTEXTENOTIFICATIONAPPLICATIVE", ""},
      {TypeVersion::Create({8, 0, 0, 0}), "CONTEXTENOTIFICATIONAPPLICATIVE", "TZudContexteNotificationApplicative"},
      {TypeVersion::Create({3, 0, 0}), "CompteExpediteur", "TZudCompteExpediteur"},
      {TypeVersion::Create({3, 0, 0}), "InformationsExpediteur", "TZudInformationsExpediteur"},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Version.EnChaine() + " " + C.Table);
    TBaseUTIEssai E;
    E.PreparerLecture(C.Version);
    TZudXiBaseUtilisateurs* L = E.B().Stockee(C.Table);
    EXPECT_EQ(L ? L->ClassName() : std::string(), C.Classe);
  }
}

TEST_F(ServeursStockes, NotificationsDe8_0_5GardentLeurChiffrement) {
  TBaseUTIEssai E;
  E.PreparerLecture(TypeVersion::Create({8, 0, 5}));
  const TypeChaineChiffree LTitre = E.T().ChiffrerChaine("Alerte");
  const TypeChaineChiffree LMessage = E.T().ChiffrerChaine("Texte");
  TEcrivainBrut L;
  L.U32(1).U8(GNotifApp_Devoir).Octets(LTitre.ValeurChiffree()).Octets(LMessage.ValeurChiffree()).Double(2).Double(1);
  TEcrivainBrut LHors;
  LHors.U32(2).U8(200).Octets(LTitre.ValeurChiffree()).Octets(LMessage.ValeurChiffree()).Double(2).Double(1);
  TRef<IResultat> R = LireTableNotee(E, "NOTIFICATIONAPPLICATIVE", DonneesTable(2, {L.Octets(), LHors.Octets()}));
  ASSERT_FALSE(R) << Texte(R);
  TXiNotificationApplicativeUTI& N = *E.T().NotificationsApplicatives();
  const TypeNotificationApplicativeCP& LLu = N.GetArticle(N.NumeroDeIdent(1));
  EXPECT_EQ(LLu.GenreNotifApp, GNotifApp_Devoir);
  EXPECT_EQ(LLu.Titre.ValeurChiffree(), LTitre.ValeurChiffree());
  EXPECT_EQ(LLu.Message.ValeurChiffree(), LMessage.ValeurChiffree());
  EXPECT_EQ(E.T().DechiffrerChaine(LLu.Titre), "Alerte");
  EXPECT_EQ(LLu.DateExpiration, 2);
  EXPECT_EQ(N.GetArticle(N.NumeroDeIdent(2)).GenreNotifApp, GNotifApp_ModifCours);
}

TEST_F(ServeursStockes, CibleSansNotification) {
  TBaseUTIEssai E;
  ASSERT_FALSE(E.CreerBase(Nom("cible")));
  const uint32_t U = E.Utilisateur("jdupont");
  TEcrivainBrut L;
  L.U32(1).U32(0).U32(E.T().Utilisateurs()->IdentDeNumero(U)).U8(1);
  TRef<IResultat> R = LireTableNotee(E, "CIBLENOTIFICATIONAPPLICATIVE", DonneesTable(1, {L.Octets()}));
  EXPECT_NE(Texte(R).find("IDENT = 0"), std::string::npos) << Texte(R);
}

}  // namespace
}  // namespace qv
