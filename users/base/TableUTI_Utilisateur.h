// The administrative users of the server: their enciphered login and password secret, their
// two-factor settings, their personal details (kept enciphered) and the functions that say
// what they may be. The built-in administrator and guest are protected; the table also keeps
// the user the application's own identity acts as (its current user).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/Enumeration.h"
#include "core/base/Fichiers.h"
#include "core/base/vocabulary/Administration.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/crypto/SecretAuthentification.h"
#include "core/crypto/SecurisationCompte.h"
#include "core/crypto/TelephoneChiffre.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/RequetesXi.h"
#include "model/records/XiClientServeur.h"

namespace qv {

QV_ENUMERATION(TypeCaracteristiqueUtilisateur, CU_ConnexionInterdite)
using TypeCaracteristiquesUtilisateur = TEnsemble<TypeCaracteristiqueUtilisateur, CU_ConnexionInterdite>;

struct TypeUtilisateur {
  uint32_t Ident = 0;
  TypeFonctionsUtilisateur FonctionsUtilisateur;
  TypeCaracteristiquesUtilisateur CaracteristiquesUtilisateur;
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  TypeSecretAuthentification SecretAuthentification;
  TypeGestionDoubleAuthentification GestionDoubleAuthentification;
  TypeChaineChiffree Adresse1;
  TypeChaineChiffree Adresse2;
  TypeChaineChiffree Adresse3;
  TypeChaineChiffree Adresse4;
  TypeChaineChiffree CodePostal;
  uint32_t NumeroVille = 0;
  uint32_t NumeroRegion = 0;
  uint32_t NumeroPays = 0;
  TypeChaineChiffree Email;
  TypeTelephoneChiffre TelephoneFixe;
  TypeTelephoneChiffre TelephonePortable;
  bool AutorisationAccesConsoleHebergement = false;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
  bool Synchronise = true;
};
QV_ENREGISTREMENT(TypeUtilisateur, Ident, FonctionsUtilisateur, CaracteristiquesUtilisateur, Civilite, Nom, Prenom,
                  SecretAuthentification, GestionDoubleAuthentification, Adresse1, Adresse2, Adresse3, Adresse4,
                  CodePostal, NumeroVille, NumeroRegion, NumeroPays, Email, TelephoneFixe, TelephonePortable,
                  AutorisationAccesConsoleHebergement, MotDePasseTelechargementCertificat,
                  DateGenerationMotDePasseTelechargementCertificat, Synchronise)

extern template class TXiClientServeur<TypeUtilisateur>;

class TXiPaysBU;
class TXiRegionBU;
class TXiVilleBU;
class TXiIdSourceIdentifiant;

class TXiUtilisateur_Base : public TXiClientServeur<TypeUtilisateur> {
  QV_CLASSE(TXiUtilisateur_Base, TXiClientServeur_)
  TXiUtilisateur_Base(TXiPaysBU* ATablePays, TXiRegionBU* ATableRegions, TXiVilleBU* ATableVilles);
  void DeclarerReferencements() override;
  TXiPaysBU* TablePays() const { return FPays; }
  TXiRegionBU* TableRegions() const { return FRegions; }
  TXiVilleBU* TableVilles() const { return FVilles; }

protected:
  TXiPaysBU* FPays;
  TXiRegionBU* FRegions;
  TXiVilleBU* FVilles;
  TIndexComparaison<TypeUtilisateur>* FIndexLogin;
  TIndexComparaison<TypeUtilisateur>* FIndexNomPrenom;
  TIndexComparaison<TypeUtilisateur>* FIndexPays;
  TIndexComparaison<TypeUtilisateur>* FIndexRegion;
  TIndexComparaison<TypeUtilisateur>* FIndexVille;
};

class TXiUtilisateur : public TXiUtilisateur_Base {
  QV_CLASSE(TXiUtilisateur, TXiUtilisateur_Base)
  TXiUtilisateur(TXiPaysBU* ATablePays, TXiRegionBU* ATableRegions, TXiVilleBU* ATableVilles);

  bool PeutModifierArticle(uint32_t ANumero) override;
  bool PeutSupprimerArticle(uint32_t ANumero) override;
  void Vider() override;
  void InitialiserArticle(TypeUtilisateur& ARecord) const override;

