#include "base/stored/ZudParametresQV.h"

#include <algorithm>
#include <array>

#include "admin/sauvegardes/ParametresSauvegardeArchivage.h"
#include "base/parametres/ParametresCompetences.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresIndispoParDefaut.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresLibelleSequence.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresProprietes.h"
#include "base/parametres/ParametresSite.h"
#include "base/parametres/ParametresStatutProfesseur.h"
#include "base/parametres/ParametresTemps.h"
#include "base/planning/BaseXiQV.h"
#include "core/base/Formater.h"
#include "model/basefiles/ResultatsFichierBase.h"

namespace qv {

TZudDonneeParametresBaseQV::TZudDonneeParametresBaseQV(TRef<IInfosZurUriz> AInfosZurUriz)
    : TZudDonneeParametresBase(std::move(AInfosZurUriz)) {
  SetVersion({7, 0, 0, 0});
}

void TZudParametresBaseQV::Ecrire(IFormatter& AFormateur) {
  EcrireEntete(AFormateur);
  Parametres()->SerialiserRollback(AFormateur);
}

void TZudParametresBaseQV::Lire(IFormatter& AFormateur) {
  LireEntete(AFormateur);
  Parametres()->DeserialiserRollback(AFormateur);
}

TypeVersion TZudParametresBaseQV::VersionLue() const {
  return TypeVersion::Create(FZurUriz ? FZurUriz->VersionBase() : TypeVersion{}, 3);
}

TypeVersion TZudParametresBaseQV::VersionProgramme() const {
  return TypeVersion::Create(FZurUriz ? FZurUriz->VersionProduit() : TypeVersion{}, 3);
}

TBaseXiQV* TZudParametresBaseQV::BaseXiQV() const {
  return FZurUriz ? dynamic_cast<TBaseXiQV*>(FZurUriz->BaseXi()) : nullptr;
}

void TCustomZudParametresSauvegardeArchivage::Ecrire(IFormatter& AFormateur) {
  EcrireEntete(AFormateur);
  Parametres()->Serialiser(AFormateur);
}

void TCustomZudParametresSauvegardeArchivage::Lire(IFormatter& AFormateur) {
  LireEntete(AFormateur);
  Parametres()->DeserialiserPersistance(AFormateur);
}

#define QV_ZUD_PARAMETRES_QV_NOM(NOM, PARAMETRES, NOM_STOCKE) \
  NOM::NOM(TZurUrizTrans* ABase, PARAMETRES* AParametres) : TParentZud(ABase, NOM_STOCKE, AParametres) {}
#define QV_ZUD_PARAMETRES_QV_BLOC_NOM(NOM, PARAMETRES, NOM_STOCKE) \
  QV_ZUD_PARAMETRES_QV_NOM(NOM, PARAMETRES, NOM_STOCKE)            \
  PARAMETRES& NOM::P() const { return *static_cast<PARAMETRES*>(Parametres()); }

QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresConfiguration, TParametresConfiguration, "CFG")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresCompetences, TParametresCompetences, "Competences")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresIndispoParDefaut, TParametresIndispoParDefaut, "INDISPO")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresModificationTraduction, TParametresModificationTraduction, "ModifTraduction")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresNotation, TParametresNotation, "Notation")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresProprietes, TParametresProprietes, "PROPRIETES")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresArchivage, TParametresArchivage, "PRMARCHV")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresSauvegarde, TParametresSauvegarde, "PRMSAUV")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresSauvegardeMonoposte, TParametresSauvegardeMonoposte, "PRMSAUVMONO")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresStatutProfesseur, TParametresStatutProfesseur, "STPR")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresTemps, TParametresTemps, "TPS")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresLibelleHeure, TParametresLibelleHeure, "LIBH")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresDemiPension, TParametresDemiPension, "DP")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresLibelleSequence, TParametresLibelleSequence, "LIBS")
QV_ZUD_PARAMETRES_QV_BLOC_NOM(TZudParametresSite, TParametresSite, "SIT")

