#include "core/serialisation/Resultat.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/FormateurXml.h"
#include "core/serialisation/SerialisateurParametre.h"

namespace qv {
namespace {

TRef<IResultat> Erreur(const std::string& AMessage) { return InterfaceDe<IResultat>(Creer<TErreur>(AMessage)); }

std::vector<std::string> Messages(const IResultats& AResultats) {
  std::vector<std::string> L;
  for (const auto& R : AResultats) L.push_back(R->GetMessage());
  return L;
}

std::string Ecrire(IInterface* AObjet) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireInterface(AObjet, TFSTout::Instance());
  return static_cast<TFluxMemoire&>(F->GetStream()).EnChaine();
}

TRef<IResultat> Relire(const std::string& AOctets) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  return Interroger<IResultat>(F->LireInterface(TFSTout::Instance(), &TResultat::ClasseStatique()));
}

TEST(Resultat, UneErreurSansSousResultatFaitVingtCinqOctets) {
  const std::string O = Ecrire(Erreur("Échec").Get());
  std::string LHexa;
  for (unsigned char C : O) LHexa += fmt::format("{:02X} ", C);
  EXPECT_EQ(LHexa, "07 00 00 00 54 45 52 52 45 55 52 00 00 00 00 06 00 00 00 C3 89 63 68 65 63 ");
}

