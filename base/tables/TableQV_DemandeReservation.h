// Requests for a room for a course: each goes from waiting to validated, refused or
// cancelled, and its notification state tells whether the requester was told. The table
// stores the states; the services apply the transitions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/Horodatage.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Domaine.h"

namespace qv {

class TXiContact;
class TXiCopieUtilisateur;
class TXiCours;
class TXiEleve;
class TXiPeriode;
class TXiResponsable;
class TXiRessource;
class TXiSite;

struct TypeDemandeReservation {
  uint32_t Ident = 0;
  TypeModifiant Demandeur;
  TypeDomaine DomaineDemande;
  uint32_t NumeroSalleInitial = 0;
  TypeEtatRessourceDemande EtatSalleInitial = erd_InitialLibre;
  uint32_t Effectif = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  TDateTime DateDemande = 0;
  TypeEtatDemandeReservation EtatDemande = tdrDemandeAttente;
  TDateTime DateReponse = 0;
  TypeModifiant TraiteePar;
  uint32_t NumeroCours = 0;
  std::string CommentaireDemandeur;
  std::string MotifTransfert;
  uint32_t TransfererPar = 0;
  std::string CommentaireTraitement;
  TypeEtatNotifDemandeReservation EtatNotification = tdrNotifSans;
  friend bool operator==(const TypeDemandeReservation&, const TypeDemandeReservation&) = default;
};
QV_ENREGISTREMENT(TypeDemandeReservation, Ident, Demandeur, DomaineDemande, NumeroSalleInitial, EtatSalleInitial, Effectif,
                  NumeroSite, NumeroPeriodeCalendrier, DateDemande, EtatDemande, DateReponse, TraiteePar, NumeroCours,
                  CommentaireDemandeur, MotifTransfert, TransfererPar, CommentaireTraitement, EtatNotification)
QV_TABLE_QV_EXTERNE(qv::TypeDemandeReservation)

class TXiDemandeReservation_Base : public TXiTableQV<TypeDemandeReservation> {
  QV_CLASSE(TXiDemandeReservation_Base, TXiClientServeur_)
  TXiDemandeReservation_Base(TXiContact* AContacts, TXiCopieUtilisateur* ACopies, TXiCours* ACours, TXiEleve* AEleves,
                             TXiPeriode* APeriodes, TXiResponsable* AResponsables, TXiRessource* ARessources,
                             TXiSite* ASites);

  std::vector<uint32_t> DemandesDuDemandeur(TypeGenreModifiant AGenre, uint32_t ANumero) const {
    return ListePar(4, 0, &TypeDemandeReservation::Demandeur, TypeModifiant::Create(AGenre, ANumero));
  }
  std::vector<uint32_t> DemandesTraiteesPar(TypeGenreModifiant AGenre, uint32_t ANumero) const {
    return ListePar(5, 0, &TypeDemandeReservation::TraiteePar, TypeModifiant::Create(AGenre, ANumero));
  }
  std::vector<uint32_t> DemandesTransfereesPar(uint32_t ANumeroUtilisateur) const {
    return ListePar(6, 0, &TypeDemandeReservation::TransfererPar, ANumeroUtilisateur);
  }
  std::vector<uint32_t> DemandesDuCours(uint32_t ANumeroCours) const {
    return ListePar(1, 0, &TypeDemandeReservation::NumeroCours, ANumeroCours);
  }
};

class TXiDemandeReservation : public TXiDemandeReservation_Base {
  QV_CLASSE(TXiDemandeReservation, TXiDemandeReservation_Base)
  using TXiDemandeReservation_Base::TXiDemandeReservation_Base;
  // Waiting, dated now.
  void InitialiserArticle(TypeDemandeReservation& ARecord) const override;
};

}  // namespace qv
