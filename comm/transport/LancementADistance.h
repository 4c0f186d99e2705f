// A program started from a local copy of an executable that lies on a network share is told
// so by its command line: the switch "CopieLocale", and "ExeOriginal" with the path of the
// original. These answers describe the program to the update service as the original: the
// executable to update and the command line it was started with.
#pragma once

#include <string>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Objet.h"

namespace qv {

class TLancementADistance : public TObjet {
public:
  // Reads the two switches of the command line.
  TLancementADistance();

  bool EstInitialementLanceSurDisqueDistant() const { return FEstInitialementLanceSurDisqueDistant; }
  const std::string& ExeOriginalDistant() const { return FExeOriginalDistant; }
  // The original executable, then every argument but "CopieLocale" and the switches
  // "ExeOriginal" and "Contexte" with their values, each followed by one space. An argument
  // that is empty or holds a blank or a double quote is quoted so that it reads back whole.
  std::string LigneDeCommandeOriginale() const;

private:
  bool FEstInitialementLanceSurDisqueDistant;
  std::string FExeOriginalDistant;
};

class TSingletonLancementADistance : public TClasseFinalisable {
public:
  // Created on first demand from the command line as it is then.
  static TLancementADistance& GetLancementADistance();
  static bool EstInitialementLanceSurDisqueDistant() { return GetLancementADistance().EstInitialementLanceSurDisqueDistant(); }
  static std::string ExeOriginalDistant() { return GetLancementADistance().ExeOriginalDistant(); }
  static std::string LigneDeCommandeOriginale() { return GetLancementADistance().LigneDeCommandeOriginale(); }
  static void Finaliser();
};

// AArgument as one argument of a command line: as it is, or between double quotes with the
// quotes inside and the backslashes before them escaped.
std::string ArgumentLigneDeCommande(const std::string& AArgument);

}  // namespace qv
