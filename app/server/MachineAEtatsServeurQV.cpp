#include "app/server/MachineAEtatsServeurQV.h"

#include "app/files/EnumerationsPartagees.h"
#include "app/server/ServiceAdministreUtilisateur.h"
#include "core/base/Exceptions.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

namespace {

const char* const KNomsEtats[] = {"ServeurDonnéesChargé", "BaseAFermer",     "SansBase",           "EnCoursDeChargementBase",
                                  "BaseChargée",          "ServeurInactif", "EnCoursDActivation", "ServeurActif"};

// The idle service whose run is one step of the machine.
class TServiceIdleServeurQv : public TServiceVexorNonReentrant {
public:
  explicit TServiceIdleServeurQv(TMachineAEtatsServeurQV& AMachine) : FMachine(AMachine) {}
  bool Executer() override { return FMachine.Etape(); }

private:
  TMachineAEtatsServeurQV& FMachine;
};

std::vector<std::string> Decouper(const std::string& ATexte) {
  std::vector<std::string> L;
  size_t D = 0;
  while (D <= ATexte.size()) {
    const size_t F = std::min(ATexte.find(',', D), ATexte.size());
    std::string LMorceau = ATexte.substr(D, F - D);
    LMorceau.erase(0, LMorceau.find_first_not_of(' '));
    LMorceau.erase(LMorceau.find_last_not_of(' ') + 1);
    if (!LMorceau.empty()) L.push_back(LMorceau);
    D = F + 1;
  }
  return L;
}

}  // namespace

std::string NomEtatQvServeur(TypeEtatQvServeur AEtat) {
  return static_cast<size_t>(AEtat) < std::size(KNomsEtats) ? KNomsEtats[AEtat] : std::string();
}

uint8_t GroupeEtatQvServeur(TypeEtatQvServeur AEtat) { return AEtat >= EHS_EnCoursDActivation ? 2 : 1; }

TMachineAEtatsServeurQV::TMachineAEtatsServeurQV(TypeCollaborateursMachineAEtats ACollaborateurs)
    : TAvecInterfaces(true), C(std::move(ACollaborateurs)) {
  FTrace.reset(Creer<TTraceSimple>("EtatsServeur", C.DossierDonnees + "Debug/Etats.traces", true, 2, false));
  TRegistre LRegistre("Software\\Vexor Systemes\\Traces", C.FichierReglages);
  FTrace->Activer(LRegistre.LireValeurEntiere("EtatsServeur", 0));
  FTrace->Tracer("Traces des changements d'état :", 1);
  FAbonnes = TInvocateurMultiple::Creer<IAbonneChangementEtatMachineAEtatsServeurQV>(geiAbandonner);
  TRef<IGestionGlobaleEvenements> LEvenements;
  TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(LEvenements);
  FChargementProxies.reset(Creer<TChargementProxiesBases>(std::move(LEvenements), C.JournalException));
  FAbonneurBases.reset(Creer<TAbonneurEvenementListeZurUriz>(
      C.ListeZurUrizs, -1, [this](TZurUriz& B, TypeEvenementZurUriz E) { SurEvenementBase(B, E); }));
  FServiceIdle = InterfaceDe<IServiceVexor>(Creer<TServiceIdleServeurQv>(*this));
  TServicesApplication::Ajouter(FServiceIdle.Get(), dsiIdle, psiIndifferent, true);
}

TMachineAEtatsServeurQV::~TMachineAEtatsServeurQV() {
  Arreter();
  TServicesApplication::Enlever(FServiceIdle.Get());
  FAbonneurBases.reset();
}

void TMachineAEtatsServeurQV::SetEtat(TypeEtatQvServeur AEtat) {
  const TypeEtatQvServeur LAncien = FEtat;
  FEtat = AEtat;
  FTrace->FormatterEtTracer("Passage de %s à %s", {NomEtatQvServeur(LAncien), NomEtatQvServeur(AEtat)}, 1);
  FAbonnes->Invocateur()->SurChangementEtat(LAncien, AEtat);
}

void TMachineAEtatsServeurQV::Demarrer() {
  if (FDemarre) return;
  C.ServeurDonnees->GetGestionnaireEvenements().GetInvocateur<TEvenementChangementActivationTcp>()->Abonner(
      TEvenementChangementActivationTcp{TEvenementChangementActivationTcp::De<&TMachineAEtatsServeurQV::SurChangementActivationTcp>(this)});
  FDemarre = true;
}

