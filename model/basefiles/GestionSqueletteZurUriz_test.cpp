#include "model/basefiles/GestionSqueletteZurUriz.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/base/FichiersEssai_test.h"
#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/OutilExterne_test.h"
#include "model/basefiles/BaseEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using TFormateurPropre = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TFormateurPropre Formateur(TFlux& AFlux) { return TFormateurPropre(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false)); }

struct TArticle {
  uint32_t Ident;
  std::string Contenu;
};

// A stored table as the persistent tables write theirs: a count, then per article its
// marker, identifier and contents, each article reported to the block definitions.
class TTableArticlesEssai : public TObjet, public TDonneeFichierBase {
public:
  TTableArticlesEssai(std::string ANom, std::vector<TArticle> AArticles) : FNom(std::move(ANom)), FArticles(std::move(AArticles)) {}
  std::string NomDonnee() const override { return FNom; }
  std::string NomClasseDonnee() const override { return "TTableArticlesEssai"; }
  void EcrireContenu(IFormatter& F) override {
    const int32_t LNombre = static_cast<int32_t>(FArticles.size());
    F.EcrireInteger(LNombre);
    for (int32_t I = 0; I < LNombre; ++I) {
      const int64_t LDebut = F.GetStream().Position();
      F.EcrireBuffer("ArTi", 4);
      F.EcrireCardinal(FArticles[I].Ident);
      F.EcrireString(FArticles[I].Contenu);
      if (FDefinitions)
        FDefinitions->ArticleTraite({FNom, ArticlesParBloc(2000), true}, LDebut, F.GetStream().Position(),
                                    FArticles[I].Ident, I + 1, LNombre);
    }
  }
  TRef<IResultat> LireContenu(IFormatter&, int64_t) override { return nullptr; }

  std::string FNom;
  std::vector<TArticle> FArticles;
  IGestionDefinitionsBlocsZudXi* FDefinitions = nullptr;
};

// One state of a base: its parameters text, its tables and the commands appended.
struct TEtatBase {
  std::string Parametres = std::string(40000, 'p');
  std::vector<std::pair<std::string, std::vector<TArticle>>> Tables;
  std::vector<std::string> Commandes;
};

std::vector<TArticle> Articles(uint32_t APremier, uint32_t ADernier, char AMotif = 'a') {
  std::vector<TArticle> L;
  for (uint32_t I = APremier; I <= ADernier; ++I) L.push_back({I * 10, std::string(2000 + I % 7, static_cast<char>(AMotif + I % 20))});
  return L;
}

TEtatBase EtatInitial() {
  TEtatBase L;
  L.Tables = {{"Cours", Articles(1, 40)}, {"Salles", Articles(1, 12, 'A')}};
  return L;
}

struct TContenuEtat : IContenuFichierBase {
  explicit TContenuEtat(const std::string& AParametres) : FParametres(AParametres) {}
  void EcrireParametres(IFormatter& F) override { F.EcrireString(FParametres); }
  void LireParametres(IFormatter&, int64_t) override {}
  TDonneeFichierBase* ChercherDonnee(const std::string&) override { return nullptr; }
  void LireCommande(IFormatter&, int64_t) override {}
  std::string FParametres;
};

