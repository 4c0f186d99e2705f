// Daily statistics logs: each asynchronous tracer of such a log is a provider of log files
// registered in the application's list of providers; once a day the list copies every
// provider's previous day, enciphered, into an export folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/TraceurAsync.h"

namespace qv {

struct IFournisseurLogStatistiques : IInterface {
  QV_INTERFACE("{76411F22-03DC-4CE1-8D39-2141019E10C4}");
  // The log files to transfer (full names).
  virtual std::vector<std::string> FichiersATransferer(const std::string& ADossierDestination) = 0;
  // The provider's folder name in the export.
  virtual std::string NomFournisseur() = 0;
};

struct IListeFournisseurLogStatistiques : IInterface {
  QV_INTERFACE("{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}");
  virtual int32_t AjouterFournisseur(const TRef<IFournisseurLogStatistiques>& AFournisseur) = 0;
  // The former position, -1 when absent.
  virtual int32_t RetirerFournisseur(IFournisseurLogStatistiques* AFournisseur) = 0;
  virtual void ViderFournisseurs() = 0;
  virtual int32_t NombreFournisseurs() = 0;
  virtual TRef<IFournisseurLogStatistiques> Fournisseur(int32_t APosition) = 0;
  virtual void TransfererLogHierVers(const std::string& ADestination) = 0;
};

// A statistics log written by its own thread, one "YYYY-MM-DD.log" per UTC day; yesterday's
// file is the one to transfer.
class TTraceurAsyncLogStatistiques : public TAvecInterfaces<TTraceurAsync, IFournisseurLogStatistiques> {
public:
  // Adds itself to AListe when given (the list then holds it until its destruction).
  TTraceurAsyncLogStatistiques(const std::string& ANomDossier, int32_t ANbFichiersMax,
                               TRef<IListeFournisseurLogStatistiques> AListe, const std::string& ANom,
                               int32_t AAttenteMs = TThreadTraceurAsync::KAttenteMs);
  ~TTraceurAsyncLogStatistiques() override;

  std::vector<std::string> FichiersATransferer(const std::string& ADossierDestination) override;
  std::string NomFournisseur() override { return FNom; }

private:
  TRef<IListeFournisseurLogStatistiques> FListe;
  std::string FNom;
};

}  // namespace qv
