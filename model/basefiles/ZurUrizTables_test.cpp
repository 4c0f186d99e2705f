// The stored tables a loaded base registers for its version, what they are told of its
// states, and the interlocutors its command messages may reach.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <iterator>

#include "model/basefiles/ZurUrizTransEssai_test.h"
#include "model/records/ConvertisseursVersion.h"

namespace qv::essai_trans {
namespace {

using TypeEtatsVus = std::vector<int>;

// Notes the states it enters, and 100 + those it leaves.
class TZudNotant : public TZudCopie<TypeEleve> {
public:
  using TZudCopie<TypeEleve>::TZudCopie;
  void EntrerEtat(uint8_t A) override { FVus.push_back(A); }
  void QuitterEtat(uint8_t A) override { FVus.push_back(100 + A); }
  TypeEtatsVus FVus;
};

// Pupils from the first version, rooms only from 2025 on, groups never stored, and a
// parameters block that is no table.
class TBaseTablesEssai : public TZurUrizTrans {
public:
  TBaseTablesEssai(TBaseEssai* ABaseXi, uint32_t AOptions)
      : TZurUrizTrans(0, ABaseXi, AOptions, Application(), ".qvb", ListeZudFormatterClassQV()) {}
  TZudNotant* FEleves = nullptr;
  TZudXi* FSalles = nullptr;
  TZudXi* FGroupes = nullptr;

protected:
  void DeclarerZudDonnees() override {
    FEleves = static_cast<TZudNotant*>(
        EnregistrerTable(ClasseZudXi<TZudNotant>(), &TTableEleves::ClasseStatique(), "Eleves", {1, 0}, 12, false));
    FSalles = EnregistrerTable(ClasseZudXi<TZudCopie<TypeSalle>>(), &TTableSalles::ClasseStatique(), "Salles", {2025}, 12,
                               true);
    FGroupes = EnregistrerTable(nullptr, &TTableGroupes::ClasseStatique(), "Groupes", {1}, 12, false);
    AjouterZudDonnee(std::make_unique<TDonneeZud>(Creer<TZudDonneeParametresBase>(TRef<IInfosZurUriz>(this))));
  }
};

struct TTablesEssai {
  TPtr<TBaseEssai> FTables{Creer<TBaseEssai>()};
  TPtr<TBaseTablesEssai> FBase;
  explicit TTablesEssai(uint32_t AOptions = 0) : FBase(Creer<TBaseTablesEssai>(FTables.get(), AOptions)) {}
  ~TTablesEssai() { FBase.reset(); }
  TBaseTablesEssai& B() { return *FBase; }
  void Version(std::vector<uint32_t> ANumeros, bool ALecture = false) {
    TypeVersion L;
    L.Numeros = std::move(ANumeros);
    FBase->PreparerConvertisseurs(L, ALecture);
  }
  std::string Delegue(TXiClientServeur_& ATable) {
    IPersistanceXi* L = static_cast<IXiClientServeur&>(ATable).GetDelegueModifications();
    return L ? L->Nom() : "aucun";
  }
};

TEST(ZurUrizTables, LaVersionDeLaBaseChoisitLesTablesStockees) {
  TTablesEssai T;
  EXPECT_EQ(T.B().NombreZudDonnees(), 0);
  T.Version({2024, 3, 1, 0});
  ASSERT_NE(T.B().FEleves, nullptr);
  EXPECT_EQ(T.B().FEleves->Table()->ClasseTable(), &TTableEleves::ClasseStatique());
  EXPECT_EQ(T.B().FEleves->BaseXi, T.FTables.get());
  EXPECT_EQ(T.B().FSalles, nullptr);
  EXPECT_EQ(T.B().FGroupes, nullptr);
  EXPECT_EQ(T.B().Chercher("Salles"), nullptr);
  EXPECT_EQ(T.B().NombreZudDonnees(), 2);
  EXPECT_EQ(T.B().NombreZudXi(), 1);
  // Tables without a stored form still give idents, through a placeholder.
  EXPECT_EQ(T.Delegue(*T.FTables->FEleves), "Eleves");
  EXPECT_EQ(T.Delegue(*T.FTables->FSalles), "TTableSalles_tmp");
  EXPECT_EQ(T.Delegue(*T.FTables->FGroupes), "TTableGroupes_tmp");
  const uint32_t LPremiere = T.FTables->FSalles->Ajouter(TypeSalle{0, 30});
  const uint32_t LSeconde = T.FTables->FSalles->Ajouter(TypeSalle{0, 12});
  EXPECT_EQ(T.FTables->FSalles->ArticleExistant(LPremiere).Ident, 1u);
  EXPECT_EQ(T.FTables->FSalles->ArticleExistant(LSeconde).Ident, 2u);

  // Once the base reaches the rooms' version, they are stored and the placeholder is gone.
  T.Version({2025, 1, 0, 0});
  ASSERT_NE(T.B().FSalles, nullptr);
  EXPECT_TRUE(T.B().FSalles->EnregistrerOffsets());
  EXPECT_EQ(T.B().Chercher("Salles") != nullptr, true);
  EXPECT_EQ(T.B().NombreZudXi(), 2);
  EXPECT_EQ(T.Delegue(*T.FTables->FSalles), "Salles");
  EXPECT_EQ(T.Delegue(*T.FTables->FGroupes), "TTableGroupes_tmp");

  // Going back drops the block again.
  T.Version({2024, 3, 1, 0});
  EXPECT_EQ(T.B().FSalles, nullptr);
  EXPECT_EQ(T.Delegue(*T.FTables->FSalles), "TTableSalles_tmp");

  // A table keeps no delegate that went with its base.
  T.FBase.reset();
  for (TXiClientServeur_* L : T.FTables->ListeTables()) EXPECT_EQ(T.Delegue(*L), "aucun") << L->NomTable();
}

TEST(ZurUrizTables, LesBlocsRecoiventLeDictionnaireDesConvertisseurs) {
  TTablesEssai T;
  // The reading of an older base: the dictionary lives, the blocks made for it hold it.
  T.Version({2025, 1, 0, 0}, true);
  ASSERT_NE(T.B().Convertisseurs(), nullptr);
  for (TZudXi* L : {static_cast<TZudXi*>(T.B().FEleves), T.B().FSalles}) {
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->Convertisseurs, T.B().Convertisseurs());
  }
  T.Version({2026, 1, 0, 0});
  EXPECT_EQ(T.B().Convertisseurs(), nullptr);
  EXPECT_EQ(T.B().FEleves->Convertisseurs, nullptr);
}

TEST(ZurUrizTables, UneBaseAuxiliaireLaisseLesDeleguesALaBaseVivante) {
  TTablesEssai LVivante;
  LVivante.Version({2024, 3, 1, 0});
  {
    TPtr<TBaseTablesEssai> LClone(Creer<TBaseTablesEssai>(LVivante.FTables.get(), KOptionBaseAuxiliaire));
    TypeVersion L;
    L.Numeros = {2024, 3, 1, 0};
    LClone->PreparerConvertisseurs(L, false);
    EXPECT_EQ(LClone->FSalles, nullptr);
    EXPECT_NE(LClone->FEleves, nullptr);
  }
  EXPECT_EQ(LVivante.Delegue(*LVivante.FTables->FSalles), "TTableSalles_tmp");
  EXPECT_EQ(LVivante.Delegue(*LVivante.FTables->FEleves), "Eleves");
}

// Only the stored tables are told, once per change of a state; a number above 31 sets no bit.
TEST(ZurUrizTables, LesTablesStockeesVoientLesEtats) {
  TTablesEssai T;
  T.Version({2024, 3, 1, 0});
  TypeEtatsVus& LVus = T.B().FEleves->FVus;
  const uint32_t LEtats = T.B().Etats();
  struct Cas {
    const char* Nom;
    std::function<void()> Faire;
    TypeEtatsVus Vus;
  };
  for (const Cas& C : {Cas{"entrée", [&] { T.B().AjouterEtat(3); }, {3}},
                       Cas{"entrée répétée", [&] { T.B().AjouterEtat(3); }, {}},
                       Cas{"sortie", [&] { T.B().RetirerEtat(3); }, {103}},
                       Cas{"sortie répétée", [&] { T.B().RetirerEtat(3); }, {}},
                       Cas{"sortie d'un état absent", [&] { T.B().RetirerEtat(4); }, {}},
                       Cas{"état 40", [&] { T.B().AjouterEtat(40); }, {40}},
                       Cas{"état 40 encore", [&] { T.B().AjouterEtat(40); }, {40}},
                       Cas{"sortie de 40", [&] { T.B().RetirerEtat(40); }, {}}}) {
    SCOPED_TRACE(C.Nom);
    LVus.clear();
    C.Faire();
    EXPECT_EQ(LVus, C.Vus);
  }
  EXPECT_EQ(T.B().Etats(), LEtats);
}

// The manager of block definitions reaches every stored table, and leaves them all.
TEST(ZurUrizTables, GestionDefinitionBlocsDonneeAChaqueTable) {
  TTablesEssai T;
  T.Version({2025, 1, 0, 0});
  TRef<IGestionDefinitionsBlocsZudXi> LDefinitions = InterfaceDe<IGestionDefinitionsBlocsZudXi>(Creer<TGestionDefinitionBlocsZudXi>());
  T.B().AffecterGestionDefinitionBlocs(LDefinitions.Get());
  EXPECT_EQ(T.B().FEleves->DefinitionsBlocs(), LDefinitions.Get());
  EXPECT_EQ(T.B().FSalles->DefinitionsBlocs(), LDefinitions.Get());
  T.B().AffecterGestionDefinitionBlocs(nullptr);
  EXPECT_EQ(T.B().FEleves->DefinitionsBlocs(), nullptr);
  EXPECT_EQ(T.B().FSalles->DefinitionsBlocs(), nullptr);
}

const TGUID KA = TGUID::De("{0000000A-0000-0000-0000-000000000000}");
const TGUID KB = TGUID::De("{0000000B-0000-0000-0000-000000000000}");
const TGUID KC = TGUID::De("{0000000C-0000-0000-0000-000000000000}");

// An interlocutor whose peers the test declares: each is a key of its routing table that
// stands for the interlocutor itself, as the identifiers of an image are.
class TInterlocuteurPairs : public TInterlocuteur {
public:
  TInterlocuteurPairs() : TInterlocuteur(2, nullptr, nullptr, false) {}
  void Connecter(const TGUID& AId) { AjouterRoute(AId, TypeInfoRoutageInterlocuteur{}); }
  void Deconnecter(const TGUID& AId) { RetirerRoute(AId); }
  // The peers a notification with AFlags goes to, in the order of their identifiers (the
  // routing table keeps none).
  TypeIdInterlocuteurs Destinataires(uint32_t AFlags) {
    TypeIdInterlocuteurs L;
    for (const TGUID& LId : GetIdentifiantsImage())
      if (AutoriserEnvoiNotification(LId, static_cast<int32_t>(AFlags))) L.push_back(LId);
    std::sort(L.begin(), L.end(), [](const TGUID& A, const TGUID& B) { return A.EnChaine() < B.EnChaine(); });
    return L;
  }
  std::size_t NombreAbonnes() { return GetAbonnes().size(); }
};

// Command messages reach only the command targets; a target that goes leaves the list.
TEST(ZurUrizCiblesCommandes, LesCommandesNAtteignentQueLesCibles) {
  TTablesEssai T;
  auto* I = Creer<TInterlocuteurPairs>();
  TRef<IInterlocuteur> LGarde = InterfaceDe<IInterlocuteur>(I);
  T.B().AffecterInterlocuteur(LGarde);
  for (const TGUID& G : {KA, KB, KC}) I->Connecter(G);
  for (const TGUID& G : {KA, TGUID{}, KA, KC}) T.B().AjouterCibleCommandes(G);
  EXPECT_FALSE(T.B().EstCibleCommandes(TGUID{}));
  struct Cas {
    const char* Nom;
    uint32_t Drapeaux;
    TypeIdInterlocuteurs Attendus;
  };
  for (const Cas& C : {Cas{"commandes", 0x40000, {KA, KC}}, Cas{"commandes et autres", 0x40010, {KA, KC}},
                       Cas{"notification", 0x10, {KA, KB, KC}}, Cas{"sans drapeau", 0, {KA, KB, KC}}}) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(I->Destinataires(C.Drapeaux), C.Attendus);
  }
  I->Deconnecter(KA);
  EXPECT_FALSE(T.B().EstCibleCommandes(KA));
  EXPECT_TRUE(T.B().EstCibleCommandes(KC));
  T.B().RetirerCibleCommandes(KC);
  EXPECT_TRUE(I->Destinataires(0x40000).empty());
  EXPECT_EQ(I->Destinataires(0x10), (TypeIdInterlocuteurs{KB, KC}));
}

