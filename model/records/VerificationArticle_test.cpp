#include "model/records/VerificationArticle.h"

#include <gtest/gtest.h>

#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/OutilExterne_test.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "model/records/BaseEssai_test.h"
#include "model/records/ZudEssai_test.h"
#include "model/records/ZudXiIdentite_test.h"

namespace qv {
namespace {
using namespace essai_base;

// A rule on rooms: at least ten places. Counts its calls; its repair adds AAjout places
// and may raise or delete instead.
class TVerifPlaces : public TVerificationArticle {
public:
  int32_t FAjout = 0;
  bool FTestLeve = false, FCorrectionLeve = false, FCorrectionSupprime = false;
  int32_t FTests = 0, FCorrections = 0;
  TRef<IErreur> Tester(uint32_t ANumero, IOptionsVerification*) override {
    ++FTests;
    if (FTestLeve) throw EArgumentInvalide("test cassé");
    auto* L = static_cast<TTableSalles*>(FXiObj);
    const int32_t LPlaces = L->GetArticle(ANumero).Places;
    return LPlaces >= 10 ? nullptr : GenerationErreurStandard("trop petite", ANumero);
  }
  TRef<IErreur> Corriger(uint32_t ANumero, IOptionsVerification*) override {
    ++FCorrections;
    if (FCorrectionLeve) throw EArgumentInvalide("correction cassée");
    if (FCorrectionSupprime) return SuppressionArticle(ANumero);
    auto* L = static_cast<TTableSalles*>(FXiObj);
    TypeSalle R = L->GetArticle(ANumero);
    R.Places += FAjout;
    return ModificationArticle(ANumero, &R);
  }
};

// A rule on the whole table: no more than one room; its repair does nothing useful.
class TVerifUneSalle : public TVerificationTable {
public:
  int32_t FCorrections = 0;
  TRef<IErreur> Tester(IOptionsVerification*) override {
    return FXiObj->NombreArticles() > 1 ? GenerationErreurStandard("trop de salles", 0) : nullptr;
  }
  TRef<IErreur> Corriger(IOptionsVerification*) override {
    ++FCorrections;
    return InterfaceDe<IErreur>(Creer<TErreur>("rien à faire"));
  }
};

class TVerifSalles : public TVerificateurTable {
public:
  using TVerificateurTable::TVerificateurTable;
};

class TVerifGroupes : public TVerificateurTable {
public:
  using TVerificateurTable::TVerificateurTable;
};

class VerificationArticle : public ::testing::Test {
protected:
  void SetUp() override {
    for (int32_t P : {4, 12, 6}) B.FSalles->Ajouter(TypeSalle{0, P});
    AjouterGroupes();
  }
  // The first and third point at rooms that do not exist (written around the checks).
  void AjouterGroupes() {
    for (uint32_t S : {99u, 2u, 98u}) {
      TypeGroupe G{B.FGroupes->NouvelIdent(), S};
      B.FGroupes->AjouterArticle(&G);
    }
  }
  TVerifPlaces* VerifierPlaces(TVerificateurTable& AVerificateur) {
    auto* L = Creer<TVerifPlaces>();
    AVerificateur.AjouterVerificationArticle(L);
    return L;
  }
  TRef<IErreur> Specifiques(TVerificateurTable& AVerificateur, TypeOptionsVerification AOptions,
                            const std::vector<uint32_t>* AIgnorer = nullptr) {
    return AVerificateur.VerifierSpecifiques(CreerOptionsVerification(AOptions).Get(), nullptr, AIgnorer);
  }