namespace {

using fichierbase::Erreur;

bool Avant(const TypeVersion& AVersion, std::initializer_list<uint32_t> ASeuil) {
  return AVersion < TypeVersion::Create(ASeuil);
}

// An enumeration read as a 4-byte ordinal: outside its type the read fails.
template <class E>
E LireEnumeration(IFormatter& F) {
  const int32_t L = F.LireInteger();
  if (L < 0 || static_cast<size_t>(L) >= NbValeurs<E>())
    throw EExceptionLectureFichier(Erreur(Formater("Valeur %d hors de l'énumération %s", {L, InfoType<E>().Nom})));
  return static_cast<E>(L);
}
template <class E>
void EcrireEnumeration(IFormatter& F, E A) {
  F.EcrireInteger(static_cast<int32_t>(A));
}

// A count of entries of at least ATailleEntree bytes each: never more than AMaximum nor than
// the bytes left.
void VerifierNombre(IFormatter& F, int64_t ANombre, int64_t AMaximum, int64_t ATailleEntree, const char* AQuoi) {
  if (ANombre < 0 || ANombre > AMaximum || ANombre * ATailleEntree > F.GetStream().Restant())
    throw EExceptionLectureFichier(Erreur(Formater("Nombre de %s incorrect : %d", {AQuoi, ANombre})));
}

std::string ChiffresSeulement(const std::string& A) {
  std::string L;
  std::copy_if(A.begin(), A.end(), std::back_inserter(L), [](char C) { return C >= '0' && C <= '9'; });
  return L;
}

// The smallest entry of the hour and sequence labels: an empty string and four Booleans.
constexpr int64_t KTailleLibelleMinimale = 4 + 4;

}  // namespace

// ---- "CFG"

// Written in the layout of the base's version, as it is read back.
void TZudParametresConfiguration::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeVersion LVersion = VersionLue();
  const bool LAvant2020_0_3 = Avant(LVersion, {2020, 0, 3});
  const bool LAvant2021 = Avant(LVersion, {2021, 0, 0});
  const bool LAvant2022 = Avant(LVersion, {2022, 0, 0});
  const bool LAvant2023 = Avant(LVersion, {2023, 0, 0});
  const TypeValeursConfiguration& V = P().Valeurs();
  F.EcrireBoolean(V.LienSelonElevesAutresClasses);
  F.EcrireBoolean(V.ModulesEtCursusActives);
  F.EcrireBoolean(V.SuiviModificationPageHTML);
  F.EcrireBoolean(V.CFAActive);
  F.EcrireString(V.NomFichierHTML);
  F.EcrireBoolean(V.GestionParEleves);
  F.EcrireBoolean(V.GestionEffectif);
  F.EcrireBoolean(V.ConserverTrace);
  F.EcrireCardinal(V.JoursConservationJournaux);
  // The trainers' dates are not kept by the set: written empty.
  F.EcrireInteger(0);
  F.EcrireInteger(0);
  F.EcrireString(V.IndicatifSMSDefaut);
  F.EcrireBoolean(true);  // BaseConsultable
  F.EcrireBoolean(V.GestionDesStages);
  EcrireEnumeration(F, V.DeviseCoutHoraire);
  EcrireEnumeration(F, V.GenreLibelleGrille);
  F.EcrireInteger(V.TailleMaximalePieceJointe);
  F.EcrireBoolean(V.GestionDesParents);
  F.EcrireBoolean(V.AbsenceOuverte);
  F.EcrireBoolean(V.GestionEchelleNotation);
  F.EcrireBoolean(V.EchelleNotationEquivalenceNote);
  F.EcrireBoolean(V.EchelleNotationAvecFx);
  if (LAvant2021) F.EcrireBoolean(false);
  F.EcrireString(V.MessageAlerteSondageEtudiant);
  F.EcrireBoolean(V.GenererRapportImport);
  F.EcrireBoolean(V.EchelleNotationRattrapagePourcent);
  F.EcrireInteger(V.RetardDuree);
  EcrireEnumeration(F, V.DefinitionService);
  if (LAvant2021) F.EcrireInteger(0);
  if (LAvant2022) F.EcrireBoolean(false);
  F.EcrireBoolean(V.DefinitionServiceAvecGestionPublicOccasionnel);
  F.EcrireBoolean(V.DeduireAbsentsEtDispensesDeLEffectif);
  F.EcrireBoolean(V.DeduireStagiairesDeLEffectif);
  F.EcrireString(V.PrefixeReferenceCours);
  if (!LAvant2021) F.EcrireInteger(V.CompteurReferenceCours);
  F.EcrireBoolean(V.FiltrageAccesLimiteCoursToutesRessources);
  if (!LAvant2020_0_3) F.EcrireBoolean(V.ExecutionsQCMCorrigeesAvant2020_0_3);
  if (!LAvant2021) {
    F.EcrireInteger(V.GestionMailevaAffranchissementParDefaut);
    F.EcrireBoolean(V.CourrierToutArchiver);
  }
  if (!LAvant2021 && LAvant2023) F.EcrireBoolean(false);
  if (LAvant2022) return;
  F.EcrireBoolean(V.GestionDesAlternances);
  F.EcrireBoolean(V.DeduireAlternantsDeLEffectif);
  F.EcrireString(V.URLPubliqueAccesZud);
  F.EcrireBoolean(V.NotifierEtudiantDossierAlternance);
  F.EcrireBoolean(V.NotifierEtudiantDossierStage);
  EcrireEnumeration(F, V.DeduireCalendrierPeriodesFormation);
}

