#include "base/serveur/GestionDerniereOperationCours.h"

#include <array>
#include <typeindex>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_DisponibiliteCours.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationFamille.h"

namespace qv {

namespace {

using TypeCallback = TypeCallbackNotificationXi;

// The labels by ordinal; the empty ones (no operation, placeable, not placeable) read as unknown.
constexpr std::array<const char*, 97> KIntitulesOperations = {
    "", "Traitement inconnu (%x)", "Changement de version", "Création", "Duplication", "Modification",
    "Modification de la pondération avant apport", "Modification de la pondération T2", "Modification du type",
    "Fractionnement", "Modification des droits d'accès", "Modification du mémo", "Modification de la matière",
    "Modification de la durée", "Placement / Déplacement", "Modification de la mobilité",
    "Modification de l'effectif", "Modification du n° de groupe", "Génération du n° de groupe",
    "Modification du statut de la place", "Modification du site", "Dépositionnement", "Verrouillage même place",
    "Déverrouillage", "", "", "Verrouillage placé", "Suppression", "Compactage", "Ajout de ressources",
    "Remplacement de ressources", "Retrait de ressources", "Modification de la présence des ressources",
    "Placement automatique", "Résolution d'échecs", "Modification de la période",
    "Modifications liées à la vérification de la base", "Modification des indisponibilités et voeux",
    "Modification de la période des ressources", "Recherche de cours permutables",
    "Modification de l'export vers TORVELD", "Placer et aménager", "Modification du respect des pauses",
    "Modification Cours Oblig.", "Modification des cursus associés", "Affectation automatique des salles",
    "Permutation de cours", "Fusion du cours sous un cours père", "Modification de la famille",
    "Modification du premier jour de la base", "Remplacement de ressources et Placement",
    "Création pour réservation de salle", "Rattraper les séances d'une annulation",
    "Rétablir les séances d'une annulation", "Modification de la pondération après apport",
    "Transformation de cours fils en cours simple", "Création d'un oral", "Transformation en oral",
    "Création à partir d'une duplication de promotion", "Mise à jour des informations de compactage",
    "Reduction du nombre de semaine de la base", "Conversion Grille horaire", "Ajout d'un enseignant",
    "Ajout d'une promotion", "Ajout d'un TD", "Ajout d'une option", "Ajout d'un regroupement", "Ajout d'une salle",
    "Remplacement de l'enseignant", "Remplacement de la promotion", "Remplacement du TD", "Remplacement de l'option",
    "Remplacement du regroupement", "Remplacement de la salle", "Retrait d'enseignant", "Retrait de promotion",
    "Retrait de TD", "Retrait d'option", "Retrait de regroupement", "Retrait de salle",
    "Modification de la présence de l'enseignant", "Modification de la présence de la promotion",
    "Modification de la présence du TD", "Modification de la présence de l'option",
    "Modification de la présence du regroupement", "Modification de la présence de la salle",
    "Remplacement de l'enseignant et déplacement du cours", "Remplacement de la promotion et déplacement du cours",
    "Remplacement du TD et déplacement du cours", "Remplacement de l'option et déplacement du cours",
    "Remplacement du regroupement et déplacement du cours", "Remplacement de la salle et déplacement du cours",
    "Modification de la référence du cours", "Ajout de salle dans le cours après recherche de salle libre",
    "Modification du champ co-enseignement", "Creation multiple", "ModificationReferenceExterne"};

// Rows by operation name, columns in the order of TypeGenreRessource.
struct TypeLigneOperationRessource {
  const char* Nom;
  std::array<TypeOperationUtilisateur, 6> Operations;
};
constexpr std::array<TypeLigneOperationRessource, 5> KOperationsParGenreRessource = {{
    {"Ajout",
     {TO_CoursAjoutProfesseur, TO_CoursAjoutGroupe, TO_CoursAjoutClasse, TO_CoursAjoutTD, TO_CoursAjoutOption,
      TO_CoursAjoutSalle}},
    {"Remplacement",
     {TO_CoursRemplacementProfesseur, TO_CoursRemplacementGroupe, TO_CoursRemplacementClasse, TO_CoursRemplacementTD,
      TO_CoursRemplacementOption, TO_CoursRemplacementSalle}},
    {"Suppression",
     {TO_CoursRetraitProfesseur, TO_CoursRetraitGroupe, TO_CoursRetraitClasse, TO_CoursRetraitTD,
      TO_CoursRetraitOption, TO_CoursRetraitSalle}},
    {"Periode",
     {TO_CoursPeriodeProfesseur, TO_CoursPeriodeGroupe, TO_CoursPeriodeClasse, TO_CoursPeriodeTD,
      TO_CoursPeriodeOption, TO_CoursPeriodeSalle}},
    {"RemplacementEtPlacement",
     {TO_CoursRemplacementProfesseurEtPlacement, TO_CoursRemplacementGroupeEtPlacement,
      TO_CoursRemplacementClasseEtPlacement, TO_CoursRemplacementTDEtPlacement, TO_CoursRemplacementOptionEtPlacement,
      TO_CoursRemplacementSalleEtPlacement}},
}};

bool RelaieCours(uint8_t AGenre) { return AGenre == KApresCreation || AGenre == KApresModification || AGenre == KAvantSuppression; }

// A field of a record read by its description, when the table has it with that size.
template <class T>
bool LireChamp(const TXiClientServeur_& ATable, const void* AArticle, const char* ANom, T& AValeur) {
  const TInfoChamp* L = ATable.InfosChamps().GetInfoChamp(ANom);
  if (!L || L->Size() != static_cast<int32_t>(sizeof(T))) return false;
  std::memcpy(&AValeur, static_cast<const uint8_t*>(AArticle) + L->Offset(), sizeof(T));
  return true;
}

}  // namespace

TGestionDerniereOperationCours::TGestionDerniereOperationCours(TBaseXiQV& ABaseXiQV, bool AClient,
                                                               TRef<IConsultationEtatModeExclusif> AConsultationEtatModeExclusif)
    : FBaseXiQV(ABaseXiQV),
      FBaseXi(ABaseXiQV),
      FEstClient(AClient),
      FConsultationEtatModeExclusif(std::move(AConsultationEtatModeExclusif)) {}

template <class F>
void TGestionDerniereOperationCours::PourChaqueTable(F AAction) {
  AAction(TypeCallback::De<&TGestionDerniereOperationCours::SurCours>(this), FBaseXi.Table<TXiCours>());
  AAction(TypeCallback::De<&TGestionDerniereOperationCours::SurRelationCours>(this), FBaseXi.Table<TXiRelationCours>());
  AAction(TypeCallback::De<&TGestionDerniereOperationCours::SurDisponibiliteCours>(this),
          FBaseXi.Table<TXiDisponibiliteCours>());
  AAction(TypeCallback::De<&TGestionDerniereOperationCours::SurRelationFamille>(this), FBaseXi.Table<TXiRelationFamille>());
}

void TGestionDerniereOperationCours::AfterConstruction() {
  TObjet::AfterConstruction();
  FBaseXi.EnregistrerObjet(std::type_index(typeid(TGestionDerniereOperationCours)), this, true);
  PourChaqueTable([&](TypeCallback C, TXiClientServeur_* T) {
    if (T) FBaseXi.Publisher().Abonner(C, T);
  });
}

TGestionDerniereOperationCours::~TGestionDerniereOperationCours() {
  PourChaqueTable([&](TypeCallback C, TXiClientServeur_* T) {
    if (T) FBaseXi.Publisher().Desabonner(C, T);
  });
}

TGestionDerniereOperationCours* TGestionDerniereOperationCours::DeLaBase(const TBaseXi& ABaseXi) {
  return ABaseXi.ObjetsParClasse().Get<TGestionDerniereOperationCours>(true);
}

void TGestionDerniereOperationCours::Activer(TBaseXi& ABaseXi, bool AActive) {
  if (TGestionDerniereOperationCours* L = DeLaBase(ABaseXi)) L->GererActivation(AActive);
}

void TGestionDerniereOperationCours::GererActivation(bool AActive) {
  if (AActive)
    --FNbDesactivations;
  else
    ++FNbDesactivations;
}

bool TGestionDerniereOperationCours::EstActif() const {
  if (FNbDesactivations != 0) return false;
  return !FEstClient || (FConsultationEtatModeExclusif && FConsultationEtatModeExclusif->GetModeExclusifClient());
}

void TGestionDerniereOperationCours::NotifierChangementCoursIndirect(uint32_t ANumeroCours) {
  if (!FInfoOperation) return;
  TXiCours* LCours = FBaseXi.Table<TXiCours>();
  TypeCours LArticle;
  if (LCours && LCours->LireArticle(ANumeroCours, LArticle)) LCours->Modifier(ANumeroCours, LArticle);
}

void TGestionDerniereOperationCours::SurCours(const TypeOperationXi& AOperation) {
  if (!FInfoOperation || (AOperation.Genre != KAvantCreation && AOperation.Genre != KAvantModification)) return;
  for (const void* A : AOperation.Articles) {
    if (!EstActif()) return;
    // The record about to be stored: the stamp is stored and published with the change.
    auto* LCours = static_cast<TypeCours*>(const_cast<void*>(A));
    LCours->DateModif = Maintenant();
    LCours->DernierModifiant = FInfoOperation->FModifiant;
    LCours->DerniereModif = static_cast<uint32_t>(FInfoOperation->FOperation);
  }
}

template <class FCours>
void TGestionDerniereOperationCours::SurIndirect(const TypeOperationXi& AOperation, FCours ACoursDe) {
  if (!FInfoOperation || !RelaieCours(AOperation.Genre) || !AOperation.Table) return;
  TBufferTmpXi LArticle(*AOperation.Table);
  for (const uint32_t N : AOperation.Numeros) {
    if (!EstActif()) return;
    // An article already gone is skipped.
    if (!AOperation.Table->LireArticle(N, LArticle.Get())) continue;
    if (const uint32_t LCours = ACoursDe(*AOperation.Table, LArticle.Get())) NotifierChangementCoursIndirect(LCours);
  }
}

void TGestionDerniereOperationCours::SurRelationCours(const TypeOperationXi& AOperation) {
  SurIndirect(AOperation, [](const TXiClientServeur_&, const void* A) { return static_cast<const TypeRelationCours*>(A)->NumeroCours; });
}

void TGestionDerniereOperationCours::SurDisponibiliteCours(const TypeOperationXi& AOperation) {
  SurIndirect(AOperation,
              [](const TXiClientServeur_&, const void* A) { return static_cast<const TypeDisponibiliteCours*>(A)->NumeroCours; });
}

// The family links are read by their field descriptions: a link of another genre than
// courses names no course.
void TGestionDerniereOperationCours::SurRelationFamille(const TypeOperationXi& AOperation) {
  SurIndirect(AOperation, [](const TXiClientServeur_& T, const void* A) -> uint32_t {
    uint8_t LGenre = 0;
    uint32_t LElement = 0;
    if (!LireChamp(T, A, "GenreFamille", LGenre) || LGenre != GF_Cours) return 0;
    return LireChamp(T, A, "NumeroElement", LElement) ? LElement : 0;
  });
}

TInfoOperationCours* TOperationUtilisateur::CreerInfoOperationCours(TBaseXi& ABaseXiQV, TypeOperationUtilisateur AOperation,
                                                                   const TypeModifiant& AModifiant) {
  TGestionDerniereOperationCours* L = TGestionDerniereOperationCours::DeLaBase(ABaseXiQV);
  if (!L || L->InfoOperation()) return nullptr;
  auto* LInfo = Creer<TInfoOperationCours>(AOperation, AModifiant);
  L->SetInfoOperation(LInfo);
  return LInfo;
}

TInfoOperationCours* TOperationUtilisateur::CreerInfoOperationCoursUtilisateurConnecte(TBaseXiQV& ABaseXiQV,
                                                                                      TypeOperationUtilisateur AOperation) {
  return CreerInfoOperationCours(
      ABaseXiQV, AOperation, TypeModifiant::Create(dmUtilisateur, CopieConnecteeOuAucune(ABaseXiQV.Table<TXiCopieUtilisateur>())));
}

void TOperationUtilisateur::DetruireInfoOperationCours(TBaseXi& ABaseXiQV, TInfoOperationCours*& AInfoOperation) {
  if (!AInfoOperation) return;
  if (TGestionDerniereOperationCours* L = TGestionDerniereOperationCours::DeLaBase(ABaseXiQV)) L->SetInfoOperation(nullptr);
  TObjet::Liberer(std::exchange(AInfoOperation, nullptr));
}

std::string TOperationUtilisateur::IntituleOperation(TypeOperationUtilisateur ATypeOperation) {
  const auto LIndice = static_cast<size_t>(ATypeOperation);
  if (LIndice < KIntitulesOperations.size() && *KIntitulesOperations[LIndice]) return KIntitulesOperations[LIndice];
  return KIntitulesOperations[TO_OperationInconnu];
}

TypeOperationUtilisateur TOperationUtilisateur::GetTypeOperationSelonGenreRessource(const std::string& ANomOperation,
                                                                                   TypeGenreRessource AGenreRessource) {
  const auto LColonne = static_cast<size_t>(AGenreRessource);
  for (const TypeLigneOperationRessource& L : KOperationsParGenreRessource)
    if (ANomOperation == L.Nom && LColonne < L.Operations.size()) return L.Operations[LColonne];
  return TO_OperationInconnu;
}

}  // namespace qv
