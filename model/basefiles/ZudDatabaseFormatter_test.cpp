#include "model/basefiles/ZudDatabaseFormatter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/base/Encodages.h"
#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/OutilExterne_test.h"
#include "model/basefiles/BaseEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::TBaseEssai;
using test::TDonneeEssai;

// The messages of a result and of all its descendants.
std::vector<std::string> Messages(const TRef<IResultat>& AResultat) {
  std::vector<std::string> L;
  if (!AResultat) return L;
  L.push_back(AResultat->GetMessage());
  for (const TRef<IResultat>& R : AResultat->GetTousLesResultats()) L.push_back(R->GetMessage());
  return L;
}

bool Contient(const std::vector<std::string>& AMessages, const std::string& AMessage) {
  return std::find(AMessages.begin(), AMessages.end(), AMessage) != AMessages.end();
}

// A head of version 1.5 built byte by byte, as another writer would lay it out.
std::string TeteBrute(uint16_t ASignature, int32_t AProduit, std::vector<uint32_t> AVersion) {
  std::string L;
  auto Ajouter = [&](const void* P, size_t N) { L.append(static_cast<const char*>(P), N); };
  auto Entier = [&](int32_t V) { Ajouter(&V, 4); };
  Ajouter(&ASignature, 2);
  L += "\x01\x05";
  Entier(AProduit);
  Entier(13);
  Entier(0);
  Entier(static_cast<int32_t>(AVersion.size()));
  for (uint32_t N : AVersion) Ajouter(&N, 4);
  L += std::string(48, '\0');
  Entier(0);
  Entier(0);
  return L;
}

// The 24-byte head of a multi-file base: three version words, 16 bytes, the fourth word.
std::string TeteMultiFichier(uint16_t A, uint16_t B, uint16_t C, uint16_t D) {
  std::string L(24, '\x5A');
  const auto Mot = [&](size_t APosition, uint16_t AValeur) { std::memcpy(L.data() + APosition, &AValeur, 2); };
  Mot(0, A);
  Mot(2, B);
  Mot(4, C);
  Mot(22, D);
  return L + "suite";
}

class FormatsFichierBase : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_formats_base_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  std::string Fichier(const std::string& ANom, const std::string& AOctets) {
    const std::string L = (FDossier / ANom).string();
    std::ofstream(L, std::ios::binary) << AOctets;
    return L;
  }

  fs::path FDossier;
};

