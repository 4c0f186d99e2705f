#include "model/basefiles/FluxPersonnalisationsUtilisateurMonoFichier.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Logger.h"
#include "core/crypto/CertificatsEssai_test.h"
#include "core/crypto/Empreintes.h"
#include "model/records/ConteneurFichiersSecurises.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using TGestionnaire = TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier;
using TypeOctets = TGestionnaire::TypeOctets;

// A container of the base made by the server beforehand, with its key.
class FluxPersonnalisationsMonoFichier : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_util_mft_" + std::to_string(getpid()));
    FCertificat = test::PreparerMagasinUtilisateur(FDossier, FEmpreinte);
    FGestion = Creer<TGestionChiffrementRSACertificatServeur>(Creer<test::TPersistanceEssai>(EmpreinteSha1EnChaine(FEmpreinte)),
                                                             true, false);
    FNom = (FDossier / "Planning.util").string();
  }
  void TearDown() override {
    TLogger::UnsetLogger(TGestionnaire::KNomTrace);
    DefinirRacinesMagasins({});
    fs::remove_all(FDossier);
  }
  void CreerConteneur() { TConteneurFichiersSecurises(FNom, FGestion, false, false, TypeModeMft::mftAutonome, 0, 0); }
  void AjouterCompagnon(const TypeOctets& AOctets, uint32_t AIdent) {
    TConteneurFichiersSecurises C(FNom, FGestion, false, false, TypeModeMft::mftCommitsAPart, 0, 0);
    C.AjouterFichier(AOctets, TGestionnaire::CheminEntree(3, AIdent, 1, "imp"), {});
  }

  fs::path FDossier;
  test::TCertificatEssai FCertificat;
  TypeEmpreinteSha1 FEmpreinte;
  TRef<IGestionChiffrementRSACertificat> FGestion;
  std::string FNom;
};

TEST_F(FluxPersonnalisationsMonoFichier, CheminsDesEntrees) {
  EXPECT_EQ(TGestionnaire::CheminEntree(3, 1234, 1, "util"), "/UTILISATEURS/03_000004D2_01.util");
  EXPECT_EQ(TGestionnaire::CheminEntree(255, 0xFFFFFFFEu, 10, "imp"), "/UTILISATEURS/FF_FFFFFFFE_0A.imp");
}

TEST_F(FluxPersonnalisationsMonoFichier, SansConteneurNiFluxRienNEstCree) {
  TGestionnaire G(FGestion);
  EXPECT_TRUE(G.RecupererFlux(FNom, 3, 1234, 1).empty());
  try {
    G.SauverFlux({1}, FNom, 3, 1234, 1);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Version du conteneur de fichiers incorrect.");
  }
  EXPECT_FALSE(fs::exists(FNom));
  CreerConteneur();
  EXPECT_TRUE(G.RecupererFlux(FNom, 3, 1234, 1).empty());
}

TEST_F(FluxPersonnalisationsMonoFichier, SauverRecupererEtCompagnon) {
  CreerConteneur();
  TGestionnaire G(FGestion);
  const TypeOctets LCinq{1, 2, 3, 4, 5};
  G.SauverFlux(LCinq, FNom, 3, 0x80000001u, 1);
  EXPECT_EQ(G.RecupererFlux(FNom, 3, 0x80000001u, 1), LCinq);
  EXPECT_TRUE(G.RecupererFlux(FNom, 3, 0x80000001u, 2).empty()) << "another kind of client";

  AjouterCompagnon({'a', 'b', 'c'}, 0x80000001u);
  const TypeOctets LJoint = G.RecupererFlux(FNom, 3, 0x80000001u, 1);
  ASSERT_EQ(LJoint.size(), 20u);
  const std::string LLu = test::EnTexte(test::ExecuterOutil(
      "python3 -c 'import struct,sys; d=sys.stdin.buffer.read(); print(struct.unpack(\"<i5s4si3s\", d), end=\"\")'",
      LJoint));
  EXPECT_EQ(LLu, "(5, b'\\x01\\x02\\x03\\x04\\x05', b'FimP', 3, b'abc')");

  // Saving replaces the main entry only: the companion is still joined.
  G.SauverFlux({9}, FNom, 3, 0x80000001u, 1);
  const TypeOctets LApres{1, 0, 0, 0, 9, 'F', 'i', 'm', 'P', 3, 0, 0, 0, 'a', 'b', 'c'};
  EXPECT_EQ(G.RecupererFlux(FNom, 3, 0x80000001u, 1), LApres);
}

TEST_F(FluxPersonnalisationsMonoFichier, TraceDansLeJournalConfigure) {
  CreerConteneur();
  {
    TGestionnaire G(FGestion);
    G.SauverFlux({1}, FNom, 3, 0xFFFFFFFEu, 1);  // no logger: nothing written anywhere
  }
  auto* LStockage = Creer<TStringStorage>();
  TLogger::SetLogger(TGestionnaire::KNomTrace, Creer<TLogger>(LStockage), true);
  TGestionnaire G(FGestion);
  G.RecupererFlux(FNom, 3, 0xFFFFFFFEu, 1);
  EXPECT_EQ(LStockage->GetAsString(),
            "Version 11\r\n"
            "TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier.RecupererFlux (NomBase=" + FNom +
                ", GenreUtil=3, IdentUtil=4294967294)\r\n"
                "  LNomFichierUti = /UTILISATEURS/03_FFFFFFFE_01.util\r\n"
                "  Fichier /UTILISATEURS/03_FFFFFFFE_01.util trouvé\r\n");
}

}  // namespace
}  // namespace qv
