// The result observer of a loaded base in the server: every read and write of the base
// hands it its final result; it keeps the text of the last error, journals it, and appends
// it to the file named by the command-line switch "logerreurbase" when given.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Resultat.h"

namespace qv {

// Where an observer journals the errors of a base.
struct IJournalErreursBase : IInterface {
  QV_INTERFACE("{8E2B7A45-0C6D-4F1E-93A8-5B7D2E4C1F60}");
  virtual void AjouterEntree(const std::string& ATitre, const std::string& ATexte, int32_t AGravite) = 0;
};

struct IDebugZurUriz : IInterface {
  QV_INTERFACE("{D41F6E83-2B95-47C0-A6E1-0C8B3D5F7A29}");
  virtual void SignalerErreur(TRef<IResultat> AResultat) = 0;
  // The last error text, then empty until the next error.
  virtual std::string DerniereErreur() = 0;
};

class TDebugZurUriz : public TAvecInterfaces<TObjetInterfacable, IDebugZurUriz> {
public:
  explicit TDebugZurUriz(TRef<IJournalErreursBase> AJournal = nullptr);

  void SignalerErreur(TRef<IResultat> AResultat) override;
  std::string DerniereErreur() override;

private:
  TRef<IJournalErreursBase> FJournal;
  std::string FDerniereErreur;
};

}  // namespace qv