  std::unique_ptr<TBaseEssai, TLibererObjet> FBase{Creer<TBaseEssai>()};
  TBaseEssai& B = *FBase;
  std::unique_ptr<TVerifSalles, TLibererObjet> FSalles{Creer<TVerifSalles>(&B, B.FSalles)};
  std::unique_ptr<TVerifGroupes, TLibererObjet> FGroupes{Creer<TVerifGroupes>(&B, B.FGroupes)};
};

TEST_F(VerificationArticle, OptionsEtRapports) {
  TRapportVerificationListeNumeros LA("cours", B.FSalles), LB("salles", B.FSalles), LA2("cours", B.FSalles);
  TRef<IOptionsVerification> LSans = CreerOptionsVerification(OV_Corriger);
  EXPECT_EQ(LSans->GetOptions(), OV_Corriger);
  EXPECT_EQ(LSans->GetRapport("cours"), nullptr);
  EXPECT_FALSE(LSans->GetArret());

  TRef<IOptionsVerification> LAvec = CreerOptionsVerification(OV_Corriger, {&LA, &LB});
  EXPECT_EQ(LAvec->GetOptions(), OV_Corriger | OV_AvecRapports);
  EXPECT_EQ(LAvec->GetRapport("salles"), &LB);
  EXPECT_THROW(LAvec->GetRapport("inconnu"), Exception);
  EXPECT_THROW(CreerOptionsVerification(0, {&LA, &LA2}), Exception);
}

TEST_F(VerificationArticle, RapportGardeLesArticlesExistantsTriesUneFois) {
  TRapportVerificationListeNumeros L("salles", B.FSalles);
  for (uint32_t N : {3u, 1u, 3u, 7u, 2u}) L.Ajouter(N);
  B.FSalles->Supprimer(std::vector<uint32_t>{3});
  L.Finaliser();
  EXPECT_EQ(L.Numeros(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(VerificationArticle, BouclesDeTestEtDeCorrection) {
  struct Cas {
    const char* Nom;
    TypeOptionsVerification Options;
    int32_t Ajout;
    bool Supprime;
    int32_t Tests, Corrections;
    const char* Texte;
  };
  const Cas LCas[] = {
      {"lecture seule", 0, 0, false, 1, 0, "trop petite"},
      {"correction sans effet: trois tours", OV_Corriger, 0, false, 3, 3,
       "trop petite\r\nModification article effectuée\r\ntrop petite\r\nModification article effectuée\r\n"
       "trop petite\r\nModification article effectuée"},
      {"correction efficace", OV_Corriger, 10, false, 2, 1, "trop petite\r\nModification article effectuée"},
      {"suppression", OV_Corriger, 0, true, 1, 1, "trop petite\r\nSuppression article effectuée"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    B.FSalles->Vider();
    const uint32_t N = B.FSalles->Ajouter(TypeSalle{0, 4});
    TVerifPlaces* V = VerifierPlaces(*FSalles);
    V->FAjout = C.Ajout;
    V->FCorrectionSupprime = C.Supprime;
    TRef<IErreur> R = Specifiques(*FSalles, C.Options);
    ASSERT_TRUE(R);
    EXPECT_EQ(R->GetMessage(), "TVerifPlaces>TTableSalles>" + std::to_string(N) + "> " + C.Texte + "\u00A4");
    EXPECT_EQ(V->FTests, C.Tests);
    EXPECT_EQ(V->FCorrections, C.Corrections);
    FSalles->Initialiser();
  }
}

TEST_F(VerificationArticle, ExceptionsDesVerificationsDeviennentDesTextes) {
  TVerifPlaces* V = VerifierPlaces(*FSalles);
  V->FTestLeve = true;
  TRef<IErreur> R = Specifiques(*FSalles, OV_Corriger);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(),
            "TVerifPlaces>TTableSalles>1> EXCEPTION SUR TEST VÉRIFICATEUR : test cassé\u00A4\r\n"
            "TVerifPlaces>TTableSalles>2> EXCEPTION SUR TEST VÉRIFICATEUR : test cassé\u00A4\r\n"
            "TVerifPlaces>TTableSalles>3> EXCEPTION SUR TEST VÉRIFICATEUR : test cassé\u00A4");
  V->FTestLeve = false;
  V->FCorrectionLeve = true;
  R = Specifiques(*FSalles, OV_Corriger);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(),
            "TVerifPlaces>TTableSalles>1> trop petite\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : correction cassée\u00A4\r\n"
            "TVerifPlaces>TTableSalles>3> trop petite\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : correction cassée\u00A4");
}

TEST_F(VerificationArticle, ArretPremiereErreurUneSeuleEntree) {
  VerifierPlaces(*FSalles);
  auto* LTable = Creer<TVerifUneSalle>();
  FSalles->AjouterVerificationTable(LTable);
  TRef<IOptionsVerification> O = CreerOptionsVerification(OV_ArretPremiereErreur);
  TRef<IErreur> R = FSalles->VerifierSpecifiques(O.Get(), nullptr, nullptr);
  ASSERT_TRUE(R);
  // An independent reading of the entry: four parts separated by ">", closed by U+00A4.
  const std::string LLu = test::ExecuterPython(
      "import sys\n"
      "t = sys.stdin.buffer.read().decode(\"utf-8\")\n"
      "assert t.endswith(\"\\u00a4\") and t.count(\"\\u00a4\") == 1\n"
      "print(\"|\".join(t[:-1].split(\">\", 3)), end=\"\")",
      R->GetMessage());
  EXPECT_EQ(LLu, "TVerifPlaces|TTableSalles|1| trop petite");
}

TEST_F(VerificationArticle, VerificationDeTableBornee) {
  auto* L = Creer<TVerifUneSalle>();
  FSalles->AjouterVerificationTable(L);
  TRef<IErreur> R = Specifiques(*FSalles, OV_Corriger);
  ASSERT_TRUE(R);
  EXPECT_EQ(L->FCorrections, KMaxCorrectionsVerification);
  EXPECT_EQ(R->GetMessage().rfind("trop de salles\r\nrien à faire\r\n", 0), 0u);
  EXPECT_FALSE(Specifiques(*FGroupes, OV_Corriger)) << "a table without checks gives nothing";
}

TEST_F(VerificationArticle, PasseDesReferences) {
  TypeArticlesEnErreur LEnErreur;
  TRef<IErreur> R = FGroupes->VerifierReferencements(CreerOptionsVerification(0).Get(), nullptr, &LEnErreur);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(),
            "---------------------------\r\nTABLE TTableGroupes\r\n---------------------------\r\n"
            "Article numéro 1 : \r\nArticle numéro 3 : \r\n");
  EXPECT_EQ(LEnErreur, (TypeArticlesEnErreur{{"TTableGroupes", {1, 3}}}));

  TRef<IOptionsVerification> LArret = CreerOptionsVerification(OV_ArretPremiereErreur | OV_Corriger);
  FGroupes->DeclarerCorrecteurReference(InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurSuppression>("Salle")));
  R = FGroupes->VerifierReferencements(LArret.Get(), nullptr, nullptr);
  EXPECT_TRUE(LArret->GetArret());
  EXPECT_EQ(R->GetMessage().find("Article numéro 3"), std::string::npos);
  EXPECT_EQ(B.FGroupes->NombreArticles(), 3u) << "no correction once stopped";
  EXPECT_FALSE(FSalles->VerifierReferencements(nullptr, nullptr, nullptr));
}

TEST_F(VerificationArticle, CorrecteursDeReferences) {
  struct Cas {
    const char* Nom;
    bool Suppression;
    uint32_t Restants;
    const char* Compte;
  };
  for (const Cas& C : {Cas{"remise à zéro", false, 3, "Modification article effectuée"},
                       Cas{"suppression", true, 1, "Suppression article effectuée"}}) {
    SCOPED_TRACE(C.Nom);
    B.FGroupes->Vider();
    AjouterGroupes();
    TypeArticlesEnErreur LEnErreur;
    TVerifGroupes* V = Creer<TVerifGroupes>(&B, B.FGroupes);
    std::unique_ptr<TVerifGroupes, TLibererObjet> LPropre(V);
    V->DeclarerCorrecteurReference(C.Suppression
                                       ? InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurSuppression>("Salle"))
                                       : InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurModification>("Salle", 0)));
    const uint32_t LPremier = B.FGroupes->Numeros()[0];
    TRef<IErreur> R = V->VerifierReferencements(CreerOptionsVerification(OV_Corriger).Get(), nullptr, &LEnErreur);
    ASSERT_TRUE(R);
    const std::string LRef = B.FGroupes->Referencements()[0]->ToString();
    const std::string LTexte = R->GetMessage();
    EXPECT_NE(LTexte.find("Article numéro " + std::to_string(LPremier) + " : \r\n   " + LRef + " - " + C.Compte + "\r\n"),
              std::string::npos)
        << LTexte;
    EXPECT_EQ(B.FGroupes->NombreArticles(), C.Restants);
    EXPECT_FALSE(V->VerifierReferencements(CreerOptionsVerification(0).Get(), nullptr, nullptr)) << "all repaired";
  }
}

