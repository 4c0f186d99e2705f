// The user-interface language: the languages the translations offer (read from the language
// file named after the executable with ".lng"), the language chosen at start, and the
// preferred languages of the process and of each thread, which decide the language of every
// text looked up on that thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Objet.h"

namespace qv {

namespace platform {
class TMagasinParametres;
}

using TypeLangues = std::vector<uint16_t>;

inline constexpr uint16_t KLangueFrancaisNeutre = 0x000C;
inline uint16_t LangueNeutre(uint16_t AIdLangue) { return AIdLangue & 0x3FF; }

// The process list is what threads without their own list use; the thread list is set by
// each thread that serves a user.
void DefinirLanguesPrefereesProcessus(const TypeLangues& ALangues);
void DefinirLanguesPrefereesThread(const TypeLangues& ALangues);
TypeLangues GetLanguesUIPrefereesThread();
// The thread's list (or else the process's), each language followed by its neutral language,
// then the user's default language and its neutral language; no language twice.
TypeLangues GetLanguesUIPreferees();
// The language of the user's locale (the environment's, as ICU reads it).
uint16_t LangueUtilisateurParDefaut();

enum TypeNomLocale : uint8_t { nlNomLangueNatif, nlNomAffichageNatif };
// The language's own name ("Français") or display name ("Français (Canada)"), first letter
// upper-cased. An unknown language raises the internal error naming "GetLocaleInfo".
std::string NomLocale(uint16_t AIdLangue, TypeNomLocale AType);

struct TypeDefinitionLangue {
  uint16_t IdLangue = 0;
  uint16_t IdLangueNeutre = 0;
  bool SeuleLangueDeCetteLangueNeutre = false;
  std::string Description;
  bool Actif = false;
};
using TypeDefinitionsLangues = std::vector<TypeDefinitionLangue>;

// The registry key under which the language chosen for an executable is kept.
inline constexpr const char* KCleLocales = "Software\\Vexor Systemes\\Locales";

class TChangementDeLangue : public TObjet {
public:
  // Reads the language file; "Module de ressource introuvable" when no module section is usable.
  // The settings stores are asked, user first, for the language kept for AExecutable.
  TChangementDeLangue(const std::string& ANomFichierLangues, const std::string& AExecutable,
                      const platform::TMagasinParametres* AParametresUtilisateur,
                      const platform::TMagasinParametres* AParametresMachine);

  const std::string& NomFichierDll() const { return FNomFichierDll; }
  const std::string& CheminMiseAJour() const { return FCheminMiseAJour; }
  const TypeDefinitionsLangues& DefinitionsLangues() const { return FDefinitionsLangues; }
  uint16_t LangueChoisie() const { return FLangueChoisie; }

private:
  std::string FNomFichierDll;
  std::string FCheminMiseAJour;
  TypeDefinitionsLangues FDefinitionsLangues;
  uint16_t FLangueChoisie = 0;
};

// The process's instance, created on first use from "<executable>.lng".
TChangementDeLangue& GetChangementDeLangue();
TypeDefinitionsLangues DefinitionsLangues();

}  // namespace qv
