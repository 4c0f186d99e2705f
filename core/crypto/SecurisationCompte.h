// Account security: how connections from devices the server does not recognise are
// treated (nothing, a notification, a PIN code), the records exchanged with the client for
// it (field order is the protocol's: they are serialised from their descriptions), and the
// PIN state a user record keeps, with its two stored forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Ensemble.h"
#include "core/base/Horodatage.h"
#include "core/serialisation/Enregistrement.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/crypto/PolitiqueMotDePasse.h"

namespace qv {

QV_ENUMERATION(TypeModeGestionDoubleAuthentification, MGDA_PasEncoreChoisi, MGDA_Inactive, MGDA_NotificationSeulement,
               MGDA_SaisieCodePIN)
using TypeModesGestionDoubleAuthentification = TEnsemble<TypeModeGestionDoubleAuthentification, MGDA_SaisieCodePIN>;
using TMethodesModesGestionDoubleAuthentification = TMethodesSetOf<TypeModesGestionDoubleAuthentification>;

QV_ENUMERATION(TypeActionIHMSecurisationCompte, AIHMSC_PersonnalisationMotDePasse, AIHMSC_ChoixStrategie,
               AIHMSC_ChoixCodePIZudSource, AIHMSC_SaisieCodePIZudSource, AIHMSC_ReinitCodePIZudSource,
               AIHMSC_SaisieSourcePourNotifSeulement)
using TypeActionsIHMSecurisationCompte = TEnsemble<TypeActionIHMSecurisationCompte, AIHMSC_SaisieSourcePourNotifSeulement>;

QV_ENUMERATION(TypeGenreSourceConnexion, GSC_ClientLourd, GSC_ApplicationMobile, GSC_Navigateur)
// The empty text for a value outside the enumeration.
std::string LibelleGenreSourceConnexion(TypeGenreSourceConnexion AGenre);

QV_ENUMERATION(TypeContexteBaseClient, CBC_BaseClient, CBC_AuthentificationParTokenSAV)
using TypesContexteBaseClient = TEnsemble<TypeContexteBaseClient, CBC_AuthentificationParTokenSAV>;

inline constexpr int32_t KTailleMinCodePIN = 4;

struct TypeInfosSecurisationCompte {
  TypeLoginChiffre FLogin;
  std::string FNom;
  std::string FEmailOcculte;
  TypeActionsIHMSecurisationCompte FActions;
  TypeRaisonPersonnalisationMotDePasse FRaisonPersoMDP = RPMDP_MdpInitial;
  bool FReInitCodePINPossible = false;
  TypeMotDePasseChiffre FMotDePassePersonnalise;
  TypeModeGestionDoubleAuthentification FModeChoisi = MGDA_PasEncoreChoisi;
  TypeMotDePasseChiffre FCodePIN;
  TypeMotDePasseChiffre FCodeReinitPIN;
  TypeGenreSourceConnexion FGenreSourceConnexion = GSC_ClientLourd;
  TypeMotDePasseChiffre FIdentifiantSysteme;
  TypeMotDePasseChiffre FLibelleSysteme;
  TypeMotDePasseChiffre FLibelleSaisi;
  bool FAvecEnregistrementSource = false;
  bool FChangementStrategieImpose = false;
  TypeMotDePasseChiffre FJetonReconnexionDoubleAuth;

  static TypeInfosSecurisationCompte Create(const TypeMotDePasseChiffre& AIdentifiantSysteme);
  static TypeInfosSecurisationCompte CreatePourAffectationMode(TypeModeGestionDoubleAuthentification AMode);
  static TypeInfosSecurisationCompte CreatePourAffectationCodePin(const TypeMotDePasseChiffre& ACodePIN);

