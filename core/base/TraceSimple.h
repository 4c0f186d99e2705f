// Named traces bound to a file with an activation level. Every live trace is listed
// process-wide, so code anywhere can write to a trace, switch it or delete its file knowing
// only its name. A trace never disturbs its caller: every file error is swallowed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/Formater.h"
#include "core/base/Objet.h"

namespace qv {

class TTraceSimple : public TObjet {
public:
  TTraceSimple(std::string ANomTrace, std::string ANomFichier, bool ATraceDatee, uint32_t ANbNiveaux,
               bool ATracesDeControle);
  ~TTraceSimple() override;

  void Activer(int32_t ANiveau);
  void Desactiver();
  void Indenter() { FNiveauIndentation += 2; }
  void Desindenter() {
    if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
  }
  void Tracer(std::string_view ATrace, int32_t ANiveau = 1);
  void FormatterEtTracer(std::string_view AFormatTrace, std::initializer_list<TValeurFormat> AArgs, int32_t ANiveau = 1);
  void TracerSi(std::string_view ATrace, bool ACond, int32_t ANiveau = 1);
  void Effacer();

  // By name: nothing when no live trace has that name (exact, case-sensitive).
  static TTraceSimple* TrouverTrace(std::string_view ANomTrace);
  static void Tracer(std::string_view ANomTrace, std::string_view ATrace, int32_t ANiveau);
  static void FormatterEtTracer(std::string_view ANomTrace, std::string_view AFormatTrace,
                                std::initializer_list<TValeurFormat> AArgs, int32_t ANiveau);
  static void Activer(std::string_view ANomTrace, int32_t ANiveau);
  static void Effacer(std::string_view ANomTrace);

  const std::string& NomTrace() const { return FNomTrace; }
  int32_t NiveauActivation() const { return FNiveauActivation; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }
  uint32_t NbNiveaux() const { return FNbNiveaux; }

protected:
  virtual std::string GetNomFichierTrace() const { return FNomFichierTrace; }
  virtual void SurChangementActivation(int32_t AAncienNiveau, int32_t ANouveauNiveau);
  void EcrireLigne(std::string_view ATexte);

private:
  std::string FNomTrace;
  std::string FNomFichierTrace;
  uint32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
};

}  // namespace qv
