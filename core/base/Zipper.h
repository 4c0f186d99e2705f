// The zip writer and reader through which backups, archives, exports and exchange files go:
// IZipper writes (over TVXZipFile, with ZIP64 when needed), IUnZipper lists, extracts and
// selects. An entry can travel from one archive to another in its compressed form (the
// compressed-entry stream: the entry's central header without its local-header position,
// after the value 0x04034B50, then the compressed bytes as they are).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "core/base/Progression.h"
#include "core/base/ZipFile.h"

namespace qv {

struct IZipper : IInterface {
  QV_INTERFACE("{BA95AF3F-7D94-4025-A271-4D36E9081E2E}");
  // An existing archive is opened for adding (its directory is read, new entries replace
  // it); otherwise a new one is created.
  virtual void Ouvrir(const std::string& AFichier) = 0;
  // A new archive on the stream, from its position; the stream stays the caller's.
  virtual void OuvrirSurFlux(TFlux& AStream, const std::string& ANomFichierZip, TRef<IProgression> AProgression) = 0;
  virtual void OuvrirSurFluxNomme(TFlux& AStream, const std::string& ANom) = 0;
  // Writes the directory when it changed, then closes.
  virtual void Fermer() = 0;
  // Deflates AStream from its start, then writes the directory at once: the file is a
  // complete archive after each such entry.
  virtual void AjouterFlux(const std::string& ANom, TFlux& AStream) = 0;
  // An empty name stands for the file's own name; a name already present adds nothing.
  virtual void AjouterFichier(const std::string& AFichierDisque, const std::string& ANomDansArchive) = 0;
  virtual void GererPreAllocation(int64_t ATailleMajoreeProchainementAjoutee) = 0;
  // An empty name keeps the entry's own.
  virtual void AjouterFluxCompresse(const std::string& ANomFichier, TFlux& AStream) = 0;
  virtual void Terminer() = 0;
  virtual TFluxMemoirePossede RecupererFluxCompresse(int32_t ANumero) = 0;
  // The end of the entries' data.
  virtual int64_t Taille() = 0;
  virtual int32_t NombreFichiers() = 0;
  // The latest entry of that name ("\" and "/" alike, letters a-z in any case), -1 if none.
  virtual int32_t NumeroDe(const std::string& ANom) = 0;
  virtual uint32_t Crc32(int32_t ANumero) = 0;
  // The 32-bit field (0xFFFFFFFF when the position travels in the ZIP64 field).
  virtual uint32_t PositionEnteteLocale(int32_t ANumero) = 0;
  virtual bool AccepteFluxCompresses() = 0;
  virtual bool EstOuvert() = 0;
  // Changes the date in the directory only (the local header keeps the date of the data).
  virtual void ChangerDateDerniereModification(int32_t ANumero, uint32_t ADateHeureDos) = 0;
  virtual void Reserve() = 0;
};

// Options of the reader.
constexpr uint8_t OUZ_InclureRepertoires = 1;  // extraction by masks also takes folder entries
constexpr uint8_t OUZ_CheminsComplets = 2;     // entries keep their folders below the destination

// The percent done of the entry being extracted.
using TypeEvenementProgressionUnZipper = std::function<void(TVXZipFile& AZipFile, int32_t APourcentage)>;

struct IUnZipper : IInterface {
  QV_INTERFACE("{EE55BE8A-5E21-4504-A39C-CDE5B2E7267E}");
  virtual void Ouvrir(const std::string& AFichierZip) = 0;
  // From the stream's start; the stream stays the caller's and must outlive the reading.
  virtual void OuvrirSurFlux(TFlux& AStream) = 0;
  virtual void OuvrirSurFluxBis(TFlux& AStream) = 0;
  // Keeps an archive opened on a caller's stream attached to it until the next opening.
  virtual void Fermer() = 0;
  // Every entry not ending with "/", in entry order.
  virtual void ExtraireTout() = 0;
  // ";"-separated masks; folder entries only with OUZ_InclureRepertoires.
  virtual void ExtraireSelonMasques(const std::string& AMasques) = 0;
  virtual void ExtraireFichier(const std::string& ANom) = 0;
  virtual void ExtraireNumero(int32_t ANumero) = 0;
  // The inflated bytes at the stream's position.
  virtual void ExtraireFichierVersFlux(const std::string& ANom, TFlux& AStream) = 0;
  virtual void ExtraireNumeroVersFlux(int32_t ANumero, TFlux& AStream) = 0;
  // Under ANomFichierRelatifImpose (below the destination) instead of the entry's name.
  virtual void ExtraireNumeroSous(int32_t ANumero, const std::string& ANomFichierRelatifImpose) = 0;
  virtual TFluxMemoirePossede RecupererFluxCompresse(int32_t ANumero) = 0;
  // Appends the matching entries (folders included) to the selection, in entry order.
  virtual void Selectionner(const std::string& AMasques, bool AMasqueUnique) = 0;
  virtual void ViderSelection() = 0;
  virtual int32_t NombreFichiers() = 0;
  virtual std::string NomFichier(int32_t ANumero) = 0;
  virtual std::string NomFichierBis(int32_t ANumero) = 0;
  virtual bool EstSelectionne(int32_t ANumero) = 0;
  virtual bool EstOuvert() = 0;
  virtual std::vector<int32_t> NumerosSelectionnes() = 0;
  virtual std::string GetRepertoireDestination() = 0;
  virtual void SetRepertoireDestination(const std::string& ARepertoire) = 0;
  virtual void SetOptions(uint8_t AOptions) = 0;
  virtual TypeEvenementProgressionUnZipper GetSurProgression() = 0;
  virtual void SetSurProgression(TypeEvenementProgressionUnZipper AEvenement) = 0;
  virtual TypeEvenementProgressionUnZipper GetEvenementReserve1() = 0;
  virtual void SetEvenementReserve1(TypeEvenementProgressionUnZipper AEvenement) = 0;
  virtual TypeEvenementProgressionUnZipper GetEvenementReserve2() = 0;
  virtual void SetEvenementReserve2(TypeEvenementProgressionUnZipper AEvenement) = 0;
};

class TVXZipper : public TAvecInterfaces<TObjetInterfacable, IZipper> {
public:
  TVXZipper();
  ~TVXZipper() override;

