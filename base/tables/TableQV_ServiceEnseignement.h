// Teaching services: the teaching of one subject under given options. The table also holds,
// in memory only, the state of the synchronisation between courses and teaching services:
// while sections are open the changed courses and services are collected, and they are
// processed together, on the outermost section's weeks, when the last section closes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/vocabulary/Notation.h"
#include "model/domains/Domaine.h"

namespace qv {

class TXiMatiere;

struct TypeServiceEnseignement {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  TypeOptionsServiceEnseignement OptionsService;
  friend bool operator==(const TypeServiceEnseignement&, const TypeServiceEnseignement&) = default;
};
QV_ENREGISTREMENT(TypeServiceEnseignement, Ident, NumeroMatiere, OptionsService)
QV_TABLE_QV_EXTERNE(qv::TypeServiceEnseignement)

struct TypeEtatSynchronisationCoursServiceEnseignement {
  uint32_t Compteur = 0;
  TypeDomaine Domaine;
  TypeEnsemble<uint32_t> ServicesAVerifier;
  TypeEnsemble<uint32_t> CoursASynchroniser;
  // The counter and both sets cleared; the domain kept.
  void Init() {
    Compteur = 0;
    ServicesAVerifier.Clear();
    CoursASynchroniser.Clear();
  }
};

class TXiServiceEnseignement_Base : public TXiTableQV<TypeServiceEnseignement> {
  QV_CLASSE(TXiServiceEnseignement_Base, TXiClientServeur_)
  explicit TXiServiceEnseignement_Base(TXiMatiere* AMatieres);

  std::vector<uint32_t> ServicesDeMatiere(uint32_t AMatiere) const;
  uint32_t MatiereDuService(uint32_t ANumero) const { return ChampDe(ANumero, &TypeServiceEnseignement::NumeroMatiere); }
};

class TXiServiceEnseignement : public TXiServiceEnseignement_Base {
  QV_CLASSE(TXiServiceEnseignement, TXiServiceEnseignement_Base)
  explicit TXiServiceEnseignement(TXiMatiere* AMatieres) : TXiServiceEnseignement_Base(AMatieres) { EtatSynchronisation.Init(); }

  void InitialiserArticle(TypeServiceEnseignement& ARecord) const override;

  void DebuterSynchronisation() { ++EtatSynchronisation.Compteur; }
  // A close without an open section leaves the counter at 0.
  void TerminerSynchronisation() {
    if (EtatSynchronisation.Compteur > 0) --EtatSynchronisation.Compteur;
  }
  bool SynchronisationEnCours() const { return EtatSynchronisation.Compteur != 0; }
  // Empty while a section is open.
  TypeDomaine DomaineSynchronisation() const {
    return SynchronisationEnCours() ? TypeDomaine() : EtatSynchronisation.Domaine;
  }
  // Only when no section is open: nested sections keep the outermost one's weeks.
  void AffecterDomaineSynchronisation(TypeDomaine ADomaine) {
    if (!SynchronisationEnCours()) EtatSynchronisation.Domaine = ADomaine;
  }
  void AjouterServicesAVerifier(std::span<const uint32_t> ANumeros) { Reunir(EtatSynchronisation.ServicesAVerifier, ANumeros); }
  void AjouterCoursASynchroniser(std::span<const uint32_t> ANumeros) { Reunir(EtatSynchronisation.CoursASynchroniser, ANumeros); }
  // Ascending.
  std::vector<uint32_t> ListeServicesAVerifier() const { return EtatSynchronisation.ServicesAVerifier.Items(); }
  std::vector<uint32_t> ListeCoursASynchroniser() const { return EtatSynchronisation.CoursASynchroniser.Items(); }
  void ViderSynchronisation() {
    EtatSynchronisation.ServicesAVerifier.Clear();
    EtatSynchronisation.CoursASynchroniser.Clear();
  }

private:
  static void Reunir(TypeEnsemble<uint32_t>& AEnsemble, std::span<const uint32_t> ANumeros) {
    for (uint32_t N : ANumeros) AEnsemble.Add(N);
  }
  TypeEtatSynchronisationCoursServiceEnseignement EtatSynchronisation;
};

}  // namespace qv
