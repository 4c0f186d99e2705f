// The stored forms of the users: the current layout and the thirteen older ones still read,
// the post-read action that turns the LDAP and CAS identifiers older users held into
// identifier sources, and the instancier that chooses the layout by the version read.
// Booleans are stored as bytes and read as "not zero".
#pragma once

#include <cstdint>
#include <string>

#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/crypto/SecretAuthentification.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/base/ZudTableUTI.h"

namespace qv {

// The genres users had before functions.
QV_ENUMERATION(TypeOldGenreUtilisateur, OGU_SuperUtilisateur, OGU_Invite, OGU_ENT, OGU_SSO, OGU_Standard)

struct TypeZudDoubleAuthentificationUTI {
  uint8_t Mode = 0;
  TypeZudChaineChiffree Alea;
  TypeZudChaineChiffree EmpreinteCodePIN;
  TDateTime DateModif = 0;
  uint8_t Temporaire = 0;
};
QV_ENREGISTREMENT(TypeZudDoubleAuthentificationUTI, Mode, Alea, EmpreinteCodePIN, DateModif, Temporaire)

struct TypeZudDoubleAuthentificationUTIAvantPINTemporaire {
  uint8_t Mode = 0;
  TypeZudChaineChiffree Alea;
  TypeZudChaineChiffree EmpreinteCodePIN;
  TDateTime DateModif = 0;
};
QV_ENREGISTREMENT(TypeZudDoubleAuthentificationUTIAvantPINTemporaire, Mode, Alea, EmpreinteCodePIN, DateModif)

// The second enciphered form of logins and passwords.
struct TypeZudChiffreV2 {
  TypeOctets FValeurChiffree;
  uint32_t FModeComparaison = 0;
};
QV_ENREGISTREMENT(TypeZudChiffreV2, FValeurChiffree, FModeComparaison)

// A phone number in clear.
struct TypeZudTelephoneClair {
  std::string FIndicatif;
  std::string FNumero;
};
QV_ENREGISTREMENT(TypeZudTelephoneClair, FIndicatif, FNumero)

struct TypeZudUtilisateur {
  uint32_t Ident = 0;
  uint8_t FonctionsUtilisateur = 0;
  uint8_t CaracteristiquesUtilisateur = 0;
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  TypeSecretAuthentification SecretAuthentification;
  TypeZudDoubleAuthentificationUTI GestionDoubleAuthentification;
  TypeZudChaineChiffree Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroRegion = 0, NumeroPays = 0;
  TypeZudChaineChiffree Email;
  TypeZudTelephoneChiffre TelephoneFixe, TelephonePortable;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateur, Ident, FonctionsUtilisateur, CaracteristiquesUtilisateur, Civilite, Nom, Prenom,
                  SecretAuthentification, GestionDoubleAuthentification, Adresse1, Adresse2, Adresse3, Adresse4,
                  CodePostal, NumeroVille, NumeroRegion, NumeroPays, Email, TelephoneFixe, TelephonePortable,
                  AutorisationAccesConsoleHebergement, MotDePasseTelechargementCertificat,
                  DateGenerationMotDePasseTelechargementCertificat)

struct TypeZudUtilisateurAvant_3_0_1 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  std::string NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa;
  uint8_t MDPModifiable = 0, AdminPotentiel = 0;
  std::string Email, IdentifiantLDAP;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_3_0_1, Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa,
                  MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP)

struct TypeZudUtilisateurAvant_3_0_2 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  std::string NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa;
  uint8_t MDPModifiable = 0, AdminPotentiel = 0;
  std::string Email, IdentifiantLDAP;
  uint32_t IdentLiveEdu = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_3_0_2, Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa,
                  MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP, IdentLiveEdu)

struct TypeZudUtilisateurAvant_3_0_3 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom, LoginUtilisateurHexa, MotDePasseHexa;
  uint8_t MDPModifiable = 0, AdminPotentiel = 0;
  std::string Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS;
  uint32_t IdentLiveEdu = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_3_0_3, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateurHexa,
                  MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
                  IdentifiantLDAP, IdentifiantCAS, IdentLiveEdu)

struct TypeZudUtilisateurAvant_4_0_1 {
  uint32_t Ident = 0;
  uint8_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeZudChiffreV2 LoginUtilisateur, MotDePasse;
  uint8_t MDPModifiable = 0, AdminPotentiel = 0;
  std::string Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS;
  uint32_t IdentLiveEdu = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_4_0_1, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur,
                  MotDePasse, MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
                  IdentifiantLDAP, IdentifiantCAS, IdentLiveEdu)

