// The server that this executable asks for its updates, remembered per executable in the
// version-level settings file so that an executable and its update client share the entry:
// the server's address and TCP port, and the date a delay of this executable was detected.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Horodatage.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"

namespace qv {

struct IStockageConnexionServeurPourMaj : IInterface {
  QV_INTERFACE("{9B3D9D9C-0A1D-4EA4-A6C0-9D50A67BCED6}");
  virtual std::string GetAdresseServeur() = 0;
  virtual uint16_t GetPortTcpServeur() = 0;
  // Sets both, marks the entry remembered and writes it.
  virtual void MemoriserServeur(const std::string& AAdresse, uint16_t APort) = 0;
  // False when no date is known.
  virtual bool TryGetDateDetectionRetard(TDateTime& ADate) = 0;
  virtual void EffacerDetectionRetard() = 0;
  // Keeps a date already noted.
  virtual void NoterDetectionRetard() = 0;
  // Removes the executable's entry from the file; the values in memory stay.
  virtual void OublierServeur() = 0;
};

class TStockageConnexionServeurPourMaj : public TAvecInterfaces<TObjetInterfacable, IStockageConnexionServeurPourMaj> {
public:
  // Reads the entry of AExecutable, or of the running executable (see ExecutableCourant)
  // when empty. The writing operations raise when the file cannot be written.
  explicit TStockageConnexionServeurPourMaj(TRef<IPersistanceParametresApplicatif> AParametres, const std::string& AExecutable = {});

  std::string GetAdresseServeur() override { return FAdresseServeur; }
  uint16_t GetPortTcpServeur() override { return FPortTcpServeur; }
  void MemoriserServeur(const std::string& AAdresse, uint16_t APort) override;
  bool TryGetDateDetectionRetard(TDateTime& ADate) override;
  void EffacerDetectionRetard() override;
  void NoterDetectionRetard() override;
  void OublierServeur() override;

  bool Memorise() const { return FMemorise; }
  const std::string& Executable() const { return FExecutable; }

  // The key of the running program: its full path in lower case, or that of the original
  // executable when it runs from a local copy of it.
  static std::string ExecutableCourant();
  // "dd/mm/yyyy hh:nn:ss"; reading answers 0 for a text that is not such a date.
  static std::string DateEnTexte(TDateTime ADate);
  static TDateTime TexteEnDate(const std::string& ATexte);

private:
  void Lire();
  void Ecrire(bool AConserver);

  TRef<IPersistanceParametresApplicatif> FParametres;
  bool FMemorise = false;
  std::string FAdresseServeur;
  uint16_t FPortTcpServeur = 0;
  TDateTime FDateDetectionRetard = 0;
  std::string FExecutable;
};

}  // namespace qv
