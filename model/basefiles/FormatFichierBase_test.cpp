#include "model/basefiles/FormatFichierBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/OutilExterne_test.h"
#include "model/basefiles/BaseEssai_test.h"

namespace qv {
namespace {

using namespace std::string_literals;
using test::TBaseEssai;
using test::TDonneeEssai;

// Parameters that are one text.
struct TContenuEssai : IContenuFichierBase {
  explicit TContenuEssai(TBaseEssai& ABase) : FBase(ABase) {}
  void EcrireParametres(IFormatter& F) override { F.EcrireString(FParametres); }
  void LireParametres(IFormatter& F, int64_t ATaille) override { FParametres = ATaille ? F.LireString() : ""; }
  TDonneeFichierBase* ChercherDonnee(const std::string& ANom) override { return FBase.ChercherZudDonnee(ANom); }
  void LireCommande(IFormatter& F, int64_t ATaille) override { FBase.LireEtExecuterCommande(F, ATaille); }
  TBaseEssai& FBase;
  std::string FParametres = "réglages";
};

using TFormateurPropre = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TFormateurPropre Formateur(TFlux& AFlux) { return TFormateurPropre(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false)); }

class FichierBase : public ::testing::Test {
protected:
  FichierBase() : FContenu(*FBase) {
    for (const char* LNom : {"Salles", "Cours"}) {
      FDonnees.emplace_back(Creer<TDonneeEssai>(LNom, std::string("contenu de ") + LNom));
      FBase->FDonnees.push_back(FDonnees.back().get());
    }
    FBase->FEntete.NombreZudDonnees = 2;
  }

  // The whole base and ACommandes appended, as a full write and commits make it.
  std::string Ecrire(const TypeFormatFichierBase& AFormat = KFormatBaseQv, std::vector<std::string> ACommandes = {"a", "bc"}) {
    TFluxMemoire LFlux;
    TFormateurPropre F = Formateur(LFlux);
    TFormatFichierBase LFormat(AFormat, *F, "base.qvb");
    LFormat.EcrireEnteteEtParametres(FBase->FEntete, FContenu);
    for (TDonneeEssai* L : FBase->FDonnees) EXPECT_FALSE(LFormat.EcrireDonnee(*L));
    for (const std::string& C : ACommandes) {
      const TypeOctets LSection = test::SectionCommande(C);
      LFlux.SetPosition(LFlux.Taille());
      LFlux.Ecrire(LSection.data(), static_cast<int64_t>(LSection.size()));
    }
    return LFlux.EnChaine();
  }

  // Reads everything back into the base; the results of the data sections are returned.
  std::vector<std::string> Lire(const std::string& AOctets, const TypeFormatFichierBase& AFormat = KFormatBaseQv) {
    TFluxMemoire LFlux(AOctets);
    TFormateurPropre F = Formateur(LFlux);
    TFormatFichierBase LFormat(AFormat, *F, "base.qvb");
    FBase->AppliquerEntete(LFormat.LireEntete());
    LFormat.LireParametres(FContenu);
    std::vector<std::string> LMessages;
    while (LFormat.DonneeSuivante())
      if (TRef<IResultat> R = LFormat.LireDonnee(FContenu)) LMessages.push_back(R->GetMessage());
    while (LFormat.CommandeSuivante()) LFormat.LireCommande(FContenu);
    return LMessages;
  }

