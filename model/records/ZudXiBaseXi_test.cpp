// A stored table bound to a real base of tables: the initial articles run after a read,
// the replay of a creation that conflicts with them, the tracing of articles that could
// not be written, and the report of every article record to the block definitions.
#include <gtest/gtest.h>

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/BaseEssai_test.h"
#include "model/records/ZudDonnee.h"
#include "model/records/ZudEssai_test.h"

namespace qv {
namespace {

using essai_base::TypeSalle;
using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

using TZudSalles = essai_zud::TZudXiSansCommandes<TypeSalle>;

// The table as its stored form sees it, optionally listing one number that names no article
// in place of the last one.
class TAccesSalles : public TAccesXiClientServeur {
public:
  using TAccesXiClientServeur::TAccesXiClientServeur;
  std::vector<uint32_t> NumerosParIdent() override {
    std::vector<uint32_t> L = TAccesXiClientServeur::NumerosParIdent();
    if (FNumeroPerdu && !L.empty()) L.back() = FNumeroPerdu;
    return L;
  }
  uint32_t FNumeroPerdu = 0;
};

// Creates one room when the table is empty, unless only checking.
class TGestionnaireSalles : public TGestionnaireArticlesInitiaux {
public:
  explicit TGestionnaireSalles(TTableSalles* ASalles) : FSalles(ASalles) {}
  void CreerArticlesInitiaux(bool AVerificationSeule) override {
    if (!AVerificationSeule && FSalles->NombreArticles() == 0) FSalles->Ajouter(TypeSalle{500, 30});
  }

private:
  TTableSalles* FSalles;
};

class TTraceurEssai : public TAvecInterfaces<TObjetInterfacable, ITraceurArticleNonEcrit> {
public:
  TTraceurEssai() : TAvecInterfaces(true) {}
  void Tracer(TZudXi& ATable, uint32_t ANumero) override {
    FTraces.push_back(ATable.Nom() + " " + std::to_string(ANumero));
    if (FLever) throw Exception("traceur en panne");
  }
  std::vector<std::string> FTraces;
  bool FLever = false;
};

// Every report, as the definitions receive it.
class TDefinitionsEnregistreuses : public TGestionDefinitionBlocsZudXi {
public:
  struct TRapport {
    int64_t Debut, Fin;
    uint32_t Ident;
    int32_t Indice, Nombre;
    friend bool operator==(const TRapport&, const TRapport&) = default;
  };
  void SetActif(bool AActif) override {
    FActifs.push_back(AActif);
    TGestionDefinitionBlocsZudXi::SetActif(AActif);
  }
  void ArticleTraite(const TypeZudDonneeRapportee& D, int64_t ADebut, int64_t AFin, uint32_t AIdent, int32_t AIndice,
                     int32_t ANombre) override {
    EXPECT_EQ(D.Nom, "SALLES");
    FRapports.push_back({ADebut, AFin, AIdent, AIndice, ANombre});
    TGestionDefinitionBlocsZudXi::ArticleTraite(D, ADebut, AFin, AIdent, AIndice, ANombre);
  }
  std::vector<TRapport> FRapports;
  std::vector<bool> FActifs;
};

struct TCopie {
  std::unique_ptr<TBaseEssai, TLibererObjet> FBase{CreerBaseEssai()};
  TRef<IInfosZurUriz> FInfos{InterfaceDe<IInfosZurUriz>(Creer<essai_zud::TInfosZurUrizEssai>())};
  TAccesSalles FAcces{*FBase->FSalles};
  std::unique_ptr<TZudSalles, TLibererObjet> FZud;
  explicit TCopie(int32_t ATailleMoyenne = 16) : FZud(Creer<TZudSalles>(FInfos, &FAcces, "SALLES", ATailleMoyenne, true)) {
    FZud->BaseXi = FBase.get();
  }
  std::string Ecrire() {
    TFluxMemoire LFlux;
    TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    try {
      FZud->Serialiser(*F, TFSTout::Instance());
    } catch (const EExceptionSerializationZudDonnee&) {
      FErreurEcriture = true;
    }
    return LFlux.EnChaine();
  }
  void Lire(const std::string& AOctets) {
    TFluxMemoire LFlux(AOctets);
    TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    try {
      FZud->Deserialiser(*F, TFSTout::Instance());
    } catch (const EExceptionDeserializationZudDonnee&) {
      FErreurLecture = true;
    }
  }
  void Salles(int32_t ANombre) {
    for (int32_t I = 1; I <= ANombre; ++I) FBase->FSalles->Ajouter(TypeSalle{0, I});
  }
  bool FErreurEcriture = false;
  bool FErreurLecture = false;
};

uint32_t Cardinal(const std::string& AOctets, int64_t APosition) {
  uint32_t L = 0;
  std::memcpy(&L, AOctets.data() + APosition, 4);
  return L;
}

// Writing and reading report each record with the marker's position, the end of the record,
// the ident and the rank, so that consecutive records touch and the reports agree.
TEST(ZudXiBaseXi, LesEnregistrementsSontRapportesAuxDefinitions) {
  TCopie A(4000), B(4000);  // 16384 / 4004: 4 articles a block
  A.Salles(6);
  auto* LEcrites = Creer<TDefinitionsEnregistreuses>();
  A.FZud->SetDefinitionsBlocs(TRef<IGestionDefinitionsBlocsZudXi>(LEcrites));
  const std::string LOctets = A.Ecrire();
  ASSERT_FALSE(A.FErreurEcriture);
  ASSERT_EQ(LEcrites->FRapports.size(), 6u);
  int64_t LAttendu = 8;
  for (int32_t I = 0; I < 6; ++I) {
    const auto& R = LEcrites->FRapports[static_cast<size_t>(I)];
    EXPECT_EQ(R.Debut, LAttendu);
    EXPECT_EQ(Cardinal(LOctets, R.Debut), KMarqueurArticleEcrit);
    EXPECT_EQ(R.Ident, static_cast<uint32_t>(I + 1));
    EXPECT_EQ(R.Indice, I + 1);
    EXPECT_EQ(R.Nombre, 6);
    LAttendu = R.Fin;
  }
  EXPECT_EQ(LAttendu, static_cast<int64_t>(LOctets.size()));
  const std::vector<TypeBlocArticles> LBlocs = LEcrites->BlocsDeZudDonnee("SALLES");
  ASSERT_EQ(LBlocs.size(), 2u);
  EXPECT_EQ(LBlocs[1].Debut, LEcrites->FRapports[4].Debut);
  EXPECT_EQ(LBlocs[1].IdentDebut, 5u);
  EXPECT_EQ(LBlocs[1].IdentFin, 6u);

  auto* LLues = Creer<TDefinitionsEnregistreuses>();
  B.FZud->SetDefinitionsBlocs(TRef<IGestionDefinitionsBlocsZudXi>(LLues));
  B.Lire(LOctets);
  EXPECT_FALSE(B.FErreurLecture);
  EXPECT_EQ(LLues->FRapports, LEcrites->FRapports);
  EXPECT_TRUE(LLues->FActifs.empty());
}

// An article that names nothing is written as "AnEc" and traced; a failing tracer changes
// nothing; the reader of such a block stops its block definitions.
TEST(ZudXiBaseXi, ArticleInexistantTraceEtDefinitionsArretees) {
  for (bool LLever : {false, true}) {
    TCopie A;
    A.Salles(3);
    A.FAcces.FNumeroPerdu = 999;
    auto* LTraceur = Creer<TTraceurEssai>();
    LTraceur->FLever = LLever;
    A.FBase->Extensions().AjouterExtension(ITraceurArticleNonEcrit::IID,
                                           TRef<IInterface>(static_cast<ITraceurArticleNonEcrit*>(LTraceur)));
    const std::string LOctets = A.Ecrire();
    EXPECT_TRUE(A.FErreurEcriture);
    EXPECT_EQ(LTraceur->FTraces, std::vector<std::string>{"SALLES 999"});
    EXPECT_EQ(Cardinal(LOctets, static_cast<int64_t>(LOctets.size()) - 4), KMarqueurArticleNonEcrit);

    TCopie B;
    auto* LLues = Creer<TDefinitionsEnregistreuses>();
    B.FZud->SetDefinitionsBlocs(TRef<IGestionDefinitionsBlocsZudXi>(LLues));
    B.Lire(LOctets);
    EXPECT_TRUE(B.FErreurLecture);
    EXPECT_EQ(B.FBase->FSalles->NombreArticles(), 2u);
    EXPECT_EQ(LLues->FActifs, std::vector<bool>{false});
  }
}

// After its articles are read, the table gets its initial articles (only checked when the
// base says so).
TEST(ZudXiBaseXi, ArticlesInitiauxApresLecture) {
  struct TInfosVerification : essai_zud::TInfosZurUrizEssai {
    bool ArticlesInitiauxEnVerificationSeule() override { return true; }
  };
  for (bool LVerification : {false, true}) {
    TCopie B;
    if (LVerification) {
      B.FInfos = InterfaceDe<IInfosZurUriz>(Creer<TInfosVerification>());
      B.FZud.reset(Creer<TZudSalles>(B.FInfos, &B.FAcces, "SALLES", 16, true));
      B.FZud->BaseXi = B.FBase.get();
    }
    B.FBase->DeclarerGestionnaireArticlesInitiaux(&TTableSalles::ClasseStatique(),
                                                  Creer<TGestionnaireSalles>(B.FBase->FSalles));
    B.Lire(std::string(8, '\0'));
    EXPECT_EQ(B.FBase->FSalles->NombreArticles(), LVerification ? 0u : 1u);
  }
}

// A creation replayed while the base is read conflicts with the initial articles of its
// table; a live replay, a modification, or a table without initial articles does not.
TEST(ZudXiBaseXi, ConflitCreationEtArticlesInitiaux) {
  struct Cas {
    const char* Nom;
    bool Lecture;
    bool ArticlesInitiaux;
    uint8_t Nature;
    bool Conflit;
  };
  const Cas LCas[] = {
      {"création en lecture", true, true, 0, true},
      {"création rejouée en direct", false, true, 0, false},
      {"modification en lecture", true, true, 1, false},
      {"table sans articles initiaux", true, false, 0, false},
  };
  for (const Cas& C : LCas) {
    TCopie B;
    auto* LSuivi = Creer<TGestionArticlesInitiauxEtCommandes>([&B] { return B.FBase->ListeTables(); });
    B.FBase->EnregistrerObjet(typeid(TGestionArticlesInitiauxEtCommandes), LSuivi, true);
    if (C.ArticlesInitiaux)
      B.FBase->DeclarerGestionnaireArticlesInitiaux(&TTableSalles::ClasseStatique(),
                                                    Creer<TGestionnaireSalles>(B.FBase->FSalles));
    B.FBase->CreerArticlesInitiaux(nullptr, false);
    if (C.Lecture) B.FInfos->AjouterEtat(KEtatZurUrizLecture);
    const TypeSalle LStocke{C.Nature == 1 ? 500u : 7u, 12};
    try {
      B.FZud->TraiterCommandeModificationArticle(&LStocke, C.Nature, LStocke.Ident);
      EXPECT_FALSE(C.Conflit) << C.Nom;
    } catch (const EExceptionLectureConflitCommandeCreationArticleInitial& E) {
      EXPECT_TRUE(C.Conflit) << C.Nom;
      EXPECT_EQ(E.Message(), "Conflit entre une commande de création (SALLES) et les articles initiaux de la table "
                             "TTableSalles");
    }
    EXPECT_EQ(B.FBase->FSalles->NombreArticles(), (C.ArticlesInitiaux ? 1u : 0u) + (C.Nature == 0 && !C.Conflit ? 1u : 0u))
        << C.Nom;
  }
}

}  // namespace
}  // namespace qv
