#include "base/requetes/notation/Requetes_Notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

#include "base/requetes/notation/NotationEssai_test.h"
#include "core/base/OutilExterne_test.h"
#include "core/base/vocabulary/OptionsDebug.h"

namespace qv {
namespace {

using namespace essai_notation;

bool MemesBits(TypeNote A, TypeNote B) { return BitsNote(A) == BitsNote(B); }

// ---------------------------------------------------------------------------------------------
// Marks

TEST(NotationMarques, PatternsMatchPythonStructBitForBit) {
  const struct {
    const char* Nom;
    TypeNote Note;
    const char* Motif;
  } KCas[] = {
      {"MarqueNoteVide", MarqueNoteVide, "0xFFF8000000000000"},
      {"MarqueValeursMultiples", MarqueValeursMultiples, "0xFFF8000000000001"},
      {"Non Rendu", NoteDepuisBits(KNoteNonRendu), "0xFFF8000000000010"},
      {"Absent", NoteDepuisBits(KNoteAbsent), "0xFFF8000000000011"},
      {"Inapte", NoteDepuisBits(KNoteInapte), "0xFFF8000000000012"},
      {"Dispensé", NoteDepuisBits(KNoteDispense), "0xFFF8000000000013"},
      {"Non Noté", NoteDepuisBits(KNoteNonNote), "0xFFF8000000000014"},
      {"Non Rendu (Note 0)", NoteDepuisBits(KNoteNonRenduZero), "0x7FF8000000000010"},
      {"Absent (Note 0)", NoteDepuisBits(KNoteAbsentZero), "0x7FF8000000000011"},
      {"Félicitations", NoteDepuisBits(KNoteFelicitations), "0x7FF8000000000012"},
  };
  for (const auto& C : KCas) {
    // Python packs the pattern as a double read back from its bits: the bytes must be ours, and
    // the value a NaN.
    const std::string LSortie = test::EnTexte(test::ExecuterOutil(
        std::string("python3 -c \"import struct,math; d=struct.unpack('<d', struct.pack('<Q', ") + C.Motif +
        "))[0]; print(struct.pack('<d', d).hex(), math.isnan(d))\""));
    test::TypeOctets LNotre(sizeof(TypeNote));
    std::memcpy(LNotre.data(), &C.Note, sizeof(TypeNote));
    EXPECT_EQ(LSortie, test::Hexa(LNotre) + " True\n") << C.Nom;
  }
  // Compared by their bits: a NaN equals itself, the two marks differ.
  EXPECT_TRUE(NotesIdentiques(MarqueNoteVide, MarqueNoteVide));
  EXPECT_FALSE(NotesIdentiques(MarqueNoteVide, MarqueValeursMultiples));
  EXPECT_FALSE(NoteEstSpeciale(MarqueNoteVide));
  EXPECT_FALSE(NoteEstSpeciale(MarqueValeursMultiples));
}

// ---------------------------------------------------------------------------------------------
// Modules and services

TEST(NotationCoefficients, ModuleCoefficientsFoldIntoOneValue) {
  const struct {
    std::vector<double> Coefficients;  // one per period; NAN: no relation for that period
    uint64_t Attendu;
  } KCas[] = {
      {{2, 2, 3}, BitsNote(MarqueValeursMultiples)},
      {{2, 2, NAN}, BitsNote(2.0)},
      {{NAN, NAN, NAN}, BitsNote(MarqueNoteVide)},
      {{3, NAN, 3}, BitsNote(3.0)},
  };
  for (const auto& C : KCas) {
    TBaseNotationEssai E;
    const uint32_t LClasse = E.Ressource(Classe);
    const uint32_t LCalendrier = E.Calendrier();
    const uint32_t LModule = E.Module(LClasse);
    std::vector<uint32_t> LPeriodes;
    for (size_t I = 0; I < C.Coefficients.size(); ++I) {
      LPeriodes.push_back(E.Periode(LCalendrier, Date(9, 1) + 60.0 * I, Date(9, 1) + 60.0 * I + 59));
      if (!std::isnan(C.Coefficients[I])) E.ModulePeriode(LModule, LPeriodes.back(), C.Coefficients[I]);
    }
    EXPECT_EQ(BitsNote(E.N().CoefficientDuModuleSurPeriodes(LModule, LPeriodes)), C.Attendu);
  }
}

TEST(NotationCoefficients, SubServiceOfAFatherAveragingByAssessmentsCountsOne) {
  for (const bool LMoyenneParSousMatiere : {false, true}) {
    TBaseNotationEssai E;
    const uint32_t LClasse = E.Ressource(Classe);
    const uint32_t LPeriode = E.Periode(E.Calendrier(), Date(9, 1), Date(1, 31));
    E.ClassePeriode(LClasse, LPeriode);
    const uint32_t LPere = E.Service(), LFils = E.Service();
    E.SousService(LPere, LFils);
    E.Public(LFils, LClasse);
    E.ServicePeriode(LPere, LPeriode, true, 1, LMoyenneParSousMatiere);
    E.ServicePeriode(LFils, LPeriode, true, 4);
    EXPECT_EQ(E.N().CoefficientDuServiceSurPeriode(LFils, LPeriode), LMoyenneParSousMatiere ? 4.0 : 1.0);
    // An inactive period, an unknown service and a class without the period give nothing.
    EXPECT_TRUE(MemesBits(E.N().CoefficientDuServiceSurPeriode(999, LPeriode), MarqueNoteVide));
    const uint32_t LAutre = E.Periode(E.Calendrier(GC_CalendrierAnnuel, "Trimestres"), Date(9, 1), Date(11, 30));
    E.ServicePeriode(LFils, LAutre, true, 4);
    EXPECT_TRUE(MemesBits(E.N().CoefficientDuServiceSurPeriode(LFils, LAutre), MarqueNoteVide));
    const uint32_t LServices[] = {LFils}, LPeriodes[] = {LPeriode, LAutre};
    EXPECT_EQ(E.N().CoefficientDesServicesSurPeriodes(LServices, LPeriodes), LMoyenneParSousMatiere ? 4.0 : 1.0);
  }
}

TEST(NotationModules, LastServiceIndexOfAModule) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe);
  for (const auto& [LNombre, LAttendu] : std::vector<std::pair<int, int32_t>>{{0, 0}, {1, 0}, {4, 3}}) {
    const uint32_t LModule = E.Module(LClasse, "UE " + std::to_string(LNombre));
    for (int I = 0; I < LNombre; ++I) E.ModuleService(LModule, E.Service());
    EXPECT_EQ(E.N().IndiceDernierServiceDuModule(LModule), LAttendu) << LNombre << " services";
  }
}