struct TypeZudUtilisateurAvant_4_0_2 {
  uint32_t Ident = 0;
  uint8_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeZudChiffreV2 LoginUtilisateur, MotDePasse;
  uint8_t MasquerMdP = 0, MDPModifiable = 0, AdminPotentiel = 0;
  std::string Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS;
  uint32_t IdentLiveEdu = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_4_0_2, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur,
                  MotDePasse, MasquerMdP, MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
                  IdentifiantLDAP, IdentifiantCAS, IdentLiveEdu)

struct TypeZudUtilisateurAvant_4_0_3 {
  uint32_t Ident = 0;
  uint8_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeZudChiffreV2 LoginUtilisateur, MotDePasse;
  uint8_t MasquerMdP = 0, MDPModifiable = 0, AdminPotentiel = 0;
  std::string Email;
  TypeZudTelephoneClair TelephoneFixe, TelephonePortable;
  std::string IdentifiantLDAP, IdentifiantCAS;
  uint32_t IdentLiveEdu = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_4_0_3, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur,
                  MotDePasse, MasquerMdP, MDPModifiable, AdminPotentiel, Email, TelephoneFixe, TelephonePortable,
                  IdentifiantLDAP, IdentifiantCAS, IdentLiveEdu)

struct TypeZudUtilisateurAvant_6_0_0 {
  uint32_t Ident = 0;
  uint8_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeZudChiffreV2 LoginUtilisateur, MotDePasse;
  uint8_t MasquerMdP = 0, MDPModifiable = 0, MDPTemporaire = 0, AdminPotentiel = 0;
  std::string Email;
  TypeZudTelephoneClair TelephoneFixe, TelephonePortable;
  std::string IdentifiantLDAP, IdentifiantCAS;
  uint32_t IdentLiveEdu = 0, IdentO365 = 0;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeZudChiffreV2 MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_6_0_0, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur,
                  MotDePasse, MasquerMdP, MDPModifiable, MDPTemporaire, AdminPotentiel, Email, TelephoneFixe,
                  TelephonePortable, IdentifiantLDAP, IdentifiantCAS, IdentLiveEdu, IdentO365,
                  AutorisationAccesConsoleHebergement, MotDePasseTelechargementCertificat,
                  DateGenerationMotDePasseTelechargementCertificat)

struct TypeZudUtilisateurAvant_6_0_1 {
  uint32_t Ident = 0;
  uint8_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeLoginChiffre LoginUtilisateur;
  TypeMotDePasseChiffre MotDePasse;
  uint8_t MasquerMdP = 0, MDPModifiable = 0, MDPTemporaire = 0, AdminPotentiel = 0;
  std::string Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroRegion = 0, NumeroPays = 0;
  std::string Email;
  TypeZudTelephoneClair TelephoneFixe, TelephonePortable;
  uint32_t IdentO365 = 0;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_6_0_1, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur,
                  MotDePasse, MasquerMdP, MDPModifiable, MDPTemporaire, AdminPotentiel, Adresse1, Adresse2, Adresse3,
                  Adresse4, CodePostal, NumeroVille, NumeroRegion, NumeroPays, Email, TelephoneFixe, TelephonePortable,
                  IdentO365, AutorisationAccesConsoleHebergement, MotDePasseTelechargementCertificat,
                  DateGenerationMotDePasseTelechargementCertificat)

struct TypeZudUtilisateurAvant_7_0_1 {
  uint32_t Ident = 0;
  uint8_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeSecretAuthentification SecretAuthentification;
  uint8_t AdminPotentiel = 0;
  std::string Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroRegion = 0, NumeroPays = 0;
  std::string Email;
  TypeZudTelephoneClair TelephoneFixe, TelephonePortable;
  uint32_t IdentO365 = 0;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_7_0_1, Ident, GenreUtilisateur, Civilite, Nom, Prenom, SecretAuthentification,
                  AdminPotentiel, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille, NumeroRegion,
                  NumeroPays, Email, TelephoneFixe, TelephonePortable, IdentO365, AutorisationAccesConsoleHebergement,
                  MotDePasseTelechargementCertificat, DateGenerationMotDePasseTelechargementCertificat)

struct TypeZudUtilisateurAvant_8_0_0 {
  uint32_t Ident = 0;
  uint8_t FonctionsUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeSecretAuthentification SecretAuthentification;
  TypeZudChaineChiffree Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroRegion = 0, NumeroPays = 0;
  TypeZudChaineChiffree Email;
  TypeZudTelephoneChiffre TelephoneFixe, TelephonePortable;
  uint32_t IdentO365 = 0;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_8_0_0, Ident, FonctionsUtilisateur, Civilite, Nom, Prenom,
                  SecretAuthentification, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille, NumeroRegion,
                  NumeroPays, Email, TelephoneFixe, TelephonePortable, IdentO365, AutorisationAccesConsoleHebergement,
                  MotDePasseTelechargementCertificat, DateGenerationMotDePasseTelechargementCertificat)

