// The zip layer under every archive of the system: reads and writes zip files (local
// headers, raw deflate, CRC-32, central directory, ZIP64 records when a size, an offset or
// the entry count passes the classic fields) held in a file or in a caller's stream.
// Entries are found by name in constant time through a fixed table of name chains.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Flux.h"
#include "core/base/Objet.h"

namespace qv {

QV_DECLARER_EXCEPTION(EErreurZip, Exception);
// Inflated bytes whose CRC-32 differs from the entry's.
QV_DECLARER_EXCEPTION(EErreurCrcZip, EErreurZip);

using TFluxMemoirePossede = std::unique_ptr<TFluxMemoire, TLibererObjet>;

enum class TypeModeZip : uint8_t { Ferme = 0, Lecture = 1, LectureEcriture = 2, Ecriture = 3 };

// One entry as the central directory describes it. The sizes and the position are kept in
// 64 bits; the ZIP64 field that carries them on disk is rebuilt at each writing, so Extra
// holds the other extra fields only.
struct TEnteteZip {
  uint16_t VersionFaite = 0;
  uint16_t VersionRequise = 20;
  uint16_t Drapeaux = 0;
  uint16_t Methode = 8;
  uint32_t DateHeure = 0;  // DOS: date in the high half
  uint32_t Crc = 0;
  uint64_t TailleCompressee = 0;
  uint64_t TailleNonCompressee = 0;
  uint64_t PositionEnteteLocale = 0;
  uint16_t Disque = 0;
  uint16_t AttributsInternes = 0;
  uint32_t AttributsExternes = 0;
  std::string Nom;
  std::string Extra;
  std::string Commentaire;
  int32_t Suivant = -1;  // next entry of the same name bucket
  bool Zip64Force = false;  // the sizes travel in a ZIP64 field even when they fit

  // The ZIP64 field this entry carries when written (empty when none).
  std::string ChampZip64(bool AAvecPosition) const;
};

class TVXZipFile;
// Reports the bytes done on an entry (at its end, and while inflating).
using TypeEvenementProgressionZip =
    std::function<void(TVXZipFile& AZipFile, const std::string& ANom, const TEnteteZip& AEntete, int64_t APosition)>;

// DOS date-time of a local time (date in the high half); 0 outside 1980-2107.
uint32_t DateHeureDos(int64_t ATempsUnix);
// The Unix time of a DOS date-time taken as local time; false when it is no valid date.
bool DateHeureDosVersUnix(uint32_t ADateHeureDos, int64_t& ATempsUnix);
// "BZIP2", "LZMA"... for the message of a method the layer does not handle.
std::string NomMethodeCompression(uint16_t AMethode);

class TVXZipFile : public TObjet {
public:
  static constexpr int32_t KNombreSeaux = 1021;
  static constexpr uint16_t KDrapeauUtf8 = 0x0800;

  TVXZipFile();
  ~TVXZipFile() override;

  // Lecture and LectureEcriture open an existing archive (an empty file in LectureEcriture
  // starts a new one); Ecriture creates or empties the file.
  void OuvrirFichier(const std::string& ANomFichier, TypeModeZip AMode);
  // The archive starts at the stream's position; the stream stays the caller's.
  void OuvrirFlux(TFlux& AFlux, TypeModeZip AMode);
  // Writes the directory when it changed, then lets the stream go.
  void Fermer();
  // Writes the directory and end records after the data, and cuts the stream there.
  void Save();

  TypeModeZip Mode() const { return FMode; }
  int32_t Nombre() const { return static_cast<int32_t>(FEntetes.size()); }
  const TEnteteZip& Entete(int32_t ANumero) const;
  // The latest entry of that name ("\" and "/" alike, letters a-z in any case); -1 if none.
  int32_t NumeroDe(const std::string& ANom) const;
  // The end of the entries' data.
  int64_t Size() const { return FFinDonnees; }
  const std::string& Commentaire() const { return FCommentaire; }
  void SetCommentaire(std::string A) { FCommentaire = std::move(A); FModifie = true; }
  bool Utf8() const { return FUtf8; }
  void SetUtf8(bool A) { FUtf8 = A; }
  void SetSurProgression(TypeEvenementProgressionZip A) { FSurProgression = std::move(A); }

  // Deflates ASource from its position to its end as a new entry.
  void Ajouter(const std::string& ANom, TFlux& ASource, uint32_t ADateHeure, uint32_t AAttributsExternes);
  void AjouterFluxCompresse(const std::string& ANomFichier, TFlux& AFlux);
  TFluxMemoirePossede RecupererFluxCompresse(int32_t ANumero);
  void ChangerDateDerniereModification(int32_t ANumero, uint32_t ADateHeure);
  void GererPreAllocation(int64_t ATailleMajoreeProchainementAjoutee);
  // False when an Info-ZIP Unicode-path field is not version 1, has a wrong CRC of its own
  // name, or is not UTF-8.
  static bool TesterExtraFields(const TEnteteZip& AEntete);

  // The name under which the entry is extracted: a valid Unicode-path field's name, else
  // the stored name decoded (UTF-8 with flag bit 11, else code page 437).
  std::string NomDecode(int32_t ANumero) const;
  // Inflates the entry (exactly its uncompressed size) and hands the bytes over by pieces
  // of at most 1 MiB; raises on a short or damaged entry and on a CRC mismatch.
  void Extraire(int32_t ANumero, const std::function<void(const uint8_t*, size_t)>& AEcrire);

private:
  void LireRepertoire();
  void ViderRepertoire();
  void AjouterAuRepertoire(TEnteteZip AEntete);
  void VerifierEcriture() const;
  void VerifierLecture() const;
  void LireA(int64_t APosition, void* ATampon, size_t ATaille);
  void EcrireA(int64_t APosition, const void* ATampon, size_t ATaille);
  void EcrireEnteteLocale(const TEnteteZip& AEntete);
  // Where the entry's data starts, after its local header is checked.
  int64_t DebutDonnees(const TEnteteZip& AEntete);
  void Liberer();

  TFlux* FFlux = nullptr;
  std::unique_ptr<TFlux, TLibererObjet> FFluxPossede;
  TypeModeZip FMode = TypeModeZip::Ferme;
  int64_t FDebut = 0;       // the archive's start in the stream
  int64_t FFinDonnees = 0;  // relative to FDebut
  bool FUtf8 = true;
  bool FModifie = false;
  std::string FCommentaire;
  std::vector<TEnteteZip> FEntetes;
  std::array<int32_t, KNombreSeaux> FHashTable {};
  TypeEvenementProgressionZip FSurProgression;
};

}  // namespace qv