void TZudParametresConfiguration::Lire(IFormatter& F) {
  LireEntete(F);
  const TypeVersion LVersion = VersionLue();
  const bool LAvant2020_0_3 = Avant(LVersion, {2020, 0, 3});
  const bool LAvant2021 = Avant(LVersion, {2021, 0, 0});
  const bool LAvant2022 = Avant(LVersion, {2022, 0, 0});
  const bool LAvant2023 = Avant(LVersion, {2023, 0, 0});
  TypeValeursConfiguration V = P().Valeurs();
  V.LienSelonElevesAutresClasses = F.LireBoolean();
  V.ModulesEtCursusActives = F.LireBoolean();
  V.SuiviModificationPageHTML = F.LireBoolean();
  V.CFAActive = F.LireBoolean();
  V.NomFichierHTML = F.LireString();
  V.GestionParEleves = F.LireBoolean();
  V.GestionEffectif = F.LireBoolean();
  V.ConserverTrace = F.LireBoolean();
  V.JoursConservationJournaux = F.LireCardinal();
  if (V.JoursConservationJournaux == 0) V.JoursConservationJournaux = 5;
  F.LireInteger();
  F.LireInteger();
  V.IndicatifSMSDefaut = ChiffresSeulement(F.LireString());
  F.LireBoolean();  // BaseConsultable: always true
  V.GestionDesStages = F.LireBoolean();
  V.DeviseCoutHoraire = LireEnumeration<TypeDevise>(F);
  V.GenreLibelleGrille = LireEnumeration<TypeGenreLibelleGrille>(F);
  V.TailleMaximalePieceJointe = F.LireInteger();
  V.GestionDesParents = F.LireBoolean();
  V.AbsenceOuverte = F.LireBoolean();
  V.GestionEchelleNotation = F.LireBoolean();
  V.EchelleNotationEquivalenceNote = F.LireBoolean();
  V.EchelleNotationAvecFx = F.LireBoolean();
  if (LAvant2021) F.LireBoolean();
  V.MessageAlerteSondageEtudiant = F.LireString();
  V.GenererRapportImport = F.LireBoolean();
  V.EchelleNotationRattrapagePourcent = F.LireBoolean();
  V.RetardDuree = F.LireInteger();
  V.DefinitionService = LireEnumeration<TypeDefinitionService>(F);
  if (LAvant2021) F.LireInteger();
  if (LAvant2022) F.LireBoolean();
  V.DefinitionServiceAvecGestionPublicOccasionnel = F.LireBoolean();
  V.DeduireAbsentsEtDispensesDeLEffectif = F.LireBoolean();
  V.DeduireStagiairesDeLEffectif = F.LireBoolean();
  V.PrefixeReferenceCours = F.LireString();
  if (!LAvant2021) V.CompteurReferenceCours = F.LireInteger();
  V.FiltrageAccesLimiteCoursToutesRessources = F.LireBoolean();
  if (!LAvant2020_0_3) V.ExecutionsQCMCorrigeesAvant2020_0_3 = F.LireBoolean();
  if (!LAvant2021) {
    V.GestionMailevaAffranchissementParDefaut = F.LireInteger();
    V.CourrierToutArchiver = F.LireBoolean();
  }
  if (!LAvant2021 && LAvant2023) F.LireBoolean();
  if (LAvant2022) {
    V.GestionDesAlternances = V.GestionDesStages;
    V.DeduireAlternantsDeLEffectif = V.DeduireStagiairesDeLEffectif;
    V.URLPubliqueAccesZud.clear();
    V.NotifierEtudiantDossierAlternance = true;
    V.NotifierEtudiantDossierStage = true;
  } else {
    V.GestionDesAlternances = F.LireBoolean();
    V.DeduireAlternantsDeLEffectif = F.LireBoolean();
    V.URLPubliqueAccesZud = F.LireString();
    V.NotifierEtudiantDossierAlternance = F.LireBoolean();
    V.NotifierEtudiantDossierStage = F.LireBoolean();
    V.DeduireCalendrierPeriodesFormation = LireEnumeration<TypeCalendrierPeriodesFormation>(F);
  }
  if (!V.GestionParEleves) V.GestionDesParents = false;
#define QV_APPLIQUER_(NOM, CLASSE, INDEX, CLE) P().Set##NOM(V.NOM);
  QV_PROPRIETES_CONFIGURATION(QV_APPLIQUER_)
#undef QV_APPLIQUER_
}

