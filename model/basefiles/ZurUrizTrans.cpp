#include "model/basefiles/ZurUrizTrans.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ContexteSerialisationZurUriz.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/EcrivainDirectCommandesModificationsFichierZurUriz.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "model/basefiles/ZudTransaction.h"
#include "model/records/BaseXi.h"

namespace qv {

namespace {

using TCommandeDetenue = std::unique_ptr<TCommandeModification, TLibererObjet>;

}  // namespace

TZurUrizTrans::TZurUrizTrans(int32_t ANumero, TBaseXi* ABaseXi, uint32_t AOptions, TypeApplicationZurUriz AApplication,
                             std::string AExtension, TRef<IListeZudFormatterClass> AListeFormatters,
                             TRef<IPersonnalisationZurUriz> APersonnalisation)
    : TAvecInterfaces(ANumero, ABaseXi, AOptions, std::move(AApplication), std::move(AExtension),
                      std::move(AListeFormatters), std::move(APersonnalisation)) {
  // Without a customisation the base still needs a context and a command reader/writer to emit.
  if (!ContexteSerialisation()) {
    AffecterContexteSerialisation(InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisationZurUriz>(nullptr, this)));
    if (auto* LFichier = dynamic_cast<TFichierZurUriz*>(&Fichiers())) LFichier->SetContexte(ContexteSerialisation());
  }
  if (!LectureEcritureCommandes())
    CreerLectureEcritureCommandes(InterfaceDe<IListeZudFormatterClass>(Creer<TListeZudFormatterClassCommandes>()));
}

TZurUrizTrans::~TZurUrizTrans() = default;

void TZurUrizTrans::AfterConstruction() {
  TAvecInterfaces::AfterConstruction();
  // An auxiliary copy never becomes the transaction object of the tables it shares.
  if (!BaseXi() || (Options() & 1) != 0) return;
  TSetupBaseXi::AffecterTransactionBase(*BaseXi(), TRef<IBaseTrans>(static_cast<IZurUrizTrans*>(this)));
  FBaseXiLiee = true;
}

void TZurUrizTrans::LibererInstance() {
  FEcrivain = nullptr;
  FNotifiant = nullptr;
  // Open levels would outlive their base: they are rolled back, innermost first.
  while (FTransactionCourante) {
    try {
      FTransactionCourante->Rollback();
    } catch (...) {
      FTransactionCourante = nullptr;
    }
  }
  DetacherBaseXi();
  if (auto* LFichier = dynamic_cast<TFichierZurUriz*>(&Fichiers())) LFichier->SetContexte(nullptr);
  TAvecInterfaces::LibererInstance();
}

void TZurUrizTrans::DetacherBaseXi() {
  if (!FBaseXiLiee) return;
  FBaseXiLiee = false;
  if (TBaseXi* L = BaseXi(); L && L->TransactionBase().Get() == static_cast<IBaseTrans*>(static_cast<IZurUrizTrans*>(this)))
    TSetupBaseXi::AffecterTransactionBase(*L, nullptr);
}

bool TZurUrizTrans::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IBaseTrans::IID) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  auto* L = static_cast<IBaseTrans*>(static_cast<IZurUrizTrans*>(this));
  L->_AddRef();
  *AObj = L;
  return true;
}

bool TZurUrizTrans::EstDistante() const {
  TBaseXi* L = BaseXi();
  return L && L->Interlocuteur() && L->Interlocuteur()->EstImage();
}

// ---- transactions

TRef<ITransactionBase> TZurUrizTrans::DebuterTransaction(bool ALocale) {
  if (!ALocale && EstDistante()) throw Exception("Il est impossible de démarrer une transaction sur une base distante.");
  if (!BaseXi()) throw Exception("Aucune base de tables n'est associée à la base.");
  return TRef<ITransactionBase>(CreerTransaction(ALocale).Get());
}

TRef<ITransactionZurUriz> TZurUrizTrans::CreerTransaction(bool ALocale) {
  auto* LObjet = Creer<TZudTransaction>(static_cast<IZurUrizTrans*>(this), BaseXi(), ALocale);
  TRef<ITransactionZurUriz> L = InterfaceDe<ITransactionZurUriz>(LObjet);
  try {
    LObjet->Demarrer();
  } catch (...) {
    // A subscriber refused the start: the level must not stay open without a holder.
    if (!LObjet->Terminee() && FTransactionCourante == L) L->Rollback();
    throw;
  }
  if (ALocale) ForcerNotifieurInterlocuteur();
  return L;
}

TRef<ITransactionBase> TZurUrizTrans::GetTransactionCourante() {
  return TRef<ITransactionBase>(FTransactionCourante.Get());
}

