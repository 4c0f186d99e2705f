// The kinds of individuals of a planning base; the base associates each with the table of its
// persons.
#pragma once

#include "core/base/Enumeration.h"

namespace qv {

QV_ENUMERATION(TypeGenreIndividu, GI_Enseignant, GI_Etudiant, GI_Parent, GI_Appariteur, GI_Entreprise,
               GI_ContactEntreprise, GI_Utilisateur, GI_OrganismeFinancement)

}  // namespace qv