TEST(NotationModules, ModulesOfAClassLeaveMultiYearOnesOutAndFindTheFirstCommonOne) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe);
  const uint32_t LTD = E.PartieDe(LClasse);
  const uint32_t LAnnuelle = E.Periode(E.Calendrier(), Date(9, 1), Date(1, 31));
  const uint32_t LMultiAnnees = E.Periode(E.Calendrier(GC_CalendrierMultiAnnee, "Cycle"), Date(9, 1), Date(6, 30));
  const uint32_t M1 = E.Module(LClasse, "Sciences"), M2 = E.Module(LClasse, "Lettres"), M3 = E.Module(LClasse, "Cycle");
  E.ModulePeriode(M1, LAnnuelle, 1);
  E.ModulePeriode(M3, LMultiAnnees, 1);
  EXPECT_EQ(E.N().ListeElementsNotationDePeriode(LClasse), (std::vector<uint32_t>{M1, M2}));
  EXPECT_EQ(E.N().ModuleParLibelle(LClasse, "Lettres"), M2);
  EXPECT_EQ(E.N().ModuleParLibelle(LClasse, "Cycle"), 0u);

  const uint32_t LPere = E.Service(), LFils = E.Service();
  E.SousService(LPere, LFils);
  E.ModuleService(M2, LPere);
  E.ModuleService(M3, LPere);
  // The sub-service is replaced by its father; through a TD the class's modules count.
  EXPECT_EQ(E.N().PremierNumeroCommun(LTD, LFils), M2);
  EXPECT_EQ(E.N().PremierNumeroCommun(LTD, 999), 0u);
  EXPECT_EQ(E.N().ServicesDesModulesDeLaClasse(LClasse), (std::vector<uint32_t>{LPere}));
  EXPECT_TRUE(E.N().ServicesDesModulesDeLaClasse(LTD).empty());
}

TEST(NotationServices, AssessmentsOfAPeriodAndTheirResources) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe), LAutreClasse = E.Ressource(Classe);
  const uint32_t LTD = E.PartieDe(LClasse);
  const uint32_t LCalendrier = E.Calendrier();
  const uint32_t P1 = E.Periode(LCalendrier, Date(9, 1), Date(1, 31)), P2 = E.Periode(LCalendrier, Date(2, 1), Date(6, 30));
  const uint32_t LPere = E.Service(), LFils = E.Service();
  E.SousService(LPere, LFils);
  const uint32_t D1 = E.Devoir(LFils, Date(10, 5)), D2 = E.Devoir(LPere, Date(9, 20)), D3 = E.Devoir(LPere, Date(3, 2));
  E.DevoirPeriode(D1, LTD, P1);
  E.DevoirPeriode(D2, LAutreClasse, P1);
  E.DevoirPeriode(D3, LClasse, P2);

  // By date whatever the service, the sub-services' assessments included.
  EXPECT_EQ(E.N().DevoirsDuService(LPere, false), (std::vector<uint32_t>{D2, D1, D3}));
  EXPECT_EQ(E.N().DevoirsDuService(LPere, true), (std::vector<uint32_t>{D3, D1, D2}));
  const struct {
    uint32_t Calendrier, Periode, Ressource;
    std::vector<uint32_t> Attendus;
  } KCas[] = {
      {0, 0, 0, {D2, D1, D3}},
      {0, P1, 0, {D2, D1}},
      {0, P1, LClasse, {D1}},  // the TD's owning class
      {0, P2, LAutreClasse, {}},
      {LCalendrier, 0, LClasse, {D1, D3}},
  };
  for (const auto& C : KCas)
    EXPECT_EQ(E.N().DevoirsDuServiceFiltres(LPere, C.Periode, C.Calendrier, C.Ressource), C.Attendus)
        << C.Calendrier << "/" << C.Periode << "/" << C.Ressource;
  EXPECT_TRUE(E.N().DevoirRattacheAPeriode(D1, 0, 0, 0));
  EXPECT_FALSE(E.N().DevoirRattacheAPeriode(999, 0, 0, 0));
  EXPECT_EQ(E.N().ListeRessourcesPrincipalesNotees(LPere), std::vector<uint32_t>{});
}

