// The planning base: what it registers, the order in which it builds and resets its sets,
// the stored form of every set read back into another base, and a failed construction.
#include <gtest/gtest.h>

#include "CommunProduits/fichiers/XiFichierExterne.h"
#include "base/parametres/ParametresEssai_test.h"
#include "base/planning/BaseXiQV.h"
#include "base/planning/BaseXiQVEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "model/domains/Calendrier.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {
namespace {
using namespace essai_parametres;
using namespace essai_base_qv;

TEST(BaseXiQV, CreeLesQuinzeEnsemblesDansLOrdreEtLesRaccordeALaBase) {
  TComposantsEssai C;
  TBasePropre B = CreerBase(C);
  const std::vector<std::string> LAttendus = {
      "TParametresConfiguration", "TParametresCompetences", "TParametresIndispoParDefaut",
      "TParametresModificationTraduction", "TParametresNotation", "TParametresProprietes", "TParametresArchivage",
      "TParametresSauvegarde", "TParametresSauvegardeMonoposte", "TParametresStatutProfesseur", "TParametresTemps",
      "TParametresLibelleHeure", "TParametresDemiPension", "TParametresLibelleSequence", "TParametresSite"};
  ASSERT_EQ(B->NombreParametres(), 15);
  B->ChiffreurBase()->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  const TypeChaineChiffree LChiffree = B->ChiffrerChaine("D:\\Plannings");
  for (int32_t I = 0; I < 15; ++I) {
    TParametresBase* P = B->Parametres(I);
    EXPECT_EQ(P->ClassName(), LAttendus[static_cast<size_t>(I)]);
    EXPECT_EQ(P->Publisher(), &B->Publisher()) << I;
    EXPECT_EQ(P->Extensions(), &B->Extensions()) << I;
    EXPECT_EQ(P->DechiffrerChaine(LChiffree), "D:\\Plannings") << I;
  }
  // The fields point at the registered sets, and the later sets at the earlier ones.
  EXPECT_EQ(B->Parametres(0), B->FParametresConfiguration);
  EXPECT_EQ(B->Parametres(14), B->FParametresSite);
  EXPECT_EQ(B->FParametresArchivage->ParametresProprietes(), B->FParametresProprietes);
  EXPECT_EQ(B->FParametresSauvegardeMonoposte->ParametresProprietes(), B->FParametresProprietes);
  EXPECT_EQ(B->FParametresTemps->ParametresConfiguration(), B->FParametresConfiguration);
  EXPECT_EQ(B->FParametresArchivage->SousRepertoire(), "Archives");
  EXPECT_EQ(B->FParametresSauvegarde->SousRepertoire(), "Sauvegardes");
  EXPECT_EQ(B->FParametresSauvegardeMonoposte->SousRepertoire(), "SauvegardesMonoposte");
  // Archives and backups, like the configuration and properties, may change in exclusive mode.
  for (int32_t I = 0; I < 15; ++I) {
    const std::string N = B->Parametres(I)->ClassName();
    const bool LAttendu = N == "TParametresConfiguration" || N == "TParametresProprietes" || N == "TParametresArchivage" ||
                          N == "TParametresSauvegarde" || N == "TParametresSauvegardeMonoposte";
    EXPECT_EQ(B->Parametres(I)->ModifiableEnModeExclusif(), LAttendu) << N;
  }
  ASSERT_NE(B->FactoryTypeSemaineEtPlace(), nullptr);
  const std::vector<TClassXiCS> LAnnexes = B->ClassesTablesAnnexes();
  ASSERT_EQ(LAnnexes.size(), 1u);
  EXPECT_EQ(LAnnexes[0], &TXiFichierExterne::ClasseStatique());
}

TEST(BaseXiQV, EnregistreSesExtensionsPuisAppelleLeRappelUneFois) {
  TComposantsEssai C;
  int32_t LAppels = 0;
  bool LExtensionsAuRappel = false;
  TRef<TDroitsEssai> LAjout(Creer<TDroitsEssai>());
  const TGUID LGuidAjoute = TGUID::De("{A0C1D2E3-F405-4617-8829-3A4B5C6D7E8F}");
  TBasePropre B = CreerBase(C, [&](TDictionnaireExtensions& E) {
    ++LAppels;
    LExtensionsAuRappel = E.Connait(IInformationApplication::IID) && E.Connait(IGestionDroitsFonctionnelsBase::IID) &&
                          E.Connait(IGestionBaseUtilisateurs::IID) && E.Connait(IInfosServeurDonneesEnCours::IID);
    E.AjouterExtension(LGuidAjoute, InterfaceDe<IInterface>(LAjout.Get()));
  });
  EXPECT_EQ(LAppels, 1);
  EXPECT_TRUE(LExtensionsAuRappel);
  TDictionnaireExtensions& E = B->Extensions();
  EXPECT_EQ(E.Get<IInformationApplication>().Get(), InterfaceDe<IInformationApplication>(C.Information.Get()).Get());
  EXPECT_EQ(E.Get<IGestionBaseUtilisateurs>().Get(), InterfaceDe<IGestionBaseUtilisateurs>(C.Utilisateurs.Get()).Get());
  EXPECT_TRUE(E.Connait(LGuidAjoute));
  // A component the instancier does not give is left out rather than registered as nil.
  TypeComposantsBaseQV LSans = C.Composants();
  LSans.InfosServeurDonneesEnCours = nullptr;
  TBasePropre B2(Creer<TBaseXiQV>(1, nullptr, nullptr, LSans));
  EXPECT_FALSE(B2->Extensions().Connait(IInfosServeurDonneesEnCours::IID));
  EXPECT_EQ(B2->ValeurCreation(), 1);
}

// The callback runs after the extensions are registered and before the first creation step.
std::vector<std::string>* GJournal = nullptr;
TEST(BaseXiQV, LeRappelPrecedeLaCreationDesEnsembles) {
  struct TBaseObservee : TBaseXiQV {
    using TBaseXiQV::TBaseXiQV;
    void CreerParametres() override {
      GJournal->push_back("parametres");
      TBaseXiQV::CreerParametres();
    }
    void CreerRequetes() override {
      GJournal->push_back("requetes");
      TBaseXiQV::CreerRequetes();
    }
  };
  std::vector<std::string> LJournal;
  GJournal = &LJournal;
  TComposantsEssai C;
  TBasePropre B(Creer<TBaseObservee>(0, nullptr, nullptr, C.Composants(),
                                     TypeCallbackExtensionsBaseQV([&](TDictionnaireExtensions&) { LJournal.push_back("rappel"); })));
  GJournal = nullptr;
  EXPECT_EQ(LJournal, (std::vector<std::string>{"rappel", "parametres", "requetes"}));
}

// A step that raises leaves no base behind: the half-built one is destroyed (AddressSanitizer
// reports a leak otherwise) and the caller gets the exception.
TEST(BaseXiQV, UneEtapeQuiEchoueNeLaissePasDeBase) {
  static int32_t SDetruites = 0;
  struct TBaseEchec : TBaseXiQV {
    using TBaseXiQV::TBaseXiQV;
    ~TBaseEchec() override { ++SDetruites; }
    void CreerTables() override { throw Exception("table impossible"); }
  };
  TComposantsEssai C;
  SDetruites = 0;
  EXPECT_THROW((void)Creer<TBaseEchec>(0, nullptr, nullptr, C.Composants(), TypeCallbackExtensionsBaseQV{}), Exception);
  EXPECT_EQ(SDetruites, 1);
  // The components the base held are released with it.
  EXPECT_EQ(C.Droits->NbReferences(), 1);
}

TEST(BaseXiQV, LaReinitialisationDonneLaGrilleDUneNouvelleBaseEtSuitLOrdreDesDependances) {
  // A Saturday: the nearest Monday is the one after.
  TMaintenantFixe LHorloge(EncoderDate(2025, 9, 13) + 0.5);
  TComposantsEssai C(ITALIE);
  TBasePropre B = CreerBase(C);
  B->ReinitialiserParametres();
  TParametresTemps& T = *B->FParametresTemps;
  EXPECT_EQ(T.GetPremierLundiDeLAnnee(), EncoderDate(2025, 9, 15));
  EXPECT_EQ(T.GetNombreSemaines(), 52);
  EXPECT_EQ(T.GetHeuresParJour(), 10);
  EXPECT_EQ(T.GetPlacesParJour(), 20);
  EXPECT_EQ(T.PlacesParHeure(), 2);
  EXPECT_EQ(TJourQV::EnsembleJoursQVEnCardinal(T.JoursOuvres().Valeur()), 126u);
  // The site was reset after the grid (pauses for 20 places a day, not for an empty grid).
  EXPECT_EQ(B->FParametresSite->GetPositionPause(grsEleve, gpsPause1), 1);
  EXPECT_EQ(B->FParametresSite->GetPositionPause(grsEleve, gpsPause2), 10);
  EXPECT_EQ(B->FParametresSite->GetPositionPause(grsEleve, gpsPause3), 19);
  // Competences after the configuration: they follow its management of students.
  EXPECT_TRUE(B->FParametresConfiguration->GetGestionParEleves());
  EXPECT_TRUE(B->FParametresCompetences->GetGestionDesCompetences());
  // Grading follows the distribution country of the base's own application information.
  EXPECT_EQ(B->FParametresNotation->GetBaremeNotation(), 30);
  // Archives and backups: their defaults, no folder while no stored base serves them.
  TParametresArchivage& A = *B->FParametresArchivage;
  EXPECT_TRUE(A.GetArchivageActif());
  EXPECT_EQ(EnsembleEnCardinal(A.GetOptionsArchivage()), 2u);
  EXPECT_EQ(A.GetNombreArchivesMax(), 15);
  EXPECT_DOUBLE_EQ(A.GetDateProchainArchivage(), EncoderDate(2025, 9, 13) + 1.0 / 3);
  EXPECT_EQ(A.GetRepertoireArchivage(), "");
  EXPECT_EQ(B->FParametresSauvegarde->GetFrequenceSauvegarde(), 24);
  EXPECT_TRUE(B->FParametresSauvegardeMonoposte->GetSauvegardeActive());
  // The base file names the default folders.
  TPersistanceEssai LPersistance;
  LPersistance.FNomFichierBase = "/srv/Plannings/Lycee.qvb";
  B->FParametresSauvegarde->SetPersistanceParametres(&LPersistance);
  B->FParametresArchivage->SetPersistanceParametres(&LPersistance);
  B->ReinitialiserParametres();
  EXPECT_EQ(B->FParametresSauvegarde->GetRepertoireSauvegarde(), "/srv/Plannings/Sauvegardes");
  EXPECT_EQ(B->FParametresArchivage->GetRepertoireArchivage(), "/srv/Plannings/Archives");
  B->FParametresArchivage->Reinitialiser(true);
  EXPECT_DOUBLE_EQ(B->FParametresArchivage->GetDateProchainArchivage(), EncoderDate(2025, 9, 14) + 1.0 / 3);
  B->FParametresSauvegarde->SetPersistanceParametres(nullptr);
  B->FParametresArchivage->SetPersistanceParametres(nullptr);
  // The identity card is the one the properties keep.
  B->FParametresProprietes->SetCarteIdentite("<Carte/>");
  EXPECT_EQ(B->CarteIdentiteBase(), "<Carte/>");
  EXPECT_EQ(B->LibelleBase(), "<Carte/>");
}

// The loaded base resets the sets through the hook it calls before reading.
TEST(BaseXiQV, LaBaseChargeeReinitialiseParSonCrochet) {
  TComposantsEssai C;
  TBasePropre B = CreerBase(C);
  EXPECT_EQ(B->FParametresTemps->GetNombreSemaines(), 0);
  B->AvantCreationTables();
  EXPECT_EQ(B->FParametresTemps->GetNombreSemaines(), 52);
}

TEST(BaseXiQV, UneBaseMiseEnServiceLeDitAuxSessions) {
  TComposantsEssai C;
  TRef<TNotifieurEssai> N(Creer<TNotifieurEssai>());
  TBasePropre B = CreerBase(C, {}, InterfaceDe<INotifieurEventImpactantSession>(N.Get()));
  B->SetModeBase(0);
  EXPECT_TRUE(N->FRecus.empty());
  B->SetModeBase(1);
  EXPECT_EQ(B->ModeBase(), 1);
  EXPECT_EQ(N->FRecus, std::vector<TypeEventImpactantSession>{EIS_ChargementBase});
  EXPECT_EQ(B->SessionCourante(), nullptr);
  EXPECT_THROW(TBaseXiAvecSession::VerifierDroit(false), EExceptionDroitsInsuffisants);
  EXPECT_NO_THROW(TBaseXiAvecSession::VerifierDroit(true));
}

// Every set of a reset base, written and read into a fresh base, gives back the same bytes.
TEST(BaseXiQV, ChaqueEnsembleEcritSeRelitDansUneAutreBase) {
  TMaintenantFixe LHorloge(EncoderDate(2025, 9, 10) + 0.25);
  TComposantsEssai C;
  TBasePropre A = CreerBase(C);
  A->ReinitialiserParametres();
  A->FParametresArchivage->SetRepertoireArchivage("D:\\Archives é");
  A->FParametresArchivage->SetOptionsArchivage(TypeOptionsArchivage{oaQuotidien, oaAPremiereOuverture});
  A->FParametresSauvegardeMonoposte->SetCompteurDerniereSauvegarde(41);
  A->FParametresProprietes->SetCarteIdentite("<Carte/>");
  TBasePropre B = CreerBase(C);
  ASSERT_EQ(A->NombreParametres(), B->NombreParametres());
  for (int32_t I = 0; I < A->NombreParametres(); ++I) {
    const std::vector<uint8_t> LOctets = Octets(*A->Parametres(I));
    Lire(*B->Parametres(I), LOctets);
    EXPECT_EQ(Octets(*B->Parametres(I)), LOctets) << A->Parametres(I)->ClassName();
  }
  EXPECT_EQ(B->FParametresTemps->GetNombreSemaines(), 52);
  EXPECT_EQ(B->FParametresArchivage->GetRepertoireArchivage(), "D:\\Archives é");
  // Python's struct reads the archive and backup sets field by field.
  const std::vector<std::string> LArchivage = DecoderAvecPython(*A->FParametresArchivage, "?Idisd3?");
  ASSERT_EQ(LArchivage.size(), 9u);
  EXPECT_EQ(LArchivage[1], "6");
  EXPECT_EQ(LArchivage[3], "15");
  EXPECT_EQ(LArchivage[4], "D:\\Archives é");
  const std::vector<std::string> LSauvegarde = DecoderAvecPython(*A->FParametresSauvegardeMonoposte, "?isid");
  ASSERT_EQ(LSauvegarde.size(), 5u);
  EXPECT_EQ(LSauvegarde[1], "24");
  EXPECT_EQ(LSauvegarde[3], "41");
}

}  // namespace
}  // namespace qv
