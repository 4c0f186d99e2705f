// Companies that take students: name, address, phones, registration numbers, insurance and
// collective agreement. Personal data are enciphered with the base's key and compared on
// their clear texts; a non-empty SIRET belongs to one company only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/Fichiers.h"
#include "core/base/vocabulary/Adresse.h"
#include "core/crypto/TelephoneChiffre.h"

namespace qv {

class TXiActiviteEntreprise;
class TXiAssurance;
class TXiCopieUtilisateur;
class TXiLieu;
class TXiPays;
class TXiProvince;

struct TypeEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
  TypeAdresse Adresse;
  TypeTelephoneChiffre TelephoneFixe;
  TypeTelephoneChiffre TelephonePortable;
  TypeTelephoneChiffre Fax;
  uint32_t NumeroActiviteEntreprise = 0;
  std::string SIRET;
  std::string APE;
  TypeChaineChiffree Identifiant;
  uint32_t Proprietaire = 0;
  std::string SiteInternet;
  TypeChaineChiffree Urssaf;
  bool EstUnSiegeSocial = false;
  uint32_t NumeroAssurance = 0;
  TypeChaineChiffree PoliceAssurance;
  std::string ConventionCollectCode;
  std::string ConventionCollectLibelle;
  int32_t Effectif = 0;
  TypeChaineChiffree Email;
  std::string CommentaireInterne;
  std::string CommentairePublic;
  bool PiecesJointesPubliees = false;
  std::string Sigle;
  TDateTime DateDerniereModification = 0;
  friend bool operator==(const TypeEntreprise&, const TypeEntreprise&) = default;
};
QV_ENREGISTREMENT(TypeEntreprise, Ident, Nom, Adresse, TelephoneFixe, TelephonePortable, Fax, NumeroActiviteEntreprise,
                  SIRET, APE, Identifiant, Proprietaire, SiteInternet, Urssaf, EstUnSiegeSocial, NumeroAssurance,
                  PoliceAssurance, ConventionCollectCode, ConventionCollectLibelle, Effectif, Email, CommentaireInterne,
                  CommentairePublic, PiecesJointesPubliees, Sigle, DateDerniereModification)
QV_TABLE_QV_EXTERNE(qv::TypeEntreprise)

class TXiEntreprise_Base : public TXiTableQV<TypeEntreprise> {
  QV_CLASSE(TXiEntreprise_Base, TXiClientServeur_)
  TXiEntreprise_Base(TXiActiviteEntreprise* AActivites, TXiAssurance* AAssurances, TXiCopieUtilisateur* ACopiesUtilisateur,
                     TXiLieu* ALieux, TXiPays* APays, TXiProvince* AProvinces);
  // Whether and how a company takes part in the SIRET index.
  virtual TypeModeIndexation ModeIndexSIRET(const TypeEntreprise& AEntreprise) const = 0;
  TXiActiviteEntreprise* Activites() const { return FActivites; }
  TXiAssurance* Assurances() const { return FAssurances; }
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }
  TXiLieu* Lieux() const { return FLieux; }
  TXiPays* Pays() const { return FPays; }
  TXiProvince* Provinces() const { return FProvinces; }

private:
  TXiActiviteEntreprise* FActivites;        // not owned
  TXiAssurance* FAssurances;                // not owned
  TXiCopieUtilisateur* FCopiesUtilisateur;  // not owned
  TXiLieu* FLieux;                          // not owned
  TXiPays* FPays;                           // not owned
  TXiProvince* FProvinces;                  // not owned
};

class TXiEntreprise : public TXiEntreprise_Base {
  QV_CLASSE(TXiEntreprise, TXiEntreprise_Base)
  using TXiEntreprise_Base::TXiEntreprise_Base;
  // Owned by the connected user's copy.
  void InitialiserArticle(TypeEntreprise& ARecord) const override;
  // Companies without SIRET stay out of the index, so any number of them may exist.
  TypeModeIndexation ModeIndexSIRET(const TypeEntreprise& AEntreprise) const override {
    return AEntreprise.SIRET.empty() ? modeNonIndexe : modeUnique;
  }
  uint32_t NumeroParSIRET(const std::string& ASIRET) const;
  std::vector<uint32_t> ListeParSIRET(const std::string& ASIRET) const {
    return ListePar(3, 0, &TypeEntreprise::SIRET, ASIRET);
  }
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const {
    return ListePar(7, 1, &TypeEntreprise::Proprietaire, AProprietaire);
  }
  // 0 for an empty identifier, even when companies have none.
  uint32_t NumeroParIdentifiant(const TypeChaineChiffree& AIdentifiant) const {
    return AIdentifiant.IsEmpty() ? 0 : NumeroPar(2, 0, &TypeEntreprise::Identifiant, AIdentifiant);
  }
  std::string NomEntreprise(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEntreprise::Nom); }
  std::string SIRETEntreprise(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEntreprise::SIRET); }
  std::string APEEntreprise(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEntreprise::APE); }
  // Empty when the staff count is not given (0 or less).
  std::string EffectifEntreprise(uint32_t ANumero) const;
  bool EstSiegeSocial(uint32_t ANumero) const { return ChampDe(ANumero, &TypeEntreprise::EstUnSiegeSocial); }
};

}  // namespace qv
