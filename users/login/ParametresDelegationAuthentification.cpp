#include "users/login/ParametresDelegationAuthentification.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/CustomJournal.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/crypto/Empreintes.h"
#include "core/serialisation/XMLUtils.h"

namespace qv {
namespace {

template <class E>
std::string NomValeur(E AValeur) {
  return boost::describe::enum_to_string(AValeur, "");
}

template <class E>
bool ValeurDeNom(const std::string& ANom, E& AValeur) {
  return boost::describe::enum_from_string(ANom.c_str(), AValeur);
}

// The GUID parser of settings: raises the conversion error for a text that is no GUID.
TGUID LireGuidXml(const std::string& ATexte) {
  const std::optional<TGUID> L = TGUID::Lire(ATexte);
  if (!L) throw EConvertError(Formater("'%s' n'est pas une valeur GUID correcte", {ATexte}));
  return *L;
}

std::vector<std::string> CouperAuxEspaces(const std::string& ATexte) {
  std::vector<std::string> L;
  for (const std::string& S : DecouperChaine(ATexte, " "))
    if (!S.empty()) L.push_back(S);
  return L;
}

constexpr std::array<std::string_view, 7> KElementsAttributs = {
    "NomAttributLogin",         "NomAttributCategories",  "NomAttributNom",       "NomAttributPrenom",
    "NomAttributDateNaissance", "NomAttributCodePostal", "NomAttributIdProduit"};
constexpr std::array<std::string_view, 7> KNomsAttributsParDefaut = {
    "login", "categories", "nom", "prenom", "dateNaissance", "codePostal", "idTorveld"};
constexpr std::array<std::string_view, 8> KFiltresParDefaut = {
    "", "National_3", "National_1", "National_2", "", "National_7", "National_4;National_5;National_6", ""};
constexpr std::array<std::string_view, 4> KTextesModePremiereConnexion = {"ChercherParIdentite", "ChercherParIdProduit",
                                                                         "DoubleAuth", "RefuserAcces"};
constexpr std::array<std::string_view, 2> KTextesIntegrateur = {"Aucun", "Kosmos"};

template <class E, size_t N>
E ValeurDeTexte(const std::string& ATexte, const std::array<std::string_view, N>& ATextes, E ADefaut) {
  for (size_t I = 0; I < N; ++I)
    if (ATexte == ATextes[I]) return static_cast<E>(I);
  return ADefaut;
}

}  // namespace

// Base

TParametresDelegationAuthentification::TParametresDelegationAuthentification(TRef<INommeurEspacesWeb> ANommeur,
                                                                             const TGUID& AId, std::string ANom,
                                                                             const TGUID& AIdSourceIdentifiant)
    : TAvecInterfaces(true),
      FNommeur(std::move(ANommeur)),
      FId(AId),
      FNom(std::move(ANom)),
      FIdSourceIdentifiant(AIdSourceIdentifiant) {}

void TParametresDelegationAuthentification::AjouterDecoration(const TGUID& AGuid, TObjetInterfacable* AComposant) {
  if (!AComposant) return;
  auto* LDecoration = dynamic_cast<IDecorationParametresDelegation*>(AComposant);
  if (!AjouterExtension(AGuid, AComposant)) {
    AComposant->LibererDesQuePossible();
    return;
  }
  FOrdreDecorations.push_back(AGuid);
  FDecorations.push_back(LDecoration);
}

void TParametresDelegationAuthentification::EcrireXml(TElementXml ANoeud, bool AComplet) {
  TXMLUtils::AffecterAttribut(ANoeud, "Protocole", NomValeur(FProtocole));
  TXMLUtils::AffecterAttribut(ANoeud, "Id", FId.EnChaine());
  TXMLUtils::AffecterAttribut(ANoeud, "Nom", FNom);
  if (AComplet) TXMLUtils::AjouterNoeudTexte(ANoeud, "IdSourceIdentifiant", FIdSourceIdentifiant.EnChaine());
  if (FActif) TXMLUtils::AffecterAttribut(ANoeud, "Actif", "true");
  if (FNommeur) {
    std::vector<std::string> LNoms;
    for (size_t I = 0; I < 256; ++I)
      if ((FEspaces[I / 64] >> (I % 64)) & 1) LNoms.push_back(FNommeur->NomEspace(static_cast<uint8_t>(I)));
    const std::string LEspaces = JoindreChaines(" ", LNoms);
    if (!LEspaces.empty()) TXMLUtils::AffecterAttribut(ANoeud, "Espaces", LEspaces);
  }
  std::vector<std::string> LModes;
  for (uint8_t I = 0; I <= ML_DodOdezuzid; ++I)
    if ((FModes >> I) & 1) LModes.push_back(NomValeur(static_cast<TypeModeDeLogin>(I)));
  if (!LModes.empty()) TXMLUtils::AffecterAttribut(ANoeud, "Modes", JoindreChaines(" ", LModes));
  if (AComplet)
    for (IDecorationParametresDelegation* D : FDecorations)
      if (D) D->EcrireXml(ANoeud);
}

void TParametresDelegationAuthentification::LireXml(TElementXml ANoeud, int32_t AVersion) {
  if (!ValeurDeNom(TXMLUtils::ValeurAttribut(ANoeud, "Protocole"), FProtocole)) {
    FProtocole = daAucune;
    return;
  }
  const TGUID LIdLu = LireGuidXml(TXMLUtils::ValeurAttribut(ANoeud, "Id"));
  if (AVersion == 2)
    FIdSourceIdentifiant = LIdLu;
  else
    FId = LIdLu;
  FNom = TXMLUtils::ValeurAttribut(ANoeud, "Nom");
  if (AVersion == 2) FId = CalculerMd5Chaine(FNom);
  if (AVersion > 2) {
    const std::string LSource = TXMLUtils::ValeurTexte(ANoeud, "IdSourceIdentifiant", "");
    if (!LSource.empty()) FIdSourceIdentifiant = LireGuidXml(LSource);
    FActif = TXMLUtils::ValeurAttributBool(ANoeud, "Actif", false);
  }
  if (FNommeur)
    for (const std::string& LNom : CouperAuxEspaces(TXMLUtils::ValeurAttribut(ANoeud, "Espaces"))) {
      try {
        const uint8_t I = FNommeur->OrdinalEspace(LNom);
        FEspaces[I / 64] |= uint64_t{1} << (I % 64);
      } catch (const std::exception&) {
        // A space the product no longer knows is left out.
      }
    }
  for (const std::string& LNom : CouperAuxEspaces(TXMLUtils::ValeurAttribut(ANoeud, "Modes"))) {
    TypeModeDeLogin LMode;
    if (ValeurDeNom(LNom, LMode)) FModes |= static_cast<uint8_t>(1u << LMode);
  }
  for (IDecorationParametresDelegation* D : FDecorations)
    if (D) D->LireXml(ANoeud);
}

void LeverProtocoleIncorrect(TypeDelegationAuthentification ACeluiCi, TypeDelegationAuthentification AAutre) {
  throw Exception("Protocole incorrect :" + NomValeur(ACeluiCi) + " <> " + NomValeur(AAutre));
}

bool TParametresDelegationAuthentification::EstIdentique(IParametresDelegationAuthentification* AAutre) {
  return VerifierProtocole<TParametresDelegationAuthentification>(AAutre) != nullptr;
}

bool TParametresDelegationAuthentification::Correspond(IParametresDelegationAuthentification* AAutre) {
  return AAutre && AAutre->GetProtocole() == FProtocole;
}

void TParametresDelegationAuthentification::Definir(const TGUID& AId, const std::string& ANom,
                                                    const TGUID& AIdSourceIdentifiant) {
  FId = AId;
  FNom = ANom;
  FIdSourceIdentifiant = AIdSourceIdentifiant;
}

void TParametresDelegationAuthentification::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.GetMethodesParametrees().Ecrire(FProtocole);
  AFormateur.EcrireGuid(FId);
  AFormateur.EcrireString(FNom);
  AFormateur.EcrireGuid(FIdSourceIdentifiant);
  SerialiserComplement(AFormateur);
}