// ---- "Competences"

void TZudParametresCompetences::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeVersion LVersion = VersionLue();
  if (!Avant(LVersion, {2023, 0, 1})) return P().Serialiser(F);
  const TypeValeursCompetences& V = P().Valeurs();
  F.EcrireBoolean(V.GestionDesCompetences);
  if (Avant(LVersion, {2023, 0, 0})) {
    F.EcrireBoolean(false);
    F.EcrireBoolean(false);
    F.EcrireInteger(0);
  }
  EcrireEnumeration(F, V.SymboleNiveauEvaluation);
}

void TZudParametresCompetences::Lire(IFormatter& F) {
  LireEntete(F);
  const TypeVersion LVersion = VersionLue();
  if (!Avant(LVersion, {2023, 0, 1})) return P().Deserialiser(F);
  const bool LGestion = F.LireBoolean();
  if (Avant(LVersion, {2023, 0, 0})) {
    F.LireBoolean();
    F.LireBoolean();
    F.LireInteger();
    const auto LSymbole = LireEnumeration<TypeSymboleNiveauEvalCompetences>(F);
    P().SetGestionDesCompetences(LGestion);
    P().SetSymboleNiveauEvaluation(LSymbole);
    return;
  }
  const auto LSymbole = LireEnumeration<TypeSymboleNiveauEvalCompetences>(F);
  P().SetGestionDesCompetences(LGestion);
  P().SetSymboleNiveauEvaluation(LSymbole);
  P().SetSeuilDecision(33);
}

// ---- "INDISPO"

void TZudParametresIndispoParDefaut::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursIndispoParDefaut& V = P().Valeurs();
  for (const TypeTableauEntiersParametre* T :
       {&V.IndispoParDefautProfesseur, &V.VoeuParDefautProfesseur, &V.IndispoParDefautClasse, &V.VoeuParDefautClasse}) {
    const std::vector<int32_t> LVide;
    const std::vector<int32_t>& L = *T ? **T : LVide;
    F.EcrireInteger(static_cast<int32_t>(L.size()));
    for (int32_t N : L) F.EcrireInteger(N);
  }
}

void TZudParametresIndispoParDefaut::Lire(IFormatter& F) {
  LireEntete(F);
  std::array<TypeTableauEntiersParametre, 4> L;
  for (TypeTableauEntiersParametre& T : L) {
    const int32_t N = F.LireInteger();
    VerifierNombre(F, N, INT32_MAX, 4, "places");
    std::vector<int32_t> LPlaces(static_cast<size_t>(N));
    for (int32_t& X : LPlaces) X = F.LireInteger();
    T = std::make_shared<const std::vector<int32_t>>(std::move(LPlaces));
  }
  P().SetIndispoParDefautProfesseur(L[0]);
  P().SetVoeuParDefautProfesseur(L[1]);
  P().SetIndispoParDefautClasse(L[2]);
  P().SetVoeuParDefautClasse(L[3]);
}

// ---- "ModifTraduction"

void TZudParametresModificationTraduction::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  F.EcrireBoolean(P().GetAvecRemplacement());
}

void TZudParametresModificationTraduction::Lire(IFormatter& F) {
  LireEntete(F);
  P().SetAvecRemplacement(F.LireBoolean());
}

// ---- "Notation"

void TZudParametresNotation::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeVersion LVersion = VersionLue();
  if (!Avant(LVersion, {2021, 0, 0})) return P().Serialiser(F);
  const TypeValeursNotation& V = P().Valeurs();
  F.EcrireDouble(V.BaremeNotation);
  F.EcrireInteger(V.InvPrecisionNotation);
  F.EcrireDouble(V.SurplusBareme);
  F.EcrireBoolean(V.NotePlusActivee);
  F.EcrireBoolean(V.NoteEnRouge);
  F.EcrireDouble(V.SeuilNotation);
  F.EcrireBoolean(V.ProfService);
  F.EcrireBoolean(V.MoyenneMatiere);
  F.EcrireBoolean(V.AvecSousService);
  F.EcrireBoolean(V.MoyenneSousService);
  F.EcrireBoolean(V.AppreciationSousService);
  F.EcrireBoolean(V.ProfSousService);
  F.EcrireBoolean(V.MatiereSousService);
  F.EcrireString(V.HintRattrapage);
  F.EcrireDouble(V.EcartSeuilPourRattrapage);
  if (!Avant(LVersion, {2020, 0, 2})) F.EcrireDouble(V.BaremeMoyenneGeneraleAnnuelle);
}