struct TypeZudUtilisateurAvant_8_0_2 {
  uint32_t Ident = 0;
  uint8_t FonctionsUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeSecretAuthentification SecretAuthentification;
  TypeZudDoubleAuthentificationUTI GestionDoubleAuthentification;
  TypeZudChaineChiffree Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroRegion = 0, NumeroPays = 0;
  TypeZudChaineChiffree Email;
  TypeZudTelephoneChiffre TelephoneFixe, TelephonePortable;
  uint32_t IdentO365 = 0;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_8_0_2, Ident, FonctionsUtilisateur, Civilite, Nom, Prenom,
                  SecretAuthentification, GestionDoubleAuthentification, Adresse1, Adresse2, Adresse3, Adresse4,
                  CodePostal, NumeroVille, NumeroRegion, NumeroPays, Email, TelephoneFixe, TelephonePortable, IdentO365,
                  AutorisationAccesConsoleHebergement, MotDePasseTelechargementCertificat,
                  DateGenerationMotDePasseTelechargementCertificat)

struct TypeZudUtilisateurAvant_8_0_4 {
  uint32_t Ident = 0;
  uint8_t FonctionsUtilisateur = 0;
  uint8_t CaracteristiquesUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeSecretAuthentification SecretAuthentification;
  TypeZudDoubleAuthentificationUTIAvantPINTemporaire GestionDoubleAuthentification;
  TypeZudChaineChiffree Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroRegion = 0, NumeroPays = 0;
  TypeZudChaineChiffree Email;
  TypeZudTelephoneChiffre TelephoneFixe, TelephonePortable;
  uint32_t IdentO365 = 0;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_8_0_4, Ident, FonctionsUtilisateur, CaracteristiquesUtilisateur, Civilite, Nom,
                  Prenom, SecretAuthentification, GestionDoubleAuthentification, Adresse1, Adresse2, Adresse3, Adresse4,
                  CodePostal, NumeroVille, NumeroRegion, NumeroPays, Email, TelephoneFixe, TelephonePortable, IdentO365,
                  AutorisationAccesConsoleHebergement, MotDePasseTelechargementCertificat,
                  DateGenerationMotDePasseTelechargementCertificat)

struct TypeZudUtilisateurAvant_8_0_5 {
  uint32_t Ident = 0;
  uint8_t FonctionsUtilisateur = 0;
  uint8_t CaracteristiquesUtilisateur = 0;
  std::string Civilite, Nom, Prenom;
  TypeSecretAuthentification SecretAuthentification;
  TypeZudDoubleAuthentificationUTIAvantPINTemporaire GestionDoubleAuthentification;
  TypeZudChaineChiffree Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroRegion = 0, NumeroPays = 0;
  TypeZudChaineChiffree Email;
  TypeZudTelephoneChiffre TelephoneFixe, TelephonePortable;
  uint8_t AutorisationAccesConsoleHebergement = 0;
  TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
  TDateTime DateGenerationMotDePasseTelechargementCertificat = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurAvant_8_0_5, Ident, FonctionsUtilisateur, CaracteristiquesUtilisateur, Civilite, Nom,
                  Prenom, SecretAuthentification, GestionDoubleAuthentification, Adresse1, Adresse2, Adresse3, Adresse4,
                  CodePostal, NumeroVille, NumeroRegion, NumeroPays, Email, TelephoneFixe, TelephonePortable,
                  AutorisationAccesConsoleHebergement, MotDePasseTelechargementCertificat,
                  DateGenerationMotDePasseTelechargementCertificat)

// Bases below 6.0.0: the LDAP and CAS identifiers of the user just read become its
// identifier sources, CAS first.
class TActionPLACreationIdSourceIdentifiantAvant6_0_0 : public TActionPostLectureArticle {
public:
  explicit TActionPLACreationIdSourceIdentifiantAvant6_0_0(TBaseXiUTI& ABase) : FBase(ABase) {}
  void Init() override;
  void SetIdentifiants(const std::string& AIdLdap, const std::string& AIdCas);
  TRef<IResultat> Executer(uint32_t ANumeroArticle) override;

private:
  TBaseXiUTI& FBase;
  std::string FIdLdap;
  std::string FIdCas;
};

