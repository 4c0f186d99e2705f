// Settings of the delegation of web users' authentication to an outside identity provider:
// the common base (identity, name, identifier source, web spaces, login modes, decorations)
// with its XML and binary forms, and the CAS provider's settings. Objects are re-created from
// a binary stream through the instanciers their class registers on its meta-information.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/DocumentXml.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

struct ICustomJournal;

QV_ENUMERATION(TypeDelegationAuthentification, daAucune, daCAS, daWsFed, daEduConnect, daSAML)
// Bit i for the login mode of ordinal i.
using TypeModesDeLogin = uint8_t;
// The web spaces of a delegation: 256 ordinals, bit i of word i / 64.
using TypeEspacesDelegation = std::array<uint64_t, 4>;

// Names the product's web spaces; raises for a name it does not know.
struct INommeurEspacesWeb : IInterface {
  QV_INTERFACE("{6C1E8B57-2F0D-4A63-9E4B-7D25A0C3F1B8}");
  virtual std::string NomEspace(uint8_t AOrdinal) = 0;
  virtual uint8_t OrdinalEspace(const std::string& ANom) = 0;
};

// A component added to delegation settings: it writes and reads its own part of their XML.
struct IDecorationParametresDelegation : IInterface {
  QV_INTERFACE("{0D7A2E94-5B1C-4F38-A6E2-91C84B3D7F05}");
  virtual void EcrireXml(TElementXml ANoeud) = 0;
  virtual void LireXml(TElementXml ANoeud) = 0;
};

struct IParametresDelegationAuthentification : IInterface {
  QV_INTERFACE("{A3DA8182-3EED-49FD-9288-4548A3723F42}");
  virtual TGUID GetId() = 0;
  virtual TypeDelegationAuthentification GetProtocole() = 0;
  virtual void SetProtocole(TypeDelegationAuthentification AValeur) = 0;
  virtual std::string GetNom() = 0;
  virtual void SetNom(const std::string& AValeur) = 0;
  virtual TGUID GetIdSourceIdentifiant() = 0;
  virtual void SetIdSourceIdentifiant(const TGUID& AValeur) = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AValeur) = 0;
  virtual TypeEspacesDelegation GetEspaces() = 0;
  virtual void SetEspaces(const TypeEspacesDelegation& AValeur) = 0;
  virtual TypeModesDeLogin GetModes() = 0;
  virtual TypeModesDeLogin SetModes(TypeModesDeLogin AValeur) = 0;
  virtual bool GetAccesInviteSansDelegation() = 0;
  virtual void SetAccesInviteSansDelegation(bool AValeur) = 0;
  // AComposant, newly made, becomes part of this object under AGuid (freed at once when it
  // cannot be added).
  virtual void AjouterDecoration(const TGUID& AGuid, TObjetInterfacable* AComposant) = 0;
  virtual void EcrireXml(TElementXml ANoeud, bool AComplet) = 0;
  virtual void LireXml(TElementXml ANoeud, int32_t AVersion) = 0;
  virtual bool EstIdentique(IParametresDelegationAuthentification* AAutre) = 0;
  virtual bool Correspond(IParametresDelegationAuthentification* AAutre) = 0;
  virtual void Assigner(IParametresDelegationAuthentification* AAutre) = 0;
  virtual bool EstLoginDirect() = 0;
  virtual void Definir(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant) = 0;
  virtual void Supprimer() = 0;
};

struct IInstanciateurParametresDelegationAuthentification : IInterface {
  QV_INTERFACE("{C87CD92E-C09B-4B97-9FEC-B5555B904604}");
  virtual TRef<IParametresDelegationAuthentification> Creer(const TGUID& AId, const std::string& ANom,
                                                           const TGUID& AIdSourceIdentifiant) = 0;
};

