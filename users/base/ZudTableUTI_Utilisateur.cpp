#include "users/base/ZudTableUTI_Utilisateur.h"

#include <cstring>

#include "core/base/Horodatage.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_ReferencesBU.h"
#include "users/base/TableUTI_SourcesIdentifiant.h"

namespace qv {

namespace {

constexpr const char* KMessageGenreAbandonne = "Ne gère plus ce genre d'utilisateur";

// The bytes a hexadecimal text of exactly 2 × ATaille digits encodes.
void LireOctetsHexa(const std::string& AHexa, void* ADestination, size_t ATaille) {
  const auto Chiffre = [](char C) -> int {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
  };
  if (AHexa.size() != 2 * ATaille)
    throw EExceptionDeserialisationArticle(NouvelleErreur("Valeur héxadécimale incorrecte"));
  auto* L = static_cast<uint8_t*>(ADestination);
  for (size_t I = 0; I < ATaille; ++I) {
    const int H = Chiffre(AHexa[2 * I]), B = Chiffre(AHexa[2 * I + 1]);
    if (H < 0 || B < 0) throw EExceptionDeserialisationArticle(NouvelleErreur("Valeur héxadécimale incorrecte"));
    L[I] = static_cast<uint8_t>(H * 16 + B);
  }
}

// What the layouts from 8.0.0 on share after the secret: enciphered strings re-enciphered
// to the current key, references by ident.
template <class TZud>
void LireChiffres(TLecteurUtilisateurAncien& ALecteur, TZudXiBaseUtilisateurs& AForme, TRef<IResultat>& AErreurs,
                  const TZud& AZud, TypeUtilisateur& AArticle) {
  TBaseXiUTI& B = AForme.BaseUTI();
  AArticle.Adresse1 = AForme.RechiffrerChaine(AZud.Adresse1);
  AArticle.Adresse2 = AForme.RechiffrerChaine(AZud.Adresse2);
  AArticle.Adresse3 = AForme.RechiffrerChaine(AZud.Adresse3);
  AArticle.Adresse4 = AForme.RechiffrerChaine(AZud.Adresse4);
  AArticle.CodePostal = AForme.RechiffrerChaine(AZud.CodePostal);
  AArticle.NumeroVille = ALecteur.Numero(AErreurs, B.Villes(), AZud.NumeroVille);
  AArticle.NumeroRegion = ALecteur.Numero(AErreurs, B.Regions(), AZud.NumeroRegion);
  AArticle.NumeroPays = ALecteur.Numero(AErreurs, B.Pays(), AZud.NumeroPays);
  AArticle.Email = AForme.RechiffrerChaine(AZud.Email);
  AArticle.TelephoneFixe = ALecteur.Telephone(AZud.TelephoneFixe);
  AArticle.TelephonePortable = ALecteur.Telephone(AZud.TelephonePortable);
  AArticle.AutorisationAccesConsoleHebergement = AZud.AutorisationAccesConsoleHebergement != 0;
  AArticle.MotDePasseTelechargementCertificat = AZud.MotDePasseTelechargementCertificat;
  AArticle.DateGenerationMotDePasseTelechargementCertificat = AZud.DateGenerationMotDePasseTelechargementCertificat;
  AArticle.Synchronise = true;
}

// What 6.0.1 and 7.0.1 share: addresses, e-mail and phones in clear, enciphered on reading.
template <class TZud>
void LireClairs(TLecteurUtilisateurAncien& ALecteur, TZudXiBaseUtilisateurs& AForme, TRef<IResultat>& AErreurs,
                const TZud& AZud, TypeUtilisateur& AArticle) {
  TBaseXiUTI& B = AForme.BaseUTI();
  AArticle.Adresse1 = ALecteur.Chiffrer(AZud.Adresse1);
  AArticle.Adresse2 = ALecteur.Chiffrer(AZud.Adresse2);
  AArticle.Adresse3 = ALecteur.Chiffrer(AZud.Adresse3);
  AArticle.Adresse4 = ALecteur.Chiffrer(AZud.Adresse4);
  AArticle.CodePostal = ALecteur.Chiffrer(AZud.CodePostal);
  AArticle.NumeroVille = ALecteur.Numero(AErreurs, B.Villes(), AZud.NumeroVille);
  AArticle.NumeroRegion = ALecteur.Numero(AErreurs, B.Regions(), AZud.NumeroRegion);
  AArticle.NumeroPays = ALecteur.Numero(AErreurs, B.Pays(), AZud.NumeroPays);
  AArticle.Email = ALecteur.Chiffrer(AZud.Email);
  AArticle.TelephoneFixe = ALecteur.Telephone(AZud.TelephoneFixe.FIndicatif, AZud.TelephoneFixe.FNumero);
  AArticle.TelephonePortable = ALecteur.Telephone(AZud.TelephonePortable.FIndicatif, AZud.TelephonePortable.FNumero);
  AArticle.AutorisationAccesConsoleHebergement = AZud.AutorisationAccesConsoleHebergement != 0;
  AArticle.MotDePasseTelechargementCertificat = AZud.MotDePasseTelechargementCertificat;
  AArticle.DateGenerationMotDePasseTelechargementCertificat = AZud.DateGenerationMotDePasseTelechargementCertificat;
  AArticle.Synchronise = true;
}

// What the layouts from 4.0.1 to 6.0.0 share: the V2 credentials and the clear details.
template <class TZud>
void LireV2(TLecteurUtilisateurAncien& ALecteur, const TZud& AZud, bool AMasquer, bool ATemporaire,
            TypeUtilisateur& AArticle) {
  AArticle.Ident = AZud.Ident;
  AArticle.Civilite = AZud.Civilite;
  AArticle.Nom = AZud.Nom;
  AArticle.Prenom = AZud.Prenom;
  ALecteur.Secret(AArticle, TypeLoginChiffre::DepuisV2(TLecteurUtilisateurAncien::V2(AZud.LoginUtilisateur)),
                  TypeMotDePasseChiffre::DepuisV2(TLecteurUtilisateurAncien::V2(AZud.MotDePasse)), AMasquer, ATemporaire);
  AArticle.Email = ALecteur.Chiffrer(AZud.Email);
  AArticle.Synchronise = true;
  ALecteur.Identifiants(AZud.IdentifiantLDAP, AZud.IdentifiantCAS);
}

}  // namespace

// ---- post-read action

void TActionPLACreationIdSourceIdentifiantAvant6_0_0::Init() {
  TActionPostLectureArticle::Init();
  FIdLdap.clear();
  FIdCas.clear();
}

void TActionPLACreationIdSourceIdentifiantAvant6_0_0::SetIdentifiants(const std::string& AIdLdap,
                                                                       const std::string& AIdCas) {
  FIdLdap = AIdLdap;
  FIdCas = AIdCas;
  Activer();
}

TRef<IResultat> TActionPLACreationIdSourceIdentifiantAvant6_0_0::Executer(uint32_t ANumeroArticle) {
  TXiIdSourceIdentifiant& LSources = *FBase.IdSourcesIdentifiant();
  for (const auto& [LSource, LIdentifiant] : {std::pair{SI_Cas, FIdCas}, std::pair{SI_LDap, FIdLdap}}) {
    if (LIdentifiant.empty()) continue;
    TypeIdSourceIdentifiant L;
    L.NumeroUtilisateur = ANumeroArticle;
    L.SourceIdentifiant = LSource;
    L.Identifiant = TypeLoginChiffre::Create(LIdentifiant);
    if (LSources.Ajouter(L) == 0)
      return NouvelleErreur(Formater("Identifiant de source %s non repris", {std::string(LSource == SI_Cas ? "CAS" : "LDAP")}));
  }
  return nullptr;
}

// ---- helpers of the layouts

bool TLecteurUtilisateurAncien::FonctionsDepuisGenre(TRef<IResultat>& AErreurs, uint32_t AGenre, bool AAdminPotentiel,
                                                      TypeUtilisateur& AArticle) {
  TypeFonctionsUtilisateur L;
  switch (AGenre) {
    case OGU_SuperUtilisateur: L = {FU_UtilisateurBase, FU_AdministrateurReseau, FU_SuperUtilisateur, FU_SPRHistorique}; break;
    case OGU_Invite: L = {FU_UtilisateurBase, FU_Invite}; break;
    case OGU_Standard: L = {FU_UtilisateurBase}; break;
    default: {
      TRef<IResultat> LAbandon = InterfaceDe<IResultat>(Creer<TErreurAbandonLectureArticle>());
      LAbandon->AjouterResultat(NouvelleErreur(KMessageGenreAbandonne));
      AErreurs = LAbandon;
      return false;
    }
  }
  if (AAdminPotentiel) L.Inclure(FU_AdminBasePotentiel);
  AArticle.FonctionsUtilisateur = L;
  return true;
}

TypeChaineChiffree TLecteurUtilisateurAncien::Chiffrer(const std::string& AClair) const {
  return FZud.BaseUTI().Utilisateurs()->ChiffrerChaine(AClair);
}

TypeTelephoneChiffre TLecteurUtilisateurAncien::Telephone(const std::string& AIndicatif, const std::string& ANumero) const {
  return {Chiffrer(AIndicatif), Chiffrer(ANumero)};
}

TypeTelephoneChiffre TLecteurUtilisateurAncien::Telephone(const TypeZudTelephoneChiffre& AZud) const {
  return {FZud.RechiffrerChaine(AZud.Indicatif), FZud.RechiffrerChaine(AZud.Numero)};
}

TypeLoginChiffre TLecteurUtilisateurAncien::LoginDepuisHexa(const std::string& AHexa) {
  TypeLoginChiffreV1 L{};
  LireOctetsHexa(AHexa, L.data(), sizeof(L));
  return TypeLoginChiffre::DepuisV1(L);
}

TypeMotDePasseChiffre TLecteurUtilisateurAncien::MotDePasseDepuisHexa(const std::string& AHexa) {
  TypeMotDePasseChiffreV1 L{};
  LireOctetsHexa(AHexa, L.data(), sizeof(L));
  return TypeMotDePasseChiffre::DepuisV1(L);
}

void TLecteurUtilisateurAncien::Secret(TypeUtilisateur& AArticle, const TypeLoginChiffre& ALogin,
                                       const TypeMotDePasseChiffre& AMotDePasse, bool AMasquer, bool ATemporaire) const {
  AArticle.SecretAuthentification.Convertir(ALogin, AMotDePasse, AMasquer, ATemporaire, Maintenant(), AArticle.Ident);
}

void TLecteurUtilisateurAncien::Identifiants(const std::string& AIdLdap, const std::string& AIdCas) const {
  if (auto* L = dynamic_cast<TActionPLACreationIdSourceIdentifiantAvant6_0_0*>(FZud.ActionPostLecture()))
    L->SetIdentifiants(AIdLdap, AIdCas);
}

TypeSecretAuthentification TLecteurUtilisateurAncien::SecretLu(TRef<IResultat>& AErreurs,
                                                               const TypeSecretAuthentification& ASecret) {
  TypeSecretAuthentification L = ASecret;
  if (static_cast<uint32_t>(L.StatutMDP_) > SMDP_PersonnaliseProjete) {
    FZud.ErreurConversion(AErreurs, "Valeur hors du type du champ SecretAuthentification.StatutMDP_");
    L.StatutMDP_ = SMDP_Initial;
  }
  return L;
}

namespace {
TypeModeGestionDoubleAuthentification ModeLu(TZudXiBaseUtilisateurs& AZud, TRef<IResultat>& AErreurs, uint8_t AMode) {
  if (AMode <= MGDA_SaisieCodePIN) return static_cast<TypeModeGestionDoubleAuthentification>(AMode);
  AZud.ErreurConversion(AErreurs, "Valeur hors du type du champ GestionDoubleAuthentification.Mode");
  return MGDA_PasEncoreChoisi;
}
}  // namespace

TypeGestionDoubleAuthentification TLecteurUtilisateurAncien::DoubleAuthentification(
    TRef<IResultat>& AErreurs, const TypeZudDoubleAuthentificationUTI& AZud) {
  TypeZudGestionDoubleAuthentification L;
  L.Mode = ModeLu(FZud, AErreurs, AZud.Mode);
  L.Alea = AZud.Alea;
  L.EmpreinteCodePIN = AZud.EmpreinteCodePIN;
  L.DateModif = AZud.DateModif;
  L.Temporaire = AZud.Temporaire != 0;
  return L.Deserialiser(FZud.InfosArticle().ChiffreurBase);
}

TypeGestionDoubleAuthentification TLecteurUtilisateurAncien::DoubleAuthentification(
    TRef<IResultat>& AErreurs, const TypeZudDoubleAuthentificationUTIAvantPINTemporaire& AZud) {
  TypeZudGestionDoubleAuthentificationAvantPINTemporaire L;
  L.Mode = ModeLu(FZud, AErreurs, AZud.Mode);
  L.Alea = AZud.Alea;
  L.EmpreinteCodePIN = AZud.EmpreinteCodePIN;
  L.DateModif = AZud.DateModif;
  return L.Deserialiser(FZud.InfosArticle().ChiffreurBase);
}

uint32_t TLecteurUtilisateurAncien::Numero(TRef<IResultat>& AErreurs, TXiClientServeur_* ATable, uint32_t AIdent) {
  return FZud.NumeroDepuisIdent(AErreurs, ATable, AIdent, true);
}

// ---- current layout

void TZudUtilisateur::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateur& AZud, TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  AArticle.FonctionsUtilisateur =
      EnsembleLu(AErreurs, AZud.FonctionsUtilisateur, AArticle.FonctionsUtilisateur, "FonctionsUtilisateur");
  AArticle.CaracteristiquesUtilisateur = EnsembleLu(AErreurs, AZud.CaracteristiquesUtilisateur,
                                                    TypeCaracteristiquesUtilisateur{}, "CaracteristiquesUtilisateur");
  AArticle.Civilite = AZud.Civilite;
  AArticle.Nom = AZud.Nom;
  AArticle.Prenom = AZud.Prenom;
  AArticle.SecretAuthentification = L.SecretLu(AErreurs, AZud.SecretAuthentification);
  AArticle.GestionDoubleAuthentification = L.DoubleAuthentification(AErreurs, AZud.GestionDoubleAuthentification);
  LireChiffres(L, *this, AErreurs, AZud, AArticle);
}

