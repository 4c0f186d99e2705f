// Managers of the built-in articles some tables must always hold (the guest user, the
// default groups…), run by the base when a base is created or has been read, and the
// tracker that records which tables received such articles while a base file is read, so
// that the replay of its commands can spot a creation that conflicts with them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/Interface.h"
#include "core/base/ObjetInterfacable.h"
#include "model/records/XiClientServeur.h"

namespace qv {

struct IContexteArticlesInitiaux : IInterface {
  QV_INTERFACE("{3DADBE41-BB92-42A7-829A-663DCD88860A}");
  virtual int32_t Indicateur() = 0;
};

class TContexteArticlesInitiaux : public TAvecInterfaces<TObjetInterfacable, IContexteArticlesInitiaux> {
public:
  explicit TContexteArticlesInitiaux(int32_t AIndicateur) : TAvecInterfaces(true), FIndicateur(AIndicateur) {}
  int32_t Indicateur() override { return FIndicateur; }

private:
  int32_t FIndicateur;
};

struct IGestionnaireArticlesInitiaux : IInterface {
  QV_INTERFACE("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
  virtual void AvantCreationArticlesInitiaux(bool AVerificationSeule) = 0;
  // Creates the missing built-in articles; with AVerificationSeule only checks them.
  virtual void CreerArticlesInitiaux(bool AVerificationSeule) = 0;
  // Not when checking; receives the article count from before AvantCreationArticlesInitiaux.
  virtual void ApresCreationArticlesInitiaux(int32_t ANombreArticlesAvant) = 0;
  virtual void AffecterContexte(const TRef<IContexteArticlesInitiaux>& AContexte) = 0;
};

class TGestionnaireArticlesInitiaux : public TAvecInterfaces<TObjetInterfacable, IGestionnaireArticlesInitiaux> {
public:
  TGestionnaireArticlesInitiaux() : TAvecInterfaces(true) {}
  void AvantCreationArticlesInitiaux(bool) override {}
  void CreerArticlesInitiaux(bool) override {}
  void ApresCreationArticlesInitiaux(int32_t) override {}
  void AffecterContexte(const TRef<IContexteArticlesInitiaux>& AContexte) override { FContexte = AContexte; }

protected:
  TRef<IContexteArticlesInitiaux> FContexte;
};

// The tables of a base, in registration order.
using TTablesBase = std::function<std::vector<TXiClientServeur_*>()>;

// Which tables received initial articles during the read of a base file.
class TGestionArticlesInitiauxEtCommandes : public TObjet {
  QV_CLASSE(TGestionArticlesInitiauxEtCommandes, TObjet)
  explicit TGestionArticlesInitiauxEtCommandes(TTablesBase ATablesBase) : FTablesBase(std::move(ATablesBase)) {}

  // The article count of every table, in registration order.
  std::vector<int32_t> Photographier() const;
  // Every table now holding more articles than in AComptes joins the set.
  void Comparer(const std::vector<int32_t>& AComptes);
  bool EstSansArticlesInitiaux(TClassXiCS AClasse) const { return !FTablesAvecArticlesInitiaux.Contains(AClasse); }

private:
  TTablesBase FTablesBase;
  TypeEnsemble<TClassXiCS> FTablesAvecArticlesInitiaux;
};

// The managers a base registers by table class, with the base's current context; the base
// of tables delegates its initial-articles operations to it.
class TGestionnairesArticlesInitiaux {
public:
  // A later manager for the same class replaces the earlier one; it gets the current context.
  void DeclarerGestionnaireArticlesInitiaux(TClassXiCS AClasse, const TRef<IGestionnaireArticlesInitiaux>& AGestionnaire);
  void AffecterContexteArticlesInitiaux(const TRef<IContexteArticlesInitiaux>& AContexte);
  const TRef<IContexteArticlesInitiaux>& Contexte() const { return FContexte; }
  TRef<IGestionnaireArticlesInitiaux> Gestionnaire(TClassXiCS AClasse) const;

  // AClasse nil: every table in order. A failing manager is skipped, the others run;
  // ASuivi (may be nil) records the tables that gained articles.
  void CreerArticlesInitiaux(const std::vector<TXiClientServeur_*>& ATables, TClassXiCS AClasse,
                             bool AVerificationSeule, TGestionArticlesInitiauxEtCommandes* ASuivi) const;

private:
  std::map<TClassXiCS, TRef<IGestionnaireArticlesInitiaux>> FGestionnaires;
  TRef<IContexteArticlesInitiaux> FContexte;
};

}  // namespace qv