// What every layout shares: the checks and conversions of the fields they have in common.
template <class TZud>
class TZudUtilisateur_ : public TZudXiBaseUtilisateursTypeAncien<TypeUtilisateur, TZud> {
public:
  using TZudXiBaseUtilisateursTypeAncien<TypeUtilisateur, TZud>::TZudXiBaseUtilisateursTypeAncien;
};

// The helpers of the layouts, over any of their stored classes.
class TLecteurUtilisateurAncien {
public:
  explicit TLecteurUtilisateurAncien(TZudXiBaseUtilisateurs& AZud) : FZud(AZud) {}
  // False, with the abandon of the article in AErreurs, for a genre no longer handled.
  bool FonctionsDepuisGenre(TRef<IResultat>& AErreurs, uint32_t AGenre, bool AAdminPotentiel, TypeUtilisateur& AArticle);
  TypeChaineChiffree Chiffrer(const std::string& AClair) const;
  TypeTelephoneChiffre Telephone(const std::string& AIndicatif, const std::string& ANumero) const;
  // A value in the first enciphered form, from its hexadecimal text (raises
  // EExceptionDeserialisationArticle "Valeur héxadécimale incorrecte").
  static TypeLoginChiffre LoginDepuisHexa(const std::string& AHexa);
  static TypeMotDePasseChiffre MotDePasseDepuisHexa(const std::string& AHexa);
  static TypeMotDePasseChiffreV2 V2(const TypeZudChiffreV2& AZud) { return {AZud.FValeurChiffree, AZud.FModeComparaison}; }
  void Secret(TypeUtilisateur& AArticle, const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
              bool AMasquer, bool ATemporaire) const;
  // Hands the old identifiers to the post-read action (when it is attached).
  void Identifiants(const std::string& AIdLdap, const std::string& AIdCas) const;
  // The stored secret with its status checked.
  TypeSecretAuthentification SecretLu(TRef<IResultat>& AErreurs, const TypeSecretAuthentification& ASecret);
  TypeGestionDoubleAuthentification DoubleAuthentification(TRef<IResultat>& AErreurs,
                                                           const TypeZudDoubleAuthentificationUTI& AZud);
  TypeGestionDoubleAuthentification DoubleAuthentification(TRef<IResultat>& AErreurs,
                                                           const TypeZudDoubleAuthentificationUTIAvantPINTemporaire& AZud);
  TypeTelephoneChiffre Telephone(const TypeZudTelephoneChiffre& AZud) const;
  uint32_t Numero(TRef<IResultat>& AErreurs, TXiClientServeur_* ATable, uint32_t AIdent);

private:
  TZudXiBaseUtilisateurs& FZud;
};

class TZudUtilisateur : public TZudUtilisateur_<TypeZudUtilisateur> {
  QV_CLASSE(TZudUtilisateur, TZudXiBaseUtilisateurs)
  using TZudUtilisateur_::TZudUtilisateur_;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateur& AZud, TypeUtilisateur& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeUtilisateur& AArticle, TypeZudUtilisateur& AZud) override;
};

#define QV_ZUD_UTILISATEUR_ANCIEN(VERSION)                                                                       \
  class TZudUtilisateurAvant_##VERSION : public TZudUtilisateur_<TypeZudUtilisateurAvant_##VERSION> {            \
    QV_CLASSE(TZudUtilisateurAvant_##VERSION, TZudXiBaseUtilisateurs)                                            \
    using TZudUtilisateur_::TZudUtilisateur_;                                                                    \
    void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_##VERSION& AZud,                \
                        TypeUtilisateur& AArticle) override;                                                     \
  };
QV_ZUD_UTILISATEUR_ANCIEN(3_0_1)
QV_ZUD_UTILISATEUR_ANCIEN(3_0_2)
QV_ZUD_UTILISATEUR_ANCIEN(3_0_3)
QV_ZUD_UTILISATEUR_ANCIEN(4_0_1)
QV_ZUD_UTILISATEUR_ANCIEN(4_0_2)
QV_ZUD_UTILISATEUR_ANCIEN(4_0_3)
QV_ZUD_UTILISATEUR_ANCIEN(6_0_0)
QV_ZUD_UTILISATEUR_ANCIEN(6_0_1)
QV_ZUD_UTILISATEUR_ANCIEN(7_0_1)
QV_ZUD_UTILISATEUR_ANCIEN(8_0_0)
QV_ZUD_UTILISATEUR_ANCIEN(8_0_2)
QV_ZUD_UTILISATEUR_ANCIEN(8_0_4)
QV_ZUD_UTILISATEUR_ANCIEN(8_0_5)
#undef QV_ZUD_UTILISATEUR_ANCIEN

class TInstanciateurUtilisateur {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