TEST_F(FormatsFichierBase, ChaqueListeReconnaitSesFormatsParLeurTete) {
  const TRef<IListeZudFormatterClass> LQv = ListeZudFormatterClassQV();
  const TRef<IListeZudFormatterClass> LUtilisateurs = ListeZudFormatterClassBaseUtilisateurs();
  struct Cas {
    const char* Nom;
    IListeZudFormatterClass* Liste;
    std::string Octets;
    int32_t Code;
    const char* Classe;  // when recognised
    uint8_t Produit;
  };
  const Cas LCas[] = {
      {"courant", LQv.Get(), TeteBrute(0x0848, 4, {2024, 1, 3, 7}), 1, "TSupFormatterQvbMonoFichier", 4},
      {"version 7", LQv.Get(), TeteBrute(0x0D0E, 4, {7, 5, 0, 0}), 1, "TZudDataBaseFormatterQV7", 4},
      {"utilisateurs", LUtilisateurs.Get(), TeteBrute(0x0155, 5, {8, 0, 8, 4}), 1, "TZudFormatterBaseUtilisateurs", 5},
      {"utilisateurs pour la planification", LQv.Get(), TeteBrute(0x0155, 5, {8, 0, 8, 4}), -1, nullptr, 0},
      {"planification pour les utilisateurs", LUtilisateurs.Get(), TeteBrute(0x0848, 4, {2024, 1, 3, 7}), -1, nullptr, 0},
      {"version commençant par 0", LQv.Get(), TeteBrute(0x0848, 4, {0, 1, 0, 0}), -1, "TSupFormatterQvbMonoFichier", 4},
      {"tête coupée", LQv.Get(), TeteBrute(0x0848, 4, {2024, 1, 3, 7}).substr(0, 20), -1, "TSupFormatterQvbMonoFichier", 4},
      {"un seul octet", LQv.Get(), "\x48", -1, nullptr, 0},
      {"multi-fichier 3.1.1", LQv.Get(), TeteMultiFichier(3, 1, 1, 42), 1, "TSupFormatterSMPMultiFichier", 4},
      {"multi-fichier de 23 octets", LQv.Get(), TeteMultiFichier(3, 1, 1, 42).substr(0, 23), -1, nullptr, 0},
      {"multi-fichier 8.0.0", LQv.Get(), TeteMultiFichier(8, 0, 0, 0), -1, nullptr, 0},
      {"multi-fichier 3.2.0", LQv.Get(), TeteMultiFichier(3, 2, 0, 0), -1, nullptr, 0},
      {"multi-fichier 3.1.100", LQv.Get(), TeteMultiFichier(3, 1, 100, 0), -1, nullptr, 0},
      {"multi-fichier quatrième 100", LQv.Get(), TeteMultiFichier(3, 1, 1, 100), -1, nullptr, 0},
      {"multi-fichier pour les utilisateurs", LUtilisateurs.Get(), TeteMultiFichier(3, 1, 1, 42), -1, nullptr, 0},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TClasseZudFormatter LClasse = nullptr;
    TypeVersion LVersion;
    uint8_t LProduit = 0xFF;
    TypeInfosChiffrementBase LInfos;
    EXPECT_EQ(C.Liste->TesterFichier(Fichier("f.qvb", C.Octets), LClasse, LVersion, LProduit, LInfos), C.Code);
    EXPECT_EQ(LClasse ? LClasse->Nom() : std::string(), C.Classe ? C.Classe : "");
    if (C.Code == 1) {
      EXPECT_EQ(LProduit, C.Produit);
    }
  }
  TClasseZudFormatter LClasse = nullptr;
  TypeVersion LVersion;
  uint8_t LProduit = 0;
  TypeInfosChiffrementBase LInfos;
  EXPECT_EQ(LQv->TesterFichier((FDossier / "absent.qvb").string(), LClasse, LVersion, LProduit, LInfos), -3);
  ASSERT_EQ(LQv->TesterFichier(Fichier("g.qvb", TeteBrute(0x0D0E, 4, {7, 5, 2, 9})), LClasse, LVersion, LProduit, LInfos), 1);
  EXPECT_EQ(LVersion, (TypeVersion{{7, 5, 2, 9}}));
  // The fourth number of a multi-file version counts from 3.1.1 on; no cipher information.
  struct CasMulti {
    std::string Octets;
    TypeVersion Version;
  };
  for (const CasMulti& C : {CasMulti{TeteMultiFichier(3, 1, 0, 42), TypeVersion{{3, 1, 0, 0}}},
                            CasMulti{TeteMultiFichier(3, 1, 1, 42), TypeVersion{{3, 1, 1, 42}}},
                            CasMulti{TeteMultiFichier(7, 0, 5, 3), TypeVersion{{7, 0, 5, 3}}}}) {
    LInfos = TypeInfosChiffrementBase::Create({1, 2}, {3}, false);
    ASSERT_EQ(LQv->TesterFichier(Fichier("m.qvb", C.Octets), LClasse, LVersion, LProduit, LInfos), 1);
    EXPECT_EQ(LVersion, C.Version);
    EXPECT_EQ(LProduit, 4);
    EXPECT_TRUE(LInfos.GetCleAESChiffreeAEcrire().empty());
  }
  // The planning base writes its current format and reads the older one after it.
  EXPECT_EQ(LQv->ClasseCourante()->Nom(), "TSupFormatterQvbMonoFichier");
  EXPECT_EQ(FormatsDeListe(*LQv).size(), 2U);
}

