// The modifier records that stamp who changed an article of the planning base: the
// connected user (through its copy in the base), or a resource, a contact, a parent or a
// student by number.
#pragma once

#include <cstdint>

#include "core/base/vocabulary/Cours.h"

namespace qv {

class TBaseXiQV;

// The copy of the connected user; number 0 outside a session or without the user copies.
TypeModifiant ModifiantUtilisateurConnecte(TBaseXiQV& ABaseXi);
inline TypeModifiant ModifiantRessource(uint32_t ANumero) { return TypeModifiant::Create(dmRessource, ANumero); }
inline TypeModifiant ModifiantContact(uint32_t ANumero) { return TypeModifiant::Create(dmContact, ANumero); }
inline TypeModifiant ModifiantParent(uint32_t ANumero) { return TypeModifiant::Create(dmParent, ANumero); }
inline TypeModifiant ModifiantEtudiant(uint32_t ANumero) { return TypeModifiant::Create(dmEtudiant, ANumero); }

}  // namespace qv