TEST(NotationServices, AppreciationsAndTeachers) {
  TBaseNotationEssai E;
  const uint32_t LProfesseur = E.Ressource(Professeur), LClasse = E.Ressource(Classe);
  const uint32_t LPere = E.Service(), LFils = E.Service();
  E.SousService(LPere, LFils);
  E.Public(LPere, LProfesseur);
  E.Public(LPere, LClasse);
  E.Modifier<TXiServiceNotation, TypeServiceNotation>(LPere, [](TypeServiceNotation& S) { S.AvecParamParDefaut = true; });
  for (const bool LParametre : {false, true}) {
    E.B.FParametresNotation->SetAppreciationSousService(LParametre);
    EXPECT_EQ(E.N().AppreciationParSousService(LPere), LParametre);
    EXPECT_EQ(E.N().AppreciationSaisissableSurService(LFils), LParametre);
    EXPECT_TRUE(E.N().AppreciationSaisissableSurService(LPere));
  }
  E.Modifier<TXiServiceNotation, TypeServiceNotation>(LPere, [](TypeServiceNotation& S) {
    S.AvecParamParDefaut = false;
    S.OptionsAffichage.AppreciationParSousService = true;
  });
  EXPECT_TRUE(E.N().AppreciationParSousService(LPere));
  EXPECT_FALSE(E.N().AppreciationParSousService(999));
  EXPECT_TRUE(E.N().ProfesseurDuService(LPere, LProfesseur));
  EXPECT_FALSE(E.N().ProfesseurDuService(LPere, LClasse));
  EXPECT_FALSE(E.N().ProfesseurDuService(LFils, LProfesseur));
  EXPECT_TRUE(E.N().AppreciationSaisissableParProfesseur(LPere, LProfesseur));
  EXPECT_EQ(E.N().ListeRessourcesPrincipalesNotees(LPere), std::vector<uint32_t>{LClasse});
}

// ---------------------------------------------------------------------------------------------
// Periods, calendars and closing

TEST(NotationCalendriers, EquivalentCalendars) {
  TBaseNotationEssai E;
  const uint32_t A = E.Calendrier(GC_CalendrierAnnuel, "A"), B = E.Calendrier(GC_CalendrierAnnuel, "B");
  const uint32_t C = E.Calendrier(GC_CalendrierAnnuel, "C"), D = E.Calendrier(GC_CalendrierAnnuel, "D");
  const uint32_t LImporte = E.Calendrier(GC_CalendrierImporte, "I");
  for (uint32_t X : {A, B, LImporte}) {
    E.Periode(X, Date(9, 1), Date(1, 31));
    E.Periode(X, Date(2, 1), Date(6, 30));
  }
  E.Periode(C, Date(9, 1), Date(1, 31));
  E.Periode(C, Date(2, 2), Date(6, 30));
  E.Periode(D, Date(9, 1), Date(1, 31));
  const struct {
    uint32_t A, B;
    bool Attendu;
  } KCas[] = {{A, A, false}, {A, B, true}, {B, A, true}, {A, C, false}, {A, D, false}, {A, LImporte, false}};
  for (const auto& K : KCas) EXPECT_EQ(E.N().CalendriersEquivalents(K.A, K.B), K.Attendu) << K.A << "~" << K.B;
  // An annual calendar with an imported twin of its label is never equivalent.
  const uint32_t LJumeau = E.Calendrier(GC_CalendrierImporte, "B");
  (void)LJumeau;
  EXPECT_FALSE(E.N().CalendriersEquivalents(A, B));
}

TEST(NotationCalendriers, PeriodDatesMustNotOverlapTheOtherPeriods) {
  TBaseNotationEssai E;
  const uint32_t LCalendrier = E.Calendrier();
  const uint32_t P1 = E.Periode(LCalendrier, Date(9, 1), Date(1, 31)), P2 = E.Periode(LCalendrier, Date(2, 1), Date(6, 30));
  const uint32_t LImportee = E.Periode(E.Calendrier(GC_CalendrierImporte, "Import"), Date(9, 1), Date(6, 30));
  const uint32_t LClasse = E.Ressource(Classe);
  E.ClassePeriode(LClasse, P1, false, Date(9, 8), Date(1, 20));
  const struct {
    TDateTime Debut, Fin;
    uint32_t Periode;
    bool Attendu;
  } KCas[] = {
      {Date(2, 10), Date(2, 1), P2, false},  // start after end
      {Date(1, 15), Date(6, 30), P2, false},  // overlaps P1
      {Date(2, 1), Date(6, 30), P2, true},
      {Date(6, 30), Date(9, 1), LImportee, true},  // imported: any dates
      {Date(1, 1), Date(1, 2), 999, true},
  };
  for (const auto& C : KCas) EXPECT_EQ(E.N().DatesDePeriodeValides(C.Debut, C.Fin, C.Periode), C.Attendu) << C.Debut;
  // The class's own dates of P1 end on 20 January; 0 dates fall back to the period's.
  EXPECT_TRUE(E.N().DatesDePeriodeDeClasseValides(Date(1, 25), 0, P2, LClasse));
  EXPECT_FALSE(E.N().DatesDePeriodeDeClasseValides(Date(1, 15), 0, P2, LClasse));
  EXPECT_FALSE(E.N().DatesDePeriodeDeClasseValides(0, Date(1, 1), P2, LClasse));
}

