// What the stored blocks and commands of a loaded base ask of it: its versions, its states
// (state 0: being read from its files; state 14: an article could not be written) and options.
// The loaded base answers it; the record model only reads it.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/ObjetInterfacable.h"
#include "core/base/Version.h"

namespace qv {

// The states of a loaded base, bit N for state N.
using TypeEtatsZurUriz = uint64_t;
inline constexpr uint8_t KEtatZurUrizLecture = 0;
inline constexpr uint8_t KEtatZurUrizArticleNonEcrit = 14;
// Bit 0 of the options: an auxiliary base, whose stored tables never become the tables' delegates.
inline constexpr uint32_t KOptionZurUrizAuxiliaire = 1;

struct IInfosZurUriz : IInterface {
  QV_INTERFACE("{B386816A-641F-424A-BDEC-2AF2B019EAA2}");
  virtual std::string InformationApplication() = 0;
  virtual uint8_t OctetEntete() = 0;
  virtual TypeVersion VersionBaseLue() = 0;
  virtual TypeVersion VersionBase() = 0;
  virtual TypeVersion VersionProduit() = 0;
  virtual TypeEtatsZurUriz Etats() = 0;
  virtual uint32_t Options() = 0;
  virtual void AjouterEtat(uint8_t AEtat) = 0;
  virtual void RetirerEtat(uint8_t AEtat) = 0;
  virtual int32_t NumeroBase() = 0;
  virtual bool ArticlesInitiauxEnVerificationSeule() = 0;
  virtual bool GetIndicateurA() = 0;
  virtual bool GetIndicateurB() = 0;
  virtual void SetIndicateurA(bool AValeur) = 0;
  virtual void SetIndicateurB(bool AValeur) = 0;
};

inline bool EtatPresent(TypeEtatsZurUriz AEtats, uint8_t AEtat) { return AEtat < 64 && ((AEtats >> AEtat) & 1) != 0; }

}  // namespace qv