void TParametresDelegationAuthentification::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  FProtocole = AFormateur.GetMethodesParametrees().Lire<TypeDelegationAuthentification>();
  FId = AFormateur.LireGuid();
  FNom = AFormateur.LireString();
  FIdSourceIdentifiant = AFormateur.LireGuid();
  DeserialiserComplement(AFormateur);
}

std::string XmlDuComplement(const std::string& ARacine, const std::function<void(TElementXml)>& AEcrire) {
  const std::unique_ptr<TDocumentXml> LDocument = TXMLUtils::NouveauDocumentAvecRacine(ARacine);
  AEcrire(LDocument->Racine());
  return TXMLUtils::DocumentEnChaine(*LDocument);
}

void LireXmlDuComplement(const std::string& ATexte, const std::function<void(TElementXml)>& ALire) {
  const std::unique_ptr<TDocumentXml> LDocument = TDocumentXml::Charger(ATexte);
  ALire(LDocument->Racine());
}

// Filters

bool FiltresEquivalents(const std::vector<std::string>& A, const std::vector<std::string>& B) {
  if (A.size() != B.size()) return false;
  return std::all_of(A.begin(), A.end(), [&](const std::string& V) { return std::find(B.begin(), B.end(), V) != B.end(); });
}

std::vector<std::string> FiltreDepuisTexte(std::string_view ATexte) {
  std::set<std::string> L;
  for (const std::string& S : DecouperChaine(ATexte, ";")) {
    std::string LValeur = Rogner(S);
    if (!LValeur.empty()) L.insert(std::move(LValeur));
  }
  return {L.begin(), L.end()};
}