void TZurUrizTrans::SetTransactionCourante(TRef<ITransactionBase> ATransaction) {
  FTransactionCourante = Interroger<ITransactionZurUriz>(ATransaction);
}

bool TZurUrizTrans::CommandesSuspendues() {
  return TZurUriz::CommandesSuspendues() || (FTransactionCourante && FTransactionCourante->EstLocale());
}

bool TZurUrizTrans::ViderTamponsFichier() {
  while (FTransactionCourante) FTransactionCourante->Rollback();
  return TZurUriz::ViderTamponsFichier();
}

// ---- commands

void TZurUrizTrans::AffecterEcrivainCommandes(TRef<IEcrivainDirectCommandesModifications> AEcrivain,
                                              TRef<INotifiantCommandesModifications> ANotifiant) {
  TZurUriz::AffecterEcrivainCommandes(AEcrivain, ANotifiant);
  FEcrivain = std::move(AEcrivain);
  FNotifiant = std::move(ANotifiant);
}

TRef<IEcrivainDirectCommandesModifications> TZurUrizTrans::CreerEcrivainDirect() {
  TRef<IAdminJournalEvenement> LJournal;
  if (TBaseXi* L = BaseXi()) L->Extensions().TryGet(LJournal);
  return InterfaceDe<IEcrivainDirectCommandesModifications>(
      Creer<TEcrivainDirectCommandesModificationsFichierZurUriz>(TRef<IFichierZurUriz>(&Fichiers()), LJournal));
}

bool TZurUrizTrans::PeutEmettreCommandes() {
  if (CommandesSuspendues() || EstDistante()) return false;
  if (EnEtat(KEtatLectureFichiers) || EnEtat(KEtatEcriture)) return false;
  return EstChargee();
}

void TZurUrizTrans::EmettreCommande(TCommandeModification& ACommande, bool AForcer) {
  TypeCommandesSerialisees LCommandes{LectureEcritureCommandes()->SerialiserCommande(ACommande)};
  if (FTransactionCourante)
    FTransactionCourante->AjouterCommandes(LCommandes);
  else
    EcrireEtDiffuserCommandes(LCommandes, AForcer);
}

void TZurUrizTrans::EcrireEtDiffuserCommandes(const TypeCommandesSerialisees& ACommandes, bool AForcer) {
  if (ACommandes.empty()) return;
  if ((AForcer || EcritureCommandesActive()) && FEcrivain) FEcrivain->CommitCommandes(ACommandes);
  if (!EcritureCommandesActive() || !FNotifiant) return;
  // The notifier empties the byte arrays it is given: the caller's stay whole.
  TypeCommandesSerialisees LCommandes = ACommandes;
  // The base's interlocutor names the emitter; the null GUID while the base has none.
  FNotifiant->DiffuserCommandes(LCommandes, Interlocuteur() ? Interlocuteur()->GetIdentifiant() : TGUID{});
}

void TZurUrizTrans::ExecuterCommandesRetenues() {
  LectureEcritureCommandes()->ExecuterCommandesNonTraiteesCarTransaction(nullptr);
}

void TZurUrizTrans::Enregistrer() {
  TRef<IResultat> LResultat;
  TZurUriz::Enregistrer(LResultat);
  if (LResultat && LResultat->EstUneErreur()) throw EExceptionEcritureFichier(LResultat);
}

void TZurUrizTrans::ModifierParametre(const std::string& ANom, int32_t AValeur,
                                      const std::vector<TRef<ICustomParametre>>& AParametres, bool AForcer) {
  if (!AvecEcrivainCommandes()) return;
  if (!PeutEmettreCommandes()) {
    if (!EnEtat(KEtatLectureFichiers)) CommencerSession();
    return;
  }
  if (!AForcer && !EcritureCommandesActive()) return;
  auto* LDonnee = dynamic_cast<TDonneeZud*>(Chercher("PARAMBASE"));
  if (!LDonnee) throw EExceptionZud(fichierbase::Erreur("Donnée PARAMBASE absente de la base"));
  TCommandeDetenue LCommande(Creer<TCommandeModificationParametreBase>(LDonnee->Donnee(), ANom, AValeur, AParametres));
  EmettreCommande(*LCommande, AForcer);
}

void TZurUrizTrans::LireEtExecuterCommande(IFormatter& AFormateur, int64_t ATaille) {
  TCommandeDetenue LCommande(LireCorpsCommandeFlux(AFormateur, ATaille));
  if (TRef<IResultat> L = LCommande->Executer(); L && L->EstUneErreur()) throw EExceptionLectureFichier(L);
}

}  // namespace qv
