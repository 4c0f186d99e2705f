// The translation dictionary: every resource text in every language of the resource module,
// found by key or by (module, identifier), and given in the language the calling thread
// prefers. French (0x000C), the development language, is always present and the fallback.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Formater.h"
#include "core/base/Langues.h"
#include "core/base/ModuleDeRessources.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IPersonnalisationTraductions : IInterface {
  QV_INTERFACE("{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
  virtual void Personnaliser(std::string& ATraduction, uint16_t AIdLangue) = 0;
};

struct IDictionnaireTraductions : IInterface {
  QV_INTERFACE("{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
  virtual TypeLangues Langues() = 0;
  virtual TypeLangues LanguesEvaluees() = 0;
  virtual std::string TraductionDeCle(const std::string& ACle) = 0;
  virtual std::string TraductionDeRessource(THandleModule AModule, uint32_t AIdRessource) = 0;
  virtual void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation, uint16_t AIdLangue) = 0;
  virtual bool EstCharge() = 0;
};

class TChaineMultilingue {
public:
  explicit TChaineMultilingue(size_t ANbLangues)
      : FTraductions(ANbLangues), FDefinies(ANbLangues), FTraductionsInit(ANbLangues), FPersonnalisees(ANbLangues) {}

  bool GetTraductionDeLangue(size_t AIndiceLangue, std::string& AValeur) const;
  void SetTraductionDeLangue(size_t AIndiceLangue, std::string AValeur);
  std::string GetTraduction(const TypeLangues& ALangues, size_t AIndiceLangueParDefaut, bool AAjouterPrefixe) const;
  static TypeLangues LanguesEvaluees(const TypeLangues& ALangues, size_t AIndiceLangueParDefaut);
  bool Referencer() { return !std::exchange(FDejaReferencee, true); }
  void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation, size_t AIndiceLangue, uint16_t AIdLangue);

  std::string FPrefixe;

private:
  std::vector<std::string> FTraductions;
  std::vector<bool> FDefinies;
  std::vector<std::string> FTraductionsInit;
  std::vector<bool> FPersonnalisees;
  bool FDejaReferencee = false;
};

class TDictionnaireTraductions : public TAvecInterfaces<TObjetInterfacable, IDictionnaireTraductions> {
public:
  // Reads every language of the main module's resource module; raises "Installation
  // incorrecte : impossible de charger le module de ressources." without one, and "La clé de
  // traduction %s est en doublon." when a DRC text binds a name twice.
  explicit TDictionnaireTraductions(const std::string& ANomFichierDrcACharger = {});

  TypeLangues Langues() override;
  TypeLangues LanguesEvaluees() override;
  std::string TraductionDeCle(const std::string& ACle) override;
  std::string TraductionDeRessource(THandleModule AModule, uint32_t AIdRessource) override;
  void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation, uint16_t AIdLangue) override;
  bool EstCharge() override;

private:
  TChaineMultilingue& ChaineDeCle(const std::string& ACle);
  void LireChaines(const std::string& ATexte, size_t AIndiceLangue);
  void LierDrc(const std::string& ADrc, THandleModule AModule);

  std::mutex FSectionCritique;
  TypeLangues FLangues;
  bool FLangueDevAjoutee = false;
  size_t FIndiceLangueParDefaut = 0;
  std::map<std::string, std::unique_ptr<TChaineMultilingue>> FDictParCle;
  std::map<std::pair<THandleModule, uint32_t>, TChaineMultilingue*> FDictParModuleEtIdRessource;
  bool FAjouterPrefixe = false;
};

class TSingletonDictionnaireTraductions : public TClasseFinalisable {
public:
  // Created at the first call on the main thread; nil before, and for good when creation failed.
  static TRef<IDictionnaireTraductions> GetDictionnaire();
  static void SetNomFichierDrcACharger(const std::string& ANom);
  static void DefinirThreadPrincipal();
  static void Finaliser();
};

// The text of a resource identifier: translated when the dictionary exists, else the
// module's own string table.
std::string ChargerChaineRessource(THandleModule AModule, uint32_t AIdRessource);
void PersonnaliserTraductionsGlobales(IPersonnalisationTraductions* APersonnalisation, uint16_t AIdLangue);
// The start-up check: raises the installation error when the translations are not loaded.
void VerifierTraductionsChargees();
// Loads the resource module once (failures leave none) and gives the one attached to the
// module of that file name.
THandleModuleRessources LoadResourceModuleModifiee(const std::string& ANomModule);
// The untranslated text of an identifier: the first module whose own table has it.
std::string LoadStrModifiee(uint32_t AIdent);
std::string FmtLoadStrModifiee(uint32_t AIdent, std::initializer_list<TValeurFormat> AArguments);

}  // namespace qv
