#include "core/crypto/SecurisationCompte.h"

#include "core/base/Utf16.h"
#include "core/crypto/Codage.h"
#include "core/crypto/Empreintes.h"
#include "core/serialisation/Formatter.h"

namespace qv {

namespace {

constexpr int32_t KTailleAleaCodePIN = 20;
constexpr int32_t KTailleCodePIN = 6;

size_t LongueurClaire(const TypeMotDePasseChiffre& AValeur) {
  const TTexteSecret LTexte(AValeur.EnClair());
  return LongueurUtf16(LTexte.Texte());
}

// SHA-256 of the random's clear text followed by the PIN's, enciphered.
TypeChaineChiffree EmpreinteCodePIN(std::string_view ACodePIN, std::string_view AAlea, const TRef<IChiffreur>& AChiffreur) {
  std::string LConcatene(AAlea);
  LConcatene += ACodePIN;
  const TTexteSecret LTexte(std::move(LConcatene));
  TypeEmpreinteSha256 LEmpreinte = CalculerSha256Chaine(LTexte.Texte());
  const TTexteSecret LHexa(EmpreinteSha256EnChaine(LEmpreinte));
  EffacerMemoire(LEmpreinte.data(), LEmpreinte.size());
  return TypeChaineChiffree::Create(LHexa.Texte(), AChiffreur);
}

TypeModeGestionDoubleAuthentification ModeLu(uint8_t AOctet) {
  return AOctet <= MGDA_SaisieCodePIN ? static_cast<TypeModeGestionDoubleAuthentification>(AOctet) : MGDA_PasEncoreChoisi;
}

}  // namespace

std::string LibelleGenreSourceConnexion(TypeGenreSourceConnexion AGenre) {
  switch (AGenre) {
    case GSC_ClientLourd: return "Logiciel Client";
    case GSC_ApplicationMobile: return "Application mobile";
    case GSC_Navigateur: return "Navigateur";
  }
  return {};
}

TypeInfosSecurisationCompte TypeInfosSecurisationCompte::Create(const TypeMotDePasseChiffre& AIdentifiantSysteme) {
  TypeInfosSecurisationCompte L;
  L.FIdentifiantSysteme = AIdentifiantSysteme;
  const TypeMotDePasseChiffre LVide = TypeMotDePasseChiffre::Create("");
  L.FLibelleSysteme = LVide;
  L.FLibelleSaisi = LVide;
  L.FMotDePassePersonnalise = LVide;
  L.FCodePIN = LVide;
  L.FJetonReconnexionDoubleAuth = LVide;
  L.FAvecEnregistrementSource = true;
  return L;
}

TypeInfosSecurisationCompte TypeInfosSecurisationCompte::CreatePourAffectationMode(TypeModeGestionDoubleAuthentification AMode) {
  TypeInfosSecurisationCompte L = Create(TypeMotDePasseChiffre::Create(""));
  L.FAvecEnregistrementSource = false;
  L.FCodePIN = TypeMotDePasseChiffre::Create("");
  L.AjouterAction(AIHMSC_ChoixStrategie);
  L.FModeChoisi = AMode;
  return L;
}

TypeInfosSecurisationCompte TypeInfosSecurisationCompte::CreatePourAffectationCodePin(const TypeMotDePasseChiffre& ACodePIN) {
  TypeInfosSecurisationCompte L = Create(TypeMotDePasseChiffre::Create(""));
  L.FAvecEnregistrementSource = false;
  L.AffecterCodePIN(ACodePIN, AIHMSC_ChoixCodePIZudSource);
  return L;
}

void TypeInfosSecurisationCompte::AffecterValeursSystemes(TypeGenreSourceConnexion AGenreSourceConnexion,
                                                          const TypeMotDePasseChiffre& AIdentifiantSysteme,
                                                          const TypeMotDePasseChiffre& ALibelleSysteme) {
  FGenreSourceConnexion = AGenreSourceConnexion;
  FIdentifiantSysteme = AIdentifiantSysteme;
  FLibelleSysteme = ALibelleSysteme;
}

void TypeInfosSecurisationCompte::AffecterLibelleSaisi(const TypeMotDePasseChiffre& ALibelleSaisi) {
  if (LongueurClaire(ALibelleSaisi) > 0) FLibelleSaisi = ALibelleSaisi;
}

void TypeInfosSecurisationCompte::AffecterCodePIN(const TypeMotDePasseChiffre& ACodePIN,
                                                  TypeActionIHMSecurisationCompte APourAction) {
  if (LongueurClaire(ACodePIN) < static_cast<size_t>(KTailleMinCodePIN)) return;
  FCodePIN = ACodePIN;
  AjouterAction(APourAction);
}

void TypeInfosSecurisationCompte::AffecterEmail(std::string_view AEmail) {
  const size_t LArobase = AEmail.find('@');
  if (LArobase == std::string_view::npos) {
    FEmailOcculte.clear();
    return;
  }
  // Two characters, not two bytes: an accented initial stays whole.
  const std::u16string LLocale = EnUtf16(AEmail.substr(0, LArobase));
  FEmailOcculte = EnUtf8(LLocale.substr(0, 2)) + "***" + std::string(AEmail.substr(LArobase));
}

TypeInfosIHMSecurisationCompte TypeInfosIHMSecurisationCompte::Create(const TypeMotDePasseChiffre& AIdentifiantSysteme) {
  TypeInfosIHMSecurisationCompte L;
  L.Infos = TypeInfosSecurisationCompte::Create(AIdentifiantSysteme);
  return L;
}

TypeIdentifiantsSourceConnexion TypeIdentifiantsSourceConnexion::Create(
    TypeGenreSourceConnexion AGenreSourceConnexion, const TypeMotDePasseChiffre& AIdentifiantSysteme,
    const std::vector<TypeMotDePasseChiffre>& AAnciensIdentifiantsSysteme, const TypeMotDePasseChiffre& ALibelleSysteme) {
  TypeIdentifiantsSourceConnexion L;
  L.FGenreSourceConnexion = AGenreSourceConnexion;
  L.FIdentifiantSysteme = AIdentifiantSysteme;
  L.FAnciensIdentifiantsSysteme = AAnciensIdentifiantsSysteme;
  L.FLibelleSysteme = ALibelleSysteme;
  L.SupprimerJetonReconnexionDoubleAuth();
  return L;
}

void TypeGestionDoubleAuthentification::AffecterCodePIN(const TypeChaineChiffree& ACodePIN, const TRef<IChiffreur>& AChiffreur,
                                                        bool ATemporaire) {
  const TTexteSecret LCodePIN(ACodePIN.Valeur(AChiffreur));
  if (LongueurUtf16(LCodePIN.Texte()) < static_cast<size_t>(KTailleMinCodePIN)) return;
  const TTexteSecret LAlea(TCustomCodage::GetRandomString(KTailleAleaCodePIN, false, {tcNum, tcLet, tcMin, tcMaj},
                                                          {tcNum, tcLet, tcMin, tcMaj}));
  Alea_ = TypeChaineChiffree::Create(LAlea.Texte(), AChiffreur);
  Mode = MGDA_SaisieCodePIN;
  Temporaire_ = ATemporaire;
  EmpreinteCodePIN = qv::EmpreinteCodePIN(LCodePIN.Texte(), LAlea.Texte(), AChiffreur);
}

bool TypeGestionDoubleAuthentification::VerifierCodePIN(const TypeChaineChiffree& ACodePIN,
                                                        const TRef<IChiffreur>& AChiffreur) const {
  if (EmpreinteCodePIN.IsEmpty()) return false;
  const TTexteSecret LCodePIN(ACodePIN.Valeur(AChiffreur));
  const TTexteSecret LAlea(Alea_.Valeur(AChiffreur));
  const TTexteSecret LCalculee(qv::EmpreinteCodePIN(LCodePIN.Texte(), LAlea.Texte(), AChiffreur).Valeur(AChiffreur));
  const TTexteSecret LStockee(EmpreinteCodePIN.Valeur(AChiffreur));
  return ChainesEgalesTempsConstant(LCalculee.Texte(), LStockee.Texte());
}

std::string GenererCodePIN() {
  std::string LCode;
  for (int32_t I = 0; I < KTailleCodePIN; ++I) LCode.push_back(static_cast<char>('0' + TirerUniforme(10)));
  return LCode;
}

TypeGestionDoubleAuthentification TypeZudGestionDoubleAuthentification::Deserialiser(
    const TRef<IChiffreurBase>& AChiffreurBase) const {
  TypeGestionDoubleAuthentification L;
  L.Mode = Mode;
  L.Alea_ = Alea.EnChaineChiffree(AChiffreurBase);
  L.EmpreinteCodePIN = EmpreinteCodePIN.EnChaineChiffree(AChiffreurBase);
  L.DateModif_ = DateModif;
  L.Temporaire_ = Temporaire;
  return L;
}

TypeZudGestionDoubleAuthentification TypeZudGestionDoubleAuthentification::Depuis(
    const TypeGestionDoubleAuthentification& AGestion, const TRef<IChiffreurBase>&) {
  TypeZudGestionDoubleAuthentification L;
  L.Mode = AGestion.Mode;
  L.Alea.DepuisChaineChiffree(AGestion.Alea_);
  L.EmpreinteCodePIN.DepuisChaineChiffree(AGestion.EmpreinteCodePIN);
  L.DateModif = AGestion.DateModif_;
  L.Temporaire = AGestion.Temporaire_;
  return L;
}

void TypeZudGestionDoubleAuthentification::Ecrire(IFormatter& AFormateur) const {
  AFormateur.EcrireByte(Mode);
  Alea.Ecrire(AFormateur);
  EmpreinteCodePIN.Ecrire(AFormateur);
  AFormateur.EcrireDateTime(DateModif);
  AFormateur.EcrireBoolean(Temporaire);
}

TypeZudGestionDoubleAuthentification TypeZudGestionDoubleAuthentification::Lire(IFormatter& AFormateur) {
  TypeZudGestionDoubleAuthentification L;
  L.Mode = ModeLu(AFormateur.LireByte());
  L.Alea = TypeZudChaineChiffree::Lire(AFormateur);
  L.EmpreinteCodePIN = TypeZudChaineChiffree::Lire(AFormateur);
  L.DateModif = AFormateur.LireDateTime();
  L.Temporaire = AFormateur.LireBoolean();
  return L;
}

TypeGestionDoubleAuthentification TypeZudGestionDoubleAuthentificationAvantPINTemporaire::Deserialiser(
    const TRef<IChiffreurBase>& AChiffreurBase) const {
  TypeZudGestionDoubleAuthentification L;
  L.Mode = Mode;
  L.Alea = Alea;
  L.EmpreinteCodePIN = EmpreinteCodePIN;
  L.DateModif = DateModif;
  return L.Deserialiser(AChiffreurBase);
}

TypeZudGestionDoubleAuthentificationAvantPINTemporaire TypeZudGestionDoubleAuthentificationAvantPINTemporaire::Lire(
    IFormatter& AFormateur) {
  TypeZudGestionDoubleAuthentificationAvantPINTemporaire L;
  L.Mode = ModeLu(AFormateur.LireByte());
  L.Alea = TypeZudChaineChiffree::Lire(AFormateur);
  L.EmpreinteCodePIN = TypeZudChaineChiffree::Lire(AFormateur);
  L.DateModif = AFormateur.LireDateTime();
  return L;
}

}  // namespace qv
