#include "users/login/ParametresDelegationWsFed.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/FormateurTexte.h"
#include "core/serialisation/XMLUtils.h"

namespace qv {
namespace {

std::string S(std::string_view A) { return std::string(A); }

// "xmlns:%0:s="%1:s"" for each prefix, joined by spaces, in the order of the queries' table.
const std::string& EspacesDeNomsSelection() {
  static const std::string L = [] {
    const std::pair<std::string_view, std::string_view> LEspaces[] = {
        {"m", KNamespaceMetadataSaml}, {"xsi", KNamespaceXsi},          {"fed", KNamespaceFederation},
        {"dsig", KNamespaceXmlDsig},   {"a", KNamespaceAdressage}, {"auth", KNamespaceAutorisation}};
    std::vector<std::string> LDeclarations;
    for (const auto& [P, N] : LEspaces) LDeclarations.push_back(Formater("xmlns:%0:s=\"%1:s\"", {S(P), S(N)}));
    return JoindreChaines(" ", LDeclarations);
  }();
  return L;
}

const std::string KQ1 = Formater("%0:s:EntityDescriptor/%0:s:RoleDescriptor[@%1:s:type=\"%2:s:SecurityTokenServiceType\"]",
                                 {"m", "xsi", "fed"});
const std::string KQ2 = Formater("%0:s:PassiveRequestorEndpoint/%1:s:EndpointReference/%1:s:Address/text()", {"fed", "a"});
const std::string KQ3 = Formater(
    "%0:s:KeyDescriptor[@use=\"signing\"]/%1:s:KeyInfo/%1:s:X509Data/%1:s:X509Certificate/text()", {"m", "dsig"});
const std::string KQ4 = Formater("%0:s:ClaimTypesOffered", {"fed"});
const std::string KQ5 = Formater("%0:s:ClaimType", {"auth"});
const std::string KQ6 = Formater("%0:s:Description/text ()", {"auth"});

std::vector<TElementXml> Selection(TElementXml ANoeud, const std::string& AXPath) {
  return TXMLUtils::SelectionnerNoeudsXPath(ANoeud, AXPath, EspacesDeNomsSelection());
}

TypeOctets DecoderCertificat(const std::string& ATexte) {
  std::string LPropre;
  for (char C : ATexte)
    if (C != ' ' && C != '\t' && C != '\r' && C != '\n') LPropre += C;
  return TexteValeur::LireBase64(LPropre);
}

// Steps that may fail: what they gathered stays in AResultat.
void LireDocument(std::string_view ATexte, TResultatInterpretation& AResultat) {
  const std::unique_ptr<TDocumentXml> LDocument = TDocumentXml::Charger(ATexte);
  const TElementXml LRacineDocument(reinterpret_cast<_xmlNode*>(LDocument->Document()));
  const std::vector<TElementXml> LRoles = Selection(LRacineDocument, KQ1);
  if (LRoles.empty()) return;
  const TElementXml LRole = LRoles.front();
  const std::vector<TElementXml> LAdresses = Selection(LRole, KQ2);
  if (!LAdresses.empty()) AResultat.ParamAuthWsFed.UrlLogin = LAdresses.front().Texte();
  for (TElementXml LTexte : Selection(LRole, KQ3)) {
    TRef<ICertificat> LCertificat = ChargerCertificat(DecoderCertificat(LTexte.Texte()));
    if (!LCertificat) throw Exception("Certificat illisible");
    AResultat.CertificatsSignature.push_back(std::move(LCertificat));
  }
  const std::vector<TElementXml> LOfferts = Selection(LRole, KQ4);
  if (LOfferts.empty()) return;
  for (TElementXml LClaim : Selection(LOfferts.front(), KQ5)) {
    // A claim type names its URI: one without is a document we cannot read.
    if (!LClaim.AttributExiste("Uri")) throw Exception("ClaimType sans attribut Uri");
    TypeClaim L;
    L.Uri = LClaim.GetAttribut("Uri");
    const std::vector<TElementXml> LDescriptions = Selection(LClaim, KQ6);
    if (!LDescriptions.empty()) L.Description = LDescriptions.front().Texte();
    AResultat.ParamAuthWsFed.Claims.push_back(std::move(L));
  }
}

void TrierClaims(std::vector<TypeClaim>& AClaims) {
  std::stable_sort(AClaims.begin(), AClaims.end(),
                   [](const TypeClaim& A, const TypeClaim& B) { return A.Uri < B.Uri; });
}

}  // namespace

// Metadata reader

TResultatInterpretation TInterpreteurMetadataWsFed::InterpreterTexte(std::string_view ATexte) {
  TResultatInterpretation L;
  try {
    LireDocument(ATexte, L);
    L.ServeurWsFedContacte = scs_Contacte;
  } catch (const std::exception&) {
    L.ServeurWsFedContacte = scs_Erreur;
  }
  TrierClaims(L.ParamAuthWsFed.Claims);
  return L;
}

TResultatInterpretation TInterpreteurMetadataWsFed::Interpreter(const std::string& AFichier,
                                                                const std::string& AAdresse) {
  TResultatInterpretation L;
  if (AFichier.empty() && AAdresse.empty()) return L;
  L.ServeurWsFedContacte = scs_Erreur;
  std::error_code E;
  if (AFichier.empty() || !std::filesystem::is_regular_file(AFichier, E)) return L;
  const uintmax_t LTaille = std::filesystem::file_size(AFichier, E);
  if (E || LTaille > KTailleMaxMetadata) return L;
  std::ifstream LFlux(AFichier, std::ios::binary);
  std::string LTexte(static_cast<size_t>(LTaille), '\0');
  if (!LFlux.read(LTexte.data(), static_cast<std::streamsize>(LTexte.size()))) return L;
  return InterpreterTexte(LTexte);
}

// Settings record

void TypeParamAuthWsFed::SerialiserDansXml(TElementXml ANoeud, bool AAvecDonneesMetaDataServeur) const {
  TXMLUtils::AjouterNoeudInt(ANoeud, "Version", 1);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "URLMetadataServeur", URLMetadataServeur);
  TXMLUtils::AjouterNoeudBool(ANoeud, "RechercheParIdentite", RechercheParIdentite);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirect", LoginDirect);
  TXMLUtils::AjouterNoeudBool(ANoeud, "AccesInvite", AccesInviteSansWsFed);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectToutLeTemps", DirectToutLeTemps);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectPasDeReponse", DirectPasDeReponse);
  TElementXml LCorrespondances = TXMLUtils::AjouterNoeudFils(ANoeud, "Correspondances");
  for (size_t I = 0; I < NamespacesAttributs.size(); ++I) {
    if (NamespacesAttributs[I].empty()) continue;
    TElementXml LAttribut = TXMLUtils::AjouterNoeudTexte(LCorrespondances, "Attribut", NamespacesAttributs[I]);
    TXMLUtils::AffecterAttribut(LAttribut, "Type", std::to_string(I));
  }
  EcrireFiltresXml(ANoeud, FiltresGroupes, true);
  if (!AAvecDonneesMetaDataServeur) return;
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlLogin", UrlLogin);
  for (const TypeClaim& C : Claims) {
    TElementXml LClaim = TXMLUtils::AjouterNoeudFils(ANoeud, "Claim");
    TXMLUtils::AjouterNoeudTexte(LClaim, "Uri", C.Uri);
    TXMLUtils::AjouterNoeudTexte(LClaim, "Description", C.Description);
  }
}

