#include "base/serveur/GestionDerniereOperationCours.h"

#include <gtest/gtest.h>

#include "base/serveur/BaseQVEssai_test.h"
#include "base/tables/CoursEssai_test.h"
#include "base/tables/TableQV_DisponibiliteCours.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_Ressource.h"

namespace qv {
namespace {

using essai_serveur::TBaseQVEssai;

const TypeModifiant KPersonne = TypeModifiant::Create(dmUtilisateur, 0);
constexpr TDateTime KAvant = 45000.25, KPendant = 46000.5;

// A stored planning base (its tables write through their stored forms, which publish each
// change), its tracker, and a course stamped long ago.
class DerniereOperationCours : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(FBase.CreerBase(FDossier.Nom("Base")), nullptr);
    FSuivi = Creer<TGestionDerniereOperationCours>(FBase.T(), false, nullptr);
    FReferences = essai_tables::TReferencesCoursEssai::Creer(FBase.T(), 1);
    TypeRessource LRessource{};
    LRessource.Nom = "Enseignant 1";
    FProf = TypeModifiant::Create(dmRessource, FBase.T().Table<TXiRessource>()->Ajouter(LRessource));
    FixerMaintenant(KAvant);
    FCours = NouveauCours();
    FixerMaintenant(KPendant);
  }
  void TearDown() override { FixerMaintenant(std::nullopt); }

  uint32_t NouveauCours() {
    TypeCours L = FReferences.Cours();
    L.DateModif = KAvant;
    L.DernierModifiant = KPersonne;
    L.DerniereModif = TO_CoursCreation;
    return FBase.T().Table<TXiCours>()->Ajouter(L);
  }
  TypeCours Cours() const {
    TypeCours L;
    EXPECT_TRUE(FBase.T().Table<TXiCours>()->LireArticle(FCours, L));
    return L;
  }
  bool Tamponne() const {
    const TypeCours L = Cours();
    return L.DateModif == KPendant && L.DernierModifiant == FProf && L.DerniereModif == TO_CoursPlacement;
  }
  // The open operation, closed by the test.
  TInfoOperationCours* Ouvrir() { return TOperationUtilisateur::CreerInfoOperationCours(FBase.T(), TO_CoursPlacement, FProf); }
  void Fermer(TInfoOperationCours*& A) { TOperationUtilisateur::DetruireInfoOperationCours(FBase.T(), A); }

  essai_serveur::TDossierEssai FDossier{"derniere_operation"};
  TBaseQVEssai FBase;
  TGestionDerniereOperationCours* FSuivi = nullptr;  // owned by the base
  essai_tables::TReferencesCoursEssai FReferences;
  uint32_t FCours = 0;
  TypeModifiant FProf;
};

TEST_F(DerniereOperationCours, StampsCoursesWrittenInsideAnOperationOnly) {
  EXPECT_EQ(TGestionDerniereOperationCours::DeLaBase(FBase.T()), FSuivi);
  TXiCours& LTable = *FBase.T().Table<TXiCours>();
  // Outside an operation the caller's values stay.
  TypeCours L = Cours();
  L.Memo = "hors opération";
  ASSERT_TRUE(LTable.Modifier(FCours, L));
  EXPECT_EQ(Cours().DateModif, KAvant);
  EXPECT_EQ(Cours().DernierModifiant, KPersonne);

  TInfoOperationCours* LOperation = Ouvrir();
  ASSERT_NE(LOperation, nullptr);
  EXPECT_EQ(Ouvrir(), nullptr) << "one operation at a time";
  L.Memo = "dans l'opération";
  ASSERT_TRUE(LTable.Modifier(FCours, L));
  EXPECT_TRUE(Tamponne());
  // A course created inside the operation is stamped too.
  const uint32_t LNouveau = NouveauCours();
  TypeCours LCree;
  ASSERT_TRUE(LTable.LireArticle(LNouveau, LCree));
  EXPECT_EQ(LCree.DernierModifiant, FProf);
  EXPECT_EQ(LCree.DerniereModif, static_cast<uint32_t>(TO_CoursPlacement));
  EXPECT_EQ(LCree.DateModif, KPendant);
  // Closing with nil leaves the operation open; closing it frees it.
  TInfoOperationCours* LNil = nullptr;
  Fermer(LNil);
  EXPECT_EQ(FSuivi->InfoOperation(), LOperation);
  Fermer(LOperation);
  EXPECT_EQ(LOperation, nullptr);
  EXPECT_EQ(FSuivi->InfoOperation(), nullptr);
}