// A file of version 7 written in the single-byte code page, with a table under its old name.
class FormatVersion7 : public FormatsFichierBase {
protected:
  std::string EcrireAncien(const std::vector<uint32_t>& AVersion) {
    TFluxMemoire LFlux;
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(EncodageFormateurAnsi(), &LFlux, false));
    TFormatFichierBase LFormat(KFormatBaseQvAnsi, *F, "ancienne.qvb");
    TBaseEssai& LEcrivain = *FEcrivain;
    LEcrivain.FEntete.VersionProduit.Numeros = AVersion;
    LEcrivain.FEntete.NombreZudDonnees = 2;
    TContenu LContenu(LEcrivain);
    LFormat.EcrireEnteteEtParametres(LEcrivain.FEntete, LContenu);
    for (const char* N : {"COURRIERENVOYE", "Salles"}) {
      std::unique_ptr<TDonneeEssai, TLibererObjet> D(Creer<TDonneeEssai>(N, std::string("é€ ") + N));
      EXPECT_FALSE(LFormat.EcrireDonnee(*D));
    }
    return LFlux.EnChaine();
  }

  struct TContenu : IContenuFichierBase {
    explicit TContenu(TBaseEssai& ABase) : FBase(ABase) {}
    void EcrireParametres(IFormatter&) override {}
    void LireParametres(IFormatter&, int64_t) override {}
    TDonneeFichierBase* ChercherDonnee(const std::string& ANom) override { return FBase.ChercherZudDonnee(ANom); }
    void LireCommande(IFormatter& F, int64_t ATaille) override { FBase.LireEtExecuterCommande(F, ATaille); }
    TBaseEssai& FBase;
  };

  std::unique_ptr<TBaseEssai, TLibererObjet> FEcrivain{Creer<TBaseEssai>()};
};

// The base files read it; so does a formatter of the class made over them, section by section.
enum class Lecteur { Fichiers, Formateur };

