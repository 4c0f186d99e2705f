// The file vocabulary of the system: TFile (dates, sizes, names, write tests, existence
// checks with the messages shown to administrators), TDirectory (create, copy, empty, delete,
// list and count folders), TVXFactoryGUID (GUIDs as text for unique names), TListeFichiers
// (files or streams handed between components), and the companion folder of a base file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ClasseFinalisable.h"

namespace qv {

class TFlux;
struct IProgression;
using TDateTime = double;

// "*" and "?" wildcards, letter case ignored; "*.*" matches every name, with or without dot.
bool NomCorrespondAuMasque(const std::string& ANom, const std::string& AMasque);

class TVXFactoryGUID : public TClasseNonInstanciable {
public:
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", capitals.
  static std::string CreateGUID();
  // The 16 bytes in memory order as 32 capital hexadecimal digits.
  static std::string CreateGUIDHexa();
};

class TFile : public TClasseNonInstanciable {
public:
  // Local times; 0 when the file is not found. The creation time is the birth time where the
  // file system keeps one, else the time of the last change of the file's status.
  static TDateTime CreationTime(const std::string& APath);
  static TDateTime LastWriteTime(const std::string& APath);
  // 0 when the file is not found (and for a folder).
  static int64_t GetSize(const std::string& APath);
  // "1.50Ko": the size in the largest unit of 1,024 below it, 2, 1 or 0 decimals.
  static std::string TailleEnChaine(uint64_t ATaille);
  // Every character of \ / : * ? " < > | and of AExtraIllegal replaced by AReplaceTo, or
  // removed when AReplaceTo is '\0'.
  static std::string ReplaceIllegalChars(const std::string& APath, char AReplaceTo, const std::string& AExtraIllegal = {});
  // A name without folder made absolute against the current folder.
  static std::string ExpandName(const std::string& APath);
  // The file systems here give no way to set a birth time: nothing is changed.
  static void ModifierDateDeCreationDuFichier(const std::string& ANomFichier, TDateTime ADateCreation);
  static bool DroitReelDEcrireDansRepertoire(const std::string& APathRep);
  static bool PossibiliteReelleDEcrireLeFichier(const std::string& ACheminComplet, std::string& ATexteErreur);
  // A network path in the double-slash form.
  static bool EstCheminUNC(const std::string& APathRep);
  // Raises Exception "Le fichier %s est inexistant ou inaccessible" (or, for a network path
  // under the service, the message on the service account) when the file is missing.
  static void VerifierExistenceFichierEx(const std::string& ANomFichier, bool AEstServiceWindows);
};

class TDirectory : public TClasseNonInstanciable {
public:
  // The folder and its parents; true when the path then exists. Never raises.
  static bool CreateDirectory(const std::string& APath);
  // Copies the tree without overwriting any file; sub-folders beginning with "." are skipped.
  static bool CopyDirectory(const std::string& APath, const std::string& APathDest, bool AAvecRecopieDesRepertoireVide,
                            IProgression* AProgression);
  // Every entry matching AFiltre, read-only ones included; false at the first failure.
  static bool DeleteContent(const std::string& APath, const std::string& AFiltre);
  static bool Delete(const std::string& APath, bool ARecursive);
  static bool Exists(const std::string& APath);
  // Names without path, in name order; an unreadable folder gives an empty list.
  static std::vector<std::string> GetDirectories(const std::string& APath);
  static std::vector<std::string> GetFiles(const std::string& APath, const std::string& AMasque, bool AUniquementLesFichiers);
  static std::vector<std::string> GetFilesAvecTailleTotale(const std::string& APath, const std::string& AMasque,
                                                           bool AUniquementLesFichiers, uint64_t& ATailleFichiers);
  static int32_t FilesCount(const std::string& APath);
  // Files matching one of the ";"-separated patterns (TPath::Correspondent).
  static int32_t AllFilesCount(const std::string& APath, const std::string& AFiltre, bool AvecSousRepertoire);
};

struct TypeItemListeFichier {
  std::string NomFichierComplet;
  TFlux* Stream = nullptr;
  bool Proprietaire = false;
};

// Frees, when destroyed, the streams it owns.
class TListeFichiers : public std::vector<TypeItemListeFichier> {
public:
  TListeFichiers() = default;
  TListeFichiers(const TListeFichiers&) = delete;
  TListeFichiers& operator=(const TListeFichiers&) = delete;
  ~TListeFichiers();
  void AjouterFichier(const std::string& ANomFichierComplet, TFlux* AStream = nullptr, bool AProprietaire = false);
};

// The companion folder of a base file: its folder and its name without extension, trimmed.
std::string ConcatenerCheminEtNom(const std::string& ABase);
std::string NomBaseSansExtension(const std::string& ABase);
std::string MasqueFichiersUtilisateurs(const std::string& ABase);
// <base without extension>/ICAL/ExportAutoIcal.xml; ACreer makes its folder.
std::string FichierExportAutoIcal(const std::string& ABase, bool ACreer);
void SupprimerBaseEtDossier(const std::string& ABase);
// Raises "Echec lors du renommage du répertoire associé à la base" when the folder cannot be renamed.
void RenommerBaseEtDossier(const std::string& AAncien, const std::string& ANouveau);

}  // namespace qv