void TMachineAEtatsServeurQV::Arreter() {
  if (!FDemarre) return;
  C.ServeurDonnees->GetGestionnaireEvenements().GetInvocateur<TEvenementChangementActivationTcp>()->Desabonner(
      TEvenementChangementActivationTcp{TEvenementChangementActivationTcp::De<&TMachineAEtatsServeurQV::SurChangementActivationTcp>(this)});
  FDemarre = false;
}

bool TMachineAEtatsServeurQV::ActiverEtapes(bool AActif) {
  const bool LAvant = FServiceIdle->GetActif();
  FServiceIdle->SetActif(AActif);
  return LAvant;
}

bool TMachineAEtatsServeurQV::Etape() {
  if (!FDemarre || FEtapeEnCours) return true;
  FEtapeEnCours = true;
  const TypeEtatQvServeur LAvant = FEtat;
  try {
    switch (FEtat) {
      case EHS_ServeurDonneesCharge:
        FChargementProxies->ChargerProxiesBasesEx();
        OuvrirPlanning();
        break;
      case EHS_BaseAFermer: FermerBase(); break;
      case EHS_BaseChargee: Decider(); break;
      default: break;
    }
  } catch (...) {
    FEtapeEnCours = false;
    throw;
  }
  FEtapeEnCours = false;
  return FEtat == LAvant;
}

void TMachineAEtatsServeurQV::Signaler(const std::string& ATexte, const std::string& ATitre, bool AJournaliser) {
  if (C.NotifieurMessages) C.NotifieurMessages->Invocateur()->Invocateur()->SurAjoutMessage(ATexte, ATitre, false);
  if (AJournaliser && C.Journal) C.Journal->AjouterEvenement({"HIST"}, 2, ATitre.empty() ? ATexte : ATitre + " - " + ATexte);
}

uint32_t TMachineAEtatsServeurQV::NumeroServeurDonnees() {
  return C.InfosServeurDonneesEnCours ? C.InfosServeurDonneesEnCours->NumeroServeurDonnees() : 0;
}

bool TMachineAEtatsServeurQV::LireServeurDonnees(TypeServeurDonnees& AServeur) {
  const uint32_t N = NumeroServeurDonnees();
  return N != 0 && C.Utilisateurs->LireServeurDonnees(N, AServeur);
}

TZurUriz* TMachineAEtatsServeurQV::BaseChargee() {
  return C.ListeZurUrizs->EstChargee(0) ? C.ListeZurUrizs->ZurUriz(0) : nullptr;
}

void TMachineAEtatsServeurQV::OuvrirPlanning() {
  const std::optional<TGUID> LGuid = TGUID::Lire(C.Contexte ? C.Contexte->Identifiant() : std::string());
  const uint32_t LNumero = LGuid ? C.Utilisateurs->NumeroServeurDonneesDeGUID(*LGuid) : 0;
  FEnregistrementAbsent = LNumero == 0;
  if (FEnregistrementAbsent) {
    Signaler("Aucun serveur de données n'est décrit pour ce contexte d'exécution dans la base des utilisateurs.",
             "Opération sur ce serveur impossible", true);
    SetEtat(EHS_SansBase);
    return;
  }
  std::string LMessage, LTitre;
  if (!VerifierServeurDonnees(LNumero, LMessage, LTitre)) {
    if (!LMessage.empty()) Signaler(LMessage, LTitre, true);
    SetEtat(EHS_SansBase);
    return;
  }
  if (TZurUriz* LBase = BaseChargee()) {
    SynchroniserUtilisateursBase(LBase->BaseXi());
    if (LBase->SessionModifiee()) C.BaseAffichee->Enregistrer();
    SetEtat(EHS_BaseChargee);
    return;
  }
  TypeServeurDonnees LServeur;
  if (C.Utilisateurs->LireServeurDonnees(LNumero, LServeur) && !LServeur.FichierBase.empty()) {
    SetEtat(EHS_EnCoursDeChargementBase);
    try {
      ChargerFichierBase(LNumero, LServeur.FichierBase);
    } catch (const std::exception& E) {
      Signaler(E.what(), std::string(), true);
      SetEtat(EHS_ServeurInactif);
    }
    return;
  }
  SetEtat(EHS_SansBase);
}