void TZudUtilisateur::ArticleVersZud(TRef<IResultat>& AErreurs, const TypeUtilisateur& AArticle, TypeZudUtilisateur& AZud) {
  TBaseXiUTI& B = BaseUTI();
  AZud.Ident = AArticle.Ident;
  AZud.FonctionsUtilisateur = OctetEnsemble(AArticle.FonctionsUtilisateur);
  AZud.CaracteristiquesUtilisateur = OctetEnsemble(AArticle.CaracteristiquesUtilisateur);
  AZud.Civilite = AArticle.Civilite;
  AZud.Nom = AArticle.Nom;
  AZud.Prenom = AArticle.Prenom;
  AZud.SecretAuthentification = AArticle.SecretAuthentification;
  const TypeZudGestionDoubleAuthentification LDouble =
      TypeZudGestionDoubleAuthentification::Depuis(AArticle.GestionDoubleAuthentification, InfosArticle().ChiffreurBase);
  AZud.GestionDoubleAuthentification = {static_cast<uint8_t>(LDouble.Mode), LDouble.Alea, LDouble.EmpreinteCodePIN,
                                        LDouble.DateModif, static_cast<uint8_t>(LDouble.Temporaire ? 1 : 0)};
  AZud.Adresse1.DepuisChaineChiffree(AArticle.Adresse1);
  AZud.Adresse2.DepuisChaineChiffree(AArticle.Adresse2);
  AZud.Adresse3.DepuisChaineChiffree(AArticle.Adresse3);
  AZud.Adresse4.DepuisChaineChiffree(AArticle.Adresse4);
  AZud.CodePostal.DepuisChaineChiffree(AArticle.CodePostal);
  AZud.NumeroVille = IdentDepuisNumero(AErreurs, B.Villes(), AArticle.NumeroVille, true);
  AZud.NumeroRegion = IdentDepuisNumero(AErreurs, B.Regions(), AArticle.NumeroRegion, true);
  AZud.NumeroPays = IdentDepuisNumero(AErreurs, B.Pays(), AArticle.NumeroPays, true);
  AZud.Email.DepuisChaineChiffree(AArticle.Email);
  for (auto [LSource, LCible] : {std::pair{&AArticle.TelephoneFixe, &AZud.TelephoneFixe},
                                 std::pair{&AArticle.TelephonePortable, &AZud.TelephonePortable}}) {
    LCible->Indicatif.DepuisChaineChiffree(LSource->FIndicatif);
    LCible->Numero.DepuisChaineChiffree(LSource->FNumero);
  }
  AZud.AutorisationAccesConsoleHebergement = AArticle.AutorisationAccesConsoleHebergement ? 1 : 0;
  AZud.MotDePasseTelechargementCertificat = AArticle.MotDePasseTelechargementCertificat;
  AZud.DateGenerationMotDePasseTelechargementCertificat = AArticle.DateGenerationMotDePasseTelechargementCertificat;
}

