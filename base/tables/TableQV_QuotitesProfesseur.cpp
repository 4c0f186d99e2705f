#include "base/tables/TableQV_QuotitesProfesseur.h"

#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_StatutProfesseur.h"

QV_TABLE_QV_INSTANCE(qv::TypeQuotitesProfesseur)

namespace qv {

using T = TypeQuotitesProfesseur;

TXiQuotitesProfesseur_Base::TXiQuotitesProfesseur_Base(TParametresConfiguration* AConfiguration,
                                                       TParametresStatutProfesseur* AStatutProfesseur,
                                                       TParametresTemps* ATemps, TXiRessource* ARessources)
    : FConfiguration(AConfiguration), FStatutProfesseur(AStatutProfesseur), FTemps(ATemps), FRessources(ARessources) {
  DeclarerIndex({IndexUnique<T>({"NumeroProfesseur"})});
  if (ARessources) DeclarerReferences({ReferenceParNumero("NumeroProfesseur", ARessources, false)});
}

TXiQuotitesProfesseur::TXiQuotitesProfesseur(TParametresConfiguration* AConfiguration,
                                             TParametresStatutProfesseur* AStatutProfesseur, TParametresTemps* ATemps,
                                             TXiRessource* ARessources, TXiStatutProfesseur* AStatuts)
    : TXiQuotitesProfesseur_Base(AConfiguration, AStatutProfesseur, ATemps, ARessources), FStatuts(AStatuts) {}

void TXiQuotitesProfesseur::QuotitesParDefaut(uint32_t ANumeroProfesseur, T& AQuotites) const {
  InitialiserArticle(AQuotites);
  AQuotites.NumeroProfesseur = ANumeroProfesseur;
  const int LSemaines = FTemps ? static_cast<int>(FTemps->GetNombreSemaines()) : 0;
  const TypeRessource* LProfesseur =
      ANumeroProfesseur != 0 && FRessources ? FRessources->ArticleDeNumero(ANumeroProfesseur, mlNil) : nullptr;

  if (FConfiguration && FConfiguration->GetCFAActive()) {
    TypeStatutProfesseur LStatut{};
    if (FStatuts) FStatuts->LireArticle(FStatuts->StatutParDefaut(), LStatut);
    TypeDuree V = LStatut.QuotiteAnnuelle;
    int N = LStatut.DomaineApplication.NombreCycles();
    TypeDomaine D = LStatut.DomaineApplication;
    if (LProfesseur && FStatuts) {
      // A status that does not exist reads as the status table's default article: its
      // domain applies, the default status's yearly value and count stay.
      const bool LStatutExiste = FStatuts->LireArticle(LProfesseur->NumeroStatut, LStatut);
      D = LStatut.DomaineApplication;
      if (LStatutExiste) {
        N = LStatut.DomaineApplication.NombreCycles();
        V = LProfesseur->QuotiteServiceProf;
      }
    }
    if (N == 0) N = std::min(LSemaines, KNombreSemainesMaxCFA);
    // No week to spread over: every week keeps 0 rather than an infinite value.
    if (N <= 0) return;
    DureeDepuisUnites(V, 1440, DureeEnUnites(V / N, 1440));
    AQuotites.Quotites.Remplir(V, D);
    return;
  }
  if (LSemaines <= 0) return;
  const TypeDuree V = LProfesseur ? LProfesseur->QuotiteServiceProf : 0;
  TypeDomaine D;
  D.AjouterIntervalle(1, static_cast<uint8_t>(std::min(LSemaines, KDernierCycle)));
  AQuotites.Quotites.Remplir(V / LSemaines, D);
}

}  // namespace qv