  void Ouvrir(const std::string& AFichier) override;
  void OuvrirSurFlux(TFlux& AStream, const std::string& ANomFichierZip, TRef<IProgression> AProgression) override;
  void OuvrirSurFluxNomme(TFlux& AStream, const std::string& ANom) override;
  void Fermer() override { FZip->Fermer(); }
  void AjouterFlux(const std::string& ANom, TFlux& AStream) override;
  void AjouterFichier(const std::string& AFichierDisque, const std::string& ANomDansArchive) override;
  void GererPreAllocation(int64_t ATaille) override { FZip->GererPreAllocation(ATaille); }
  void AjouterFluxCompresse(const std::string& ANomFichier, TFlux& AStream) override {
    FZip->AjouterFluxCompresse(ANomFichier, AStream);
  }
  void Terminer() override {}
  TFluxMemoirePossede RecupererFluxCompresse(int32_t ANumero) override { return FZip->RecupererFluxCompresse(ANumero); }
  int64_t Taille() override { return FZip->Size(); }
  int32_t NombreFichiers() override { return FZip->Nombre(); }
  int32_t NumeroDe(const std::string& ANom) override { return FZip->NumeroDe(ANom); }
  uint32_t Crc32(int32_t ANumero) override { return FZip->Entete(ANumero).Crc; }
  uint32_t PositionEnteteLocale(int32_t ANumero) override;
  bool AccepteFluxCompresses() override { return true; }
  bool EstOuvert() override { return FZip->Mode() != TypeModeZip::Ferme; }
  void ChangerDateDerniereModification(int32_t ANumero, uint32_t ADateHeureDos) override {
    FZip->ChangerDateDerniereModification(ANumero, ADateHeureDos);
  }
  void Reserve() override {}

  // Writes the directory without closing.
  void Enregistrer() { FZip->Save(); }
  TVXZipFile& ZipFile() { return *FZip; }

private:
  std::unique_ptr<TVXZipFile, TLibererObjet> FZip;
};

class TVXUnZipper : public TAvecInterfaces<TObjetInterfacable, IUnZipper> {
public:
  TVXUnZipper();
  ~TVXUnZipper() override;

