#include "model/basefiles/DebugZurUriz.h"

#include <fstream>

#include "core/base/LigneDeCommande.h"
#include "model/records/AfficheurTrace.h"

namespace qv {

namespace {

constexpr int32_t KGraviteErreurBase = 2;

}  // namespace

TDebugZurUriz::TDebugZurUriz(TRef<IJournalErreursBase> AJournal) : TAvecInterfaces(true), FJournal(std::move(AJournal)) {}

void TDebugZurUriz::SignalerErreur(TRef<IResultat> AResultat) {
  std::string LFichier;
  const bool LAvecFichier = TLigneDeCommande::ValeurParam("logerreurbase", LFichier) && !LFichier.empty();
  if (!AResultat || (!FJournal && !LAvecFichier)) return;
  const std::string LTexte = MessageResultatAvecDetails(AResultat.Get(), false);
  FDerniereErreur = LTexte;
  if (FJournal) FJournal->AjouterEntree("Erreur Base de données", LTexte, KGraviteErreurBase);
  if (!LAvecFichier) return;
  // A journal that cannot be written must not stop the base: the text is still kept above.
  std::ofstream LFlux(LFichier, std::ios::binary | std::ios::app);
  LFlux << LTexte << "\r\n";
}

std::string TDebugZurUriz::DerniereErreur() {
  std::string L = std::move(FDerniereErreur);
  FDerniereErreur.clear();
  return L;
}

}  // namespace qv
