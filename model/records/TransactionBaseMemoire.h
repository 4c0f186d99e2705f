// The transactions of a base that has no file: each level opens a nested level on every
// table and on the transactional objects, and closes them all at its end; levels nest,
// the newest being the base's current one. A level ended while a level opened inside it
// is still open rolls them all back and raises "GestionOubliFinTransaction".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/records/BaseXi.h"
#include "model/records/TransactionBase.h"

namespace qv {

class TTransactionBaseMemoire : public TAvecInterfaces<TObjetInterfacable, ITransactionBase> {
  QV_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
  // A level over ABaseXi on top of the current one of ABase; Demarrer makes it current.
  TTransactionBaseMemoire(IBaseTrans* ABase, TBaseXi* ABaseXi, bool ALocale);
  ~TTransactionBaseMemoire() override;

  // Makes the level current, opens it on the tables, then tells the subscribers.
  void Demarrer();

  int32_t Niveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  TRef<ITransactionBase> DebuterTransaction(bool ALocale) override { return FBase->DebuterTransaction(ALocale); }
  int32_t AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) override;
  TInfosTransactionSupplementaire* InfosSupplementaires(const std::string& ANom) override;
  void AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) override;
  TTraitementPostCommit* TraitementPostCommit(const std::string& ANom) override;
  TRef<ITransactionBase> TransactionParente() override { return FParent; }
  bool EstLocale() override { return FMode != 0; }

  // 0 ordinary, 1 local by inheritance, 2 started local.
  uint8_t Mode() const { return FMode; }
  bool Terminee() const { return FTerminee; }

protected:
  virtual void Annuler();
  virtual void Valider();
  virtual void ApresValidation();
  virtual void Terminer();
  void Notifier(TypeEvenementTransaction AEvenement);
  IBaseTrans* Base() const { return FBase; }

private:
  void VerifierFinTransaction();
  void VerifierOuverte() const;
  // The end of the level, whatever its outcome: checks, AFermeture, then Terminer.
  template <class F>
  void Fermer(F AFermeture);

  int32_t FNiveau = 0;
  // Not counted: the transaction object holds its current level, which would make a cycle.
  IBaseTrans* FBase;
  TBaseXi* FBaseXi;
  TRef<ITransactionBase> FParent;
  TypeTransactionBaseXi FTables;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire, TLibererObjet>> FInfos;
  std::vector<std::unique_ptr<TTraitementPostCommit, TLibererObjet>> FTraitements;
  uint8_t FMode = 0;
  bool FTerminee = false;
};

// The transaction object of a base without file.
class TBaseTransMemoire : public TAvecInterfaces<TObjetInterfacable, IBaseTrans> {
  QV_CLASSE(TBaseTransMemoire, TObjetInterfacable)
  explicit TBaseTransMemoire(TBaseXi* ABaseXi);

  TRef<ITransactionBase> DebuterTransaction(bool ALocale) override;
  TRef<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }
  void SetTransactionCourante(TRef<ITransactionBase> ATransaction) override {
    FTransactionCourante = std::move(ATransaction);
  }
  bool EstEnTransactionLocale() override { return FTransactionCourante && FTransactionCourante->EstLocale(); }
  TGestionnaireInvocateursMultiples& GetGestionnaireInvocateurs() override { return FGestionnaire; }

private:
  TBaseXi* FBaseXi;
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
  TRef<ITransactionBase> FTransactionCourante;
};

}  // namespace qv