TEST(Resultat, UnArbreFaitLAllerRetourEtSeParcourtEnProfondeur) {
  TRef<IResultat> A = Erreur("A"), B = Erreur("B"), C = InterfaceDe<IResultat>(Creer<TErreurAnnulation>("C")), D = Erreur("D");
  B->AjouterResultat(C);
  A->AjouterResultat(B);
  D->AjouterDans(A);
  A->AjouterResultat(nullptr);
  D->AjouterDans(nullptr);
  EXPECT_EQ(Messages(A->GetTousLesResultats()), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(A->NbResultats(), 2);

  TRef<IResultat> L = Relire(Ecrire(A.Get()));
  ASSERT_TRUE(L);
  EXPECT_EQ(L->GetMessage(), "A");
  EXPECT_EQ(Messages(L->GetTousLesResultats()), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_TRUE(L->GetTousLesResultats()[1]->EstUneAnnulation());
  EXPECT_FALSE(L->GetTousLesResultats()[0]->EstUneAnnulation());
}

TEST(Resultat, UnCompteNegatifNeLitAucunSousResultat) {
  const std::string O = std::string("\x07\0\0\0TERREUR\xFF\xFF\xFF\xFF\x01\0\0\0x", 20);
  TRef<IResultat> L = Relire(O);
  ASSERT_TRUE(L);
  EXPECT_EQ(L->NbResultats(), 0);
  EXPECT_EQ(L->GetMessage(), "x");
}

TEST(Resultat, AjouterErreurNeFormateQuALaCreation) {
  TRef<IResultat> R;
  AjouterErreur(nullptr, R, "rien");
  EXPECT_FALSE(R);
  AjouterErreur(Erreur("e1").Get(), R, "%d erreurs", {3});
  AjouterErreur(Erreur("e2").Get(), R, "%d autres", {4});
  EXPECT_EQ(R->GetMessage(), "3 erreurs");
  EXPECT_EQ(Messages(R->GetResultats()), (std::vector<std::string>{"e1", "e2"}));
  const TRef<IInterface> LPasUnResultat = EnInterface(Creer<TContexteSerialisation>());
  EXPECT_THROW(AjouterErreur(LPasUnResultat.Get(), R, "x"), Exception);
}

TEST(Resultat, StatutsDErreur) {
  TRef<IErreurStatut> S = InterfaceDe<IErreurStatut>(Creer<TErreurStatut>("s", TypeStatutErreur{se2, se7}));
  EXPECT_TRUE(S->EstStatut2() && S->EstStatut6Ou7() && S->EstStatut7());
  EXPECT_FALSE(S->EstStatut3() || S->EstStatut5() || S->EstUneAnnulation() || S->EstSansStatut2Ni4Ni5());
  TRef<IErreurStatut> A = InterfaceDe<IErreurStatut>(Creer<TErreurStatut>("a", TypeStatutErreur{se4}));
  EXPECT_TRUE(A->EstUneAnnulation());
  EXPECT_FALSE(A->EstSansStatut2Ni4Ni5());
  // Only the message travels.
  EXPECT_EQ(Relire(Ecrire(S.Get()))->GetMessage(), "s");
}

class TTableDeTest : public ITableReferences {
public:
  uint32_t NumeroDeIdent(int32_t AIdent) override { return AIdent == 7 ? 70 : 0; }
  int32_t IdentDeNumero(uint32_t ANumero) override { return ANumero == 70 ? 7 : 0; }
  std::string NomClasseTable() override { return "TXiCours"; }
};
class TLecteurDeTest : public TObjet {};

TEST(Resultat, ConversionsDeReferences) {
  TTableDeTest T;
  TLecteurDeTest LLecteur;
  TRef<IResultat> R;
  EXPECT_EQ(NumeroArticleDepuisIdent(&T, 7, true, &LLecteur, R), 70u);
  EXPECT_EQ(NumeroArticleDepuisIdent(&T, 0, false, &LLecteur, R), 0u);
  EXPECT_FALSE(R);
  EXPECT_EQ(NumeroArticleDepuisIdent(&T, 42, true, &LLecteur, R, true, 99), 99u);
  EXPECT_FALSE(R);
  EXPECT_EQ(NumeroArticleDepuisIdent(&T, 42, false, &LLecteur, R), 0u);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "Erreur conversion déserialisation TLecteurDeTest");
  EXPECT_EQ(Messages(R->GetResultats()), std::vector<std::string>{"Article inexistant TXiCours - IDENT = 42"});

  TRef<IResultat> R2;
  NumeroArticleDepuisIdent(nullptr, 3, false, nullptr, R2);
  EXPECT_EQ(R2->GetMessage(), "Erreur conversion déserialisation Table obsolète et supprimée");
  EXPECT_EQ(Messages(R2->GetResultats()), std::vector<std::string>{"Table inexistante - IDENT = 3"});

  EXPECT_EQ(IdentArticleDepuisNumero(&T, 70, true, LLecteur, R2), 7);
  EXPECT_EQ(IdentArticleDepuisNumero(&T, 5, true, LLecteur, R2), 0);
  EXPECT_EQ(Messages(R2->GetResultats()).back(), "Article inexistant TXiCours - Numero = 5");
}

class TResultatTitre : public TResultatAvecTitre {
  QV_CLASSE_SERIALISABLE(TResultatTitre, TResultatAvecTitre)
  using TResultatAvecTitre::TResultatAvecTitre;
  std::string GetMessage() override { return "y"; }
  std::string GetTitre() override { return "T"; }
};

TEST(Resultat, TextesDesResultats) {
  TRef<IResultat> A = Erreur("A");
  A->AjouterResultat(Erreur("x"));
  A->AjouterResultat(InterfaceDe<IResultat>(Creer<TResultatTitre>()));
  EXPECT_EQ(TexteCompletResultat(A.Get(), true, "S"), "ASxST\r\ny");
  EXPECT_EQ(TexteCompletResultat(A.Get(), false, "S"), "ASxSy");

  TRef<IResultat> B = Erreur("B");
  for (const char* M : {"x", "", "x", "a"}) B->AjouterResultat(Erreur(M));
  EXPECT_EQ(MessagesDistinctsResultat(B.Get()), (std::vector<std::string>{"", "a", "x"}));
  EXPECT_EQ(MessagesDistinctsEnChaine(B.Get(), "S"), "aSx");
  EXPECT_EQ(MessagesDistinctsEnChaine(Erreur("seul").Get(), "S"), "");
  EXPECT_TRUE(MessagesDistinctsResultat(nullptr).empty());
}

// ---- Nesting

const std::string KNomErreur("\x07\0\0\0TERREUR", 11);
const std::string KZero(4, '\0');

// ANiveaux errors each holding the next, as a peer may send them, then every message (empty).
std::string Imbrication(int32_t ANiveaux) {
  std::string L;
  for (int32_t I = 0; I < ANiveaux; ++I) L += KNomErreur + std::string("\x01\0\0\0", 4);
  L += KNomErreur + KZero;
  for (int32_t I = 0; I <= ANiveaux; ++I) L += KZero;
  return L;
}

int32_t Profondeur(TRef<IResultat> AResultat) {
  int32_t N = 0;
  for (; AResultat; ++N) AResultat = AResultat->NbResultats() ? AResultat->GetResultats()[0] : nullptr;
  return N;
}

TRef<IResultat> LireParObjet(const std::string& AOctets) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  std::unique_ptr<TObjet, TLibererObjet> LObjet(F->LireObjet(TFSTout::Instance()));
  auto* LResultat = dynamic_cast<TResultat*>(LObjet.get());
  if (!LResultat) return nullptr;
  // The same tree under a new root: the object read is freed by its owner, here.
  TRef<IResultat> LCopie = Erreur("");
  for (const TRef<IResultat>& R : LResultat->GetResultats()) LCopie->AjouterResultat(R);
  return LCopie;
}

TRef<IResultat> LireParException(const std::string& AOctets) {
  const std::unique_ptr<EExceptionSerialisable> E =
      ExceptionDepuisOctets(std::string("\x09\0\0\0ERESULTAT", 13) + KZero + AOctets);
  auto* LResultat = dynamic_cast<EResultat*>(E.get());
  return LResultat ? LResultat->GetResultat() : nullptr;
}

