// The operations of the value tables (weightings and their texts, acquisition and survey
// levels, mention grades, competence decisions) and of the tables of people and places
// (contacts, companies, ushers, former students, external establishments): keys compared
// by value or on clear texts, indexes that leave articles out, and no enciphered value in
// the texts of refused writes.
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

#include <unicode/uloc.h>

#include "base/tables/TablesEssai_test.h"
#include "core/base/GestionIcu.h"
#include "core/base/OptionsLibrairies.h"
#include "core/crypto/OutilExterne_test.h"

namespace qv::essai_tables {
namespace {

// Weightings -----------------------------------------------------------------------------

struct TPonderations : ::testing::Test {
  TEnvironnementEssai E{{tePonderation}};
  TXiPonderation& P = *E.Base().FPonderations;
  uint32_t Ponderation(int32_t N, int32_t D) { return P.Ajouter({0, N, D}); }
};

TEST_F(TPonderations, IndexParValeurEtParValeurArrondie) {
  const uint32_t LUnDemi = Ponderation(1, 2), LTrenteSoixantiemes = Ponderation(30, 60);
  const uint32_t LTiers = Ponderation(1, 3), LMillieme = Ponderation(333, 1000);
  EXPECT_NE(LUnDemi, LTrenteSoixantiemes);
  EXPECT_EQ(P.NumeroParDenominateurEtNumerateur(60, 30), LTrenteSoixantiemes);
  EXPECT_EQ(P.NumeroParDenominateurEtNumerateur(2, 1), LUnDemi);
  EXPECT_EQ(P.NumeroParDenominateurEtNumerateur(1, 2), 0u) << "the denominator comes first";

  const TypePonderation LDemi{0, 50, 100};
  EXPECT_EQ(P.IndexParValeur->NumerosDeCle(LDemi), (std::vector<uint32_t>{LUnDemi, LTrenteSoixantiemes}));
  EXPECT_EQ(P.IndexParValeur->NumeroDeCle(LDemi), LUnDemi) << "the first in index order";
  EXPECT_EQ(P.IndexParValeurArrondie->NumerosDeCle(LDemi), (std::vector<uint32_t>{LUnDemi, LTrenteSoixantiemes}));

  EXPECT_EQ(P.IndexParValeur->NumerosDeCle(TypePonderation{0, 1, 3}), std::vector<uint32_t>{LTiers});
  EXPECT_EQ(P.IndexParValeurArrondie->NumerosDeCle(TypePonderation{0, 1, 3}), (std::vector<uint32_t>{LTiers, LMillieme}));
  EXPECT_EQ(P.IndexParValeurArrondie->NumeroDeCle(TypePonderation{0, 333, 1000}), LTiers);
}

TEST_F(TPonderations, DenominateurNulValeurZero) {
  const uint32_t LNulle = Ponderation(7, 0), LZero = Ponderation(0, 60);
  EXPECT_EQ(ValeurPonderation({0, 7, 0}), 0.0);
  EXPECT_EQ(P.IndexParValeur->NumerosDeCle(TypePonderation{0, 0, 1}), (std::vector<uint32_t>{LNulle, LZero}));
  EXPECT_EQ(P.IndexParValeurArrondie->NumerosDeCle(TypePonderation{0, 0, 1}), (std::vector<uint32_t>{LNulle, LZero}));
}

// Keys of index 3 and the order of index 2 against Python's floats. QV_ESSAI_PONDERATIONS
// sets a longer run.
TEST_F(TPonderations, ClesEtOrdreSelonPython) {
  const char* LLong = std::getenv("QV_ESSAI_PONDERATIONS");
  const int LNombre = LLong ? std::atoi(LLong) : 10000;
  const uint32_t LGraine = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(LGraine));
  std::mt19937 LAlea(LGraine);
  std::uniform_int_distribution<int32_t> LPetit(-3000, 3000), LDenominateur(1, 4000), LGrand(-2147483647, 2147483647);
  std::set<std::pair<int32_t, int32_t>> LVues;
  std::vector<TypePonderation> LFractions;
  std::ostringstream LEntree;
  while (static_cast<int>(LFractions.size()) < LNombre) {
    TypePonderation L{0, LPetit(LAlea), LDenominateur(LAlea)};
    switch (LFractions.size() % 5) {
      case 0: L.Denominateur = 2000, L.Numerateur = 2 * LPetit(LAlea) + 1; break;  // halves of thousandths
      case 1: L.Numerateur = LGrand(LAlea); break;
      case 2: L.Denominateur = (LAlea() % 2 ? 1 : -1) * LDenominateur(LAlea); break;
      default: break;
    }
    if (!LVues.insert({L.Numerateur, L.Denominateur}).second) continue;
    P.Ajouter(L);
    LFractions.push_back(L);
    LEntree << L.Numerateur << " " << L.Denominateur << "\n";
  }
  const std::string LTexte = LEntree.str();
  std::istringstream LPython(test::EnTexte(test::ExecuterOutil(
      "python3 " + std::string(std::getenv("QV_SOURCE_DIR")) + "/base/tables/Ponderations_test.py",
      TypeOctets(LTexte.begin(), LTexte.end()))));
  for (const TypePonderation& F : LFractions) {
    int64_t LAttendu = 0;
    ASSERT_TRUE(LPython >> LAttendu);
    ASSERT_EQ(ValeurArrondiePonderation(F), LAttendu) << F.Numerateur << "/" << F.Denominateur;
  }
  // Numbers follow the creation order; Python's stable sort keeps it among equal values.
  std::vector<uint32_t> LOrdrePython;
  for (uint32_t I = 0; I < LFractions.size(); ++I) {
    uint32_t LRang = 0;
    ASSERT_TRUE(LPython >> LRang);
    LOrdrePython.push_back(LRang + 1);
  }
  EXPECT_EQ(P.IndexParValeur->Numeros(), LOrdrePython);
}

struct TypeCasTexte {
  int32_t N, D;
  TypeFormatPonderationStr Format;
  const char* Attendu;
};

TEST(RequetesVisuPonderation, FormaterPonderation) {
  const std::vector<TypeCasTexte> LCas = {
      {90, 60, FPDefaut, "90"},
      {90, 60, FPHeureMinuteSeconde, "1h 30min"},
      {90, 60, FPHeureMinute, "1h 30min"},
      {90, 60, FPFraction, "90/60"},
      {90, 60, FPNumerateur, "90"},
      {90, 60, FPDenominateur, "60"},
      {90, 60, FPReelAvec3Decimales, "1.500"},
      {90, 60, FPReelAvecIndicateurApprox, "1.500"},
      {61, 60, FPHeureMinuteSeconde, "1h 1min"},
      {121, 120, FPHeureMinuteSeconde, "1h  0min 30s"},
      {121, 120, FPHeureMinute, "1h"},
      {60, 60, FPHeureMinuteSeconde, "1h"},
      {0, 60, FPFraction, "0"},
      {5, 1, FPFraction, "5"},
      {1, 3, FPReelAvecIndicateurApprox, "0.333..."},
      {1, 2, FPReelAvecIndicateurApprox, "0.500"},
      {1, 3, FPReelAvec3Decimales, "0.333"},
      // Denominator 0: the value 0, never a division.
      {7, 0, FPDefaut, "0"},
      {7, 0, FPHeureMinuteSeconde, "0h"},
      {7, 0, FPHeureMinute, "0h"},
      {7, 0, FPFraction, "0"},
      {7, 0, FPNumerateur, "7"},
      {7, 0, FPDenominateur, "0"},
      {7, 0, FPReelAvec3Decimales, "0.000"},
      {7, 0, FPReelAvecIndicateurApprox, "0.000"},
      // Products by 60 and 3600 past 32 bits.
      {2147483647, 1, FPDefaut, "128849018820"},
      {-2147483647 - 1, -1, FPDefaut, "128849018880"},
      {2147483647, 3600, FPHeureMinuteSeconde, "596523h 14min  7s"},
      {2147483647, 60, FPHeureMinute, "35791394h 7min"},
  };
  TFormatSettings LPoint;
  LPoint.DecimalSeparator = '.';
  for (const TypeCasTexte& C : LCas)
    EXPECT_EQ(TRequetesVisuPonderation::FormaterPonderation({0, C.N, C.D}, C.Format, LPoint), C.Attendu)
        << C.N << "/" << C.D << " format " << static_cast<int>(C.Format);
  EXPECT_EQ(TRequetesVisuPonderation::FormaterPonderation({0, 3, 2}, FPReelAvec3Decimales), "1,500")
      << "the process's separator by default";
  EXPECT_EQ(TRequetesVisuPonderation::FormaterPonderation({0, 3, 2}, static_cast<TypeFormatPonderationStr>(8)), "");
}

TEST_F(TPonderations, TextePonderationDeLaReference) {
  TRequetesVisuPonderation& R = *E.Base().FRequetesPonderation;
  const uint32_t LReference = Ponderation(60, 60), LAutre = Ponderation(90, 60);
  P.NumeroPonderationReference = LReference;
  EXPECT_EQ(R.TextePonderation(LReference, FPFraction, true), "");
  EXPECT_EQ(R.TextePonderation(LReference, FPFraction, false), "60/60");
  EXPECT_EQ(R.TextePonderation(LAutre, FPHeureMinute, true), "1h 30min");
  EXPECT_EQ(R.TextePonderation(99, FPDefaut, false), "");
}

// Acquisition levels ---------------------------------------------------------------------

struct TNiveauxAcquisition : ::testing::Test {
  TEnvironnementEssai E{{teNiveauAcquisition}};
  TXiNiveauAcquisition& T = *E.Base().FNiveauxAcquisition;
  uint32_t Niveau(int32_t AOrdre, const std::string& ACode, double APoints) {
    return T.Ajouter({0, AOrdre, ACode, "Libellé " + ACode, 0, APoints});
  }
  // The seeded levels.
  uint32_t A = 0, LE = 0, N = 0, Ne = 0;
  void Semer() {
    A = Niveau(1, "A", 50);
    LE = Niveau(2, "E", 33);
    N = Niveau(3, "N", 10);
    Ne = Niveau(4, "Ne", NoteDepuisBits(KNoteNonNote));
  }
};

TEST_F(TNiveauxAcquisition, NiveauDeNbPointsEtBornesSelonPython) {
  Semer();
  const std::string LPython = test::EnTexte(test::ExecuterOutil(
      "python3 -c 'import math; print(*[math.floor(x + 0.5 + 1e-12) for x in ((50 + 33) / 2, (33 + 10) / 2)])'"));
  std::istringstream LBornes(LPython);
  double LBasA = 0, LBasE = 0;
  ASSERT_TRUE(LBornes >> LBasA >> LBasE);
  EXPECT_EQ(T.BorneInferieureNiveau(A), LBasA);
  EXPECT_EQ(T.BorneSuperieureNiveau(LE), LBasA);
  EXPECT_EQ(T.BorneInferieureNiveau(LE), LBasE);
  EXPECT_EQ(T.BorneSuperieureNiveau(N), LBasE);
  EXPECT_EQ(T.BorneSuperieureNiveau(A), 50.0);
  EXPECT_EQ(T.BorneInferieureNiveau(N), 0.0) << "the level below has no points";

  const std::vector<std::pair<double, uint32_t>> LCas = {{50, A},  {42, A}, {41.9, LE}, {22, LE},
                                                         {0, N},   {21.9, N}, {50.1, 0}, {-1, 0}};
  for (const auto& [V, LAttendu] : LCas) EXPECT_EQ(T.NiveauDeNbPoints(V), LAttendu) << V;
  EXPECT_EQ(T.NiveauDeNbPoints(NoteDepuisBits(KNoteNonNote)), 0u);
}

TEST_F(TNiveauxAcquisition, NbPointsAutorise) {
  Semer();
  struct TypeCas {
    uint32_t Niveau;
    double Valeur;
    bool Attendu;
  };
  const double LNaN = NoteDepuisBits(KNoteManquante);
  for (const TypeCas& C : std::vector<TypeCas>{{A, 34, false},  {A, 35, true},   {A, 100, true},  {A, 100.5, false},
                                               {LE, 11, false}, {LE, 12, true},  {LE, 48, true},  {LE, 49, false},
                                               {N, 0, true},    {N, 31, true},   {N, 32, false},  {N, -1, false},
                                               {A, LNaN, false}, {Ne, 10, false}, {Ne, 0, false}, {99, 10, false}})
    EXPECT_EQ(T.NbPointsAutorise(C.Niveau, C.Valeur), C.Attendu) << C.Niveau << " " << C.Valeur;
  double LMin = 0, LMax = 0;
  T.BornesNbPoints(Ne, LMin, LMax);
  EXPECT_FALSE(NoteEstNumerique(LMin)) << "the last level has no range";
  EXPECT_FALSE(NoteEstNumerique(LMax));
}

TEST_F(TNiveauxAcquisition, NiveauSeulOuSuiviDUnNiveauNonNumerique) {
  const uint32_t LSeul = Niveau(1, "A", 50);
  EXPECT_FALSE(T.NbPointsAutorise(LSeul, 50)) << "a lone level";
  Niveau(2, "Ne", NoteDepuisBits(KNoteNonNote));
  double LMin = 0, LMax = 0;
  T.BornesNbPoints(LSeul, LMin, LMax);
  EXPECT_EQ(LMax, 100.0);
  EXPECT_FALSE(NoteEstNumerique(LMin));
  EXPECT_FALSE(T.NbPointsAutorise(LSeul, 60));
}

TEST_F(TNiveauxAcquisition, RangManquantSansIntervalle) {
  const uint32_t LPremier = Niveau(1, "A", 50), LTroisieme = Niveau(3, "N", 10);
  EXPECT_FALSE(NoteEstNumerique(T.BorneSuperieureNiveau(LTroisieme))) << "no level of rank 2 above it";
  for (double V : {0.0, 5.0, 10.0, 29.0}) EXPECT_NE(T.NiveauDeNbPoints(V), LTroisieme) << V;
  EXPECT_EQ(T.NiveauDeNbPoints(5), LPremier) << "the best level reaches 0 with no rank 2 below";
}

// The user's locale is read when ICU is loaded: French here, as a school's would be (the
// POSIX locale of a bare test machine orders case as letters of their own).
TEST_F(TNiveauxAcquisition, ExisteCodeEtLibelleSansCasseParIcu) {
  ASSERT_TRUE(GOptionsLibrairies.ComparaisonsParIcu);
  UErrorCode LStatut = U_ZERO_ERROR;
  const std::string LAncienne = uloc_getDefault();
  uloc_setDefault("fr_FR", &LStatut);
  TRef<IGestionIcu> LIcu(Creer<TGestionIcu>());
  uloc_setDefault(LAncienne.c_str(), &LStatut);
  ASSERT_TRUE(LIcu->EstChargee());
  Semer();
  Niveau(5, "Éq", 0);
  for (const char* C : {"a", "A", "ne", "NE", "éq", "ÉQ"}) EXPECT_TRUE(T.ExisteCode(C)) << C;
  for (const char* C : {"eq", "B", "A "}) EXPECT_FALSE(T.ExisteCode(C)) << C << ": accents and spaces count";
  EXPECT_TRUE(T.ExisteLibelle("libellé e"));
  EXPECT_FALSE(T.ExisteLibelle("Libelle E"));
}

// Survey levels and mention grades ------------------------------------------------------------

struct TNiveauxSondage : ::testing::Test {
  TEnvironnementEssai E{{teNiveauSondage}};
  TXiNiveauSondage& T = *E.Base().FNiveauxSondage;
  uint32_t S = E.Base().FEchelles->Ajouter({0, "Satisfaction", true});
  uint32_t Niveau(const std::string& ALibelle, int32_t AOrdre, bool ASeuil = false, uint32_t AEchelle = 0) {
    return T.Ajouter({0, AEchelle ? AEchelle : S, ALibelle.substr(0, 1), ALibelle, AOrdre, ASeuil});
  }
};

TEST_F(TNiveauxSondage, SatisfaisantsAuDessusDuSeuil) {
  const uint32_t L1 = Niveau("Pas satisfaisant", 1), L2 = Niveau("Moyen", 2, true), L3 = Niveau("Satisfaisant", 3);
  const uint32_t LSansAvis = Niveau("Sans avis", KOrdreNiveauSansAvis);
  EXPECT_FALSE(T.EstNiveauSatisfaisant(L1));
  EXPECT_TRUE(T.EstNiveauSatisfaisant(L2));
  EXPECT_TRUE(T.EstNiveauSatisfaisant(L3));
  EXPECT_FALSE(T.EstNiveauSatisfaisant(LSansAvis));
  EXPECT_EQ(T.NombreNiveauxHorsSansAvis(S), 3);
  EXPECT_EQ(T.NiveauSansAvis(S), LSansAvis);
  EXPECT_TRUE(T.EstNiveauSansAvis(LSansAvis));
  EXPECT_EQ(T.SeuilDeLEchelle(S), L2);
  EXPECT_EQ(T.ListeParEchelle(S), (std::vector<uint32_t>{L1, L3, LSansAvis, L2})) << "the threshold last";
  EXPECT_THROW(Niveau("Autre sans avis", KOrdreNiveauSansAvis), EExceptionCreationImpossible);
  const uint32_t LAutreEchelle = E.Base().FEchelles->Ajouter({0, "Accord", false});
  EXPECT_NE(Niveau("Moyen", 2, false, LAutreEchelle), 0u) << "labels and ranks repeat across scales";
  EXPECT_EQ(T.NombreNiveauxHorsSansAvis(LAutreEchelle), 1);
}

TEST_F(TNiveauxSondage, SansSeuilOuAvecDeuxSeuils) {
  const uint32_t L1 = Niveau("Non", 1), L2 = Niveau("Oui", 2);
  EXPECT_FALSE(T.EstNiveauSatisfaisant(L1));
  EXPECT_FALSE(T.EstNiveauSatisfaisant(L2)) << "no threshold: no level is satisfied";
  const uint32_t L4 = Niveau("Tout à fait", 4, true), L3 = Niveau("Plutôt", 3, true);
  EXPECT_EQ(T.SeuilDeLEchelle(S), L4) << "two thresholds: the first in index order";
  EXPECT_TRUE(T.EstNiveauSatisfaisant(L3));
  EXPECT_FALSE(T.EstNiveauSatisfaisant(L2));
  EXPECT_EQ(T.NiveauSansAvis(S), 0u);
}

TEST(NiveauxMention, NumeroParNiveau) {
  TEnvironnementEssai E({teNiveauMention});
  TXiNiveauMention& T = *E.Base().FNiveauxMention;
  T.Ajouter({0, MentionF, "F", 0, 0});
  const uint32_t LFX = T.Ajouter({0, MentionFX, "FX", 8, 35});
  T.Ajouter({0, MentionA, "A", 16, 90});
  EXPECT_EQ(T.NumeroParNiveau(MentionFX), LFX);
  EXPECT_EQ(T.NumeroParNiveau(MentionB), 0u);
  EXPECT_THROW(T.Ajouter({0, MentionFX, "FX bis", 9, 40}), EExceptionCreationImpossible);
}

// Competence decisions -----------------------------------------------------------------------

TEST(DecisionsCompetence, UneDecisionParOrigineIntegree) {
  TEnvironnementEssai E({teDecisionCompetence, teDecision});
  TXiDecisionCompetence& T = *E.Base().FDecisionsCompetence;
  TypeDecisionCompetence L;
  T.InitialiserArticle(L);
  EXPECT_EQ(L.OrigineCreation, OCDC_ArticleSupplementaire);
  L.Libelle = "En progrès";
  T.Ajouter(L);
  L.Libelle = "Absent";
  T.Ajouter(L);
  EXPECT_EQ(T.DecisionParOrigine(OCDC_ArticleSupplementaire), 0u) << "user decisions stay out of the index";
  EXPECT_EQ(T.DecisionValideParDefaut(), 0u);
  const uint32_t LValide = T.Ajouter({0, OCDC_ValideParDefaut, "Validé", false});
  EXPECT_EQ(T.DecisionValideParDefaut(), LValide);
  EXPECT_EQ(T.DecisionNonValideParDefaut(), 0u);
  const uint32_t LNonValide = T.Ajouter({0, OCDC_NonValideParDefaut, "Non validé", true});
  EXPECT_THROW(T.Ajouter({0, OCDC_NonValideParDefaut, "Refusé", false}), EExceptionCreationImpossible);
  EXPECT_THROW(T.Ajouter({0, OCDC_ArticleSupplementaire, "Validé", false}), EExceptionCreationImpossible)
      << "labels stay distinct whatever the origin";
  EXPECT_THROW(T.Modifier(LNonValide, {T.GetArticle(LNonValide).Ident, OCDC_ValideParDefaut, "Non validé", true}),
               EExceptionModificationImpossible);
  EXPECT_TRUE(T.Modifier(LNonValide, {T.GetArticle(LNonValide).Ident, OCDC_ArticleSupplementaire, "Non validé", true}));
  EXPECT_EQ(T.DecisionNonValideParDefaut(), 0u);

  TXiDecision& D = *E.Base().FDecisions;
  const uint32_t LAnnee = D.Ajouter({0, "Année validée"});
  EXPECT_EQ(D.NumeroParLibelle("Année validée"), LAnnee);
  EXPECT_EQ(D.NumeroParLibelle("Semestre validé"), 0u);
  EXPECT_EQ(D.LibelleDecision(LAnnee), "Année validée");
}

// Places -------------------------------------------------------------------------------------

TEST(Lieux, NomsUniquesEtPaysProteges) {
  TEnvironnementEssai E({teLieu, teAppariteur});
  TXiPays& P = *E.Base().FPays;
  TXiLieu& L = *E.Base().FLieux;
  const uint32_t LFrance = P.Ajouter({0, "FR", "France", "française"});
  const uint32_t LBelgique = P.Ajouter({0, "BE", "Belgique", "belge"});
  const uint32_t LSuisse = P.Ajouter({0, "CH", "Suisse", "suisse"});
  EXPECT_THROW(P.Ajouter({0, "FR", "France métropolitaine", "française"}), EExceptionCreationImpossible);
  const uint32_t LValence = L.Ajouter({0, "26", LFrance, "Valence"});
  EXPECT_THROW(L.Ajouter({0, "V", 0, "Valence"}), EExceptionCreationImpossible) << "a place name in one country only";
  EXPECT_EQ(L.NumeroParLibelle("Valence"), LValence);
  EXPECT_EQ(P.NumeroParNationalite("belge"), LBelgique);

  EXPECT_FALSE(P.PeutSupprimerArticle(LFrance)) << "a place points to it";
  EXPECT_TRUE(P.PeutSupprimerArticle(LBelgique));
  EXPECT_TRUE(L.PeutSupprimerArticle(LValence));
  TypeAppariteur U;
  U.Nom = "Roux";
  U.Adresse.NumeroPays = LBelgique;
  U.Adresse.Ville = LValence;
  E.Base().FAppariteurs->Ajouter(U);
  EXPECT_FALSE(P.PeutSupprimerArticle(LBelgique)) << "an address points to it";
  EXPECT_FALSE(L.PeutSupprimerArticle(LValence));
  EXPECT_TRUE(P.PeutSupprimerArticle(LSuisse));
}

// People: enciphered fields ---------------------------------------------------------------

struct TPersonnes : ::testing::Test {
  TEnvironnementEssai E{{teContact, teEntreprise, teAppariteur, teEleveHistorique, teEtablissementExt}};
  TBaseTablesEssai& B = E.Base();
  TypeChaineChiffree Chiffre(const std::string& A) { return B.ChiffrerChaine(A); }
  static bool ContientOctets(const std::string& ATexte, const TypeOctets& AOctets) {
    return !AOctets.empty() && ATexte.find(std::string(AOctets.begin(), AOctets.end())) != std::string::npos;
  }
};

TEST_F(TPersonnes, ContactsParNomsEtEmailEnClairSansCasse) {
  TXiContact& C = *B.FContacts;
  TypeContact L;
  L.Nom = "Martin";
  L.Prenoms = "Anne";
  L.Email = Chiffre("Anne.Martin@Exemple.fr");
  const uint32_t LAnne = C.Ajouter(L);
  L.Email = Chiffre("anne@autre.fr");
  const uint32_t LAutre = C.Ajouter(L);
  EXPECT_NE(LAnne, LAutre) << "same names, other e-mail";
  L.Email = Chiffre("ANNE.MARTIN@exemple.FR");
  EXPECT_THROW(C.Ajouter(L), EExceptionCreationImpossible) << "e-mails differing only in case are one key";
  EXPECT_EQ(C.NumeroParNomPrenomsEmail("Martin", "Anne", Chiffre("anne.martin@exemple.fr")), LAnne);
  EXPECT_EQ(C.NumeroParNomPrenomsEmail("Martin", "Anne", Chiffre("anne.martin@exemple.com")), 0u);

  TypeContact LSansIdentifiant;
  LSansIdentifiant.Nom = "Petit";
  C.Ajouter(LSansIdentifiant);
  EXPECT_EQ(C.NumeroParIdentifiant(TypeChaineChiffree()), 0u) << "even when contacts have no identifier";
  TypeContact LAvecIdentifiant = C.GetArticle(LAutre);
  LAvecIdentifiant.Identifiant = Chiffre("amartin");
  EXPECT_TRUE(C.Modifier(LAutre, LAvecIdentifiant));
  EXPECT_EQ(C.NumeroParIdentifiant(Chiffre("AMartin")), LAutre);
}

TEST_F(TPersonnes, EntreprisesSansSIRETCoexistent) {
  TXiEntreprise& T = *B.FEntreprises;
  TypeEntreprise L;
  L.Nom = "Atelier";
  const uint32_t A = T.Ajouter(L), LB = T.Ajouter(L);
  EXPECT_NE(A, LB);
  EXPECT_EQ(T.NumeroParSIRET(""), 0u);
  EXPECT_TRUE(T.ListeParSIRET("").empty());
  L.SIRET = "36252187900034";
  const uint32_t LC = T.Ajouter(L);
  EXPECT_EQ(T.NumeroParSIRET("36252187900034"), LC);
  EXPECT_THROW(T.Ajouter(L), EExceptionCreationImpossible);
  TypeEntreprise LModifie = T.GetArticle(A);
  LModifie.SIRET = L.SIRET;
  EXPECT_THROW(T.Modifier(A, LModifie), EExceptionModificationImpossible);
  LModifie = T.GetArticle(LC);
  LModifie.SIRET.clear();
  EXPECT_TRUE(T.Modifier(LC, LModifie));
  EXPECT_EQ(T.NumeroParSIRET("36252187900034"), 0u) << "a cleared SIRET leaves the index";
  LModifie = T.GetArticle(A);
  LModifie.SIRET = L.SIRET;
  EXPECT_TRUE(T.Modifier(A, LModifie));
  EXPECT_EQ(T.ListeParSIRET("36252187900034"), std::vector<uint32_t>{A});

  for (const auto& [LEffectif, LTexte] : std::vector<std::pair<int32_t, std::string>>{{0, ""}, {-3, ""}, {12, "12"}}) {
    TypeEntreprise LE = T.GetArticle(LB);
    LE.Effectif = LEffectif;
    T.Modifier(LB, LE);
    EXPECT_EQ(T.EffectifEntreprise(LB), LTexte) << LEffectif;
  }
  L.SIRET.clear();
  L.Adresse.Ville = 999;
  EXPECT_THROW(T.Ajouter(L), EExceptionReferencementInvalide) << "an address naming no place";
}

TEST_F(TPersonnes, AppariteursSansNomHorsIndex) {
  TXiAppariteur& T = *B.FAppariteurs;
  TypeAppariteur L;
  L.Prenoms = "Paul";
  EXPECT_NE(T.Ajouter(L), T.Ajouter(L)) << "ushers without surname coexist";
  EXPECT_EQ(T.NumeroParNomPrenoms("", "Paul"), 0u);
  L.Nom = "Roux";
  L.Email = Chiffre("paul.roux@exemple.fr");
  const uint32_t LRoux = T.Ajouter(L);
  EXPECT_EQ(T.NumeroParNomPrenoms("Roux", "Paul"), LRoux);
  EXPECT_THROW(T.Ajouter(L), EExceptionCreationImpossible);
  L.Prenoms = "Pierre";
  const uint32_t LPierre = T.Ajouter(L);
  EXPECT_EQ(T.EmailAppariteur(LRoux), "paul.roux@exemple.fr");
  EXPECT_FALSE(ContientOctets("paul.roux", T.GetArticle(LRoux).Email.ValeurChiffree())) << "stored enciphered";
  EXPECT_EQ(T.EmailAppariteur(T.NumeroParNomPrenoms("Roux", "Pierre")), "paul.roux@exemple.fr");
  EXPECT_EQ(T.EmailAppariteur(99), "");
  TypeAppariteur LSansEmail = T.GetArticle(LPierre);
  LSansEmail.Email = TypeChaineChiffree();
  T.Modifier(LPierre, LSansEmail);
  EXPECT_EQ(T.EmailAppariteur(LPierre), "");
  L.Prenoms = "Jean";
  L.Adresse.Ville = 999;
  EXPECT_THROW(T.Ajouter(L), EExceptionReferencementInvalide) << "an address naming no place";
}

TEST_F(TPersonnes, AnciensElevesParIdentite) {
  TXiEleveHistorique& T = *B.FElevesHistoriques;
  const uint32_t A = T.Ajouter({0, "Petit", "", "Léa", 38000, Chiffre("071234567AB")});
  EXPECT_NE(T.Ajouter({0, "Petit", "", "Léa", 38000, Chiffre("099999999ZZ")}), 0u) << "another national number";
  EXPECT_THROW(T.Ajouter({0, "Petit", "", "Léa", 38000, Chiffre("071234567ab")}), EExceptionCreationImpossible);
  EXPECT_THROW(T.Ajouter({0, "Petit", "Durand", "Léa", 38000, Chiffre("071234567AB")}), EExceptionCreationImpossible)
      << "the maiden name takes no part";
  EXPECT_EQ(T.NumeroParIdentite("Petit", "Léa", 38000, Chiffre("071234567AB")), A);
  EXPECT_EQ(T.NumeroParIdentite("Petit", "Léa", 38000, Chiffre("071234567AC")), 0u);
}

TEST_F(TPersonnes, EmailEtablissementExtEnClair) {
  TXiEtablissementExt& T = *B.FEtablissementsExt;
  const uint32_t A = T.Ajouter({0, "Lycée Ampère", Chiffre("secretariat@ampere.fr")});
  EXPECT_EQ(T.EmailEtablissementExt(A), "secretariat@ampere.fr");
  EXPECT_FALSE(ContientOctets("secretariat", T.GetArticle(A).Email.ValeurChiffree()));
  EXPECT_EQ(T.NomEtablissementExt(A), "Lycée Ampère");
  EXPECT_EQ(T.NumeroParNom("Lycée Ampère"), A);
}

// With the debug option the texts of refused writes name tables and references, never a
// value of an enciphered field, clear or enciphered.
TEST_F(TPersonnes, TextesDesEcrituresRefuseesSansValeurChiffree) {
  GOptionsLibrairies.debug = true;
  const std::vector<std::string> LSecrets = {"anne.martin@exemple.fr", "0612345678", "MRTNNA80A01H501U", "071234567AB",
                                             "secretariat@ampere.fr"};
  std::vector<TypeOctets> LChiffres;
  std::vector<std::string> LMessages;
  const auto Refus = [&](const std::function<void()>& AEcriture) {
    try {
      AEcriture();
      ADD_FAILURE() << "write accepted";
    } catch (const Exception& X) {
      LMessages.push_back(X.Message());
    }
  };
  TypeContact LContact;
  LContact.Nom = "Martin";
  LContact.Email = Chiffre(LSecrets[0]);
  LContact.TelephonePortable = {Chiffre("33"), Chiffre(LSecrets[1])};
  LContact.CodeFiscal = Chiffre(LSecrets[2]);
  for (const auto* V : {&LContact.Email, &LContact.TelephonePortable.FNumero, &LContact.CodeFiscal})
    LChiffres.push_back(V->ValeurChiffree());
  const uint32_t LNumero = B.FContacts->Ajouter(LContact);
  Refus([&] { B.FContacts->Ajouter(LContact); });
  TypeContact LAutre = LContact;
  LAutre.Nom = "Autre";
  const uint32_t LNumeroAutre = B.FContacts->Ajouter(LAutre);
  Refus([&] { B.FContacts->Modifier(LNumeroAutre, B.FContacts->GetArticle(LNumero)); });
  LAutre.NumeroLieuNaissance = 999;
  Refus([&] { B.FContacts->Ajouter(LAutre); });

  const TypeEleveHistorique LEleve{0, "Petit", "", "Léa", 1, Chiffre(LSecrets[3])};
  LChiffres.push_back(LEleve.NumeroNational.ValeurChiffree());
  B.FElevesHistoriques->Ajouter(LEleve);
  Refus([&] { B.FElevesHistoriques->Ajouter(LEleve); });

  const TypeEtablissementExt LEtablissement{0, "Lycée", Chiffre(LSecrets[4])};
  LChiffres.push_back(LEtablissement.Email.ValeurChiffree());
  B.FEtablissementsExt->Ajouter(LEtablissement);
  Refus([&] { B.FEtablissementsExt->Ajouter(LEtablissement); });

  TypeAppariteur LAppariteur;
  LAppariteur.Nom = "Roux";
  LAppariteur.Email = Chiffre(LSecrets[0]);
  LAppariteur.Adresse.Ville = 999;
  Refus([&] { B.FAppariteurs->Ajouter(LAppariteur); });
  GOptionsLibrairies = OptionsLibrairiesParDefaut();

  ASSERT_EQ(LMessages.size(), 6u);
  EXPECT_NE(LMessages[2].find("NumeroLieuNaissance"), std::string::npos) << "the debug text names the reference";
  for (const std::string& M : LMessages) {
    for (const std::string& S : LSecrets) EXPECT_EQ(M.find(S), std::string::npos) << M;
    for (const TypeOctets& C : LChiffres) EXPECT_FALSE(ContientOctets(M, C)) << M;
  }
}

}  // namespace
}  // namespace qv::essai_tables
