#include "users/base/BaseXiUTI.h"

#include "users/base/ParametresSaisieMotsDePasse.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/base/TableUTI_ReferencesBU.h"
#include "users/base/TableUTI_SourcesIdentifiant.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

TBaseXiUTI::TBaseXiUTI(uint32_t AOptionsContexte)
    : TBaseXiAvecSession(0, nullptr, nullptr), FOptionsContexte(AOptionsContexte) {}

void TBaseXiUTI::CreerParametres() { EnregistrerParametres(FPolitique = Creer<TParametresSaisieMotsDePasse>()); }

void TBaseXiUTI::CreerTables() {
  EnregistrerTable(FPays = Creer<TXiPaysBU>());
  EnregistrerTable(FRegions = Creer<TXiRegionBU>());
  EnregistrerTable(FVilles = Creer<TXiVilleBU>());
  EnregistrerTable(FFamilles = Creer<TXiFamilleBU>());
  EnregistrerTable(FSousFamilles = Creer<TXiSousFamilleBU>(FFamilles));
  EnregistrerTable(FGroupes = Creer<TXiGroupeUtilisateurs>(FOptionsContexte));
  EnregistrerTable(FUtilisateurs = Creer<TXiUtilisateur>(FPays, FRegions, FVilles));
  EnregistrerTable(FRelationsFamilles = Creer<TXiRelationFamilleBU>(FFamilles, FGroupes, FSousFamilles, FUtilisateurs));
  EnregistrerTable(FIdSources = Creer<TXiIdSourceIdentifiant>(FUtilisateurs));
  EnregistrerTable(FSourcesConnexion = Creer<TXiSourceConnexionConnue>(FUtilisateurs));
}

void TBaseXiUTI::AssocierGenresEtTables() {
  AssocGenres().Associer(GFBU_Utilisateur, FUtilisateurs);
  AssocGenres().Associer(GFBU_GroupeUtilisateurs, FGroupes);
}

void TBaseXiUTI::CreerRequetes() {
  EnregistrerRequetes(FRequetesUtilisateur =
                          Creer<TRequetesVisuUtilisateur>(FUtilisateurs, FVilles, FRegions, FPays, FIdSources));
}

}  // namespace qv
