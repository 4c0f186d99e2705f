// The planning base opened by the server: its parameters section by version, the checks of
// the version read, the history entries, the copy of the external files, and the base's
// translation changes.
#include <gtest/gtest.h>

#include "users/login/QuiUTIEssai_test.h"
#include "base/serveur/BaseQVEssai_test.h"
#include "base/serveur/UtilitaireModificationTraduction.h"
#include "base/tables/TableQV_InformationBase.h"
#include "base/tables/TableQV_ModificationTraduction.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "users/login/QuiUTI.h"

namespace qv::essai_serveur {
namespace {

// The parameters section as a base of the program writes it.
std::string SectionParametres(TBaseQVEssai& ABase) {
  TPtr<TZudFichierParametresQV> LFichier(Creer<TZudFichierParametresQV>(&ABase.B()));
  return Octets([&](IFormatter& F) {
    TRef<IResultat> R;
    LFichier->EcrireParametres(R, F);
  });
}

void LireSection(TBaseQVEssai& ABase, const std::string& AOctets) {
  TPtr<TZudFichierParametresQV> LFichier(Creer<TZudFichierParametresQV>(&ABase.B()));
  TFluxMemoire LFlux(AOctets);
  TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IResultat> R;
  LFichier->LireParametres(R, *F);
}

TEST(FichierParametresQV, LesCompetencesNeSontLuesQueDepuis2022) {
  // Each section is written in the layouts of the version it is read as.
  for (auto [LVersion, LLues] : {std::pair{std::vector<uint32_t>{2021, 9, 0, 0}, false},
                                 std::pair{std::vector<uint32_t>{2022, 0}, true},
                                 std::pair{std::vector<uint32_t>{2024, 1, 0, 0}, true}}) {
    SCOPED_TRACE(TypeVersion::Create(LVersion).EnChaine());
    TBaseQVEssai LSource;
    LSource.B().PreparerConvertisseurs(TypeVersion::Create(LVersion), true);
    LSource.T().FParametresCompetences->SetGestionDesCompetences(!LSource.T().FParametresCompetences->GetGestionDesCompetences());
    LSource.T().FParametresTemps->SetNombreSemaines(43);
    const std::string LOctets = SectionParametres(LSource);
    const bool LDefaut = !LSource.T().FParametresCompetences->GetGestionDesCompetences();
    TBaseQVEssai B;
    B.B().PreparerConvertisseurs(TypeVersion::Create(LVersion), true);
    LireSection(B, LOctets);
    EXPECT_EQ(B.T().FParametresTemps->GetNombreSemaines(), 43);
    EXPECT_EQ(B.T().FParametresCompetences->GetGestionDesCompetences(), LLues ? !LDefaut : LDefaut);
    EXPECT_FALSE(B.B().EnEtat(KEtatLectureFichiers));
  }
}

TEST(FichierParametresQV, RefuseUnBlocQuIlNeSaitPasLire) {
  TBaseQVEssai LSource;
  LSource.B().PreparerConvertisseurs(TypeVersion::Create({2024, 1, 0, 0}), true);
  const std::string LOctets = SectionParametres(LSource);
  {
    TBaseQVEssai B;
    B.B().PreparerConvertisseurs(TypeVersion::Create({2024, 2, 0, 0}), true);
    EXPECT_THROW(LireSection(B, LOctets), EExceptionAbandonLectureVersionUlterieure);
    EXPECT_FALSE(B.B().EnEtat(KEtatLectureFichiers));
  }
  {
    TBaseQVEssai LAncienne;
    LAncienne.B().PreparerConvertisseurs(TypeVersion::Create({2019, 0, 0, 0}), true);
    TBaseQVEssai B;
    B.B().PreparerConvertisseurs(TypeVersion::Create({2019, 0, 0, 0}), true);
    try {
      LireSection(B, SectionParametres(LAncienne));
      ADD_FAILURE() << "un bloc de 2019 est lu";
    } catch (const EExceptionLectureFichier& E) {
      EXPECT_NE(E.Message().find("antérieures à 2020"), std::string::npos) << E.Message();
    }
  }
  // A shifted section stops at the first name that does not match.
  TBaseQVEssai B;
  B.B().PreparerConvertisseurs(TypeVersion::Create({2024, 1, 0, 0}), true);
  EXPECT_THROW(LireSection(B, LOctets.substr(1)), Exception);
}

// The version checks of an opening, callable from the test.
class TBaseVersion : public TZurUrizClientServeurQV {
public:
  using TZurUrizClientServeurQV::TZurUrizClientServeurQV;
  using TZurUrizClientServeurQV::VerifierVersionLue;
};

struct TDroitsConversionEssai : TAvecInterfaces<TObjetInterfacable, IDroitsConversionBase> {
  TDroitsConversionEssai(bool AAdministrateur, bool AConsultation)
      : TAvecInterfaces(true), FAdministrateur(AAdministrateur), FConsultation(AConsultation) {}
  bool EstAdministrateurBase() override { return FAdministrateur; }
  bool EstEnConsultation() override { return FConsultation; }
  bool FAdministrateur, FConsultation;
};
// A session of AQui holding the conversion rights.
TRef<ISessionUtilisateur> SessionEssai(TQui* AQui, bool AAdministrateur, bool AConsultation) {
  TRef<ISessionUtilisateur> L(Creer<TSessionUtilisateur>(gsClientExecutable, TGUID::Nouveau(), TypeObjetsAssocies{}, TGUID{}, AQui,
                                                         TypeInfosConnexionSession{}, TypeRemplisseurs{}));
  L->AjouterExtension(IDroitsConversionBase::IID, EnInterface(Creer<TDroitsConversionEssai>(AAdministrateur, AConsultation)));
  return L;
}
struct TAccesseurEssai : TAvecInterfaces<TObjetInterfacable, IAccesseurLectureSessionCourante> {
  TAccesseurEssai() : TAvecInterfaces(true) {}
  TRef<ISessionUtilisateur> SessionCourante() override { return FSession; }
  TRef<ISessionUtilisateur> FSession;
};

TEST(ZurUrizClientServeurQV, VerifieLaVersionLueEtQuiConvertit) {
  essai_base_qv::TComposantsEssai LComposants;
  TRef<TAccesseurEssai> LAccesseur(Creer<TAccesseurEssai>());
  essai_base_qv::TBasePropre LTables(
      Creer<TBaseXiQV>(0, InterfaceDe<IAccesseurLectureSessionCourante>(LAccesseur.Get()), nullptr, LComposants.Composants()));
  TPtr<TBaseVersion> LBase(Creer<TBaseVersion>(0, LTables.get(), 0, ApplicationQV()));
  TRef<IListeZudFormatterClass> LListe = ListeZudFormatterClassQV();
  const TClasseZudFormatter LQv = ClasseZudFormatter<TSupFormatterQvbMonoFichier>();
  struct TypeCas {
    std::vector<uint32_t> Version;
    TQui* Qui;
    bool Administrateur, Consultation;
    int32_t Reponse;
    const char* Erreur;
  };
  const char* KTrop = "QvServer 2024.1.0.0 ne permet pas de relire les bases enregistrées avec la version QvServer 2020.5.0.0. "
                      "Vous devez d'abord télécharger QvServer 2023 puis ouvrir et enregistrer votre base.";
  const char* KDroits = "Après une mise à jour, seul un administrateur en modification peut convertir une base.";
  const std::vector<TypeCas> KCas = {
      {{2020, 5, 0, 0}, nullptr, false, false, -1, KTrop},
      {{2021, 0, 0, 0}, nullptr, false, false, 1, ""},
      {{2023, 0, 0, 0}, Creer<TQuiApplication>(nullptr), false, false, 1, ""},
      {{2023, 0, 0, 0}, Creer<TQuiUTIEssai>(7), true, false, 1, ""},
      {{2023, 0, 0, 0}, Creer<TQuiUTIEssai>(7), true, true, -1, KDroits},
      {{2023, 0, 0, 0}, Creer<TQuiUTIEssai>(7), false, false, -1, KDroits},
      // The same version needs no conversion: anyone opens it.
      {{2024, 1, 0, 0}, Creer<TQuiUTIEssai>(7), false, true, 1, ""},
      {{2025, 0, 0, 0}, nullptr, false, false, -1, "La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure"},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(TypeVersion::Create(C.Version).EnChaine());
    LAccesseur->FSession = C.Qui ? SessionEssai(C.Qui, C.Administrateur, C.Consultation)
                                 : nullptr;
    TRef<IResultat> LErreur;
    EXPECT_EQ(LBase->VerifierVersionLue(*LListe, 1, LQv, TypeVersion::Create(C.Version), PVX_QV, LErreur), C.Reponse);
    EXPECT_EQ(Texte(LErreur), C.Erreur);
  }
  LAccesseur->FSession = nullptr;
  LBase.reset();
}

TEST(ZurUrizClientServeurQV, JournaliseLaCreationEtLaConversion) {
  TDossierEssai D("qv_journalqv_");
  auto Operations = [](TBaseQVEssai& B) {
    std::vector<std::pair<TypeIBOperation, TypeVersion>> L;
    TXiInformationBase& T = *B.T().Table<TXiInformationBase>();
    for (uint32_t N : T.Numeros()) L.emplace_back(T.ArticleExistant(N).Operation, T.ArticleExistant(N).BaseInfo);
    return L;
  };
  {
    TBaseQVEssai B;
    ASSERT_EQ(Texte(B.CreerBase(D.Nom("Neuve"))), "");
    ASSERT_EQ(Texte(B.Enregistrer()), "");
    EXPECT_EQ(Operations(B), (std::vector<std::pair<TypeIBOperation, TypeVersion>>{{IBO_Creation, {}}}));
  }
  {
    // Reopened by the same version: nothing more.
    TBaseQVEssai B;
    ASSERT_EQ(Texte(B.Lire(D.Nom("Neuve"))), "");
    EXPECT_EQ(Operations(B).size(), 1u);
  }
  TypeApplicationZurUriz LAncienne = ApplicationQV();
  LAncienne.VersionProduit = TypeVersion::Create({2023, 0, 0, 0});
  {
    TBaseQVEssai B(LAncienne);
    ASSERT_EQ(Texte(B.CreerBase(D.Nom("Ancienne"))), "");
    ASSERT_EQ(Texte(B.Enregistrer()), "");
  }
  TBaseQVEssai B;
  ASSERT_EQ(Texte(B.Lire(D.Nom("Ancienne"))), "");
  EXPECT_EQ(Operations(B), (std::vector<std::pair<TypeIBOperation, TypeVersion>>{
                               {IBO_Creation, {}}, {IBO_ConversionFormatBase, TypeVersion::Create({2023, 0, 0, 0})}}));
}

TEST(FichiersExternesQV, CopieLeDossierDeLAncienneBaseSansSortirDuSien) {
  TDossierEssai D("qv_externesqv_");
  const fs::path R = D.Dossier();
  fs::create_directories(R / "Lycee" / "sous");
  std::FILE* F = std::fopen((R / "Lycee" / "sous" / "a.txt").c_str(), "w");
  std::fputs("contenu", F);
  std::fclose(F);
  // The same name under another extension: the same folder, nothing copied.
  EXPECT_FALSE(CopierFichiersExternes((R / "Lycee.qvb").string(), (R / "Lycee.bak").string(), nullptr));
  EXPECT_TRUE(fs::exists(R / "Lycee" / "sous" / "a.txt"));
  // A new name: the old folder's files under the new one, what it held before gone.
  fs::create_directories(R / "Copie");
  std::fclose(std::fopen((R / "Copie" / "ancien.txt").c_str(), "w"));
  EXPECT_TRUE(CopierFichiersExternes((R / "Lycee.qvb").string(), (R / "Copie.qvb").string(), nullptr));
  EXPECT_TRUE(fs::exists(R / "Copie" / "sous" / "a.txt"));
  EXPECT_FALSE(fs::exists(R / "Copie" / "ancien.txt"));
  // A link named like the new base is not followed: what it points at stays.
  fs::create_directories(R / "Ailleurs");
  std::fclose(std::fopen((R / "Ailleurs" / "garde.txt").c_str(), "w"));
  fs::create_directory_symlink(R / "Ailleurs", R / "Lien");
  EXPECT_FALSE(CopierFichiersExternes((R / "Lycee.qvb").string(), (R / "Lien.qvb").string(), nullptr));
  EXPECT_TRUE(fs::exists(R / "Ailleurs" / "garde.txt"));
  // A base file without extension names itself: it is never emptied.
  fs::create_directories(R / "SansExtension");
  std::fclose(std::fopen((R / "SansExtension" / "garde.txt").c_str(), "w"));
  EXPECT_FALSE(CopierFichiersExternes((R / "Lycee.qvb").string(), (R / "SansExtension").string(), nullptr));
  EXPECT_TRUE(fs::exists(R / "SansExtension" / "garde.txt"));
}

TEST(ModificationTraductionQV, RemplaceLeMotEntierSelonLeParametre) {
  struct TypeCas {
    const char* Valeur;
    bool AvecRemplacement;
    const char* Attendu;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{"Salle", false, "Local"},
                                               {"Salle", true, "Local"},
                                               {" salle ", true, " local "},
                                               {"Salle 12", false, "Salle [Local] 12"},
                                               {"Salle 12", true, "[Local] 12"},
                                               {"SALLE 12", true, "[LOCAL] 12"},
                                               {"Sallette", false, "Sallette"},
                                               {"Sallette", true, "Sallette"},
                                               {"Une salle, deux Salles", true, "Une [local], deux Salles"},
                                               {"Bureau", true, "Bureau"}}) {
    EXPECT_EQ(AppliquerModificationTraduction(C.Valeur, "Salle", "Local", C.AvecRemplacement), C.Attendu)
        << C.Valeur << " " << C.AvecRemplacement;
  }
}

TEST(ModificationTraductionQV, LesChangementsDeLaLangueSAppliquentEtLeMarqueurPart) {
  TBaseQVEssai B;
  B.T().Table<TXiModificationTraduction>()->Ajouter(TypeModificationTraduction{0, "Salle", "Local", "12"});
  B.T().Table<TXiModificationTraduction>()->Ajouter(TypeModificationTraduction{0, "Salle", "Aula", "16"});
  B.T().FParametresModificationTraduction->SetAvecRemplacement(false);
  TRef<TAppelModifierValeur> LAppel(Creer<TAppelModifierValeur>(B.T()));
  std::string LFrancais = "$R§Salle 12", LItalien = "Salle 12", LAutre = "Salle 12";
  LAppel->ModifierValeur(LFrancais, 12);
  LAppel->ModifierValeur(LItalien, 16);
  LAppel->ModifierValeur(LAutre, 9);
  EXPECT_EQ(LFrancais, "Salle [Local] 12");
  EXPECT_EQ(LItalien, "Salle [Aula] 12");
  EXPECT_EQ(LAutre, "Salle 12");
}

}  // namespace
}  // namespace qv::essai_serveur
