// The stored forms of the planning's parameter blocks and course tables: blocks written by
// hand in the layouts of older versions, read back into the sets; the corrections made on
// reading; reads that would run past the sets' arrays or the bytes left; the course rules
// (references, genres, enumerations) and the layout chosen by the base's version.
#include <gtest/gtest.h>

#include "base/parametres/ParametresCompetences.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresIndispoParDefaut.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresTemps.h"
#include "base/serveur/BaseQVEssai_test.h"
#include "base/stored/ZudTableQV_Cours.h"
#include "base/stored/ZudTableQV_Cursus.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_Ponderation.h"

namespace qv::essai_serveur {
namespace {

// A block written field by field, as the program of that version wrote it.
class TBloc {
public:
  explicit TBloc(const std::string& ANom) { S(ANom); }
  TBloc& B(bool A) { return Brut(&A, 1); }
  TBloc& O(uint8_t A) { return Brut(&A, 1); }
  TBloc& I(int32_t A) { return Brut(&A, 4); }
  TBloc& C(uint32_t A) { return Brut(&A, 4); }
  TBloc& Q(int64_t A) { return Brut(&A, 8); }
  TBloc& D(double A) { return Brut(&A, 8); }
  TBloc& S(const std::string& A) {
    I(static_cast<int32_t>(A.size()));
    FOctets += A;
    return *this;
  }
  const std::string& Octets() const { return FOctets; }

private:
  TBloc& Brut(const void* A, size_t N) {
    FOctets.append(static_cast<const char*>(A), N);
    return *this;
  }
  std::string FOctets;
};

// A planning base whose stored forms are declared for a base of version AVersion.
struct TBaseVersionnee : TBaseQVEssai {
  explicit TBaseVersionnee(std::vector<uint32_t> AVersion = {2024, 1, 0, 0}) {
    B().PreparerConvertisseurs(TypeVersion::Create(std::move(AVersion)), true);
  }
};

// Reads ABloc with the stored form ANom of a base of version AVersion; the bytes left over.
int64_t Lire(TBaseQVEssai& ABase, const char* ANom, const std::string& ABloc) {
  TFluxMemoire LFlux(ABloc);
  TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  ABase.B().ZudParametres(ANom)->Lire(*F);
  return LFlux.Restant();
}

std::string Ecrire(TBaseQVEssai& ABase, const char* ANom) {
  return Octets([&](IFormatter& F) { ABase.B().ZudParametres(ANom)->Ecrire(F); });
}

std::string MessageLecture(TBaseQVEssai& ABase, const char* ANom, const std::string& ABloc) {
  try {
    Lire(ABase, ANom, ABloc);
  } catch (const Exception& E) {
    return E.Message();
  }
  return "";
}

// "CFG" as each version wrote it: the common part, then what each version adds or drops.
std::string BlocConfiguration(const TypeVersion& V, const std::string& ANom = "CFG") {
  auto Avant = [&](std::initializer_list<uint32_t> A) { return V < TypeVersion::Create(A); };
  TBloc L(ANom);
  L.B(true).B(true).B(false).B(true).S("page.htm").B(false).B(true).B(true).C(0).I(1).I(2).S("+33 6").B(false);
  L.B(true).I(1).I(1).I(2048).B(true).B(true).B(false).B(true).B(false);
  if (Avant({2021, 0, 0})) L.B(true);
  L.S("alerte").B(true).B(false).I(7).I(0);
  if (Avant({2021, 0, 0})) L.I(99);
  if (Avant({2022, 0, 0})) L.B(true);
  L.B(true).B(false).B(true).S("REF");
  if (!Avant({2021, 0, 0})) L.I(41);
  L.B(true);
  if (!Avant({2020, 0, 3})) L.B(true);
  if (!Avant({2021, 0, 0})) L.I(3).B(true);
  if (!Avant({2021, 0, 0}) && Avant({2023, 0, 0})) L.B(true);
  if (!Avant({2022, 0, 0})) L.B(false).B(false).S("https://acces").B(false).B(true).I(1);
  return L.Octets();
}

TEST(ZudParametresQV, ConfigurationDeChaqueVersion) {
  struct TypeCas {
    std::vector<uint32_t> Version;
    int32_t Compteur;        // absent below 2021: unchanged
    bool QCMCorrigees;       // absent below 2020.0.3: unchanged
    bool Alternances;        // below 2022: the internships' value
    std::string URL;         // below 2022: empty
    bool NotifierStage;      // below 2022: true
  };
  const std::vector<TypeCas> KCas = {
      {{2020, 0, 2}, 0, false, true, "", true},
      {{2020, 5, 0}, 0, true, true, "", true},
      {{2021, 0, 0}, 41, true, true, "", true},
      {{2022, 0, 0}, 41, true, false, "https://acces", true},
      {{2023, 0, 0}, 41, true, false, "https://acces", true},
      {{2024, 1, 0, 0}, 41, true, false, "https://acces", true},
  };
  for (const TypeCas& C : KCas) {
    const TypeVersion V = TypeVersion::Create(C.Version);
    SCOPED_TRACE(V.EnChaine());
    TBaseVersionnee B(C.Version);
    B.T().FParametresConfiguration->SetURLPubliqueAccesZud("avant");
    EXPECT_EQ(Lire(B, "CFG", BlocConfiguration(V)), 0) << "every byte read, none past the block";
    const TypeValeursConfiguration& L = B.T().FParametresConfiguration->Valeurs();
    EXPECT_EQ(L.IndicatifSMSDefaut, "336");
    EXPECT_EQ(L.JoursConservationJournaux, 5u);
    EXPECT_EQ(L.NomFichierHTML, "page.htm");
    EXPECT_EQ(L.RetardDuree, 7);
    EXPECT_EQ(L.PrefixeReferenceCours, "REF");
    EXPECT_FALSE(L.GestionDesParents) << "no parents without students";
    EXPECT_EQ(L.CompteurReferenceCours, C.Compteur);
    EXPECT_EQ(L.ExecutionsQCMCorrigeesAvant2020_0_3, C.QCMCorrigees);
    EXPECT_EQ(L.GestionDesAlternances, C.Alternances);
    EXPECT_EQ(L.URLPubliqueAccesZud, C.URL);
    EXPECT_EQ(L.NotifierEtudiantDossierStage, C.NotifierStage);
    // Written back in the same layout, the prefix now "336".
    EXPECT_EQ(Ecrire(B, "CFG").size(), BlocConfiguration(V).size() - 2);
  }
}

TEST(ZudParametresQV, NomsEtCanary) {
  TBaseVersionnee B;
  const TypeVersion V = TypeVersion::Create({2024, 1, 0, 0});
  EXPECT_EQ(Lire(B, "CFG", BlocConfiguration(V, "cfg")), 0) << "the name is compared ignoring case";
  EXPECT_EQ(MessageLecture(B, "CFG", BlocConfiguration(V, "TPS")), "Nom de paramètres de base incorrect (décalage ?)");
  TBloc LProprietes("PROPRIETES");
  LProprietes.D(45000).C(0xFFEFCDAA).S("carte").B(false).B(false).C(7);
  EXPECT_EQ(MessageLecture(B, "PROPRIETES", LProprietes.Octets()), "Canary non vérifié (décalage ?)");
}

TEST(ZudParametresQV, CompetencesEtNotationAnciennes) {
  {
    TBaseVersionnee B({2022, 5, 0});
    EXPECT_EQ(Lire(B, "Competences", TBloc("Competences").B(true).B(true).B(true).I(5).I(1).Octets()), 0);
    EXPECT_TRUE(B.T().FParametresCompetences->GetGestionDesCompetences());
    EXPECT_EQ(static_cast<int>(B.T().FParametresCompetences->GetSymboleNiveauEvaluation()), 1);
  }
  {
    TBaseVersionnee B({2023, 0, 0});
    EXPECT_EQ(Lire(B, "Competences", TBloc("Competences").B(true).I(1).Octets()), 0);
    EXPECT_EQ(B.T().FParametresCompetences->GetSeuilDecision(), 33);
  }
  for (auto [LVersion, LBareme] : {std::pair{std::vector<uint32_t>{2020, 0, 1}, 20.0}, {{2020, 0, 2}, 10.0}}) {
    TBaseVersionnee B(LVersion);
    B.T().FParametresNotation->SetPublierNotes(false);
    TBloc L("Notation");
    L.D(20).I(100).D(0).B(true).B(false).D(10).B(true).B(true).B(false).B(false).B(false).B(false).B(false);
    L.S("rattrapage").D(2);
    if (LBareme == 10.0) L.D(10);
    EXPECT_EQ(Lire(B, "Notation", L.Octets()), 0);
    EXPECT_EQ(B.T().FParametresNotation->GetBaremeMoyenneGeneraleAnnuelle(), LBareme);
    EXPECT_TRUE(B.T().FParametresNotation->GetPublierNotes());
    EXPECT_EQ(B.T().FParametresNotation->GetHintRattrapage(), "rattrapage");
  }
}

// A time grid of 20 places a day in 10 hours.
std::string BlocTemps() {
  return TBloc("TPS").D(45000).Q(0).B(false).C(0x1F).D(0).C(20).C(10).C(40).D(1.0 / 48).Octets();
}

TEST(ZudParametresQV, LecturesBorneesParLesTableauxEtLesOctetsRestants) {
  TBaseVersionnee B;
  ASSERT_EQ(Lire(B, "TPS", BlocTemps()), 0);
  // 20 places, two entries each.
  TBloc LLibelles("LIBH");
  for (int32_t I = 0; I < 40; ++I) LLibelles.S(I == 0 ? "" : " 8h30  ").B(true).B(true).B(false).B(false);
  EXPECT_EQ(Lire(B, "LIBH", LLibelles.Octets()), 0);
  EXPECT_EQ(B.T().FParametresLibelleHeure->GetHoraire(H_Debut, 0), "00h00");
  EXPECT_EQ(B.T().FParametresLibelleHeure->GetHoraire(H_Fin, 0), "08h30");
  // Written back: the name, then 40 entries of a five-character label and four flags.
  EXPECT_EQ(Ecrire(B, "LIBH").size(), 8u + 40 * (4 + 5 + 4));

  const std::string LAvant = B.T().FParametresLibelleHeure->GetHoraire(H_Debut, 5);
  const std::string LCourt = LLibelles.Octets().substr(0, LLibelles.Octets().size() - 20);
  EXPECT_NE(MessageLecture(B, "LIBH", LCourt), "");
  EXPECT_EQ(B.T().FParametresLibelleHeure->GetHoraire(H_Debut, 5), LAvant) << "nothing stored from a short block";

  // A grid beyond the labels' arrays is refused before anything is sized.
  EXPECT_NE(MessageLecture(B, "TPS", TBloc("TPS").D(0).Q(0).B(false).C(0).D(0).C(100000).C(10).C(40).D(0).Octets()), "");
  EXPECT_EQ(B.T().FParametresTemps->GetPlacesParJour(), 20);
  TBloc LIndispo("INDISPO");
  LIndispo.I(0x40000000);
  EXPECT_NE(MessageLecture(B, "INDISPO", LIndispo.Octets()), "");
  TBloc LIndispoNegatif("INDISPO");
  LIndispoNegatif.I(-1);
  EXPECT_NE(MessageLecture(B, "INDISPO", LIndispoNegatif.Octets()), "");
}

TEST(ZudParametresQV, DemiPensionRecaleeSurLaGrille) {
  TBaseVersionnee B;
  ASSERT_EQ(Lire(B, "TPS", BlocTemps()), 0);
  const int32_t LParHeure = B.T().FParametresTemps->PlacesParHeure();
  ASSERT_EQ(LParHeure, 2);
  struct TypeCas {
    int32_t Debut, Fin, DebutLu, FinLu;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{8, 8, 8, 12}, {18, 18, 18, 19}, {8, 11, 8, 11}}) {
    TBloc L("DP");
    L.I(C.Debut).I(C.Fin).I(2).C(1).B(false).I(0).I(0);
    for (int I = 0; I < 4; ++I) L.B(true).O(static_cast<uint8_t>(I == 3 ? 21 : 3));
    EXPECT_EQ(Lire(B, "DP", L.Octets()), 0);
    EXPECT_EQ(B.T().FParametresDemiPension->GetDebut(), C.DebutLu);
    EXPECT_EQ(B.T().FParametresDemiPension->GetFin(), C.FinLu);
    // One pause past the day: all four off.
    for (TypePause P = 1; P <= 4; ++P) EXPECT_FALSE(B.T().FParametresDemiPension->GetPauseActive(P));
  }
}

// ---- Courses

TEST(ZudCoursQV, CoucheSelonLaVersion) {
  const TypeDescriptionZudQV& D = TInstanciateurCours::Description();
  const TClasseZudXi LAncienne = ClasseZudXi<TZudCoursAvant2021_0_0>(), LCourante = ClasseZudXi<TZudCours>();
  for (auto [LVersion, LClasse] : std::vector<std::pair<std::vector<uint32_t>, TClasseZudXi>>{
           {{2020, 9, 9, 9}, LAncienne},
           {{2021, 0}, LAncienne},
           {{2021, 0, 0}, LCourante},
           {{2021, 0, 0, 1}, LCourante},
           {{2024, 1, 0, 0}, LCourante}})
    EXPECT_EQ(ClasseZudSelonVersion(D, TypeVersion::Create(LVersion)), LClasse) << TypeVersion::Create(LVersion).EnChaine();
}

TZudXi* Stockee(TBaseQVEssai& B, const std::string& ANom) {
  for (TZudXi* Z : B.B().ZudTables())
    if (Z && Z->Nom() == ANom) return Z;
  return nullptr;
}

TEST(ZudCoursQV, ReglesDesCours) {
  TBaseVersionnee B;
  TypeMatiere LMatiere;
  LMatiere.Libelle = "Maths";
  const uint32_t NMatiere = B.T().Table<TXiMatiere>()->Ajouter(LMatiere);
  const uint32_t IMatiere = B.T().Table<TXiMatiere>()->IdentDeNumero(NMatiere);
  TZudXi* Z = Stockee(B, "COURS");
  ASSERT_NE(Z, nullptr);
  ASSERT_STREQ(Z->ClassName().c_str(), "TZudCours");

  struct TypeCas {
    const char* Nom;
    uint32_t IdentMatiere;
    uint8_t Etat;
    uint32_t MatiereLue;
    TypeEtatCours EtatLu;
    std::string Erreur;
  };
  const std::vector<TypeCas> KCas = {
      {"matière connue", IMatiere, 3, NMatiere, TypeEtatCours::Pose, ""},
      {"matière disparue: tolérée", IMatiere + 50, 3, 0, TypeEtatCours::Pose, ""},
      {"état hors du type", IMatiere, 9, NMatiere, TypeEtatCours::APoser, "Champ Etat : valeur 9 hors de son type"},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    TypeZudCours S;
    S.Ident = 12;
    S.IdentMatiere = C.IdentMatiere;
    std::memcpy(&S.Etat, &C.Etat, 1);
    S.DomaineCours = TypeNumerosCycles{0x6};
    S.Place = 17;
    S.ReferenceExterne = "EXT";
    TypeCours A;  // the default article
    TRef<IResultat> R = Z->ConvertirDepuisStocke(&S, &A, 0);
    EXPECT_EQ(A.NumeroMatiere, C.MatiereLue);
    EXPECT_EQ(A.Etat, C.EtatLu);
    EXPECT_EQ(A.Place, 17);
    EXPECT_EQ(A.DomaineCours.Valeur, 0x6u);
    EXPECT_EQ(A.Ident, 12u);
    if (C.Erreur.empty()) {
      EXPECT_EQ(Texte(R), "");
    } else {
      EXPECT_NE(Texte(R).find(C.Erreur), std::string::npos) << Texte(R);
      EXPECT_NE(Texte(R).find("COURS"), std::string::npos) << Texte(R);
    }
  }
  // Written: the subject is mandatory, the failure reason always 0.
  TypeCours A;
  A.Place = 4;
  A.NumeroPonderationAvantApport = A.NumeroPonderationApresApport = A.NumeroPonderationT2 =
      B.T().Table<TXiPonderation>()->Ajouter(TypePonderation{0, 60, 60});
  TypeZudCours S;
  S.RaisonEchec = TypeRaisonEchec::AucuneSolution;
  TRef<IResultat> R = Z->ConvertirVersStocke(&A, &S, 1, 0);
  EXPECT_NE(Texte(R).find("Numero = 0"), std::string::npos) << Texte(R);
  EXPECT_EQ(S.RaisonEchec, TypeRaisonEchec::Indetermine);
  A.NumeroMatiere = NMatiere;
  EXPECT_EQ(Texte(Z->ConvertirVersStocke(&A, &S, 1, 0)), "");
  EXPECT_EQ(S.IdentMatiere, IMatiere);
  EXPECT_EQ(S.Place, 4);
}

TEST(ZudCoursQV, ProprietaireDuCursusTolere) {
  TBaseVersionnee B;
  TZudXi* Z = Stockee(B, "CURSUS");
  ASSERT_NE(Z, nullptr);
  TypeZudCursus S;
  S.Ident = 3;
  S.Libelle = "BTS";
  S.IdentProprietaire = 77;
  TypeCursus A;
  EXPECT_EQ(Texte(Z->ConvertirDepuisStocke(&S, &A, 0)), "");
  EXPECT_EQ(A.Proprietaire, 0u);
  EXPECT_EQ(A.Libelle, "BTS");
  A.Proprietaire = 5;  // no such copy: reported, written 0
  EXPECT_NE(Texte(Z->ConvertirVersStocke(&A, &S, 1, 0)), "");
  EXPECT_EQ(S.IdentProprietaire, 0u);
}

}  // namespace
}  // namespace qv::essai_serveur