TEST_F(VerificationArticle, DeclarationDesCorrecteurs) {
  FGroupes->DeclarerCorrecteurReference(InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurModification>("Salle", 0)));
  EXPECT_THROW(
      FGroupes->DeclarerCorrecteurReference(InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurSuppression>("Salle"))),
      Exception);
  // Neither an unknown field nor a field that is no article number is kept: no correction happens.
  auto LPlaces = InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurSuppression>("Places"));
  EXPECT_FALSE(LPlaces->Initialiser(&B, B.FSalles));
  FSalles->DeclarerCorrecteurReference(LPlaces);
  FSalles->DeclarerCorrecteurReference(InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurSuppression>("Absent")));
  EXPECT_FALSE(FSalles->VerifierReferencements(CreerOptionsVerification(OV_Corriger).Get(), nullptr, nullptr));

  auto LModif = InterfaceDe<ICorrecteurArticle>(Creer<TCorrecteurModification>("Salle", 0));
  ASSERT_TRUE(LModif->Initialiser(&B, B.FGroupes));
  EXPECT_EQ(LModif->Corriger(77)->GetMessage(), "Modification article impossible - Numero invalide");
}

TEST_F(VerificationArticle, ArticlesEnErreurDeReferenceNonVerifies) {
  const std::vector<uint32_t> LIgnorer{1, 3};
  class TVerifRien : public TVerificationArticle {};
  FGroupes->AjouterVerificationArticle(Creer<TVerifRien>());
  TRef<IErreur> R = Specifiques(*FGroupes, 0, &LIgnorer);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "TVerifGroupes - Article n°1 non vérifié à cause d'erreurs de référencements\r\n"
                             "TVerifGroupes - Article n°3 non vérifié à cause d'erreurs de référencements\r\n");
}