void TZudParametresNotation::Lire(IFormatter& F) {
  LireEntete(F);
  const TypeVersion LVersion = VersionLue();
  if (!Avant(LVersion, {2021, 0, 0})) return P().Deserialiser(F);
  TypeValeursNotation V = P().Valeurs();
  V.BaremeNotation = F.LireDouble();
  V.InvPrecisionNotation = F.LireInteger();
  V.SurplusBareme = F.LireDouble();
  V.NotePlusActivee = F.LireBoolean();
  V.NoteEnRouge = F.LireBoolean();
  V.SeuilNotation = F.LireDouble();
  V.ProfService = F.LireBoolean();
  V.MoyenneMatiere = F.LireBoolean();
  V.AvecSousService = F.LireBoolean();
  V.MoyenneSousService = F.LireBoolean();
  V.AppreciationSousService = F.LireBoolean();
  V.ProfSousService = F.LireBoolean();
  V.MatiereSousService = F.LireBoolean();
  V.HintRattrapage = F.LireString();
  V.EcartSeuilPourRattrapage = F.LireDouble();
  V.BaremeMoyenneGeneraleAnnuelle = Avant(LVersion, {2020, 0, 2}) ? V.BaremeNotation : F.LireDouble();
  V.PublierNotes = true;
#define QV_APPLIQUER_(NOM, CLASSE, INDEX, CLE) P().Set##NOM(V.NOM);
  QV_PROPRIETES_NOTATION(QV_APPLIQUER_)
#undef QV_APPLIQUER_
}

// ---- "PROPRIETES"

void TZudParametresProprietes::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursProprietes& V = P().Valeurs();
  F.EcrireDateTime(V.DateDerniereModification);
  F.EcrireCardinal(KCanaryParametresBase);
  F.EcrireString(V.CarteIdentite);
  F.EcrireBoolean(V.VersionHebergee);
  F.EcrireBoolean(V.VerificationBaseNecessaire);
  F.EcrireCardinal(V.IdentificateurBase);
}

void TZudParametresProprietes::Lire(IFormatter& F) {
  LireEntete(F);
  TypeValeursProprietes V = P().Valeurs();
  V.DateDerniereModification = F.LireDateTime();
  if (F.LireCardinal() != KCanaryParametresBase)
    throw EExceptionLectureFichier(Erreur("Canary non vérifié (décalage ?)"));
  V.CarteIdentite = F.LireString();
  V.VersionHebergee = F.LireBoolean();
  V.VerificationBaseNecessaire = F.LireBoolean();
  V.IdentificateurBase = F.LireCardinal();
  if (VersionLue() < VersionProgramme()) V.VerificationBaseNecessaire = true;
#define QV_APPLIQUER_(NOM, CLASSE, INDEX, CLE) P().Set##NOM(V.NOM);
  QV_PROPRIETES_PROPRIETES(QV_APPLIQUER_)
#undef QV_APPLIQUER_
}

// ---- "STPR"

void TZudParametresStatutProfesseur::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursStatutProfesseur& V = P().Valeurs();
  F.EcrireDouble(0);  // ReelEnTete: not kept by the set
  F.EcrireInteger(V.NbMoisParDefaut);
  F.EcrireDouble(V.T3MinParDefaut);
  F.EcrireInteger(V.CycleT1);
  F.EcrireDouble(V.SeuilHSS);
  F.EcrireDouble(V.MaxHSS);
  F.EcrireDouble(V.SeuilHSA);
  F.EcrireDouble(V.MaxHSA);
}

void TZudParametresStatutProfesseur::Lire(IFormatter& F) {
  LireEntete(F);
  TypeValeursStatutProfesseur V = P().Valeurs();
  F.LireDouble();
  V.NbMoisParDefaut = F.LireInteger();
  V.T3MinParDefaut = F.LireDouble();
  V.CycleT1 = F.LireInteger();
  V.SeuilHSS = F.LireDouble();
  V.MaxHSS = F.LireDouble();
  V.SeuilHSA = F.LireDouble();
  V.MaxHSA = F.LireDouble();
#define QV_APPLIQUER_(NOM, CLASSE, INDEX, CLE) P().Set##NOM(V.NOM);
  QV_PROPRIETES_STATUT_PROFESSEUR(QV_APPLIQUER_)
#undef QV_APPLIQUER_
}

