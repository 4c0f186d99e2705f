#include "core/base/TraceurAsync.h"

#include <algorithm>
#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view KMarqueUtf8 = "\xEF\xBB\xBF";

bool MemeJour(const TypeHorodatage& A, const TypeHorodatage& B) {
  return A.Annee == B.Annee && A.Mois == B.Mois && A.Jour == B.Jour;
}

std::string Ligne(const TypeDateEtTrace& A) {
  const TypeHorodatage& H = A.DateUtc;
  return Formater("%.2d:%.2d:%.2d.%.3dZ %s\r\n", {H.Heure, H.Minute, H.Seconde, H.Millisecondes, A.Trace});
}

}  // namespace

TThreadTraceurAsync::TThreadTraceurAsync(std::string ANomDossier, int32_t ANbFichiersMax, int32_t AAttenteMs)
    : FNomDossier(std::move(ANomDossier)), FNbFichiersMax(std::max(ANbFichiersMax, 1)), FAttenteMs(AAttenteMs) {
  if (FNomDossier.empty() || FNomDossier.back() != '/') FNomDossier += '/';
}

TThreadTraceurAsync::~TThreadTraceurAsync() {
  DemanderArret();
  Attendre();
}

void TThreadTraceurAsync::Demarrer() { FThread = std::thread([this] { Execute(); }); }

void TThreadTraceurAsync::AjouterTrace(const TypeHorodatage& ADateUtc, std::string ATrace) {
  std::lock_guard LVerrou(FSectionCritique);
  FDatesEtTraces.push_back({ADateUtc, std::move(ATrace)});
  LimiterFile();
}

// Under the lock. The oldest lines go first; their count is written with the next batch.
void TThreadTraceurAsync::LimiterFile() {
  while (FDatesEtTraces.size() > KNbTracesMaxEnAttente) {
    FDatesEtTraces.pop_front();
    ++FNbTracesPerdues;
  }
}

void TThreadTraceurAsync::DemanderArret() {
  {
    std::lock_guard LVerrou(FSectionCritique);
    FArretDemande = true;
  }
  FEvenementArretDemande.notify_all();
}

void TThreadTraceurAsync::Attendre() {
  if (FThread.joinable()) FThread.join();
}

std::string TThreadTraceurAsync::GetAvantDernierFichier() {
  std::lock_guard LVerrou(FSectionCritique);
  return FAvantDernierFichier;
}

void TThreadTraceurAsync::RemettreEnTete(std::vector<TypeDateEtTrace> ANonEcrits) {
  std::lock_guard LVerrou(FSectionCritique);
  FDatesEtTraces.insert(FDatesEtTraces.begin(), std::make_move_iterator(ANonEcrits.begin()),
                        std::make_move_iterator(ANonEcrits.end()));
  LimiterFile();
}

void TThreadTraceurAsync::Execute() {
  CreerDossiers(FNomDossier);
  for (;;) {
    std::vector<TypeDateEtTrace> LLot;
    bool LArret = false;
    {
      std::unique_lock LVerrou(FSectionCritique);
      FEvenementArretDemande.wait_for(LVerrou, std::chrono::milliseconds(FAttenteMs), [this] { return FArretDemande; });
      LArret = FArretDemande;
      if (FNbTracesPerdues > 0 && !FDatesEtTraces.empty()) {
        const TypeHorodatage LDate = FDatesEtTraces.front().DateUtc;
        LLot.push_back({LDate, Formater("%d traces perdues : file d'attente pleine.", {FNbTracesPerdues})});
        FNbTracesPerdues = 0;
      }
      LLot.insert(LLot.end(), std::make_move_iterator(FDatesEtTraces.begin()),
                  std::make_move_iterator(FDatesEtTraces.end()));
      FDatesEtTraces.clear();
    }
    if (!LLot.empty()) EcrireLot(LLot);
    if (LArret) break;
  }
  TObjet::Liberer(FFichier);
  FFichier = nullptr;
}

