// The external files of a planning base: the kinds the product uses, each in the folder the
// server's folder manager configures for its key (else the base's own folder beside its
// file) and in its subfolder, named by the distribution country; the transaction files in
// "_SysTransaction" of the base's folder. Beside it, the product's working session and the
// accessors through which queries reach the tables of the server's users base.
#pragma once

#include <string>

#include "CommunProduits/fichiers/ConfigurationFichierExterne.h"
#include "core/base/ProduitVexorSystemes.h"
#include "model/records/SessionDeTravail.h"

namespace qv {

class TBaseXiQV;
class TDictionnaireExtensions;
class TXiUtilisateur;
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiFamilleBU;
class TXiSousFamilleBU;

class TConfigurationFichierExterneQV : public TConfigurationFichierExterne {
public:
  explicit TConfigurationFichierExterneQV(TBaseXi* ABaseXi) : TConfigurationFichierExterne(ABaseXi) {}

  // Initialiser, then every kind of the product in increasing order.
  void DeclarerGenres(const std::string& AFichierBase) override;
  std::string RepertoireTransaction() override { return FRepertoireTransaction; }
  // The base's root: "<folder of AFichierBase>/<its name without extension>"; for no name,
  // the data folder's "_SysTransaction"; transactions in its "_SysTransaction".
  virtual void Initialiser(const std::string& AFichierBase);
  virtual std::string RepertoireRacineBase() { return FRepertoireRacineBase; }
  const std::string& RepertoireApplication() const { return FRepertoireApplication; }

  // The folder the server's folder manager gives for the kind's key, joined with ANomBase
  // when not empty; empty without a manager, a key, or an answer.
  static std::string RepertoireGenre(uint32_t AGenre, const std::string& ANomBase);
  // By the application's distribution country; empty for a kind without one.
  static std::string SousRepertoireGenre(uint32_t AGenre);
  static std::string SousRepertoireGenre(uint32_t AGenre, TypePaysDistribution APays);

private:
  std::string FRepertoireRacineBase;
  std::string FRepertoireApplication;
  std::string FRepertoireTransaction;
};

class TInstanciateurConfigurationFichierExterneQV
    : public TAvecInterfaces<TObjetInterfacable, IInstanciateurConfigurationFichierExterne> {
public:
  explicit TInstanciateurConfigurationFichierExterneQV(TBaseXi* ABaseXi) : TAvecInterfaces(true), FBaseXi(ABaseXi) {}
  TRef<IConfigurationFichierExterne> CreerConfiguration() override;

private:
  TBaseXi* FBaseXi;  // not owned
};

// The product's working session: the session of the stored tables as it is.
class TSupSessionDeTravail : public TZudSessionDeTravail {
public:
  using TZudSessionDeTravail::TZudSessionDeTravail;
  bool PeutCommencer() override { return TZudSessionDeTravail::PeutCommencer(); }
};

// The tables of the users base managed for a base (IGestionBaseUtilisateurs in AExtensions).
// TableUtilisateurs answers nil without a manager, the others raise the lookup's error; all
// raise "Base utilisateurs non assignée" when the manager has no users base.
TXiUtilisateur* TableUtilisateurs(TDictionnaireExtensions& AExtensions);
TXiAffectationUtilisateur* TableAffectationsUtilisateurs(TDictionnaireExtensions& AExtensions);
TXiGroupeUtilisateurs* TableGroupesUtilisateurs(TDictionnaireExtensions& AExtensions);
TXiFamilleBU* TableFamillesBU(TDictionnaireExtensions& AExtensions);
TXiSousFamilleBU* TableSousFamillesBU(TDictionnaireExtensions& AExtensions);

}  // namespace qv
