// What a user record keeps to authenticate its owner: the login, the state of the password,
// its fingerprint and random, and the initial password while it is still the initial one.
// Once personalised the password itself is nowhere; only the fingerprint verifies it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Enumeration.h"
#include "core/base/Horodatage.h"
#include "core/serialisation/Enregistrement.h"
#include "core/crypto/IdentifiantsChiffres.h"

namespace qv {

QV_ENUMERATION(TypeStatutMotDePasse, SMDP_Initial, SMDP_Personnalise, SMDP_ForcerModif, SMDP_PersonnaliseProjete)

// What a client needs to verify a password itself.
struct TypeInfosPourVerifMotDePasse {
  TypeMotDePasseChiffre Alea;
  TypeMotDePasseChiffre Empreinte;
  bool EstProjete = false;
  bool MdpVide = false;
};
QV_ENREGISTREMENT(TypeInfosPourVerifMotDePasse, Alea, Empreinte, EstProjete, MdpVide)

// Shown in place of a personalised password, and of an initial one when it must not be seen.
inline constexpr std::string_view KMasqueMotDePassePersonnalise = "\u25CC\u25CC\u25CC\u25CC\u25CC";
inline constexpr std::string_view KMasqueMotDePasseInitial = "\u25CF\u25CF\u25CF\u25CF\u25CF";
inline constexpr int32_t KTailleMinLogin = 2;

struct TypeSecretAuthentification {
  TypeStatutMotDePasse StatutMDP_ = SMDP_Initial;
  TypeMotDePasseChiffre EmpreinteNumerique_;
  TypeMotDePasseChiffre Alea_;
  TDateTime DateModif_ = 0;
  TypeMotDePasseChiffre MotDePasseInitial_;
  TypeLoginChiffre Login;

  void Initialiser();
  void SurNouvelUtilisateurAvecMotDePasse(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse);
  void AffecterMotDePasseInitial(const TypeMotDePasseChiffre& AMotDePasse);
  void AffecterMotDePassePersonnalise(const TypeMotDePasseChiffre& AMotDePasse);
  void ForcerPersonnalisation() { StatutMDP_ = SMDP_ForcerModif; }
  // From a login and a password of an older record; the random is reproducible from
  // AIdentPourAlea. AMDPTemporaire and ADateModif do not enter the result.
  void Convertir(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasseChiffre, bool AMasquerMDP,
                 bool AMDPTemporaire, TDateTime ADateModif, uint32_t AIdentPourAlea);

  bool EstUnMotDePasseInitial() const { return StatutMDP_ == SMDP_Initial; }
  bool EstUnMotDePassePersonnalise() const { return StatutMDP_ != SMDP_Initial; }
  bool EstUnMotDePassePersoAChanger() const {
    return StatutMDP_ == SMDP_ForcerModif || StatutMDP_ == SMDP_PersonnaliseProjete;
  }
  bool EstUnMotDePasseTemporaire() const { return StatutMDP_ != SMDP_Personnalise; }
  bool EstUnMotDePasseNonVide() const;
  bool EstUnMotDePasseVide() const { return !EstUnMotDePasseNonVide(); }

  bool VerifierMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) const;
  // Compared in constant time.
  bool VerifierAvecEmpreinte(const TypeMotDePasseChiffre& AEmpreinte) const;
  TypeMotDePasseChiffre GetEmpreinteNumerique() const { return EmpreinteNumerique_; }
  TypeMotDePasseChiffre GetAlea() const { return Alea_; }
  TCompareOptions GetModeComparaisonMotDePasse() const;

  bool ALeMemeMotDePasse(const TypeSecretAuthentification& ASecret) const;
  // The differences from this secret to ASecret, for the security journal; never a secret.
  std::string GetStrDifferencesMotDePasse(const TypeSecretAuthentification& ASecret) const;

  std::string StrMotDePasseVisu(bool AChaineVideSiPersonnalise) const;
  // Without ASecuritePlus these give an initial password in clear, to their caller only
  // (the connection mail needs it).
  std::string StrMotDePasseEdition(bool ASecuritePlus) const;
  std::string StrMotDePasseExport(bool ASecuritePlus, bool AAvecMentionNonPubliable) const;

  // Never raises: false with one of its messages.
  bool ControlerNouveauLogin(const TypeLoginChiffre& ANouveauLogin, std::string& AMessageErreur,
                             bool AInterdireMemeLogin) const;
};
QV_ENREGISTREMENT(TypeSecretAuthentification, StatutMDP_, EmpreinteNumerique_, Alea_, DateModif_, MotDePasseInitial_, Login)

}  // namespace qv
