// The golden fixtures of the course evaluation: a small planning base described in JSON (the
// grid, resources, partitions, courses, relations, availabilities, holidays, part links,
// resource-resource relations and the evaluation asked), built through the real tables, and
// the evaluation's answer written as text, one line per start place and week, in the form the
// independent model of ModeleEvaluationCours_test.py writes.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <nlohmann/json.hpp>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/tables/CoursEssai_test.h"
#include "base/tables/TableQV_DisponibiliteCours.h"
#include "base/tables/TableQV_JourFerie.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationParenteCours.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "model/domains/Calendrier.h"
#include "placement/constraints/RelationsMatieresEnAttente.h"
#include "placement/product/EvaluateurCours.h"

namespace qv::essai_evaluation {

using json = nlohmann::json;

inline TypeDomaine Semaines(const json& A) {
  TypeDomaine D;
  if (A.is_array())
    for (const json& S : A) D.AjouterCycle(static_cast<uint8_t>(S.get<int>()));
  return D;
}

inline TypeEtatCours EtatDeNom(const std::string& N) {
  static const std::map<std::string, TypeEtatCours> K = {{"EnEchec", TypeEtatCours::EnEchec}, {"Impose", TypeEtatCours::Impose},
                                                         {"TjsPose", TypeEtatCours::TjsPose}, {"Pose", TypeEtatCours::Pose},
                                                         {"APoser", TypeEtatCours::APoser}};
  return K.at(N);
}

// A base built from a fixture; names of the fixture map to article numbers.
struct TBaseFixture {
  essai_base_qv::TComposantsEssai Composants;
  essai_base_qv::TBasePropre B = essai_base_qv::CreerBase(Composants);
  json F;
  std::map<std::string, uint32_t> Ressources, Cours;
  TDateTime PremierLundi = EncoderDate(2025, 9, 1);

  explicit TBaseFixture(json AFixture) : F(std::move(AFixture)) { Construire(); }
  static TBaseFixture* Lire(const std::string& AChemin) {
    std::ifstream L(AChemin);
    if (!L) throw std::runtime_error("fixture absente " + AChemin);
    return new TBaseFixture(json::parse(L));
  }

  uint32_t R(const std::string& N) const { return Ressources.at(N); }
  std::string NomCours(uint32_t N) const {
    for (const auto& [K, V] : Cours)
      if (V == N) return K;
    return std::to_string(N);
  }
  uint32_t C(const std::string& N) const { return Cours.at(N); }
  TDateTime Date(const json& ASemaineJour) const {
    return PremierLundi + (ASemaineJour[0].get<int>() - 1) * 7 + (ASemaineJour[1].get<int>() - 1);
  }