const std::array<std::string_view, 8>& NomsElementsFiltres() {
  static constexpr std::array<std::string_view, 8> L = {
      "FiltresInconnu",     "FiltresProfesseurs", "FiltresEleves",
      "FiltresParents",     "FiltresMaitresDeStage", "FiltresInspecteurs",
      "FiltresPersonnelsAdministratifs", "FiltresPersonnelsTechinques"};
  return L;
}

void EcrireFiltresXml(TElementXml ANoeud, const TypeFiltresCategoriesCas& AFiltres, bool AOmettreVides) {
  for (size_t I = 0; I < AFiltres.size(); ++I) {
    if (AOmettreVides && AFiltres[I].Valeurs.empty()) continue;
    TElementXml LFiltre = TXMLUtils::AjouterNoeudFils(ANoeud, std::string(NomsElementsFiltres()[I]));
    for (const std::string& V : AFiltres[I].Valeurs) TXMLUtils::AjouterNoeudTexte(LFiltre, "Valeur", V);
  }
}

namespace {
std::vector<std::string> ValeursFiltre(TElementXml ANoeud, std::string_view AElement) {
  std::vector<std::string> L;
  const std::optional<TElementXml> LFiltre = TXMLUtils::SelectionnerNoeudXPath(ANoeud, std::string(AElement));
  if (!LFiltre) return L;
  for (TElementXml V : TXMLUtils::SelectionnerNoeudsXPath(*LFiltre, "Valeur"))
    L.push_back(TXMLUtils::ValeurTexte(V, "", ""));
  return L;
}
}  // namespace

void LireFiltresXml(TElementXml ANoeud, TypeFiltresCategoriesCas& AFiltres) {
  for (size_t I = 0; I < AFiltres.size(); ++I) AFiltres[I].Valeurs = ValeursFiltre(ANoeud, NomsElementsFiltres()[I]);
}

// CAS

