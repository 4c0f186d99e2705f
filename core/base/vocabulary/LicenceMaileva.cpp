#include "core/base/vocabulary/LicenceMaileva.h"

#include <cmath>

namespace qv {

namespace {
constexpr double CJoursAvantExpiration = 9;

TypeEtatLicenceMaileva EtatContratValide(TDateTime ADateFin, TDateTime AMaintenant) {
  if (ADateFin < AMaintenant) return ELM_ContratExpire;
  return std::floor(ADateFin - AMaintenant) > CJoursAvantExpiration ? ELM_ContratEnCours : ELM_ContratBientotExpire;
}
}  // namespace

TypeEtatLicenceMaileva EtatContratMaileva(int32_t ACodeErreur, TDateTime ADateFin, TDateTime AMaintenant) {
  switch (ACodeErreur) {
    case 0: return EtatContratValide(ADateFin, AMaintenant);
    case 1: return ELM_NonInscrit;
    case 2: return ELM_ServiceSuspendu;
    case 3: return ELM_ContratExpire;
    case 4: return ELM_NonAutorise;
    default: return ELM_ErreurDeVerification;
  }
}

}  // namespace qv