  void Construire() {
    const json& G = F["grille"];
    TypeParametresGrilleNouvelleBase LGrille;
    uint8_t LJours = 0;
    for (const json& J : G.value("joursOuvres", json::array({1, 2, 3, 4, 5}))) LJours |= static_cast<uint8_t>(1u << J.get<int>());
    LGrille.Init(PremierLundi, LJours, 1, G["placesParJour"].get<uint32_t>(), G["semaines"].get<uint32_t>(), 1.0 / 24);
    B->FParametresTemps->Reinitialiser(LGrille);
    const essai_tables::TReferencesCoursEssai LRef = essai_tables::TReferencesCoursEssai::Creer(*B, 3);
    // Subjects 1 to 3 exist; a fixture sets their maxima and incompatibilities.
    TXiMatiere& LMatieres = *B->Table<TXiMatiere>();
    for (const json& X : F.value("matieres", json::array())) {
      const uint32_t N = X["numero"].get<uint32_t>();
      TypeMatiere M = LMatieres.GetArticle(N);
      M.MaxHeuresJour = X.value("maxJour", 0);
      M.MaxHeuresHebdo = X.value("maxHebdo", 0);
      LMatieres.Modifier(N, M);
    }
    for (const json& X : F.value("incompatibles", json::array()))
      RelationsMatieresEnAttente(*B).Relations.emplace_back(X[0].get<uint32_t>(), X[1].get<uint32_t>());
    if (F.contains("demiPension") && F["demiPension"].is_object()) {
      const json& D = F["demiPension"];
      TParametresDemiPension& P = *B->FParametresDemiPension;
      TypeGenresRessourcesEx LGenres;
      for (const json& G : D["genres"]) LGenres.Inclure(GenreRessourceEnGenreRessourceEx(static_cast<TypeGenreRessource>(G.get<int>())));
      P.SetDebut(D["debut"].get<int32_t>());
      P.SetFin(D["fin"].get<int32_t>());
      P.SetDuree(D["duree"].get<int32_t>());
      P.SetGenresRessources(LGenres);
    }
    TXiRessource& LRessources = *B->Table<TXiRessource>();
    for (const json& X : F.value("ressources", json::array())) {
      TypeRessource L;
      LRessources.InitialiserArticleDeGenre(L, static_cast<TypeGenreRessource>(X["genre"].get<int>()));
      L.Nom = X["nom"].get<std::string>();
      L.NombreSalles = X.value("salles", L.NombreSalles);
      L.MaxHeuresJour = X.value("maxJour", 0);
      L.MaxHeuresHebdo = X.value("maxHebdo", 0);
      L.JoursParAnMaximum = X.value("joursAn", 0);
      Ressources[L.Nom] = LRessources.Ajouter(L);
    }
    for (const json& X : F.value("partitions", json::array())) {
      const uint32_t P = B->Table<TXiPartition>()->Ajouter({0, "Partition", R(X["classe"]), false});
      for (const json& T : X["parties"]) B->Table<TXiRelationRessourcePartition>()->Ajouter({0, R(T), P});
    }
    TSourcesPlacementEnAttente& S = SourcesEnAttente(*B);
    for (const json& X : F.value("membres", json::array())) S.RelationsRessources.emplace_back(R(X[0]), R(X[1]));
    for (const json& X : F.value("liens", json::array())) B->Table<TXiLiensPartie>()->Ajouter({0, R(X[0]), R(X[1])});
    TXiCours& LCours = *B->Table<TXiCours>();
    for (const json& X : F.value("cours", json::array())) {
      TypeCours L = LRef.Cours();
      L.Etat = EtatDeNom(X.value("etat", "APoser"));
      L.Place = X.contains("place") ? X["place"].get<int32_t>() : B->FParametresTemps->NombrePlacesGrille();
      L.Duree = X.value("duree", 1);
      L.NumeroMatiere = X.value("matiere", L.NumeroMatiere);
      L.DomaineCours = Semaines(X["semaines"]);
      L.DomainePotentiel = X.contains("potentiel") ? Semaines(X["potentiel"]) : L.DomaineCours;
      L.NombreSemaines = L.DomainePotentiel.NombreCycles();
      const std::string P = X.value("parente", "Simple");
      L.ParenteCours = P == "Pere" ? TypeParenteCours::CoursPere : P == "Fils" ? TypeParenteCours::CoursFils : TypeParenteCours::CoursSimple;
      if (X.value("protege", false)) L.Protection = static_cast<TypeProtectionAcces>(1);
      Cours[X["nom"].get<std::string>()] = LCours.Ajouter(L);
      if (X.value("horsDroits", false)) S.CoursHorsDroits.insert(Cours[X["nom"]]);
    }
    for (const json& X : F.value("cours", json::array()))
      if (X.contains("pere")) B->Table<TXiRelationParenteCours>()->Ajouter({0, C(X["pere"]), C(X["nom"])});
    std::map<std::pair<uint32_t, uint32_t>, int32_t> LOrdres;
    for (const json& X : F.value("relations", json::array())) {
      const uint32_t K = C(X["cours"]), N = R(X["ressource"]);
      B->Table<TXiRelationCours>()->Ajouter(TypeRelationCours{0, N, K, ++LOrdres[{K, N}], Semaines(X["semaines"])});
    }
    for (const json& X : F.value("dispoCours", json::array())) {
      TypeDisponibiliteCours L;
      L.Genre = static_cast<TypeGenreDisponibilite>(X["genre"].get<int>());
      L.NumeroCours = C(X["cours"]);
      L.PlaceDebut = X["debut"];
      L.PlaceFin = X["fin"];
      B->Table<TXiDisponibiliteCours>()->Ajouter(L);
    }
    for (const json& X : F.value("dispoRessources", json::array()))
      S.DisponibilitesRessources.push_back(
          {X["genre"].get<uint8_t>(), R(X["ressource"]), X["debut"].get<int32_t>(), X["fin"].get<int32_t>(), Semaines(X["semaines"])});
    for (const json& X : F.value("feries", json::array())) B->Table<TXiJourFerie>()->Ajouter({0, Date(X["debut"]), Date(X["fin"])});
  }

