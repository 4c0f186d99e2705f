// The courses of the planning: each article is one course placed, or to be placed, in the
// weekly grid over a set of weeks, with its parenthood, subject, ponderations, typology and
// placement state. Satellite tables and course relations point to its articles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/ImportExport.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "model/domains/Domaine.h"
#include "model/domains/Seance.h"

namespace qv {

class TParametresTemps;
class TXiContact;
class TXiCopieUtilisateur;
class TXiEleve;
class TXiMatiere;
class TXiPonderation;
class TXiResponsable;
class TXiRessource;
class TXiSite;
class TXiTypologieCours;

using TypeEnsembleParenteCours = TEnsembleDe<TypeParenteCours>;

struct TypeCours {
  uint32_t Ident = 0;
  TypeParenteCours ParenteCours = TypeParenteCours::CoursSimple;
  TypeEtatCours Etat = TypeEtatCours::APoser;
  TypeDomaine DomaineCours;      // the weeks while placed
  TypeDomaine DomainePotentiel;  // the weeks while not placed
  bool CoursMobile = false;
  TypeEnsembleCompactabilite Compactabilite;
  TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
  TypePlace Place = 0;  // the grid's number of places stands for no place
  TypeDureeEnPlace Duree = 0;
  int32_t NombreSemaines = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroPonderationAvantApport = 0;
  uint32_t NumeroPonderationApresApport = 0;
  uint32_t NumeroPonderationT2 = 0;
  uint32_t NumeroTypologie = 0;
  uint32_t NumeroRessourceEchec = 0;
  TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine;
  uint8_t Familles = 0;  // family marks 0 to 7, bit i for mark i
  TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
  uint32_t Proprietaire = 0;
  std::string Memo;
  uint32_t EffectifCours = 0;
  TypeModifiant Createur;
  TypeModifiant DernierModifiant;
  TDateTime DateModif = 0;
  uint32_t DerniereModif = 0;
  uint32_t NumeroSite = 0;
  TypePersistance Persistance = epBase;
  uint32_t NumeroCoursCopie = 0;
  TypeStatusExportationTorVeld StatusExportationTorVeld = STVL_ExporterNotation;
  bool RespecterPauses = false;
  bool AppelOblig = false;
  std::string Reference;
  bool CoEnseignement = false;
  std::string ReferenceExterne;
  friend bool operator==(const TypeCours&, const TypeCours&) = default;
};
QV_ENREGISTREMENT(TypeCours, Ident, ParenteCours, Etat, DomaineCours, DomainePotentiel, CoursMobile, Compactabilite,
                  Fractionnement, Place, Duree, NombreSemaines, NumeroMatiere, NumeroPonderationAvantApport,
                  NumeroPonderationApresApport, NumeroPonderationT2, NumeroTypologie, NumeroRessourceEchec, RaisonEchec,
                  Familles, Protection, Proprietaire, Memo, EffectifCours, Createur, DernierModifiant, DateModif,
                  DerniereModif, NumeroSite, Persistance, NumeroCoursCopie, StatusExportationTorVeld, RespecterPauses,
                  AppelOblig, Reference, CoEnseignement, ReferenceExterne)
QV_TABLE_QV_EXTERNE(qv::TypeCours)

class TXiCours_Base : public TXiTableQV<TypeCours> {
  QV_CLASSE(TXiCours_Base, TXiClientServeur_)
  TXiCours_Base(TParametresTemps* ATemps, TXiContact* AContacts, TXiCopieUtilisateur* ACopies, TXiEleve* AEleves,
                TXiMatiere* AMatieres, TXiPonderation* APonderations, TXiResponsable* AResponsables,
                TXiRessource* ARessources, TXiSite* ASites, TXiTypologieCours* ATypologies);

  std::vector<uint32_t> CoursDuCreateur(TypeGenreModifiant AGenre, uint32_t ANumero) const {
    return ListePar(8, 0, &TypeCours::Createur, TypeModifiant::Create(AGenre, ANumero));
  }
  std::vector<uint32_t> CoursDuDernierModifiant(TypeGenreModifiant AGenre, uint32_t ANumero) const {
    return ListePar(9, 0, &TypeCours::DernierModifiant, TypeModifiant::Create(AGenre, ANumero));
  }
  std::vector<uint32_t> CoursDuProprietaire(uint32_t N) const { return ListePar(5, 1, &TypeCours::Proprietaire, N); }
  std::vector<uint32_t> CoursCopiesDe(uint32_t N) const { return ListePar(10, 1, &TypeCours::NumeroCoursCopie, N); }
  std::vector<uint32_t> CoursDeLaMatiere(uint32_t N) const { return ListePar(2, 1, &TypeCours::NumeroMatiere, N); }
  std::vector<uint32_t> CoursDuSite(uint32_t N) const { return ListePar(15, 1, &TypeCours::NumeroSite, N); }