void TypeParamAuthWsFed::DeserialiserDepuisXml(TElementXml ANoeud, ICustomJournal*) {
  URLMetadataServeur = TXMLUtils::ValeurTexte(ANoeud, "URLMetadataServeur", "");
  FEmpreinteSHA1Chiffrement = TXMLUtils::ValeurTexte(ANoeud, "EmpreinteSHA1", "");
  RechercheParIdentite = TXMLUtils::ValeurBool(ANoeud, "RechercheParIdentite", false);
  LoginDirect = TXMLUtils::ValeurBool(ANoeud, "LoginDirect", false);
  AccesInviteSansWsFed = TXMLUtils::ValeurBool(ANoeud, "AccesInvite", false);
  DirectToutLeTemps = TXMLUtils::ValeurBool(ANoeud, "LoginDirectToutLeTemps", false);
  DirectPasDeReponse = TXMLUtils::ValeurBool(ANoeud, "LoginDirectPasDeReponse", false);
  FEntityId = TXMLUtils::ValeurTexte(ANoeud, "EntityId", "");
  if (const std::optional<TElementXml> LCorrespondances = TXMLUtils::SelectionnerNoeudXPath(ANoeud, "Correspondances"))
    for (TElementXml LAttribut : TXMLUtils::SelectionnerNoeudsXPath(*LCorrespondances, "Attribut")) {
      const std::string LType = TXMLUtils::ValeurAttribut(LAttribut, "Type");
      int32_t LOrdinal = 0;
      const auto [P, E] = std::from_chars(LType.data(), LType.data() + LType.size(), LOrdinal);
      if (LType.empty() || E != std::errc() || P != LType.data() + LType.size())
        throw EConvertError(Formater("'%s' n'est pas une valeur entière correcte", {LType}));
      // Only six claim types map to the product's attributes; other numbers name none.
      if (LOrdinal < 0 || LOrdinal >= static_cast<int32_t>(NamespacesAttributs.size())) continue;
      NamespacesAttributs[static_cast<size_t>(LOrdinal)] = TXMLUtils::ValeurTexte(LAttribut, "", "");
    }
  LireFiltresXml(ANoeud, FiltresGroupes);
  if (TXMLUtils::ExisteNoeudXPath(ANoeud, "UrlLogin")) UrlLogin = TXMLUtils::ValeurTexte(ANoeud, "UrlLogin", "");
  std::vector<TypeClaim> LClaims;
  for (TElementXml C : TXMLUtils::SelectionnerNoeudsXPath(ANoeud, "Claim"))
    LClaims.push_back({TXMLUtils::ValeurTexte(C, "Uri", ""), TXMLUtils::ValeurTexte(C, "Description", "")});
  if (!LClaims.empty()) Claims = std::move(LClaims);
}