TEST(NotationCalendriers, FirstOpenPeriodOfAServiceAndItsClosing) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe);
  const uint32_t LTD = E.PartieDe(LClasse);
  const uint32_t LCalendrier = E.Calendrier();
  const uint32_t P1 = E.Periode(LCalendrier, Date(9, 1), Date(11, 30)), P2 = E.Periode(LCalendrier, Date(12, 1), Date(2, 28));
  const uint32_t P3 = E.Periode(LCalendrier, Date(3, 1), Date(6, 30));
  const uint32_t LSansCalendrier = E.Periode(0, Date(9, 1), Date(6, 30), "Année");
  E.ClassePeriode(LClasse, P1, true);
  E.ClassePeriode(LClasse, P2);
  E.ClassePeriode(LClasse, P3);
  E.ClassePeriode(LClasse, LSansCalendrier);
  const uint32_t S = E.Service();
  E.Public(S, LTD);
  E.ServicePeriode(S, P1);
  E.ServicePeriode(S, P2, false);
  E.ServicePeriode(S, P3);
  EXPECT_EQ(E.N().PremierePeriodeOuverteDuService(S, LTD), P3);
  E.ServicePeriode(S, LSansCalendrier);
  E.Modifier<TXiRelationPeriodeNotationServiceNotation, TypeRelationPeriodeNotationServiceNotation>(
      E.T<TXiRelationPeriodeNotationServiceNotation>()->RelationDeCle(P3, LCalendrier, S),
      [](TypeRelationPeriodeNotationServiceNotation& R) { R.PeriodeActive = false; });
  EXPECT_EQ(E.N().PremierePeriodeOuverteDuService(S, LTD), LSansCalendrier);

  EXPECT_TRUE(E.N().ServiceClotureSurPeriode(P1, S));
  EXPECT_FALSE(E.N().ServiceClotureSurPeriode(P2, S));
  EXPECT_FALSE(E.N().ServiceNonClotureSurPeriode(S, P1));
  EXPECT_TRUE(E.N().ServiceNonClotureSurPeriode(S, P2));
  EXPECT_FALSE(E.N().ServiceSansPeriodeCloturee(S));
  EXPECT_FALSE(E.N().ServiceADesDevoirsSurPeriodeCloturee(S));
  const uint32_t D = E.Devoir(S, Date(10, 1));
  E.DevoirPeriode(D, LTD, P1);
  EXPECT_TRUE(E.N().ServiceADesDevoirsSurPeriodeCloturee(S));
  EXPECT_TRUE(E.N().DevoirSurPeriodeCloturee(D));
  EXPECT_FALSE(E.N().DevoirModifiable(D));
  EXPECT_TRUE(E.N().DevoirSurPeriodeAnnuelle(D));
  EXPECT_FALSE(E.N().ServiceModifiable(S, 0, 0));
  EXPECT_FALSE(E.N().ServiceModifiable(S, 0, P2));  // inactive
  EXPECT_FALSE(E.N().ServiceUniquementSurPeriodesImportees(S));
}

TEST(NotationCalendriers, ReportCardTemplateThroughTheAssociatedCalendar) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe);
  const uint32_t LAnnuel = E.Calendrier(GC_CalendrierAnnuel, "Semestres");
  const uint32_t LImporte = E.Calendrier(GC_CalendrierImporte, "Semestres");
  const uint32_t S2 = E.Periode(LAnnuel, Date(2, 1), Date(6, 30)), S1 = E.Periode(LAnnuel, Date(9, 1), Date(1, 31));
  const uint32_t LImportee = E.Periode(LImporte, Date(9, 1), Date(6, 30));
  TypeMaquetteBulletin LModele;
  E.T<TXiMaquetteBulletin>()->InitialiserArticle(LModele);
  LModele.Libelle = "Semestriel";
  const uint32_t LMaquette = E.T<TXiMaquetteBulletin>()->Ajouter(LModele);
  E.Ajouter<TXiRelationRessourceMaquetteBulletin>(TypeRelationRessourceMaquetteBulletin{0, LClasse, LMaquette, S1});
  EXPECT_EQ(E.N().MaquetteBulletinDeRessource(LClasse, LImportee), 0u);  // no relation with the period
  E.ClassePeriode(LClasse, LImportee);
  E.ClassePeriode(LClasse, S2);
  // The first period of the associated annual calendar, by dates.
  EXPECT_EQ(E.N().MaquetteBulletinDeRessource(LClasse, LImportee), LMaquette);
  EXPECT_TRUE(E.N().MaquetteBulletinDefinie(LClasse, LImportee));
  EXPECT_FALSE(E.N().MaquetteBulletinDefinie(LClasse, S2));
  const uint32_t LCycle = E.Periode(E.Calendrier(GC_CalendrierMultiAnnee, "Cycle"), Date(9, 1), Date(6, 30));
  EXPECT_TRUE(E.N().MaquetteBulletinDefinie(LClasse, LCycle));
}

TEST(NotationCalendriers, NumberOfFilledPeriods) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe);
  const uint32_t LTD = E.PartieDe(LClasse);
  const uint32_t LCalendrier = E.Calendrier();
  const uint32_t P3 = E.Periode(LCalendrier, Date(3, 1), Date(6, 30)), P1 = E.Periode(LCalendrier, Date(9, 1), Date(11, 30));
  const uint32_t P2 = E.Periode(LCalendrier, Date(12, 1), Date(2, 28));
  for (uint32_t P : {P1, P2, P3}) E.ClassePeriode(LClasse, P);
  EXPECT_EQ(E.N().NombrePeriodesRenseignees(LTD), -1);
  EXPECT_EQ(E.N().NombrePeriodesRenseignees(999), -1);
  EXPECT_EQ(E.N().NombrePeriodesRenseignees(LClasse), 0);
  const uint32_t S = E.Service();
  E.DevoirPeriode(E.Devoir(S, Date(9, 15)), LTD, P1);
  EXPECT_EQ(E.N().NombrePeriodesRenseignees(LClasse), 1);
  // An appreciation of a service of the class's modules in the second period, by dates.
  const uint32_t M = E.Module(LClasse);
  E.ModuleService(M, S);
  E.Ajouter<TXiAppreciation>(TypeAppreciation{0, 7, S, P2, LCalendrier, "Bien"});
  EXPECT_EQ(E.N().NombrePeriodesRenseignees(LClasse), 2);
}