// The bytes of a base in that state, its tables reported to ADefinitions (may be nil).
std::string EcrireBase(const TEtatBase& AEtat, TGestionDefinitionBlocsZudXiServeur* ADefinitions,
                       const std::vector<std::string>& ASansTables = {}) {
  if (ADefinitions) {
    ADefinitions->Reinitialiser(true);
    ADefinitions->SetFichierEnCours([] { return true; });
  }
  TFluxMemoire LFlux;
  TFormateurPropre F = Formateur(LFlux);
  TFormatFichierBase LFormat(KFormatBaseQv, *F, "base.qvb");
  TypeEnteteAEcrire LEntete = test::TBaseEssai::EnteteParDefaut();
  TContenuEtat LContenu(AEtat.Parametres);
  std::vector<std::unique_ptr<TTableArticlesEssai, TLibererObjet>> LTables;
  for (const auto& [LNom, LArticles] : AEtat.Tables)
    if (std::find(ASansTables.begin(), ASansTables.end(), LNom) == ASansTables.end())
      LTables.emplace_back(Creer<TTableArticlesEssai>(LNom, LArticles));
  LEntete.NombreZudDonnees = static_cast<int32_t>(LTables.size());
  LFormat.EcrireEnteteEtParametres(LEntete, LContenu);
  for (auto& T : LTables) {
    T->FDefinitions = ADefinitions;
    LFormat.EcrireDonnee(*T);
  }
  if (ADefinitions) ADefinitions->SetFichierEnCours(nullptr);
  for (const std::string& C : AEtat.Commandes) {
    const TypeOctets LSection = test::SectionCommande(C);
    LFlux.SetPosition(LFlux.Taille());
    LFlux.Ecrire(LSection.data(), static_cast<int64_t>(LSection.size()));
  }
  return LFlux.EnChaine();
}

void EcrireFichier(const fs::path& ANom, const std::string& AOctets) {
  std::ofstream(ANom, std::ios::binary | std::ios::trunc) << AOctets;
}

// The loaded base as the keeper sees it: its file, written whole for a complete stream.
struct TBaseFluxEssai : IBaseSquelette {
  std::string NomFichierBase() override { return FNom; }
  TRef<IListeZudFormatterClass> ListeZudFormatterClass() override { return FListe; }
  TRef<IListeZudFormatterClass> FListe = ListeZudFormatterClassQV();
  void EcrireFluxComplet(TFlux& AFlux, const std::vector<std::string>&) override {
    const std::string L = test::LireFichier(FNom);
    AFlux.Ecrire(L.data(), static_cast<int64_t>(L.size()));
  }
  std::string FNom;
};

