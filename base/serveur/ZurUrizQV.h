// The stored planning base: binds a planning base to its base file and declares to the
// engine, in a fixed order, the block "PARAMBASE" with the stored forms of the fifteen
// parameter sets, then every stored table, then the notifications data. It also refreshes the
// computed properties before a write and derives the backup folders again before a save-as.
#pragma once

#include <cstdint>
#include <vector>

#include "model/basefiles/ZurUrizTrans.h"

namespace qv {

class TBaseXiQV;
class TZudDonneeNotification;
class TZudDonneeParametresBaseQV;
class TZudParametresBaseQV;

inline constexpr const char* KExtensionBaseQV = ".qvb";

class TZurUrizQV : public TZurUrizTrans {
public:
  // AListeFormatters nil: the planning's formatter classes.
  TZurUrizQV(int32_t ANumero, TBaseXiQV* ABaseXiQV, uint32_t AOptions, TypeApplicationZurUriz AApplication,
             TRef<IPersonnalisationZurUriz> APersonnalisation = nullptr,
             TRef<IListeZudFormatterClass> AListeFormatters = nullptr);
  ~TZurUrizQV() override;

  TBaseXiQV* BaseXiQV() const { return FBaseXiQV; }
  TZudDonneeParametresBaseQV* ZudDonneeParametres() const { return FZudDonneeParametres; }
  // The stored form of a set by its stored name ("CFG", "TPS" …); nil before the declaration.
  TZudParametresBaseQV* ZudParametres(const std::string& ANom) const;
  // What each declaration answered, in the order of DeclarationsZudQV: the stored table, or nil.
  const std::vector<TZudXi*>& ZudTables() const { return FZudTables; }
  TZudDonneeNotification* ZudDonneeNotification() const { return FZudDonneeNotification; }

protected:
  void DeclarerZudDonnees() override;
  void DeclarerZudDonneesParametres() override;
  void AvantEcriture(bool AVersFlux) override;

private:
  void SurEvenement(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement);

  TBaseXiQV* FBaseXiQV;
  TZudDonneeParametresBaseQV* FZudDonneeParametres = nullptr;  // owned by the base's blocks
  std::vector<TZudXi*> FZudTables;                             // owned by the base's blocks
  TZudDonneeNotification* FZudDonneeNotification = nullptr;    // owned by the base's blocks
};

}  // namespace qv