TEST(Resultat, UneImbricationSansFinEstRefuseeParChaqueLecteur) {
  struct TLecteur {
    const char* Nom;
    std::function<TRef<IResultat>(const std::string&)> Lire;
  };
  const TLecteur KLecteurs[] = {{"LireInterface", Relire}, {"LireObjet", LireParObjet}, {"exception", LireParException}};
  // Refusals first: a later read is not hindered by an earlier refused one.
  const std::pair<int32_t, bool> KNiveaux[] = {{300, false}, {30000, false}, {0, true}, {200, true}};
  for (const TLecteur& L : KLecteurs) {
    for (const auto& [N, LLisible] : KNiveaux) {
      SCOPED_TRACE(fmt::format("{} sur {} niveaux", L.Nom, N));
      const std::string O = Imbrication(N);
      if (LLisible) {
        EXPECT_EQ(Profondeur(L.Lire(O)), N + 1);
        continue;
      }
      try {
        L.Lire(O);
        ADD_FAILURE();
      } catch (const EReadError& E) {
        EXPECT_EQ(E.Message(), "Erreur de lecture du flux");
      }
    }
  }
}

TEST(Resultat, UneImbricationSansFinEnXmlEstRefusee) {
  for (const auto& [N, LLisible] : {std::pair{40, true}, std::pair{1000, false}}) {
    SCOPED_TRACE(N);
    // Without messages: in XML a count and the message after it would run together.
    TRef<IResultat> LRacine = Erreur("");
    TRef<IResultat> R = LRacine;
    for (int32_t I = 1; I <= N; ++I) {
      TRef<IResultat> LEnfant = Erreur("");
      R->AjouterResultat(LEnfant);
      R = LEnfant;
    }
    std::unique_ptr<TFormateurXml, TLibererObjet> F(Creer<TFormateurXml>());
    F->EcrireInterface(LRacine.Get(), TFSTout::Instance());
    std::unique_ptr<TFormateurXml, TLibererObjet> L(
        Creer<TFormateurXml>(Creer<TFluxMemoire>(static_cast<TFluxMemoire&>(F->GetStream()).EnChaine()), true));
    if (LLisible)
      EXPECT_EQ(Profondeur(Interroger<IResultat>(L->LireInterface(TFSTout::Instance()))), N + 1);
    else
      EXPECT_THROW(L->LireInterface(TFSTout::Instance()), Exception);
  }
}

// ---- Objects among the sub-results that are not results

class TIntrus : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TIntrus, TObjetSerialisable)
  explicit TIntrus(bool AAutoLiberation = false) : TObjetSerialisable(AAutoLiberation) {}
  ~TIntrus() override { ++GDetruits; }
  void Serialiser(IFormatter& F, TypeClasseFormatSerialisation) override { F.EcrireString("contenu"); }
  void Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) override { F.LireString(); }
  static inline int GDetruits = 0;
};

}  // namespace

QV_DECLARER_CLASSES_SERIALISABLES(TIntrus);

namespace {

TEST(Resultat, UnSousResultatQuiNEnEstPasUnEstLuPuisEcarte) {
  EExceptionSerialisable LException("intruse");
  struct TCas {
    const char* Nom;
    std::function<void(IFormatter&)> Ecrire;
    int IntrusDetruits;
  };
  const TCas KCas[] = {
      {"objet possédé par qui le lit",
       [](IFormatter& F) {
         TRef<IInterface> L = EnInterface(Creer<TIntrus>(true));
         F.EcrireInterface(L.Get(), TFSTout::Instance());
       },
       1},
      {"objet qui se libère seul",
       [](IFormatter& F) {
         TRef<ISerialisateurParametre> L(Creer<TSerialisateurParametreRaw>(3, 1));
         F.EcrireInterface(L.Get(), TFSTout::Instance());
       },
       0},
      {"exception", [&](IFormatter& F) { F.EcrireInterface(static_cast<IFSTout*>(&LException), TFSTout::Instance()); }, 0},
      {"nil", [](IFormatter& F) { F.EcrireInterface(nullptr, TFSTout::Instance()); }, 0},
  };
  for (const TCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
    F->EcrireString("TERREUR");
    F->EcrireEntier(3);
    F->EcrireInterface(Erreur("B").Get(), TFSTout::Instance());
    C.Ecrire(*F);
    F->EcrireInterface(Erreur("D").Get(), TFSTout::Instance());
    F->EcrireString("A");
    TIntrus::GDetruits = 0;
    TRef<IResultat> L = Relire(static_cast<TFluxMemoire&>(F->GetStream()).EnChaine());
    ASSERT_TRUE(L);
    EXPECT_EQ(L->GetMessage(), "A");
    EXPECT_EQ(Messages(L->GetResultats()), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(TIntrus::GDetruits, C.IntrusDetruits);
  }
}

TEST(Resultat, UnSousResultatDeClasseInconnueResteRefuse) {
  const std::string O = KNomErreur + std::string("\x01\0\0\0\x09\0\0\0TINCONNUE", 17) + KZero;
  try {
    Relire(O);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Les méta-informations de nom \"TINCONNUE\" sont incomplètes ou manquantes.");
  }
}

}  // namespace
}  // namespace qv