TypeListeErreursCAS ErreursCASParDefaut() {
  TypeListeErreursCAS L;
  for (int I = eCAS_AucunTrouve_IdCAS_sansSAML; I <= eCAS_AucunTrouve_AccesRefuse; ++I)
    L.Inclure(static_cast<TypeErreurCAS>(I));
  for (int I = eCAS_Plusieurs_IdCAS; I <= eCAS_Plusieurs_IdTorveld; ++I) L.Inclure(static_cast<TypeErreurCAS>(I));
  return L;
}

void TypeParamAuthCas::Initialiser() {
  IDModeleConfig = 0;
  ModelePersonnalisee = LoginDirect = AccesInviteSansCAS = false;
  DirectToutLeTemps = true;
  DirectPasDeReponse = false;
  ConfigStandard = true;
  UrlServeurCas.clear();
  UrlLoginCas.clear();
  UrlValidationCas.clear();
  ModePremiereConnexion = mpcChercherParIdentite;
  UtiliserAttributLogin = false;
  for (size_t I = 0; I < NomsAttributs.size(); ++I) NomsAttributs[I] = KNomsAttributsParDefaut[I];
  IdentifiantIntegrateur = DEIP_Aucun;
  for (size_t I = 0; I < FiltresCategories.size(); ++I)
    FiltresCategories[I].Valeurs = FiltreDepuisTexte(KFiltresParDefaut[I]);
  ActiverEMail = false;
  AdresseEMail.clear();
  ErreursAEnvoyer = ErreursCASParDefaut();
}

void TypeParamAuthCas::SerialiserDansXml(TElementXml ANoeud) const {
  TXMLUtils::AjouterNoeudInt(ANoeud, "Version", 1);
  TXMLUtils::AjouterNoeudCard(ANoeud, "IDModeleConfig", IDModeleConfig);
  TXMLUtils::AjouterNoeudBool(ANoeud, "ModelePersonnalisee", ModelePersonnalisee);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirect", LoginDirect);
  TXMLUtils::AjouterNoeudBool(ANoeud, "AccesInviteSansCAS", AccesInviteSansCAS);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectToutLeTemps", DirectToutLeTemps);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectPasDeReponse", DirectPasDeReponse);
  TXMLUtils::AjouterNoeudBool(ANoeud, "ConfigStandard", ConfigStandard);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlServeurCas", UrlServeurCas);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlLoginCas", UrlLoginCas);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlValidationCas", UrlValidationCas);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "ModePremiereConnexion",
                               std::string(KTextesModePremiereConnexion[ModePremiereConnexion]));
  TXMLUtils::AjouterNoeudBool(ANoeud, "UtiliserAttributLogin", UtiliserAttributLogin);
  for (size_t I = 0; I < NomsAttributs.size(); ++I)
    TXMLUtils::AjouterNoeudTexte(ANoeud, std::string(KElementsAttributs[I]), NomsAttributs[I]);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "IdentifiantIntegrateur", std::string(KTextesIntegrateur[IdentifiantIntegrateur]));
  EcrireFiltresXml(ANoeud, FiltresCategories, false);
  TXMLUtils::AjouterNoeudBool(ANoeud, "ActiverEMail", ActiverEMail);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "AdresseEMail", AdresseEMail);
  TElementXml LErreurs = TXMLUtils::AjouterNoeudFils(ANoeud, "ErreursAEnvoyer");
  for (int I = 0; I <= eEduConnect_ErreurVexor; ++I)
    if (ErreursAEnvoyer.Contient(static_cast<TypeErreurCAS>(I)))
      TXMLUtils::AjouterNoeudTexte(LErreurs, "TypeErreurCAS", NomValeur(static_cast<TypeErreurCAS>(I)));
}

