// Client-side TLS as a byte pump: the caller moves raw bytes between the socket and the
// context, which turns them into clear data and back (OpenSSL over memory BIOs). The peer's
// chain and host name are verified unless a setting names the host as exempt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "core/crypto/Certificat.h"

struct ssl_ctx_st;

namespace qv {

// Requirement flags the client passes (kept for its callers; only the supplied-credentials
// flag changes anything here).
inline constexpr uint32_t KTlsUtiliserIdentificationFournie = 0x80;
inline constexpr uint32_t KTlsFlagsClientSmtp = 0x801C;

struct TypeParametresTLS {
  // PEM file of the trusted authorities; empty for the system's.
  std::string FichierAutorites;
  // Hosts whose certificate is not verified (exact names, compared without case).
  std::vector<std::string> HotesSansVerification;
  // Whether a caller may ask for TLS 1.0 and 1.1.
  bool AutoriserAnciennesVersions = false;
};
TypeParametresTLS ParametresTLS();
void DefinirParametresTLS(const TypeParametresTLS& AParametres);

struct IInfoIdentificationTLS : IInterface {
  QV_INTERFACE("{881813CB-1752-49AD-9869-CC61351C9A28}");
  // A new identification for a server that asks for a client certificate: one from the
  // user's store "MY" issued by an authority the server names, or none (the exchange goes
  // on without); a second request raises.
  virtual TRef<IInfoIdentificationTLS> IdentificationAvecCertificatClient(const std::vector<std::string>& AAutorites) = 0;
  virtual bool EstClient() = 0;
  virtual std::string GetNomServeur() = 0;
  virtual TRef<ICertificat> GetCertificat() = 0;
  virtual uint32_t GetFlagsContexte() = 0;
  // The OpenSSL configuration (owned by the identification).
  virtual ssl_ctx_st* GetConfiguration() = 0;
};

enum TypeEtatContexteTLS : uint8_t { ectNouveau, ectNegociation, ectEtabli, ectFermeture, ectFerme, ectAbandonne };

struct IContexteSecuriteTLS : IInterface {
  QV_INTERFACE("{72A36F29-B556-4376-A3E3-9ABFB50C8C1F}");
  virtual TypeEtatContexteTLS GetEtat() = 0;
  virtual void Demarrer() = 0;
  virtual void Terminer() = 0;
  virtual void Abandonner() = 0;
  virtual void Chiffrer(const TypeOctets& ADonnees) = 0;
  virtual TypeOctets ExtraireDonneesRecues() = 0;
  // False when the bytes end inside a record (they are kept until the rest comes).
  virtual bool TraiterDonneesRecues(const TypeOctets& ADonnees) = 0;
  virtual TypeOctets ExtraireDonneesAEmettre() = 0;
  virtual std::string GetDescriptionConnexion(bool& AObsolete) = 0;
};

TRef<IInfoIdentificationTLS> CreerIdentificationTLSClient(const std::string& ANomServeur, bool AAccepterAnciennesVersions,
                                                          TRef<ICertificat> ACertificat, uint32_t AFlagsContexte);
TRef<IContexteSecuriteTLS> CreerContexteSecuriteTLS(TRef<IInfoIdentificationTLS> AIdentification);

}  // namespace qv
