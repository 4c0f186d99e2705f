// Week texts and duration texts typed by users or read from import files must never crash
// their readers: any text either reads or is refused.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/domains/DatesDomainesHebdomadaires.h"
#include "model/domains/Domaine.h"
#include "model/domains/Duree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  qv::TypeDomaine LDomaine;
  LDomaine.FromString(LTexte);
  const qv::TDateTime LPremiere = qv::EncoderDate(2023, 9, 4);
  qv::TUtilitaireDatesDomainesHebdomadaires::CreerDepuisStrDomaine(LTexte, 1, LPremiere);
  qv::TUtilitaireDatesDomainesHebdomadaires::CreerDepuisStrDomaine(LTexte, qv::KSemainesCalendaires, LPremiere);
  qv::TypeDuree LDuree;
  qv::TFormateurDureeEnHeuresEtMinutes("h", "mn", " ").TryChaineEnDuree(LTexte, LDuree);
  qv::TFormateurDureeEnHeuresEtCentiemes("\u00A0").TryChaineEnDuree(LTexte, LDuree);
  return 0;
}
