// Texts of people the server writes in many places: a person's name in one of the 28
// display modes, an amount with its currency, e-mail recipients made of a name and an
// address, the user-defined replacement of vocabulary terms, the sex labels, and the fixed
// texts of a few small enumerations. Pure functions of their arguments.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/vocabulary/EspacePointWeb.h"
#include "core/base/vocabulary/Messagerie.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

std::string FormaterNomPrenomCivilite(std::string_view ANom, const std::vector<std::string>& APrenoms,
                                      std::string_view APrenom, std::string_view ACivilite, TypeModeNomEtPrenom AMode);

// "#,##0.00" in the program's format settings, one space (three with AEspacesLarges), then
// the currency (its singular between 0 and 1 exclusive).
std::string FormaterMontant(double AMontant, TypeDevise ADevise, bool AEspacesLarges);
std::string SymboleMonnaie(TypeDevise ADevise);
std::string SymboleMonnaieSingulier(TypeDevise ADevise);

struct TypeNomEtAdresseEMail {
  std::string Nom;
  std::string Adresse;

  // The name cleaned of what would break a recipient text or a mail header.
  static TypeNomEtAdresseEMail Create(std::string_view ANom, std::string_view AAdresse);
  // '"', '<', '>' and every control character (CR and LF among them) become '_'.
  static std::string RemplacerCaracteresIndesirables(std::string_view ANom);
  TypeNomEtAdresseEMail Dupliquer() const { return *this; }
  // "\"Nom\" <adresse>", or the address alone without a name.
  std::string EnTexte() const;
  static TypeNomEtAdresseEMail DepuisTexte(std::string_view ATexte);
};
using TypeNomsEtAdressesEMail = std::vector<TypeNomEtAdresseEMail>;
using TypeDestinatairesEMail = std::array<TypeNomsEtAdressesEMail, 3>;  // by TypeGenreDestinataireEMail

std::vector<std::string> EnTextes(const TypeNomsEtAdressesEMail& ANomsEtAdresses);
// Direct, then copy, then blind-copy recipients.
std::vector<std::string> EnTextes(const TypeDestinatairesEMail& ADestinataires);

// Replaces the whole-word occurrences of ATerme (found without case) by the user's
// replacement, in the occurrence's case.
void RemplacerTerme(std::string_view ATerme, std::string_view ARemplacement, bool AEntreCrochetsSeulement,
                    std::string& ATexte);
// Removes every "$R§".
void SupprimerMarqueurs(std::string& ATexte);

QV_ENUMERATION(TypeSexe, TS_Masculin, TS_Feminin, TS_Neutre)
// "Neutre" for a value outside the enumeration.
std::string LibelleSexe(TypeSexe ASexe);
std::string InitialeSexe(TypeSexe ASexe);

QV_ENUMERATION(TypeCotisation, TC_Sans, TC_Oui, TC_Non)
std::string CotisationEnChaine(TypeCotisation AValeur);
std::string EspacePointWebEnChaine(TypeEspacePointWeb AValeur);

// Keys of the stored postal-mail description (a JSON object the postal-mail service reads).
inline constexpr std::string_view KSectionsDescriptionCourrier[] = {"Destinataires", "Expediteur", "Cibles", "Fichiers",
                                                                     "Modele"};
// The field key of codes 1 to 13; the empty key for any other code.
std::string_view CleChampDescriptionCourrier(uint8_t ACode);

}  // namespace qv