  void AjouterAction(TypeActionIHMSecurisationCompte AAction) { FActions.Inclure(AAction); }
  bool ActionAFaire(TypeActionIHMSecurisationCompte AAction) const { return FActions.Contient(AAction); }
  bool AuMoinsUneActionEstNecessaire() const { return !FActions.EstVide(); }
  void AffecterValeursSystemes(TypeGenreSourceConnexion AGenreSourceConnexion, const TypeMotDePasseChiffre& AIdentifiantSysteme,
                               const TypeMotDePasseChiffre& ALibelleSysteme);
  // Kept only when its clear text is not empty.
  void AffecterLibelleSaisi(const TypeMotDePasseChiffre& ALibelleSaisi);
  void AffecterRaisonPersoMDP(TypeRaisonPersonnalisationMotDePasse ARaison) { FRaisonPersoMDP = ARaison; }
  void AffecterReInitCodePINPossible(bool APossible) { FReInitCodePINPossible = APossible; }
  void AffecterLogin(const TypeLoginChiffre& ALogin) { FLogin = ALogin; }
  void AffecterNom(std::string_view ANom) { FNom = ANom; }
  void AffecterJetonReconnexionDoubleAuth(const TypeMotDePasseChiffre& AJeton) { FJetonReconnexionDoubleAuth = AJeton; }
  void AffecterStrategieChoisie(TypeModeGestionDoubleAuthentification AMode) { FModeChoisi = AMode; }
  // A PIN of fewer than 4 characters is not taken, and the action is not added.
  void AffecterCodePIN(const TypeMotDePasseChiffre& ACodePIN, TypeActionIHMSecurisationCompte APourAction);
  const TypeMotDePasseChiffre& GetCodePIN() const { return FCodePIN; }
  const TypeMotDePasseChiffre& GetMotDePassePersonnalise() const { return FMotDePassePersonnalise; }
  TypeModeGestionDoubleAuthentification GetModeChoisi() const { return FModeChoisi; }
  // The first two characters of the local part, "***", then "@" and the domain.
  void AffecterEmail(std::string_view AEmail);
};
QV_ENREGISTREMENT(TypeInfosSecurisationCompte, FLogin, FNom, FEmailOcculte, FActions, FRaisonPersoMDP, FReInitCodePINPossible, FMotDePassePersonnalise, FModeChoisi, FCodePIN, FCodeReinitPIN, FGenreSourceConnexion, FIdentifiantSysteme, FLibelleSysteme, FLibelleSaisi, FAvecEnregistrementSource, FChangementStrategieImpose, FJetonReconnexionDoubleAuth)

struct TypeInfosIHMSecurisationCompte {
  TypeInfosSecurisationCompte Infos;
  TypeModesGestionDoubleAuthentification ModesPossibles;
  int32_t TailleMinMotDePasse = 0;
  TypeOptionsGenerationMotDePasse OptionsMotDePasse;
  TypesContexteBaseClient ContextesBaseClient;
  TypeOctets DefiPosteEmploye;

  static TypeInfosIHMSecurisationCompte Create(const TypeMotDePasseChiffre& AIdentifiantSysteme);
};
QV_ENREGISTREMENT(TypeInfosIHMSecurisationCompte, Infos, ModesPossibles, TailleMinMotDePasse, OptionsMotDePasse, ContextesBaseClient, DefiPosteEmploye)

struct TypeIdentifiantsSourceConnexion {
  TypeGenreSourceConnexion FGenreSourceConnexion = GSC_ClientLourd;
  TypeMotDePasseChiffre FIdentifiantSysteme;
  std::vector<TypeMotDePasseChiffre> FAnciensIdentifiantsSysteme;
  TypeMotDePasseChiffre FLibelleSysteme;
  TypeMotDePasseChiffre FJetonReconnexionDoubleAuth;

