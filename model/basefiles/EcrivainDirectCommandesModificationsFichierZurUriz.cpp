#include "model/basefiles/EcrivainDirectCommandesModificationsFichierZurUriz.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ResultatsFichierBase.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::ResultatDe;

namespace {

constexpr const char* KErreurEcritureArticle = "Erreur écriture article mode client/serveur";

// The length of the open base file; -1 when it has none.
int64_t TailleOuverte(IFichierZurUriz& AFichier) {
  TFichierReseau* L = AFichier.GetFichierReseau();
  return L ? L->Flux().Taille() : -1;
}

// Cuts what a failed append may have left beyond ATaille: a retry must not write the same
// commands twice. False when the file cannot be brought back.
bool RamenerA(IFichierZurUriz& AFichier, int64_t ATaille) {
  if (ATaille < 0) return true;
  TFichierReseau* L = AFichier.GetFichierReseau();
  if (!L) return false;
  try {
    if (L->Flux().Taille() > ATaille) L->Flux().SetTaille(ATaille);
    return L->Flux().Taille() == ATaille;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TEcrivainDirectCommandesModificationsFichierZurUriz::TEcrivainDirectCommandesModificationsFichierZurUriz(
    TRef<IFichierZurUriz> AFichier, TRef<IAdminJournalEvenement> AJournal)
    : TAvecInterfaces(true), FFichier(std::move(AFichier)), FJournal(std::move(AJournal)) {}

void TEcrivainDirectCommandesModificationsFichierZurUriz::CommitCommandes(const TypeCommandesSerialisees& ACommandes) {
  Ecrire(ACommandes, true, TailleOuverte(*FFichier));
}

void TEcrivainDirectCommandesModificationsFichierZurUriz::Ecrire(const TypeCommandesSerialisees& ACommandes, bool ARetenter,
                                                                 int64_t ATailleAvant) {
  try {
    std::vector<TypeOctets> LSections;
    for (const TypeCommandeSerialisee& L : ACommandes)
      if (L.Actions.Contient(ACS_EcritureDansFichier)) LSections.push_back(L.Flux);
    if (LSections.empty()) return;
    FFichier->EcrireCommandes(LSections);
    if (FFichier->CommandesEcrites()) FFichier->ViderTampons();
  } catch (const EExceptionEcritureCommande&) {
    throw EExceptionArretServeurNecessaire(Erreur("EExceptionEcritureCommande"));
  } catch (const EExceptionEcritureFichier& E) {
    TRef<IResultat> LResultat = ResultatDe(E);
    const std::string LTexte = LResultat && !LResultat->GetMessage().empty() ? LResultat->GetMessage() : KErreurEcritureArticle;
    if (FJournal) FJournal->AjouterEvenement({"BASE"}, 2, std::string(KErreurEcritureArticle) + " : " + LTexte);
    RamenerA(*FFichier, ATailleAvant);
    if (!ARetenter) throw;
    try {
      FFichier->VerifierOuRouvrir(true);
      if (!RamenerA(*FFichier, ATailleAvant)) throw EExceptionEcritureFichier(Erreur("Fin de fichier non restaurée"));
      Ecrire(ACommandes, false, ATailleAvant);
    } catch (const std::exception&) {
      throw EExceptionArretServeurNecessaire(Erreur("TentativeReconnexion en échec"));
    }
  } catch (const EExceptionArretServeurNecessaire&) {
    throw;
  } catch (const std::exception&) {
    throw EExceptionArretServeurNecessaire(Erreur("Exception inattendue sur CommitCommandes"));
  }
}

}  // namespace qv
