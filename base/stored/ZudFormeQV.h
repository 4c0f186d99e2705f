// The description of a stored table of the planning base: its stored name, the version of
// the base from which it is stored, the stored classes by base version (older layouts
// chosen by "below version" thresholds in increasing order, then the current layout), the
// enciphered-records flag (or the one-number version from which it is set), and what its
// registration adds: an initial-rows manager and the converters of older bases. The
// instancier of a table is the description registered with the base being opened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/stored/ZudXiQV.h"
#include "core/base/Version.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

struct IGestionnaireArticlesInitiaux;

// An older layout: its class, for a base whose version is below Avant.
struct TypeCoucheAncienneZudQV {
  TypeVersion Avant;
  TClasseZudXi Classe;
};

// A converter registered under its fixed name ("C_Cvt…") when the base read is below Avant;
// run after the table of class ApresTable (post-table) or, nil, after the whole base.
struct TypeConvertisseurZudQV {
  std::string Nom;
  TypeVersion Avant;
  TObjet* (*Creer)(TZudXi& AZud);
  TClasse ApresTable = nullptr;
};

struct TypeDescriptionZudQV {
  std::string Nom;
  TClassXiCS ClasseTable = nullptr;
  // Empty: stored in every version.
  std::vector<uint32_t> ExisteDepuis;
  TClasseZudXi Courante = nullptr;
  std::vector<TypeCoucheAncienneZudQV> Anciennes;
  bool Chiffree = false;
  // Non-zero: enciphered from that major version on.
  uint32_t ChiffreeDepuis = 0;
  // The table's initial-rows manager, made with the planning base; nil when none.
  TRef<IGestionnaireArticlesInitiaux> (*CreerGestionnaire)(TBaseXiQV& ABase) = nullptr;
  std::vector<TypeConvertisseurZudQV> Convertisseurs;
};

// A description with its name, table class, version from which it is stored (empty: every
// version), current class and older layouts; the other members are set afterwards.
TypeDescriptionZudQV DescriptionZudQV(std::string ANom, TClassXiCS AClasseTable, std::vector<uint32_t> AExisteDepuis,
                                      TClasseZudXi ACourante, std::vector<TypeCoucheAncienneZudQV> AAnciennes = {});

// The stored class for a base of version AVersion: the first older layout whose threshold
// AVersion is below, else the current one.
TClasseZudXi ClasseZudSelonVersion(const TypeDescriptionZudQV& ADescription, const TypeVersion& AVersion);

// Registers the table with AZurUriz (TZurUriz::EnregistrerTable), then its initial-rows
// manager and its converters. The stored form, or nil when the base is older than the
// table or keeps it in memory only.
TZudXi* InstancierZudQV(TZurUriz& AZurUriz, const TypeDescriptionZudQV& ADescription, int32_t ATailleMoyenne,
                        bool ACacheServeurOptimise);

}  // namespace qv

// The instancier class of a stored table: Instancier registers the description that
// DESCRIPTION() returns.
#define QV_INSTANCIATEUR_ZUD_QV(NOM)                                                         \
  namespace qv {                                                                             \
  class NOM {                                                                                \
  public:                                                                                    \
    static const TypeDescriptionZudQV& Description();                                        \
    static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise) { \
      return InstancierZudQV(AZurUriz, Description(), ATailleMoyenne, ACacheServeurOptimise); \
    }                                                                                        \
  };                                                                                         \
  }
