#include "base/tables/TableQV_AutorisationProfesseur.h"

QV_TABLE_QV_INSTANCE(qv::TypeAutorisationProfesseur)

namespace qv {

using T = TypeAutorisationProfesseur;

TXiAutorisationProfesseur_Base::TXiAutorisationProfesseur_Base() {
  DeclarerIndex({IndexUnique<T>({"Libelle"}),
                 IndexSelonMode<T>({"OrigineCreation"}, [this](const T& R) { return ModeIndexOrigineCreation(R); })});
}

TXiAutorisationProfesseur::TXiAutorisationProfesseur() = default;

TypeModeIndexation TXiAutorisationProfesseur::ModeIndexOrigineCreation(const T& ARecord) const {
  return ARecord.OrigineCreation == OCAPr_Pre_Profil1 ? modeUnique : modeNonIndexe;
}

// The web space opens with what a teacher needs day to day; the desktop client grants nothing.
void TXiAutorisationProfesseur::InitialiserArticle(T& ARecord) const {
  TXiAutorisationProfesseur_Base::InitialiserArticle(ARecord);
  ARecord.OrigineCreation = OCAPr_Utilisateur;
  ARecord.Autorisations[MCP_QV] = {};
  TypeRubriqueAutorisationProfesseur& Z = ARecord.Autorisations[MCP_Zud];
  Z = {};
  Z.Acces = true;
  Z.Accueil.Afficher = true;
  Z.Cours.AutoriserEDTICal = Z.Cours.ConsulterRecapitulatifCours = Z.Cours.ConsulterCoursAnnules =
      Z.Cours.AutoriserSaisieOraux = true;
  Z.Cours.LimiterSaisieIndisponibilitesNombreSemaines = 2;
  Z.Enseignements.SaisirProgressions = Z.Enseignements.AutoriserConsultationEvaluations = true;
  // Megabytes, the unit in which the web space states its upload limits.
  Z.Enseignements.TailleMaxPieceJointe = 40;
  Z.InfoPerso.ModifierInfosPerso = true;
  auto& N = Z.Notation;
  N.CreerSousServices = N.ModifierParametresCalculMoyenne = N.CreerDevoirs = N.SaisieNotes = N.ConsulterReleveDeNotes =
      N.ConsulterBulletin = N.SaisieAppreciation = N.ConsulterResultats = N.ConsulterSuivPluriannuel =
          N.AfficherTousLesServices = true;
  auto& A = Z.Absence;
  A.AutoriserSaisie = A.AutoriserSaisieAbsences = A.AutoriserSaisieRetards = A.AutoriserSaisieDispenses =
      A.LimiterSaisieJoursPrecedents = A.ConsulterReleveAbsences = A.AutoriserSaisieSurAbsenceSecretaire = true;
  A.NombreLimiteJoursPrecedents = 3;
  auto& R = Z.Autre;
  R.EDTEtRecapClasses = R.TrombinoscopeClasses = R.EDTEtRecapEleves = R.ListeEleves = R.EDTSalles =
      R.AccederLimiteClassesElevesConcernes = true;
  Z.Communication.ConsulterInfosSondages = Z.Communication.SaisirInfosSondages = true;
}

uint32_t TXiAutorisationProfesseur::NumeroParOrigineCreation(TypeOrigineCreationAutorisationProfesseur AOrigine) const {
  const T LCle = Cle(&T::OrigineCreation, AOrigine);
  if (ModeIndexOrigineCreation(LCle) != modeUnique) return 0;
  return Index(2).NumeroDeCle(LCle, 0);
}

bool TXiAutorisationProfesseur::EstProfilUtilisateur(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->OrigineCreation != OCAPr_Pre_Profil1;
}

}  // namespace qv