  const json& Evaluation() const { return F["evaluation"]; }
  TypeOptionsContrainteQV Options(bool AManuel) const {
    return OptionsContrainte(Evaluation().value("valeursPlaces", false), AManuel,
                             Evaluation().value("protegerFilsVerrouilles", false));
  }
  // The complete evaluation of the fixture's course, with its deposits.
  TEvaluationCours* Evaluer(bool AManuel) const {
    const json& E = Evaluation();
    std::unique_ptr<TEvaluateurCours, TLibererObjet> LEvaluateur(TEvaluateurCours::CreateComplet(*B, {}, Options(AManuel)));
    for (const json& D : E.value("deposes", json::array())) LEvaluateur->ContexteMasterQV().Deposer({C(D[0])}, Semaines(D[1]));
    return LEvaluateur->CreerEvaluation(C(E["cours"]), E.value("duree", 0), Semaines(E["semaines"]), {}, {},
                                        TypeGrille::CreateVide());
  }
};

inline std::string NomSymptome(TypeSymptome S) { return boost::describe::enum_to_string(S, "?"); }

// For every place of the master grid and every evaluated week: the symptoms in ascending
// order, the automatic and the manual category; then, when the fixture asks for place values,
// per week the count of sister TD groups' courses and the subject's repulsion; then the direct
// blockings of the overlap evaluator at that place, ascending, each with its weeks.
inline std::string Reponse(const TBaseFixture& AF) {
  std::ostringstream S;
  std::unique_ptr<TEvaluationCours, TLibererObjet> E(AF.Evaluer(true));
  const TypeDomaine LSemaines = Semaines(AF.Evaluation()["semaines"]);
  const TContexteMaster& M = E->Contexte().ContexteMaster();
  TDiagnosticPlaceManuel D;
  for (int32_t P = 0; P < M.GrilleMaster().NbCases(); ++P) {
    E->GetDiagnosticPlace(M.PlaceEnCoord(P), D);
    for (int W : LSemaines.ToDynArray()) {
      const TypeSymptomes X = D.TousSymptomes(static_cast<TypeNumeroCycle>(W));
      S << P << ' ' << W << ' ';
      bool LPremier = true;
      for (int I = _DOccupe; I <= _DBloqueParCoursApres; ++I)
        if (X.Contient(static_cast<TypeSymptome>(I))) S << (LPremier ? "" : ",") << NomSymptome(static_cast<TypeSymptome>(I)), LPremier = false;
      if (LPremier) S << '-';
      S << ' ' << int(CategorieSymptomesQV(X, false)) << ' ' << int(CategorieSymptomesQV(X, true)) << '\n';
    }
    if (!M.GrilleMaster().Contient(M.PlaceEnCoord(P)) || !E->Contexte().GrilleEval().Contient(M.PlaceEnCoord(P))) continue;
    // With place values: the sister TD groups' courses and the subject's repulsion, per week.
    if (AF.Evaluation().value("valeursPlaces", false)) {
      std::unique_ptr<TValeurPlaceCours, TLibererObjet> V(Creer<TValeurPlaceCours>());
      E->GetValeurPlace(M.PlaceEnCoord(P), *V, false);
      for (int W : LSemaines.ToDynArray())
        S << P << " V " << W << ' ' << V->Valeur(GVP_NbTDMemeDuree, W) << ' ' << V->Valeur(GVP_RepulsionMatiere, W) << '\n';
    }
    S << P << " G";
    // By name here: the order by number has its own test.
    std::map<std::string, TypeDomaine> LGenants;
    for (const TypeCardinalDomaine& G :
         TEvaluateurCours::GetGenantsDirects(*AF.B, AF.C(AF.Evaluation()["cours"]), LSemaines, P, {}, AF.Options(true)))
      LGenants[AF.NomCours(G.Numero)] = LGenants[AF.NomCours(G.Numero)] + G.Domaine;
    for (const auto& [N, D] : LGenants) {
      S << ' ' << N << ':';
      bool LPremier = true;
      for (int W : D.ToDynArray()) S << (LPremier ? "" : ",") << W, LPremier = false;
    }
    S << '\n';
  }
  return S.str();
}

}  // namespace qv::essai_evaluation
