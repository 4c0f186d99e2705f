// What a planning base opened by the server adds to the stored planning base: a stricter
// check of the version read (a base too old to convert directly, a conversion by someone
// who may not), the entry of its history after a conversion or a creation, the translation
// changes applied again after a reset and the external files copied when the base file is
// saved under another name. Beside it, the parameters section of a planning base file
// (TZudFichierParametresQV) and the common ancestor of the planning's instanciers.
#pragma once

#include <string>

#include "base/serveur/ZurUrizQV.h"
#include "model/basefiles/FichierZurUriz.h"
#include "model/basefiles/InstanciateurBase.h"

namespace qv {

// What a session tells of its user when an older base must be converted; a session that
// does not answer it may not convert.
struct IDroitsConversionBase : IInterface {
  QV_INTERFACE("{5E0B7A1C-93D2-4F6B-8C41-7D2A9E3F16B5}");
  virtual bool EstAdministrateurBase() = 0;
  virtual bool EstEnConsultation() = 0;
};

class TZurUrizClientServeurQV : public TZurUrizQV {
public:
  using TZurUrizQV::TZurUrizQV;

protected:
  int32_t VerifierVersionLue(IListeZudFormatterClass& AListe, int32_t ACode, TClasseZudFormatter AClasse,
                             const TypeVersion& AVersionLue, uint8_t AProduit, TRef<IResultat>& AErreur) override;
  int32_t ApresLectureFichiers(const TypeVersion& AVersion, int32_t AValeur, IProgression* AProgression) override;
  void Vider() override;
  void ApresEnregistrerSous(const std::string& AAncienNom, IProgression* AProgression) override;
  // Every level also carries one record of each cache of the base (TFournisseursInfosTransaction).
  TRef<ITransactionZurUriz> CreerTransaction(bool ALocale) override;

private:
  // The caller of the current session may convert an older base.
  bool ConversionAutorisee() const;
};

// The external-file folder of a base file: its path without the extension.
std::string RepertoireFichiersExternes(const std::string& AFichierBase);
// The files of AAncien's folder copied into the folder of ANouveau, which is emptied first.
// Only a real folder strictly inside the base file's folder is emptied, never through a
// link; a folder that is not is left alone and nothing is copied. False when nothing was copied.
bool CopierFichiersExternes(const std::string& AAncien, const std::string& ANouveau, IProgression* AProgression);

// The parameters section of a planning base file (".qvb").
class TZudFichierParametresQV : public TFichierZurUriz {
public:
  // AZurUriz must be a stored planning base; it is asked when the hooks run.
  explicit TZudFichierParametresQV(TZurUriz* AZurUriz);

  // Raises EExceptionAbandonLectureVersionUlterieure for a block of a later version,
  // EExceptionLectureFichier for one below 2020.0.0 (its import and export settings are
  // not read yet).
  void LireParametres(TRef<IResultat>& AResultat, IFormatter& AFormateur) override;
  void EcrireParametres(TRef<IResultat>& AResultat, IFormatter& AFormateur) override;

private:
  TZurUrizQV& Base() const;

  TZurUriz& FZurUriz;
};

// The planning's formatter classes and parameter file for every base it creates.
class TCustomInstanciateurBaseQV : public TCustomInstanciateurBase {
public:
  using TCustomInstanciateurBase::TCustomInstanciateurBase;
  TRef<IListeZudFormatterClass> CreerListeZudFormatterClass() override;
  TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz* AZurUriz) override;
};

}  // namespace qv
