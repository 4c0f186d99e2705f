#include "core/base/TraceSimple.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/base/FluxFichier.h"
#include "core/base/Horodatage.h"

namespace qv {

namespace {

// The live traces in creation order; at exit the traces still alive are freed.
struct TListeTraces {
  std::vector<TTraceSimple*> Traces;
  ~TListeTraces() {
    while (!Traces.empty()) TObjet::Liberer(Traces.back());
  }
};

TListeTraces& ListeTraces() {
  static TListeTraces LListe;
  return LListe;
}

}  // namespace

TTraceSimple::TTraceSimple(std::string ANomTrace, std::string ANomFichier, bool ATraceDatee, uint32_t ANbNiveaux,
                           bool ATracesDeControle)
    : FNomTrace(std::move(ANomTrace)),
      FNomFichierTrace(std::move(ANomFichier)),
      FNbNiveaux(ANbNiveaux),
      FTraceDatee(ATraceDatee),
      FTracesControle(ATracesDeControle) {
  ListeTraces().Traces.push_back(this);
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  auto& LTraces = ListeTraces().Traces;
  LTraces.erase(std::remove(LTraces.begin(), LTraces.end(), this), LTraces.end());
}

void TTraceSimple::Activer(int32_t ANiveau) {
  const int32_t LAncien = FNiveauActivation;
  FNiveauActivation = ANiveau;
  SurChangementActivation(LAncien, ANiveau);
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation == 0) return;
  if (FTracesControle && FNiveauActivation >= 1) EcrireLigne("Trace désactivée.");
  FNiveauActivation = 0;
}

void TTraceSimple::SurChangementActivation(int32_t AAncienNiveau, int32_t ANouveauNiveau) {
  if (!FTracesControle || AAncienNiveau == ANouveauNiveau) return;
  if (ANouveauNiveau <= 0)
    EcrireLigne("Trace désactivée.");
  else
    EcrireLigne(Formater("Trace activée (%d).", {ANouveauNiveau}));
}

void TTraceSimple::Tracer(std::string_view ATrace, int32_t ANiveau) {
  if (FNiveauActivation >= ANiveau) EcrireLigne(ATrace);
}

void TTraceSimple::FormatterEtTracer(std::string_view AFormatTrace, std::initializer_list<TValeurFormat> AArgs,
                                     int32_t ANiveau) {
  if (FNiveauActivation >= ANiveau) EcrireLigne(Formater(AFormatTrace, AArgs));
}

void TTraceSimple::TracerSi(std::string_view ATrace, bool ACond, int32_t ANiveau) {
  if (ACond) Tracer(ATrace, ANiveau);
}

void TTraceSimple::Effacer() {
  std::error_code LErreur;
  std::filesystem::remove(GetNomFichierTrace(), LErreur);
}

void TTraceSimple::EcrireLigne(std::string_view ATexte) {
  try {
    const std::string LNom = GetNomFichierTrace();
    if (!CreerDossiers(std::filesystem::path(LNom).parent_path().string())) return;
    TFluxFichier LFichier(LNom, TypeModeFluxFichier::OuvrirOuCreer);
    LFichier.SetPosition(LFichier.Taille());
    const std::string LIndentation(static_cast<size_t>(std::max(FNiveauIndentation, 0)), ' ');
    std::string LLigne;
    if (FTraceDatee) {
      const TypeHorodatage H = MaintenantLocal();
      LLigne = Formater("%.2d/%.2d/%.4d %.2d:%.2d:%.2d:%.3d : %s%s\r\n",
                        {H.Jour, H.Mois, H.Annee, H.Heure, H.Minute, H.Seconde, H.Millisecondes, LIndentation, ATexte});
    } else {
      LLigne = LIndentation + std::string(ATexte) + "\r\n";
    }
    LFichier.Ecrire(LLigne.data(), static_cast<int64_t>(LLigne.size()));
  } catch (...) {
  }
}

TTraceSimple* TTraceSimple::TrouverTrace(std::string_view ANomTrace) {
  for (TTraceSimple* T : ListeTraces().Traces)
    if (T->FNomTrace == ANomTrace) return T;
  return nullptr;
}

void TTraceSimple::Tracer(std::string_view ANomTrace, std::string_view ATrace, int32_t ANiveau) {
  if (TTraceSimple* T = TrouverTrace(ANomTrace)) T->Tracer(ATrace, ANiveau);
}

void TTraceSimple::FormatterEtTracer(std::string_view ANomTrace, std::string_view AFormatTrace,
                                     std::initializer_list<TValeurFormat> AArgs, int32_t ANiveau) {
  if (TTraceSimple* T = TrouverTrace(ANomTrace)) T->FormatterEtTracer(AFormatTrace, AArgs, ANiveau);
}

void TTraceSimple::Activer(std::string_view ANomTrace, int32_t ANiveau) {
  if (TTraceSimple* T = TrouverTrace(ANomTrace)) T->Activer(ANiveau);
}

void TTraceSimple::Effacer(std::string_view ANomTrace) {
  if (TTraceSimple* T = TrouverTrace(ANomTrace)) T->Effacer();
}

}  // namespace qv
