// The categories of the messages the product sends (SMS and letter templates, sent SMS),
// by the part of the product they come from, with their display labels. Categories are
// stored and exported as their ordinals (ConvertirEnEnumere / ConvertirDepuisEnumere).
#pragma once

#include <cstdint>
#include <string>

#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

QV_ENUMERATION(TypeCategorieMessage, CM_MotDePasse, CM_Divers, CM_Assiduite, CM_Stage, CM_Absenteisme, CM_Oral,
               CM_AssiduiteStageAlternance, CM_Cours, CM_Presence, CM_Appel, CM_Notation, CM_Impression,
               CM_Impression_Bulletin, CM_Impression_Releve, CM_Impression_BulletinMultiAnnee, CM_SuiviStage,
               CM_Impression_RecapituatifECTS, CM_ServicesEns, CM_Alternance, CM_SuiviAlternance)

// AGestion is the management kind of internships and work-study, as the configuration gives
// it (TParametresConfiguration::ModeStagesEtAlternances): 1 internships, 2 work-study, 3 both.
// Empty for CM_Presence, CM_Impression, a value outside the enumeration, and the attendance
// category under a management kind other than 1 to 3.
std::string LibelleCategorieMessage(TypeCategorieMessage ACategorie, uint8_t AGestion);

}  // namespace qv
