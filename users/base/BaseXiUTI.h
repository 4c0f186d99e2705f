// The users base shared by every planning base of a server: its reference tables, groups,
// users, identifier and connection sources, and the password-entry policy. The tables of
// data servers, assignments and notifications join it later.
#pragma once

#include <cstdint>

#include "users/login/BaseXiAvecSession.h"

namespace qv {

class TXiPaysBU;
class TXiRegionBU;
class TXiVilleBU;
class TXiFamilleBU;
class TXiSousFamilleBU;
class TXiRelationFamilleBU;
class TXiGroupeUtilisateurs;
class TXiUtilisateur;
class TXiIdSourceIdentifiant;
class TXiSourceConnexionConnue;
class TParametresSaisieMotsDePasse;
class TRequetesVisuUtilisateur;

class TBaseXiUTI : public TBaseXiAvecSession {
  QV_CLASSE(TBaseXiUTI, TBaseXiAvecSession)
  // AOptionsContexte: KOptionGroupeAdministrationFixe when the base keeps one fixed
  // administration group.
  explicit TBaseXiUTI(uint32_t AOptionsContexte = 0);
  void CreerParametres() override;
  void CreerTables() override;
  void AssocierGenresEtTables() override;
  void CreerRequetes() override;

  uint32_t OptionsContexte() const { return FOptionsContexte; }
  TXiPaysBU* Pays() const { return FPays; }
  TXiRegionBU* Regions() const { return FRegions; }
  TXiVilleBU* Villes() const { return FVilles; }
  TXiFamilleBU* Familles() const { return FFamilles; }
  TXiSousFamilleBU* SousFamilles() const { return FSousFamilles; }
  TXiRelationFamilleBU* RelationsFamilles() const { return FRelationsFamilles; }
  TXiGroupeUtilisateurs* Groupes() const { return FGroupes; }
  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }
  TXiIdSourceIdentifiant* IdSourcesIdentifiant() const { return FIdSources; }
  TXiSourceConnexionConnue* SourcesConnexionConnues() const { return FSourcesConnexion; }
  TParametresSaisieMotsDePasse* ParametresSaisieMotsDePasse() const { return FPolitique; }
  TRequetesVisuUtilisateur* RequetesVisuUtilisateur() const { return FRequetesUtilisateur; }

private:
  uint32_t FOptionsContexte;
  TXiPaysBU* FPays = nullptr;
  TXiRegionBU* FRegions = nullptr;
  TXiVilleBU* FVilles = nullptr;
  TXiFamilleBU* FFamilles = nullptr;
  TXiSousFamilleBU* FSousFamilles = nullptr;
  TXiRelationFamilleBU* FRelationsFamilles = nullptr;
  TXiGroupeUtilisateurs* FGroupes = nullptr;
  TXiUtilisateur* FUtilisateurs = nullptr;
  TXiIdSourceIdentifiant* FIdSources = nullptr;
  TXiSourceConnexionConnue* FSourcesConnexion = nullptr;
  TParametresSaisieMotsDePasse* FPolitique = nullptr;
  TRequetesVisuUtilisateur* FRequetesUtilisateur = nullptr;
};

}  // namespace qv
