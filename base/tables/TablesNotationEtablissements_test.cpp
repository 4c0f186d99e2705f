// Establishments and their display queries, display panels, resource relations, teaching
// services and their synchronisation state, marking services, assessments and make-ups, the
// settings of a service per period, marks, appreciations and ECTS validations.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TablesEssai_test.h"
#include "core/base/Exceptions.h"
#include "core/base/Horodatage.h"
#include "core/base/OutilExterne_test.h"

namespace qv::essai_tables {
namespace {

using TNumeros = std::vector<uint32_t>;

uint32_t Matiere(TBaseTablesEssai& B, const std::string& ALibelle) {
  TypeMatiere L;
  B.FMatieres->InitialiserArticle(L);
  L.Libelle = ALibelle;
  return B.FMatieres->Ajouter(L);
}

uint32_t EtablissementDeBase(TBaseTablesEssai& B) {
  TypeEtablissement L;
  B.FEtablissements->InitialiserArticle(L);
  return B.FEtablissements->NumeroEtablissementBase = B.FEtablissements->Ajouter(L);
}

// ---------------------------------------------------------------------------------------
// Establishments

struct TEtablissements : ::testing::Test {
  TEnvironnementEssai E{{teEtablissement, teConfigurationEDI}};
  TBaseTablesEssai& B = E.Base();
  TXiEtablissement& T = *B.FEtablissements;