// EntityId decoration

void TDecorationParametresAvecEntityId::EcrireXml(TElementXml ANoeud) {
  TXMLUtils::AjouterNoeudTexte(ANoeud, "EntityId", FEntityId);
}

void TDecorationParametresAvecEntityId::LireXml(TElementXml ANoeud) {
  FEntityId = TXMLUtils::ValeurTexte(ANoeud, "EntityId", FEntityId);
}

// Settings object

namespace {

struct TSlotsParDefaut {
  TRef<IGestionnaireTelechargementMetadata> Gestionnaire;
  TRef<IDescripteurTelechargementMetadata> Descripteur;
};
TSlotsParDefaut& Slots() {
  static TSlotsParDefaut L;
  return L;
}

// Hands the manager's notifications to the settings object while it lives.
class TAbonneNotificationsMiseAJour : public TAvecInterfaces<TObjetInterfacable, INotifMiseAJourFichier> {
  QV_CLASSE(TAbonneNotificationsMiseAJour, TObjetInterfacable)
  explicit TAbonneNotificationsMiseAJour(TParametresDelegationWsFed* AParametres)
      : TAvecInterfaces(true), FParametres(AParametres) {}
  void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour) override {
    if (FParametres) FParametres->SurReponse(AIdentifiant, AAMettreAJour);
  }
  void SurErreur(const TGUID& AIdentifiant, const std::string& AMessage) override {
    if (FParametres) FParametres->SurErreur(AIdentifiant, AMessage);
  }
  void Oublier() { FParametres = nullptr; }

private:
  TParametresDelegationWsFed* FParametres;
};

}  // namespace

std::vector<TRef<IMetaInfoClasse>> DeclarerClassesParametresDelegation() {
  return {TParametresDelegationWsFed::DeclarerMetaInfoClasse(), TParametresDelegationCas::DeclarerMetaInfoClasse()};
}

std::string NomFichierMetadata(const TGUID& AId) { return Formater("federationmetadata_%s.xml", {AId.EnChaine()}); }

