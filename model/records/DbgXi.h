// Debugging aids of the tables: the content of articles as texts for an evaluation window
// or a trace, and checks of one number's slot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/records/CustomXi.h"

namespace qv {

class TDbgXi {
public:
  // Per number: its decimal text, then the record's values (or the missing-article texts);
  // stops at the first error.
  static std::vector<std::vector<std::string>> ContenusArticles(const TCustomXi& AXi, TypeNumeros ANumeros);
  // Field names, each followed by ";" (";" and "\" inside a name escaped by "\").
  static std::string EvaluationNomsChamps(const TCustomXi& AXi);
  // The articles at ranks APremier .. APremier + ANombre - 1 of an index (nil: number order),
  // one line each, joined the same way.
  static std::string EvaluationIndex(TCustomXi& AXi, TIndexXi* AIndex, int32_t APremier, int32_t ANombre);
  static std::string TestNumeroArticle(const TCustomXi& AXi, uint32_t ANumero);
  static const void* DebugGetPtrContenuArticle_(const TCustomXi* AXi, uint32_t ANumero, std::vector<std::string>& ALignes);
  static void TracerContenuTable(const TCustomXi& AXi, std::vector<std::string>& ALignes,
                                 const std::function<std::string(const void*)>& ATexte);
};

}  // namespace qv