// ---- "TPS"

void TZudParametresTemps::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursTemps& V = P().Valeurs();
  F.EcrireDateTime(V.PremierLundiDeLAnnee);
  F.EcrireInt64(static_cast<int64_t>(V.DomaineVerrouillage.Valeur));
  F.EcrireBoolean(V.ClotureAutomatique);
  F.EcrireCardinal(TJourQV::EnsembleJoursQVEnCardinal(P().JoursOuvres().Valeur()));
  F.EcrireDateTime(V.DateMajSMS);
  F.EcrireCardinal(static_cast<uint32_t>(V.PlacesParJour));
  F.EcrireCardinal(static_cast<uint32_t>(V.HeuresParJour));
  F.EcrireCardinal(static_cast<uint32_t>(V.NombreSemaines));
  F.EcrireDateTime(V.DureeSequence);
}

void TZudParametresTemps::Lire(IFormatter& F) {
  LireEntete(F);
  TypeValeursTemps V = P().Valeurs();
  V.PremierLundiDeLAnnee = F.LireDateTime();
  V.DomaineVerrouillage = TypeDomaine(static_cast<uint64_t>(F.LireInt64()));
  V.ClotureAutomatique = F.LireBoolean();
  const uint32_t LJours = F.LireCardinal();
  V.DateMajSMS = F.LireDateTime();
  V.PlacesParJour = static_cast<int32_t>(F.LireCardinal());
  V.HeuresParJour = static_cast<int32_t>(F.LireCardinal());
  V.NombreSemaines = static_cast<int32_t>(F.LireCardinal());
  V.DureeSequence = F.LireDateTime();
  // The hour labels hold the places of a day and one entry beyond.
  if (V.PlacesParJour < 0 || static_cast<size_t>(V.PlacesParJour) >= KNombreLibellesHeure ||
      V.HeuresParJour < 0 || static_cast<size_t>(V.HeuresParJour) > KNombreLibellesSequence)
    throw EExceptionLectureFichier(
        Erreur(Formater("Grille horaire incorrecte : %d places, %d heures", {V.PlacesParJour, V.HeuresParJour})));
#define QV_APPLIQUER_(NOM, CLASSE, INDEX, CLE) P().Set##NOM(V.NOM);
  QV_PROPRIETES_TEMPS(QV_APPLIQUER_)
#undef QV_APPLIQUER_
  P().JoursOuvres().SetValeur(TJourQV::CardinalEnEnsembleJoursQV(LJours));
}

// ---- "LIBH"

namespace {
struct TypeInfosHeureLue {
  std::string StrHeure;
  std::array<bool, 4> Visibles{};
};

TypeInfosHeureLue LireInfosHeure(IFormatter& F) {
  TypeInfosHeureLue L;
  L.StrHeure = F.LireString();
  for (bool& B : L.Visibles) B = F.LireBoolean();
  return L;
}
}  // namespace

void TZudParametresLibelleHeure::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursLibelleHeure& V = P().Valeurs();
  const int32_t LDerniere =
      std::min<int32_t>(P().ParametresTemps() ? P().ParametresTemps()->DernierePlaceJour() : -1, KNombreLibellesHeure - 1);
  for (int32_t I = 0; I <= LDerniere; ++I)
    for (size_t K = 0; K < 2; ++K) {
      F.EcrireString(V.Horaire[K][static_cast<size_t>(I)]);
      F.EcrireBoolean(V.VisibleEcranKrt[K][static_cast<size_t>(I)]);
      F.EcrireBoolean(V.VisibleImpressionKrt[K][static_cast<size_t>(I)]);
      F.EcrireBoolean(V.VisibleEcranPlanning[K][static_cast<size_t>(I)]);
      F.EcrireBoolean(V.VisibleImpressionPlanning[K][static_cast<size_t>(I)]);
    }
}