class FluxMinimal : public ::testing::Test {
protected:
  FluxMinimal() {
    FDossier = fs::temp_directory_path() / ("qv_fluxminimal_" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
    FBase.FNom = (FDossier / "serveur.qvb").string();
  }
  ~FluxMinimal() override {
    std::error_code E;
    fs::remove_all(FDossier, E);
    GOptionsLibrairies.GestionTransfertFlux = OptionsLibrairiesParDefaut().GestionTransfertFlux;
  }

  // The client's copy, written by its own program: its chunks as its chunker cut them.
  std::string DecrireCopie(const TEtatBase& AEtat) {
    auto* LDefinitions = Creer<TGestionDefinitionBlocsZudXiServeur>();
    TRef<IGestionDefinitionsBlocsZudXi> LRefDefinitions(LDefinitions);
    FCopie = EcrireBase(AEtat, LDefinitions);
    TFluxMemoire LFlux(FCopie);
    TFormateurPropre F = Formateur(LFlux);
    TSupFormatterQvbMonoFichier* LLecteur = Creer<TSupFormatterQvbMonoFichier>(*F);
    std::unique_ptr<TZudFormatter, TLibererObjet> LProprietaire(LLecteur);
    const std::unique_ptr<TSqueletteZudFichier> LPtrSquelette = LLecteur->ConstruireSquelette(
        InterfaceDe<IDecoupeurDonneesBrutes>(Creer<TDecoupeurDonneesBrutesStandard>(LRefDefinitions, 32768)));
    const TSqueletteZudFichier& LSquelette = *LPtrSquelette;
    std::string LJson = "[";
    for (int32_t I = 0; I < LSquelette.GetNombreElements(); ++I) {
      const TElementSquelette& E = LSquelette.GetElement(I);
      if (E.Genre() == GES_Commandes) continue;
      if (LJson.size() > 1) LJson += ",";
      LJson += "{\"nom\":\"" + E.Nom() + "\",\"genre\":" + std::to_string(static_cast<int>(E.Genre())) +
               ",\"debut\":" + std::to_string(E.Debut()) + ",\"taille\":" + std::to_string(E.Taille()) + ",\"chunks\":[";
      for (size_t K = 0; K < E.InfosStatiques().size(); ++K) {
        const TypeInfosDonneesBrute& C = E.InfosStatiques()[K];
        LJson += (K ? ",[" : "[") + std::to_string(C.Debut) + "," + std::to_string(C.Taille) + "," +
                 std::to_string(C.IdentDebut) + "," + std::to_string(C.IdentFin) + "]";
      }
      LJson += "]}";
    }
    LJson += "]";
    EcrireFichier(FDossier / "chunks.json", LJson);
    return LJson;
  }

  std::string Client(const std::string& AMode) {
    const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ClientFluxMinimal_test.py";
    return test::ExecuterCommande("python3 " + LScript + " " + AMode + " " + (FDossier / "chunks.json").string() + " " +
                                      (FDossier / "flux.bin").string(),
                                  FCopie);
  }

  // The server's file in that state, its skeleton built by the keeper.
  void PreparerServeur(const TEtatBase& AEtat, const std::vector<std::string>& ACommandesApres = {}) {
    FServeur = EcrireBase(AEtat, &FGestion->DefinitionsBlocs());
    EcrireFichier(FBase.FNom, FServeur);
    FGestion->ReconstruireSquelette();
    ASSERT_NE(FGestion->Squelette(), nullptr);
    for (const std::string& C : ACommandesApres) {
      const TypeOctets LSection = test::SectionCommande(C);
      FServeur.append(LSection.begin(), LSection.end());
    }
    EcrireFichier(FBase.FNom, FServeur);
  }

  // The minimal stream for the copy's digests; the rebuilt file is returned.
  std::string Reconstruire(bool& AComplet, const std::vector<std::string>& AFiltre = {}) {
    const std::string LEmpreintes = Client("digests");
    FTrace.clear();
    const TypeOctets LFlux = FGestion->ProduireFluxMinimal(TypeOctets(LEmpreintes.begin(), LEmpreintes.end()), AFiltre,
                                                           AComplet, &FTrace);
    FTailleFlux = LFlux.size();
    EcrireFichier(FDossier / "flux.bin", std::string(LFlux.begin(), LFlux.end()));
    return AComplet ? std::string(LFlux.begin(), LFlux.end()) : Client("rebuild");
  }

  // The status traced for an element.
  std::string Statut(const std::string& ANom) const {
    const auto LIt = std::find(FTrace.begin(), FTrace.end(), "    Nom    " + ANom);
    const auto LStatut = std::find_if(LIt, FTrace.end(), [](const std::string& L) { return L.starts_with("    Statut = "); });
    return LStatut == FTrace.end() ? "" : LStatut->substr(13);
  }

  fs::path FDossier;
  TBaseFluxEssai FBase;
  TGestionSqueletteZurUriz* FGestion = Creer<TGestionSqueletteZurUriz>(FBase);
  TRef<IGestionSqueletteZurUriz> FRef{InterfaceDe<IGestionSqueletteZurUriz>(FGestion)};
  std::string FCopie;
  std::string FServeur;
  TypeTraceFlux FTrace;
  size_t FTailleFlux = 0;
};

struct TCasFlux {
  const char* Nom;
  std::function<void(TEtatBase&)> Changer;
  std::vector<std::string> CommandesApres;
  const char* StatutCours;
  const char* StatutParametres;
  bool Optimisation = true;
};

// The reference client rebuilds the server's file byte for byte from its copy and the
// minimal stream, whatever changed in between.
TEST_F(FluxMinimal, LeClientDeReferenceReconstruitLeFichierDuServeur) {
  const std::vector<TCasFlux> LCas{
      {"inchangée", [](TEtatBase&) {}, {}, "SFES_CompletClient", "SFES_CompletClient"},
      {"articles avant et après les plages",
       [](TEtatBase& E) {
         auto& A = E.Tables[0].second;
         A.insert(A.begin(), {{3, "premier"}, {4, "deuxième"}});
         A.insert(A.begin() + 20, {185, "entre deux plages"});
         A.push_back({5000, "dernier"});
       },
       {}, "SFES_PartielClient", "SFES_CompletClient"},
      {"article supprimé",
       [](TEtatBase& E) {
         auto& A = E.Tables[0].second;
         A.erase(A.begin() + 7);
       },
       {}, "SFES_PartielClient", "SFES_CompletClient"},
      {"article modifié et paramètres changés",
       [](TEtatBase& E) {
         E.Tables[0].second[30].Contenu = "autre contenu";
         E.Parametres[35000] = 'q';
       },
       {}, "SFES_PartielClient", "SFES_PartielClient"},
      {"commandes dans le squelette", [](TEtatBase& E) { E.Commandes = {"a", "bc"}; }, {}, "SFES_CompletClient",
       "SFES_CompletClient"},
      {"commandes ajoutées après le squelette", [](TEtatBase& E) { E.Commandes = {"a"}; }, {"d", "ef"},
       "SFES_CompletClient", "SFES_CompletClient"},
      {"commandes ajoutées à un fichier qui n'en avait pas", [](TEtatBase&) {}, {"d"}, "SFES_CompletClient",
       "SFES_CompletClient"},
      {"sans découpage par articles",
       [](TEtatBase& E) { E.Tables[0].second[35].Contenu[10] = '#'; },
       {}, "SFES_PartielClient", "SFES_CompletClient", false},
  };
  for (const TCasFlux& C : LCas) {
    SCOPED_TRACE(C.Nom);
    GOptionsLibrairies.GestionTransfertFlux.OptimisationCacheActivee = C.Optimisation;
    const TEtatBase LAncien = EtatInitial();
    DecrireCopie(LAncien);
    TEtatBase LNouveau = LAncien;
    C.Changer(LNouveau);
    PreparerServeur(LNouveau, C.CommandesApres);
    bool LComplet = true;
    const std::string LReconstruit = Reconstruire(LComplet);
    EXPECT_FALSE(LComplet);
    EXPECT_TRUE(LReconstruit == FServeur) << LReconstruit.size() << " / " << FServeur.size();
    EXPECT_EQ(Statut("Cours"), C.StatutCours);
    EXPECT_EQ(Statut("PARAMETRES"), C.StatutParametres);
    EXPECT_LT(FTailleFlux, FServeur.size() / 2);
  }
}

// A table left out is announced as such, the total shrinks by it and no MD5 is added: the
// rebuilt file is the base written without that table.
TEST_F(FluxMinimal, UneTableFiltreeEstLaisseeHorsDuFichierReconstruit) {
  GOptionsLibrairies.GestionTransfertFlux.CalculEmpreinteFluxComplet = true;
  const TEtatBase LEtat = EtatInitial();
  DecrireCopie(LEtat);
  PreparerServeur(LEtat);
  bool LComplet = true;
  const std::string LReconstruit = Reconstruire(LComplet, {"Salles", "Inconnue"});
  ASSERT_FALSE(LComplet);
  EXPECT_EQ(Statut("Salles"), "SFES_FiltrerServeur");
  EXPECT_TRUE(LReconstruit == EcrireBase(LEtat, nullptr, {"Salles"}));
  // Unfiltered, the MD5 of the whole file comes along and the client checks it.
  EXPECT_TRUE(Reconstruire(LComplet) == FServeur);
}

// Whatever prevents a minimal stream gives the whole file instead.
TEST_F(FluxMinimal, SansFluxMinimalPossibleLeFichierEntierEstEnvoye) {
  const TEtatBase LEtat = EtatInitial();
  DecrireCopie(LEtat);
  PreparerServeur(LEtat);
  const std::string LEmpreintes = Client("digests");
  const auto Modifie = [&](size_t APosition, uint32_t AValeur) {
    std::string L = LEmpreintes;
    std::memcpy(L.data() + APosition, &AValeur, 4);
    return L;
  };
  std::string LSansTable = LEmpreintes;
  const struct {
    const char* Nom;
    std::string Empreintes;
  } LCas[] = {
      {"vide", ""},
      {"version 1", Modifie(0, 1)},
      {"empreintes de 20 octets", Modifie(4, 20)},
      {"taille d'empreinte démesurée", Modifie(4, 0x7FFFFFFF)},
      {"nombre d'éléments démesuré", Modifie(8, 0x7FFFFFFF)},
      {"un élément de moins", Modifie(8, 2)},
      {"coupée", LEmpreintes.substr(0, LEmpreintes.size() - 3)},
      {"trop courte pour la version", "\x02"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    bool LComplet = false;
    const TypeOctets LFlux =
        FGestion->ProduireFluxMinimal(TypeOctets(C.Empreintes.begin(), C.Empreintes.end()), {}, LComplet);
    EXPECT_TRUE(LComplet);
    EXPECT_TRUE(std::string(LFlux.begin(), LFlux.end()) == FServeur);
  }
  // Without a skeleton (the file could not be walked) too.
  EcrireFichier(FBase.FNom, "pas une base");
  FGestion->ReconstruireSquelette();
  EXPECT_EQ(FGestion->Squelette(), nullptr);
  bool LComplet = false;
  EXPECT_EQ(FGestion->ProduireFluxMinimal(TypeOctets(LEmpreintes.begin(), LEmpreintes.end()), {}, LComplet).size(), 12u);
  EXPECT_TRUE(LComplet);
}

// A formatter class that takes every file but cannot read one as a single file.
class TFormateurSansSquelette : public TZudFormatter {
  QV_CLASSE(TFormateurSansSquelette, TZudFormatter)
  using TZudFormatter::TZudFormatter;
  int32_t LireVersionEtInfosChiffrement(TypeVersion&, uint8_t&, TypeInfosChiffrementBase&) override { return -1; }
  static bool AccepteSignature(uint16_t, const std::string&, IFormatter&) { return true; }
  static uint8_t ProduitFormat() { return 0; }
};

class TListeSansSquelette : public TListeZudFormatterClass {
  QV_CLASSE(TListeSansSquelette, TListeZudFormatterClass)

protected:
  void DeclarerClasses() override {
    ClasseEcriture = ClasseZudFormatter<TFormateurSansSquelette>();
    Classes = {ClasseEcriture};
  }
};

// The skeleton is read by the formatter class the base lists for its file: without one, or
// with one that cannot read a single file, there is no skeleton and the whole file goes.
TEST_F(FluxMinimal, SansLecteurMonoFichierPasDeSquelette) {
  const TEtatBase LEtat = EtatInitial();
  DecrireCopie(LEtat);
  PreparerServeur(LEtat);
  const std::string LEmpreintes = Client("digests");
  const struct {
    const char* Nom;
    TRef<IListeZudFormatterClass> Liste;
  } LCas[] = {
      {"classe sans lecture d'un seul fichier", InterfaceDe<IListeZudFormatterClass>(Creer<TListeSansSquelette>())},
      {"aucune classe pour ce fichier", ListeZudFormatterClassBaseUtilisateurs()},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FBase.FListe = C.Liste;
    FGestion->ReconstruireSquelette();
    EXPECT_EQ(FGestion->Squelette(), nullptr);
    bool LComplet = false;
    const TypeOctets LFlux = FGestion->ProduireFluxMinimal(TypeOctets(LEmpreintes.begin(), LEmpreintes.end()), {}, LComplet);
    EXPECT_TRUE(LComplet);
    EXPECT_TRUE(std::string(LFlux.begin(), LFlux.end()) == FServeur);
  }
  FBase.FListe = ListeZudFormatterClassQV();
  FGestion->ReconstruireSquelette();
  EXPECT_NE(FGestion->Squelette(), nullptr);
}

}  // namespace
}  // namespace qv