TParametresDelegationWsFed::TParametresDelegationWsFed(TRef<INommeurEspacesWeb> ANommeur, const TGUID& AId,
                                                       std::string ANom, const TGUID& AIdSourceIdentifiant,
                                                       TRef<IDescripteurTelechargementMetadata> ADescripteur,
                                                       TRef<IGestionnaireTelechargementMetadata> AGestionnaire,
                                                       TRef<IListeAdressesSupplementaires> AAdresses)
    : TAvecInterfaces(std::move(ANommeur), AId, std::move(ANom), AIdSourceIdentifiant),
      FDescripteur(std::move(ADescripteur)),
      FGestionnaire(std::move(AGestionnaire)),
      FAdresses(std::move(AAdresses)) {
  SetProtocole(daWsFed);
  FAbonne = InterfaceDe<INotifMiseAJourFichier>(Creer<TAbonneNotificationsMiseAJour>(this));
  if (FGestionnaire) FGestionnaire->Abonner(FAbonne.Get());
  if (FDescripteur && FGestionnaire && !GetId().EstNul()) DeclarerTelechargement();
}

void TParametresDelegationWsFed::BeforeDestruction() {
  static_cast<TAbonneNotificationsMiseAJour*>(FAbonne.Get())->Oublier();
  if (FGestionnaire) FGestionnaire->Desabonner(FAbonne.Get());
  TAvecInterfaces::BeforeDestruction();
}

TParametresDelegationWsFed* TParametresDelegationWsFed::CreerVide() {
  return Creer<TParametresDelegationWsFed>(nullptr, TGUID{}, "", TGUID{}, nullptr, nullptr, nullptr);
}

TParametresDelegationWsFed* TParametresDelegationWsFed::CreerNouveau(TRef<INommeurEspacesWeb> ANommeur,
                                                                    const TGUID& AId, const std::string& ANom,
                                                                    const TGUID& AIdSourceIdentifiant) {
  return Creer<TParametresDelegationWsFed>(std::move(ANommeur), AId, ANom, AIdSourceIdentifiant, Slots().Descripteur,
                                           Slots().Gestionnaire, nullptr);
}

void TParametresDelegationWsFed::EnregistrerInstanciateur(IMetaInfoClasse& AMetaInfo) {
  AjouterExtensionNeuve(AMetaInfo, IInstanciateur::IID,
                        Creer<TInstanciateurParametresDelegation<TParametresDelegationWsFed>>());
  AjouterExtensionNeuve(AMetaInfo, IInstanciateurParametresDelegationAuthentification::IID,
                        Creer<TInstanciateurParametresDelegation<TParametresDelegationWsFed>>());
}

void TParametresDelegationWsFed::DefinirGestionnaireParDefaut(TRef<IGestionnaireTelechargementMetadata> AGestionnaire,
                                                              TRef<IDescripteurTelechargementMetadata> ADescripteur) {
  Slots().Gestionnaire = std::move(AGestionnaire);
  Slots().Descripteur = std::move(ADescripteur);
}

void TParametresDelegationWsFed::DeclarerTelechargement() {
  FGestionnaire->DeclarerTelechargement(GetId(), NomFichierMetadata(GetId()), FDescripteur->TexteTelechargement());
}

void TParametresDelegationWsFed::InterpreterMetadata() {
  TResultatInterpretation L = TInterpreteurMetadataWsFed::Interpreter(FNomFichierLocal, FParam.URLMetadataServeur);
  FParam.UrlLogin = std::move(L.ParamAuthWsFed.UrlLogin);
  FParam.Claims = std::move(L.ParamAuthWsFed.Claims);
  FStatut = L.ServeurWsFedContacte;
  FCertificats = std::move(L.CertificatsSignature);
}

void TParametresDelegationWsFed::SupprimerFichierLocal() {
  if (FNomFichierLocal.empty()) return;
  std::error_code E;
  std::filesystem::remove(FNomFichierLocal, E);
}

void TParametresDelegationWsFed::SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) {
  if (AValeur.URLMetadataServeur != FParam.URLMetadataServeur && FGestionnaire) {
    if (!AValeur.URLMetadataServeur.empty()) {
      FStatut = scs_EnCours;
      FGestionnaire->SetAdresses(GetId(), {AValeur.URLMetadataServeur});
      FGestionnaire->DemarrerTelechargement(GetId());
    } else {
      FGestionnaire->SetAdresses(GetId(), {});
    }
  }
  FParam = AValeur;
  if (FParam.URLMetadataServeur.empty()) {
    FNomFichierLocal.clear();
    InterpreterMetadata();
  }
}

