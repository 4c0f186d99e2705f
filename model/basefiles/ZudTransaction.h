// A transaction level of a base with a file: on top of the tables' level it keeps the
// commands emitted inside it, in order. Its commit hands them to the parent level, or, at
// the outermost level, has the base write, make durable and broadcast them; its rollback
// drops them. Command flows received while it was open are played when it ends.
#pragma once

#include <vector>

#include "model/records/CommandeModification.h"
#include "model/records/TransactionBaseMemoire.h"

namespace qv {

class TZudTransaction : public TAvecInterfaces<TTransactionBaseMemoire, ITransactionZurUriz> {
  QV_CLASSE(TZudTransaction, TTransactionBaseMemoire)
  TZudTransaction(IZurUrizTrans* ABase, TBaseXi* ABaseXi, bool ALocale);
  ~TZudTransaction() override;

  // ITransactionBase, through the tables' level.
  int32_t Niveau() override { return TTransactionBaseMemoire::Niveau(); }
  void Rollback() override { TTransactionBaseMemoire::Rollback(); }
  void Commit() override { TTransactionBaseMemoire::Commit(); }
  TRef<ITransactionBase> DebuterTransaction(bool ALocale) override { return TTransactionBaseMemoire::DebuterTransaction(ALocale); }
  int32_t AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) override {
    return TTransactionBaseMemoire::AjouterInfosSupplementaires(AInfos);
  }
  TInfosTransactionSupplementaire* InfosSupplementaires(const std::string& ANom) override {
    return TTransactionBaseMemoire::InfosSupplementaires(ANom);
  }
  void AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) override {
    TTransactionBaseMemoire::AjouterTraitementPostCommit(ATraitement);
  }
  TTraitementPostCommit* TraitementPostCommit(const std::string& ANom) override {
    return TTransactionBaseMemoire::TraitementPostCommit(ANom);
  }
  TRef<ITransactionBase> TransactionParente() override { return TTransactionBaseMemoire::TransactionParente(); }
  bool EstLocale() override { return TTransactionBaseMemoire::EstLocale(); }

  // ITransactionZurUriz
  void AjouterCommandes(const TypeCommandesSerialisees& ACommandes) override;
  void MarquerCommandesRetenues() override { FCommandesRetenues = true; }

  const TypeCommandesSerialisees& Commandes() const { return FCommandes; }
  bool CommandesRetenues() const { return FCommandesRetenues; }

protected:
  void Annuler() override;
  void Valider() override;
  void Terminer() override;

private:
  IZurUrizTrans* FBaseZud;  // not counted, as the tables' level
  TypeCommandesSerialisees FCommandes;
  bool FLocale;
  bool FCommandesRetenues = false;
};

}  // namespace qv
