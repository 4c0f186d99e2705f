#include "app/files/DossierSpecial.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "core/base/Conteneurs.h"
#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Path.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class TInformation : public test::TInformationApplicationEssai<> {
public:
  std::string GetAnneeVersionTexte() override { return Libelle; }
  std::string Libelle = "2024";
};

class TContexte : public TAvecInterfaces<TObjetInterfacable, IContexteExecution> {
public:
  TContexte(uint8_t AIndicateur, std::string AIdentifiant)
      : TAvecInterfaces(true), FIndicateur(AIndicateur), FIdentifiant(std::move(AIdentifiant)) {}
  std::string Identifiant() override { return FIdentifiant; }
  std::string Complement() override { return ""; }
  void SetComplement(const std::string&) override {}
  uint8_t Indicateur() override { return FIndicateur; }

private:
  uint8_t FIndicateur;
  std::string FIdentifiant;
};

class DossierSpecial : public ::testing::Test {
protected:
  void SetUp() override {
    FReglages = (FDossier / "parametres.xml").string();
    FInformation = Creer<TInformation>();
    FGarde = EnInterface(FInformation);
  }
  void TearDown() override {
    TLigneDeCommande::Definir({TLigneDeCommande::CheminExecutable()});
  }
  TRef<TDossierSpecial> Nouveau(IContexteExecution* AContexte = nullptr) {
    TSurchargeRepertoireWindows* LSurcharges = Creer<TSurchargeRepertoireWindows>();
    TRef<IInterface> LGarde = EnInterface(LSurcharges);
    LSurcharges->Ajouter("CSIDL_COMMON_APPDATA", (FDossier / "commun").string());
    LSurcharges->Ajouter("CSIDL_MYDOCUMENTS", (FDossier / "docs").string());
    return TRef<TDossierSpecial>(
        Creer<TDossierSpecial>(InterfaceDe<IInformationApplication>(FInformation), AContexte, LSurcharges, FReglages));
  }
  std::string Sous(const std::string& AChemin) { return (FDossier / AChemin).string(); }

  test::TDossierTemporaireEssai FTemporaire;
  const fs::path FDossier = FTemporaire.Chemin();
  std::string FReglages;
  TInformation* FInformation = nullptr;
  TRef<IInterface> FGarde;
};

TEST_F(DossierSpecial, LaSurchargeDuDossierDuProgrammePrimeSurLaCommune) {
  platform::TMagasinParametres LMagasin(FReglages);
  std::string LDonnees = "x", LDocuments = "y";
  LireSurchargesRepertoires(LDonnees, LDocuments, FReglages);
  EXPECT_EQ(LDonnees, "");
  EXPECT_EQ(LDocuments, "");
  LMagasin.EcrireValeur(KCleSurchargesRepertoires, "CSIDL_COMMON_APPDATA", "/srv/commun");
  LireSurchargesRepertoires(LDonnees, LDocuments, FReglages);
  EXPECT_EQ(LDonnees, "/srv/commun");
  const std::string LProgramme = TPath::RepertoireModule();
  LMagasin.EcrireValeur(KCleSurchargesRepertoires, LProgramme.substr(0, LProgramme.size() - 1), "/srv/programme");
  LireSurchargesRepertoires(LDonnees, LDocuments, FReglages);
  EXPECT_EQ(LDonnees, "/srv/programme");
  EXPECT_EQ(RepertoireInterneApplication("/opt/Apps/QvServer.bin", FReglages),
            "/srv/programme/VexorSystemes/_Interne/Applications/#opt#Apps#QvServer/");
  // Reading a damaged store is silent.
  LireSurchargesRepertoires(LDonnees, LDocuments, (FDossier / "absent" / "x.xml").string());
  EXPECT_EQ(LDonnees, "");
}