void TZudParametresLibelleHeure::Lire(IFormatter& F) {
  LireEntete(F);
  const int64_t N = P().ParametresTemps() ? int64_t{P().ParametresTemps()->DernierePlaceJour()} + 1 : 0;
  VerifierNombre(F, N, KNombreLibellesHeure, 2 * KTailleLibelleMinimale, "places du jour");
  std::vector<std::array<TypeInfosHeureLue, 2>> L(static_cast<size_t>(N));
  for (auto& E : L)
    for (TypeInfosHeureLue& H : E) {
      H = LireInfosHeure(F);
      std::string& S = H.StrHeure;
      if (S.empty()) S = Formater("%sh%s", {std::string("00"), std::string("00")});
      // Trailing blanks go; a leading blank is the hour's missing first digit (" 8h00").
      S.erase(S.find_last_not_of(" \t\r\n") + 1);
      if (!S.empty() && S[0] == ' ') S[0] = '0';
    }
  for (size_t I = 0; I < L.size(); ++I)
    for (uint8_t K = 0; K < 2; ++K) {
      const auto LPosition = static_cast<TypePositionPlage>(K);
      const auto LPlace = static_cast<TypePlaceLibelleHeure>(I);
      const TypeInfosHeureLue& H = L[I][K];
      P().SetHoraire(LPosition, LPlace, H.StrHeure);
      P().SetVisibleEcranKrt(LPosition, LPlace, H.Visibles[0]);
      P().SetVisibleImpressionKrt(LPosition, LPlace, H.Visibles[1]);
      P().SetVisibleEcranPlanning(LPosition, LPlace, H.Visibles[2]);
      P().SetVisibleImpressionPlanning(LPosition, LPlace, H.Visibles[3]);
    }
  P().AjusterVisibilites();
}

// ---- "DP"

void TZudParametresDemiPension::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursDemiPension& V = P().Valeurs();
  F.EcrireInteger(V.Debut);
  F.EcrireInteger(V.Fin);
  F.EcrireInteger(V.Duree);
  F.EcrireCardinal(TMethodesGenresRessources::EnsembleEnCardinal(V.GenresRessources));
  F.EcrireBoolean(V.RegroupementAutourDP);
  F.EcrireInteger(V.EspacementMinimumProfesseur);
  F.EcrireInteger(V.EspacementMinimumClasse);
  for (size_t I = 0; I < KNombrePauses; ++I) {
    F.EcrireBoolean(V.PauseActive[I]);
    F.EcrireByte(static_cast<uint8_t>(V.PausePlace[I]));
  }
}

void TZudParametresDemiPension::Lire(IFormatter& F) {
  LireEntete(F);
  TypeValeursDemiPension V = P().Valeurs();
  V.Debut = F.LireInteger();
  V.Fin = F.LireInteger();
  V.Duree = F.LireInteger();
  V.GenresRessources = TMethodesGenresRessources::CardinalEnEnsemble(F.LireCardinal());
  V.RegroupementAutourDP = F.LireBoolean();
  V.EspacementMinimumProfesseur = F.LireInteger();
  V.EspacementMinimumClasse = F.LireInteger();
  for (size_t I = 0; I < KNombrePauses; ++I) {
    V.PauseActive[I] = F.LireBoolean();
    V.PausePlace[I] = F.LireByte();
  }
  // Checked against the time grid read before.
  if (TBaseXiQV* B = BaseXiQV(); B && B->FParametresTemps) {
    const TParametresTemps& T = *B->FParametresTemps;
    const int32_t LDernierePlace = T.DernierePlaceJour();
    const int32_t LPlacesParHeure = T.PlacesParHeure();
    if (V.Debut < 0 || V.Debut > LDernierePlace - 1) {
      int32_t LDebut = -1;
      if (B->FParametresLibelleHeure)
        for (int32_t I = 0; I <= std::min<int32_t>(LDernierePlace, KNombreLibellesHeure - 1) && LDebut < 0; ++I)
          if (B->FParametresLibelleHeure->Valeurs().Horaire[0][static_cast<size_t>(I)].starts_with("12")) LDebut = I;
      if (LDebut < 0) {
        LDebut = T.Valeurs().PlacesParJour / 2;
        if (LPlacesParHeure < LDebut) LDebut -= LPlacesParHeure;
      }
      V.Debut = LDebut;
    }
    if (V.Fin <= V.Debut || V.Fin > LDernierePlace) {
      V.Fin = V.Debut + 2 * LPlacesParHeure;
      if (V.Fin > LDernierePlace) V.Fin = V.Debut + 1;
    }
    const int32_t LPlacesParJour = T.Valeurs().PlacesParJour;
    if (std::any_of(V.PausePlace.begin(), V.PausePlace.end(), [&](int32_t A) { return A > LPlacesParJour; })) {
      V.PauseActive.fill(false);
      V.PausePlace.fill(0);
    }
  }
#define QV_APPLIQUER_(NOM, CLASSE, INDEX, CLE) P().Set##NOM(V.NOM);
  QV_PROPRIETES_DEMI_PENSION(QV_APPLIQUER_)
#undef QV_APPLIQUER_
  for (size_t I = 0; I < KNombrePauses; ++I) {
    const auto LPause = static_cast<TypePause>(KPremierePause + static_cast<int32_t>(I));
    P().SetPauseActive(LPause, V.PauseActive[I]);
    P().SetPausePlace(LPause, V.PausePlace[I]);
  }
}