  TParametresTemps* ParametresTemps() const { return FTemps; }

protected:
  TParametresTemps* FTemps;            // not owned
  TXiPonderation* FPonderations;       // not owned
  TXiTypologieCours* FTypologies;      // not owned
};

class TXiCours : public TXiCours_Base {
  QV_CLASSE(TXiCours, TXiCours_Base)
  using TXiCours_Base::TXiCours_Base;

  void InitialiserArticle(TypeCours& ARecord) const override;

  // Imposed, always placed or placed.
  static bool EtatEstPlace(TypeEtatCours AEtat) {
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::TjsPose || AEtat == TypeEtatCours::Pose;
  }
  // The readers of one course answer false, 0 or empty for a missing course.
  bool EstImposeOuToujoursPose(uint32_t ANumero) const;
  bool EstPlace(uint32_t ANumero) const;
  bool EstCoursPere(uint32_t ANumero) const { return EstDeParente(ANumero, TypeParenteCours::CoursPere); }
  bool EstCoursFils(uint32_t ANumero) const { return EstDeParente(ANumero, TypeParenteCours::CoursFils); }
  bool EstCoursSimple(uint32_t ANumero) const { return EstDeParente(ANumero, TypeParenteCours::CoursSimple); }
  bool EstPersistantEnBase(uint32_t ANumero) const;
  bool EstSuperposable(uint32_t ANumero) const;
  bool EstFractionnable(uint32_t ANumero) const;
  bool EstCoEnseignement(uint32_t N) const { return ChampDe(N, &TypeCours::CoEnseignement); }
  int32_t NombreSemainesDuCours(uint32_t N) const { return ChampDe(N, &TypeCours::NombreSemaines); }
  TypePlace PlaceDuCours(uint32_t N) const { return ChampDe(N, &TypeCours::Place); }
  TypeDureeEnPlace DureeDuCours(uint32_t N) const { return ChampDe(N, &TypeCours::Duree); }
  uint32_t MatiereDuCours(uint32_t N) const { return ChampDe(N, &TypeCours::NumeroMatiere); }
  // DomaineCours when placed, else DomainePotentiel.
  TypeDomaine DomaineEffectif(uint32_t ANumero) const;
  // ASelecteur 0: DomaineCours, 1: DomainePotentiel, any other: empty.
  TypeDomaine DomaineDuCours(uint32_t ANumero, int ASelecteur) const;
  TypeIntervalPlaces IntervallePlacesDuCours(uint32_t ANumero) const;
  int32_t NombreLignesMemo(uint32_t ANumero) const;
  std::string MemoPourAffichage(uint32_t ANumero, int AMode, int ALigne, std::string_view ASeparateur) const;
  std::string MemoPourAffichageTronque(uint32_t ANumero, int AMode, int ALigne, std::string_view ASeparateur,
                                       bool& ATronque) const;
  // 0, 1 or 2: mobile, plus superposable; 0 for a missing course.
  int32_t CodeMobiliteFractionnement(uint32_t ANumero) const;
  // False for a missing course.
  bool SemainesPotentiellesSuffisantes(uint32_t ANumero) const;

  bool AuMoinsUnSuperposable(const std::vector<uint32_t>& ANumeros) const;
  // Ascending, without duplicates.
  std::vector<uint32_t> CoursPersistantsParmi(const std::vector<uint32_t>& ANumeros) const;
  std::vector<uint32_t> CoursPeres() const {
    return ListePar(4, 1, &TypeCours::ParenteCours, TypeParenteCours::CoursPere);
  }
  // For each kind of the set in ascending order, its courses in index order.
  std::vector<uint32_t> CoursDesParentes(TypeEnsembleParenteCours AParentes) const;
  int32_t NombreCoursDeParente(TypeParenteCours AParente) const;
  std::vector<uint32_t> CoursDeReference(const std::string& ATexte) const { return ListePar(6, 1, &TypeCours::Reference, ATexte); }
  bool ExisteReference(const std::string& ATexte) const { return NumeroPar(6, 1, &TypeCours::Reference, ATexte) != 0; }
  std::vector<uint32_t> CoursDeReferenceExterne(const std::string& ATexte) const {
    return ListePar(7, 1, &TypeCours::ReferenceExterne, ATexte);
  }
  bool ExisteReferenceExterne(const std::string& ATexte) const {
    return NumeroPar(7, 1, &TypeCours::ReferenceExterne, ATexte) != 0;
  }

  // Raised around operations that change many courses; the per-course check of the base
  // skips its work meanwhile.
  void DebuterTraitementGroupe() { ++FTraitementGroupe; }
  void TerminerTraitementGroupe() {
    if (FTraitementGroupe > 0) --FTraitementGroupe;
  }
  bool TraitementGroupeEnCours() const { return FTraitementGroupe != 0; }

private:
  bool EstDeParente(uint32_t ANumero, TypeParenteCours AParente) const;
  int32_t FTraitementGroupe = 0;
};

}  // namespace qv
