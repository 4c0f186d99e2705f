// Many small files, each enciphered (and optionally compressed), kept in one transactional
// single-file store. One AES-128 key, wrapped under the server's certificate and written in
// the store's header, enciphers every file for the whole life of the store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/crypto/Chiffreur.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"
#include "model/records/MonoFichierTransactionnel.h"

namespace qv {

QV_ENUMERATION(TypeOptionConteneurFichiersSecurises, OFS_Compresser, OFS_EchouerSiExiste)
using TypeOptionsConteneurFichiersSecurises = TEnsemble<TypeOptionConteneurFichiersSecurises, OFS_EchouerSiExiste>;

// The largest clear content a compressed file may inflate to.
inline constexpr size_t KTailleMaxFichierConteneur = size_t{1} << 30;

class TConteneurFichiersSecurises {
public:
  // Opens the store and reads its key; an empty store gets a new key in mode mftAutonome.
  TConteneurFichiersSecurises(const std::string& ANomFichierComplet,
                              TRef<IGestionChiffrementRSACertificat> AGestionChiffrementRSACertificat,
                              bool AForcerCertificatRessource, bool ARechiffrerInfosChiffrement, TypeModeMft AMode,
                              int64_t AMaxTailleBuffer, int32_t ADelaiDechargement);
  ~TConteneurFichiersSecurises();
  TConteneurFichiersSecurises(const TConteneurFichiersSecurises&) = delete;
  TConteneurFichiersSecurises& operator=(const TConteneurFichiersSecurises&) = delete;

  // Two processes share a store only when they name it with exactly the same text.
  static std::string PrefixePartage(const std::string& ANomFichierComplet);

  // One transaction of its own; rolled back on failure.
  void AjouterFichier(const TypeOctets& ADonnees, const std::string& ACheminComplet,
                      TypeOptionsConteneurFichiersSecurises AOptions);
  // Inside a transaction the caller opened (write interdiction held), which it commits or
  // rolls back.
  void AjouterFichierSansGestionTransaction(const TypeOctets& ADonnees, const std::string& ACheminComplet,
                                            TypeOptionsConteneurFichiersSecurises AOptions);
  TypeOctets RecupererFichier(const std::string& ACheminComplet);
  bool FichierExiste(const std::string& ACheminComplet, bool AGarderEnCache);
  void AttendreThreadPersistance();

  TMonoFichierTransactionnel& MonoFichier() { return *FMonoFichier; }
  // Time spent reading contents.
  int64_t DureeGetContenuMs() const { return FDureeGetContenuNs / 1000000; }
  int64_t CumulTaille() const { return FCumulTaille; }

private:
  void Ouvrir();
  void EcrireInfosChiffrement();
  void LireInfosChiffrement();

  TRef<IGestionChiffrementRSACertificat> FGestionChiffrementRSACertificat;
  bool FForcerCertificatRessource;
  bool FRechiffrerInfosChiffrement;
  std::unique_ptr<TMonoFichierTransactionnel> FMonoFichier;
  TypeModeMft FModeMonoFichier;
  TypeOctets FBlocCle;
  TRef<IChiffreur> FChiffreur;
  int64_t FDureeGetContenuNs = 0;
  int64_t FCumulTaille = 0;
  int64_t FMaxTailleBuffer;
};

}  // namespace qv