TEST_F(VerificationArticle, ChainageDesErreursEtCouts) {
  TRef<IErreur> E = InterfaceDe<IErreur>(Creer<TErreur>("haut"));
  TRef<IResultat> LFille = InterfaceDe<IResultat>(Creer<TErreur>("fille"));
  LFille->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreur>("petite-fille")));
  E->AjouterResultat(LFille);
  E->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreur>("soeur")));
  std::string LTexte = "avant";
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(LTexte, E);
  EXPECT_EQ(LTexte, "avant\r\nhaut\r\nfille\r\npetite-fille\r\nsoeur");
  EXPECT_FALSE(E);

  TVerifPlaces* V1 = VerifierPlaces(*FSalles);
  TVerifPlaces* V2 = VerifierPlaces(*FSalles);
  V1->FTickCount = 5;
  V2->FTickCount = 9;
  TVerificationArticle* LVerif = nullptr;
  int64_t LMax = 0;
  int32_t LRang = -1;
  FSalles->ChercherCoutMaximum(LVerif, LMax, LRang);
  EXPECT_EQ(LVerif, V2);
  EXPECT_EQ(LMax, 9);
  EXPECT_EQ(LRang, 1);
}

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

// A copy of the base with the stored form of its rooms, known to its context as "SALLES".
struct TCopieSalles {
  std::unique_ptr<TBaseEssai, TLibererObjet> FBase{Creer<TBaseEssai>()};
  TAccesXiClientServeur FAcces{*FBase->FSalles};
  std::unique_ptr<TZudXiIdentite<TypeSalle>, TLibererObjet> FZud{Creer<TZudXiIdentite<TypeSalle>>(
      InterfaceDe<IInfosZurUriz>(Creer<essai_zud::TInfosZurUrizEssai>()), &FAcces, "SALLES")};
  TRef<IContexteSerialisation> FContexte{InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisation>())};
  TCopieSalles() { FContexte->SetObjet("SALLES", FZud.get()); }
};