// The filter follows the base from one interlocutor to the next, and leaves with the base.
TEST(ZurUrizCiblesCommandes, LeFiltreSuitLInterlocuteurDeLaBase) {
  auto* I1 = Creer<TInterlocuteurPairs>();
  auto* I2 = Creer<TInterlocuteurPairs>();
  TRef<IInterlocuteur> G1 = InterfaceDe<IInterlocuteur>(I1);
  TRef<IInterlocuteur> G2 = InterfaceDe<IInterlocuteur>(I2);
  I2->Connecter(KB);
  {
    TTablesEssai T;
    T.B().AffecterInterlocuteur(G1);
    T.B().AffecterInterlocuteur(G1);
    EXPECT_EQ(I1->NombreAbonnes(), 1u);
    EXPECT_TRUE(I1->EstConnecte());
    T.B().AffecterInterlocuteur(G2);
    EXPECT_FALSE(I1->EstConnecte());
    EXPECT_EQ(I1->NombreAbonnes(), 0u);
    EXPECT_EQ(I2->NombreAbonnes(), 1u);
    EXPECT_TRUE(I2->Destinataires(0x40000).empty());
  }
  EXPECT_EQ(I2->NombreAbonnes(), 0u);
  EXPECT_EQ(I2->Destinataires(0x40000), TypeIdInterlocuteurs{KB});
  // Nothing is left to tell of a peer that goes.
  I2->Deconnecter(KB);
}

