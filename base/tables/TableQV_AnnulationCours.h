// The cancellations of a course on some of its weeks, with a copy of the course's teaching
// data at the time of the cancellation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "core/crypto/ChaineChiffree.h"
#include "model/domains/Domaine.h"
#include "model/domains/Seance.h"

namespace qv {

class TXiContact;
class TXiCopieUtilisateur;
class TXiCours;
class TXiEleve;
class TXiMatiere;
class TXiMotifAnnulation;
class TXiPonderation;
class TXiResponsable;
class TXiRessource;
class TXiSite;
class TXiTypologieCours;

struct TypeAnnulationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeDomaine DomaineAnnulation;
  TypePlace Place = 0;
  TypeDureeEnPlace Duree = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroTypologie = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderationAvantApport = 0;
  uint32_t NumeroPonderationApresApport = 0;
  uint32_t NumeroPonderationT2 = 0;
  uint32_t NumeroMotifAnnulation = 0;
  TDateTime DateAnnulation = 0;
  TypeModifiant Modifiant;
  std::string Commentaire;
  std::string Memo;
  bool CoEnseignement = false;
  std::string Reference;
  TypeChaineChiffree Identifiant;
  friend bool operator==(const TypeAnnulationCours&, const TypeAnnulationCours&) = default;
};
QV_ENREGISTREMENT(TypeAnnulationCours, Ident, NumeroCours, DomaineAnnulation, Place, Duree, NumeroMatiere, NumeroTypologie,
                  NumeroSite, NumeroPonderationAvantApport, NumeroPonderationApresApport, NumeroPonderationT2,
                  NumeroMotifAnnulation, DateAnnulation, Modifiant, Commentaire, Memo, CoEnseignement, Reference,
                  Identifiant)
QV_TABLE_QV_EXTERNE(qv::TypeAnnulationCours)

class TXiAnnulationCours_Base : public TXiTableQV<TypeAnnulationCours> {
  QV_CLASSE(TXiAnnulationCours_Base, TXiClientServeur_)
  TXiAnnulationCours_Base(TXiContact* AContacts, TXiCopieUtilisateur* ACopies, TXiCours* ACours, TXiEleve* AEleves,
                          TXiMatiere* AMatieres, TXiMotifAnnulation* AMotifs, TXiPonderation* APonderations,
                          TXiResponsable* AResponsables, TXiRessource* ARessources, TXiSite* ASites,
                          TXiTypologieCours* ATypologies);

  std::vector<uint32_t> AnnulationsDuModifiant(TypeGenreModifiant AGenre, uint32_t ANumero) const {
    return ListePar(2, 0, &TypeAnnulationCours::Modifiant, TypeModifiant::Create(AGenre, ANumero));
  }
  std::vector<uint32_t> AnnulationsDuCours(uint32_t N) const { return ListePar(3, 1, &TypeAnnulationCours::NumeroCours, N); }
  std::vector<uint32_t> AnnulationsDeLaMatiere(uint32_t N) const { return ListePar(4, 1, &TypeAnnulationCours::NumeroMatiere, N); }
  std::vector<uint32_t> AnnulationsDuMotif(uint32_t N) const {
    return ListePar(5, 1, &TypeAnnulationCours::NumeroMotifAnnulation, N);
  }
  TypeDomaine DomaineAnnulationDe(uint32_t N) const { return ChampDe(N, &TypeAnnulationCours::DomaineAnnulation); }
  TypePlace PlaceAnnulation(uint32_t N) const { return ChampDe(N, &TypeAnnulationCours::Place); }
  uint32_t MatiereAnnulation(uint32_t N) const { return ChampDe(N, &TypeAnnulationCours::NumeroMatiere); }
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
  QV_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base)
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;
};

}  // namespace qv