void TypeParamAuthCas::DeserialiserDepuisXml(TElementXml ANoeud, ICustomJournal* AJournal) {
  IDModeleConfig = TXMLUtils::ValeurCardinal(ANoeud, "IDModeleConfig", 0);
  ModelePersonnalisee = TXMLUtils::ValeurBool(ANoeud, "ModelePersonnalisee", false);
  LoginDirect = TXMLUtils::ValeurBool(ANoeud, "LoginDirect", false);
  AccesInviteSansCAS = TXMLUtils::ValeurBool(ANoeud, "AccesInviteSansCAS", false);
  DirectToutLeTemps = TXMLUtils::ValeurBool(ANoeud, "LoginDirectToutLeTemps", false);
  DirectPasDeReponse = TXMLUtils::ValeurBool(ANoeud, "LoginDirectPasDeReponse", false);
  ConfigStandard = TXMLUtils::ValeurBool(ANoeud, "ConfigStandard", true);
  UrlServeurCas = TXMLUtils::ValeurTexte(ANoeud, "UrlServeurCas", "");
  UrlLoginCas = TXMLUtils::ValeurTexte(ANoeud, "UrlLoginCas", "");
  UrlValidationCas = TXMLUtils::ValeurTexte(ANoeud, "UrlValidationCas", "");
  ModePremiereConnexion = ValeurDeTexte(TXMLUtils::ValeurTexte(ANoeud, "ModePremiereConnexion", ""),
                                        KTextesModePremiereConnexion, mpcChercherParIdentite);
  UtiliserAttributLogin = TXMLUtils::ValeurBool(ANoeud, "UtiliserAttributLogin", false);
  for (size_t I = 0; I < NomsAttributs.size(); ++I)
    NomsAttributs[I] =
        TXMLUtils::ValeurTexte(ANoeud, std::string(KElementsAttributs[I]), std::string(KNomsAttributsParDefaut[I]));
  IdentifiantIntegrateur =
      ValeurDeTexte(TXMLUtils::ValeurTexte(ANoeud, "IdentifiantIntegrateur", ""), KTextesIntegrateur, DEIP_Aucun);
  LireFiltresXml(ANoeud, FiltresCategories);
  std::vector<std::string>& LAdministratifs = FiltresCategories[pucPersonnelsAdministratifs].Valeurs;
  if (LAdministratifs.empty()) LAdministratifs = ValeursFiltre(ANoeud, "FiltresPersonnels");
  ActiverEMail = TXMLUtils::ValeurBool(ANoeud, "ActiverEMail", false);
  AdresseEMail = TXMLUtils::ValeurTexte(ANoeud, "AdresseEMail", "");
  const std::optional<TElementXml> LErreurs = TXMLUtils::SelectionnerNoeudXPath(ANoeud, "ErreursAEnvoyer");
  if (!LErreurs) {
    ErreursAEnvoyer = ErreursCASParDefaut();
    return;
  }
  const std::vector<TElementXml> LNoms = TXMLUtils::SelectionnerNoeudsXPath(*LErreurs, "TypeErreurCAS");
  if (LNoms.empty()) return;
  ErreursAEnvoyer = {};
  for (TElementXml E : LNoms) {
    const std::string LNom = TXMLUtils::ValeurTexte(E, "", "");
    TypeErreurCAS LErreur;
    if (ValeurDeNom(LNom, LErreur))
      ErreursAEnvoyer.Inclure(LErreur);
    else if (AJournal)
      AJournal->Tracer("TypeParamAuthCas : Erreur déserialisation valeur TypeErreurCAS : " + LNom);
  }
}

