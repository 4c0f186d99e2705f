#include "placement/product/SourcesEnAttente.h"

#include <algorithm>
#include <typeindex>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_RelationParenteCours.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "base/tables/TableQV_Ressource.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

TSourcesPlacementEnAttente& SourcesEnAttente(TBaseXiQV& ABaseXi) {
  TObjet* L = nullptr;
  if (ABaseXi.ObjetsParClasse().TryGet_(typeid(TSourcesPlacementEnAttente), L))
    return *static_cast<TSourcesPlacementEnAttente*>(L);
  auto* LNouveau = Creer<TSourcesPlacementEnAttente>();
  ABaseXi.EnregistrerObjet(typeid(TSourcesPlacementEnAttente), LNouveau, true);
  return *LNouveau;
}

std::vector<uint32_t> MembresDuGroupe(TBaseXiQV& ABaseXi, uint32_t AGroupe) {
  std::vector<uint32_t> R;
  for (const auto& [G, M] : SourcesEnAttente(ABaseXi).RelationsRessources)
    if (G == AGroupe) R.push_back(M);
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

bool GroupeAvecMembres(TBaseXiQV& ABaseXi, uint32_t ARessource) {
  const TypeRessource* R = ABaseXi.Table<TXiRessource>()->ArticleDeNumero(ARessource, mlNil);
  return R && R->Genre == Groupe && !MembresDuGroupe(ABaseXi, ARessource).empty();
}

uint32_t SalleAssociee(TBaseXiQV& ABaseXi, uint32_t ASalle) {
  const TXiRessource& T = *ABaseXi.Table<TXiRessource>();
  auto EstSalle = [&](uint32_t N) {
    const TypeRessource* R = T.ArticleDeNumero(N, mlNil);
    return R && R->Genre == Salle;
  };
  if (!EstSalle(ASalle)) return 0;
  for (const auto& [A, B] : SourcesEnAttente(ABaseXi).RelationsRessources) {
    if (A == ASalle && EstSalle(B)) return B;
    if (B == ASalle && EstSalle(A)) return A;
  }
  return 0;
}

std::vector<int32_t> DisponibilitesRessourceSurDomaine(TBaseXiQV& ABaseXi, uint32_t ARessource, const TypeDomaine& ADomaine) {
  std::vector<int32_t> R;
  const auto& L = SourcesEnAttente(ABaseXi).DisponibilitesRessources;
  for (size_t I = 0; I < L.size(); ++I)
    if (L[I].NumeroRessource == ARessource && !L[I].DomaineDisponibilite.EstDisjoint(ADomaine))
      R.push_back(static_cast<int32_t>(I));
  return R;
}

bool CoursHorsDroitsUtilisateurConnecte(TBaseXiQV& ABaseXi, uint32_t ACours) {
  return SourcesEnAttente(ABaseXi).CoursHorsDroits.contains(ACours);
}

uint32_t MatiereCoursRattache(TBaseXiQV& ABaseXi, uint32_t ACours) {
  const TXiCours& T = *ABaseXi.Table<TXiCours>();
  if (!T.Existe(ACours)) return 0;
  for (const auto& [C, R] : SourcesEnAttente(ABaseXi).CoursRattaches)
    if (C == ACours) return T.MatiereDuCours(R);
  return 0;
}

uint32_t ClasseDeRessource(TBaseXiQV& ABaseXi, uint32_t ARessource) {
  const TypeRessource* R = ABaseXi.Table<TXiRessource>()->ArticleDeNumero(ARessource, mlNil);
  if (!R || (R->Genre != TD && R->Genre != Option)) return ARessource;
  const uint32_t LPartition = ABaseXi.Table<TXiRelationRessourcePartition>()->PartitionDeLaRessource(ARessource);
  const uint32_t LClasse = LPartition ? ABaseXi.Table<TXiPartition>()->ClasseDeLaPartition(LPartition) : 0;
  return LClasse ? LClasse : ARessource;
}

std::vector<uint32_t> EnsembleTDEtOptionsDeClasse(TBaseXiQV& ABaseXi, uint32_t AClasse) {
  std::vector<uint32_t> R;
  const TXiRessource& T = *ABaseXi.Table<TXiRessource>();
  const TypeRessource* C = T.ArticleDeNumero(AClasse, mlNil);
  if (!C || C->Genre != TypeGenreRessource::Classe) return R;
  for (uint32_t P : ABaseXi.Table<TXiPartition>()->ListeParClasse(AClasse))
    for (uint32_t X : ABaseXi.Table<TXiRelationRessourcePartition>()->RessourcesDeLaPartition(P)) {
      const TypeRessource* L = T.ArticleDeNumero(X, mlNil);
      if (L && (L->Genre == TD || L->Genre == Option)) R.push_back(X);
    }
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

uint32_t NumeroCoursPere(TBaseXiQV& ABaseXi, uint32_t ACours) {
  if (!ABaseXi.Table<TXiCours>()->EstCoursFils(ACours)) return ACours;
  const uint32_t P = ABaseXi.Table<TXiRelationParenteCours>()->CoursPere(ACours);
  return P ? P : ACours;
}

TypeDomaine DomainePotentielRessources(TBaseXiQV& ABaseXi, uint32_t ACours) {
  const TXiCours& T = *ABaseXi.Table<TXiCours>();
  const TypeCours* C = T.ArticleDeNumero(ACours, mlNil);
  if (!C) return {};
  if (C->ParenteCours == TypeParenteCours::CoursFils && C->CoursMobile) {
    const TypeCours* P = T.ArticleDeNumero(NumeroCoursPere(ABaseXi, ACours), mlNil);
    if (P) return P->DomainePotentiel;
  }
  return C->DomainePotentiel;
}

TypeDomaine DomaineLienJours(TBaseXiQV& ABaseXi, const std::vector<TypeIntervalDateTime>& AIntervalles, int32_t AJour1,
                             int32_t AJour2) {
  TParametresTemps& T = *ABaseXi.FParametresTemps;
  auto Dedans = [&](TDateTime ADate) {
    return std::any_of(AIntervalles.begin(), AIntervalles.end(), [&](const TypeIntervalDateTime& I) { return I.Contient(ADate); });
  };
  TypeDomaine R;
  const int32_t N = std::min<int32_t>(T.GetNombreSemaines(), KDernierCycle);
  for (int32_t S = 1; S <= N; ++S)
    if (Dedans(T.DateDuJourEtDeLaSemaine(AJour1, S)) && Dedans(T.DateDuJourEtDeLaSemaine(AJour2, S)))
      R.AjouterCycle(static_cast<uint8_t>(S));
  return R;
}

namespace {

// The part links of the base only: no link through the students.
class TLiensPlacementManuels : public TAvecInterfaces<TObjetInterfacable, ILiensPlacement> {
public:
  explicit TLiensPlacementManuels(TBaseXiQV& ABaseXi) : TAvecInterfaces(true), FBaseXi(ABaseXi) {}

  bool LienManuel(uint32_t A, uint32_t B) override { return FBaseXi.Table<TXiLiensPartie>()->SontLiees(A, B); }
  bool ElevesEnCommunAuxDates(uint32_t, int32_t, int32_t, uint32_t, int32_t, int32_t) override { return false; }

  std::vector<TypeRessourceConcernee> RessourcesConcernees(uint32_t ARessource, int32_t AFlags) override {
    std::vector<TypeRessourceConcernee> R;
    const TypeRessource* L = FBaseXi.Table<TXiRessource>()->ArticleDeNumero(ARessource, mlNil);
    if (!L) return R;
    const std::vector<TypeIntervalDateTime> Y = FBaseXi.FParametresTemps->IntervallesAnnee();
    auto Ajouter = [&](uint32_t N) { R.push_back({N, Y}); };
    auto Liens = [&](uint32_t N, bool ADansDiplome) {
      for (uint32_t X : LiesA(N))
        if ((ClasseDeRessource(FBaseXi, X) == ClasseDeRessource(FBaseXi, N)) == ADansDiplome) Ajouter(X);
    };
    switch (L->Genre) {
      case Professeur:
        Ajouter(ARessource);
        break;
      case Groupe:
        Ajouter(ARessource);
        for (uint32_t M : MembresDuGroupe(FBaseXi, ARessource)) {
          if (AFlags & KLiensDansDiplome) {
            Ajouter(M);
            const std::vector<uint32_t> LParties = EnsembleTDEtOptionsDeClasse(FBaseXi, M);
            if (!LParties.empty() || FBaseXi.Table<TXiRessource>()->GenreRessource(M) == TypeGenreRessource::Classe)
              for (uint32_t T : LParties) Ajouter(T);
            else if (ClasseDeRessource(FBaseXi, M) != M)
              Ajouter(ClasseDeRessource(FBaseXi, M));
            Liens(M, true);
          }
          if (AFlags & KLiensHorsDiplome) Liens(M, false);
        }
        break;
      case TypeGenreRessource::Classe:
        Ajouter(ARessource);
        for (uint32_t T : EnsembleTDEtOptionsDeClasse(FBaseXi, ARessource)) Ajouter(T);
        if (AFlags & KLiensHorsDiplome) Liens(ARessource, false);
        break;
      case TD:
      case Option:
        Ajouter(ARessource);
        if (ClasseDeRessource(FBaseXi, ARessource) != ARessource) Ajouter(ClasseDeRessource(FBaseXi, ARessource));
        if (AFlags & KLiensDansDiplome) Liens(ARessource, true);
        if (AFlags & KLiensHorsDiplome) Liens(ARessource, false);
        break;
      case Salle: {
        std::vector<uint32_t> S{ARessource};
        const bool LMultiple = L->NombreSalles > 1;
        if ((LMultiple && (AFlags & KSallesAssocieesMultiple)) || (!LMultiple && (AFlags & KSallesAssocieesSimple)))
          if (const uint32_t A = SalleAssociee(FBaseXi, ARessource)) S.push_back(A);
        std::sort(S.begin(), S.end());
        for (uint32_t X : S) Ajouter(X);
        break;
      }
    }
    return R;
  }

private:
  std::vector<uint32_t> LiesA(uint32_t N) { return FBaseXi.Table<TXiLiensPartie>()->RessourcesLiees(N); }

  TBaseXiQV& FBaseXi;
};

}  // namespace

TRef<ILiensPlacement> LiensPlacement(TBaseXiQV& ABaseXi) {
  TRef<ILiensPlacement> L;
  if (ABaseXi.Extensions().TryGet(L)) return L;
  return TRef<ILiensPlacement>(Creer<TLiensPlacementManuels>(ABaseXi));
}

}  // namespace qv