TEST_F(DossierSpecial, NiveauxRacinesPaysEtInstance) {
  auto L = Nouveau();
  EXPECT_EQ(L->DonneesCommunes(), Sous("commun"));
  const std::string LVersionne = Sous("commun/VexorSystemes/QvServer/QvServer/VERSION 2024-1/");
  EXPECT_EQ(L->Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, 0, ""), LVersionne);
  EXPECT_FALSE(fs::exists(LVersionne));
  EXPECT_EQ(L->Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, ODS_Creer | ODS_SousDossierPays, ""), LVersionne + "FR/");
  EXPECT_TRUE(fs::is_directory(LVersionne + "FR"));
  EXPECT_EQ(L->Dossier(RDS_Documents, NDS_Societe, 0, "a.txt"), Sous("docs/VexorSystemes/a.txt/"));
  EXPECT_EQ(L->Dossier(RDS_Documents, NDS_Produit, 0, ""), Sous("docs/VexorSystemes/QvServer/"));
  EXPECT_EQ(L->DossierPourApplication("Autre", RDS_Documents, NDS_ApplicationCommun, 0, ""),
            Sous("docs/VexorSystemes/QvServer/Autre/TOUTES VERSIONS/"));
  EXPECT_EQ(L->Dossier(static_cast<TypeRacineDossierSpecial>(7), NDS_Produit, 0, ""), TPath::RepertoireModule());

  FInformation->Libelle = "2014";
  FInformation->Version = TypeVersion{{12, 3, 1}};
  EXPECT_EQ(L->Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, 0, ""),
            Sous("commun/VexorSystemes/QvServer/QvServer/VERSION 12-3 (2014)/"));

  TLigneDeCommande::Definir({TLigneDeCommande::CheminExecutable(), "-instance", "B"});
  EXPECT_EQ(L->Dossier(RDS_Documents, NDS_Produit, 0, "f"), Sous("docs/VexorSystemes/QvServer/f/B/"));
  TLigneDeCommande::Definir({TLigneDeCommande::CheminExecutable(), "-instance", ".."});
  EXPECT_THROW(L->Dossier(RDS_Documents, NDS_Produit, 0, ""), EArgumentException);
}

TEST_F(DossierSpecial, DossiersDeContexteEtDeDonnees) {
  auto L = Nouveau();
  const std::string LVersionne = Sous("commun/VexorSystemes/QvServer/QvServer/VERSION 2024-1/");
  EXPECT_EQ(L->DossierDonnees(), LVersionne + "FR/");
  struct TCas {
    uint8_t Indicateur;
    std::string Attendu;
  };
  for (const TCas& C : {TCas{0, LVersionne + "FR/Serveurs/ctx/"}, TCas{1, LVersionne + "FR/Plannings/ctx/"},
                        TCas{2, LVersionne + "FR/Installations/ctx/"}, TCas{3, LVersionne}}) {
    TContexte LContexte(C.Indicateur, "ctx");
    EXPECT_EQ(L->DossierContexte(&LContexte), C.Attendu);
  }
  TContexte LPlanning(1, "p1");
  auto LAvecContexte = Nouveau(&LPlanning);
  EXPECT_EQ(LAvecContexte->DossierDonnees(), LVersionne + "FR/Plannings/p1/");
  LAvecContexte->SetDossierDonnees(Sous("ailleurs/x"));
  EXPECT_EQ(LAvecContexte->DossierDonnees(), Sous("ailleurs/x"));
  EXPECT_TRUE(fs::is_directory(Sous("ailleurs/x")));
  TContexte LFaux(1, "../../etc");
  EXPECT_THROW(L->DossierContexte(&LFaux), EArgumentException);

  FInformation->Produit = PVX_OUTIL;
  EXPECT_EQ(Nouveau()->DossierDonnees(), Sous("commun/VexorSystemes/QvServer/QvServer/"));
}

TEST(DossierSpecialGenres, DossiersDesFichiersAssocies) {
  EXPECT_EQ(NomRepertoireGenreFichierAssocie(11), "Courriers");
  EXPECT_EQ(NomRepertoireGenreFichierAssocie(2), "Courriers");
  EXPECT_EQ(NomRepertoireGenreFichierAssocie(4), "FormatImpresion");
  EXPECT_EQ(NomRepertoireGenreFichierAssocie(21), "Base");
  EXPECT_EQ(NomRepertoireGenreFichierAssocie(48), "DocumentsEnvoyes");
  for (int32_t LSans : {0, 6, 17, 49, -1}) {
    try {
      NomRepertoireGenreFichierAssocie(LSans);
      ADD_FAILURE() << LSans;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), "Pas de correspondance trouvée pour ce type de fichier : " + std::to_string(LSans));
    }
  }
}

}  // namespace
}  // namespace qv
