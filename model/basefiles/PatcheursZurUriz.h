// Corrective procedures run on a base right after it is read: each one names the products,
// the range of base-file versions and the circumstances it is meant for, and what they
// report comes back as one result under the reading's result.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Ensemble.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/Version.h"
#include "core/serialisation/Resultat.h"
#include "model/records/XiClientServeur.h"

namespace qv {

class TBaseXi;

QV_ENUMERATION(TypeOptionApplicationPatch, OAP_SurConversionBase, OAP_DebugSeulement)
using TypeOptionsApplicationPatch = TEnsemble<TypeOptionApplicationPatch, OAP_DebugSeulement>;

// The body of a patcher; it reaches the base through the list that declared it.
using TypeProcedurePatch = std::function<void()>;

struct TypePatcheur {
  TypeProduitsVexorSystemes Produits;
  TypeVersion VersionMin;
  // First version no longer concerned.
  TypeVersion VersionMax;
  TypeOptionsApplicationPatch Options;
  TypeProcedurePatch FctPatch;
};

// Lets a patch procedure group the articles it changed under the message of the change.
class TRapportPatcheur : public TObjet {
public:
  struct TEntreeLog {
    std::string MessagePublic;
    std::string MessageDebug;
    friend auto operator<=>(const TEntreeLog&, const TEntreeLog&) = default;
  };
  struct TInfoLog {
    TClassXiCS ClasseXi = nullptr;
    std::vector<uint32_t> Idents;
  };

  void Ajouter(const TEntreeLog& AEntree, TClassXiCS AClasseXi, uint32_t AIdent);
  const std::map<TEntreeLog, TInfoLog>& Dict() const { return FDict; }

private:
  std::map<TEntreeLog, TInfoLog> FDict;
};

struct IListePatcheursZurUriz : IInterface {
  QV_INTERFACE("{BD5E26DF-2A99-4072-BA44-994F44BDC297}");
  // Nil when no patcher reported anything.
  virtual TRef<IResultat> Appliquer(bool AConversion) = 0;
};

// A product's list derives from it and declares its patchers in DeclarerPatcheurs, which
// runs as soon as the list is created.
class TListePatcheursZurUriz : public TAvecInterfaces<TObjetInterfacable, IListePatcheursZurUriz> {
public:
  // AReglage: a byte setting of the loaded base; ALectureFlux: the base is rebuilt from its flows.
  TListePatcheursZurUriz(TBaseXi* ABaseXi, TypeVersion AVersionLue, uint8_t AProduit, uint8_t AReglage,
                         uint8_t ALectureFlux);
  ~TListePatcheursZurUriz() override;
  void AfterConstruction() override;

  // The patchers run in declaration order; an exception of one ends the run.
  TRef<IResultat> Appliquer(bool AConversion) override;

  virtual void AffecterBase(TBaseXi* ABaseXi) { FBaseXi = ABaseXi; }

protected:
  virtual void DeclarerPatcheurs() = 0;
  void AjouterPatcheur(TypeProduitsVexorSystemes AProduits, TypeVersion AVersionMin, TypeVersion AVersionMax,
                       TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFctPatch);
  // A patcher for every version of the base file.
  void AjouterPatcheur(TypeProduitsVexorSystemes AProduits, TypeOptionsApplicationPatch AOptions,
                       TypeProcedurePatch AFctPatch);

  TBaseXi* FBaseXi = nullptr;
  std::vector<TypePatcheur> FPatcheurs;
  TypeVersion FVersionLue;
  uint8_t FProduit;
  uint8_t FReglage;
  uint8_t FLectureFlux;
  TRef<IResultat> FResultat;
  TRapportPatcheur* FRapport = nullptr;
  std::array<int32_t, 2> FCompteurs{};

private:
  bool DoitAppliquer(const TypePatcheur& APatcheur, bool AConversion) const;
};

// What the reading adds to its result: the answer of the list, under "PATCHS CORRECTIFS",
// the conversion flag set when the structure version is older than the product's.
void AppliquerPatcheurs(IListePatcheursZurUriz* AListe, const TypeVersion& AVersionBase,
                        const TypeVersion& AVersionProduit, TRef<IResultat>& AResultat);

}  // namespace qv