// ---------------------------------------------------------------------------------------------
// Dates and students

TEST(NotationEleves, StudentsOfResourcesOverPeriods) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe);
  const uint32_t LCalendrier = E.Calendrier();
  const uint32_t P1 = E.Periode(LCalendrier, Date(9, 1), Date(1, 31)), P2 = E.Periode(LCalendrier, Date(2, 1), Date(6, 30));
  E.ClassePeriode(LClasse, P1);
  E.ClassePeriode(LClasse, P2, false, Date(2, 15), 0);
  E.Membre(101, LClasse);
  E.Membre(102, LClasse, Date(9, 1), Date(1, 10));  // left before the second period
  E.Membre(103, LClasse, Date(2, 10), Date(2, 14));  // only before the class's own start of P2
  E.Membre(104, LClasse, Date(3, 1), Date(6, 30));
  const uint32_t LRessources[] = {LClasse};
  EXPECT_EQ(E.N().ElevesDesRessourcesSurPeriodes(LRessources, 0, P2), (std::vector<uint32_t>{101, 104}));
  EXPECT_EQ(E.N().ElevesDesRessourcesSurPeriodes(LRessources, 0, P1), (std::vector<uint32_t>{101, 102}));
  EXPECT_EQ(E.N().ElevesDesRessourcesSurPeriodes(LRessources, LCalendrier, 0), (std::vector<uint32_t>{101, 102, 104}));
  EXPECT_EQ(E.N().ElevesDesRessourcesSurPeriodes(LRessources, 0, 0), (std::vector<uint32_t>{101, 102, 104}));
  EXPECT_EQ(E.N().DateDebutPeriodeDeRessource(LClasse, P2, false), Date(2, 15));
  EXPECT_EQ(E.N().DateFinPeriodeDeRessource(LClasse, P2, false), Date(6, 30));
  EXPECT_EQ(E.N().DateDebutPeriodeDeRessource(E.Ressource(Classe), P2, true), 0);

  const uint32_t S = E.Service();
  E.Public(S, LClasse);
  EXPECT_EQ(E.N().ElevesDuService(S, 0, P2), (std::vector<uint32_t>{101, 104}));
  EXPECT_TRUE(E.N().EleveSuitLeServiceSurPeriode(102, S, P1));
  EXPECT_FALSE(E.N().EleveSuitLeServiceSurPeriode(102, S, P2));
  const uint32_t D = E.Devoir(S, Date(11, 5));
  E.DevoirPeriode(D, LClasse, P1);
  EXPECT_TRUE(E.N().EleveConcerneParDevoir(102, D));
  EXPECT_FALSE(E.N().EleveConcerneParDevoir(104, D));
  EXPECT_EQ(E.N().ClassesNoteesDeLEleve(104), std::vector<uint32_t>{LClasse});
}

TEST(NotationEleves, FormerYearsComeFromTheHistory) {
  TBaseNotationEssai E;
  const uint32_t LAncienneClasse = 40;
  const uint32_t LPeriode = E.Periode(E.Calendrier(GC_CalendrierAnnuel, "2024", 3), Date(9, 1), Date(6, 30));
  const uint32_t S = E.Service();
  E.Public(S, LAncienneClasse, TH_PromoHistorique);
  E.Ajouter<TXiRelationHistoriqueRessourceEleve>(
      TypeRelationHistoriqueRessourceEleve{0, 3, 0, TH_PromoHistorique, LAncienneClasse, TH_PromoHistorique, 55, TH_Eleve});
  E.Ajouter<TXiRelationHistoriqueRessourceEleve>(
      TypeRelationHistoriqueRessourceEleve{0, 3, 0, TH_PromoHistorique, LAncienneClasse, TH_PromoHistorique, 56, TH_EleveHistorique});
  EXPECT_EQ(E.N().ElevesDuService(S, 0, LPeriode), std::vector<uint32_t>{55});
  EXPECT_EQ(E.N().ElevesHistoriquesDuService(S, 3, TH_EleveHistorique), std::vector<uint32_t>{56});
}

// ---------------------------------------------------------------------------------------------
// ECTS and consistency

TEST(NotationECTS, ModeOfObtainingTheCreditsOfAModule) {
  TBaseNotationEssai E;
  const uint32_t LSansECTS = E.Ressource(Classe), LAvecECTS = E.Ressource(Classe, true);
  const uint32_t P = E.Periode(E.Calendrier(), Date(9, 1), Date(1, 31));
  const uint32_t MSans = E.Module(LSansECTS), MAvec = E.Module(LAvecECTS);
  const uint32_t LValide = E.Ajouter<TXiValidationECTS>(TypeValidationECTS{0, OCVE_ValideParDefaut, "Validé", "", false, true});
  const uint32_t LRefuse = E.Ajouter<TXiValidationECTS>(TypeValidationECTS{0, OCVE_NonValideParDefaut, "Refusé", "", false, false});
  E.Ajouter<TXiRelationModuleNotationEleve>(TypeRelationModuleNotationEleve{0, MAvec, 1, P, LValide, 0});
  E.Ajouter<TXiRelationModuleNotationEleve>(TypeRelationModuleNotationEleve{0, MAvec, 2, P, LRefuse, 0});
  const struct {
    uint32_t Module, Eleve;
    TypeObtentionECTS Attendu;
  } KCas[] = {{MSans, 1, TOECTS_SelonMoyenne}, {MAvec, 3, TOECTS_EnAttente}, {MAvec, 1, TOECTS_Obtenus}, {MAvec, 2, TOECTS_Refuses}};
  for (const auto& C : KCas) EXPECT_EQ(E.N().ModeObtentionECTSDuModule(C.Module, P, C.Eleve), C.Attendu) << C.Eleve;
}