class TParametresDelegationAuthentification
    : public TAvecInterfaces<TObjetInterfacableExtensible, IParametresDelegationAuthentification, IFSTout,
                             IAvecMetaInfoClasse> {
  QV_CLASSE_SERIALISABLE(TParametresDelegationAuthentification, TObjetInterfacableExtensible)
  TParametresDelegationAuthentification(TRef<INommeurEspacesWeb> ANommeur, const TGUID& AId, std::string ANom,
                                        const TGUID& AIdSourceIdentifiant);

  TGUID GetId() override { return FId; }
  TypeDelegationAuthentification GetProtocole() override { return FProtocole; }
  void SetProtocole(TypeDelegationAuthentification AValeur) override { FProtocole = AValeur; }
  std::string GetNom() override { return FNom; }
  void SetNom(const std::string& AValeur) override { FNom = AValeur; }
  TGUID GetIdSourceIdentifiant() override { return FIdSourceIdentifiant; }
  void SetIdSourceIdentifiant(const TGUID& AValeur) override { FIdSourceIdentifiant = AValeur; }
  bool GetActif() override { return FActif; }
  void SetActif(bool AValeur) override { FActif = AValeur; }
  TypeEspacesDelegation GetEspaces() override { return FEspaces; }
  void SetEspaces(const TypeEspacesDelegation& AValeur) override { FEspaces = AValeur; }
  TypeModesDeLogin GetModes() override { return FModes; }
  TypeModesDeLogin SetModes(TypeModesDeLogin AValeur) override { return FModes = AValeur; }
  bool GetAccesInviteSansDelegation() override { return false; }
  void SetAccesInviteSansDelegation(bool) override {}
  void AjouterDecoration(const TGUID& AGuid, TObjetInterfacable* AComposant) override;
  void EcrireXml(TElementXml ANoeud, bool AComplet) override;
  void LireXml(TElementXml ANoeud, int32_t AVersion) override;
  // Raises "Protocole incorrect :…" when the protocols differ; the base compares nothing else.
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
  bool Correspond(IParametresDelegationAuthentification* AAutre) override;
  void Assigner(IParametresDelegationAuthentification*) override {}
  bool EstLoginDirect() override { return false; }
  void Definir(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant) override;
  void Supprimer() override {}

  // The binary form: protocol, Id, Nom, IdSourceIdentifiant, then the subclass's part.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // The decorations in the order they were added.
  const std::vector<TGUID>& Decorations() const { return FOrdreDecorations; }

  // Meta-information: a class registers its instanciers the first time it is asked for.
  template <class T>
  static void InitialiserMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
    T::EnregistrerInstanciateur(AMetaInfo);
  }
  template <class T>
  static void CompleterMetaInfoClasse(IMetaInfoClasse&) {}
  static void EnregistrerInstanciateur(IMetaInfoClasse&) {}

protected:
  virtual void SerialiserComplement(IFormatter&) {}
  virtual void DeserialiserComplement(IFormatter&) {}
  // Raises unless AAutre has this object's protocol; answers it as an object of this kind
  // (nullptr when it is another class).
  template <class T>
  T* VerifierProtocole(IParametresDelegationAuthentification* AAutre);
  TRef<INommeurEspacesWeb> Nommeur() const { return FNommeur; }

private:
  TRef<INommeurEspacesWeb> FNommeur;
  TGUID FId;
  TypeDelegationAuthentification FProtocole = daAucune;
  std::string FNom;
  TGUID FIdSourceIdentifiant;
  bool FActif = false;
  std::vector<TGUID> FOrdreDecorations;
  // Each decoration's own view, held without count: the component lives as long as this object.
  std::vector<IDecorationParametresDelegation*> FDecorations;
  TypeEspacesDelegation FEspaces{};
  TypeModesDeLogin FModes = 0;
};

// Raises "Protocole incorrect :%s <> %s" naming both protocols.
[[noreturn]] void LeverProtocoleIncorrect(TypeDelegationAuthentification ACeluiCi, TypeDelegationAuthentification AAutre);

template <class T>
T* TParametresDelegationAuthentification::VerifierProtocole(IParametresDelegationAuthentification* AAutre) {
  if (!AAutre) return nullptr;
  if (AAutre->GetProtocole() != FProtocole) LeverProtocoleIncorrect(FProtocole, AAutre->GetProtocole());
  return dynamic_cast<T*>(AAutre);
}

// Creates settings of class T: empty ones for a reader, or new ones with the class's default
// name and this instancier's namer of web spaces (none in the data server).
template <class T>
class TInstanciateurParametresDelegation
    : public TAvecInterfaces<TCustomInstanciateur, IInstanciateurParametresDelegationAuthentification> {
public:
  TInstanciateurParametresDelegation() : TAvecInterfaces(ClasseDe<T>()) {}
  TObjet* Instancier() override { return T::CreerVide(); }
  TRef<IParametresDelegationAuthentification> Creer(const TGUID& AId, const std::string& ANom,
                                                   const TGUID& AIdSourceIdentifiant) override {
    return InterfaceDe<IParametresDelegationAuthentification>(
        T::CreerNouveau(FNommeur, AId, ANom.empty() ? std::string(T::KNomParDefaut) : ANom, AIdSourceIdentifiant));
  }
  void SetNommeur(TRef<INommeurEspacesWeb> ANommeur) { FNommeur = std::move(ANommeur); }

private:
  TRef<INommeurEspacesWeb> FNommeur;
};

// CAS settings.
QV_ENUMERATION(TypeModePremiereConnexionCas, mpcChercherParIdentite, mpcChercherParIdProduit, mpcDoubleAuth,
               mpcRefuserAcces)
QV_ENUMERATION(TypeDestExportCasIdProduit, DEIP_Aucun, DEIP_Kosmos)
QV_ENUMERATION(TypeAttributUtilisateurCas, aucLogin, aucCategories, aucNom, aucPrenom, aucDateNaissance, aucCodePostal,
               aucIdProduit)

// The values of one attribute that put a user in a profile.
struct TypeFiltreValeursAttributCas {
  std::vector<std::string> Valeurs;
  friend bool operator==(const TypeFiltreValeursAttributCas&, const TypeFiltreValeursAttributCas&) = default;
};
using TypeFiltresCategoriesCas = std::array<TypeFiltreValeursAttributCas, 8>;  // by TypeProfilUtilisateurCas

