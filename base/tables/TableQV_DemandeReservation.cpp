#include "base/tables/TableQV_DemandeReservation.h"

#include "base/tables/TableQV_Contact.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_Periode.h"
#include "base/tables/TableQV_Responsable.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_Site.h"

QV_TABLE_QV_INSTANCE(qv::TypeDemandeReservation)

namespace qv {

using T = TypeDemandeReservation;

TXiDemandeReservation_Base::TXiDemandeReservation_Base(TXiContact*, TXiCopieUtilisateur* ACopies, TXiCours* ACours,
                                                       TXiEleve*, TXiPeriode* APeriodes, TXiResponsable*,
                                                       TXiRessource* ARessources, TXiSite* ASites) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroCours"}), IndexNonUnique<T>({"NumeroSalleInitial"}),
                 IndexNonUnique<T>({"EtatNotification"}), IndexNonUnique<T>({"Demandeur.Genre", "Demandeur.Numero"}),
                 IndexNonUnique<T>({"TraiteePar.Genre", "TraiteePar.Numero"}), IndexNonUnique<T>({"TransfererPar"}),
                 IndexNonUnique<T>({"NumeroPeriodeCalendrier"}), IndexNonUnique<T>({"NumeroSite"})});
  std::vector<TypeDeclReference> L;
  const std::pair<const char*, TXiClientServeur_*> KReferences[] = {{"TransfererPar", ACopies},
                                                                    {"NumeroCours", ACours},
                                                                    {"NumeroPeriodeCalendrier", APeriodes},
                                                                    {"NumeroSalleInitial", ARessources},
                                                                    {"NumeroSite", ASites}};
  for (const auto& [C, X] : KReferences)
    if (X) L.push_back(ReferenceParNumero(C, X, true));
  L.push_back(ReferenceParGenre<TypeGenreModifiant>("Demandeur.Numero", "Demandeur.Genre", true));
  L.push_back(ReferenceParGenre<TypeGenreModifiant>("TraiteePar.Numero", "TraiteePar.Genre", true));
  DeclarerReferences(std::move(L));
}

void TXiDemandeReservation::InitialiserArticle(T& ARecord) const {
  TXiDemandeReservation_Base::InitialiserArticle(ARecord);
  ARecord.EtatDemande = tdrDemandeAttente;
  ARecord.DateDemande = Maintenant();
}

}  // namespace qv