TEST(NotationECTS, InconsistentModuleStudentRelation) {
  TBaseNotationEssai E;
  const uint32_t LClasse = E.Ressource(Classe), LAutre = E.Ressource(Classe);
  const uint32_t LTD = E.PartieDe(LClasse);
  const uint32_t LCalendrier = E.Calendrier();
  const uint32_t P = E.Periode(LCalendrier, Date(9, 1), Date(1, 31)), Q = E.Periode(LCalendrier, Date(2, 1), Date(6, 30));
  E.ClassePeriode(LClasse, P);
  const uint32_t M = E.Module(LClasse);
  E.Membre(1, LTD);
  E.Membre(2, LAutre);
  E.Ajouter<TXiRelationHistoriqueRessourceEleve>(TypeRelationHistoriqueRessourceEleve{0, 2, 0, TH_Promo, LClasse, TH_Promo, 3, TH_Eleve});
  const struct {
    uint32_t Eleve, Periode;
    bool Attendu;
  } KCas[] = {{1, P, false}, {1, Q, true}, {2, P, true}, {3, P, false}};
  for (const auto& C : KCas) {
    const uint32_t R = E.Ajouter<TXiRelationModuleNotationEleve>(TypeRelationModuleNotationEleve{0, M, C.Eleve, C.Periode, 0, 0});
    EXPECT_EQ(E.N().RelationModuleEleveIncoherente(R), C.Attendu) << C.Eleve << "/" << C.Periode;
  }
}

// ---------------------------------------------------------------------------------------------
// Absence durations and the absence penalty

// A service of one class for one period, measured through the test's lessons and absences.
struct TMalusEssai : TBaseNotationEssai {
  uint32_t FClasse = Ressource(Classe);
  uint32_t FPeriode = Periode(Calendrier(), Date(9, 1), Date(1, 31));
  TMalusEssai() { ClassePeriode(FClasse, FPeriode); }
  uint32_t ServiceAvecMalus(TypeParametresMalusAbsences AMalus, TypeNote ABareme = 20) {
    const uint32_t S = Service(1, ABareme, AMalus);
    Public(S, FClasse);
    return S;
  }
  // The durations the student gets, in hours: absences (unjustified all, compulsory, justified
  // all, compulsory), lessons (all, compulsory).
  void Durees(TypeDureesManquees AHeures) {
    Absence().FDurees = [AHeures](uint32_t, TDateTime, TDateTime) {
      return TypeDureesAbsences{Heures(AHeures[0]), Heures(AHeures[1]), Heures(AHeures[2]), Heures(AHeures[3])};
    };
    Seance().FDurees = [AHeures](const TSeanceEssai::TypeAppel&) {
      return TypeDureesSeances{Heures(AHeures[4]), Heures(AHeures[5])};
    };
  }
};

TEST(NotationMalus, PenaltyOfMissedLessons) {
  const struct {
    const char* Cas;
    TypeParametresMalusAbsences Malus;
    TypeNote Bareme;
    TypeDureesManquees Heures;
    TypeNote Attendu;
  } KCas[] = {
      {"30 % by steps of 10", {0.5, 10, false, true, false}, 20, {6, 0, 0, 0, 20, 0}, -1.5},
      {"19.9 % truncated", {0.5, 10, false, true, false}, 20, {3.98, 0, 0, 0, 20, 0}, -0.5},
      {"ratio 0", {0.5, 0, true, true, false}, 20, {20, 20, 20, 20, 20, 20}, 0.0},
      {"negative ratio", {0.5, -10, true, true, false}, 20, {20, 20, 20, 20, 20, 20}, 0.0},
      {"bounded by the scale", {2.5, 10, false, true, false}, 20, {20, 0, 0, 0, 20, 0}, -20.0},
      {"no lesson", {0.5, 10, true, true, false}, 20, {6, 6, 6, 6, 0, 0}, 0.0},
      {"justified only", {1, 10, true, false, false}, 20, {6, 0, 5, 0, 20, 0}, -2.0},
      {"both kinds", {1, 10, true, true, false}, 20, {7, 0, 5, 0, 20, 0}, -6.0},
      {"compulsory for both", {1, 10, true, true, true}, 20, {6, 1, 4, 1.5, 20, 10}, -2.0},
  };
  for (const auto& C : KCas) {
    TMalusEssai E;
    const uint32_t S = E.ServiceAvecMalus(C.Malus, C.Bareme);
    E.Durees(C.Heures);
    EXPECT_DOUBLE_EQ(E.NE().MalusDAbsencesDuService(7, S, E.FPeriode), C.Attendu) << C.Cas;
  }
  TMalusEssai E;
  EXPECT_EQ(E.NE().MalusDAbsencesDuService(7, 999, E.FPeriode), 0.0);
}

