// The translations' data file (the resource module) and the modules of the process that use
// it. The file holds named resources by type and language, and its version:
//   "QVRES 1\n", then per resource "<type> <name> <language> <length>\n" followed by exactly
//   <length> bytes and "\n"; the type VERSION (name 1, language 0) holds "a.b.c.d".
// Each module of the program (the executable, its libraries) has its own string table (the
// built-in French texts by identifier) and its DRC text binding keys to identifiers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/ClasseFinalisable.h"
#include "core/base/Langues.h"
#include "core/base/Objet.h"

namespace qv {

class TCustomTraceur;

class TDonneesModuleRessources {
public:
  // Raises EReadError on anything malformed; every length is checked against what remains.
  explicit TDonneesModuleRessources(std::string_view AOctets);
  const std::string& Version() const { return FVersion; }
  // The languages in which a resource of that type and name exists, in file order.
  TypeLangues LanguesDe(const std::string& AType, const std::string& ANom) const;
  const std::string* Ressource(const std::string& AType, const std::string& ANom, uint16_t ALangue) const;

private:
  std::string FVersion;
  std::vector<std::tuple<std::string, std::string, uint16_t>> FOrdre;
  std::map<std::tuple<std::string, std::string, uint16_t>, std::string> FRessources;
};
using THandleModuleRessources = std::shared_ptr<const TDonneesModuleRessources>;

// What a refresh needs from the network layer: a GET over HTTPS (True with status 200) and an
// MD5 digest in 32 upper-case hexadecimal digits. Installed by the layer that has them.
struct ITransportMiseAJourModule {
  virtual ~ITransportMiseAJourModule() = default;
  virtual bool Obtenir(const std::string& AUrl, const std::string& AAgentUtilisateur, std::string& ACorps) = 0;
  virtual std::string EmpreinteMd5(const std::string& AOctets) = 0;
};
void DefinirTransportMiseAJourModule(std::shared_ptr<ITransportMiseAJourModule> ATransport);

struct TypeModuleProgramme {
  std::string NomFichier;
  std::map<uint32_t, std::string> TableChaines;
  std::string Drc;
  THandleModuleRessources ModuleRessources;
};
using THandleModule = int32_t;

class TModulesProcessus : public TClasseNonInstanciable {
public:
  // The first module registered is the program's main module.
  static THandleModule Enregistrer(TypeModuleProgramme AModule);
  static std::vector<THandleModule> Liste();
  static TypeModuleProgramme Module(THandleModule AModule);
  static void DefinirModuleRessources(THandleModule AModule, THandleModuleRessources AModuleRessources);
  static void Vider();
};

class TModuleDeRessources : public TObjet {
public:
  explicit TModuleDeRessources(std::string ANomFichier, TCustomTraceur* ATraceur = nullptr)
      : FNomFichier(std::move(ANomFichier)), FTraceur(ATraceur) {}

  // Loads the file when no handle is held; with AAppelantProprietaire the caller keeps it and
  // the next call loads again. Nil when the file cannot be read or is malformed.
  THandleModuleRessources Handle(bool AAppelantProprietaire);
  void AttacherATousLesModules();
  // Refreshes the file from AUrlBase + its name. Only over HTTPS, and only a file whose
  // digest equals the one published beside it; otherwise the local file stays.
  bool MettreAJour(const std::string& AUrlBase);

private:
  std::string FNomFichier;
  TCustomTraceur* FTraceur;
  THandleModuleRessources FDernierHandle;
};

void DefinirVersionProgramme(const std::string& AVersion);
bool ChargerModuleDeRessources(TCustomTraceur* ATraceur);
inline bool ChargerModuleDeRessourcesStd() { return ChargerModuleDeRessources(nullptr); }

}  // namespace qv