  uint32_t Etablissement(const std::string& ANom, const std::string& ARNE, uint32_t ARang = 1) {
    TypeEtablissement L;
    T.InitialiserArticle(L);
    L.Nom = ANom;
    L.NumeroRNE = ARNE;
    L.RangEtablissement = ARang;
    return T.Ajouter(L);
  }
};

TEST_F(TEtablissements, ArticleParDefautEtProtection) {
  TypeEtablissement D;
  T.InitialiserArticle(D);
  EXPECT_EQ(D.Nom, TXiEtablissement::NomParDefaut());
  EXPECT_FALSE(D.Nom.empty());
  EXPECT_EQ(D.RangEtablissement, 0u);
  EXPECT_EQ(D.NumeroGenreEtablissement, 0u);
  EXPECT_FALSE(D.Sensible);
  EXPECT_EQ(D.OrigineConstruction, OC_NouvelleBase);
  EXPECT_EQ(T.NomEtablissementBase(), TXiEtablissement::NomParDefaut()) << "no base establishment yet";

  const uint32_t LBase = Etablissement("", "A", 0), LAutre = Etablissement("Annexe", "B");
  T.NumeroEtablissementBase = LBase;
  EXPECT_EQ(T.NomEtablissementBase(), TXiEtablissement::NomParDefaut()) << "a nameless base establishment";
  EXPECT_FALSE(T.PeutSupprimerArticle(LBase));
  EXPECT_TRUE(T.PeutSupprimerArticle(LAutre));
  EXPECT_TRUE(T.PeutModifierArticle(LBase));
  T.Vider();
  EXPECT_EQ(T.NumeroEtablissementBase, 0u);
  EXPECT_TRUE(T.PeutSupprimerArticle(LBase)) << "nothing protected until the next load";
}

TEST_F(TEtablissements, RechercheEtRequetesVisu) {
  const uint32_t LGenre = B.FGenresEtablissement->Ajouter({0, "Lycée"});
  const uint32_t LVille = B.FLieux->Ajouter({0, "75056", 0, "Paris"});
  TypeEtablissement L;
  T.InitialiserArticle(L);
  L.Nom = "Lycée Voltaire";
  L.NumeroRNE = "0750001A";
  L.NumeroGenreEtablissement = LGenre;
  L.Adresse.Adresse1 = T.ChiffrerChaine("101 avenue de la République");
  L.Adresse.Adresse4 = T.ChiffrerChaine("Bâtiment B");
  L.Adresse.CodePostal = T.ChiffrerChaine("75011");
  L.Adresse.Ville = LVille;
  L.NumeroSIRET = "12345678901234";
  L.EmailSecretariat = "secretariat@voltaire.example";
  const uint32_t N = T.Ajouter(L);
  const uint32_t LSansVille = Etablissement("Annexe", "0750002B");

  EXPECT_EQ(T.EtablissementDeRNE("0750001A"), N);
  EXPECT_EQ(T.EtablissementDeRNE("9999999Z"), 0u);
  EXPECT_EQ(T.EtablissementsDeGenre(LGenre), TNumeros{N});
  EXPECT_EQ(T.RNEDeEtablissement(N), "0750001A");
  EXPECT_EQ(T.RNEDeEtablissement(99), "");
  EXPECT_EQ(T.LogoDeEtablissement(99), 0u);
  EXPECT_THROW(Etablissement("Doublon", "0750001A"), EExceptionCreationImpossible) << "one establishment per code";

  TRequetesVisuEtablissement& R = *B.FRequetesEtablissement;
  EXPECT_EQ(R.AdresseEtablissement(N, 1), "101 avenue de la République");
  EXPECT_EQ(R.AdresseEtablissement(N, 2), "");
  EXPECT_EQ(R.AdresseEtablissement(N, 4), "Bâtiment B");
  for (int32_t LLigne : {0, 5, -1}) EXPECT_THROW(R.AdresseEtablissement(N, LLigne), EArgumentInvalide) << LLigne;
  EXPECT_THROW(R.AdresseEtablissement(99, 1), EArgumentInvalide);
  EXPECT_EQ(R.CodePostalEtablissement(N), "75011");
  EXPECT_EQ(R.VilleEtablissement(N), "Paris");
  EXPECT_EQ(R.VilleEtablissement(LSansVille), "") << "town 0";
  EXPECT_EQ(R.SIRETEtablissement(N), "123 456 789 01234");
  EXPECT_EQ(R.LibelleGenreDeEtablissement(N), "Lycée");
  EXPECT_EQ(R.LibelleGenreDeEtablissement(LSansVille), "");
  EXPECT_EQ(R.EmailEtablissement(N), "secretariat@voltaire.example");
  EXPECT_EQ(R.NomEtablissement(99), "");
  EXPECT_EQ(R.CodePostalEtablissement(99), "");

  // An EDI configuration must name an existing establishment.
  TypeConfigurationEDICP C;
  C.Sujet = "export";
  EXPECT_THROW(B.FConfigurationsEDI->Ajouter(C), EExceptionReferencementInvalide) << "establishment 0";
  C.NumeroEtablissement = 99;
  EXPECT_THROW(B.FConfigurationsEDI->Ajouter(C), EExceptionReferencementInvalide);
  C.NumeroEtablissement = N;
  const uint32_t LConfig = B.FConfigurationsEDI->Ajouter(C);
  EXPECT_EQ(B.FConfigurationsEDI->ArticlesDEtablissement(N), TNumeros{LConfig});
  EXPECT_THROW(T.Supprimer(TNumeros{N}), EExceptionReferencementArticleSurSuppression);
}

// ---------------------------------------------------------------------------------------
// Display panels

TEST(PanneauxLumineux, ArticleParDefautAQuatrePlacesParHeure) {
  TEnvironnementEssai E({tePanneauLumineux});
  TBaseTablesEssai& B = E.Base();
  TypeParametresGrilleNouvelleBase G;
  G.Init(EncoderDate(2025, 9, 1), 62, 4, 10, 44, 1.0 / 24);
  B.FTemps->Reinitialiser(G);
  ASSERT_EQ(B.FTemps->PlacesParHeure(), 4);
  const uint32_t LCopie = E.ConnecterUtilisateur();
  const uint32_t LEtablissement = EtablissementDeBase(B);

  TypePanneauLumineux D;
  B.FPanneaux->InitialiserArticle(D);
  EXPECT_EQ(D.NombreHeureAffiche, 12);
  EXPECT_EQ(D.IntervalleDefilement, 120);
  EXPECT_EQ(D.NaturedesCours, TypeEnsembleNatureCours{nc_Cours});
  EXPECT_EQ(D.Proprietaire, LCopie);
  EXPECT_EQ(D.NomPage, "<<CSTBaliseDate>> <<CSTBaliseHeure>>");
  EXPECT_EQ(D.Theme, TypeThemeCouleur::Bleu);
  EXPECT_EQ(D.JeuxPolice, jcp_TexteClairFondFonce);
  EXPECT_EQ(D.CoefPolice, 100);
  EXPECT_TRUE(D.EstPublie);
  EXPECT_EQ(D.NumeroEtablissement, LEtablissement);
  EXPECT_EQ(D.AlignementLogo, alGauche);
  EXPECT_TRUE(D.Nom.empty() && D.NomEtablissement.empty() && !D.MemoAffiche && D.NumeroLogo == 0);
}

TEST(PanneauxLumineux, ElementsMessagesMatieresEtRessources) {
  TEnvironnementEssai E({teInfoAfficheePanneauLumineux, teInfoComplementairePanneauxLumineux, teRelationPanneauLumineuxMatiere,
                         teRelationPanneauLumineuxTypologie, teRelationPanneauLumineuxRessource});
  TBaseTablesEssai& B = E.Base();
  const uint32_t LEtablissement = EtablissementDeBase(B);
  auto Panneau = [&](const std::string& ANom) {
    TypePanneauLumineux L;
    B.FPanneaux->InitialiserArticle(L);
    L.Nom = ANom;
    return B.FPanneaux->Ajouter(L);
  };
  const uint32_t P = Panneau("Hall"), Q = Panneau("Cour");
  EXPECT_THROW(Panneau("Hall"), EExceptionCreationImpossible) << "one name per panel";
  EXPECT_EQ(B.FPanneaux->PanneauxDuProprietaire(0), (TNumeros{P, Q}));
  EXPECT_THROW(B.FEtablissements->Supprimer(TNumeros{LEtablissement}), EExceptionReferencementArticleSurSuppression);

  // Items: once per panel, one per position; a first level lists its items by second level.
  TXiInfoAfficheePanneauLumineux& I = *B.FInfosAffichees;
  const uint32_t LSalle = I.Ajouter({0, P, gap_Salle, 1, 2, true});
  const uint32_t LMatiere = I.Ajouter({0, P, gap_Matiere, 1, 1, true});
  I.Ajouter({0, P, gap_Public, 2, 1, false});
  EXPECT_THROW(I.Ajouter({0, P, gap_Salle, 3, 1, true}), EExceptionCreationImpossible);
  EXPECT_THROW(I.Ajouter({0, P, gap_Site, 1, 1, true}), EExceptionCreationImpossible);
  EXPECT_EQ(I.InfosDuNiveau1(P, 1), (TNumeros{LMatiere, LSalle}));
  EXPECT_EQ(I.InfoAfficheeDe(P, gap_Salle), LSalle);
  EXPECT_EQ(I.InfoAfficheeDe(Q, gap_Salle), 0u);

  // Messages ordered by their text, not their position.
  TXiInfoComplementairePanneauxLumineux& M = *B.FInfosComplementaires;
  const uint32_t LZ = M.Ajouter({0, P, 1, "Zone travaux", {}});
  const uint32_t LA = M.Ajouter({0, P, 2, "Accueil fermé", {{EncoderDate(2025, 9, 1), EncoderDate(2025, 9, 2)}}});
  EXPECT_EQ(M.InfosDuPanneau(P), (TNumeros{LA, LZ}));
  EXPECT_EQ(M.InfoDeLOrdre(P, 1), LZ);
  EXPECT_EQ(M.InfoDeLOrdre(P, 3), 0u);
  EXPECT_THROW(M.Ajouter({0, P, 1, "Autre", {}}), EExceptionCreationImpossible);
  EXPECT_THROW(M.Ajouter({0, P, 3, "Zone travaux", {}}), EExceptionCreationImpossible);
  EXPECT_THROW(M.Ajouter({0, 0, 3, "Sans panneau", {}}), EExceptionReferencementInvalide);

  // Two panels may show one subject; a subject is linked once per panel.
  const uint32_t LMaths = Matiere(B, "Maths");
  B.FPanneauxMatiere->Ajouter({0, Q, LMaths});
  B.FPanneauxMatiere->Ajouter({0, P, LMaths});
  EXPECT_EQ(B.FPanneauxMatiere->PanneauxDeLaMatiere(LMaths), (TNumeros{Q, P})) << "index order: one field, then relation number";
  EXPECT_THROW(B.FPanneauxMatiere->Ajouter({0, P, LMaths}), EExceptionCreationImpossible);
  EXPECT_TRUE(B.FPanneauxMatiere->PanneauxDeLaMatiere(99).empty());
  const uint32_t LTypologie = B.FTypologies->Ajouter({0, 0, "Cours"});
  B.FPanneauxTypologie->Ajouter({0, P, LTypologie});
  EXPECT_EQ(B.FPanneauxTypologie->PanneauxDeLaTypologie(LTypologie), TNumeros{P});
  EXPECT_THROW(B.FPanneauxTypologie->Ajouter({0, P, 0}), EExceptionReferencementInvalide);

  TypeRessource LSalleR;
  B.FRessources->InitialiserArticleDeGenre(LSalleR, Salle);
  LSalleR.Nom = "A101";
  const uint32_t R = B.FRessources->Ajouter(LSalleR);
  const uint32_t LRelation = B.FPanneauxRessource->Ajouter({0, R, Q});
  B.FPanneauxRessource->Ajouter({0, R, P});
  EXPECT_EQ(B.FPanneauxRessource->ChercherRelation(Q, R), LRelation);
  EXPECT_EQ(B.FPanneauxRessource->RelationsDuPanneau(Q), TNumeros{LRelation});
  EXPECT_EQ(B.FPanneauxRessource->PanneauxDeLaRessource(R), (TNumeros{Q, P})) << "index order: relation number";
  EXPECT_THROW(B.FPanneauxRessource->Ajouter({0, R, P}), EExceptionCreationImpossible);
}

// ---------------------------------------------------------------------------------------
// Resource relations to subjects, partitions and diplomas

struct TRelationsRessources : ::testing::Test {
  TEnvironnementEssai E{{teRelationRessourceMatiere, teRelationRessourcePartition, teRelationProfesseurDiplome}};
  TBaseTablesEssai& B = E.Base();

  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode = "") {
    TypeRessource L;
    B.FRessources->InitialiserArticleDeGenre(L, AGenre);
    L.Nom = ANom;
    L.Code = ACode;
    return B.FRessources->Ajouter(L);
  }
  uint32_t Matiere(const std::string& ALibelle) { return essai_tables::Matiere(B, ALibelle); }
};

TEST_F(TRelationsRessources, MatieresDesRessources) {
  TXiRelationRessourceMatiere& T = *B.FRessourcesMatiere;
  TypeRelationRessourceMatiere D;
  T.InitialiserArticle(D);
  EXPECT_EQ(D.GenreRessource, Professeur);

  const uint32_t LProf = Ressource(Professeur, "Durand"), LClasse = Ressource(Classe, "6A");
  const uint32_t LMaths = Matiere("Maths"), LPhysique = Matiere("Physique"), LPerso = Matiere("Maths renforcées");
  const uint32_t R1 = T.Ajouter({0, Professeur, LProf, LPhysique, 0});
  const uint32_t R2 = T.Ajouter({0, Professeur, LProf, LMaths, LPerso});
  const uint32_t R3 = T.Ajouter({0, Classe, LClasse, LMaths, 0});
  EXPECT_THROW(T.Ajouter({0, Professeur, LProf, LMaths, 0}), EExceptionCreationImpossible) << "one subject once";
  EXPECT_THROW(T.Ajouter({0, Professeur, LProf, 0, 0}), EExceptionReferencementInvalide);

  EXPECT_EQ(T.ChercherRelation(Professeur, LProf, LMaths), R2);
  EXPECT_EQ(T.ChercherRelation(Classe, LProf, LMaths), 0u);
  EXPECT_EQ(T.RelationsDeLaMatiere(LMaths), (TNumeros{R2, R3})) << "index order: genre, then resource";
  EXPECT_EQ(T.RelationsDeLaMatierePerso(LPerso), TNumeros{R2});
  EXPECT_EQ(T.RelationsDeLaRessource(LProf), (TNumeros{R1, R2}));
  EXPECT_EQ(T.MatieresDeLaRessource(LProf), (TNumeros{LPhysique, LMaths}));
  EXPECT_TRUE(T.EstMatierePersoDeLaRessource(LPerso, LProf));
  EXPECT_FALSE(T.EstMatierePersoDeLaRessource(LPerso, 999)) << "a missing resource searches as a room";

  // The genre the resource table gives now decides, not the one stored in the relation.
  TypeRessource L = B.FRessources->GetArticle(LProf);
  L.Genre = Salle;
  B.FRessources->Modifier(LProf, L);
  EXPECT_FALSE(T.EstMatierePersoDeLaRessource(LPerso, LProf));
}

TEST_F(TRelationsRessources, PartitionsEtClasses) {
  TXiRelationRessourcePartition& T = *B.FRessourcesPartition;
  const uint32_t LClasse = Ressource(Classe, "6A");
  const uint32_t P = B.FPartitions->Ajouter({0, "Langues", LClasse, false});
  const uint32_t LAnglais = Ressource(Groupe, "Anglais", "ANG"), LDouble = Ressource(Groupe, "Anglais", "ANG");
  const uint32_t LAllemand = Ressource(Groupe, "Allemand", "ALL"), LSeul = Ressource(Groupe, "Seul");
  T.Ajouter({0, LDouble, P});
  T.Ajouter({0, LAnglais, P});
  T.Ajouter({0, LAllemand, P});
  EXPECT_THROW(T.Ajouter({0, LAnglais, P}), EExceptionCreationImpossible) << "one partition per group";

  EXPECT_EQ(T.RessourcesDeLaPartition(P), (TNumeros{LAnglais, LDouble, LAllemand})) << "by increasing resource";
  EXPECT_EQ(T.PartitionDeLaRessource(LAllemand), P);
  EXPECT_EQ(T.ClasseDeLaRessource(LAllemand), LClasse);
  EXPECT_EQ(T.ClasseDeLaRessource(LSeul), 0u);
  EXPECT_EQ(T.RessourceDeLaPartition(P, "Anglais", "ANG", Groupe), LDouble) << "the later in resource order";
  EXPECT_EQ(T.RessourceDeLaPartition(P, "Anglais", "ang", Groupe), 0u) << "exact comparison";
  EXPECT_EQ(T.RessourceDeLaPartition(P, "Allemand", "ALL", Classe), 0u);
  EXPECT_EQ(T.RelationDeLaRessource(LSeul), 0u);

  // A relation whose partition has gone (as a base read without checks leaves it) raises.
  const uint32_t LFantome = Ressource(Groupe, "Fantôme");
  TypeRelationRessourcePartition LOrpheline{0, LFantome, 77};
  ASSERT_NE(T.AjouterArticleAvecNouvelIdent(&LOrpheline), 0u);
  EXPECT_EQ(T.PartitionDeLaRessource(LFantome), 77u);
  EXPECT_THROW(T.ClasseDeLaRessource(LFantome), EExceptionArticleInexistant);
}

TEST_F(TRelationsRessources, DiplomesDesProfesseurs) {
  TXiRelationProfesseurDiplome& T = *B.FDiplomes;
  const uint32_t LProf = Ressource(Professeur, "Durand"), LAutre = Ressource(Professeur, "Martin");
  const uint32_t LMaster = Ressource(Groupe, "Master"), LLicence = Ressource(Classe, "Licence");
  T.Ajouter({0, LProf, LLicence});
  T.Ajouter({0, LProf, LMaster});
  T.Ajouter({0, LAutre, LMaster});
  EXPECT_THROW(T.Ajouter({0, LProf, LMaster}), EExceptionCreationImpossible);
  EXPECT_EQ(T.DiplomesDuProfesseur(LProf), (TNumeros{LMaster, LLicence}));
  EXPECT_EQ(T.ProfesseursDuDiplome(LMaster), (TNumeros{LProf, LAutre}));
  EXPECT_EQ(T.DiplomesDuProfesseurDeGenre(LProf, Classe), TNumeros{LLicence});
  EXPECT_EQ(T.ChercherRelation(LAutre, LLicence), 0u);
}

// ---------------------------------------------------------------------------------------
// Teaching services and their synchronisation

TEST(ServicesEnseignement, SectionsDeSynchronisation) {
  TEnvironnementEssai E({teServiceEnseignement, teRelationProgrammeServiceEnseignement});
  TXiServiceEnseignement& S = *E.Base().FServicesEnseignement;
  const TypeDomaine LPremier = TypeDomaine::De({1, 2, 3}), LSecond = TypeDomaine::De({10});

  // Closing without an open section keeps the counter at 0.
  S.TerminerSynchronisation();
  EXPECT_FALSE(S.SynchronisationEnCours());

  S.AffecterDomaineSynchronisation(LPremier);
  S.DebuterSynchronisation();
  EXPECT_TRUE(S.DomaineSynchronisation().EstVide()) << "empty while a section is open";
  S.AffecterDomaineSynchronisation(LSecond);
  S.DebuterSynchronisation();
  S.AjouterCoursASynchroniser(TNumeros{9, 3, 9});
  S.AjouterCoursASynchroniser(TNumeros{1});
  S.AjouterServicesAVerifier(TNumeros{5, 5});
  S.TerminerSynchronisation();
  EXPECT_TRUE(S.SynchronisationEnCours());
  EXPECT_TRUE(S.DomaineSynchronisation().EstVide());
  S.TerminerSynchronisation();
  ASSERT_FALSE(S.SynchronisationEnCours());
  EXPECT_EQ(S.DomaineSynchronisation().Valeur, LPremier.Valeur) << "the outermost section's weeks";
  EXPECT_EQ(S.ListeCoursASynchroniser(), (TNumeros{1, 3, 9}));
  EXPECT_EQ(S.ListeServicesAVerifier(), TNumeros{5});
  S.ViderSynchronisation();
  EXPECT_TRUE(S.ListeCoursASynchroniser().empty() && S.ListeServicesAVerifier().empty());
  S.TerminerSynchronisation();
  S.DebuterSynchronisation();
  EXPECT_TRUE(S.SynchronisationEnCours()) << "one open after an extra close";

  // Services of a subject and programmes.
  TBaseTablesEssai& B = E.Base();
  const uint32_t LMaths = Matiere(B, "Maths");
  TypeServiceEnseignement L;
  S.InitialiserArticle(L);
  EXPECT_TRUE(L.OptionsService.EstVide());
  L.NumeroMatiere = LMaths;
  const uint32_t S1 = S.Ajouter(L), S2 = S.Ajouter(L);
  L.NumeroMatiere = 0;
  const uint32_t S3 = S.Ajouter(L);
  EXPECT_EQ(S.ServicesDeMatiere(LMaths), (TNumeros{S1, S2}));
  EXPECT_EQ(S.MatiereDuService(S3), 0u);
  const uint32_t P = B.FProgrammes->Ajouter({0, "P1"}), Q = B.FProgrammes->Ajouter({0, "P2"});
  TXiRelationProgrammeServiceEnseignement& R = *B.FProgrammesService;
  R.Ajouter({0, P, S3});
  const uint32_t R1 = R.Ajouter({0, P, S1});
  R.Ajouter({0, Q, S1});
  EXPECT_THROW(R.Ajouter({0, P, S1}), EExceptionCreationImpossible);
  EXPECT_EQ(R.RelationDeProgrammeEtService(P, S1), R1);
  EXPECT_EQ(R.ServicesDuProgramme(P), (TNumeros{S1, S3}));
  EXPECT_EQ(R.ProgrammesDuService(S1), (TNumeros{P, Q}));
  EXPECT_TRUE(R.ServicesDuProgramme(99).empty());
}

// ---------------------------------------------------------------------------------------
// Marking services

TEST(ServicesNotation, ArticleParDefautSelonLesParametres) {
  TEnvironnementEssai E({teServiceNotation});
  TBaseTablesEssai& B = E.Base();
  B.FNotation->SetBaremeNotation(20);
  B.FNotation->SetSeuilNotation(10);
  TXiServiceNotation& S = *B.FServicesNotation;
  TypeServiceNotation D;
  S.InitialiserArticle(D);
  EXPECT_EQ(D.Bareme, 20.0);
  EXPECT_EQ(D.MoyenneSeuilECTS, 10.0);
  EXPECT_EQ(D.Coefficient, 1.0);
  EXPECT_EQ(D.OptionsAffichage, (TypeOptionsAffichageService{true, true, true, true, false, true, true, true}));
  EXPECT_EQ(D.NombrePointsECTS, 0.0);
  EXPECT_TRUE(D.AvecParamParDefaut);
  EXPECT_FALSE(D.Facultatif);
  EXPECT_EQ(D.NumeroMatiere, 0u);
  EXPECT_EQ(D.ParametresMalusDAbsences, (TypeParametresMalusAbsences{1.0, 10, false, true, false}));
  // The empty mark as Python packs a NaN of that pattern, byte for byte.
  const std::string LScript =
      "python3 -c \"import struct; print(struct.pack('<Q', 0xFFF8000000000000).hex(), "
      "struct.pack('<d', 1.0).hex())\"";
  const std::string LAttendu = test::EnTexte(test::ExecuterOutil(LScript));
  const auto Hexa = [](double ANote) {
    const uint64_t LBits = std::bit_cast<uint64_t>(ANote);
    test::TypeOctets L;
    for (int I = 0; I < 8; ++I) L.push_back(static_cast<uint8_t>(LBits >> (8 * I)));
    return test::Hexa(L);
  };
  EXPECT_EQ(LAttendu, Hexa(D.MoyenneEliminatoireECTS) + " " + Hexa(D.ParametresMalusDAbsences.MalusUnitaire) + "\n");

  // Readers: the empty mark for the scale of a missing service, 0 for the threshold.
  const uint32_t LMaths = Matiere(B, "Maths");
  D.NumeroMatiere = LMaths;
  D.Facultatif = true;
  const uint32_t N = S.Ajouter(D);
  EXPECT_THROW(S.Ajouter(TypeServiceNotation{}), EExceptionReferencementInvalide) << "subject 0";
  EXPECT_EQ(S.ServicesNotationDeMatiere(LMaths), TNumeros{N});
  EXPECT_EQ(S.LibelleMatiereDuServiceNotation(N), "Maths");
  EXPECT_EQ(S.LibelleMatiereDuServiceNotation(99), "");
  EXPECT_EQ(BitsNote(S.BaremeService(99)), KNoteManquante);
  EXPECT_EQ(BitsNote(S.MoyenneEliminatoireECTSService(99)), KNoteManquante);
  EXPECT_EQ(BitsNote(S.MoyenneSeuilECTSService(99)), 0u);
  EXPECT_EQ(S.BaremeService(N), 20.0);
  EXPECT_TRUE(S.ServiceFacultatif(N));
  EXPECT_TRUE(S.ServiceAvecParamParDefaut(N));
  EXPECT_FALSE(S.ServiceAvecParamParDefaut(99));
  EXPECT_EQ(S.NombrePointsECTSService(99), 0.0);
}

// ---------------------------------------------------------------------------------------
// Assessments and make-ups

struct TDevoirs : ::testing::Test {
  TEnvironnementEssai E{{teDevoirDeRattrapage}};
  TBaseTablesEssai& B = E.Base();
  TXiDevoir& D = *B.FDevoirs;
  TXiDevoirDeRattrapage& R = *B.FRattrapages;
  uint32_t FMatiere = Matiere(B, "Maths");
  uint32_t FGenre = B.FGenresNotation->Ajouter({0, "Contrôle", "C", 0, true});
  uint32_t FService = Service();

