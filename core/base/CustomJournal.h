// The base of the server's administrable journals: text files under the journals folder that
// services write line by line and that the administration side lists, reads, switches and
// deletes. This class owns the file side (current file, folder, purge by total size, listing,
// deletion, writing); subclasses name the current file and compose the lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Formater.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct TypeInfosFichier {
  std::string Nom;
  double Date = 0;  // TDateTime: days since 1899-12-30, local time
  int64_t Taille = 0;
};
using TypeInfosFichiers = std::vector<TypeInfosFichier>;

struct ICustomJournal : IInterface {
  QV_INTERFACE("{2A6E9D13-58B4-4C07-91F2-D3B8E4A06C75}");
  virtual void Tracer(std::string_view ATexte) = 0;
  virtual void FormatterEtTracer(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments) = 0;
  virtual void Indenter() = 0;
  virtual void Desindenter() = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual void SetEntete(const std::string& ATexte) = 0;
};

struct IAdministrationJournal : ICustomJournal {
  QV_INTERFACE("{B84F1C26-6D39-4E5A-A7F0-15C92E8D3B47}");
  virtual std::string GetNom() = 0;
  virtual std::string GetTypeContenu() = 0;
  virtual TypeInfosFichiers ListerFichiers() = 0;
  virtual std::string CheminFichier(const std::string& ANom) = 0;
  virtual std::string GetNomFichierCourant() = 0;
  virtual void SupprimerFichier(const std::string& ANom) = 0;
  virtual void SetTailleMaxMo(uint32_t ATailleMaxMo) = 0;
  virtual bool GetDrapeauAdministration() = 0;
};

enum TypeOrdreListeJournal : uint8_t { oljParNom = 0, oljParDate = 1, oljInverse = 2 };

class TCacheFichierJournal;

class TCustomJournal : public TAvecInterfaces<TObjetInterfacable, IAdministrationJournal> {
public:
  TCustomJournal(std::string ANom, std::string ANomFichier, uint8_t AOrdreListe, bool AAutoLiberation, bool AActif,
                 uint32_t ATailleMaxMo, bool ADrapeauAdministration);
  ~TCustomJournal() override;

  void Tracer(std::string_view ATexte) override;
  void FormatterEtTracer(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments) override;
  void Indenter() override { FIndentation += 2; }
  void Desindenter() override {
    if (FIndentation > 1) FIndentation -= 2;
  }
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  void SetEntete(const std::string& ATexte) override { FEntete = ATexte; }

  std::string GetNom() override { return FNom; }
  TypeInfosFichiers ListerFichiers() override;
  std::string CheminFichier(const std::string& ANom) override;
  std::string GetNomFichierCourant() override { return FNomFichier; }
  // Only a plain file name of the journal's folder is accepted; any error is swallowed.
  void SupprimerFichier(const std::string& ANom) override;
  void SetTailleMaxMo(uint32_t ATailleMaxMo) override { FTailleMaxMo = ATailleMaxMo; }
  bool GetDrapeauAdministration() override { return FDrapeauAdministration; }

protected:
  virtual void EcrireTrace(std::string_view ATexte) = 0;
  std::string ChaineIndentation() const { return std::string(static_cast<size_t>(FIndentation), ' '); }
  // Writes the text and CRLF, in UTF-8, to the current file.
  void EcrireDansFichier(std::string_view ATexte);
  // Deletes the oldest files beyond the size limit; true when one was deleted.
  bool Purger();

private:
  std::unique_ptr<TCacheFichierJournal> FCache;
  std::string FDernierFichier;
  std::string FNom;
  std::string FNomFichier;
  bool FActif;
  uint32_t FTailleMaxMo;
  bool FDrapeauAdministration;
  int32_t FIndentation = 0;
  uint8_t FOrdreListe;
  std::string FEntete;
};

}  // namespace qv