// ---- older layouts

namespace {
// The two first layouts: one name, the login and password in hexadecimal, an LDAP identifier
// (the layout before 3.0.2 adds an identifier nothing reads any more).
template <class TZud>
void LireAvant_3_0_2(TZudXiBaseUtilisateurs& AForme, TRef<IResultat>& AErreurs, const TZud& AZud, TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(AForme);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  AArticle.Nom = AZud.NomUtilisateur;
  L.Secret(AArticle, L.LoginDepuisHexa(AZud.LoginUtilisateurHexa), L.MotDePasseDepuisHexa(AZud.MotDePasseHexa), true, false);
  AArticle.Email = L.Chiffrer(AZud.Email);
  AArticle.Synchronise = true;
  L.Identifiants(AZud.IdentifiantLDAP, {});
}
}  // namespace

void TZudUtilisateurAvant_3_0_1::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_3_0_1& AZud,
                                                TypeUtilisateur& AArticle) {
  LireAvant_3_0_2(*this, AErreurs, AZud, AArticle);
}

void TZudUtilisateurAvant_3_0_2::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_3_0_2& AZud,
                                                TypeUtilisateur& AArticle) {
  LireAvant_3_0_2(*this, AErreurs, AZud, AArticle);
}

void TZudUtilisateurAvant_3_0_3::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_3_0_3& AZud,
                                                TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  AArticle.Civilite = AZud.Civilite;
  AArticle.Nom = AZud.Nom;
  AArticle.Prenom = AZud.Prenom;
  L.Secret(AArticle, L.LoginDepuisHexa(AZud.LoginUtilisateurHexa), L.MotDePasseDepuisHexa(AZud.MotDePasseHexa), true, false);
  AArticle.Email = L.Chiffrer(AZud.Email);
  AArticle.TelephoneFixe = L.Telephone({}, AZud.NumTelephoneFixe);
  AArticle.TelephonePortable = L.Telephone({}, AZud.NumTelephonePortable);
  AArticle.Synchronise = true;
  L.Identifiants(AZud.IdentifiantLDAP, AZud.IdentifiantCAS);
}

