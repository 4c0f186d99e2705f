// The file of a users base: the extension ".profils", and the password-entry policy written
// into the parameters section of every file and read back from files above 4.0.1.
#pragma once

#include <string>

#include "model/basefiles/FichierZurUriz.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

class TZudParametresSaisieMotsDePasse;

inline constexpr const char* KExtensionBaseUtilisateurs = ".profils";

// What the store of a users base offers its file.
class IZurUrizUTI {
public:
  virtual ~IZurUrizUTI() = default;
  virtual TZudParametresSaisieMotsDePasse& ParametresSaisieMotsDePasseStockes() = 0;
};

class TZudFichierParametresUtilisateurs : public TFichierZurUriz {
public:
  // AZurUriz must be the store of a users base; it is asked when the hooks run, since the
  // store creates its file while it is being built.
  explicit TZudFichierParametresUtilisateurs(TZurUriz* AZurUriz);

  void LireParametres(TRef<IResultat>& AResultat, IFormatter& AContenu) override;
  void EcrireParametres(TRef<IResultat>& AResultat, IFormatter& AContenu) override;

private:
  TZudParametresSaisieMotsDePasse& PolitiqueStockee();

  TZurUriz& FZurUriz;
};

}  // namespace qv
