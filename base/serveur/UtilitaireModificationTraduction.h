// The base's translation changes applied to the texts of every language of the server: a
// default text that a base renames ("Salle" into "Local") is replaced where it stands as a
// whole word, keeping the case of each occurrence.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Progression.h"
#include "core/base/Traductions.h"

namespace qv {

class TBaseXiQV;

// AValeur with one change applied; unchanged when it does not hold AValeurDefaut (ignoring case).
std::string AppliquerModificationTraduction(const std::string& AValeur, const std::string& AValeurDefaut,
                                            const std::string& AValeurModifiee, bool AAvecRemplacement);
// The occurrences of AMot that stand as whole words (ignoring case) replaced by ARemplacement
// with the case of the occurrence: all capitals, a small first letter, or as given.
std::string RemplacerMotsEntiers(const std::string& ATexte, const std::string& AMot, const std::string& ARemplacement);

class TModificationTraductionQV {
public:
  // Every text of every language of the dictionary passed through the base's changes; the
  // progress, when given, is ended whatever happens.
  static void ModifierTraductions(TBaseXiQV& ABaseXiQV, IProgression* AProgression,
                                  IDictionnaireTraductions* ADictionnaire = nullptr);
};

// The callback the dictionary calls for each text of a language.
class TAppelModifierValeur : public TAvecInterfaces<TObjetInterfacable, IPersonnalisationTraductions> {
public:
  explicit TAppelModifierValeur(TBaseXiQV& ABaseXiQV) : TAvecInterfaces(true), FBaseXiQV(ABaseXiQV) {}
  void Personnaliser(std::string& AValeur, uint16_t AIdLangue) override { ModifierValeur(AValeur, AIdLangue); }
  // Every change of the language, then the marker "$R§" removed.
  void ModifierValeur(std::string& AValeur, uint16_t AIdLangue);

private:
  TBaseXiQV& FBaseXiQV;
};

}  // namespace qv