void TZudUtilisateurAvant_4_0_1::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_4_0_1& AZud,
                                                TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  LireV2(L, AZud, true, false, AArticle);
  AArticle.TelephoneFixe = L.Telephone({}, AZud.NumTelephoneFixe);
  AArticle.TelephonePortable = L.Telephone({}, AZud.NumTelephonePortable);
}

void TZudUtilisateurAvant_4_0_2::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_4_0_2& AZud,
                                                TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  LireV2(L, AZud, AZud.MasquerMdP != 0, false, AArticle);
  AArticle.TelephoneFixe = L.Telephone({}, AZud.NumTelephoneFixe);
  AArticle.TelephonePortable = L.Telephone({}, AZud.NumTelephonePortable);
}

void TZudUtilisateurAvant_4_0_3::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_4_0_3& AZud,
                                                TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  LireV2(L, AZud, AZud.MasquerMdP != 0, false, AArticle);
  AArticle.TelephoneFixe = L.Telephone(AZud.TelephoneFixe.FIndicatif, AZud.TelephoneFixe.FNumero);
  AArticle.TelephonePortable = L.Telephone(AZud.TelephonePortable.FIndicatif, AZud.TelephonePortable.FNumero);
}

void TZudUtilisateurAvant_6_0_0::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_6_0_0& AZud,
                                                TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  LireV2(L, AZud, AZud.MasquerMdP != 0, AZud.MDPTemporaire != 0, AArticle);
  AArticle.TelephoneFixe = L.Telephone(AZud.TelephoneFixe.FIndicatif, AZud.TelephoneFixe.FNumero);
  AArticle.TelephonePortable = L.Telephone(AZud.TelephonePortable.FIndicatif, AZud.TelephonePortable.FNumero);
  AArticle.AutorisationAccesConsoleHebergement = AZud.AutorisationAccesConsoleHebergement != 0;
  AArticle.MotDePasseTelechargementCertificat =
      TypeMotDePasseChiffre::DepuisV2(TLecteurUtilisateurAncien::V2(AZud.MotDePasseTelechargementCertificat));
  AArticle.DateGenerationMotDePasseTelechargementCertificat = AZud.DateGenerationMotDePasseTelechargementCertificat;
}