  std::unique_ptr<TBaseEssai, TLibererObjet> FBase{Creer<TBaseEssai>()};
  std::vector<std::unique_ptr<TDonneeEssai, TLibererObjet>> FDonnees;
  TContenuEssai FContenu;
};

// The message of the EExceptionZud that AAction raises, or "" when it raises none.
template <class A>
std::string MessageZud(A&& AAction) {
  try {
    AAction();
  } catch (const EExceptionZud& E) {
    return const_cast<EExceptionZud&>(E).GetResultat()->GetMessage();
  }
  return {};
}

TEST_F(FichierBase, UneBaseEcriteSeRelitEntiere) {
  const std::string LOctets = Ecrire();
  for (auto& L : FDonnees) L->FContenu.clear();
  FContenu.FParametres.clear();

  EXPECT_TRUE(Lire(LOctets).empty());

  const TypeEnteteFichierBase& E = FBase->FEnteteLue;
  EXPECT_EQ(E.Signature, 0x0848);
  EXPECT_EQ(E.VersionEnteteMineure, 5);
  EXPECT_EQ(E.ProduitEcrivain, PVX_QV);
  EXPECT_EQ(E.TypeLogicielEcrivain, DIZ_ServeurDonnees);
  EXPECT_EQ(E.PaysDistribution, BELGIQUE);
  EXPECT_EQ(E.VersionBase.Numeros, (std::vector<uint32_t>{2024, 1, 3, 7}));
  EXPECT_EQ(E.EnteteZurUriz.NombreZudDonnees, 2);
  EXPECT_EQ(E.EnteteZurUriz.Flags, 0x00A5005Au);
  EXPECT_EQ(E.EnteteZurUriz.IdentifiantBase, FBase->FEntete.IdentifiantBase);
  EXPECT_EQ(E.InfosChiffrement.FCleAESChiffreeLue, TypeOctets(36, 0x11));
  EXPECT_EQ(E.InfosChiffrement.FVecteurInitialisationChiffreLu, TypeOctets(36, 0x22));
  EXPECT_FALSE(E.InfosChiffrement.FInstancierChiffreurDepuisGuid);
  EXPECT_EQ(FContenu.FParametres, "réglages");
  EXPECT_EQ(FDonnees[0]->FContenu, "contenu de Salles");
  EXPECT_EQ(FDonnees[1]->FContenu, "contenu de Cours");
  EXPECT_EQ(FBase->FCommandes, (std::vector<std::string>{"a", "bc"}));
}

// An independent reader walks every size and section of what we wrote.
TEST_F(FichierBase, UnLecteurIndependantRetrouveChaqueSection) {
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ParcoursFichierBase_test.py";
  const std::string LJson = test::ExecuterCommande("python3 " + LScript, Ecrire());
  // PARAM: a string of 9 bytes ("réglages" in UTF-8); DATA: a string of 17 or 16 bytes; CMD: a
  // meta-information-free text of 1 or 2 bytes.
  EXPECT_EQ(LJson,
            "{\"cle\": 36, \"entete\": [1, 5], \"flags\": 10813530, \"genre\": 2, \"identifiant\": "
            "\"{0B7E5D8C-1F2A-4C3B-9D4E-5F6A7B8C9D0E}\", \"nombre\": 2, \"pays\": 2, \"produit\": 4, \"sections\": "
            "[[\"PARAM\", 13], [\"DATA\", \"Salles\", \"TDonneeEssai\", 21], [\"DATA\", \"Cours\", \"TDonneeEssai\", 20], "
            "[\"CMD\", 5], [\"CMD\", 6]], \"signature\": 2120, \"vecteur\": 36, \"version\": [2024, 1, 3, 7]}\n");
}

// Head bytes of any version, built by hand.
struct TOctets {
  std::string F;
  template <class T>
  TOctets& V(T AValeur) {
    F.append(reinterpret_cast<const char*>(&AValeur), sizeof(T));
    return *this;
  }
  TOctets& Brut(const std::string& A) {
    F += A;
    return *this;
  }
  TOctets& Texte(const std::string& A) { return V<int32_t>(static_cast<int32_t>(A.size())).Brut(A); }
  TOctets& Version(std::vector<uint32_t> N) {
    V<int32_t>(static_cast<int32_t>(N.size()));
    for (uint32_t X : N) V(X);
    return *this;
  }
  // The 256-byte product block of the oldest heads and its four version numbers.
  TOctets& ProduitAncien(const std::string& ANom, std::vector<uint32_t> N) {
    std::string L(256, '\0');
    L[0] = static_cast<char>(ANom.size());
    L.replace(1, ANom.size(), ANom);
    Brut(L);
    for (uint32_t X : N) V(X);
    return *this;
  }
  TOctets& EnteteBase(int32_t ANombre, const std::string& AIdent) {
    std::string L(48, '\0');
    std::memcpy(L.data(), &ANombre, 4);
    L[8] = static_cast<char>(AIdent.size());
    L.replace(9, AIdent.size(), AIdent);
    return Brut(L);
  }
  TOctets& Parametres() { return Texte("PARAM").V<int32_t>(0); }
};

TOctets Tete(uint8_t AMineure) { return TOctets().V<uint16_t>(0x0848).V<uint8_t>(1).V<uint8_t>(AMineure); }

TEST_F(FichierBase, ChaqueVersionDeTeteSeLit) {
  const std::string LIdent = "{11111111-2222-3333-4444-555555555555}";
  struct Cas {
    const char* Nom;
    std::string Octets;
    TypeProduitVexorSystemes Produit;
    TypeGenreApplicationVexor Genre;
    TypePaysDistribution Pays;
    int32_t Nombre;
    std::string Identifiant;
  };
  const std::vector<uint32_t> V{2019, 2, 0, 1};
  const Cas LCas[] = {
      {"1.0", Tete(0).ProduitAncien("Quorvantellis", V).V<int32_t>(0).Parametres().F, PVX_QV, GAV_Indefini, FRANCE, 0, ""},
      {"1.1", Tete(1).ProduitAncien("krt", V).V<int32_t>(0).Brut(std::string(1, 45) + LIdent + "x")
                  .Parametres().F, PVX_KRT, GAV_Indefini, FRANCE, 0, LIdent},
      {"1.2", Tete(2).ProduitAncien("CLIENTSERVEURTEST", V).EnteteBase(0, LIdent).Parametres().F, PVX_ZUVURU,
       GAV_Indefini, FRANCE, 0, LIdent},
      {"1.2 inconnu", Tete(2).ProduitAncien("autre", V).EnteteBase(0, "").Parametres().F, PVX_NONASSIGNE, GAV_Indefini,
       FRANCE, 0, ""},
      {"1.3", Tete(3).V<int32_t>(3).Version(V).EnteteBase(0, LIdent).Parametres().F, PVX_TORVELD, GAV_Indefini, FRANCE, 0,
       LIdent},
      {"1.4", Tete(4).V<int32_t>(4).V<int32_t>(1).V<int32_t>(9).Version(V).EnteteBase(0, LIdent).Parametres().F, PVX_QV,
       GAV_Client, USA, 0, LIdent},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FBase->FDonnees.clear();
    Lire(C.Octets);
    const TypeEnteteFichierBase& E = FBase->FEnteteLue;
    EXPECT_EQ(E.ProduitEcrivain, C.Produit);
    EXPECT_EQ(E.TypeLogicielEcrivain, C.Genre);
    EXPECT_EQ(E.PaysDistribution, C.Pays);
    EXPECT_EQ(E.VersionBase.Numeros, V);
    EXPECT_EQ(E.EnteteZurUriz.IdentifiantBase, C.Identifiant);
    // Without a stored key, the base is read with the legacy key and gets new keys.
    EXPECT_TRUE(E.InfosChiffrement.FInstancierChiffreurDepuisGuid);
    EXPECT_EQ(E.InfosChiffrement.FCleAESChiffreeNouvelle.size(), 36u);
  }
}

TEST_F(FichierBase, UneTeteIncoherenteEstRefuseeAvecSonTexte) {
  auto Tete15 = [](std::vector<uint32_t> AVersion) {
    return Tete(5).V<int32_t>(4).V<int32_t>(1).V<int32_t>(0).Version(AVersion).EnteteBase(0, "").Texte("").Texte("").Parametres().F;
  };
  const std::string LSignature = "Erreur lecture Entete Signature inconnue";
  const std::string LVersion = "Erreur lecture Entete version non raisonnable";
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::string Message;
  };
  const Cas LCas[] = {
      {"tête 1.6", Tete(6).F + std::string(200, '\0'), LSignature},
      {"tête 2.0", TOctets().V<uint16_t>(0x0848).V<uint8_t>(2).V<uint8_t>(0).F + std::string(200, '\0'), LSignature},
      {"2100.0.0.0", Tete15({2100, 0, 0, 0}), LVersion},
      {"2023.10.0.0", Tete15({2023, 10, 0, 0}), LVersion},
      {"2023.0.40.0", Tete15({2023, 0, 40, 0}), LVersion},
      {"trois nombres", Tete15({2023, 1, 1}), LVersion},
      {"2099.9.39.x accepté", Tete15({2099, 9, 39, 123456}), ""},
      {"PARAM absent", Tete15({2023, 1, 1, 1}).substr(0, Tete15({2023, 1, 1, 1}).size() - 13) + "\x05\0\0\0PARAX\0\0\0\0"s,
       "Signature parametres incorrecte"},
      {"taille PARAM au-delà du fichier",
       Tete15({2023, 1, 1, 1}).substr(0, Tete15({2023, 1, 1, 1}).size() - 4) + "\x10\0\0\0"s, "Problème taille lue et écrite"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FBase->FDonnees.clear();
    FContenu.FParametres.clear();
    EXPECT_EQ(MessageZud([&] {
                TFluxMemoire LFlux(C.Octets);
                TFormateurPropre F = Formateur(LFlux);
                TFormatFichierBase LFormat(KFormatBaseQv, *F, "x");
                LFormat.LireEntete();
                LFormat.LireParametres(FContenu);
              }),
              C.Message);
  }
}

TEST_F(FichierBase, UneValeurHorsDeSonEnumerationArreteLaLecture) {
  auto Tete14 = [](int32_t AProduit, int32_t AGenre, int32_t APays) {
    return Tete(4).V(AProduit).V(AGenre).V(APays).Version({2024, 1, 0, 0}).EnteteBase(0, "").Parametres().F;
  };
  for (const std::string& L : {Tete14(17, 0, 0), Tete14(4, 17, 0), Tete14(4, 0, 10), Tete14(-1, 0, 0)}) {
    TFluxMemoire LFlux(L);
    TFormateurPropre F = Formateur(LFlux);
    TFormatFichierBase LFormat(KFormatBaseQv, *F, "x");
    EXPECT_THROW(LFormat.LireEntete(), ERangeError);
  }
}

TEST_F(FichierBase, UnTableauDeCleVideDonneDeNouvellesCles) {
  const std::string L =
      Tete(5).V<int32_t>(4).V<int32_t>(1).V<int32_t>(0).Version({2024, 1, 0, 0}).EnteteBase(0, "").Texte("").Texte("").Parametres().F;
  FBase->FDonnees.clear();
  Lire(L);
  const TypeInfosChiffrementBase& I = FBase->FEnteteLue.InfosChiffrement;
  EXPECT_TRUE(I.FInstancierChiffreurDepuisGuid);
  EXPECT_EQ(I.GetCleAESChiffreeAEcrire().size(), 36u);
  EXPECT_EQ(I.GetVecteurInitialisationChiffreAEcrire().size(), 36u);
}

TEST_F(FichierBase, UneDonneeInconnueEstSauteeEtNommee) {
  const std::string LOctets = Ecrire();
  FBase->FDonnees.erase(FBase->FDonnees.begin());  // "Salles" is no longer known
  FDonnees[1]->FContenu.clear();
  EXPECT_EQ(Lire(LOctets),
            std::vector<std::string>{"La netdonnee Salles est écrite dans le fichier mais n'est plus connue (peut-être normal)"});
  EXPECT_EQ(FDonnees[1]->FContenu, "contenu de Cours");
  EXPECT_EQ(FBase->FCommandes.size(), 2u);

  FBase->FCommandes.clear();
  FBase->FDonnees.insert(FBase->FDonnees.begin(), FDonnees[0].get());
  FDonnees[0]->FIgnoree = true;
  EXPECT_EQ(Lire(LOctets).size(), 1u);
  EXPECT_EQ(FBase->FCommandes.size(), 2u);
}

TEST_F(FichierBase, LesSectionsSontVerifieesALOctetPres) {
  const std::string LMoins = "Nombre de tables lues inférieur au nombre de tables écrites";
  struct Cas {
    const char* Nom;
    int32_t NombreAnnonce;
    bool LectureCourte;
    std::string Message;
  };
  const Cas LCas[] = {
      {"une table de moins que le nombre écrit", 3, false, LMoins},
      {"une table de plus que le nombre écrit", 1, false, LMoins},
      {"un bloc lit moins que sa section", 2, true, "Différence de taille écrite et lue de la netdonnee Cours"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FBase->FEntete.NombreZudDonnees = C.NombreAnnonce;
    const std::string LOctets = Ecrire();
    FDonnees[1]->FLectureCourte = C.LectureCourte;
    EXPECT_EQ(MessageZud([&] { Lire(LOctets); }), C.Message);
    FDonnees[1]->FLectureCourte = false;
  }
}

TEST_F(FichierBase, UneCommandeTronqueeEstRefusee) {
  const std::string LOctets = Ecrire();
  EXPECT_EQ(MessageZud([&] { Lire(LOctets.substr(0, LOctets.size() - 1)); }), "LireCommande base.qvb : Erreur chargement");
}

TEST_F(FichierBase, CopieSansIdentifiantEtEcriteParUnClient) {
  FBase->FEntete.IdentifiantBase = std::string(45, 'x');
  Lire(Ecrire());
  EXPECT_EQ(FBase->FEnteteLue.EnteteZurUriz.IdentifiantBase, std::string(38, 'x'));

  FBase->FEntete.EcritureCopie = true;
  Lire(Ecrire());
  EXPECT_EQ(FBase->FEnteteLue.EnteteZurUriz.IdentifiantBase, "");
  EXPECT_EQ(FBase->FEnteteLue.TypeLogicielEcrivain, GAV_Client);
}

TEST_F(FichierBase, LeFormatAnsiStockeSesTextesEnPageDeCode) {
  FDonnees[0]->FNom = "Élèves";
  const std::string LOctets = Ecrire(KFormatBaseQvAnsi, {});
  EXPECT_NE(LOctets.find("\x06\0\0\0\xC9l\xE8ves"s), std::string::npos);
  FDonnees[0]->FContenu.clear();
  EXPECT_TRUE(Lire(LOctets, KFormatBaseQvAnsi).empty());
  EXPECT_EQ(FDonnees[0]->FContenu, "contenu de Salles");
}

TEST_F(FichierBase, LaVersionSeLitSansDeplacerLaPosition) {
  const std::string LOctets = Ecrire();
  TFluxMemoire LFlux(LOctets);
  TFormateurPropre F = Formateur(LFlux);
  TFormatFichierBase LFormat(KFormatBaseQv, *F, "x");
  LFlux.SetPosition(17);
  TypeVersion LVersion;
  TypeProduitVexorSystemes LProduit{};
  TypeInfosChiffrementBase LInfos;
  EXPECT_EQ(LFormat.LireVersionEtInfosChiffrement(LVersion, LProduit, LInfos), 1);
  EXPECT_EQ(LVersion.Numeros, (std::vector<uint32_t>{2024, 1, 3, 7}));
  EXPECT_EQ(LProduit, PVX_QV);
  EXPECT_EQ(LFlux.Position(), 17);

  TFluxMemoire LCourt(LOctets.substr(0, 10));
  TFormateurPropre G = Formateur(LCourt);
  TFormatFichierBase LFormatCourt(KFormatBaseQv, *G, "x");
  EXPECT_EQ(LFormatCourt.LireVersionEtInfosChiffrement(LVersion, LProduit, LInfos), -1);
}

// The seeds of the fuzz target are files of this writer; they must follow its changes.
TEST_F(FichierBase, LesGrainesDuFuzzSuiventLEcrivain) {
  const std::filesystem::path LDossier = std::filesystem::path(std::getenv("QV_SOURCE_DIR")) / "fuzz/corpus/fichier_base";
  const std::pair<const char*, std::string> LGraines[] = {
      {"base_deux_tables_deux_commandes", Ecrire()},
      {"base_sans_commande", Ecrire(KFormatBaseQv, {})},
      {"base_ansi", Ecrire(KFormatBaseQvAnsi, {"x"})},
  };
  const bool LRegenerer = std::getenv("QV_REGENERER_GRAINES") != nullptr;
  for (const auto& [LNom, LOctets] : LGraines) {
    SCOPED_TRACE(LNom);
    if (LRegenerer) std::ofstream(LDossier / LNom, std::ios::binary) << LOctets;
    EXPECT_EQ(test::LireFichier(LDossier / LNom), LOctets) << "QV_REGENERER_GRAINES=1 rewrites the seeds";
  }
}

}  // namespace
}  // namespace qv