// Relations and availabilities of a course rewrite it, so that it is stamped; a deleted one
// before it goes.
TEST_F(DerniereOperationCours, IndirectChangesRestampTheirCourse) {
  TXiDisponibiliteCours& LDispos = *FBase.T().Table<TXiDisponibiliteCours>();
  TXiRelationCours& LRelations = *FBase.T().Table<TXiRelationCours>();
  const uint32_t LNumeroRessource = FProf.Numero;
  // Added outside an operation: nothing is rewritten.
  TypeDisponibiliteCours LDispo{};
  LDispo.NumeroCours = FCours;
  const uint32_t LNumeroDispo = LDispos.Ajouter(LDispo);
  TypeRelationCours LRelation{};
  LRelation.NumeroCours = FCours;
  LRelation.NumeroRessource = LNumeroRessource;
  const uint32_t LNumeroRelation = LRelations.Ajouter(LRelation);
  ASSERT_NE(LNumeroDispo, 0u);
  ASSERT_NE(LNumeroRelation, 0u);
  EXPECT_EQ(Cours().DateModif, KAvant);

  struct TCas {
    const char* Nom;
    std::function<void()> Changement;
  };
  const TCas LCas[] = {
      {"availability added", [&] { TypeDisponibiliteCours L{}; L.NumeroCours = FCours; LDispos.Ajouter(L); }},
      {"availability changed", [&] { LDispos.LireArticle(LNumeroDispo, LDispo); LDispo.PlaceFin = 3; LDispos.Modifier(LNumeroDispo, LDispo); }},
      {"availability deleted", [&] { const uint32_t N[] = {LNumeroDispo}; LDispos.Supprimer(N); }},
      {"relation changed", [&] { LRelations.LireArticle(LNumeroRelation, LRelation); LRelation.NumeroOrdre = 2; LRelations.Modifier(LNumeroRelation, LRelation); }},
      {"relation deleted", [&] { const uint32_t N[] = {LNumeroRelation}; LRelations.Supprimer(N); }},
  };
  for (const TCas& C : LCas) {
    FixerMaintenant(KAvant);
    TypeCours LRemis = Cours();
    LRemis.DateModif = KAvant;
    LRemis.DerniereModif = TO_CoursCreation;
    FBase.T().Table<TXiCours>()->Modifier(FCours, LRemis);
    FixerMaintenant(KPendant);
    TInfoOperationCours* L = Ouvrir();
    C.Changement();
    EXPECT_TRUE(Tamponne()) << C.Nom;
    Fermer(L);
  }
}

TEST_F(DerniereOperationCours, DeactivationsNest) {
  struct TCas {
    std::vector<bool> Activations;
    bool Tamponne;
  };
  for (const TCas& C : {TCas{{}, true}, TCas{{false}, false}, TCas{{false, false, true}, false}, TCas{{false, true}, true}}) {
    TGestionDerniereOperationCours* LSuivi = TGestionDerniereOperationCours::DeLaBase(FBase.T());
    for (const bool A : C.Activations) TGestionDerniereOperationCours::Activer(FBase.T(), A);
    TInfoOperationCours* L = Ouvrir();
    TypeCours LCours = Cours();
    LCours.DateModif = KAvant;
    LCours.DerniereModif = TO_CoursCreation;
    FBase.T().Table<TXiCours>()->Modifier(FCours, LCours);
    EXPECT_EQ(Tamponne(), C.Tamponne) << C.Activations.size();
    Fermer(L);
    // Back to active for the next case.
    for (const bool A : C.Activations) LSuivi->GererActivation(!A);
  }
}

// A client program stamps only under its exclusive use.
TEST_F(DerniereOperationCours, AClientStampsUnderExclusiveUseOnly) {
  TObjet::Liberer(FSuivi);
  FBase.T().ObjetsParClasse().DeEnregistrerObjet(typeid(TGestionDerniereOperationCours), false);
  Creer<TGestionDerniereOperationCours>(FBase.T(), true, nullptr);
  TInfoOperationCours* L = Ouvrir();
  TypeCours LCours = Cours();
  FBase.T().Table<TXiCours>()->Modifier(FCours, LCours);
  EXPECT_FALSE(Tamponne());
  Fermer(L);
}

TEST(OperationUtilisateur, OperationByResourceGenre) {
  struct TCas {
    const char* Nom;
    TypeGenreRessource Genre;
    TypeOperationUtilisateur Attendu;
  };
  for (const TCas& C : {TCas{"Periode", Salle, TO_CoursPeriodeSalle},
                        {"periode", Salle, TO_OperationInconnu},
                        {"Ajout", Groupe, TO_CoursAjoutGroupe},
                        {"Ajout", Classe, TO_CoursAjoutClasse},
                        {"Suppression", Professeur, TO_CoursRetraitProfesseur},
                        {"Remplacement", Option, TO_CoursRemplacementOption},
                        {"RemplacementEtPlacement", TD, TO_CoursRemplacementTDEtPlacement},
                        {"Retrait", Salle, TO_OperationInconnu},
                        {"Ajout", static_cast<TypeGenreRessource>(6), TO_OperationInconnu}})
    EXPECT_EQ(TOperationUtilisateur::GetTypeOperationSelonGenreRessource(C.Nom, C.Genre), C.Attendu) << C.Nom;
}

TEST(OperationUtilisateur, LabelsOfEveryKind) {
  struct TCas {
    int Ordinal;
    const char* Intitule;
  };
  for (const TCas& C : {TCas{0, "Traitement inconnu (%x)"}, {1, "Traitement inconnu (%x)"}, {2, "Changement de version"},
                        {3, "Création"}, {23, "Déverrouillage"}, {24, "Traitement inconnu (%x)"},
                        {25, "Traitement inconnu (%x)"}, {26, "Verrouillage placé"}, {29, "Ajout de ressources"},
                        {49, "Modification du premier jour de la base"}, {50, "Remplacement de ressources et Placement"},
                        {62, "Ajout d'un enseignant"}, {85, "Modification de la présence de la salle"},
                        {91, "Remplacement de la salle et déplacement du cours"}, {95, "Creation multiple"},
                        {96, "ModificationReferenceExterne"}, {97, "Traitement inconnu (%x)"}, {255, "Traitement inconnu (%x)"}})
    EXPECT_EQ(TOperationUtilisateur::IntituleOperation(static_cast<TypeOperationUtilisateur>(C.Ordinal)), C.Intitule)
        << C.Ordinal;
  // Every kind has a label of its own but the three without one.
  for (int I = 2; I <= 96; ++I) {
    if (I == 24 || I == 25) continue;
    EXPECT_NE(TOperationUtilisateur::IntituleOperation(static_cast<TypeOperationUtilisateur>(I)), "Traitement inconnu (%x)") << I;
  }
}

}  // namespace
}  // namespace qv
