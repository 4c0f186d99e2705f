// Small routines on the values the server writes into journals, letters, file names and
// settings: numbering styles, short date patterns and input masks, name:value pieces,
// phone numbers and company identifiers, base-history captions, grouped integers,
// time-stamped backup file names, and a few process helpers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "core/base/Enumeration.h"
#include "core/base/Horodatage.h"
#include "model/domains/Calendrier.h"

namespace qv {

enum TypeOperation : uint8_t {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression,
};
std::string NomTypeOperation(TypeOperation AOperation);

// The operations of a base's history (described: the history table stores them).
QV_ENUMERATION(TypeIBOperation, IBO_NonDefini, IBO_Creation, IBO_CreationDepuisAncienneBase, IBO_ConversionFormatBase,
               IBO_ConversionGrilleHoraire, IBO_ChangementPremiereDate, IBO_ModificationNombreSemaines,
               IBO_ImportNotationPrecedente, IBO_ImportSuiviPluriannuel, IBO_ImportAutreDonnees,
               IBO_ImportNotationMultiAnnee, IBO_ConversionFormatBaseDepuisAncienneBase)
std::string LibelleOperationBase(TypeIBOperation AOperation, std::string_view ATexteA, std::string_view ATexteB);

// Kinds of backups and archives, 0..5: ".arch", ".arch.zip", ".archs", ".sauv", ".sauv.zip", ".sauvs".
std::string_view ExtensionSauvegarde(int AGenre);

class TNumerotation {
public:
  TNumerotation() = delete;
  // 0 decimal, 1 letters (A, B … Z, AA …), 2 roman numerals; other codes give "".
  static std::string IntToTypeNumerotation(int32_t AValeur, int32_t AFormat);
};

class TUtilitaireDate {
public:
  TUtilitaireDate() = delete;
  static std::string GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
};

// Pattern, masked-edit mask and empty template of a date typed in the locale's order.
void FormatsSaisieDate(std::string& AMotif, std::string& AMasque, std::string& AModeleVide);

class TMethodesConversionChaine {
public:
  TMethodesConversionChaine() = delete;
  static std::string DecodeTexte(std::string& ATexte, std::string_view ASeparateur);
};
void AjouterAvecSeparateur(std::string& ATexte, std::string_view AAjout, std::string_view ASeparateur);

class TUtilitaireTelephone {
public:
  TUtilitaireTelephone() = delete;
  static std::string StrTelephoneToNumeroTelephone(std::string_view ATexte);
};

class TUtilitaireQV_Entreprise {
public:
  TUtilitaireQV_Entreprise() = delete;
  // Process-wide: identifiers are shown without grouping (fixed at start; off by default).
  static bool& SiretSansGroupement();
  static std::string FormatSiret(std::string_view ATexte);
};

std::string EntierAvecSeparateurMilliers(int64_t AValeur);

std::string NomFichierHorodate(std::string_view ANomFichier, int AGenre, TDateTime AMaintenant);
std::string NomFichierHorodate(std::string_view ANomFichier, int AGenre);
bool LireNomFichierHorodate(std::string_view ANomFichier, int AGenre, std::string& ABase, std::string& AHorodatage, TDateTime& ADate);


bool EstMembreAdministrateurs();
bool ProcessusExiste(pid_t AProcessus);
std::string AdresseEnHexa(const void* AAdresse);
std::string AdresseEnTexte(const void* AAdresse, bool AAvecHexa);

}  // namespace qv
