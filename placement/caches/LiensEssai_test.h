// What the tests of the computed links share: a planning base with its stored base, and the
// few articles links are made of (classes and their TD groups and options through a
// partition, students, memberships over dates, part links).
#pragma once

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/serveur/BaseQVEssai_test.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "base/tables/TableQV_Ressource.h"
#include "placement/caches/LiensCalcules.h"

namespace qv::essai_liens {

// The first Monday of the year and its length: the year interval follows from them.
inline constexpr TDateTime KPremierLundi = 45537;  // 2 September 2024
inline constexpr int32_t KNombreSemaines = 44;
inline constexpr TDateTime KDebutIllimite = 0.0, KFinIllimitee = 2147483647.0;

struct TBaseLiens {
  essai_serveur::TBaseQVEssai E;
  TBaseXiQV& T = E.T();

  TBaseLiens() {
    // An empty stored base: its tables announce their changes from now on.
    TRef<IResultat> R;
    E.B().CreerBaseVide(R, [](TZurUriz&) {}, false, false);
    if (R) throw std::runtime_error("base vide : " + R->GetMessage());
    T.FParametresTemps->SetNombreSemaines(KNombreSemaines);
    T.FParametresTemps->SetPremierLundiDeLAnnee(KPremierLundi);
    T.FParametresConfiguration->SetGestionParEleves(true);
    T.FParametresConfiguration->SetLienSelonElevesAutresClasses(false);
  }

  uint32_t Ressource(TypeGenreRessource AGenre, bool ALiensSelonEleves = false) {
    TypeRessource L;
    T.Table<TXiRessource>()->InitialiserArticleDeGenre(L, AGenre);
    L.Nom = "R" + std::to_string(T.Table<TXiRessource>()->NombreArticles() + 1);
    L.LiensSelonEleves = ALiensSelonEleves;
    return T.Table<TXiRessource>()->Ajouter(L);
  }
  uint32_t Classe(bool ALiensSelonEleves = false) { return Ressource(qv::Classe, ALiensSelonEleves); }
  // A TD group or an option in the class's partition (AClasse 0: in none).
  uint32_t Partie(TypeGenreRessource AGenre, uint32_t AClasse) {
    const uint32_t R = Ressource(AGenre);
    if (AClasse == 0) return R;
    TXiPartition& LPartitions = *T.Table<TXiPartition>();
    std::vector<uint32_t> L = LPartitions.ListeParClasse(AClasse);
    const uint32_t P = L.empty() ? LPartitions.Ajouter(TypePartition{0, "", AClasse, false}) : L[0];
    T.Table<TXiRelationRessourcePartition>()->Ajouter(TypeRelationRessourcePartition{0, R, P});
    return R;
  }
  uint32_t Eleve() {
    TypeEleve L;
    T.Table<TXiEleve>()->InitialiserArticle(L);
    L.Nom = "E" + std::to_string(T.Table<TXiEleve>()->NombreArticles() + 1);
    return T.Table<TXiEleve>()->Ajouter(L);
  }
  uint32_t Membre(uint32_t AEleve, uint32_t ARessource, TIntervalDatetimeDynArray ADates = {}) {
    const TypeGenreRessource G = T.Table<TXiRessource>()->GenreRessource(ARessource);
    return T.Table<TXiRelationRessourceEleve>()->Ajouter(TypeRelationRessourceEleve{0, G, ARessource, AEleve, std::move(ADates)});
  }
  uint32_t LienPartie(uint32_t A, uint32_t B) { return T.Table<TXiLiensPartie>()->Ajouter(TypeLiensPartie{0, A, B}); }
  TIntervalDatetimeDynArray Annee() const { return T.FParametresTemps->IntervallesAnnee(); }
};

// The links of a table as text, one per line in pair order: "r1 r2 auto d1-d2,d3-d4".
inline std::string TexteLiens(const TXiLiensCalcules& ATable, const std::vector<uint32_t>& ANumeros) {
  std::vector<std::string> L;
  for (uint32_t N : ANumeros) {
    TypeLienCalcule X;
    if (!ATable.LireLien(N, X)) continue;
    std::string S = std::to_string(X.NumeroRessource1) + ' ' + std::to_string(X.NumeroRessource2) + ' ' + (X.EstLienAuto ? '1' : '0') + ' ';
    for (size_t I = 0; I < X.IntervallesDates.size(); ++I)
      S += (I ? "," : "") + std::to_string(static_cast<int64_t>(X.IntervallesDates[I].DateDebut)) + '-' +
           std::to_string(static_cast<int64_t>(X.IntervallesDates[I].DateFin));
    L.push_back(S);
  }
  std::sort(L.begin(), L.end(), [](const std::string& A, const std::string& B) {
    // Numeric order of the two ends, then the kind.
    int64_t A1 = 0, A2 = 0, B1 = 0, B2 = 0;
    char KA = 0, KB = 0;
    std::sscanf(A.c_str(), "%ld %ld %c", &A1, &A2, &KA);
    std::sscanf(B.c_str(), "%ld %ld %c", &B1, &B2, &KB);
    return std::tie(A1, A2, KA) < std::tie(B1, B2, KB);
  });
  std::string R;
  for (const std::string& S : L) R += S + '|';
  return R;
}

}  // namespace qv::essai_liens
