// Delegation of authentication to a WS-Federation identity provider: its settings (how the
// provider's claims map to the product's users, where its federation metadata lies), the
// reader of that metadata (login address, signing certificates, offered claims) and the
// description of this relying party in a federation metadata document.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/crypto/Certificat.h"
#include "users/login/ParametresDelegationAuthentification.h"

namespace qv {

QV_ENUMERATION(TypeAttributUtilisateurWsFed, auwfIdentifiantUnique, auwfNom, auwfPrenom, auwfDateNaissance,
               auwfCodePostal, auwfGroupe)
using TypeNamespacesAttributs = std::array<std::string, 6>;  // claim type URIs by TypeAttributUtilisateurWsFed

struct TypeParamAuthWsFed {
  std::string FEmpreinteSHA1Chiffrement;
  std::string FEntityId;
  bool RechercheParIdentite = false;
  bool LoginDirect = false;
  bool DirectToutLeTemps = false;
  bool DirectPasDeReponse = false;
  bool AccesInviteSansWsFed = false;
  TypeNamespacesAttributs NamespacesAttributs;
  std::vector<TypeClaim> Claims;
  TypeFiltresCategoriesCas FiltresGroupes;
  std::string URLMetadataServeur;
  std::string UrlLogin;

  void SerialiserDansXml(TElementXml ANoeud, bool AAvecDonneesMetaDataServeur) const;
  // Reads over the values held; a "Type" of "Correspondances" that is not decimal raises.
  void DeserialiserDepuisXml(TElementXml ANoeud, ICustomJournal* AJournal);
};

// The namespaces of federation metadata.
inline constexpr std::string_view KNamespaceMetadataSaml = "urn:oasis:names:tc:SAML:2.0:metadata";
inline constexpr std::string_view KNamespaceXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view KNamespaceFederation = "http://docs.oasis-open.org/wsfed/federation/200706";
inline constexpr std::string_view KNamespaceXmlDsig = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr std::string_view KNamespaceAdressage = "http://www.w3.org/2005/08/addressing";
inline constexpr std::string_view KNamespaceAutorisation = "http://docs.oasis-open.org/wsfed/authorization/200706";

struct TResultatInterpretation {
  TypeParamAuthWsFed ParamAuthWsFed;  // only UrlLogin and Claims
  TypeStatutContactServeur ServeurWsFedContacte = scs_Inconnu;
  std::vector<TRef<ICertificat>> CertificatsSignature;
};

// Reads a provider's federation metadata (a local copy downloaded elsewhere). Never raises:
// no file, a file beyond KTailleMaxMetadata, an unreadable document or certificate give
// scs_Erreur with what was gathered before.
class TInterpreteurMetadataWsFed {
public:
  static constexpr uint64_t KTailleMaxMetadata = 10ull << 20;
  // AAdresse only tells a delegation without metadata from one whose metadata is missing.
  static TResultatInterpretation Interpreter(const std::string& AFichier, const std::string& AAdresse);
  // The same over a document already in memory.
  static TResultatInterpretation InterpreterTexte(std::string_view ATexte);
};

// Told by the metadata download manager about the file of one download.
struct INotifMiseAJourFichier : IInterface {
  QV_INTERFACE("{2B6E0F71-8C3A-4D95-B1E7-5A9F24C08D36}");
  virtual void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour) = 0;
  virtual void SurErreur(const TGUID& AIdentifiant, const std::string& AMessage) = 0;
};

// The outside manager that keeps federation metadata files up to date, one download per
// delegation Id. The data server has none.
struct IGestionnaireTelechargementMetadata : IInterface {
  QV_INTERFACE("{8E41C2D5-6F07-4B9A-93E8-D1A57C26B04F}");
  virtual void DeclarerTelechargement(const TGUID& AId, const std::string& ANomFichier, const std::string& ATexte) = 0;
  virtual void SupprimerTelechargement(const TGUID& AId) = 0;
  virtual void SetAdresses(const TGUID& AId, const std::vector<std::string>& AAdresses) = 0;
  virtual std::string NomFichierLocal(const TGUID& AId) = 0;
  virtual void DemarrerTelechargement(const TGUID& AId) = 0;
  virtual void Abonner(INotifMiseAJourFichier* AAbonne) = 0;
  virtual void Desabonner(INotifMiseAJourFichier* AAbonne) = 0;
};

// Describes a download to the manager.
struct IDescripteurTelechargementMetadata : IInterface {
  QV_INTERFACE("{C3F9A1B6-27D4-4E8C-A05B-6E92D3F1C847}");
  virtual std::string TexteTelechargement() = 0;
};

// The further endpoint addresses a relying party describes.
struct IListeAdressesSupplementaires : IInterface {
  QV_INTERFACE("{5AD0E382-91BF-4C67-8E24-F7B3106C9A5D}");
  virtual std::vector<std::string> Adresses() = 0;
};

// A decoration giving this relying party's reply address.
struct IDecorationAdresseReponse : IInterface {
  QV_INTERFACE("{0EC6ABB1-AE45-4AC1-8534-7987916F9B6F}");
  virtual std::string GetAdresseReponse() = 0;
};

// The decoration carrying the relying party's entity identifier, read from "EntityId" and
// written back there.
struct IDecorationParametresAvecEntityId : IDecorationParametresDelegation {
  QV_INTERFACE("{B212889D-DB2A-4EDD-AD07-3D98FDBDD859}");
  virtual std::string GetEntityId() = 0;
};

