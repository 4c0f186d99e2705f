// AES-128 keys wrapped under a certificate's RSA key: the 48-byte key block (key, vector,
// MD5 of both), the server's manager that picks the certificate to wrap with and finds the
// one to unwrap with, and the pseudo-certificate that stands in when certificates are off.
#pragma once

#include <optional>
#include <string>

#include "core/base/ObjetInterfacable.h"
#include "core/crypto/Certificat.h"
#include "core/crypto/Chiffreur.h"

namespace qv {

inline constexpr size_t KTailleBlocCle = 48;
inline constexpr size_t KTailleChargeRsa = 64;

// A fresh block: random key and vector (or the given key), then the MD5 of both.
TypeOctets NouveauBlocCle(const TypeOctets* ACle = nullptr);
// The AES-128 CBC cipher a block describes; a block shorter than 48 bytes or failing its
// MD5 check raises "Erreur de déchiffrement".
TRef<IChiffreur> ChiffreurDeBlocCle(const TypeOctets& ABloc);

// The thumbprints the administrator configured.
struct IPersistanceEmpreinteCertificats : IInterface {
  QV_INTERFACE("{32901398-1AAE-4217-BEF7-6884A32B9729}");
  // Empty when none was chosen.
  virtual std::string GetEmpreinteCertificatChiffrement() = 0;
};

struct IGestionChiffrementRSACertificat : IInterface {
  QV_INTERFACE("{DDD627FC-B5A7-4412-8B1C-32F1F198CFC4}");
  virtual TypeOctets Chiffrer(const TypeOctets& ABloc, bool AForcerCertificatRessource, TypeEmpreinteSha1& AEmpreinte) = 0;
  virtual TypeOctets Dechiffrer(const TypeOctets& ABloc, const TypeEmpreinteSha1& AEmpreinte) = 0;
  virtual bool CertificatDisponible(bool AForcerCertificatRessource) = 0;
  virtual bool EstCertificatUtilise(const TypeEmpreinteSha1& AEmpreinte, bool AForcerCertificatRessource,
                                    bool AAutoriserCertificatRessource) = 0;
};

class TGestionChiffrementRSACertificatServeur
    : public TAvecInterfaces<TObjetInterfacable, IGestionChiffrementRSACertificat> {
public:
  TGestionChiffrementRSACertificatServeur(TRef<IPersistanceEmpreinteCertificats> APersistance, bool AUtiliserCertificats,
                                          bool AMagasinMachine);

  TypeOctets Chiffrer(const TypeOctets& ABloc, bool AForcerCertificatRessource, TypeEmpreinteSha1& AEmpreinte) override;
  TypeOctets Dechiffrer(const TypeOctets& ABloc, const TypeEmpreinteSha1& AEmpreinte) override;
  bool CertificatDisponible(bool AForcerCertificatRessource) override;
  bool EstCertificatUtilise(const TypeEmpreinteSha1& AEmpreinte, bool AForcerCertificatRessource,
                            bool AAutoriserCertificatRessource) override;

private:
  TRef<ICertificat> GetCertificat(bool AForcerCertificatRessource, bool AAutoriserCertificatRessource);
  TRef<ICertificat> TrouverCertificat(const TypeEmpreinteSha1& AEmpreinte);

  TRef<IPersistanceEmpreinteCertificats> FPersistanceEmpreintes;
  bool FMagasinMachine;
  bool FUtiliserCertificats;
  TRef<ICertificat> FCertificatSansAcces;
  TRef<IMagasinCertificats> FMagasinRessource;  // the built-in PFX, imported once
};

// Stands in for a certificate: wraps with a fixed AES key; nothing else is supported.
class TCertificatSansAccesPfx : public TAvecInterfaces<TObjetInterfacable, ICertificat> {
public:
  explicit TCertificatSansAccesPfx(const TypeEmpreinteSha1& AEmpreinte);

  TypeOctets Chiffrer(const void* ADonnees, int32_t ALongueur, uint32_t AFlags) override;
  TypeOctets Dechiffrer(const void* ADonnees, int32_t ALongueur, uint32_t AFlags) override;
  TypeEmpreinteSha1 GetEmpreinte() override { return FEmpreinte; }

  TPtrContexteCertificat GetContexte() override { NonSupporte(); }
  void SetContexte(TPtrContexteCertificat) override { NonSupporte(); }
  TypeOctets Serialiser() override { NonSupporte(); }
  void Deserialiser(const TypeOctets&) override { NonSupporte(); }
  std::string GetNom(uint32_t) override { NonSupporte(); }
  uint32_t GetUsagesEtendus() override { NonSupporte(); }
  uint32_t GetUsagesCle() override { NonSupporte(); }
  double GetDateDebut() override { NonSupporte(); }
  double GetDateFin() override { NonSupporte(); }
  std::string GetNomConvivial() override { NonSupporte(); }
  TypeOctets GetPropriete(uint32_t) override { NonSupporte(); }
  void SetPropriete(uint32_t, const TypeOctets&, uint32_t) override { NonSupporte(); }
  bool AccesClePrivee(bool&, uint32_t) override { NonSupporte(); }
  void SetDroitsConteneurClePrivee(const std::string&) override { NonSupporte(); }
  TypeOctets Signer(const TypeOctets&, TypeAlgorithmeEmpreinte) override { NonSupporte(); }
  bool VerifierSignature(const TypeOctets&, const TypeOctets&, TypeAlgorithmeEmpreinte) override { NonSupporte(); }
  bool EstEmisPar(const std::string&, const TypeOctets&) override { NonSupporte(); }

private:
  [[noreturn]] static void NonSupporte();

  TypeEmpreinteSha1 FEmpreinte;
  TRef<IChiffreur> FChiffreur;
};

}  // namespace qv
