#include "model/basefiles/TelechargementArchive.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/Zipper.h"
#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/OutilExterne_test.h"
#include "core/base/FournisseurFichierTemporaireEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class TGestionnaireEssai : public TAvecInterfaces<TObjetInterfacable, IGestionnaireRepertoire> {
public:
  explicit TGestionnaireEssai(std::string A) : TAvecInterfaces(true), FArchives(std::move(A)) {}
  std::string Repertoire(const std::string& ATexte) override { return ATexte == "ARCHIVAGE" ? FArchives : ""; }

private:
  std::string FArchives;
};


// Wraps keys as they are: what is checked here is the flow, not RSA.
class TGestionEssai : public TAvecInterfaces<TObjetInterfacable, IGestionChiffrementRSACertificat> {
public:
  TGestionEssai() : TAvecInterfaces(true) {}
  TypeOctets Chiffrer(const TypeOctets& ABloc, bool, TypeEmpreinteSha1& AEmpreinte) override {
    AEmpreinte = {};
    return ABloc;
  }
  TypeOctets Dechiffrer(const TypeOctets& ABloc, const TypeEmpreinteSha1&) override { return ABloc; }
  bool CertificatDisponible(bool) override { return true; }
  bool EstCertificatUtilise(const TypeEmpreinteSha1&, bool, bool) override { return true; }
};

class TSessionEssai : public TAvecInterfaces<TObjetInterfacable, ISessionAdministrateurHttp> {
public:
  TSessionEssai() : TAvecInterfaces(true) {}
  std::string AdministrateurAuthentifie(TEchangeConnexionHttp& AEchange) override {
    return AEchange.EnteteRequete("Cookie") == "session=admin" ? "admin" : "";
  }
};

class TJournalEssai : public TAvecInterfaces<TObjetInterfacable, ICustomJournal> {
public:
  TJournalEssai() : TAvecInterfaces(true) {}
  void Tracer(std::string_view ATexte) override { Lignes.emplace_back(ATexte); }
  void FormatterEtTracer(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments) override {
    Tracer(Formater(AFormat, AArguments));
  }
  void Indenter() override {}
  void Desindenter() override {}
  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  void SetEntete(const std::string&) override {}
  std::vector<std::string> Lignes;
};