TEST(NotationMalus, AServiceSharedByTwoClassesIsMeasuredWhileBothAreInThePeriod) {
  TMalusEssai E;
  const uint32_t LAutreClasse = E.Ressource(Classe);
  const uint32_t LTD = E.PartieDe(LAutreClasse);
  E.Modifier<TXiRelationRessourcePeriodeNotation, TypeRelationRessourcePeriodeNotation>(
      E.T<TXiRelationRessourcePeriodeNotation>()->ChercherRelationClasse(E.FClasse, E.FPeriode),
      [](TypeRelationRessourcePeriodeNotation& R) { R.DateDebut = Date(9, 1); });
  E.ClassePeriode(LAutreClasse, E.FPeriode, false, Date(9, 15), Date(2, 15));
  const uint32_t S = E.ServiceAvecMalus({1, 10, false, true, false});
  E.Public(S, LTD);
  const uint32_t LPeriodes[] = {E.FPeriode};
  E.NE().DureeManqueeDeService(7, S, LPeriodes);
  ASSERT_EQ(E.Seance().FAppels.size(), 1u);
  const TSeanceEssai::TypeAppel& A = E.Seance().FAppels.front();
  EXPECT_EQ(A.Du, Date(9, 15));
  EXPECT_EQ(A.Au, Date(1, 31));
  EXPECT_EQ(A.Ressources, (std::vector<uint32_t>{E.FClasse, LTD}));
  EXPECT_EQ(A.Matiere, 1u);
  EXPECT_EQ(E.Absence().FAppels, 1);
}

TEST(NotationMalus, SubServicesOfOneSubjectAndAudienceAreMeasuredOnce) {
  for (const bool LMemesClasses : {true, false}) {
    TMalusEssai E;
    const uint32_t LAutreClasse = E.Ressource(Classe);
    E.ClassePeriode(LAutreClasse, E.FPeriode);
    const uint32_t LPere = E.ServiceAvecMalus({1, 10, false, true, false});
    const uint32_t F1 = E.Service(5), F2 = E.Service(5), F3 = E.Service(6);
    for (uint32_t F : {F1, F2, F3}) E.SousService(LPere, F);
    E.Public(F1, E.FClasse);
    E.Public(F2, LMemesClasses ? E.FClasse : LAutreClasse);
    E.Public(F3, E.FClasse);
    E.Durees({1, 0, 0, 0, 10, 0});
    const uint32_t LPeriodes[] = {E.FPeriode};
    const TypeDureesManquees L = E.NE().DureeManqueeDeService(7, LPere, LPeriodes);
    const size_t LAttendus = LMemesClasses ? 2 : 3;
    EXPECT_EQ(E.Seance().FAppels.size(), LAttendus);
    EXPECT_DOUBLE_EQ(L[4], LAttendus * Heures(10));
    EXPECT_DOUBLE_EQ(L[0], LAttendus * Heures(1));
  }
}

TEST(NotationMalus, ImportedAndMultiYearPeriods) {
  TMalusEssai E;
  const uint32_t LImportee = E.Periode(E.Calendrier(GC_CalendrierImporte, "Import"), Date(9, 1), Date(6, 30));
  const uint32_t LCycle = E.Periode(E.Calendrier(GC_CalendrierMultiAnnee, "Cycle"), Date(9, 1), Date(6, 30));
  E.ClassePeriode(E.FClasse, LImportee);
  const uint32_t LPere = E.ServiceAvecMalus({1, 10, false, true, false});
  const uint32_t LFils = E.Service(5);
  E.SousService(LPere, LFils);
  E.Public(LFils, E.FClasse);
  E.Durees({1, 0, 0, 0, 10, 0});
  // An imported period measures the father's own audience, not its sub-services.
  const uint32_t LImportees[] = {LImportee};
  E.NE().DureeManqueeDeService(7, LPere, LImportees);
  ASSERT_EQ(E.Seance().FAppels.size(), 1u);
  EXPECT_EQ(E.Seance().FAppels[0].Matiere, 1u);
  const TypeDureesAbsences LAbsences = E.NE().AbsencesDeLEleve(7, E.FClasse, 0, LImportee);
  EXPECT_EQ(LAbsences, TypeDureesAbsences{});

  const uint32_t LCycles[] = {LCycle};
  E.NE().DureeManqueeDeService(7, LPere, LCycles);
  ASSERT_EQ(E.Seance().FAppels.size(), 2u);
  EXPECT_EQ(E.Seance().FAppels[1].Matiere, 5u);
  TypeOptionsDebug LOptions = OptionsDebug();
  const TypeOptionsDebug LAvant = LOptions;
  LOptions.DebugNotationMultiAnnees = true;
  DefinirOptionsDebug(LOptions);
  E.NE().DureeManqueeDeService(7, LPere, LCycles);
  EXPECT_EQ(E.Seance().FAppels.size(), 2u);
  EXPECT_EQ(E.NE().AbsencesDeLEleve(7, E.FClasse, 0, LCycle), TypeDureesAbsences{});
  DefinirOptionsDebug(LAvant);

  // Over the whole year, the absences come from the working days of the grid.
  const TypeDureesAbsences LAnnee = E.NE().AbsencesDeLEleve(7, E.FClasse, 0, 0);
  EXPECT_DOUBLE_EQ(LAnnee[0], Heures(1));
  const TIntervalDatetimeDynArray LIntervalles = E.NE().IntervallesDePeriodes(E.FClasse, 0, 0);
  ASSERT_EQ(LIntervalles.size(), 1u);
  EXPECT_EQ(LIntervalles[0].DateDebut, KLundi);
}

