// The state of the school's contract with the postal-mail service, from the service's answer
// to a verification. Only a running contract (or one about to end) lets letters be sent.
#pragma once

#include "core/base/vocabulary/RegleVocabulaire.h"
#include "core/base/vocabulary/Sauvegarde.h"

namespace qv {

QV_ENUMERATION(TypeEtatLicenceMaileva, ELM_NonInscrit, ELM_ContratBientotExpire, ELM_ContratExpire, ELM_ContratResilie,
               ELM_ContratEnCours, ELM_ErreurDeVerification, ELM_ServiceSuspendu, ELM_NonAutorise)

// ACodeErreur as the service answered it; ADateFin the contract's end date. A contract whose
// end date has passed is expired; one ending within 9 whole days is about to expire.
TypeEtatLicenceMaileva EtatContratMaileva(int32_t ACodeErreur, TDateTime ADateFin, TDateTime AMaintenant);

}  // namespace qv
