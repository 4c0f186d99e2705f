#include "model/records/TransactionBaseMemoire.h"

#include "core/base/Chaines.h"

namespace qv {

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* ABase, TBaseXi* ABaseXi, bool ALocale)
    : TAvecInterfaces(true), FBase(ABase), FBaseXi(ABaseXi), FParent(ABase->GetTransactionCourante()) {
  if (FParent) FNiveau = FParent->Niveau() + 1;
  FMode = FParent && FParent->EstLocale() ? 1 : ALocale ? 2 : 0;
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() { FTables.Abandonner(); }

void TTransactionBaseMemoire::Demarrer() {
  FBase->SetTransactionCourante(TRef<ITransactionBase>(this));
  FTables = TSetupBaseXi::DebuterTransactionTables(*FBaseXi);
  Notifier(evtTransactionDebut);
}

void TTransactionBaseMemoire::Notifier(TypeEvenementTransaction AEvenement) {
  FBase->GetGestionnaireInvocateurs().Invocateur<TEvenementTransaction>()(static_cast<ITransactionBase*>(this), AEvenement);
}

void TTransactionBaseMemoire::VerifierOuverte() const {
  // Ending a level twice would end (or roll back) whatever level is current by then.
  if (FTerminee) throw Exception("Transaction déjà terminée");
}

void TTransactionBaseMemoire::VerifierFinTransaction() {
  TRef<ITransactionBase> LCourante = FBase->GetTransactionCourante();
  if (LCourante && LCourante->Niveau() == FNiveau) return;
  TraceDebug("oubli de fermeture de commit ou rollback transaction %p", {static_cast<const void*>(this)});
  for (TRef<ITransactionBase> L = LCourante; L && L->Niveau() != FNiveau; L = FBase->GetTransactionCourante())
    L->Rollback();
  if (LCourante) Rollback();
  throw Exception("GestionOubliFinTransaction");
}

template <class F>
void TTransactionBaseMemoire::Fermer(F AFermeture) {
  VerifierOuverte();
  // Terminer lets the transaction object drop its reference to this level.
  TRef<ITransactionBase> LGarde(this);
  try {
    VerifierFinTransaction();
    AFermeture();
  } catch (...) {
    Terminer();
    throw;
  }
  Terminer();
}

void TTransactionBaseMemoire::Rollback() {
  Fermer([this] { Annuler(); });
}

void TTransactionBaseMemoire::Commit() {
  Fermer([this] {
    Valider();
    ApresValidation();
  });
}

void TTransactionBaseMemoire::Valider() {
  FTables.Valider();
  Notifier(evtTransactionCommit);
  for (const auto& I : FInfos) I->Commit();
}

void TTransactionBaseMemoire::Annuler() {
  FTables.Annuler();
  Notifier(evtTransactionRollback);
  for (const auto& I : FInfos) I->Rollback(static_cast<TypeCasSimuRollback>(FMode));
}

void TTransactionBaseMemoire::ApresValidation() {
  for (const auto& T : FTraitements) T->Traiter();
}

void TTransactionBaseMemoire::Terminer() {
  FTerminee = true;
  FBase->SetTransactionCourante(FParent);
}

int32_t TTransactionBaseMemoire::AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) {
  int32_t LNombre = 0;
  for (TInfosTransactionSupplementaire* I : AInfos) {
    if (!I) continue;
    FInfos.emplace_back(I);
    ++LNombre;
  }
  return LNombre;
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::InfosSupplementaires(const std::string& ANom) {
  for (const auto& I : FInfos)
    if (I->Nom() == ANom) return I.get();
  return nullptr;
}

void TTransactionBaseMemoire::AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) {
  if (ATraitement) FTraitements.emplace_back(ATraitement);
}

TTraitementPostCommit* TTransactionBaseMemoire::TraitementPostCommit(const std::string& ANom) {
  for (const auto& T : FTraitements)
    if (T->Nom() == ANom) return T.get();
  return nullptr;
}

TBaseTransMemoire::TBaseTransMemoire(TBaseXi* ABaseXi) : TAvecInterfaces(true), FBaseXi(ABaseXi) {}

TRef<ITransactionBase> TBaseTransMemoire::DebuterTransaction(bool ALocale) {
  auto* LObjet = Creer<TTransactionBaseMemoire>(this, FBaseXi, ALocale);
  TRef<ITransactionBase> L = InterfaceDe<ITransactionBase>(LObjet);
  try {
    LObjet->Demarrer();
  } catch (...) {
    // A subscriber refused the start: the level must not stay open without a holder.
    if (!LObjet->Terminee() && FTransactionCourante == L) L->Rollback();
    throw;
  }
  return L;
}

}  // namespace qv
