// A stored block of the record model (a stored table or a parameter block) as the base file
// sees it: its name, its class name, and its whole serialisation as the section's content.
// The block is owned by its section from here on.
#pragma once

#include <string>

#include "model/basefiles/DonneeFichierBase.h"
#include "model/records/ZudDonnee.h"

namespace qv {

class TDonneeZud : public TDonneeFichierBase {
public:
  explicit TDonneeZud(TCustomZudDonnee* ADonnee) : FDonnee(ADonnee) {}
  ~TDonneeZud() override;

  TCustomZudDonnee& Donnee() const { return *FDonnee; }
  std::string NomDonnee() const override { return FDonnee->Nom(); }
  std::string NomClasseDonnee() const override { return FDonnee->ClassName(); }
  std::string NomClasseLue() const override { return FDonnee->NomClasseTable(); }
  bool Ignoree() const override { return FDonnee->Ignoree; }
  // Nil for a block that is not a stored table.
  TZudXi* ZudXi() const { return dynamic_cast<TZudXi*>(FDonnee); }
  bool EstTableStockee() const override { return ZudXi() != nullptr; }
  void EcrireContenu(IFormatter& AFormateur) override;
  // The block's own errors come back as the result; the reading of the base goes on.
  TRef<IResultat> LireContenu(IFormatter& AFormateur, int64_t ATaille) override;
  void EntrerEtat(uint8_t AEtat) override;
  void QuitterEtat(uint8_t AEtat) override;

private:
  TCustomZudDonnee* FDonnee;
};

}  // namespace qv