bool TypeParamAuthCas::EstIdentique(const TypeParamAuthCas& A) const {
  if (IDModeleConfig != A.IDModeleConfig || ModelePersonnalisee != A.ModelePersonnalisee ||
      LoginDirect != A.LoginDirect || AccesInviteSansCAS != A.AccesInviteSansCAS ||
      DirectToutLeTemps != A.DirectToutLeTemps || DirectPasDeReponse != A.DirectPasDeReponse ||
      ConfigStandard != A.ConfigStandard || UrlServeurCas != A.UrlServeurCas || UrlLoginCas != A.UrlLoginCas ||
      UrlValidationCas != A.UrlValidationCas || ModePremiereConnexion != A.ModePremiereConnexion ||
      UtiliserAttributLogin != A.UtiliserAttributLogin || NomsAttributs != A.NomsAttributs ||
      IdentifiantIntegrateur != A.IdentifiantIntegrateur || ActiverEMail != A.ActiverEMail ||
      AdresseEMail != A.AdresseEMail || !(ErreursAEnvoyer == A.ErreursAEnvoyer))
    return false;
  for (size_t I = 0; I < FiltresCategories.size(); ++I)
    if (!FiltresEquivalents(FiltresCategories[I].Valeurs, A.FiltresCategories[I].Valeurs)) return false;
  return true;
}

TParametresDelegationCas::TParametresDelegationCas(TRef<INommeurEspacesWeb> ANommeur, const TGUID& AId,
                                                   std::string ANom, const TGUID& AIdSourceIdentifiant)
    : TAvecInterfaces(std::move(ANommeur), AId, std::move(ANom), AIdSourceIdentifiant) {
  SetProtocole(daCAS);
}

void TParametresDelegationCas::EnregistrerInstanciateur(IMetaInfoClasse& AMetaInfo) {
  AjouterExtensionNeuve(AMetaInfo, IInstanciateur::IID, Creer<TInstanciateurParametresDelegation<TParametresDelegationCas>>());
  AjouterExtensionNeuve(AMetaInfo, IInstanciateurParametresDelegationAuthentification::IID,
                        Creer<TInstanciateurParametresDelegation<TParametresDelegationCas>>());
}

void TParametresDelegationCas::EcrireXml(TElementXml ANoeud, bool AComplet) {
  TParametresDelegationAuthentification::EcrireXml(ANoeud, AComplet);
  if (AComplet) FParam.SerialiserDansXml(ANoeud);
}

void TParametresDelegationCas::LireXml(TElementXml ANoeud, int32_t AVersion) {
  TParametresDelegationAuthentification::LireXml(ANoeud, AVersion);
  FParam.DeserialiserDepuisXml(ANoeud, nullptr);
  if (AVersion == 2) SetActif(TXMLUtils::ValeurBool(ANoeud, "ActiverAuth", false));
}

bool TParametresDelegationCas::EstIdentique(IParametresDelegationAuthentification* AAutre) {
  const TParametresDelegationCas* L = VerifierProtocole<TParametresDelegationCas>(AAutre);
  return L && FParam.EstIdentique(L->FParam);
}

bool TParametresDelegationCas::Correspond(IParametresDelegationAuthentification* AAutre) {
  const TParametresDelegationCas* L = VerifierProtocole<TParametresDelegationCas>(AAutre);
  if (!L) return false;
  if (FParam.ConfigStandard) return L->FParam.ConfigStandard && L->FParam.UrlServeurCas == FParam.UrlServeurCas;
  return !L->FParam.ConfigStandard && L->FParam.UrlLoginCas == FParam.UrlLoginCas &&
         L->FParam.UrlValidationCas == FParam.UrlValidationCas;
}

void TParametresDelegationCas::Assigner(IParametresDelegationAuthentification* AAutre) {
  if (auto* L = dynamic_cast<TParametresDelegationCas*>(AAutre)) FParam = L->FParam;
}

void TParametresDelegationCas::SerialiserComplement(IFormatter& AFormateur) {
  AFormateur.EcrireString(XmlDuComplement("Cas", [&](TElementXml R) { FParam.SerialiserDansXml(R); }));
}

void TParametresDelegationCas::DeserialiserComplement(IFormatter& AFormateur) {
  LireXmlDuComplement(AFormateur.LireString(), [&](TElementXml R) { FParam.DeserialiserDepuisXml(R, nullptr); });
}

}  // namespace qv
