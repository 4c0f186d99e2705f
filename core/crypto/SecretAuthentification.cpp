#include "core/crypto/SecretAuthentification.h"

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"
#include <boost/describe/enum_to_string.hpp>
#include "core/crypto/Empreintes.h"

namespace qv {

namespace {

TypeMotDePasseChiffre Masque() { return TypeMotDePasseChiffre::Create(KMasqueMotDePassePersonnalise); }

}  // namespace

void TypeSecretAuthentification::Initialiser() {
  *this = TypeSecretAuthentification{};
  Login = TypeLoginChiffre::Create("");
  MotDePasseInitial_ = TypeMotDePasseChiffre::Create("");
  EmpreinteNumerique_ = TypeMotDePasseChiffre::Create("");
  Alea_ = TypeMotDePasseChiffre::Create("");
  StatutMDP_ = SMDP_Initial;
  DateModif_ = Maintenant();
}

void TypeSecretAuthentification::SurNouvelUtilisateurAvecMotDePasse(const TypeLoginChiffre& ALogin,
                                                                    const TypeMotDePasseChiffre& AMotDePasse) {
  Initialiser();
  Login = ALogin;
  Alea_ = NouvelAleaMotDePasse();
  StatutMDP_ = SMDP_Initial;
  MotDePasseInitial_ = AMotDePasse;
  EmpreinteNumerique_ = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, false);
}

void TypeSecretAuthentification::AffecterMotDePasseInitial(const TypeMotDePasseChiffre& AMotDePasse) {
  Alea_ = NouvelAleaMotDePasse();
  StatutMDP_ = SMDP_Initial;
  EmpreinteNumerique_ = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, false);
  MotDePasseInitial_ = AMotDePasse;
  DateModif_ = Maintenant();
}

void TypeSecretAuthentification::AffecterMotDePassePersonnalise(const TypeMotDePasseChiffre& AMotDePasse) {
  Alea_ = NouvelAleaMotDePasse();
  StatutMDP_ = SMDP_Personnalise;
  EmpreinteNumerique_ = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, false);
  MotDePasseInitial_ = Masque();
  DateModif_ = Maintenant();
}

void TypeSecretAuthentification::Convertir(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasseChiffre,
                                           bool AMasquerMDP, bool AMDPTemporaire, TDateTime ADateModif,
                                           uint32_t AIdentPourAlea) {
  IgnorerParametre(AMDPTemporaire);
  IgnorerParametre(ADateModif);
  Initialiser();
  Login = ALogin;
  const TTexteSecret LClair(AMotDePasseChiffre.EnClair());
  {
    std::string LSource = std::to_string(AIdentPourAlea) + "-";
    LSource += LClair.Texte();
    const TTexteSecret LGraine(std::move(LSource));
    Alea_ = TypeMotDePasseChiffre::Create(EmpreinteMd5EnChaine(CalculerMd5Chaine(LGraine.Texte())));
  }
  const bool LNormaliser = AMotDePasseChiffre.FModeComparaison != 0;
  if (AMasquerMDP && !LClair.Texte().empty()) {
    StatutMDP_ = LNormaliser ? SMDP_PersonnaliseProjete : SMDP_Personnalise;
    MotDePasseInitial_ = Masque();
  } else {
    StatutMDP_ = SMDP_Initial;
    MotDePasseInitial_ = AMotDePasseChiffre;
  }
  EmpreinteNumerique_ = CalculerEmpreinteMotDePasse(AMotDePasseChiffre, Alea_, LNormaliser);
  DateModif_ = Maintenant();
}

bool TypeSecretAuthentification::EstUnMotDePasseNonVide() const {
  if (EstUnMotDePassePersonnalise()) return true;
  const TTexteSecret LInitial(MotDePasseInitial_.EnClair());
  return !LInitial.Texte().empty();
}

bool TypeSecretAuthentification::VerifierMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) const {
  if (StatutMDP_ == SMDP_Initial) return AMotDePasse.MemeValeurQue(MotDePasseInitial_);
  return VerifierAvecEmpreinte(CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, StatutMDP_ == SMDP_PersonnaliseProjete));
}

bool TypeSecretAuthentification::VerifierAvecEmpreinte(const TypeMotDePasseChiffre& AEmpreinte) const {
  return AEmpreinte.MemeValeurQue(EmpreinteNumerique_);
}