class TelechargementArchiveTest : public ::testing::Test {
protected:
  void SetUp() override {
    char LModele[] = "/tmp/qv_telechargement_XXXXXX";
    FDossier = mkdtemp(LModele);
    fs::create_directories(FDossier / "archives" / "sous");
    fs::create_directories(FDossier / "temp");
    Ecrire("archives/base.arch", "contenu de l'archive");
    Ecrire("archives/sous/vieille.sauv.zip", "zip");
    Ecrire("secret.arch", "hors du dossier");
    fs::create_symlink(FDossier / "secret.arch", FDossier / "archives" / "lien.arch");
    FJournal = InterfaceDe<ICustomJournal>(Creer<TJournalEssai>());
    FGestion = InterfaceDe<IGestionChiffrementRSACertificat>(Creer<TGestionEssai>());
    FFournisseur = InterfaceDe<IFournisseurFichierTemporaireApplicatif>(Creer<test::TFournisseurFichierTemporaireEssai>(Chemin("temp")));
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::string Chemin(const std::string& ANom) const { return (FDossier / ANom).string(); }
  void Ecrire(const std::string& ANom, const std::string& AContenu) const {
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }
  std::unique_ptr<TTraitementRequeteTelechargerBaseConsoleHeb, TLibererObjet> Traitement(bool AAvecSession = true,
                                                                                          bool AAvecGestionnaire = true) {
    return std::unique_ptr<TTraitementRequeteTelechargerBaseConsoleHeb, TLibererObjet>(
        Creer<TTraitementRequeteTelechargerBaseConsoleHeb>(
            AAvecGestionnaire ? InterfaceDe<IGestionnaireRepertoire>(Creer<TGestionnaireEssai>(Chemin("archives")))
                              : nullptr,
            FFournisseur, FGestion,
            AAvecSession ? InterfaceDe<ISessionAdministrateurHttp>(Creer<TSessionEssai>()) : nullptr, FJournal));
  }
  static std::unique_ptr<TEchangeConnexionHttp, TLibererObjet> Requete(const std::string& AUrl, bool AAdmin = true) {
    std::unique_ptr<TEchangeConnexionHttp, TLibererObjet> L(Creer<TEchangeConnexionHttp>(GRH_Get, AUrl, "192.0.2.7"));
    L->SetEnteteRequete("Cookie", AAdmin ? "session=admin" : "session=autre");
    return L;
  }
  static std::string Corps(const TEchangeConnexionHttp& AEchange) {
    return static_cast<const TFluxMemoire*>(AEchange.FluxReponse())->EnChaine();
  }
  const std::vector<std::string>& Journal() const { return static_cast<TJournalEssai*>(FJournal.Get())->Lignes; }

  fs::path FDossier;
  TRef<ICustomJournal> FJournal;
  TRef<IGestionChiffrementRSACertificat> FGestion;
  TRef<IFournisseurFichierTemporaireApplicatif> FFournisseur;
};

TEST(TelechargementArchive, Filtre) {
  TFiltreRequeteTelechargerBaseConsoleHeb LFiltre;
  const struct {
    TypeGenreRequeteHttp Genre;
    const char* Url;
    bool Accepte;
  } KCas[] = {
      {GRH_Get, "/telechargerbase/|ARCHIVAGE|/a.arch", true},
      {GRH_Get, "/TELECHARGERBASE/x", true},
      {GRH_Get, "/TeleChargerBase/", true},
      {GRH_Get, "/telechargerbase", false},
      {GRH_Get, "/autre/telechargerbase/x", false},
      {GRH_Post, "/telechargerbase/x", false},
  };
  for (const auto& C : KCas) {
    TEchangeConnexionHttp LEchange(C.Genre, C.Url);
    EXPECT_EQ(LFiltre.Accepte(LEchange), C.Accepte) << C.Url;
  }
}

TEST(TelechargementArchive, NomDuTelechargement) {
  const struct {
    const char* Relatif;
    const char* Nom;
  } KCas[] = {
      {"base.arch", "base.arch.zip"},
      {"base.archs", "base.arch.zip"},
      {"base", "base.arch.zip"},
      {"v1.2/base", "v1.2/base.arch.zip"},
      {"sous/vieille.sauv.zip", "sous/vieille.sauv.arch.zip"},
      {"a\"b\r\nX: y.arch", "a_b__X: y.arch.zip"},
      {"été.arch", "_t_.arch.zip"},
  };
  for (const auto& C : KCas) EXPECT_EQ(NomTelechargementArchive(C.Relatif), C.Nom) << C.Relatif;
}

TEST_F(TelechargementArchiveTest, ArchiveEnvoyeeEnPieceJointe) {
  for (const char* LUrl : {"/telechargerbase/|ARCHIVAGE|/base.arch", "/TELECHARGERBASE/|ARCHIVAGE|\\base.arch"}) {
    auto LEchange = Requete(LUrl);
    Traitement()->Traiter(*LEchange);
    EXPECT_EQ(LEchange->Statut(), 200) << LUrl;
    EXPECT_EQ(Corps(*LEchange), "contenu de l'archive");
    EXPECT_EQ(LEchange->EnteteReponseSupplementaire(erhContentDisposition), "attachment; filename=\"base.arch.zip\"");
    EXPECT_EQ(LEchange->EnteteReponseSupplementaire(erhCacheControl), "no-cache");
    EXPECT_EQ(LEchange->EnteteReponseSupplementaire(erhPragma), "no-cache");
    EXPECT_EQ(LEchange->TypeContenu(), "application/zip");
    EXPECT_EQ(LEchange->Charset(), "");
  }
  EXPECT_EQ(Journal().size(), 2u);
  EXPECT_EQ(Journal().front(), "Téléchargement de l'archive base.arch par admin depuis 192.0.2.7");
}

TEST_F(TelechargementArchiveTest, RefusEtIntrouvable) {
  const struct {
    const char* Url;
    bool Admin;
    int32_t Statut;
  } KCas[] = {
      {"/telechargerbase/|ARCHIVAGE|/base.arch", false, 403},
      {"/telechargerbase/|archivage|/base.arch", true, 404},
      {"/telechargerbase/|SAUVEGARDE|/base.arch", true, 404},
      {"/telechargerbase/base.arch", true, 404},
      {"/telechargerbase/|ARCHIVAGE|/absente.arch", true, 404},
      {"/telechargerbase/|ARCHIVAGE|/../secret.arch", true, 404},
      {"/telechargerbase/|ARCHIVAGE|\\..\\secret.arch", true, 404},
      {"/telechargerbase/|ARCHIVAGE|/sous/../../secret.arch", true, 404},
      {"/telechargerbase/|ARCHIVAGE|//etc/passwd", true, 404},
      {"/telechargerbase/|ARCHIVAGE|/lien.arch", true, 404},  // a link leading outside
      {"/telechargerbase/|ARCHIVAGE|/sous", true, 404},
      {"/telechargerbase/|ARCHIVAGE|/", true, 404},
  };
  for (const auto& C : KCas) {
    auto LEchange = Requete(C.Url, C.Admin);
    Traitement()->Traiter(*LEchange);
    EXPECT_EQ(LEchange->Statut(), C.Statut) << C.Url;
    EXPECT_EQ(LEchange->EnteteReponseSupplementaire(erhContentDisposition), "") << C.Url;
  }
  EXPECT_TRUE(Journal().empty());
  auto LDedans = Requete("/telechargerbase/|ARCHIVAGE|/sous/vieille.sauv.zip");
  Traitement()->Traiter(*LDedans);
  EXPECT_EQ(LDedans->Statut(), 200);
}

TEST_F(TelechargementArchiveTest, SansSessionNiGestionnaire) {
  auto LEchange = Requete("/telechargerbase/|ARCHIVAGE|/base.arch");
  Traitement(false)->Traiter(*LEchange);
  EXPECT_EQ(LEchange->Statut(), 403);
  auto LSansGestionnaire = Requete("/telechargerbase/|ARCHIVAGE|/base.arch");
  Traitement(true, false)->Traiter(*LSansGestionnaire);
  EXPECT_EQ(LSansGestionnaire->Statut(), 404);
}

TEST_F(TelechargementArchiveTest, ArchiveChiffreeEnvoyeeEnClair) {
  {
    TRef<IZipper> Z = InterfaceDe<IZipper>(Creer<TVXZipper>());
    Z->Ouvrir(Chemin("clair.zip"));
    TFluxMemoire LFlux("les données de la base");
    Z->AjouterFlux("base.qv", LFlux);
  }
  TChiffrementArchive(FGestion, FFournisseur, KTailleBlocArchive, PVX_QV, true)
      .Chiffrer(Chemin("clair.zip"), "carte", Chemin("archives/base.archs"), false);
  auto LEchange = Requete("/telechargerbase/|ARCHIVAGE|/base.archs");
  Traitement()->Traiter(*LEchange);
  ASSERT_EQ(LEchange->Statut(), 200);
  EXPECT_EQ(Corps(*LEchange), test::LireFichier(Chemin("clair.zip")));
  EXPECT_EQ(LEchange->EnteteReponseSupplementaire(erhContentDisposition), "attachment; filename=\"base.arch.zip\"");
  Ecrire("recu.zip", Corps(*LEchange));
  EXPECT_NO_THROW(test::ExecuterCommande("unzip -tq " + Chemin("recu.zip")));
  EXPECT_TRUE(fs::is_empty(FDossier / "temp"));  // the deciphered copy does not outlive the answer
}

// An archive that cannot be deciphered is an error, never an empty attachment.
TEST_F(TelechargementArchiveTest, ArchiveIllisibleRepondUneErreur) {
  Ecrire("archives/abimee.archs", "ceci n'est pas une archive chiffrée");
  auto LEchange = Requete("/telechargerbase/|ARCHIVAGE|/abimee.archs");
  Traitement()->Traiter(*LEchange);
  EXPECT_EQ(LEchange->Statut(), 500);
  EXPECT_EQ(LEchange->EnteteReponseSupplementaire(erhContentDisposition), "");
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace qv