  void Ouvrir(const std::string& AFichierZip) override;
  void OuvrirSurFlux(TFlux& AStream) override;
  void OuvrirSurFluxBis(TFlux& AStream) override { OuvrirSurFlux(AStream); }
  void Fermer() override;
  void ExtraireTout() override;
  void ExtraireSelonMasques(const std::string& AMasques) override;
  void ExtraireFichier(const std::string& ANom) override;
  void ExtraireNumero(int32_t ANumero) override;
  void ExtraireFichierVersFlux(const std::string& ANom, TFlux& AStream) override;
  void ExtraireNumeroVersFlux(int32_t ANumero, TFlux& AStream) override;
  void ExtraireNumeroSous(int32_t ANumero, const std::string& ANomFichierRelatifImpose) override;
  TFluxMemoirePossede RecupererFluxCompresse(int32_t ANumero) override { return FZip->RecupererFluxCompresse(ANumero); }
  void Selectionner(const std::string& AMasques, bool AMasqueUnique) override;
  void ViderSelection() override;
  int32_t NombreFichiers() override { return FZip->Nombre(); }
  std::string NomFichier(int32_t ANumero) override { return FZip->NomDecode(ANumero); }
  std::string NomFichierBis(int32_t ANumero) override { return NomFichier(ANumero); }
  bool EstSelectionne(int32_t ANumero) override;
  bool EstOuvert() override { return FZip->Mode() != TypeModeZip::Ferme; }
  std::vector<int32_t> NumerosSelectionnes() override { return FNumerosSelection; }
  std::string GetRepertoireDestination() override { return FRepertoireDestination; }
  void SetRepertoireDestination(const std::string& ARepertoire) override { FRepertoireDestination = ARepertoire; }
  void SetOptions(uint8_t AOptions) override { FOptions = AOptions; }
  TypeEvenementProgressionUnZipper GetSurProgression() override { return FSurProgression; }
  void SetSurProgression(TypeEvenementProgressionUnZipper AEvenement) override;
  TypeEvenementProgressionUnZipper GetEvenementReserve1() override { return {}; }
  void SetEvenementReserve1(TypeEvenementProgressionUnZipper) override {}
  TypeEvenementProgressionUnZipper GetEvenementReserve2() override { return {}; }
  void SetEvenementReserve2(TypeEvenementProgressionUnZipper) override {}

  // The percent of an entry's size that a position stands for.
  static int32_t Pourcentage(int64_t APosition, int64_t ATaille);

private:
  // Extracts one entry under its own name or the imposed one; returns the target.
  std::string Extraire(int32_t ANumero, const std::string& ANomImpose);
  bool EstDossier(int32_t ANumero) const;

  std::unique_ptr<TVXZipFile, TLibererObjet> FZip;
  std::string FRepertoireDestination;
  uint8_t FOptions = 0;
  std::vector<int32_t> FNumerosSelection;
  bool FSurFluxAppelant = false;
  TypeEvenementProgressionUnZipper FSurProgression;
};

// One entry name against one mask, as the reader selects: folder part then file-name part,
// "*" and "?" wildcards, letter case ignored, a drive in the mask ignored.
bool CorrespondAuMasqueZip(const std::string& ANom, bool AEstDossier, const std::string& AMasque);

// Where an entry (or an imposed name) lands below ADestination: with AAvecDossiers its
// folders are kept, else only its last part. Raises EErreurZip, before anything is written,
// for a name that is absolute, holds a ".." segment, a drive letter or NUL, or whose way
// below the destination goes through a link leading outside it. A folder entry gives a path
// ending with "/".
std::string CibleExtractionZip(const std::string& ADestination, const std::string& ANom, bool AAvecDossiers);

class TSimulateurExtraction {
public:
  TSimulateurExtraction() = delete;
  // Checks that ANomFichier can be written below ARepertoireDestination: its folder is made
  // when missing, the file is created then removed.
  static void SimulerExtractionFichier(const std::string& ARepertoireDestination, const std::string& ANomFichier);
};

}  // namespace qv