void TZudUtilisateurAvant_6_0_1::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_6_0_1& AZud,
                                                TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  AArticle.Civilite = AZud.Civilite;
  AArticle.Nom = AZud.Nom;
  AArticle.Prenom = AZud.Prenom;
  L.Secret(AArticle, AZud.LoginUtilisateur, AZud.MotDePasse, AZud.MasquerMdP != 0, AZud.MDPTemporaire != 0);
  LireClairs(L, *this, AErreurs, AZud, AArticle);
}

void TZudUtilisateurAvant_7_0_1::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_7_0_1& AZud,
                                                TypeUtilisateur& AArticle) {
  TLecteurUtilisateurAncien L(*this);
  AArticle.Ident = AZud.Ident;
  if (!L.FonctionsDepuisGenre(AErreurs, AZud.GenreUtilisateur, AZud.AdminPotentiel != 0, AArticle)) return;
  AArticle.Civilite = AZud.Civilite;
  AArticle.Nom = AZud.Nom;
  AArticle.Prenom = AZud.Prenom;
  AArticle.SecretAuthentification = L.SecretLu(AErreurs, AZud.SecretAuthentification);
  LireClairs(L, *this, AErreurs, AZud, AArticle);
}

namespace {
// The layouts from 8.0.0 on: functions stored as such, "SPR" gaining its historical function
// in the layout that introduced it.
template <class TZud>
void LireFonctions(TZudXiBaseUtilisateurs& AForme, TRef<IResultat>& AErreurs, const TZud& AZud, TypeUtilisateur& AArticle,
                   TypeFonctionsUtilisateur AFonctions) {
  AArticle.Ident = AZud.Ident;
  AArticle.FonctionsUtilisateur = AFonctions;
  AArticle.Civilite = AZud.Civilite;
  AArticle.Nom = AZud.Nom;
  AArticle.Prenom = AZud.Prenom;
  TLecteurUtilisateurAncien L(AForme);
  AArticle.SecretAuthentification = L.SecretLu(AErreurs, AZud.SecretAuthentification);
  LireChiffres(L, AForme, AErreurs, AZud, AArticle);
}
}  // namespace