void TParametresDelegationWsFed::EcrireXml(TElementXml ANoeud, bool AComplet) {
  TParametresDelegationAuthentification::EcrireXml(ANoeud, AComplet);
  if (AComplet) FParam.SerialiserDansXml(ANoeud, false);
}

void TParametresDelegationWsFed::LireXml(TElementXml ANoeud, int32_t AVersion) {
  TParametresDelegationAuthentification::LireXml(ANoeud, AVersion);
  FParam.DeserialiserDepuisXml(ANoeud, nullptr);
  if (AVersion == 2) SetActif(TXMLUtils::ValeurBool(ANoeud, "Actif", false));
  if (!FParam.FEntityId.empty())
    AjouterDecoration(IDecorationParametresAvecEntityId::IID, Creer<TDecorationParametresAvecEntityId>(FParam.FEntityId));
  if (!FParam.URLMetadataServeur.empty() && FGestionnaire) {
    FGestionnaire->SetAdresses(GetId(), {FParam.URLMetadataServeur});
    FNomFichierLocal = FGestionnaire->NomFichierLocal(GetId());
    if (!FNomFichierLocal.empty()) InterpreterMetadata();
  }
}

bool TParametresDelegationWsFed::EstIdentique(IParametresDelegationAuthentification* AAutre) {
  const TParametresDelegationWsFed* L = VerifierProtocole<TParametresDelegationWsFed>(AAutre);
  if (!L) return false;
  const TypeParamAuthWsFed &A = FParam, &B = L->FParam;
  if (A.RechercheParIdentite != B.RechercheParIdentite || A.LoginDirect != B.LoginDirect ||
      A.DirectToutLeTemps != B.DirectToutLeTemps || A.DirectPasDeReponse != B.DirectPasDeReponse ||
      A.AccesInviteSansWsFed != B.AccesInviteSansWsFed || A.URLMetadataServeur != B.URLMetadataServeur ||
      A.NamespacesAttributs != B.NamespacesAttributs)
    return false;
  for (size_t I = 0; I < A.FiltresGroupes.size(); ++I)
    if (!FiltresEquivalents(A.FiltresGroupes[I].Valeurs, B.FiltresGroupes[I].Valeurs)) return false;
  return true;
}

bool TParametresDelegationWsFed::Correspond(IParametresDelegationAuthentification* AAutre) {
  const TParametresDelegationWsFed* L = VerifierProtocole<TParametresDelegationWsFed>(AAutre);
  return L && L->FParam.URLMetadataServeur == FParam.URLMetadataServeur;
}

void TParametresDelegationWsFed::Assigner(IParametresDelegationAuthentification* AAutre) {
  const auto* LAutre = dynamic_cast<TParametresDelegationWsFed*>(AAutre);
  if (!LAutre) return;
  if (FDescripteur && FGestionnaire && !GetId().EstNul()) DeclarerTelechargement();
  FParam = LAutre->FParam;
  FNomFichierLocal.clear();
  if (!FParam.URLMetadataServeur.empty() && FGestionnaire) {
    FGestionnaire->SetAdresses(GetId(), {FParam.URLMetadataServeur});
    FGestionnaire->DemarrerTelechargement(GetId());
    FNomFichierLocal = FGestionnaire->NomFichierLocal(GetId());
  }
  InterpreterMetadata();
}

void TParametresDelegationWsFed::Supprimer() {
  if (FGestionnaire) FGestionnaire->SupprimerTelechargement(GetId());
  SupprimerFichierLocal();
}

void TParametresDelegationWsFed::SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour) {
  if (AIdentifiant != GetId() || !FGestionnaire) return;
  const bool LSansFichier = FNomFichierLocal.empty();
  FNomFichierLocal = FGestionnaire->NomFichierLocal(GetId());
  if (LSansFichier || AAMettreAJour)
    InterpreterMetadata();
  else
    FStatut = scs_Contacte;
}