TEST_F(FormatVersion7, LesAnciensNomsEtLaPageDeCodeSeLisent) {
  const std::string LTexte = "é€ COURRIERENVOYE";
  const std::string LAttendu = test::ExecuterPython("import sys; sys.stdout.write(sys.stdin.read().encode(\"cp1252\").hex())", LTexte);
  std::string LHexa;
  const std::string LOctets7 = EcrireAncien({7, 5, 0, 0});
  for (unsigned char C : LOctets7) {
    char LOctet[3];
    std::snprintf(LOctet, sizeof(LOctet), "%02x", C);
    LHexa += LOctet;
  }
  EXPECT_NE(LHexa.find(LAttendu), std::string::npos) << "the texts of the blocks are stored in Windows-1252";

  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Version;
    Lecteur Par;
    const char* Lettres;  // the contents of the renamed table after the read
    const char* Message;  // the result of the data sections
  };
  const std::string LInconnue = "La netdonnee COURRIERENVOYE est écrite dans le fichier mais n'est plus connue (peut-être normal)";
  const Cas LCas[] = {
      {"version 7 par les fichiers", {7, 5, 0, 0}, Lecteur::Fichiers, "é€ COURRIERENVOYE", ""},
      {"version 7 par le formateur", {7, 5, 0, 0}, Lecteur::Formateur, "é€ COURRIERENVOYE", ""},
      {"version 8 garde les noms", {8, 0, 0, 0}, Lecteur::Fichiers, "", LInconnue.c_str()},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const std::string LNom = Fichier("ancienne.qvb", EcrireAncien(C.Version));
    std::unique_ptr<TBaseEssai, TLibererObjet> LBase(Creer<TBaseEssai>());
    std::unique_ptr<TDonneeEssai, TLibererObjet> LLettres(Creer<TDonneeEssai>("LETTREENVOYEE", ""));
    std::unique_ptr<TDonneeEssai, TLibererObjet> LSalles(Creer<TDonneeEssai>("Salles", ""));
    LBase->FDonnees = {LLettres.get(), LSalles.get()};
    TRef<IFichierZurUriz> LFichiers = InterfaceDe<IFichierZurUriz>(
        Creer<TFichierZurUriz>(LBase.get(), ".qvb", FormatsDeListe(*ListeZudFormatterClassQV())));
    LFichiers->AjouterZudDonnee(LLettres.get());
    LFichiers->AjouterZudDonnee(LSalles.get());
    LFichiers->SetNomFichier(LNom, true);
    ASSERT_FALSE(LFichiers->Ouvrir(GOF_LectureSeule, false));
    std::vector<std::string> LMessages;
    if (C.Par == Lecteur::Fichiers) {
      TRef<IResultat> R;
      LFichiers->Lire(R, nullptr);
      LMessages = Messages(R);
    } else {
      TRef<IListeZudFormatterClass> LListe = ListeZudFormatterClassQV();
      TClasseZudFormatter LClasse = LListe->ClassePourFichier(LFichiers->GetFichierReseau()->Formateur(), ".qvb");
      ASSERT_TRUE(LClasse);
      std::unique_ptr<TZudFormatter, TLibererObjet> F(CreerZudFormatterSurFichier(LClasse, *LFichiers));
      EXPECT_EQ(&LFichiers->GetFichierReseau()->Formateur().GetEncoding(), &EncodageFormateurAnsi());
      EXPECT_FALSE(F->LireEnteteEtParametres());
      while (F->DonneeSuivante()) {
        TCustomZudDonnee* LLue = nullptr;
        const std::vector<std::string> L = Messages(F->LireDonnee(LLue));
        LMessages.insert(LMessages.end(), L.begin(), L.end());
      }
      EXPECT_FALSE(F->CommandeSuivante());
    }
    EXPECT_EQ(LMessages.empty(), *C.Message == '\0');
    if (*C.Message) {
      EXPECT_TRUE(Contient(LMessages, C.Message));
    }
    EXPECT_EQ(LLettres->FContenu, C.Lettres);
    EXPECT_EQ(LSalles->FContenu, "é€ Salles");
    EXPECT_EQ(LBase->FEnteteLue.VersionBase, (TypeVersion{C.Version}));
    LFichiers->Fermer();
  }
}

// A users base that accepts the files of its own product only.
class TBaseUtilisateursEssai : public TAvecInterfaces<TObjetInterfacable, IProduitsAcceptesZurUriz>, public IBaseFichierZud {
public:
  TBaseUtilisateursEssai() : TAvecInterfaces(false) {}
  bool ProduitAccepte(uint8_t AProduit) override { return AProduit == PVX_BASEUTILISATEUR; }
  TypeEnteteAEcrire EnteteAEcrire() override { return FBase->EnteteAEcrire(); }
  void AppliquerEntete(const TypeEnteteFichierBase& AEntete) override { FBase->AppliquerEntete(AEntete); }
  void FinLectureParametres() override { FBase->FinLectureParametres(); }
  TDonneeFichierBase* ChercherZudDonnee(const std::string& ANom) override { return FBase->ChercherZudDonnee(ANom); }
  void AvantPremiereCommande() override {}
  void LireEtExecuterCommande(IFormatter& F, int64_t ATaille) override { FBase->LireEtExecuterCommande(F, ATaille); }
  TypeModeOuvertureFichier ModeEnVigueur() override { return GOF_LectureSeule; }
  TObjet* ObjetBaseXi() override { return nullptr; }

  std::unique_ptr<TBaseEssai, TLibererObjet> FBase{Creer<TBaseEssai>()};
};

