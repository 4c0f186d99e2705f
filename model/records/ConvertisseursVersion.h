// Converters of a base written by an older version: named objects that a table's own
// conversions fetch while it is read, converters run right after a given table class was
// read, and converters run once after the whole base was read, in registration order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/Liste.h"
#include "core/serialisation/Resultat.h"

namespace qv {

struct IConvertisseurPostLecture : IInterface {
  QV_INTERFACE("{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}");
  virtual TRef<IResultat> Executer() = 0;
};

struct IConvertisseurPostTable : IInterface {
  QV_INTERFACE("{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}");
  virtual TRef<IResultat> Executer(TClasse AXiClass) = 0;
};

struct ITranslateurCardinal : IInterface {
  QV_INTERFACE("{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}");
  virtual void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
  virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;
};

class TTranslateurCardinal : public TAvecInterfaces<TObjetInterfacable, ITranslateurCardinal> {
  QV_CLASSE(TTranslateurCardinal, TObjetInterfacable)
  // Owned by the dictionary of converters.
  TTranslateurCardinal() : TAvecInterfaces(false) {}
  // An old value already present raises.
  void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
  // 0 for the old value 0 or one without pair.
  uint32_t Translater(uint32_t AAncienneValeur) override;

private:
  std::unordered_map<uint32_t, uint32_t> FTranslations;
};

class TDictionnaireConvertisseurs : public TObjet {
public:
  TDictionnaireConvertisseurs() = default;
  ~TDictionnaireConvertisseurs() override;

  // Takes AConvertisseur; a name already present keeps its first object (the new one is freed).
  void AjouterConvertisseur(const std::string& ANom, TObjet* AConvertisseur);
  void AjouterConvertisseurPostTable(const std::string& ANom, TObjet* ATranslateur, std::initializer_list<TClasse> AExecuterApres);
  TObjet* Get(const std::string& ANom) const;
  bool ContainsKey(const std::string& ANom) const { return FDictionnaire.contains(ANom); }
  void Supprimer(const std::string& ANom);
  void AjouterTranslateurCardinal(const std::string& ANom);
  // An unregistered name raises EListError "Elément introuvable".
  void AjouterTranslation(const std::string& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
  uint32_t Translater(const std::string& ANom, uint32_t AAncienneValeur) const;

  TRef<IResultat> TraiterPostLecture();
  TRef<IResultat> TraiterPostTable(TClasse AXiClass);

private:
  TObjet* GetExistant(const std::string& ANom) const;
  // False when the name was taken (the object is then freed).
  bool Stocker(const std::string& ANom, TObjet* AObjet);

  std::unordered_map<std::string, std::unique_ptr<TObjet, TLibererObjet>> FDictionnaire;
  TypeListe<std::string> FListeConvertisseursPostLecture;
  // Objects of FDictionnaire, not owned here.
  std::unordered_map<TClasse, std::vector<TObjet*>> FConvertisseursPostTable;
};

}  // namespace qv
