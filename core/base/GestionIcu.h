// String collation through ICU: comparers for a locale at three strengths, and the
// process-wide comparison hook through which every locale-aware comparison of the program
// passes once the loader has installed it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Comparaisons.h"
#include "core/base/Exceptions.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

// ICU's strength attribute: primary ignores case and accents, secondary ignores case only.
inline constexpr int32_t KForcePrimaire = 0;
inline constexpr int32_t KForceSecondaire = 1;
inline constexpr int32_t KForceIdentique = 15;

inline constexpr uint32_t LOCALE_INVARIANT = 127;

// The start-up check of the server stops with this text when ICU is not loaded.
inline constexpr std::string_view KMessageIcuNonChargee =
    "La bibliothèque ICU (International Components for Unicode) n'est pas chargée.";

// Both return a negative number, 0 or a positive number.
struct IComparateurChaines : IInterface {
  QV_INTERFACE("{5E0B7C21-9A43-4D8F-B6E2-3C71F48A0D95}");
  virtual int32_t Compare(std::string_view ALeft, std::string_view ARight) = 0;
  virtual int32_t ComparerTampons(std::string_view ATexte1, std::string_view ATexte2) = 0;
};

struct IGestionIcu : IInterface {
  QV_INTERFACE("{A7D4E912-3B6C-4F05-8E21-D95C0B7F3A48}");
  virtual bool EstChargee() = 0;
  virtual TRef<IComparateurChaines> CreerComparateurLCID(int32_t AOptions, uint32_t ALcid) = 0;
  virtual TRef<IComparateurChaines> CreerComparateur(int32_t AOptions, const std::string& ALocale) = 0;
};

// Raises the start-up error when ICU is absent or not loaded.
void ExigerIcuChargee(IGestionIcu* AGestionIcu);

// With the library option ComparaisonsParIcu on, opens the collators of the user's locale
// (read once, now) and of the root collation, and installs the comparison hook; the hook is
// removed when the loader is destroyed. When a collator cannot be opened ICU stays unloaded.
class TGestionIcu : public TAvecInterfaces<TObjetInterfacable, IGestionIcu> {
public:
  TGestionIcu();
  ~TGestionIcu() override;

  bool EstChargee() override { return FChargee; }
  TRef<IComparateurChaines> CreerComparateurLCID(int32_t AOptions, uint32_t ALcid) override;
  TRef<IComparateurChaines> CreerComparateur(int32_t AOptions, const std::string& ALocale) override;

private:
  bool FChargee = false;
  TRef<IIntercepteurCompareString> FIntercepteur;
};

}  // namespace qv
