#include "comm/transport/TableIPPosteConnecte.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

TypeIPPosteConnecte Poste(const std::string& AAdresse, const std::string& AMachine, int64_t ATick = 0,
                          bool ABlackListe = false, uint32_t ASuspensions = 0) {
  TypeIPPosteConnecte L;
  L.IP = TypeAdresseIP::FromString(AAdresse);
  L.IdentifiantMachine = AMachine;
  L.TickcountDernierEvenement = ATick;
  L.EnBlackListe = ABlackListe;
  L.NombreSuspension = ASuspensions;
  return L;
}

std::vector<std::string> Lignes(const std::vector<TypeIPPosteConnecte>& APostes) {
  std::vector<std::string> L;
  for (const auto& P : APostes) L.push_back(P.IP.EnChaine() + "#" + P.IdentifiantMachine);
  return L;
}

class TableIPPosteConnecte : public ::testing::Test {
protected:
  std::vector<std::string> LignesIndex(TIndexComparaison<TypeIPPosteConnecte>* AIndex) {
    std::vector<TypeIPPosteConnecte> L;
    for (uint32_t N : AIndex->Numeros()) L.push_back(FXi->Contenu(N));
    return Lignes(L);
  }
  std::unique_ptr<TXiIPPosteConnecte, TLibererObjet> FXi{Creer<TXiIPPosteConnecte>()};
};

TEST_F(TableIPPosteConnecte, TableVideDonneTableauVide) { EXPECT_TRUE(FXi->VersTableau().empty()); }

// Addresses by length (IPv4 before IPv6), then number by number, then prefix; the rows of one
// address by workstation, the row of the address alone first.
TEST_F(TableIPPosteConnecte, OrdreParAdressePuisPoste) {
  for (const auto& P : {Poste("10.0.0.2", "poste-b"), Poste("::1", ""), Poste("10.0.0.2", "poste-a"),
                        Poste("10.0.0.10", ""), Poste("10.0.0.2", ""), Poste("9.255.255.255", "z"),
                        Poste("10.0.0.0/8", "")})
    ASSERT_NE(FXi->Ajouter(P), 0u);
  const std::vector<std::string> LAttendu{"9.255.255.255#z", "10.0.0.0/8#", "10.0.0.2#", "10.0.0.2#poste-a",
                                          "10.0.0.2#poste-b", "10.0.0.10#", "::1#"};
  EXPECT_EQ(Lignes(FXi->VersTableau()), LAttendu);
}

TEST_F(TableIPPosteConnecte, AdresseEtPosteUniques) {
  ASSERT_NE(FXi->Ajouter(Poste("192.168.1.5", "p1")), 0u);
  EXPECT_EQ(FXi->Ajouter(Poste("192.168.1.5", "p1", 99, true)), 0u);
  EXPECT_NE(FXi->Ajouter(Poste("192.168.1.5", "p2")), 0u);
  EXPECT_NE(FXi->Ajouter(Poste("192.168.1.6", "p1")), 0u);
  EXPECT_EQ(FXi->NombreArticles(), 3u);
}

// The copies own their address: changing them leaves the table alone.
TEST_F(TableIPPosteConnecte, TableauFaitDeCopies) {
  const uint32_t N = FXi->Ajouter(Poste("172.16.0.1", "p"));
  std::vector<TypeIPPosteConnecte> L = FXi->VersTableau();
  ASSERT_EQ(L.size(), 1u);
  L[0].IP.Addr[0] = 0;
  L[0].IdentifiantMachine = "autre";
  EXPECT_EQ(FXi->Contenu(N).IP.EnChaine(), "172.16.0.1");
  EXPECT_EQ(FXi->Contenu(N).IdentifiantMachine, "p");
  TypeIPPosteConnecte LCopie = FXi->Contenu(N).Copie();
  LCopie.IP.Addr.push_back(1);
  EXPECT_EQ(FXi->Contenu(N).IP.Addr.size(), 1u);
}

