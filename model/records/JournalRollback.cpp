#include "model/records/JournalRollback.h"

#include <cstdlib>

namespace qv {

bool TypeOpRollback::ReleaseBackup(const TMemFree& AMemFree) {
  if (Position() < 0) return false;
  if (void* LData = DonneesSauvees()) {
    if (AMemFree)
      AMemFree(LData);
    else
      std::free(LData);
  }
  Position() = -1;
  DonneesSauvees() = nullptr;
  return true;
}

TJournalRollback::TJournalRollback(int32_t ATailleMaxAuxData) : TAllocateurParBloc(ATailleMaxAuxData + 16, 3) {}

TJournalRollback::~TJournalRollback() {
  while (FTransactionCourante) TerminerTrans();
}

void TJournalRollback::InitNewTrans() {
  auto* LTrans = new TTransaction;
  LTrans->Next = FTransactionCourante;
  LTrans->PrevOp = FOp;
  FTransactionCourante = LTrans;
  ++FNbTrans;
}

void TJournalRollback::TerminerTrans() {
  TTransaction* LTrans = FTransactionCourante;
  if (!LTrans) return;
  if (LTrans->FullBackup && LTrans->FullBackup->ReleaseBackup(FBackupMemFree)) --FNbBackups;
  FTransactionCourante = LTrans->Next;
  delete LTrans;
  --FNbTrans;
}

TOpRollback TJournalRollback::NouvelleOp(TypeGenreRollback AGenre) {
  if (FTransactionCourante && FTransactionCourante->FullBackup) return nullptr;
  auto* LOp = static_cast<TOpRollback>(Allouer());
  LOp->Genre = AGenre;
  LOp->Next = FOp;
  FOp = LOp;
  return LOp;
}

void TJournalRollback::AddDeplacement(int32_t ADestination, int32_t ASource) {
  TOpRollback LOp = NouvelleOp(opMove);
  if (!LOp) return;
  LOp->Position(0) = ADestination;
  LOp->Position(1) = ASource;
}

void TJournalRollback::AbandonnerApresBackup() {
  TOpRollback LBackup = FTransactionCourante ? FTransactionCourante->FullBackup : nullptr;
  if (!LBackup) return;
  while (FOp != LBackup) {
    TOpRollback LNext = FOp->Next;
    ReleaseOp(FOp);
    FOp = LNext;
  }
}

TOpRollback TJournalRollback::AjouterBackup(int32_t ACount, int32_t ACapacity, void* AData) {
  TOpRollback LOp = NouvelleOp(opRestore);
  if (!LOp) return nullptr;
  LOp->Position(0) = ACount;
  LOp->Position(1) = ACapacity;
  LOp->DonneesSauvees() = AData;
  FTransactionCourante->FullBackup = LOp;
  ++FNbBackups;
  return LOp;
}

void TJournalRollback::BackupAdopte(TOpRollback AOp) {
  AOp->Position() = -1;
  AOp->DonneesSauvees() = nullptr;
  --FNbBackups;
  if (FTransactionCourante->FullBackup == AOp) FTransactionCourante->FullBackup = nullptr;
}

void TJournalRollback::CommitNiveauInterne() {
  TTransaction* LNiveau = FTransactionCourante;
  if (TOpRollback LBackup = LNiveau->FullBackup) {
    if (LNiveau->Next->FullBackup) {
      if (LBackup->ReleaseBackup(FBackupMemFree)) --FNbBackups;
    } else {
      LNiveau->Next->FullBackup = LBackup;
    }
    LNiveau->FullBackup = nullptr;
  }
  TerminerTrans();
}

}  // namespace qv