void TZudUtilisateurAvant_8_0_0::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_8_0_0& AZud,
                                                TypeUtilisateur& AArticle) {
  TypeFonctionsUtilisateur LFonctions =
      EnsembleLu(AErreurs, AZud.FonctionsUtilisateur, AArticle.FonctionsUtilisateur, "FonctionsUtilisateur");
  LireFonctions(*this, AErreurs, AZud, AArticle, LFonctions);
  if (AArticle.SecretAuthentification.Login.MemeValeurQue("SPR")) AArticle.FonctionsUtilisateur.Inclure(FU_SPRHistorique);
}

void TZudUtilisateurAvant_8_0_2::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_8_0_2& AZud,
                                                TypeUtilisateur& AArticle) {
  LireFonctions(*this, AErreurs, AZud, AArticle,
                EnsembleLu(AErreurs, AZud.FonctionsUtilisateur, AArticle.FonctionsUtilisateur, "FonctionsUtilisateur"));
  AArticle.GestionDoubleAuthentification =
      TLecteurUtilisateurAncien(*this).DoubleAuthentification(AErreurs, AZud.GestionDoubleAuthentification);
}

void TZudUtilisateurAvant_8_0_4::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_8_0_4& AZud,
                                                TypeUtilisateur& AArticle) {
  LireFonctions(*this, AErreurs, AZud, AArticle,
                EnsembleLu(AErreurs, AZud.FonctionsUtilisateur, AArticle.FonctionsUtilisateur, "FonctionsUtilisateur"));
  AArticle.CaracteristiquesUtilisateur = EnsembleLu(AErreurs, AZud.CaracteristiquesUtilisateur,
                                                    TypeCaracteristiquesUtilisateur{}, "CaracteristiquesUtilisateur");
  AArticle.GestionDoubleAuthentification =
      TLecteurUtilisateurAncien(*this).DoubleAuthentification(AErreurs, AZud.GestionDoubleAuthentification);
}