bool TMachineAEtatsServeurQV::VerifierServeurDonnees(uint32_t ANumero, std::string& AMessage, std::string& ATitre) {
  TypeServeurDonnees LServeur;
  if (!C.Utilisateurs->LireServeurDonnees(ANumero, LServeur)) {
    AMessage = "Erreur interne : pb base xi !";
    return false;
  }
  if (LServeur.Etat != 0) {
    ATitre = "Erreur lancement";
    AMessage = "Ce planning est en cours d'utilisation";
    return false;
  }
  const TypeParametresPublication& P = LServeur.ParametresPublication;
  IPosteLocal& LPoste = *C.Poste;
  const bool LEcouteLocale = !P.AdresseIPEcoute.empty() && EstAdresseDuPoste(LPoste, P.AdresseIPEcoute, true);
  const bool LEcouteBouclage = !P.AdresseIPEcoute.empty() && EstAdresseDuPoste(LPoste, P.AdresseIPEcoute, true) &&
                               !EstAdresseDuPoste(LPoste, P.AdresseIPEcoute, false);
  bool LPosteChange = !P.NomMachineLocal.empty() && P.NomMachineLocal != LPoste.NomMachine() && !LEcouteBouclage;
  if (!P.AdressesIPLocale.empty()) {
    if (!P.AdresseIPEcoute.empty()) {
      LPosteChange = LPosteChange || !LEcouteLocale;
    } else {
      for (const std::string& A : Decouper(P.AdressesIPLocale))
        if (!EstAdresseDuPoste(LPoste, A, false)) LPosteChange = true;
    }
  }
  if (LPosteChange && !C.Utilisateurs->SupprimerAssociationPosteHote(ANumero)) {
    C.Journal->AjouterEvenement({"HIST"}, 2,
                                "Echec refus de réinitialisation du nom du poste ou de l'adresse IP lors du chargement");
    return false;
  }
  if (!P.AdresseIPEcoute.empty() && !LEcouteLocale) {
    TSortie<bool> LConfirmer{false};
    FAbonnes->Invocateur()->SurQueryConfirmationReInitialisationAdresseIPEcoute(P.AdresseIPEcoute, LPoste.AdressesIP().size() > 1,
                                                                              LConfirmer);
    if (LConfirmer.Valeur) {
      C.Utilisateurs->ModifierAdresseIpEcoute(ANumero, std::string());
      return true;
    }
    C.Journal->AjouterEvenement({"HIST"}, 2, "Echec adresse IP d'écoute invalide");
    return false;
  }
  return true;
}

void TMachineAEtatsServeurQV::ChargerFichierBase(uint32_t ANumero, const std::string& AFichier) {
  const int32_t LReponse = C.BaseAffichee->OuvrirBase(AFichier, std::string(), 1);
  if (LReponse != KOuvertureLue) {
    C.Utilisateurs->ModifierNomBaseAssociee(ANumero, std::string());
    if (LReponse == KOuvertureEchec && !C.BaseAffichee->DerniereErreur().empty())
      throw Exception(C.BaseAffichee->DerniereErreur());
    return;
  }
  TZurUriz* LBase = C.ListeZurUrizs->ZurUriz(0);
  if (LBase && LBase->VersionBase() != LBase->VersionBaseLue()) C.BaseAffichee->Enregistrer();
}

void TMachineAEtatsServeurQV::FermerBase() {
  TypeContexteDesactivation LContexte;
  LContexte.Motif = MDA_Aucun;
  LContexte.VerifierClients = false;
  C.ServeurDonnees->Desactiver(LContexte, true);
  if (BaseChargee()) C.BaseAffichee->Enregistrer();
  C.BaseAffichee->FermerBaseAvecConfirmation(false);
  SetEtat(EHS_SansBase);
  C.Utilisateurs->ModifierNomBaseAssociee(NumeroServeurDonnees(), std::string());
}

void TMachineAEtatsServeurQV::Decider() {
  TZurUriz* LBase = BaseChargee();
  if (!LBase || LBase->EnEtat(KEtatEnregistrerSous)) return;
  TypeServeurDonnees LServeur;
  if (LireServeurDonnees(LServeur) && LServeur.NomPublie.empty()) {
    SetEtat(EHS_ServeurInactif);
    return;
  }
  if (C.ServeurDonnees->GetActif()) {
    SetEtat(EHS_ServeurActif);
    return;
  }
  SetEtat(EHS_EnCoursDActivation);
  try {
    C.ServeurDonnees->Activer(TypeContexteActivation{}, false);
  } catch (const std::exception& E) {
    Signaler(E.what(), std::string(), true);
    SetEtat(EHS_ServeurInactif);
  }
}

void TMachineAEtatsServeurQV::SurChangementActivationTcp(bool AActive) { SetEtat(AActive ? EHS_ServeurActif : EHS_ServeurInactif); }

void TMachineAEtatsServeurQV::SurEvenementBase(TZurUriz& ABase, TypeEvenementZurUriz AEvenement) {
  if (AEvenement == evt_FinLectureBase && ABase.EstChargee() && FEtat != EHS_ServeurActif) SetEtat(EHS_BaseChargee);
}

}  // namespace qv