// The penalty against a model written apart in Python, on seeded random durations.
TEST(NotationMalus, PenaltyAgreesWithAPythonModel) {
  const char* LGraineTexte = std::getenv("QV_GRAINE_MALUS");
  const uint32_t LGraine = LGraineTexte ? static_cast<uint32_t>(std::strtoul(LGraineTexte, nullptr, 10)) : 20251217u;
  const int LNombre = std::getenv("QV_MALUS_LONG") ? 20000 : 300;
  std::mt19937 LAlea(LGraine);
  std::uniform_real_distribution<double> LHeures(0, 40);
  std::uniform_int_distribution<int> LRatio(-5, 40), LUnite(0, 8), LBareme(1, 4);
  TMalusEssai E;
  std::ostringstream LEntree, LAttendu;
  LEntree.precision(17);
  std::vector<TypeNote> LNotres;
  for (int I = 0; I < LNombre; ++I) {
    const double LAbsent = LHeures(LAlea), LCours = LAlea() % 10 == 0 ? 0 : LHeures(LAlea);
    const TypeParametresMalusAbsences LMalus{LUnite(LAlea) * 0.25, LRatio(LAlea), false, true, false};
    const TypeNote LBaremeService = LBareme(LAlea) * 5.0;
    const uint32_t S = E.ServiceAvecMalus(LMalus, LBaremeService);
    E.Durees({LAbsent, 0, 0, 0, LCours, 0});
    LNotres.push_back(E.NE().MalusDAbsencesDuService(7, S, E.FPeriode));
    LEntree << Heures(LAbsent) << ' ' << Heures(LCours) << ' ' << LMalus.RatioAbsences << ' ' << LMalus.MalusUnitaire << ' '
            << LBaremeService << '\n';
  }
  const std::string LModele =
      "import sys, math\n"
      "for ligne in sys.stdin:\n"
      "    a, c, r, u, b = ligne.split()\n"
      "    a, c, r, u, b = float(a), float(c), int(r), float(u), float(b)\n"
      "    m = 0.0\n"
      "    if c > 1.1574074074074076e-12 and r > 0:\n"
      "        p = math.trunc(a * 100 / c)\n"
      "        k = abs(p) // r * (1 if p >= 0 else -1)\n"
      "        m = -k * u\n"
      "    print(repr(max(m, -b)))\n";
  const std::string LEntreeTexte = LEntree.str();
  const std::string LSortie =
      test::EnTexte(test::ExecuterOutil("python3 -c '" + LModele + "'", test::TypeOctets(LEntreeTexte.begin(), LEntreeTexte.end())));
  std::istringstream LLignes(LSortie);
  for (int I = 0; I < LNombre; ++I) {
    double LPython = 0;
    ASSERT_TRUE(LLignes >> LPython) << "graine " << LGraine;
    ASSERT_EQ(LNotres[static_cast<size_t>(I)], LPython) << "graine " << LGraine << ", cas " << I;
  }
}

// ---------------------------------------------------------------------------------------------
// The mention scale

TEST(NotationMentions, DefaultsForAScaleOf20AndAThresholdOf10) {
  TBaseNotationEssai E;
  const struct {
    TypeMention Mention;
    int32_t Pourcentage;
    TypeNote Note;
  } KCas[] = {{MentionA, 100, 18}, {MentionB, 90, 16}, {MentionC, 65, 14}, {MentionD, 35, 12},
              {MentionE, 10, 10},  {MentionFX, 0, 5},  {MentionF, -50, 0}};
  for (const auto& C : KCas) {
    EXPECT_EQ(TRequetesNotation::PourcentageParDefautDeMention(C.Mention), C.Pourcentage) << MentionEnLettre(C.Mention);
    EXPECT_DOUBLE_EQ(E.N().NoteEquivalenteParDefautDeMention(C.Mention), C.Note) << MentionEnLettre(C.Mention);
  }
  EXPECT_EQ(TRequetesNotation::PourcentageParDefautDeMention(PasDeMention), 0);
  EXPECT_TRUE(MemesBits(E.N().NoteEquivalenteParDefautDeMention(PasDeMention), MarqueNoteVide));
}

TEST(NotationMentions, BoundsOfALevel) {
  TBaseNotationEssai E;
  for (const auto& [LNiveau, LMin] : std::vector<std::pair<TypeMention, double>>{
           {MentionA, 18}, {MentionB, 16}, {MentionC, 14}, {MentionD, 12}, {MentionE, 10}, {MentionFX, 5}, {MentionF, 0}})
    E.Ajouter<TXiNiveauMention>(TypeNiveauMention{0, LNiveau, "", LMin, 0});
  EXPECT_DOUBLE_EQ(E.N().NoteMinDeMention(MentionB), 16);
  EXPECT_DOUBLE_EQ(E.N().NoteMaxDeMention(MentionC), 15.99);
  EXPECT_DOUBLE_EQ(E.N().NoteMaxDeMention(MentionA), 20);
  EXPECT_TRUE(MemesBits(E.N().NoteMaxDeMention(PasDeMention), MarqueNoteVide));
  for (const bool LAvecFx : {false, true}) {
    E.B.FParametresConfiguration->SetEchelleNotationAvecFx(LAvecFx);
    EXPECT_DOUBLE_EQ(E.N().NoteMaxDeMention(MentionF), LAvecFx ? 4.99 : 9.99);
  }
  E.B.FParametresNotation->SetBaremeNotation(25);
  EXPECT_DOUBLE_EQ(E.N().NoteMaxDeMention(MentionA), 25);
  // Without a row for the next level there is no bound.
  TBaseNotationEssai F;
  EXPECT_TRUE(MemesBits(F.N().NoteMinDeMention(MentionB), MarqueNoteVide));
  EXPECT_TRUE(MemesBits(F.N().NoteMaxDeMention(MentionC), MarqueNoteVide));
}

}  // namespace
}  // namespace qv
