#include "core/serialisation/Resultat.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"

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

}  // namespace
}  // namespace qv