TCompareOptions TypeSecretAuthentification::GetModeComparaisonMotDePasse() const {
  if (StatutMDP_ == SMDP_Initial) return MotDePasseInitial_.FModeComparaison;
  return StatutMDP_ == SMDP_PersonnaliseProjete ? KModeLoginIndex : TCompareOptions{0};
}

bool TypeSecretAuthentification::ALeMemeMotDePasse(const TypeSecretAuthentification& ASecret) const {
  return StatutMDP_ == ASecret.StatutMDP_ && EmpreinteNumerique_.MemeValeurQue(ASecret.EmpreinteNumerique_) &&
         Alea_.MemeValeurQue(ASecret.Alea_) && MotDePasseInitial_.MemeValeurQue(ASecret.MotDePasseInitial_);
}

std::string TypeSecretAuthentification::GetStrDifferencesMotDePasse(const TypeSecretAuthentification& ASecret) const {
  std::vector<std::string> LDifferences;
  if (StatutMDP_ != ASecret.StatutMDP_)
    LDifferences.push_back(Formater("L'état est passé de %s à %s",
                                    {boost::describe::enum_to_string(StatutMDP_, ""), boost::describe::enum_to_string(ASecret.StatutMDP_, "")}));
  if (!EmpreinteNumerique_.MemeValeurQue(ASecret.EmpreinteNumerique_))
    LDifferences.emplace_back("L'empreinte du mot de passe a changé");
  if (!Alea_.MemeValeurQue(ASecret.Alea_)) LDifferences.emplace_back("L'aléa a changé");
  if (!MotDePasseInitial_.MemeValeurQue(ASecret.MotDePasseInitial_))
    LDifferences.emplace_back("Le mot de passe initial a changé");
  std::string LTexte;
  for (const std::string& L : LDifferences) LTexte += (LTexte.empty() ? "" : ", ") + L;
  return LTexte;
}

std::string TypeSecretAuthentification::StrMotDePasseVisu(bool AChaineVideSiPersonnalise) const {
  if (EstUnMotDePasseVide()) return {};
  if (EstUnMotDePasseInitial()) return std::string(KMasqueMotDePasseInitial);
  return AChaineVideSiPersonnalise ? std::string() : std::string(KMasqueMotDePassePersonnalise);
}

std::string TypeSecretAuthentification::StrMotDePasseEdition(bool ASecuritePlus) const {
  if (EstUnMotDePasseVide()) return {};
  if (EstUnMotDePassePersonnalise()) return std::string(KMasqueMotDePassePersonnalise);
  return ASecuritePlus ? std::string(KMasqueMotDePasseInitial) : MotDePasseInitial_.EnClair();
}

std::string TypeSecretAuthentification::StrMotDePasseExport(bool ASecuritePlus, bool AAvecMentionNonPubliable) const {
  if (EstUnMotDePasseVide()) return {};
  if (EstUnMotDePasseInitial() && !ASecuritePlus) return MotDePasseInitial_.EnClair();
  return AAvecMentionNonPubliable ? "Non publiable" : "";
}

bool TypeSecretAuthentification::ControlerNouveauLogin(const TypeLoginChiffre& ANouveauLogin, std::string& AMessageErreur,
                                                       bool AInterdireMemeLogin) const {
  AMessageErreur.clear();
  try {
    if (AInterdireMemeLogin && ANouveauLogin.MemeValeurQue(Login)) {
      AMessageErreur = "Vous avez spécifié le même identifiant !";
      return false;
    }
    const TTexteSecret LNouveau(ANouveauLogin.EnClair());
    if (LongueurUtf16(LNouveau.Texte()) < static_cast<size_t>(KTailleMinLogin)) {
      AMessageErreur = Formater("Le nouvel identifiant doit avoir au minimum %d caractères.", {KTailleMinLogin});
      return false;
    }
    if (StatutMDP_ != SMDP_Initial) return true;
    const TTexteSecret LInitial(MotDePasseInitial_.EnClair());
    if (ComparerTextes(LNouveau.Texte(), LInitial.Texte(), coIgnoreCase) == 0) {
      AMessageErreur = "Le nouvel identifiant doit être différent du mot de passe.";
      return false;
    }
    return true;
  } catch (const Exception& E) {
    AMessageErreur = E.what();
    return false;
  }
}

}  // namespace qv
