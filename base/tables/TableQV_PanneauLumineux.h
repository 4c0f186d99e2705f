// Display panels: screens in the school's halls that show the coming courses, how far
// ahead, which kinds, with which colours, fonts and logo, for which establishment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Http.h"

namespace qv {

class TParametresTemps;
class TXiCopieUtilisateur;
class TXiEtablissement;
class TXiLogo;

struct TypePanneauLumineux {
  uint32_t Ident = 0;
  std::string Nom;
  TypeDureeEnPlace NombreHeureAffiche = 0;
  int32_t IntervalleDefilement = 0;
  TypeEnsembleNatureCours NaturedesCours;
  uint32_t Proprietaire = 0;
  std::string NomEtablissement;
  std::string NomPage;
  TypeThemeCouleur Theme = TypeThemeCouleur::Bordeaux;
  TypeJeuxCouleurPolice JeuxPolice = jcp_TexteFonceFondClair;
  int32_t CoefPolice = 0;
  bool MemoAffiche = false;
  bool EstPublie = false;
  uint32_t NumeroEtablissement = 0;
  TypeAlignementLogo AlignementLogo = alGauche;
  uint32_t NumeroLogo = 0;
  friend bool operator==(const TypePanneauLumineux&, const TypePanneauLumineux&) = default;
};
QV_ENREGISTREMENT(TypePanneauLumineux, Ident, Nom, NombreHeureAffiche, IntervalleDefilement, NaturedesCours, Proprietaire,
                  NomEtablissement, NomPage, Theme, JeuxPolice, CoefPolice, MemoAffiche, EstPublie, NumeroEtablissement,
                  AlignementLogo, NumeroLogo)
QV_TABLE_QV_EXTERNE(qv::TypePanneauLumineux)

class TXiPanneauLumineux_Base : public TXiTableQV<TypePanneauLumineux> {
  QV_CLASSE(TXiPanneauLumineux_Base, TXiClientServeur_)
  TXiPanneauLumineux_Base(TParametresTemps* ATemps, TXiCopieUtilisateur* ACopies, TXiEtablissement* AEtablissements,
                          TXiLogo* ALogos);

  std::vector<uint32_t> PanneauxDuProprietaire(uint32_t ANumeroCopieUtilisateur) const;
  std::vector<uint32_t> PanneauxDuLogo(uint32_t ANumeroLogo) const;

protected:
  TParametresTemps* FTemps;             // not owned
  TXiCopieUtilisateur* FCopies;         // not owned
  TXiEtablissement* FEtablissements;    // not owned
};

class TXiPanneauLumineux : public TXiPanneauLumineux_Base {
  QV_CLASSE(TXiPanneauLumineux, TXiPanneauLumineux_Base)
  using TXiPanneauLumineux_Base::TXiPanneauLumineux_Base;
  // Three hours ahead, ordinary courses, blue theme, the base's establishment, published.
  void InitialiserArticle(TypePanneauLumineux& ARecord) const override;
};

}  // namespace qv