// A search stops after the keys asked for: one key finds every workstation of an address, two
// keys with an empty identifier the row of the address alone, no count compares them all.
TEST_F(TableIPPosteConnecte, RecherchesPartielles) {
  FXi->Ajouter(Poste("10.1.1.1", "", 5, true, 2));
  FXi->Ajouter(Poste("10.1.1.1", "a", 7, false, 1));
  FXi->Ajouter(Poste("10.1.1.1", "b", 3, true, 2));
  FXi->Ajouter(Poste("10.1.1.2", "", 5, false, 0));
  const TypeIPPosteConnecte LCle = Poste("10.1.1.1", "");
  const struct {
    TIndexComparaison<TypeIPPosteConnecte>* Index;
    TypeIPPosteConnecte Cle;
    int32_t N;
    int32_t Nombre;
  } LCas[] = {
      {FXi->IndexParAdresse(), LCle, 1, 3},
      {FXi->IndexParAdresse(), LCle, 2, 1},
      {FXi->IndexParAdresse(), LCle, 0, 1},
      {FXi->IndexParAdresse(), Poste("10.1.1.1", "c"), 2, 0},
      {FXi->IndexParAdresse(), Poste("10.1.1.3", ""), 1, 0},
      {FXi->IndexParBlackListe(), Poste("0.0.0.0", "", 0, true), 1, 2},
      {FXi->IndexParBlackListe(), Poste("10.1.1.1", "", 0, true), 2, 2},
      {FXi->IndexParBlackListe(), Poste("10.1.1.1", "", 0, false), 2, 1},
      {FXi->IndexParBlackListe(), Poste("10.1.1.1", "b", 0, true), 0, 1},
      {FXi->IndexParDernierEvenement(), Poste("0.0.0.0", "", 5), 1, 2},
      {FXi->IndexParDernierEvenement(), Poste("10.1.1.2", "", 5), 2, 1},
      {FXi->IndexParSuspensions(), Poste("0.0.0.0", "", 0, false, 2), 1, 2},
      {FXi->IndexParSuspensions(), Poste("10.1.1.1", "x", 0, false, 2), 3, 0},
  };
  for (size_t I = 0; I < std::size(LCas); ++I)
    EXPECT_EQ(LCas[I].Index->NombreDeCle(LCas[I].Cle, LCas[I].N), LCas[I].Nombre) << "case " << I;
  EXPECT_EQ(FXi->Contenu(FXi->IndexParAdresse()->NumeroDeCle(LCle, 2)).TickcountDernierEvenement, 5);
}

// The black-listing walks the events oldest first to purge the rows past their delay; a
// modified event moves the row.
TEST_F(TableIPPosteConnecte, PurgeParDernierEvenement) {
  FXi->Ajouter(Poste("10.0.0.1", "", 300));
  const uint32_t LVieux = FXi->Ajouter(Poste("10.0.0.2", "", 100));
  FXi->Ajouter(Poste("10.0.0.3", "", 200));
  FXi->Ajouter(Poste("10.0.0.0", "", 200));
  EXPECT_EQ(LignesIndex(FXi->IndexParDernierEvenement()),
            (std::vector<std::string>{"10.0.0.2#", "10.0.0.0#", "10.0.0.3#", "10.0.0.1#"}));
  TypeIPPosteConnecte L = FXi->Contenu(LVieux);
  L.TickcountDernierEvenement = 400;
  ASSERT_TRUE(FXi->Modifier(LVieux, L));
  std::vector<uint32_t> LAPurger;
  for (uint32_t N : FXi->IndexParDernierEvenement()->Numeros()) {
    if (FXi->Contenu(N).TickcountDernierEvenement >= 250) break;
    LAPurger.push_back(N);
  }
  for (uint32_t N : LAPurger) ASSERT_TRUE(FXi->SupprimerArticle(N));
  EXPECT_EQ(Lignes(FXi->VersTableau()), (std::vector<std::string>{"10.0.0.1#", "10.0.0.2#"}));
  EXPECT_EQ(LignesIndex(FXi->IndexParDernierEvenement()), (std::vector<std::string>{"10.0.0.1#", "10.0.0.2#"}));
}

// The console reads the record field by field in this order.
TEST(TypeIPPosteConnecte, ChampsDansLOrdre) {
  std::vector<std::string> L;
  for (const auto& C : InfoType<TypeIPPosteConnecte>().Champs) L.push_back(C.Nom);
  EXPECT_EQ(L, (std::vector<std::string>{"IP", "IdentifiantMachine", "EnBlackListe", "NombreSuspension",
                                         "PointBlackList", "TickcountDernierEvenement"}));
}

}  // namespace
}  // namespace qv
