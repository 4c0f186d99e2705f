#include "base/parametres/ParametresConfiguration.h"

#include <filesystem>

#include "base/parametres/EnvironnementParametres.h"
#include "base/parametres/ParametresDecritsImpl.h"

namespace qv {

template class TParametresDecrits<TypeValeursConfiguration>;

namespace {

std::string IndicatifSMS(TypePaysDistribution APays) {
  switch (APays) {
    case ITALIE: return "39";
    case ANGLETERRE: return "44";
    case USA: return "1";
    default: return "33";
  }
}

std::string SansBlancsFinaux(std::string ATexte) {
  while (!ATexte.empty() && (ATexte.back() == ' ' || ATexte.back() == '\t')) ATexte.pop_back();
  return ATexte;
}

}  // namespace

std::string NomFichierHTMLParDefaut(const std::string& ANomFichierBase) {
  // Names written on Windows keep their "\" separators.
  std::string LNom = ANomFichierBase.substr(ANomFichierBase.find_last_of("/\\") + 1);
  if (const size_t LPoint = LNom.rfind('.'); LPoint != std::string::npos) LNom.resize(LPoint);
  return DossierDonneesServeur() + "/Dossier_HTML/" + SansBlancsFinaux(LNom) + "/index.htm";
}

void TParametresConfiguration::Reinitialiser() {
  const TypePaysDistribution C = PaysDistribution(Extensions());
  TypeValeursConfiguration& V = FValeurs;
  V.LienSelonElevesAutresClasses = V.ModulesEtCursusActives = V.SuiviModificationPageHTML = V.CFAActive = false;
  V.NomEtablissementSPR.clear();
  V.JoursConservationJournaux = 5;
  V.ConserverTrace = C == ITALIE;
  V.AbsenceOuverte = true;
  V.GestionParEleves = V.GestionDesStages = V.GestionDesAlternances = V.GestionDesParents = true;
  V.GestionEffectif = false;
  V.IndicatifSMSDefaut = IndicatifSMS(C);
  V.DeviseCoutHoraire = DCH_Euro;
  V.NomFichierHTML = NomFichierHTMLParDefaut(PersistanceParametres() ? PersistanceParametres()->NomFichierBase() : "");
  V.GenreLibelleGrille = glg_Horaire;
  V.TailleMaximalePieceJointe = 5000;
  V.GestionEchelleNotation = C != ITALIE;
  V.MessageAlerteSondageEtudiant = "Donnez votre avis sur les enseignements";
  V.EchelleNotationEquivalenceNote = V.EchelleNotationAvecFx = V.GenererRapportImport = true;
  V.EchelleNotationRattrapagePourcent = true;
  V.RetardDuree = 5;
  V.PrefixeReferenceCours = "Ref. QV";
  V.CompteurReferenceCours = 1;
  V.DefinitionService = TDS_MemeMatiereMemesPublicsPeuImporteProf;
  V.DefinitionServiceAvecGestionPublicOccasionnel = false;
  V.DeduireAbsentsEtDispensesDeLEffectif = V.DeduireStagiairesDeLEffectif = true;
  V.ExecutionsQCMCorrigeesAvant2020_0_3 = false;
}

int32_t TParametresConfiguration::ModeStagesEtAlternances() const {
  return (FValeurs.GestionDesStages ? 1 : 0) + (FValeurs.GestionDesAlternances ? 2 : 0);
}

std::string TParametresConfiguration::LibelleSelonStagesEtAlternances(const std::string& ALibelleStage,
                                                                      const std::string& ALibelleAlternance,
                                                                      const std::string& ALibelleLesDeux) const {
  if (!FValeurs.GestionDesAlternances) return ALibelleStage;
  return FValeurs.GestionDesStages ? ALibelleLesDeux : ALibelleAlternance;
}

}  // namespace qv