// ---- "LIBS"

void TZudParametresLibelleSequence::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursLibelleSequence& V = P().Valeurs();
  TBaseXiQV* B = BaseXiQV();
  const int32_t N = std::clamp<int32_t>(B && B->FParametresTemps ? B->FParametresTemps->NombreSequencesJour() : 0, 0,
                                        KNombreLibellesSequence);
  for (size_t I = 0; I < static_cast<size_t>(N); ++I) {
    F.EcrireString(V.Horaire[I]);
    F.EcrireBoolean(V.VisibleEcranKrt[I]);
    F.EcrireBoolean(V.VisibleImpressionKrt[I]);
    F.EcrireBoolean(V.VisibleEcranPlanning[I]);
    F.EcrireBoolean(V.VisibleImpressionPlanning[I]);
  }
}

void TZudParametresLibelleSequence::Lire(IFormatter& F) {
  LireEntete(F);
  TBaseXiQV* B = BaseXiQV();
  const int64_t N = B && B->FParametresTemps ? B->FParametresTemps->NombreSequencesJour() : 0;
  VerifierNombre(F, N, KNombreLibellesSequence, KTailleLibelleMinimale, "séquences du jour");
  std::vector<TypeInfosHeureLue> L(static_cast<size_t>(N));
  for (TypeInfosHeureLue& H : L) H = LireInfosHeure(F);
  for (size_t I = 0; I < L.size(); ++I) {
    const auto LHeure = static_cast<TypePlaceLibelleSequence>(I);
    P().SetHoraire(LHeure, L[I].StrHeure);
    P().SetVisibleEcranKrt(LHeure, L[I].Visibles[0]);
    P().SetVisibleImpressionKrt(LHeure, L[I].Visibles[1]);
    P().SetVisibleEcranPlanning(LHeure, L[I].Visibles[2]);
    P().SetVisibleImpressionPlanning(LHeure, L[I].Visibles[3]);
  }
}

// ---- "SIT"

void TZudParametresSite::Ecrire(IFormatter& F) {
  EcrireEntete(F);
  const TypeValeursSite& V = P().Valeurs();
  for (size_t G = 0; G < V.GenreActivation.size(); ++G) {
    EcrireEnumeration(F, V.GenreActivation[G]);
    for (size_t J = 0; J < V.ActivationPause[G].size(); ++J) {
      F.EcrireBoolean(V.ActivationPause[G][J]);
      F.EcrireInteger(V.PositionPause[G][J]);
    }
    F.EcrireInteger(V.MaxChangements[G]);
    F.EcrireInteger(V.MaxChangementsCycle[G]);
  }
}

void TZudParametresSite::Lire(IFormatter& F) {
  LireEntete(F);
  TypeValeursSite V = P().Valeurs();
  for (size_t G = 0; G < V.GenreActivation.size(); ++G) {
    V.GenreActivation[G] = LireEnumeration<TypeGenreActivation>(F);
    for (size_t J = 0; J < V.ActivationPause[G].size(); ++J) {
      V.ActivationPause[G][J] = F.LireBoolean();
      V.PositionPause[G][J] = F.LireInteger();
    }
    V.MaxChangements[G] = F.LireInteger();
    V.MaxChangementsCycle[G] = F.LireInteger();
  }
  for (size_t G = 0; G < V.GenreActivation.size(); ++G) {
    const auto LGenre = static_cast<TypeGenreRessourceSite>(G);
    P().SetGenreActivation(LGenre, V.GenreActivation[G]);
    for (size_t J = 0; J < V.ActivationPause[G].size(); ++J) {
      P().SetActivationPause(LGenre, static_cast<TypeGenrePauseSite>(J), V.ActivationPause[G][J]);
      P().SetPositionPause(LGenre, static_cast<TypeGenrePauseSite>(J), V.PositionPause[G][J]);
    }
    P().SetMaxChangements(LGenre, V.MaxChangements[G]);
    P().SetMaxChangementsCycle(LGenre, V.MaxChangementsCycle[G]);
  }
}

}  // namespace qv
