// X.509 certificates and certificate stores. A store is a folder of PEM files, one per
// certificate, named by its SHA-1 thumbprint and readable by its owner only; the file holds
// the certificate (with its friendly name) and, when there is one, its private key.
// Temporary stores (an imported PFX) live in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "core/crypto/Cryptographie.h"
#include "core/crypto/Empreintes.h"

struct x509_st;
struct evp_pkey_st;

namespace qv {

// Name forms of GetNom.
inline constexpr uint32_t KNomSimple = 1;  // values only
inline constexpr uint32_t KNomOid = 2;     // "2.5.4.3=…"
inline constexpr uint32_t KNomX500 = 3;    // "CN=…, O=…"

// Extended usages.
inline constexpr uint32_t KUsageAuthentificationClient = 1;
inline constexpr uint32_t KUsageAuthentificationServeur = 2;

// Key usages (GetUsagesCle).
inline constexpr uint32_t KCleChiffrementSeul = 0x1;
inline constexpr uint32_t KCleSignatureCrl = 0x6;
inline constexpr uint32_t KCleSignatureCertificat = 0x8;
inline constexpr uint32_t KCleAccordCle = 0x10;
inline constexpr uint32_t KCleChiffrementDonnees = 0x20;
inline constexpr uint32_t KCleChiffrementCle = 0x40;
inline constexpr uint32_t KCleNonRepudiation = 0x80;
inline constexpr uint32_t KCleSignatureNumerique = 0x100;

// Flag of Chiffrer/Dechiffrer: OAEP padding (SHA-1) instead of PKCS#1 v1.5.
inline constexpr uint32_t KChiffrementOaep = 0x40;

// Property identifiers.
inline constexpr uint32_t KProprieteFournisseurCle = 2;  // present when the private key is
inline constexpr uint32_t KProprieteEmpreinteSha1 = 3;
inline constexpr uint32_t KProprieteNomConvivial = 11;

// What a certificate object owns: the certificate, its private key when known, the store
// folder it was read from (empty for none) and its extra properties.
struct TContexteCertificat;
using TPtrContexteCertificat = std::shared_ptr<TContexteCertificat>;

struct ICertificat : IInterface {
  QV_INTERFACE("{4B874E05-3674-4486-A202-ED29CC1A5BA1}");
  virtual TPtrContexteCertificat GetContexte() = 0;
  virtual void SetContexte(TPtrContexteCertificat AContexte) = 0;
  virtual TypeOctets Serialiser() = 0;
  virtual void Deserialiser(const TypeOctets& AOctets) = 0;
  virtual std::string GetNom(uint32_t AFormat) = 0;
  virtual uint32_t GetUsagesEtendus() = 0;
  virtual uint32_t GetUsagesCle() = 0;
  virtual double GetDateDebut() = 0;
  virtual double GetDateFin() = 0;
  virtual TypeEmpreinteSha1 GetEmpreinte() = 0;
  virtual std::string GetNomConvivial() = 0;
  virtual TypeOctets GetPropriete(uint32_t AIdentifiant) = 0;
  virtual void SetPropriete(uint32_t AIdentifiant, const TypeOctets& AValeur, uint32_t AFlags) = 0;
  virtual bool AccesClePrivee(bool& APresente, uint32_t AFlags) = 0;
  virtual void SetDroitsConteneurClePrivee(const std::string& ADescripteur) = 0;
  virtual TypeOctets Signer(const TypeOctets& ADonnees, TypeAlgorithmeEmpreinte AAlgorithme) = 0;
  virtual bool VerifierSignature(const TypeOctets& ADonnees, const TypeOctets& ASignature,
                                 TypeAlgorithmeEmpreinte AAlgorithme) = 0;
  virtual TypeOctets Chiffrer(const void* ADonnees, int32_t ALongueur, uint32_t AFlags) = 0;
  virtual TypeOctets Dechiffrer(const void* ADonnees, int32_t ALongueur, uint32_t AFlags) = 0;
  // ANumeroSerie least significant byte first.
  virtual bool EstEmisPar(const std::string& AEmetteur, const TypeOctets& ANumeroSerie) = 0;
};

struct TStockageMagasin;
using TPtrStockageMagasin = std::shared_ptr<TStockageMagasin>;

struct IMagasinCertificats : IInterface {
  QV_INTERFACE("{EFB255D9-8E5D-4655-94E5-687C46936CA1}");
  virtual TPtrStockageMagasin GetHandle() = 0;
  virtual void SetHandle(TPtrStockageMagasin AHandle) = 0;
  virtual std::vector<TRef<ICertificat>> Certificats() = 0;
  virtual TRef<ICertificat> Ajouter(const TRef<ICertificat>& ACertificat, const std::string& ADescripteur) = 0;
  virtual void Supprimer(const TRef<ICertificat>& ACertificat) = 0;
  virtual TRef<ICertificat> AjouterSerialise(const TypeOctets& AOctets, const std::string& ADescripteur) = 0;
  virtual TRef<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSha1& AEmpreinte) = 0;
  virtual TRef<ICertificat> ChercherParSujet(const std::string& ASujet) = 0;
  virtual TRef<ICertificat> ChercherParEmetteurEtSerie(const std::string& AEmetteur, const TypeOctets& ANumeroSerie) = 0;
};

// Where the system stores live: one folder per store name under each root.
struct TypeRacinesMagasins {
  std::string Machine = "/etc/QvServer/certificats";
  std::string Utilisateur;  // empty: $XDG_CONFIG_HOME (or ~/.config)/QvServer/certificats
};
const TypeRacinesMagasins& RacinesMagasins();
void DefinirRacinesMagasins(const TypeRacinesMagasins& ARacines);

TRef<IMagasinCertificats> OuvrirMagasinCertificats(const std::string& ANom, bool AMachine);
// Nil for no thumbprint; the thumbprint text may be in either case.
TRef<ICertificat> ChercherCertificatParEmpreinte(const std::string& ANomMagasin, const std::string* AEmpreinte,
                                                 uint32_t AUsages, bool AMachine);
// A memory store holding the PFX's certificates, the first one with its private key.
TRef<IMagasinCertificats> ImporterPfx(const TypeOctets& APfx, const std::string& AMotDePasse, bool AExportable,
                                      bool AMachine);
// From the DER form.
TRef<ICertificat> ChargerCertificat(const TypeOctets& AOctets);
// The certificate's private key (owned by the context); raises when it has none.
evp_pkey_st* AcquerirClePrivee(const TPtrContexteCertificat& AContexte, uint32_t AFlags);

}  // namespace qv
