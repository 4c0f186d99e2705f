// Lets the drawing code report what it draws, so that a developer can list every resource
// image, raw text and symbol-font character the screens and documents actually use.
// Recording happens only while the library option EspionStructureVexor is on.
#pragma once

#include <string>
#include <string_view>

#include "core/base/ClasseFinalisable.h"
#include "core/base/EnsembleTrie.h"

namespace qv {

class TDebuggerListeImage : public TClasseNonInstanciable {
public:
  enum TDebugType : uint8_t { dtSystChar, dtPng, dtTextBrut };

  static void TraceImgRessource(std::string_view AImgRes) { Enregistrer(dtPng, AImgRes); }
  static void TraceTexteBrut(std::string_view ATexte) { Enregistrer(dtTextBrut, ATexte); }
  static void TraceSystFontChar(std::string_view AChars) { Enregistrer(dtSystChar, AChars); }

  // What was recorded under a kind (empty when nothing was).
  static TypeEnsemble<std::string> Enregistres(TDebugType AType);
  static void Vider();

private:
  static void Enregistrer(TDebugType AType, std::string_view ATexte);
};

}  // namespace qv
