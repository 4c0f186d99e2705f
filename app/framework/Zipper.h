// The zip writer through which backups and archives of bases are made: standard zip files
// (local headers, raw deflate, CRC-32, central directory) without zip64, so a size, an offset
// or an entry count beyond the 32-bit or 16-bit fields is refused. An entry can travel from
// one archive to another in its compressed form (the compressed-entry stream, below).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Flux.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

QV_DECLARER_EXCEPTION(EErreurZip, Exception);

using TFluxMemoirePossede = std::unique_ptr<TFluxMemoire, TLibererObjet>;

// Compressed-entry stream: the entry's central header without its local-header position
// (42 bytes: the value 0x04034B50, version made by, version needed, flags, method, DOS
// date-time, CRC-32, compressed size, uncompressed size, name, extra and comment lengths,
// disk number, internal and external attributes), the name, extra field and comment, then
// the compressed bytes as they are.
struct IZipper : IInterface {
  QV_INTERFACE("{BA95AF3F-7D94-4025-A271-4D36E9081E2E}");
  // An existing archive is opened for adding (its directory is read, new entries replace
  // it); otherwise a new one is created. A read-only file can still be read.
  virtual void Ouvrir(const std::string& AFichier) = 0;
  // Writes the directory when it changed, then closes.
  virtual void Fermer() = 0;
  // Deflates AFlux from its start, then writes the directory at once: the file is a
  // complete archive after each such entry.
  virtual void AjouterFlux(const std::string& ANom, TFlux& AFlux) = 0;
  // An empty name stands for the file's own name; a name already present adds nothing.
  virtual void AjouterFichier(const std::string& AFichierDisque, const std::string& ANomDansArchive) = 0;
  virtual void GererPreAllocation(int64_t ATailleMajoreeProchainementAjoutee) = 0;
  // An empty name keeps the entry's own.
  virtual void AjouterFluxCompresse(const std::string& ANomFichier, TFlux& AFlux) = 0;
  virtual TFluxMemoirePossede RecupererFluxCompresse(int32_t ANumero) = 0;
  virtual int32_t NombreFichiers() = 0;
  // The latest entry of that name ("\" and "/" alike, letters a-z in any case), −1 if none.
  virtual int32_t NumeroDe(const std::string& ANom) = 0;
  virtual uint32_t Crc32(int32_t ANumero) = 0;
  virtual bool AccepteFluxCompresses() = 0;
  virtual bool EstOuvert() = 0;
  // Changes the date in the directory only (the local header keeps the date of the data).
  virtual void ChangerDateDerniereModification(int32_t ANumero, uint32_t ADateHeureDos) = 0;
};

// DOS date-time of a local time (date in the high half); 0 outside 1980-2107.
uint32_t DateHeureDos(int64_t ATempsUnix);
// The entry names this writer accepts: not empty, relative, "/" as separator, no "." or ".."
// segment, so that extracting the archive cannot write outside its folder. Raises
// EErreurZip otherwise.
void VerifierNomEntreeZip(const std::string& ANom);

class TVXZipper : public TAvecInterfaces<TObjetInterfacable, IZipper> {
public:
  TVXZipper();
  ~TVXZipper() override;

  void Ouvrir(const std::string& AFichier) override;
  void Fermer() override;
  void AjouterFlux(const std::string& ANom, TFlux& AFlux) override;
  void AjouterFichier(const std::string& AFichierDisque, const std::string& ANomDansArchive) override;
  void GererPreAllocation(int64_t) override {}
  void AjouterFluxCompresse(const std::string& ANomFichier, TFlux& AFlux) override;
  TFluxMemoirePossede RecupererFluxCompresse(int32_t ANumero) override;
  int32_t NombreFichiers() override { return static_cast<int32_t>(FEntrees.size()); }
  int32_t NumeroDe(const std::string& ANom) override;
  uint32_t Crc32(int32_t ANumero) override;
  bool AccepteFluxCompresses() override { return true; }
  bool EstOuvert() override { return FMode != TypeMode::Ferme; }
  void ChangerDateDerniereModification(int32_t ANumero, uint32_t ADateHeureDos) override;

  // Writes the directory without closing.
  void Enregistrer();

  struct TEntree {
    uint16_t VersionFaite = 20;
    uint16_t VersionRequise = 20;
    uint16_t Drapeaux = 0;
    uint16_t Methode = 8;
    uint32_t DateHeure = 0;
    uint32_t Crc = 0;
    uint32_t TailleCompressee = 0;
    uint32_t TailleNonCompressee = 0;
    uint16_t Disque = 0;
    uint16_t AttributsInternes = 0;
    uint32_t AttributsExternes = 0;
    uint32_t PositionEnteteLocale = 0;
    std::string Nom;
    std::string Extra;
    std::string Commentaire;
  };

private:
  enum class TypeMode : uint8_t { Ferme, Lecture, Ecriture };

  void LireRepertoire();
  void VerifierEcriture() const;
  const TEntree& Entree(int32_t ANumero) const;
  void AjouterAuRepertoire(TEntree AEntree);
  template <class FLire>
  void AjouterDeflate(const std::string& ANom, uint32_t ADateHeure, FLire&& ALire);
  void EcrireEnteteLocale(const TEntree& AEntree, int64_t APosition);
  void LireA(int64_t APosition, void* ATampon, size_t ATaille) const;
  void EcrireA(int64_t APosition, const void* ATampon, size_t ATaille);
  void Liberer();

  std::string FNomFichier;
  int FDescripteur = -1;
  TypeMode FMode = TypeMode::Ferme;
  int64_t FFinDonnees = 0;
  bool FModifie = false;
  std::vector<TEntree> FEntrees;
  std::unordered_map<std::string, int32_t> FTableNoms;
};

}  // namespace qv
