#include "base/serveur/UtilitaireQV_Diagnostic.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr uint32_t Masque(std::initializer_list<TypeSymptome> ASymptomes) {
  uint32_t L = 0;
  for (TypeSymptome S : ASymptomes) L |= uint32_t{1} << S;
  return L;
}

TypeElementDiagnosticCours Element(TypeSymptome ASymptome, uint32_t ARessource, uint32_t ACousine, TypeDomaine ADomaine,
                                   std::vector<uint32_t> AGenants) {
  TypeElementDiagnosticCours L;
  L.Symptome = ASymptome;
  L.NumeroRessource = ARessource;
  L.NumeroRessourceCousine = ACousine;
  L.SymptomeCours = ARessource == 0;
  L.Domaine = ADomaine;
  L.Genants = std::move(AGenants);
  return L;
}

// A diagnostic of weeks 1 to 6: teacher 7 blocked by course 40 in weeks 2 and 3 and by 41
// in week 5; room 9 (a cousin of 8) blocked by 41 in week 3; an unavailability of 7 in
// week 4 without blocking course; a holiday of the course itself in week 6.
struct DetailDiagnostic : ::testing::Test {
  std::vector<TypeElementDiagnosticCours> FElements = {
      Element(_DOccupe, 7, 0, TypeDomaine::De({2, 3}), {40}),
      Element(_DOccupe, 7, 0, TypeDomaine::De({5}), {41, 40}),
      Element(_DOccupe, 8, 9, TypeDomaine::De({3}), {41}),
      Element(_DIndispoRessource, 7, 0, TypeDomaine::De({4}), {}),
      Element(_DJourFerie, 0, 0, TypeDomaine::De({6}), {}),
  };
};

TEST_F(DetailDiagnostic, RegroupementParSymptomeEtRessource) {
  struct TypeCas {
    const char* Nom;
    TypeDomaine Domaine;
    uint32_t Symptomes;
    uint32_t Genant;
    std::vector<TypeInfoHintDiagnostique> Attendu;
  };
  const std::vector<TypeCas> LCas = {
      // Course 40 over weeks 2 and 3 counts once; 41 adds one for week 5.
      {"tout", TypeDomaine::De({1, 2, 3, 4, 5, 6}), Masque({_DOccupe, _DIndispoRessource, _DJourFerie}), 0,
       {{_DOccupe, 7, 2}, {_DOccupe, 9, 1}, {_DIndispoRessource, 7, 0}, {_DJourFerie, 0, 0}}},
      {"semaines 2 et 3", TypeDomaine::De({2, 3}), Masque({_DOccupe}), 0, {{_DOccupe, 7, 1}, {_DOccupe, 9, 1}}},
      // Symptoms outside the mask give nothing, even with cells.
      {"hors masque", TypeDomaine::De({1, 2, 3, 4, 5, 6}), Masque({_DIndispoCours}), 0, {}},
      // Filtered by blocking course: room 9 is blocked by 41 only, so it drops out for 40.
      {"genant 40", TypeDomaine::De({1, 2, 3, 4, 5, 6}), Masque({_DOccupe}), 40, {{_DOccupe, 7, 1}}},
      {"genant 41", TypeDomaine::De({1, 2, 3, 4, 5, 6}), Masque({_DOccupe}), 41, {{_DOccupe, 7, 1}, {_DOccupe, 9, 1}}},
      {"genant 41 semaine 2", TypeDomaine::De({2}), Masque({_DOccupe}), 41, {}},
      {"genant inconnu", TypeDomaine::De({1, 2, 3, 4, 5, 6}), Masque({_DOccupe, _DIndispoRessource}), 99, {}},
  };
  const auto LDetail = ConstruireDetailDiagnostic(FElements, TypeDomaine::De({1, 2, 3, 4, 5, 6}));
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(LDetail->GetInfoHintDiagnostique(C.Domaine, C.Symptomes, C.Genant), C.Attendu);
  }
}

TEST_F(DetailDiagnostic, SemainesHorsDuDomaineDeConstruction) {
  // Built over weeks 4 to 6 only: weeks 2, 3 and 5 of the blocking elements count as far as
  // they fall inside.
  const auto LDetail = ConstruireDetailDiagnostic(FElements, TypeDomaine::De({4, 5, 6}));
  EXPECT_EQ(LDetail->GetInfoHintDiagnostique(TypeDomaine::De({1, 2, 3, 4, 5, 6}), Masque({_DOccupe}), 0),
            (std::vector<TypeInfoHintDiagnostique>{{_DOccupe, 7, 2}}));
}

TEST(DetailDiagnosticAjout, SemainesEtSymptomesHorsLimitesRefuses) {
  TDetailResourceParSemaineEtSymptome L;
  const std::vector<uint32_t> LGenants = {3};
  struct TypeCas {
    int32_t Semaine, Symptome;
    bool Accepte;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{0, 1, false},
                                               {63, 1, false},
                                               {-1, 1, false},
                                               {1, -1, false},
                                               {1, 28, false},
                                               {1, 255, false},
                                               {1, 0, true},
                                               {62, 27, true}}) {
    SCOPED_TRACE(testing::Message() << C.Semaine << "/" << C.Symptome);
    EXPECT_EQ(L.Add(C.Semaine, C.Symptome, 5, LGenants), C.Accepte);
  }
  EXPECT_EQ(L.GetInfoHintDiagnostique(TypeDomaine(~uint64_t{0}), ~uint32_t{0}, 0),
            (std::vector<TypeInfoHintDiagnostique>{{_DAucune, 5, 1}, {_DBloqueParCoursApres, 5, 1}}));
}

}  // namespace
}  // namespace qv
