#include "base/serveur/UtilitaireQV_Diagnostic.h"

namespace qv {

bool TDetailResourceParSemaineEtSymptome::Add(int32_t ASemaine, int32_t ASymptome, uint32_t ANumeroRessource,
                                              std::span<const uint32_t> AGenants) {
  if (ASemaine < KPremierCycle || ASemaine > KDernierCycle || ASymptome < 0 || ASymptome >= KNombreSymptomes) return false;
  std::unique_ptr<TCellule>& LCellule = FValeurs[static_cast<size_t>(ASemaine)][static_cast<size_t>(ASymptome)];
  if (!LCellule) LCellule = std::make_unique<TCellule>();
  (*LCellule)[ANumeroRessource].Add(AGenants);
  return true;
}

std::vector<TypeInfoHintDiagnostique> TDetailResourceParSemaineEtSymptome::GetInfoHintDiagnostique(
    const TypeDomaine& ADomaine, uint32_t ASymptomes, uint32_t ANumeroCoursGenant) const {
  std::vector<TypeInfoHintDiagnostique> LResultat;
  TCellule LTravail;
  for (int32_t S = 0; S < KNombreSymptomes; ++S) {
    if (((ASymptomes >> S) & 1) == 0) continue;
    LTravail.clear();
    for (int32_t W = KPremierCycle; W <= KDernierCycle; ++W) {
      if (!ADomaine.Contient(static_cast<uint8_t>(W))) continue;
      const std::unique_ptr<TCellule>& LCellule = FValeurs[static_cast<size_t>(W)][static_cast<size_t>(S)];
      if (!LCellule) continue;
      for (const auto& [LRessource, LGenants] : *LCellule) {
        if (ANumeroCoursGenant == 0)
          LTravail[LRessource].Add(LGenants);
        else if (LGenants.Contains(ANumeroCoursGenant))
          LTravail[LRessource].Add(ANumeroCoursGenant);
      }
    }
    for (const auto& [LRessource, LGenants] : LTravail)
      LResultat.push_back({static_cast<TypeSymptome>(S), LRessource, LGenants.Count()});
  }
  return LResultat;
}

std::unique_ptr<TDetailResourceParSemaineEtSymptome> ConstruireDetailDiagnostic(
    std::span<const TypeElementDiagnosticCours> AElements, const TypeDomaine& ADomaine) {
  auto LDetail = std::make_unique<TDetailResourceParSemaineEtSymptome>();
  for (const TypeElementDiagnosticCours& E : AElements) {
    const TypeDomaine LSemaines = E.Domaine * ADomaine;
    for (int32_t W = KPremierCycle; W <= KDernierCycle; ++W)
      if (LSemaines.Contient(static_cast<uint8_t>(W))) LDetail->Add(W, E.Symptome, E.NumeroRessourceConcernee(), E.Genants);
  }
  return LDetail;
}

}  // namespace qv