// Same length, and each value of A found in B.
bool FiltresEquivalents(const std::vector<std::string>& A, const std::vector<std::string>& B);
// The values of a filter given as one text: cut at ";", trimmed, empty pieces dropped,
// sorted without duplicates.
std::vector<std::string> FiltreDepuisTexte(std::string_view ATexte);
// The element names of the eight profile filters, shared by the CAS and WS-Federation forms.
const std::array<std::string_view, 8>& NomsElementsFiltres();
void EcrireFiltresXml(TElementXml ANoeud, const TypeFiltresCategoriesCas& AFiltres, bool AOmettreVides);
// Each list from the "Valeur" children of its element (absent: an empty list).
void LireFiltresXml(TElementXml ANoeud, TypeFiltresCategoriesCas& AFiltres);

struct TypeParamAuthCas {
  uint32_t IDModeleConfig = 0;
  bool ModelePersonnalisee = false;
  bool LoginDirect = false;
  bool AccesInviteSansCAS = false;
  bool DirectToutLeTemps = true;
  bool DirectPasDeReponse = false;
  bool ConfigStandard = true;
  std::string UrlServeurCas;
  std::string UrlLoginCas;
  std::string UrlValidationCas;
  TypeModePremiereConnexionCas ModePremiereConnexion = mpcChercherParIdentite;
  bool UtiliserAttributLogin = false;
  std::array<std::string, 7> NomsAttributs;  // by TypeAttributUtilisateurCas
  TypeDestExportCasIdProduit IdentifiantIntegrateur = DEIP_Aucun;
  TypeFiltresCategoriesCas FiltresCategories;
  bool ActiverEMail = false;
  std::string AdresseEMail;
  TypeListeErreursCAS ErreursAEnvoyer;

  TypeParamAuthCas() { Initialiser(); }
  void Initialiser();
  void SerialiserDansXml(TElementXml ANoeud) const;
  void DeserialiserDepuisXml(TElementXml ANoeud, ICustomJournal* AJournal);
  bool EstIdentique(const TypeParamAuthCas& AAutre) const;
};

// The errors sent by default: those where no user or several users were found.
TypeListeErreursCAS ErreursCASParDefaut();

struct IParametresDelegationAuthentificationCAS : IInterface {
  QV_INTERFACE("{4A32DC48-2D4B-4CAC-8C3D-81F7FF60BBDD}");
  virtual TypeParamAuthCas GetParamAuthCas() = 0;
  virtual void SetParamAuthCas(const TypeParamAuthCas& AValeur) = 0;
};

class TParametresDelegationCas
    : public TAvecInterfaces<TParametresDelegationAuthentification, IParametresDelegationAuthentificationCAS> {
  QV_CLASSE_SERIALISABLE(TParametresDelegationCas, TParametresDelegationAuthentification)
  static constexpr std::string_view KNomParDefaut = "CAS";
  TParametresDelegationCas(TRef<INommeurEspacesWeb> ANommeur, const TGUID& AId, std::string ANom,
                           const TGUID& AIdSourceIdentifiant);
  static TParametresDelegationCas* CreerVide() { return Creer<TParametresDelegationCas>(nullptr, TGUID{}, "", TGUID{}); }
  static TParametresDelegationCas* CreerNouveau(TRef<INommeurEspacesWeb> ANommeur, const TGUID& AId,
                                                const std::string& ANom, const TGUID& AIdSourceIdentifiant) {
    return Creer<TParametresDelegationCas>(std::move(ANommeur), AId, ANom, AIdSourceIdentifiant);
  }
  static void EnregistrerInstanciateur(IMetaInfoClasse& AMetaInfo);

  TypeParamAuthCas GetParamAuthCas() override { return FParam; }
  void SetParamAuthCas(const TypeParamAuthCas& AValeur) override { FParam = AValeur; }
  bool GetAccesInviteSansDelegation() override { return FParam.AccesInviteSansCAS; }
  void SetAccesInviteSansDelegation(bool AValeur) override { FParam.AccesInviteSansCAS = AValeur; }
  bool EstLoginDirect() override { return FParam.LoginDirect; }
  void EcrireXml(TElementXml ANoeud, bool AComplet) override;
  void LireXml(TElementXml ANoeud, int32_t AVersion) override;
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
  bool Correspond(IParametresDelegationAuthentification* AAutre) override;
  void Assigner(IParametresDelegationAuthentification* AAutre) override;

protected:
  void SerialiserComplement(IFormatter& AFormateur) override;
  void DeserialiserComplement(IFormatter& AFormateur) override;

private:
  TypeParamAuthCas FParam;
};

// The binary form's text of an XML part: the document of root ARacine holding what AEcrire
// appends; read back, the root handed to ALire. A text that is no XML document raises.
std::string XmlDuComplement(const std::string& ARacine, const std::function<void(TElementXml)>& AEcrire);
void LireXmlDuComplement(const std::string& ATexte, const std::function<void(TElementXml)>& ALire);

}  // namespace qv