TEST_F(FormatsFichierBase, LaBaseDesUtilisateursRefuseLesFichiersDUnAutreProduit) {
  struct Cas {
    TypeProduitVexorSystemes Produit;
    const char* Message;
  };
  for (const Cas& C : {Cas{PVX_BASEUTILISATEUR, ""}, Cas{PVX_TORVELD, "Fichier profils avec mauvais nom de produit"}}) {
    SCOPED_TRACE(C.Produit);
    std::unique_ptr<TBaseUtilisateursEssai, TLibererObjet> LBase(Creer<TBaseUtilisateursEssai>());
    LBase->FBase->FEntete.Produit = C.Produit;
    TRef<IFichierZurUriz> LFichiers = InterfaceDe<IFichierZurUriz>(
        Creer<TFichierZurUriz>(LBase.get(), ".uti", FormatsDeListe(*ListeZudFormatterClassBaseUtilisateurs())));
    LFichiers->SetNomFichier((FDossier / "utilisateurs.uti").string(), true);
    ASSERT_FALSE(LFichiers->Creer(GOF_LectureEcriture));
    TRef<IResultat> R;
    LFichiers->Ecrire(R, nullptr, false, false, false, true);
    ASSERT_EQ(test::LireFichier(FDossier / "utilisateurs.uti").substr(0, 2), "\x55\x01");
    std::vector<std::string> LMessages;
    try {
      LFichiers->Lire(R, nullptr);
    } catch (const EExceptionZud& E) {
      LMessages = Messages(const_cast<EExceptionZud&>(E).GetResultat());
    }
    EXPECT_EQ(LMessages.empty(), *C.Message == '\0');
    if (*C.Message) {
      EXPECT_TRUE(Contient(LMessages, C.Message));
    }
    LFichiers->Fermer();
  }
}

// A planning base file of two tables and two commands, with the key material AInfos.
std::string FichierPlanification(const TypeInfosChiffrementBase& AInfos) {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TFormatFichierBase LFormat(KFormatBaseQv, *F, "base.qvb");
  TypeEnteteAEcrire LEntete = TBaseEssai::EnteteParDefaut();
  LEntete.InfosChiffrement = AInfos;
  LEntete.NombreZudDonnees = 2;
  struct : IContenuFichierBase {
    void EcrireParametres(IFormatter& AF) override { AF.EcrireString("paramètres"); }
    void LireParametres(IFormatter&, int64_t) override {}
    TDonneeFichierBase* ChercherDonnee(const std::string&) override { return nullptr; }
    void LireCommande(IFormatter&, int64_t) override {}
  } LContenu;
  LFormat.EcrireEnteteEtParametres(LEntete, LContenu);
  for (const char* N : {"Salles", "Cours"}) {
    std::unique_ptr<TDonneeEssai, TLibererObjet> D(Creer<TDonneeEssai>(N, std::string(3000, N[0])));
    LFormat.EcrireDonnee(*D);
  }
  for (const char* C : {"un", "deux"}) {
    const TypeOctets L = test::SectionCommande(C);
    LFlux.Ecrire(L.data(), static_cast<int64_t>(L.size()));
  }
  return LFlux.EnChaine();
}

// The reader of a base file as one file, over a copy of its bytes.
struct TLecteurMonoFichier {
  explicit TLecteurMonoFichier(const std::string& AOctets) : Flux(AOctets) {}
  TFluxMemoire Flux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> Fichier{Creer<TBinaryFormatter>(TEncodage::UTF8(), &Flux, false)};
  std::unique_ptr<TZudFormatter, TLibererObjet> Formateur{ClasseZudDatabaseFormatter<TSupFormatterQvbMonoFichier>()->Creer(*Fichier)};
  IZudFormatterMonoFichier& MonoFichier() { return *Interroger<IZudFormatterMonoFichier>(Formateur->EnInterface()); }
};

std::string Reecrit(IZudFormatterMonoFichier& ALecteur, const TSqueletteZudFichier& ASquelette,
                    const std::vector<std::string>& AExclus, TypeGenresElementSquelette AGenres) {
  TFluxMemoire LCible;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LCible, false));
  ALecteur.EcrireDepuisSquelette(ASquelette, *F, AExclus, AGenres);
  return LCible.EnChaine();
}