void TZudUtilisateurAvant_8_0_5::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurAvant_8_0_5& AZud,
                                                TypeUtilisateur& AArticle) {
  LireFonctions(*this, AErreurs, AZud, AArticle,
                EnsembleLu(AErreurs, AZud.FonctionsUtilisateur, AArticle.FonctionsUtilisateur, "FonctionsUtilisateur"));
  AArticle.CaracteristiquesUtilisateur = EnsembleLu(AErreurs, AZud.CaracteristiquesUtilisateur,
                                                    TypeCaracteristiquesUtilisateur{}, "CaracteristiquesUtilisateur");
  AArticle.GestionDoubleAuthentification =
      TLecteurUtilisateurAncien(*this).DoubleAuthentification(AErreurs, AZud.GestionDoubleAuthentification);
}

TZudXi* TInstanciateurUtilisateur::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise) {
  const auto V = [](std::initializer_list<uint32_t> A) { return TypeVersion::Create(A); };
  TZudXi* L = InstancierTableUTI(AZurUriz,
                                 {{V({3, 0, 1}), ClasseZudXi<TZudUtilisateurAvant_3_0_1>()},
                                  {V({3, 0, 2}), ClasseZudXi<TZudUtilisateurAvant_3_0_2>()},
                                  {V({3, 0, 3}), ClasseZudXi<TZudUtilisateurAvant_3_0_3>()},
                                  {V({4, 0, 1}), ClasseZudXi<TZudUtilisateurAvant_4_0_1>()},
                                  {V({4, 0, 2}), ClasseZudXi<TZudUtilisateurAvant_4_0_2>()},
                                  {V({4, 0, 3}), ClasseZudXi<TZudUtilisateurAvant_4_0_3>()},
                                  {V({6, 0, 0}), ClasseZudXi<TZudUtilisateurAvant_6_0_0>()},
                                  {V({6, 0, 1}), ClasseZudXi<TZudUtilisateurAvant_6_0_1>()},
                                  {V({7, 0, 1}), ClasseZudXi<TZudUtilisateurAvant_7_0_1>()},
                                  {V({8, 0, 0}), ClasseZudXi<TZudUtilisateurAvant_8_0_0>()},
                                  {V({8, 0, 2}), ClasseZudXi<TZudUtilisateurAvant_8_0_2>()},
                                  {V({8, 0, 4}), ClasseZudXi<TZudUtilisateurAvant_8_0_4>()},
                                  {V({8, 0, 5}), ClasseZudXi<TZudUtilisateurAvant_8_0_5>()}},
                                 ClasseZudXi<TZudUtilisateur>(), &TXiUtilisateur::ClasseStatique(), "Utilisateur", {},
                                 ATailleMoyenne, ACacheServeurOptimise);
  auto* LBase = dynamic_cast<TBaseXiUTI*>(AZurUriz.BaseXi());
  if (L && LBase && AZurUriz.VersionBase() < V({6, 0, 0}))
    static_cast<TZudXiBaseUtilisateurs*>(L)->AttacherActionPostLecture(
        Creer<TActionPLACreationIdSourceIdentifiantAvant6_0_0>(*LBase));
  return L;
}

}  // namespace qv