  static TypeIdentifiantsSourceConnexion Create(TypeGenreSourceConnexion AGenreSourceConnexion,
                                                const TypeMotDePasseChiffre& AIdentifiantSysteme,
                                                const std::vector<TypeMotDePasseChiffre>& AAnciensIdentifiantsSysteme,
                                                const TypeMotDePasseChiffre& ALibelleSysteme);
  void AffecterJetonReconnexionDoubleAuth(const TypeMotDePasseChiffre& AJeton) { FJetonReconnexionDoubleAuth = AJeton; }
  void SupprimerJetonReconnexionDoubleAuth() { FJetonReconnexionDoubleAuth = TypeMotDePasseChiffre::Create(""); }
};
QV_ENREGISTREMENT(TypeIdentifiantsSourceConnexion, FGenreSourceConnexion, FIdentifiantSysteme, FAnciensIdentifiantsSysteme, FLibelleSysteme, FJetonReconnexionDoubleAuth)

struct TypeAffSourceConnexionConnue {
  TypeGenreSourceConnexion Genre = GSC_ClientLourd;
  TypeMotDePasseChiffre IdentifiantSysteme;
  TypeMotDePasseChiffre LibelleSysteme;
  TypeMotDePasseChiffre LibelleSaisi;
  TDateTime DatePremiereConnexion = 0;
  TDateTime DateDerniereConnexion = 0;
};
QV_ENREGISTREMENT(TypeAffSourceConnexionConnue, Genre, IdentifiantSysteme, LibelleSysteme, LibelleSaisi, DatePremiereConnexion, DateDerniereConnexion)

struct TypeInfosSaisiePreferencesSecurisationCompte {
  std::vector<TypeAffSourceConnexionConnue> SourcesConnexionsConnues;
  TypeModesGestionDoubleAuthentification ModesPossibles;
  TypeModeGestionDoubleAuthentification ModeChoisi = MGDA_PasEncoreChoisi;
  bool CodePINRenseigne = false;
  bool DelegationAuthentification = false;
  TypesContexteBaseClient ContextesBaseClient;
  bool ConsultationTemporaire = false;
  bool LoginModifiable = false;
  int32_t TailleMinMotDePasse = 0;
  TypeOptionsGenerationMotDePasse OptionsGenerationMotDePasse;
  std::string Nom;
  TypeLoginChiffre Login;
};
QV_ENREGISTREMENT(TypeInfosSaisiePreferencesSecurisationCompte, SourcesConnexionsConnues, ModesPossibles, ModeChoisi, CodePINRenseigne, DelegationAuthentification, ContextesBaseClient, ConsultationTemporaire, LoginModifiable, TailleMinMotDePasse, OptionsGenerationMotDePasse, Nom, Login)

// The PIN state of a user; the enciphered fields are under the users base's cipher.
struct TypeGestionDoubleAuthentification {
  TypeChaineChiffree Alea_;
  TDateTime DateModif_ = 0;
  bool Temporaire_ = false;
  TypeModeGestionDoubleAuthentification Mode = MGDA_PasEncoreChoisi;
  TypeChaineChiffree EmpreinteCodePIN;

  void Initialiser() { *this = TypeGestionDoubleAuthentification{}; }
  // A PIN of fewer than 4 characters leaves the record unchanged. DateModif_ is the caller's.
  void AffecterCodePIN(const TypeChaineChiffree& ACodePIN, const TRef<IChiffreur>& AChiffreur, bool ATemporaire);
  // Compared in constant time.
  bool VerifierCodePIN(const TypeChaineChiffree& ACodePIN, const TRef<IChiffreur>& AChiffreur) const;
  void EffacerCodePIN() {
    Alea_ = TypeChaineChiffree();
    EmpreinteCodePIN = TypeChaineChiffree();
  }
};
QV_ENREGISTREMENT(TypeGestionDoubleAuthentification, Alea_, DateModif_, Temporaire_, Mode, EmpreinteCodePIN)

// Six digits from the secure generator.
std::string GenererCodePIN();

struct TypeZudGestionDoubleAuthentification {
  TypeModeGestionDoubleAuthentification Mode = MGDA_PasEncoreChoisi;
  TypeZudChaineChiffree Alea;
  TypeZudChaineChiffree EmpreinteCodePIN;
  TDateTime DateModif = 0;
  bool Temporaire = false;

  TypeGestionDoubleAuthentification Deserialiser(const TRef<IChiffreurBase>& AChiffreurBase) const;
  static TypeZudGestionDoubleAuthentification Depuis(const TypeGestionDoubleAuthentification& AGestion,
                                                     const TRef<IChiffreurBase>& AChiffreurBase);
  void Ecrire(IFormatter& AFormateur) const;
  // A mode byte outside the enumeration reads as MGDA_PasEncoreChoisi.
  static TypeZudGestionDoubleAuthentification Lire(IFormatter& AFormateur);
};

// The form before temporary PINs: the same without Temporaire.
struct TypeZudGestionDoubleAuthentificationAvantPINTemporaire {
  TypeModeGestionDoubleAuthentification Mode = MGDA_PasEncoreChoisi;
  TypeZudChaineChiffree Alea;
  TypeZudChaineChiffree EmpreinteCodePIN;
  TDateTime DateModif = 0;

  TypeGestionDoubleAuthentification Deserialiser(const TRef<IChiffreurBase>& AChiffreurBase) const;
  static TypeZudGestionDoubleAuthentificationAvantPINTemporaire Lire(IFormatter& AFormateur);
};

}  // namespace qv