  uint32_t Service() {
    TypeServiceNotation L;
    B.FServicesNotation->InitialiserArticle(L);
    L.NumeroMatiere = FMatiere;
    return B.FServicesNotation->Ajouter(L);
  }
  uint32_t Devoir(TDateTime ADate, uint32_t AGenre = 0, uint32_t AService = 0) {
    TypeDevoir L;
    D.InitialiserArticle(L);
    L.NumeroServiceNotation = AService ? AService : FService;
    L.NumeroGenreNotation = AGenre ? AGenre : FGenre;
    L.DateDevoir = ADate;
    L.Bareme = 20;
    return D.Ajouter(L);
  }
  void TearDown() override { FixerMaintenant(std::nullopt); }
};

TEST_F(TDevoirs, ListesEtBaremes) {
  TypeDevoir L;
  D.InitialiserArticle(L);
  TypeDevoir LAttendu{};
  LAttendu.RamenerSur20 = true;
  EXPECT_TRUE(L == LAttendu);
  EXPECT_FALSE(L.EstFacultatifBonus() || L.EstFacultatifNote() || L.EstFacultatifSeuil());
  L.GenreFacultatif = GDF_Seuil;
  EXPECT_TRUE(L.EstFacultatifSeuil() && !L.EstFacultatifBonus());

  const uint32_t LAutreGenre = B.FGenresNotation->Ajouter({0, "Oral", "O", 0, false});
  const uint32_t LTard = Devoir(EncoderDate(2025, 12, 1));
  const uint32_t LTot = Devoir(EncoderDate(2025, 10, 1), LAutreGenre);
  const uint32_t LMilieu = Devoir(EncoderDate(2025, 11, 1));
  const uint32_t LAilleurs = Devoir(EncoderDate(2025, 9, 1), 0, Service());
  EXPECT_EQ(D.ListeParServiceNotation(FService), (TNumeros{LTot, LMilieu, LTard})) << "by date, not by number";
  EXPECT_EQ(D.ListeParGenreNotation(FGenre), (TNumeros{LTard, LMilieu, LAilleurs}));
  EXPECT_EQ(D.ListeParServiceEtGenreNotation(FService, FGenre), (TNumeros{LTard, LMilieu}));
  EXPECT_TRUE(D.ListeParServiceEtGenreNotation(LAilleurs, LAutreGenre).empty());
  const uint32_t LGenreVide = B.FGenresNotation->Ajouter({0, "Projet", "P", 0, false});
  EXPECT_TRUE(D.ListeParServiceEtGenreNotation(FService, LGenreVide).empty());
  EXPECT_THROW(Devoir(0, 0, 99), EExceptionReferencementInvalide);

  // The undefined mark for a missing assessment is no scale of 0.
  EXPECT_EQ(BitsNote(D.BaremeDuDevoir(0)), KNoteManquante);
  EXPECT_FALSE(D.BaremeDuDevoir(0) == 0.0);
  EXPECT_EQ(D.ServiceNotationDuDevoir(0), 0u);
  EXPECT_FALSE(D.EstVerrouille(0));

  // One make-up per assessment, on the scale of the assessment, whatever it becomes.
  TypeDevoirDeRattrapage LR;
  R.InitialiserArticle(LR);
  EXPECT_TRUE(LR == TypeDevoirDeRattrapage{});
  LR.NumeroDevoirInitial = LMilieu;
  LR.GenreRattrapage = GR_Devoir_Moyenne;
  const uint32_t LRattrapage = R.Ajouter(LR);
  EXPECT_THROW(R.Ajouter(LR), EExceptionCreationImpossible);
  EXPECT_EQ(R.ChercherParDevoirInitial(LMilieu), LRattrapage);
  EXPECT_EQ(R.ChercherParDevoirInitial(LTot), 0u);
  EXPECT_EQ(R.BaremeDuRattrapage(LRattrapage), 20.0);
  TypeDevoir LModifie = D.GetArticle(LMilieu);
  LModifie.Bareme = 40;
  D.Modifier(LMilieu, LModifie);
  EXPECT_EQ(R.BaremeDuRattrapage(LRattrapage), 40.0);
  EXPECT_EQ(BitsNote(R.BaremeDuRattrapage(99)), KNoteManquante);
  EXPECT_EQ(R.GenreDuRattrapage(LRattrapage), GR_Devoir_Moyenne);
  EXPECT_EQ(R.GenreDuRattrapage(99), GR_Devoir_Meilleure);
  EXPECT_EQ(R.DevoirInitialDuRattrapage(LRattrapage), LMilieu);
}

TEST_F(TDevoirs, PublicationSelonLHorloge) {
  const TDateTime LJour = EncoderDate(2026, 1, 15);
  const uint32_t N = Devoir(LJour);
  TypeDevoir L = D.GetArticle(N);
  L.DatePublication = LJour + 0.75;  // 18:00
  D.Modifier(N, L);
  struct TCas {
    TDateTime Maintenant;
    bool Publie;
  };
  for (const TCas& C : {TCas{LJour - 1 + 0.99, false}, TCas{LJour + 0.01, true}, TCas{LJour + 0.5, true}, TCas{LJour + 3, true}}) {
    FixerMaintenant(C.Maintenant);
    EXPECT_EQ(D.EstPublie(N), C.Publie) << C.Maintenant;
  }
  FixerMaintenant(LJour - 30);
  L.DatePublication = 0;
  D.Modifier(N, L);
  EXPECT_TRUE(D.EstPublie(N)) << "no publication date: published";
  EXPECT_FALSE(D.EstPublie(99));
}

// ---------------------------------------------------------------------------------------
// Settings of a service per period: annual, multi-year and imported calendars, a
// calendar-level relation and a period moved to another calendar.

struct TServicesPeriodes : ::testing::Test {
  TEnvironnementEssai E{{teRelationPeriodeNotationServiceNotation, teServiceNotation}};
  TBaseTablesEssai& B = E.Base();
  TXiRelationPeriodeNotationServiceNotation& T = *B.FServicesPeriode;
  const uint32_t FMatiere = Matiere(B, "Maths");
  const uint32_t CA = Calendrier(GC_CalendrierAnnuel, "Trimestres");
  const uint32_t CM = Calendrier(GC_CalendrierMultiAnnee, "Cycle");
  const uint32_t CI = Calendrier(GC_CalendrierImporte, "Import");
  const uint32_t PA1 = Periode(CA, "T1"), PA2 = Periode(CA, "T2"), PM = Periode(CM, "Année 1"), PI = Periode(CI, "S1");
  const uint32_t S = Service(), SCal = Service(), SVide = Service();

