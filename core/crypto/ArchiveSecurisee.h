// Secured archives: a clear file (a zip) cut into blocks enciphered with AES-128, the key
// wrapped under the server's certificate, the writing product and the base's identity card
// in clear so that the file can be listed without being deciphered.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Flux.h"
#include "core/base/FournisseurFichierTemporaire.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"

namespace qv {

inline constexpr uint32_t KMagiqueArchiveSecurisee = 0x53414653;  // "SFAS"
inline constexpr uint32_t KFinArchiveSecurisee = 0x53414746;      // "FGAS"
inline constexpr int32_t KTailleBlocArchive = 5242880;

// A deciphered archive that is deleted with the last reference to it.
struct IFichierTemporaireArchiveEnClair : IInterface {
  QV_INTERFACE("{F670B035-D462-4564-9D22-CD89F9E8D47D}");
  virtual std::string GetNomFichier() = 0;
};

struct TypeCacheClesAESArchive {
  TGUID CleAES;
  TGUID VecteurInitialisation;
  TypeOctets CleChiffree;
  TypeEmpreinteSha1 EmpreinteSha1CertificatUtilise;
};

class TChiffrementArchive {
public:
  TChiffrementArchive(TRef<IGestionChiffrementRSACertificat> AGestion,
                      TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
                      int32_t ATailleBlocChiffrement, TypeProduitVexorSystemes AProduitEcrivain,
                      bool AForcerFichierTemporaireMemeRepArchiveEnClair);

  // Every archive gets a key and vector of its own.
  void ChiffrerDansStream(const std::string& AFichierArchiveEnClair, const std::string& ACarteIdentite,
                          TFlux& AFluxArchiveChiffree, bool AForcerCertificatRessource);
  // The target is replaced only once the whole secured form is written.
  void Chiffrer(const std::string& AFichierArchiveEnClair, const std::string& ACarteIdentite,
                const std::string& AFichierArchiveChiffree, bool AForcerCertificatRessource);

private:
  TRef<IFournisseurFichierTemporaireApplicatif> FFournisseurFichierTemporaire;
  TRef<IGestionChiffrementRSACertificat> FGestionChiffrementRSACertificat;
  TRef<IChiffreur> FChiffreur;
  int32_t FTailleBlocChiffrement;
  TypeCacheClesAESArchive FCacheCleAES;
  TypeProduitVexorSystemes FProduitEcrivain;
  bool FForcerFichierTemporaireMemeRepArchiveEnClair;
};

class TDechiffrementArchive {
public:
  TDechiffrementArchive(TRef<IGestionChiffrementRSACertificat> AGestion, TypeProduitsVexorSystemes AProduitsAcceptes);

  // The clear archive appears under its name only once every block and the digest are
  // checked; nothing is left behind on failure.
  void Dechiffrer(const std::string& AFichierArchiveChiffree, const std::string& AFichierArchiveDechiffree);
  std::string LireCarteIdentite(const std::string& AFichierArchiveChiffree);

private:
  std::string LireEntete(IFormatter& AFormateur);

  TRef<IGestionChiffrementRSACertificat> FGestionChiffrementRSACertificat;
  TypeProduitsVexorSystemes FProduitsAcceptes;
};

TRef<IFichierTemporaireArchiveEnClair> DechiffrerArchiveEnFichierTemporaire(
    const std::string& AFichierArchiveChiffree, const TRef<IFournisseurFichierTemporaireApplicatif>& AFournisseur,
    const TRef<IGestionChiffrementRSACertificat>& AGestion, TypeProduitsVexorSystemes AProduitsAcceptes);
TRef<IFichierTemporaireArchiveEnClair> DechiffrerArchiveDansRepertoire(
    const std::string& AFichierArchiveChiffree, const std::string& ARepertoire,
    const TRef<IGestionChiffrementRSACertificat>& AGestion, TypeProduitsVexorSystemes AProduitsAcceptes);
// Empty when anything fails.
std::string LireCarteIdentiteArchive(const std::string& AFichierArchiveChiffree,
                                     TypeProduitsVexorSystemes AProduitsAcceptes);

// A new GUID in its braced text form, for file names.
std::string NouveauNomGuid();

}  // namespace qv