class TDecorationParametresAvecEntityId : public TAvecInterfaces<TObjetInterfacable, IDecorationParametresAvecEntityId> {
  QV_CLASSE(TDecorationParametresAvecEntityId, TObjetInterfacable)
  explicit TDecorationParametresAvecEntityId(std::string AEntityId)
      : TAvecInterfaces(true), FEntityId(std::move(AEntityId)) {}
  void EcrireXml(TElementXml ANoeud) override;
  void LireXml(TElementXml ANoeud) override;
  std::string GetEntityId() override { return FEntityId; }

private:
  std::string FEntityId;
};

struct IAlimentationMetadata : IInterface {
  QV_INTERFACE("{95790E88-8988-4D33-9A19-89BA1295CBE9}");
  // Appends this relying party's role descriptor to ANoeudPere; ACertificat, when given, is
  // its encryption key.
  virtual void AlimenterMetadata(TElementXml ANoeudPere, ICertificat* ACertificat) = 0;
};

struct IParametresDelegationAuthentificationWsFed : IInterface {
  QV_INTERFACE("{67A64576-E12E-4A8C-80A4-8CEE5082A9E3}");
  virtual TypeParamAuthWsFed GetParamAuthWsFed() = 0;
  virtual void SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) = 0;
  virtual std::vector<TRef<ICertificat>> GetCertificatsSignature() = 0;
  virtual TypeStatutContactServeur GetStatutContactServeur() = 0;
  virtual void Reserve() = 0;
};

class TParametresDelegationWsFed
    : public TAvecInterfaces<TParametresDelegationAuthentification, IAlimentationMetadata,
                             IParametresDelegationAuthentificationWsFed> {
  QV_CLASSE_SERIALISABLE(TParametresDelegationWsFed, TParametresDelegationAuthentification)
  static constexpr std::string_view KNomParDefaut = "ADFS";
  TParametresDelegationWsFed(TRef<INommeurEspacesWeb> ANommeur, const TGUID& AId, std::string ANom,
                             const TGUID& AIdSourceIdentifiant, TRef<IDescripteurTelechargementMetadata> ADescripteur,
                             TRef<IGestionnaireTelechargementMetadata> AGestionnaire,
                             TRef<IListeAdressesSupplementaires> AAdresses);
  static TParametresDelegationWsFed* CreerVide();
  static TParametresDelegationWsFed* CreerNouveau(TRef<INommeurEspacesWeb> ANommeur, const TGUID& AId,
                                                  const std::string& ANom, const TGUID& AIdSourceIdentifiant);
  static void EnregistrerInstanciateur(IMetaInfoClasse& AMetaInfo);
  // The unit's slots from which the instancier takes the manager and the describer of new
  // objects; empty in the data server.
  static void DefinirGestionnaireParDefaut(TRef<IGestionnaireTelechargementMetadata> AGestionnaire,
                                           TRef<IDescripteurTelechargementMetadata> ADescripteur);

  void BeforeDestruction() override;

  TypeParamAuthWsFed GetParamAuthWsFed() override { return FParam; }
  void SetParamAuthWsFed(const TypeParamAuthWsFed& AValeur) override;
  std::vector<TRef<ICertificat>> GetCertificatsSignature() override { return FCertificats; }
  TypeStatutContactServeur GetStatutContactServeur() override { return FStatut; }
  void Reserve() override {}
  void AlimenterMetadata(TElementXml ANoeudPere, ICertificat* ACertificat) override;

  bool GetAccesInviteSansDelegation() override { return FParam.AccesInviteSansWsFed; }
  void SetAccesInviteSansDelegation(bool AValeur) override { FParam.AccesInviteSansWsFed = AValeur; }
  bool EstLoginDirect() override { return FParam.LoginDirect && FParam.DirectToutLeTemps; }
  void EcrireXml(TElementXml ANoeud, bool AComplet) override;
  void LireXml(TElementXml ANoeud, int32_t AVersion) override;
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
  bool Correspond(IParametresDelegationAuthentification* AAutre) override;
  void Assigner(IParametresDelegationAuthentification* AAutre) override;
  void Supprimer() override;

  // The manager's notifications, for this delegation's Id only.
  void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour);
  void SurErreur(const TGUID& AIdentifiant, const std::string& AMessage);

protected:
  void SerialiserComplement(IFormatter& AFormateur) override;
  void DeserialiserComplement(IFormatter& AFormateur) override;

private:
  void InterpreterMetadata();
  void DeclarerTelechargement();
  void SupprimerFichierLocal();

  TypeParamAuthWsFed FParam;
  std::vector<TRef<ICertificat>> FCertificats;
  std::string FNomFichierLocal;
  TypeStatutContactServeur FStatut = scs_Inconnu;
  TRef<IDescripteurTelechargementMetadata> FDescripteur;
  TRef<IGestionnaireTelechargementMetadata> FGestionnaire;
  TRef<IListeAdressesSupplementaires> FAdresses;
  TRef<INotifMiseAJourFichier> FAbonne;
};

// The name of the local copy of a delegation's metadata.
std::string NomFichierMetadata(const TGUID& AId);

// Start-up of the data server: the class meta-information of the WS-Federation and CAS
// settings, whose instanciers are registered on the way, for the caller to keep for the run.
std::vector<TRef<IMetaInfoClasse>> DeclarerClassesParametresDelegation();

}  // namespace qv