  // Built-in users.
  void AjouterUtilisateurInitial(uint32_t ANumero) { FUtilisateursInitiaux.Add(ANumero); }
  bool EstUtilisateurInitial(uint32_t ANumero) const { return FUtilisateursInitiaux.Contains(ANumero); }
  uint32_t NumeroAdministrateurInitial() const { return FNumeroAdministrateurInitial; }
  void SetNumeroAdministrateurInitial(uint32_t ANumero) { FNumeroAdministrateurInitial = ANumero; }
  uint32_t NumeroInvite() const { return FNumeroInvite; }
  void SetNumeroInvite(uint32_t ANumero) { FNumeroInvite = ANumero; }

  // The current user's number; 0 when none. Saved with the table's state when a transaction
  // level opens on an article write, and restored by that level's rollback.
  uint32_t UtilisateurCourant() const { return FUtilisateurCourant; }
  void SetUtilisateurCourant(uint32_t ANumero) { FUtilisateurCourant = ANumero; }

  // Lookups: 0, an empty text or an empty value for a missing article; none raises.
  uint32_t NumeroParLogin(const TypeLoginChiffre& ALogin) const;
  uint32_t NumeroParLoginEnClair(const std::string& ALogin) const;
  uint32_t NumeroParNomPrenom(const std::string& ANom, const std::string& APrenom) const;
  TypeLoginChiffre LoginUtilisateur(uint32_t ANumero) const;
  TypeMotDePasseChiffre EmpreinteMotDePasse(uint32_t ANumero) const;
  // The formatted name, or the clear login when the surname is empty.
  std::string NomAffichageUtilisateur(uint32_t ANumero, uint8_t AFormat) const;
  std::string EMailUtilisateur(uint32_t ANumero) const;
  bool EstAdminBasePotentiel(uint32_t ANumero) const;
  static bool EstSuperUtilisateur(const TypeUtilisateur& AUtilisateur) {
    return AUtilisateur.FonctionsUtilisateur.Contient(FU_SuperUtilisateur);
  }
  TypeFonctionsUtilisateur FonctionsDeUtilisateur(uint32_t ANumero) const;
  // 0 for a value beyond the enumeration.
  uint32_t PremierUtilisateurDeFonction(TypeFonctionUtilisateur AFonction) const;
  std::vector<uint32_t> UtilisateursDeFonction(TypeFonctionUtilisateur AFonction) const;
  std::vector<uint32_t> SuperUtilisateurs() const { return UtilisateursDeFonction(FU_SuperUtilisateur); }
  bool ExisteSuperUtilisateurAvecMotDePasse() const { return PremierSuperUtilisateurAvecMotDePasse() != 0; }
  uint32_t PremierSuperUtilisateurAvecMotDePasse() const;

protected:
  TEtatXi* CreerEtat() const override;
  void CopierEtat(TEtatXi& ADestination) const override;
  void RestaurerEtat(const TEtatXi& ASource) override;

private:
  TypeEnsemble<uint32_t> FUtilisateursInitiaux;
  uint32_t FNumeroAdministrateurInitial = 0;
  uint32_t FNumeroInvite = 0;
  uint32_t FUtilisateurCourant = 0;
};

// The display texts of users (addresses, city, region, country, civility and name).
class TRequetesVisuUtilisateur : public TRequetesXi {
  QV_CLASSE(TRequetesVisuUtilisateur, TRequetesXi)
  TRequetesVisuUtilisateur(TXiUtilisateur* AUtilisateurs, TXiVilleBU* AVilles, TXiRegionBU* ARegions, TXiPaysBU* APays,
                           TXiIdSourceIdentifiant* AIdSources);

  std::string Adresse1(uint32_t ANumero) const;
  std::string Adresse2(uint32_t ANumero) const;
  std::string Adresse3(uint32_t ANumero) const;
  std::string Adresse4(uint32_t ANumero) const;
  std::string CodePostal(uint32_t ANumero) const;
  std::string Ville(uint32_t ANumero) const;
  std::string Region(uint32_t ANumero) const;
  std::string Pays(uint32_t ANumero) const;
  std::string Civilite(uint32_t ANumero) const;
  std::string NomPrenom(uint32_t ANumero, uint8_t AFormat) const;
  // The user's CAS identifier in clear; empty when none.
  std::string IdentifiantCAS(uint32_t ANumero) const;

private:
  std::string Dechiffre(uint32_t ANumero, TypeChaineChiffree TypeUtilisateur::*AChamp) const;

  TXiUtilisateur* FUtilisateurs;
  TXiVilleBU* FVilles;
  TXiRegionBU* FRegions;
  TXiPaysBU* FPays;
  TXiIdSourceIdentifiant* FIdSources;
};

}  // namespace qv
