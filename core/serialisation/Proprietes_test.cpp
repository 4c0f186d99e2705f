#include "core/serialisation/Proprietes.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/base/Conteneurs.h"

namespace qv {
namespace {

using P = TProprietes;

template <class E>
void AttendreErreur(const std::function<void()>& AAction, const std::string& AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "pas d'erreur, attendu : " << AMessage;
  } catch (const E& X) {
    EXPECT_EQ(X.Message(), AMessage);
  }
}

TEST(Proprietes, CheminsImbriques) {
  P B;
  B.Affecter("a.b.c", 5);
  EXPECT_TRUE(B.ProprieteExiste("a.b"));
  EXPECT_TRUE(B.ProprieteExiste("A.B.C"));  // names ignore case
  EXPECT_FALSE(B.ProprieteExiste("a.b.c.d"));
  EXPECT_EQ(B.NbProprietes(), 1);
  EXPECT_EQ(B.Get("a.b.c", 0), 5);
  EXPECT_EQ(B.Get("a.b.c.", 0), 5);  // a trailing dot is the same path
  EXPECT_EQ(B.Get("a.x", 7), 7);

  AttendreErreur<EListError>([&] { B.Ajouter("a.b.c", 6); }, "La liste de chaînes n'autorise pas les doublons");
  EXPECT_EQ(B.Get("a.b.c", 0), 5);
  B.Affecter("a.b.c", 6);
  EXPECT_EQ(B.Get("a.b.c", 0), 6);

  AttendreErreur<EExceptionProprietePathInvalide>([&] { B.Ajouter(".a", 1); }, "Séparateur \".\" mal placé dans \".a\"");
  AttendreErreur<EExceptionProprietePathInvalide>([&] { B.Get("a.b.c.d", 0); },
                                                  "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  AttendreErreur<EExceptionProprietePathInvalide>([&] { B.Affecter("a.b.c.d", 1); },
                                                  "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  // A failed write adds no nested bag on its way.
  EXPECT_THROW(B.Affecter("n..x", 1), EExceptionProprietePathInvalide);
  EXPECT_FALSE(B.ProprieteExiste("n"));

  B.Affecter("k", 3u);
  AttendreErreur<EExceptionProprieteTypeMismatch>([&] { B.Get("k", 0); }, "Type mismatch : 0 attendu 1 trouvé");
  AttendreErreur<EExceptionProprieteInexistante>([&] { B.GetAvecException("z"); }, "Propriété non trouvée : z");
  std::string N;
  P::TypeValeurProp V;
  B.GetPropNumero(1, N, V);
  EXPECT_EQ(N, "k");
  AttendreErreur<EExceptionProprieteInexistante>([&] { B.GetPropNumero(2, N, V); }, "Index propriété hors limites (2)");
}

TEST(Proprietes, Suppression) {
  for (bool LVides : {true, false}) {
    P B;
    B.Affecter("a.b.c", 1);
    EXPECT_FALSE(B.Supprimer("a.x", LVides));
    EXPECT_FALSE(B.Supprimer("a.b.c.d", LVides));
    EXPECT_TRUE(B.Supprimer("a.b.c", LVides));
    EXPECT_EQ(B.NbProprietes(), LVides ? 0 : 1);
    EXPECT_EQ(B.ProprieteExiste("a.b"), !LVides);
  }
}

TEST(Proprietes, EnumerationEnProfondeur) {
  P B;
  B.Affecter("x", 1);
  B.Affecter("a.c", 2);
  B.Affecter("a.b", 3);
  B.Affecter("vide", P::TypeValeurProp(std::make_unique<P>()));
  std::vector<std::string> L;
  for (auto E = B.GetEnumerator(); E.MoveNext();) L.push_back(E.GetCurrent().PathProp);
  EXPECT_EQ(L, (std::vector<std::string>{"a.b", "a.c", "x"}));
}

TEST(Proprietes, CopieProfondeEtBlobs) {
  auto B = std::make_unique<P>();
  const uint8_t LOctets[] = {1, 2, 3};
  B->AjouterBlob("n.blob", LOctets, 3);
  B->Affecter("n.t", std::string("texte"));
  auto C = B->CreerCopie();
  B->Affecter("n.t", std::string("autre"));
  B.reset();
  EXPECT_EQ(C->GetBlob("n.blob"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(C->Get("n.t", ""), "texte");
  EXPECT_TRUE(C->GetBlob("absent").empty());
}

TEST(Proprietes, Liaisons) {
  enum TypeCouleur : uint8_t { Rouge, Vert, Bleu };
  int32_t I = -4;
  uint32_t U = 4000000000u;
  int64_t G = -5000000000;
  double D = 45000.5;
  std::string S = "é";
  bool O = true;
  TypeCouleur C = Bleu;
  uint8_t LEnsemble[2] = {0x81, 0x02};
  P B;
  B.Lier("i", I, P::sEcrire);
  B.Lier("u", U, P::sEcrire);
  B.Lier("g", G, P::sEcrire);
  B.Lier("d", D, P::sEcrire);
  B.Lier("s", S, P::sEcrire);
  B.Lier("o", O, P::sEcrire);
  B.LierEnum("c", C, P::sEcrire);
  B.LierSet("e", LEnsemble, 2, P::sEcrire);

  int32_t I2 = 0;
  uint32_t U2 = 0;
  int64_t G2 = 0;
  double D2 = 0;
  std::string S2;
  bool O2 = false;
  TypeCouleur C2 = Rouge;
  uint8_t E2[2] = {};
  B.Lier("i", I2, P::sLire);
  B.Lier("u", U2, P::sLire);
  B.Lier("g", G2, P::sLire);
  B.Lier("d", D2, P::sLire);
  B.Lier("s", S2, P::sLire);
  B.Lier("o", O2, P::sLire);
  B.LierEnum("c", C2, P::sLire);
  B.LierSet("e", E2, 2, P::sLire);
  EXPECT_EQ(I2, I);
  EXPECT_EQ(U2, U);
  EXPECT_EQ(G2, G);
  EXPECT_EQ(D2, D);
  EXPECT_EQ(S2, S);
  EXPECT_EQ(O2, O);
  EXPECT_EQ(C2, Bleu);
  EXPECT_EQ(E2[0], 0x81);
  EXPECT_EQ(E2[1], 0x02);
  int32_t LInchange = 9;
  B.Lier("absent", LInchange, P::sLire);
  EXPECT_EQ(LInchange, 9);
  EXPECT_THROW(B.Lier("d", I2, P::sLire), EExceptionProprieteTypeMismatch);
  EXPECT_EQ(B.GetAvecException("d").TypeProp, P::tvTDateTime);
}

}  // namespace
}  // namespace qv
