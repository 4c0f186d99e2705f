#include "app/files/EnumerationsPartagees.h"

#include <array>
#include <cerrno>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

struct TEtatSMS {
  int32_t Code;
  const char* Detaille;
  const char* Court;
};

constexpr int32_t KCodeInconnu = -3;

constexpr std::array<TEtatSMS, ES_SMSServeurEchec + 1> KEtatsSMS = {{
    {KCodeInconnu, "?", "?"},
    {0, "Non envoyé", "Non envoyé"},
    {1, "SMS en attente", "Envoyé"},
    {2, "Envoyé", "Envoyé"},
    {3, "Reçu", "Reçu"},
    {4, "SMS inconnu", "Non envoyé"},
    {5, "Rejeté avant envoi", "En échec"},
    {6, "En échec (Délai expiré)", "En échec (Délai expiré)"},
    {7, "En échec (Envoi impossible)", "En échec (Envoi impossible)"},
    {8, "En échec (SMS non délivré)", "En échec (SMS non délivré)"},
    {KCodeInconnu, nullptr, nullptr},
    {100, "SMS recu sur serveur", "Envoi en cours"},
    {101, "Envoi depuis serveur à retenter", "Envoi en cours"},
    {102, "Persistance expirée", "?"},
    {103, "SMS inconnu (Envoi par Serveur)", "Non envoyé"},
}};

constexpr std::array<const char*, CMM_NotifDevoir + 1> KLibellesCategories = {
    "Fiche Cours",
    "",
    "",
    "Divers",
    "Annulation de cours",
    "Demande Réservation",
    "",
    "Service de sondage",
    "",
    "",
    "Notification de modification de cours",
    "Notification d'annulation de cours",
    "",
    "Séance de rattrapage",
    "Notification de séance de rattrapage",
    "Notification de nouveau document",
    "Absence de classe",
    "Notification Doucments etablissement",
    "Notification ouverture saisie dossier d'alternance",
    "Notification ouverture saisie dossier de stage",
    "Annulation et rattrapage de cours",
    "Notification d'une annulation et rattrapage de cours",
    "Notification creation de devoir",
};

constexpr std::array<const char*, RP_AliasAgentCollectivite + 1> KNomsGenres = {
    "RP_Professeur", "RP_Groupe",      "RP_Classe",        "RP_Partie",       "RP_Salle",       "RP_Eleve",
    "RP_Responsable", "RP_Personnel",  "RP_Matiere",       "RP_Partition",    "RP_Materiel",    "RP_MaitreDeStage",
    "RP_Inspecteur", "RP_EleveHistorique", "RP_EntiteSync", "RP_Administratif", "RP_AliasAgentCollectivite",
};

}  // namespace

TypeEtatSMS EtatSMSDepuisCode(int32_t ACode) {
  if (ACode == KCodeInconnu) return ES_Inconnu;
  for (size_t I = ES_NonEnvoye; I < KEtatsSMS.size(); ++I)
    if (I != ES_ErreurInconnue && KEtatsSMS[I].Code == ACode) return static_cast<TypeEtatSMS>(I);
  return ES_ErreurInconnue;
}

int32_t CodeDepuisEtatSMS(TypeEtatSMS AEtat) { return AEtat < KEtatsSMS.size() ? KEtatsSMS[AEtat].Code : KCodeInconnu; }

std::string LibelleEtatSMS(TypeEtatSMS AEtat, int32_t ACode, const std::string& ATexteErreur, bool ADetaille) {
  std::string L;
  if (AEtat < KEtatsSMS.size() && KEtatsSMS[AEtat].Detaille)
    L = ADetaille ? KEtatsSMS[AEtat].Detaille : KEtatsSMS[AEtat].Court;
  else if (!ATexteErreur.empty())
    L = ADetaille ? Formater("Erreur inconnue (\"%s\")", {ATexteErreur}) : ATexteErreur;
  else
    L = ADetaille ? "Erreur inconnue" : Formater("Erreur inconnue (code = %d)", {ACode});
  return ADetaille ? Formater("(%d) %s", {ACode, L}) : L;
}

int32_t CategorieModeleMailEnEntier(TypeCategorieModeleMail ACategorie) {
  if (ACategorie > CMM_NotifDevoir) throw ERangeError("Valeur hors limites");
  return ACategorie;
}

std::string LibelleCategorieModeleMail(TypeCategorieModeleMail ACategorie) {
  return ACategorie < KLibellesCategories.size() ? KLibellesCategories[ACategorie] : "";
}

std::string NomGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre) {
  return AGenre < KNomsGenres.size() ? KNomsGenres[AGenre] : "";
}

TypeGenreRessourceSourceIdentifiant GenreSourceIdentifiantDepuisAvantAAM(TypeGenreRessourceSourceIdentifiantAvantAAM AGenre) {
  if (AGenre == RPAvAAM_Partition) return RP_Partie;
  if (AGenre >= 15) return RP_Administratif;
  return static_cast<TypeGenreRessourceSourceIdentifiant>(AGenre);
}

uint32_t GenresSourceIdentifiantDepuisAvantAAM(uint16_t AGenres) {
  uint32_t L = 0;
  for (uint8_t I = 0; I < 16; ++I)
    if (AGenres & (1u << I))
      L |= 1u << GenreSourceIdentifiantDepuisAvantAAM(static_cast<TypeGenreRessourceSourceIdentifiantAvantAAM>(I));
  return L;
}

int32_t TRegistre::LireValeurEntiere(const std::string& AValeur, int32_t ADefaut, uint8_t) {
  SetTexteErreur("");
  using platform::TMagasinParametres;
  try {
    const TMagasinParametres LReglages = FFichierReglages.empty()
                                             ? TMagasinParametres::Standard(platform::TypePorteeParametres::Machine)
                                             : TMagasinParametres(FFichierReglages);
    // The store does not tell a missing key from a missing value: both read as a key that
    // cannot be opened.
    const auto L = LReglages.LireValeur(Racine, AValeur);
    if (!L) {
      SetTexteErreur(Formater("Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d", {Racine, ENOENT}));
      return ADefaut;
    }
    const std::optional<int32_t> LEntier = LireEntier(*L);
    if (!LEntier) {
      SetTexteErreur(Formater("Key \"%s\" not found in path \"%s\"", {AValeur, Racine}));
      return ADefaut;
    }
    return *LEntier;
  } catch (const std::exception&) {
    SetTexteErreur(Formater("Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d", {Racine, EIO}));
    return ADefaut;
  }
}

}  // namespace qv