// One write per day present in the batch. A day that cannot be written goes back to the head
// of the queue with everything after it, for the next wake-up; the failure is reported once
// until a write succeeds again.
void TThreadTraceurAsync::EcrireLot(std::vector<TypeDateEtTrace>& ALot) {
  size_t LDebut = 0;
  while (LDebut < ALot.size()) {
    size_t LFin = LDebut + 1;
    while (LFin < ALot.size() && MemeJour(ALot[LFin].DateUtc, ALot[LDebut].DateUtc)) ++LFin;
    if (!EcrireJour(ALot, LDebut, LFin)) {
      if (!FEchecSignale)
        TraceDebugTexte(Formater("Écriture impossible dans le dossier de traces %s", {FNomDossier}));
      FEchecSignale = true;
      RemettreEnTete({std::make_move_iterator(ALot.begin() + static_cast<ptrdiff_t>(LDebut)),
                      std::make_move_iterator(ALot.end())});
      return;
    }
    FEchecSignale = false;
    LDebut = LFin;
  }
}

bool TThreadTraceurAsync::EcrireJour(const std::vector<TypeDateEtTrace>& ALot, size_t ADebut, size_t AFin) {
  const TypeHorodatage& H = ALot[ADebut].DateUtc;
  const std::string LNom = FNomDossier + Formater("%.4d-%.2d-%.2d.log", {H.Annee, H.Mois, H.Jour});
  std::string LTexte;
  for (size_t I = ADebut; I < AFin; ++I) LTexte += Ligne(ALot[I]);
  int64_t LTailleAvant = -1;
  try {
    if (LNom != FNomFichierOuvert) {
      TObjet::Liberer(FFichier);
      FFichier = nullptr;
      FNomFichierOuvert.clear();
      CreerDossiers(FNomDossier);
      Purger(LNom);
      const bool LExiste = fs::exists(LNom);
      FFichier = Creer<TFluxFichier>(LNom, TypeModeFluxFichier::OuvrirOuCreer);
      FNomFichierOuvert = LNom;
      FFichier->SetPosition(FFichier->Taille());
      if (!LExiste) FFichier->Ecrire(KMarqueUtf8.data(), static_cast<int64_t>(KMarqueUtf8.size()));
    }
    LTailleAvant = FFichier->Taille();
    FFichier->Ecrire(LTexte.data(), static_cast<int64_t>(LTexte.size()));
    return true;
  } catch (const std::exception&) {
    // A partial append is cut back so that the retry does not write half a line twice.
    try {
      if (FFichier && LTailleAvant >= 0) FFichier->SetTaille(LTailleAvant);
    } catch (const std::exception&) {
    }
    TObjet::Liberer(FFichier);
    FFichier = nullptr;
    FNomFichierOuvert.clear();
    return false;
  }
}

void TThreadTraceurAsync::Purger(const std::string& ANomFichier) {
  std::vector<std::string> LFichiers;
  std::error_code LErreur;
  for (fs::directory_iterator I(FNomDossier, LErreur), LFin; !LErreur && I != LFin; I.increment(LErreur)) {
    const std::string LChemin = I->path().string();
    if (I->path().extension() == ".log" && LChemin != ANomFichier) LFichiers.push_back(LChemin);
  }
  if (LFichiers.empty()) return;
  std::sort(LFichiers.begin(), LFichiers.end());
  {
    std::lock_guard LVerrou(FSectionCritique);
    FAvantDernierFichier = LFichiers.back();
  }
  const size_t LAGarder = static_cast<size_t>(FNbFichiersMax - 1);
  for (size_t I = 0; I + LAGarder < LFichiers.size(); ++I) fs::remove(LFichiers[I], LErreur);
}

TTraceurAsync::TTraceurAsync(const std::string& ANomDossier, int32_t ANbFichiersMax, int32_t AAttenteMs)
    : TObjetInterfacable(false), FThread(ANomDossier, ANbFichiersMax, AAttenteMs) {
  FThread.Demarrer();
}

TTraceurAsync::~TTraceurAsync() {
  FThread.DemanderArret();
  FThread.Attendre();
}

}  // namespace qv