// Enciphered rooms travel under the key the head of the file carries: new tables with a new
// cipher read them back, also after that base wrote them again, and the file never holds them
// in clear.
TEST(ZurUrizTables, UneTableChiffreeSeRelitAvecLaCleDeLEntete) {
  TDossierEssai D("qv_chiffre_");
  const std::string N = D.Nom("base");
  constexpr int32_t KPlaces = 0x075BCD15;
  std::map<std::string, std::map<uint32_t, int32_t>> LAttendu;
  {
    TCopie A;
    A.B().FSallesChiffrees = true;
    ASSERT_FALSE(A.CreerBase(N));
    A.Salle(KPlaces);
    A.Salle(KPlaces + 1);
    TRef<IResultat> R;
    A.B().Enregistrer(R);
    ASSERT_FALSE(R);
    LAttendu = A.Contenu();
  }
  const auto LEnClair = [&] {
    std::ifstream F(N, std::ios::binary);
    const std::string LOctets((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
    int32_t LValeur = KPlaces;
    return LOctets.find(std::string(reinterpret_cast<const char*>(&LValeur), sizeof LValeur)) != std::string::npos;
  };
  EXPECT_FALSE(LEnClair());
  for (int LTour = 0; LTour < 2; ++LTour) {
    SCOPED_TRACE(LTour);
    TCopie B;
    B.B().FSallesChiffrees = true;
    ASSERT_FALSE(B.Lire(N));
    EXPECT_EQ(B.Contenu(), LAttendu);
    TRef<IResultat> R;
    B.B().Enregistrer(R);
    ASSERT_FALSE(R);
  }
  EXPECT_FALSE(LEnClair());
}

}  // namespace
}  // namespace qv::essai_trans
