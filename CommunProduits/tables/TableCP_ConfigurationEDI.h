// The configured exchanges of a planning base with outside systems: per task, kind, subject
// and establishment, where the files go (a folder or an address, both enciphered), their
// format and encoding, the automatic trigger and the filters. A product names its own table
// class; the import/export engine and the scheduled exchanges look articles up here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Fichiers.h"
#include "core/base/vocabulary/ImportExport.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

QV_ENREGISTREMENT(TypeDeclencheurTacheAuto, Actif, Frequence, Heure, Intervalle, IDServiceExecution)

struct TypeConfigurationEDICP {
  uint32_t Ident = 0;
  TypeExportTache Tache = TypeExportTache::Aucune;
  TypeExportGenre Genre = TypeExportGenre::Aucune;
  std::string Sujet;
  uint32_t NumeroEtablissement = 0;
  bool TousEtabsEnsembles = false;
  TypeExportDestination Destination = TypeExportDestination::Chemin;
  TypeChaineChiffree Chemin;
  TypeChaineChiffree URL;
  std::string NomFormat;
  TypeEncodageFichier Encodage = TEF_Utf8;
  TypeDeclencheurTacheAuto Declencheur;
  TypeFiltresImportExport genreFiltres;
  TDateTime FiltreSurDateModif = 0;
  TDateTime FiltreSurPeriodeDebut = 0;
  TDateTime FiltreSurPeriodeFin = 0;
};
QV_ENREGISTREMENT(TypeConfigurationEDICP, Ident, Tache, Genre, Sujet, NumeroEtablissement, TousEtabsEnsembles,
                  Destination, Chemin, URL, NomFormat, Encodage, Declencheur, genreFiltres, FiltreSurDateModif,
                  FiltreSurPeriodeDebut, FiltreSurPeriodeFin)
extern template class TXiClientServeur<TypeConfigurationEDICP>;
using TXiConfigurationEDICP_Base = TXiClientServeur<TypeConfigurationEDICP>;

class TXiConfigurationEDICP : public TXiConfigurationEDICP_Base {
  QV_CLASSE(TXiConfigurationEDICP, TXiClientServeur_)
  // The key index (task, kind, subject, establishment; unique), then the establishment index.
  TXiConfigurationEDICP();

  // 0 when no article has that key.
  uint32_t ArticleDeCle(TypeExportTache ATache, TypeExportGenre AGenre, const std::string& ASujet,
                        uint32_t ANumeroEtablissement);
  // In the key index's order.
  std::vector<uint32_t> ArticlesDeTache(TypeExportTache ATache);
  std::vector<uint32_t> ArticlesDEtablissement(uint32_t ANumeroEtablissement);
  // False when ANumero names no article.
  bool DeclencheurActif(uint32_t ANumero) const;

private:
  TIndexComparaison<TypeConfigurationEDICP>* FIndexCle;
  TIndexComparaison<TypeConfigurationEDICP>* FIndexEtablissement;
};

}  // namespace qv