TypeOctets EcrireRapport(TRapportVerificationListeNumeros& ARapport) {
  TFluxMemoire LFlux;
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->EcrireInterface(ARapport.EnInterface(), TFSTout::Instance());
  return LFlux.Octets();
}

// The reader owns the report it makes.
std::unique_ptr<TRapportVerificationListeNumeros, TLibererObjet> LireRapport(const TypeOctets& AOctets, TCopieSalles& ACopie) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->SetContexte(ACopie.FContexte);
  TRef<IInterface> L = F->LireInterface(TFSTout::Instance(), &TRapportVerificationListeNumeros::ClasseStatique());
  return std::unique_ptr<TRapportVerificationListeNumeros, TLibererObjet>(
      dynamic_cast<TRapportVerificationListeNumeros*>(L.Get()));
}

TEST(RapportVerificationListeNumeros, VoyageParIdentsVersUneAutreCopie) {
  TCopieSalles A, B;
  for (int32_t P : {10, 20, 30}) {
    TypeSalle L{0, P};
    A.FBase->FSalles->Ajouter(&L);
  }
  // B holds the same rooms at other numbers: ident 3 at number 1, ident 1 at number 3.
  for (uint32_t I : {3u, 2u, 1u}) {
    TypeSalle L{I, static_cast<int32_t>(I * 10)};
    B.FBase->FSalles->AjouterArticle(&L);
  }
  TRapportVerificationListeNumeros LRapport("cours", A.FBase->FSalles);
  LRapport.Ajouter(3);
  LRapport.Ajouter(1);
  const TypeOctets LOctets = EcrireRapport(LRapport);
  auto LLu = LireRapport(LOctets, B);
  ASSERT_TRUE(LLu);
  EXPECT_EQ(LLu->Numeros(), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(LLu->Table(), B.FBase->FSalles);
  EXPECT_EQ(LLu->Nom(), "");  // the name does not travel

  // The form itself: the table's stored name, the count, the idents as Cardinals.
  TFluxMemoire LFlux;
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->EcrireString("SALLES");
  for (uint32_t V : {2u, 3u, 1u}) F->EcrireCardinal(V);
  const TypeOctets& LAttendu = LFlux.Octets();
  ASSERT_GE(LOctets.size(), LAttendu.size());
  EXPECT_TRUE(std::equal(LAttendu.begin(), LAttendu.end(), LOctets.end() - static_cast<std::ptrdiff_t>(LAttendu.size())));
}

TEST(RapportVerificationListeNumeros, FormesRefusees) {
  TCopieSalles A, B;
  TypeSalle L{0, 10};
  A.FBase->FSalles->Ajouter(&L);
  TRapportVerificationListeNumeros LInexistant("r", A.FBase->FSalles);
  LInexistant.Ajouter(9);
  EXPECT_THROW(EcrireRapport(LInexistant), EExceptionArticleInexistant);

  TRapportVerificationListeNumeros LRapport("r", A.FBase->FSalles);
  LRapport.Ajouter(1);
  const TypeOctets LOctets = EcrireRapport(LRapport);
  // B has no article of ident 1.
  EXPECT_THROW(LireRapport(LOctets, B), EExceptionArticleInexistant);
  // Cut before its last ident, and a copy that does not know the table.
  B.FBase->FSalles->AjouterArticle(&(L = {1, 10}));
  EXPECT_THROW(LireRapport(TypeOctets(LOctets.begin(), LOctets.end() - 2), B), Exception);
  TCopieSalles C;
  C.FContexte = InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisation>());
  EXPECT_THROW(LireRapport(LOctets, C), Exception);
  EXPECT_EQ(LireRapport(LOctets, B)->Numeros(), std::vector<uint32_t>{1});
}

}  // namespace
}  // namespace qv