  uint32_t Calendrier(TypeGenreCalendrierNotation AGenre, const std::string& ALibelle) {
    return B.FCalendriersNotation->Ajouter({0, ALibelle, AGenre, 0, 0});
  }
  uint32_t Periode(uint32_t ACalendrier, const std::string& ALibelle) {
    TypePeriodeNotation L;
    L.Libelle = ALibelle;
    L.NumeroCalendrierNotation = ACalendrier;
    L.GenreCalendrierNotation = B.FCalendriersNotation->GenreCalendrier(ACalendrier);
    return B.FPeriodes->Ajouter(L);
  }
  uint32_t Service() {
    TypeServiceNotation L;
    B.FServicesNotation->InitialiserArticle(L);
    L.NumeroMatiere = FMatiere;
    return B.FServicesNotation->Ajouter(L);
  }
  uint32_t Relation(uint32_t AService, uint32_t APeriode, bool AActive = true, uint32_t ACalendrier = 0) {
    TypeRelationPeriodeNotationServiceNotation L;
    T.InitialiserArticle(L);
    L.NumeroServiceNotation = AService;
    L.NumeroPeriodeNotation = APeriode;
    L.NumeroCalendrierNotation = APeriode ? B.FPeriodes->CalendrierDePeriode(APeriode) : ACalendrier;
    L.PeriodeActive = AActive;
    return T.Ajouter(L);
  }
};

TEST_F(TServicesPeriodes, ParametresEtListes) {
  TypeRelationPeriodeNotationServiceNotation D;
  T.InitialiserArticle(D);
  EXPECT_TRUE(D.PeriodeActive && D.MoyenneParSousMatiere && !D.AvecBonus);
  EXPECT_EQ(D.CoefficientService + D.CoefficientNoteBasse + D.CoefficientNoteHaute, 3.0);
  EXPECT_EQ(D.Arrondi, PasDArrondi);

  const uint32_t R1 = Relation(S, PA1);
  const uint32_t R2 = Relation(S, PA2, false);
  const uint32_t RM = Relation(S, PM);
  const uint32_t RI = Relation(S, PI);
  Relation(SVide, PA1);
  const uint32_t RC = Relation(SCal, 0, true, CA);
  EXPECT_THROW(Relation(S, PA1), EExceptionCreationImpossible) << "one relation per period, calendar and service";
  EXPECT_THROW(Relation(0, PA1), EExceptionReferencementInvalide);

  // Finding relations and the settings of one period.
  EXPECT_EQ(T.ChercherRelation(PA1, S), R1);
  EXPECT_EQ(T.RelationDuCalendrier(CA, SCal), RC);
  EXPECT_EQ(T.RelationsDuService(S), (TNumeros{R1, R2, RM, RI}));
  EXPECT_TRUE(T.EstPeriodeActive(PA1, S));
  EXPECT_FALSE(T.EstPeriodeActive(PA2, S));
  EXPECT_FALSE(T.EstPeriodeActive(0, SCal)) << "a calendar-level relation has no active period";
  EXPECT_EQ(T.CoefficientNoteBasse(PA1, SCal), 1.0) << "no relation: weight 1";
  EXPECT_EQ(T.Arrondi(PA1, SCal), PasDArrondi);
  TypeRelationPeriodeNotationServiceNotation LR = T.GetArticle(RC);
  LR.Arrondi = DemiPointSuperieur;
  LR.MoyenneParSousMatiere = false;
  T.Modifier(RC, LR);
  EXPECT_EQ(T.ArrondiDuCalendrier(CA, SCal), DemiPointSuperieur);
  EXPECT_EQ(T.ArrondiDuCalendrier(CM, SCal), PasDArrondi);
  EXPECT_FALSE(T.SansMoyenneParSousMatiere(PA1, SCal)) << "missing: false";

  // Calendar-level only: [0], nothing active.
  EXPECT_EQ(T.PeriodesDuService(SCal), TNumeros{0});
  EXPECT_TRUE(T.PeriodesActivesDuService(SCal, TypeGenresCalendrierNotation::Tout()).empty());
  EXPECT_EQ(T.PeriodesSansCalendrierDuService(SCal), TNumeros{0});
  EXPECT_TRUE(T.PeriodesActivesSansCalendrierDuService(SCal).empty());

  // Multi-year periods are left out of PeriodesDuService, found by genre and make the
  // service multi-year.
  EXPECT_EQ(T.PeriodesDuService(S), (TNumeros{PA1, PA2, PI}));
  EXPECT_EQ(T.PeriodesDuServiceParGenre(S, {GC_CalendrierMultiAnnee}), TNumeros{PM});
  EXPECT_EQ(T.PeriodesMultiAnneesDuService(S), TNumeros{PM});
  EXPECT_TRUE(T.EstServiceMultiAnnee(S));
  EXPECT_FALSE(T.EstServiceMultiAnnee(SVide));
  EXPECT_FALSE(T.EstServiceMultiAnnee(99));
  EXPECT_EQ(T.PeriodesActivesDuService(S, TypeGenresCalendrierNotation::Tout()), (TNumeros{PA1, PM, PI}));
  EXPECT_EQ(T.PeriodesImporteesDuService(S), TNumeros{PI});
  EXPECT_EQ(T.PeriodesAvecCalendrierDuService(S), (TNumeros{PA1, PA2, PM, PI}));
  EXPECT_EQ(T.PeriodesActivesAvecCalendrierDuService(S), (TNumeros{PA1, PI}));
  EXPECT_EQ(T.RelationsDuServiceParGenreCalendrier(S, {GC_CalendrierImporte, GC_CalendrierMultiAnnee}), (TNumeros{RM, RI}));
  EXPECT_EQ(T.CalendriersDuService(S), (TNumeros{CA, CA, CM, CI}));

  // Services: a calendar may name one several times, a period never.
  EXPECT_EQ(T.ServicesDuCalendrier(CA), (TNumeros{S, S, SVide, SCal}));
  EXPECT_EQ(T.ServicesDeLaPeriode(PA1), (TNumeros{S, SVide}));
  EXPECT_EQ(T.ServicesActifsDeLaPeriode(PA2), TNumeros{});
  EXPECT_EQ(T.ServicesParGenrePeriode({GC_CalendrierMultiAnnee, GC_CalendrierImporte}), TNumeros{S});
  EXPECT_EQ(T.ServicesParGenrePeriode({GC_CalendrierAnnuel}), (TNumeros{S, SVide}));
}

TEST_F(TServicesPeriodes, PeriodeDeplaceeDansUnAutreCalendrier) {
  const uint32_t R = Relation(S, PA2);
  TypePeriodeNotation L = B.FPeriodes->GetArticle(PA2);
  L.NumeroCalendrierNotation = CI;
  B.FPeriodes->Modifier(PA2, L);
  EXPECT_EQ(T.ChercherRelation(PA2, S), 0u) << "the relation still names the old calendar";
  EXPECT_FALSE(T.EstPeriodeActive(PA2, S));
  EXPECT_EQ(T.CoefficientNoteHaute(PA2, S), 1.0);
  TypeRelationPeriodeNotationServiceNotation LR = T.GetArticle(R);
  LR.NumeroCalendrierNotation = CI;
  T.Modifier(R, LR);
  EXPECT_EQ(T.ChercherRelation(PA2, S), R);
  EXPECT_TRUE(T.EstPeriodeActive(PA2, S));
}

// ---------------------------------------------------------------------------------------
// Marks, appreciations and ECTS validations

TEST(Notes, EleveCourantEtAncienEleve) {
  TEnvironnementEssai E({teNoteDEleve, teNoteDeRattrapageDEleve, teAppreciation, teRelationEleveServiceNotation});
  TBaseTablesEssai& B = E.Base();
  TypeEleve LE;
  B.FEleves->InitialiserArticle(LE);
  LE.Nom = "Dupont";
  const uint32_t LEleve = B.FEleves->Ajouter(LE);
  LE.Nom = "Durand";
  const uint32_t LAutre = B.FEleves->Ajouter(LE);
  const uint32_t LAncien = B.FElevesHistoriques->Ajouter({0, "Ancien", "", "", 0, {}});
  const uint32_t LMatiere = Matiere(B, "Maths");
  TypeServiceNotation LS;
  B.FServicesNotation->InitialiserArticle(LS);
  LS.NumeroMatiere = LMatiere;
  const uint32_t S = B.FServicesNotation->Ajouter(LS);
  const uint32_t G = B.FGenresNotation->Ajouter({0, "Contrôle", "C", 0, true});
  TypeDevoir LD;
  B.FDevoirs->InitialiserArticle(LD);
  LD.NumeroServiceNotation = S;
  LD.NumeroGenreNotation = G;
  const uint32_t D = B.FDevoirs->Ajouter(LD);

  TXiNoteDEleve& N = *B.FNotes;
  TypeNoteDEleve LDefaut;
  N.InitialiserArticle(LDefaut);
  EXPECT_TRUE(LDefaut == TypeNoteDEleve{}) << "current student, mark 0";
  const uint32_t N1 = N.Ajouter({0, 14.5, LAutre, TH_Eleve, D});
  const uint32_t N2 = N.Ajouter({0, 12, LAncien, TH_EleveHistorique, D});
  const uint32_t N3 = N.Ajouter({0, 8, LEleve, TH_Eleve, D});
  EXPECT_THROW(N.Ajouter({0, 9, LEleve, TH_Eleve, D}), EExceptionCreationImpossible) << "one mark per student";
  EXPECT_THROW(N.Ajouter({0, 9, 99, TH_Eleve, D}), EExceptionReferencementInvalide);
  EXPECT_THROW(N.Ajouter({0, 9, LAncien, TH_Eleve, 0}), EExceptionReferencementInvalide);

  EXPECT_EQ(N.NoteDe(D, LAncien, TH_EleveHistorique), N2);
  EXPECT_EQ(N.NoteDe(D, LAncien, TH_Eleve), LAncien == LEleve ? N3 : 0u);
  EXPECT_EQ(N.NoteDeLEleveCourant(D, LEleve), N3);
  EXPECT_EQ(N.NotesDuDevoir(D), (TNumeros{N3, N2, N1})) << "by student number, then genre";
  EXPECT_EQ(N.ElevesNotesDuDevoir(D), (TNumeros{LEleve, LAutre})) << "former students left out";
  EXPECT_EQ(N.ValeurNote(D, LAutre, TH_Eleve), 14.5);
  EXPECT_EQ(BitsNote(N.ValeurNote(D, LAutre, TH_EleveHistorique)), KNoteManquante);
  EXPECT_EQ(BitsNote(N.ValeurNote(99, LEleve, TH_Eleve)), KNoteManquante);
  EXPECT_THROW(B.FElevesHistoriques->Supprimer(TNumeros{LAncien}), EExceptionReferencementArticleSurSuppression);

  // Make-up marks follow the same design.
  TypeDevoirDeRattrapage LR;
  B.FRattrapages->InitialiserArticle(LR);
  LR.NumeroDevoirInitial = D;
  const uint32_t R = B.FRattrapages->Ajouter(LR);
  B.FNotesRattrapage->Ajouter({0, 11, LAncien, TH_EleveHistorique, R});
  EXPECT_THROW(B.FNotesRattrapage->Ajouter({0, 13, LAncien, TH_EleveHistorique, R}), EExceptionCreationImpossible);

  // Appreciations: one per student, service, period and calendar.
  TXiAppreciation& A = *B.FAppreciations;
  const uint32_t C = B.FCalendriersNotation->Ajouter({0, "Semestres", GC_CalendrierAnnuel, 0, 0});
  TypePeriodeNotation LP;
  LP.Libelle = "S1";
  LP.NumeroCalendrierNotation = C;
  const uint32_t P = B.FPeriodes->Ajouter(LP);
  const uint32_t A1 = A.Ajouter({0, LEleve, S, P, C, "Bien"});
  const uint32_t A2 = A.Ajouter({0, LAutre, S, P, C, ""});
  const uint32_t A3 = A.Ajouter({0, LEleve, S, 0, 0, "Année"});
  EXPECT_THROW(A.Ajouter({0, LEleve, S, P, C, "Autre"}), EExceptionCreationImpossible);
  EXPECT_EQ(A.AppreciationDe(LEleve, S, P, C), A1);
  EXPECT_EQ(A.AppreciationDe(LEleve, S, P, 0), 0u);
  EXPECT_EQ(A.AppreciationsDeLEleve(LEleve), (TNumeros{A3, A1}));
  EXPECT_EQ(A.AppreciationsDuCalendrier(C), (TNumeros{A1, A2}));
  EXPECT_EQ(A.AppreciationsDesServicesSurPeriode(TNumeros{S, 99, S}, P), (TNumeros{A1, A2, A1, A2}));
  EXPECT_TRUE(A.EstAppreciationVide(A.GetArticle(A2)));
  EXPECT_FALSE(A.EstAppreciationVide(A.GetArticle(A1)));
  EXPECT_TRUE(A.ServiceAAppreciationSurPeriode(S, P));

  // Per-student data of a service in a period.
  TypeRelationPeriodeNotationServiceNotation LSP;
  B.FServicesPeriode->InitialiserArticle(LSP);
  LSP.NumeroServiceNotation = S;
  LSP.NumeroPeriodeNotation = P;
  LSP.NumeroCalendrierNotation = C;
  const uint32_t SP = B.FServicesPeriode->Ajouter(LSP);
  TypeRelationEleveServiceNotation LES;
  B.FElevesService->InitialiserArticle(LES);
  EXPECT_TRUE(LES == TypeRelationEleveServiceNotation{});
  LES.NumeroEleve = LAncien;
  LES.GenreEleveHistorique = TH_EleveHistorique;
  LES.NumeroRelationPeriodeService = SP;
  LES.EvolutionMoyenne = EM_EnHausse;
  B.FElevesService->Ajouter(LES);
  EXPECT_THROW(B.FElevesService->Ajouter(LES), EExceptionCreationImpossible);
}

TEST(ValidationsECTS, DeuxArticlesIntegresParLOrigine) {
  TEnvironnementEssai E({teValidationECTS});
  TXiValidationECTS& V = *E.Base().FValidationsECTS;
  TypeValidationECTS D;
  V.InitialiserArticle(D);
  EXPECT_TRUE(D == (TypeValidationECTS{0, OCVE_ArticleSupplementaire, "", "", false, false}));

  EXPECT_EQ(V.ValidationValideParDefaut(), 0u);
  const uint32_t LValide = V.Ajouter({0, OCVE_ValideParDefaut, "Validé", "Passed", true, true});
  const uint32_t LRefuse = V.Ajouter({0, OCVE_NonValideParDefaut, "Non validé", "Failed", false, false});
  D.Libelle = "Compensé";
  const uint32_t LCompense = V.Ajouter(D);
  D.Libelle = "Ajourné";
  const uint32_t LAjourne = V.Ajouter(D);
  EXPECT_THROW(V.Ajouter({0, OCVE_ValideParDefaut, "Validé bis", "", false, true}), EExceptionCreationImpossible)
      << "one built-in of each origin";
  EXPECT_THROW(V.Ajouter(D), EExceptionCreationImpossible) << "distinct labels";

  EXPECT_EQ(V.ValidationValideParDefaut(), LValide);
  EXPECT_EQ(V.ValidationNonValideParDefaut(), LRefuse);
  EXPECT_EQ(V.ValidationDOrigine(OCVE_ArticleSupplementaire), 0u) << "additional validations are not in the index";
  EXPECT_EQ(V.ValidationDeLibelle("Compensé"), LCompense);
  EXPECT_TRUE(V.AvecDateDe(LValide));
  EXPECT_FALSE(V.AvecDateDe(99));

  struct TCas {
    uint32_t Numero;
    bool Supprimable;
  };
  for (const TCas& C : {TCas{LValide, false}, TCas{LRefuse, false}, TCas{LCompense, true}, TCas{LAjourne, true}, TCas{99, false}})
    EXPECT_EQ(V.PeutSupprimerArticle(C.Numero), C.Supprimable) << C.Numero;
  EXPECT_TRUE(V.PeutModifierArticle(LValide));
}

}  // namespace
}  // namespace qv::essai_tables