void TParametresDelegationWsFed::SurErreur(const TGUID& AIdentifiant, const std::string&) {
  if (AIdentifiant != GetId()) return;
  SupprimerFichierLocal();
  FNomFichierLocal.clear();
  InterpreterMetadata();
}

void TParametresDelegationWsFed::AlimenterMetadata(TElementXml ANoeudPere, ICertificat* ACertificat) {
  const std::string LFed = S(KNamespaceFederation);
  TElementXml LRole = TXMLUtils::AjouterNoeudFilsNS(ANoeudPere, S(KNamespaceMetadataSaml), "RoleDescriptor");
  TXMLUtils::AffecterAttributNS(LRole, S(KNamespaceXsi), "xsi:type", "fed:ApplicationServiceType");
  TXMLUtils::AffecterAttribut(LRole, "xmlns:fed", LFed);
  TXMLUtils::AffecterAttribut(LRole, "protocolSupportEnumeration", LFed);
  TXMLUtils::AffecterAttribut(LRole, "xmlns:xsi", S(KNamespaceXsi));
  if (TRef<IDecorationAdresseReponse> LReponse = Interroger<IDecorationAdresseReponse>(EnInterface())) {
    std::vector<std::string> LAdresses{LReponse->GetAdresseReponse()};
    if (FAdresses)
      for (std::string& A : FAdresses->Adresses()) LAdresses.push_back(std::move(A));
    const std::string LAdressage = S(KNamespaceAdressage);
    for (const std::string& A : LAdresses) {
      TElementXml LPoint = TXMLUtils::AjouterNoeudFilsNS(LRole, LFed, "fed:PassiveRequestorEndpoint");
      TElementXml LReference = TXMLUtils::AjouterNoeudFilsNS(LPoint, LAdressage, "a:EndpointReference");
      TXMLUtils::AffecterAttribut(LReference, "xmlns:a", LAdressage);
      TXMLUtils::AffecterTexte(TXMLUtils::AjouterNoeudFilsNS(LReference, LAdressage, "a:Address"), A);
    }
  }
  if (ACertificat) {
    const std::string LDsig = S(KNamespaceXmlDsig);
    TElementXml LCle = TXMLUtils::AjouterNoeudFilsNS(LRole, S(KNamespaceMetadataSaml), "KeyDescriptor");
    TXMLUtils::AffecterAttribut(LCle, "use", "encryption");
    TElementXml LInfo = TXMLUtils::AjouterNoeudFilsNS(LCle, LDsig, "KeyInfo");
    TXMLUtils::AffecterAttribut(LInfo, "xmlns", LDsig);
    TElementXml LDonnees = TXMLUtils::AjouterNoeudFilsNS(LInfo, LDsig, "X509Data");
    const TypeOctets LDer = ACertificat->Serialiser();
    TXMLUtils::AffecterTexte(TXMLUtils::AjouterNoeudFilsNS(LDonnees, LDsig, "X509Certificate"),
                             TexteValeur::Base64(LDer.data(), LDer.size()));
  }
  TElementXml LDemandes = TXMLUtils::AjouterNoeudFilsNS(LRole, LFed, "fed:ClaimTypesRequested");
  const std::string LAuth = S(KNamespaceAutorisation);
  for (const std::string& LUri : FParam.NamespacesAttributs) {
    if (LUri.empty()) continue;
    TElementXml LClaim = TXMLUtils::AjouterNoeudFilsNS(LDemandes, LAuth, "auth:ClaimType");
    TXMLUtils::AffecterAttribut(LClaim, "Uri", LUri);
    TXMLUtils::AffecterAttribut(LClaim, "Optional", "true");
    TXMLUtils::AffecterAttribut(LClaim, "xmlns:auth", LAuth);
  }
}

void TParametresDelegationWsFed::SerialiserComplement(IFormatter& AFormateur) {
  AFormateur.EcrireString(XmlDuComplement("WsFed", [&](TElementXml R) { FParam.SerialiserDansXml(R, false); }));
}

void TParametresDelegationWsFed::DeserialiserComplement(IFormatter& AFormateur) {
  LireXmlDuComplement(AFormateur.LireString(), [&](TElementXml R) { FParam.DeserialiserDepuisXml(R, nullptr); });
}

}  // namespace qv