// Rebuilt from its skeleton, a file comes back byte for byte, with the key material it
// holds: a file without stored keys must not get the keys made for its next write.
TEST(FormateurMonoFichier, UnFichierSeReecritDepuisSonSquelette) {
  const struct {
    const char* Nom;
    TypeInfosChiffrementBase Infos;
  } LCas[] = {
      {"clés stockées", TBaseEssai::EnteteParDefaut().InfosChiffrement},
      {"sans clés", TypeInfosChiffrementBase::Create({}, {}, false)},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const std::string LFichier = FichierPlanification(C.Infos);
    TLecteurMonoFichier L(LFichier);
    L.Flux.SetPosition(17);
    const std::unique_ptr<TSqueletteZudFichier> S = L.MonoFichier().ConstruireSquelette(nullptr);
    EXPECT_EQ(L.Flux.Position(), 17);
    ASSERT_EQ(S->GetNombreElements(), 4);
    EXPECT_EQ(S->GetNombreElements({GES_Commandes}), 1);
    EXPECT_TRUE(Reecrit(L.MonoFichier(), *S, {}, {}) == LFichier);
    EXPECT_EQ(L.Flux.Position(), 17);
    // Heads and sections in separate calls give the same bytes.
    const int64_t LDebutSections = S->GetElement(0).Debut();
    EXPECT_TRUE(Reecrit(L.MonoFichier(), *S, {}, {GES_EnteteZudFichier, GES_EnteteZurUriz}) == LFichier.substr(0, LDebutSections));
    EXPECT_TRUE(Reecrit(L.MonoFichier(), *S, {}, {GES_ParametresBase, GES_ZudDonnee, GES_Commandes}) ==
                LFichier.substr(LDebutSections));
  }
}

// A table left out is counted out of the header and its section is not copied.
TEST(FormateurMonoFichier, UneTableExclueManqueAuFichierReecrit) {
  const std::string LFichier = FichierPlanification(TBaseEssai::EnteteParDefaut().InfosChiffrement);
  TLecteurMonoFichier L(LFichier);
  const std::unique_ptr<TSqueletteZudFichier> S = L.MonoFichier().ConstruireSquelette(nullptr);
  const std::string LReecrit = Reecrit(L.MonoFichier(), *S, {"Salles", "Inconnue"}, {});
  const TElementSquelette& LSalles = S->GetElement(1);
  ASSERT_EQ(LSalles.Nom(), "Salles");
  EXPECT_EQ(LReecrit.size(), LFichier.size() - LSalles.Taille());
  TLecteurMonoFichier LRelu(LReecrit);
  const std::unique_ptr<TSqueletteZudFichier> LSansSalles = LRelu.MonoFichier().ConstruireSquelette(nullptr);
  EXPECT_EQ(LSansSalles->EnteteFichier().EnteteZurUriz.NombreZudDonnees, 1);
  EXPECT_EQ(LSansSalles->GetElement(1).Nom(), "Cours");

  // The skeleton of a longer file than the one read now: the copy falls short.
  L.Flux.SetTaille(LFichier.size() - 10);
  EXPECT_THROW(Reecrit(L.MonoFichier(), *S, {}, {}), EExceptionEcritureFichier);
}

// The head alone is read without any base, and the reading stops before the parameters.
TEST(FormateurMonoFichier, LaTeteSeuleSeLitSansBase) {
  const std::string LFichier = FichierPlanification(TBaseEssai::EnteteParDefaut().InfosChiffrement);
  TLecteurMonoFichier L(LFichier);
  EXPECT_FALSE(L.MonoFichier().LireEnteteEtParametres(nullptr, true));
  EXPECT_EQ(static_cast<TZudDatabaseFormatter&>(*L.Formateur).Entete().VersionBase, (TypeVersion{{2024, 1, 3, 7}}));
  EXPECT_EQ(L.Fichier->LireString(), "PARAM");
  // Without a base, reading into one is refused.
  L.Flux.SetPosition(0);
  EXPECT_THROW(L.MonoFichier().LireEnteteEtParametres(nullptr, false), EArgumentInvalide);
}

}  // namespace
}  // namespace qv
