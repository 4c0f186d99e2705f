#include "model/records/AfficheurTrace.h"

#include <cstdio>

#include "core/base/Formater.h"

namespace qv {

std::string MessageResultatAvecDetails(IResultat* AResultat, bool AEnLigne) {
  if (!AResultat) return {};
  std::string LTexte = AResultat->GetMessage();
  const IResultats LDetails = AResultat->GetResultats();
  if (LDetails.empty()) return LTexte;
  if (AEnLigne) {
    LTexte += " (Détail : ";
    for (size_t I = 0; I < LDetails.size(); ++I) LTexte += (I ? " - " : "") + LDetails[I]->GetMessage();
    return LTexte + ")";
  }
  LTexte += "\r\n\r\nDétail :\r\n";
  for (const TRef<IResultat>& D : LDetails) LTexte += "\r\n" + D->GetMessage();
  return LTexte;
}

void TAfficheurTrace::Afficher(const std::string& ATitre, const std::string& ATexte, const std::string& ACle,
                               bool ASeulementSiModifie, uint8_t AOption) {
  if (FSuspension != 0) return;
  const auto LTrouve = FDerniersTextes.find(ACle);
  const bool LAvaitTexte = LTrouve != FDerniersTextes.end();
  if (ASeulementSiModifie && LAvaitTexte && LTrouve->second == ATexte) return;
  const std::string LPrecedent = LAvaitTexte ? LTrouve->second : std::string();
  FDerniersTextes[ACle] = ATexte;
  AfficherTrace(ATitre, ATexte, LPrecedent, AOption);
}

void TAfficheurTraceServeur::AfficherTrace(const std::string& ATitre, const std::string& ATexte, const std::string&,
                                           uint8_t) {
  const std::string LBloc = Formater(
      "=========================\r\n* %0:s\r\n-------------------------\r\n%1:s\r\n=========================\r\n",
      {ATitre, ATexte});
  std::fwrite(LBloc.data(), 1, LBloc.size(), stdout);
  std::fflush(stdout);
}

}  // namespace qv
