#include "model/basefiles/LectureZurUriz.h"

#include "core/base/Formater.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ResultatsFichierBase.h"

namespace qv {

using fichierbase::Erreur;

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

void TFournisseurFluxLecture::Preparer(IFichierZurUriz& AFichier) {
  TFlux* LFlux = ObtenirFlux();
  const bool LProprietaire = LFlux == nullptr;
  if (LProprietaire) LFlux = Creer<TFluxMemoire>();
  std::unique_ptr<TFichierReseau, TLibererObjet> LNouveau(Creer<TFichierReseau>(LFlux, LProprietaire));
  RemplirFlux(*LFlux, AFichier);
  LFlux->SetPosition(0);
  FAncien = AFichier.GetFichierReseau();
  FTemporaire = std::move(LNouveau);
  AFichier.SetFichierReseau(FTemporaire.get());
  FPrepare = true;
}

void TFournisseurFluxLecture::Terminer(IFichierZurUriz& AFichier) {
  if (!FPrepare) return;
  if (FAncien && FTemporaire) ApresLecture(FTemporaire->Flux(), *FAncien);
  AFichier.SetFichierReseau(FAncien);
  FAncien = nullptr;
  FTemporaire.reset();
  FPrepare = false;
}

void TFournisseurFluxLectureFichiersVerrouilles::RemplirFlux(TFlux& AFlux, IFichierZurUriz& AFichier) {
  TFichierReseau* LFichier = AFichier.GetFichierReseau();
  if (!LFichier)
    throw EExceptionLectureFichier(Erreur(Formater("Fichier %s non verrouillé", {AFichier.GetNomFichier()})));
  TFlux& LSource = LFichier->Flux();
  const int64_t LTaille = LSource.Taille();
  const int64_t LPosition = LSource.Position();
  LSource.SetPosition(0);
  const int64_t LCopie = CopierParTranches(LSource, AFlux, LTaille);
  LSource.SetPosition(LPosition);
  if (LCopie != LTaille) throw EExceptionLectureFichier();
}

void TFournisseurFluxLectureFichiersVerrouilles::ApresLecture(TFlux& ALu, TFichierReseau& AFichier) {
  try {
    TFlux& S = AFichier.Flux();
    if (ALu.Taille() < S.Taille()) S.SetTaille(ALu.Taille());
  } catch (const std::exception&) {
  }
}

void TFournisseurFluxLectureFluxAgglomere::RemplirFlux(TFlux& AFlux, IFichierZurUriz&) {
  TRef<IBinaryFormatter> LBinaire = Interroger<IBinaryFormatter>(&FSource);
  if (!LBinaire) throw EArgumentInvalide("Le formateur ne sait pas lire un flux");
  LBinaire->LireFlux(AFlux);
}

}  // namespace qv
