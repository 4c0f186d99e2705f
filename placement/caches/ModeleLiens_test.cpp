// Compares the computed links with an independent Python model over seeded random plannings
// (classes with their TD groups and options, an orphan TD group now and then, students with
// memberships over dates, part links in either order and twice, the two switches), made whole
// and made resource by resource. QV_GRAINE replays a seed; QV_CAS_ALEATOIRES sets the number of
// plannings (500 by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "placement/caches/LiensEssai_test.h"
#include "placement/core/ModeleEssai_test.h"

namespace qv::essai_liens {
namespace {

class TGenerateur {
public:
  explicit TGenerateur(uint32_t AGraine) : FAlea(AGraine) {}
  int32_t Entre(int32_t ABas, int32_t AHaut) { return std::uniform_int_distribution<int32_t>(ABas, AHaut)(FAlea); }
  bool Chance(int32_t AUnSur) { return Entre(1, AUnSur) == 1; }
  std::mt19937& Alea() { return FAlea; }

private:
  std::mt19937 FAlea;
};

void Vider(TBaseXiQV& T) {
  T.Table<TXiRelationRessourceEleve>()->Vider();
  T.Table<TXiLiensPartie>()->Vider();
  T.Table<TXiRelationRessourcePartition>()->Vider();
  T.Table<TXiPartition>()->Vider();
  T.Table<TXiEleve>()->Vider();
  T.Table<TXiRessource>()->Vider();
}

// One planning in X's base, and its JSON for the model.
std::string GenererPlanning(TBaseLiens& X, TGenerateur& G) {
  TBaseXiQV& T = X.T;
  Vider(T);
  const bool GPE = !G.Chance(5), AC = G.Chance(2);
  T.FParametresConfiguration->SetGestionParEleves(GPE);
  T.FParametresConfiguration->SetLienSelonElevesAutresClasses(AC);
  // The parts are made in a random order among the classes so that numbers interleave.
  struct TypePartie {
    TypeGenreRessource Genre;
    int32_t Classe;  // index, -1 for none
  };
  const int32_t LNbClasses = G.Entre(1, 4);
  std::vector<TypePartie> LSpecs;
  for (int32_t C = 0; C < LNbClasses; ++C) {
    LSpecs.push_back({qv::Classe, C});
    for (int32_t K = G.Entre(0, 3); K > 0; --K) LSpecs.push_back({TD, C});
    for (int32_t K = G.Entre(0, 2); K > 0; --K) LSpecs.push_back({Option, C});
  }
  if (G.Chance(6)) LSpecs.push_back({TD, -1});
  std::shuffle(LSpecs.begin(), LSpecs.end(), G.Alea());
  std::vector<uint32_t> LNumeros(LSpecs.size()), LClasses(static_cast<size_t>(LNbClasses));
  for (size_t I = 0; I < LSpecs.size(); ++I) {
    LNumeros[I] = X.Ressource(LSpecs[I].Genre, LSpecs[I].Genre == qv::Classe && G.Chance(2));
    if (LSpecs[I].Genre == qv::Classe) LClasses[static_cast<size_t>(LSpecs[I].Classe)] = LNumeros[I];
  }
  std::ostringstream J;
  J << "{\"gpe\":" << GPE << ",\"ac\":" << AC;
  const TIntervalDatetimeDynArray LAnnee = X.Annee();
  const auto LJour = [](TDateTime D) { return static_cast<int64_t>(D); };
  J << ",\"annee\":[" << LJour(LAnnee[0].DateDebut) << ',' << LJour(LAnnee[0].DateFin) << "],\"ress\":[";
  for (size_t I = 0; I < LSpecs.size(); ++I) {
    uint32_t LClasse = 0;
    if (LSpecs[I].Genre != qv::Classe && LSpecs[I].Classe >= 0) {
      LClasse = LClasses[static_cast<size_t>(LSpecs[I].Classe)];
      TXiPartition& LPartitions = *T.Table<TXiPartition>();
      std::vector<uint32_t> P = LPartitions.ListeParClasse(LClasse);
      const uint32_t LPartition = P.empty() ? LPartitions.Ajouter(TypePartition{0, "", LClasse, false}) : P[0];
      T.Table<TXiRelationRessourcePartition>()->Ajouter(TypeRelationRessourcePartition{0, LNumeros[I], LPartition});
    }
    const bool LS = T.Table<TXiRessource>()->GetArticle(LNumeros[I]).LiensSelonEleves;
    J << (I ? "," : "") << '[' << LNumeros[I] << ',' << static_cast<int>(LSpecs[I].Genre) << ',' << LClasse << ','
      << (LS ? "true" : "false") << ']';
  }
  J << "],\"membres\":[";
  bool LPremier = true;
  const int32_t D0 = static_cast<int32_t>(LAnnee[0].DateDebut) - 10, D1 = static_cast<int32_t>(LAnnee[0].DateFin) + 10;
  for (int32_t E = G.Entre(0, 8); E > 0; --E) {
    const uint32_t LEleve = X.Eleve();
    for (uint32_t R : LNumeros) {
      if (!G.Chance(3)) continue;
      TIntervalDatetimeDynArray LDates;
      if (!G.Chance(10))
        for (int32_t K = G.Entre(1, 2); K > 0; --K) {
          const int32_t A = G.Entre(D0, D1), B = G.Entre(D0, D1);
          LDates.push_back({static_cast<TDateTime>(std::min(A, B)), static_cast<TDateTime>(std::max(A, B))});
        }
      X.Membre(LEleve, R, LDates);
      J << (LPremier ? "" : ",") << '[' << LEleve << ',' << R << ",[";
      for (size_t K = 0; K < LDates.size(); ++K) J << (K ? "," : "") << '[' << LJour(LDates[K].DateDebut) << ',' << LJour(LDates[K].DateFin) << ']';
      J << "]]";
      LPremier = false;
    }
  }
  J << "],\"liens\":[";
  LPremier = true;
  for (int32_t K = G.Entre(0, 4); K > 0; --K) {
    const uint32_t A = LNumeros[static_cast<size_t>(G.Entre(0, static_cast<int32_t>(LNumeros.size()) - 1))];
    const uint32_t B = G.Chance(12) ? A : LNumeros[static_cast<size_t>(G.Entre(0, static_cast<int32_t>(LNumeros.size()) - 1))];
    if (T.Table<TXiLiensPartie>()->ChercherLien(A, B) != 0) continue;
    X.LienPartie(A, B);
    J << (LPremier ? "" : ",") << '[' << A << ',' << B << ']';
    LPremier = false;
  }
  J << "]}";
  return J.str();
}

TEST(ModeleLiens, LiensCalculesCommeLeModeleIndependant) {
  const test::TParametresModele LParametres(500);
  SCOPED_TRACE(LParametres.Trace());
  TGenerateur G(LParametres.Graine);
  TBaseLiens X;
  std::vector<std::string> LEntrees, LReponses;
  for (uint32_t I = 0; I < LParametres.Nombre; ++I) {
    LEntrees.push_back(GenererPlanning(X, G));
    std::unique_ptr<TXiLiensCalcules, TLibererObjet> LEntier(Creer<TXiLiensCalcules>(X.T, nullptr));
    LEntier->Actualiser(false);
    std::unique_ptr<TXiLiensCalcules, TLibererObjet> LParesseux(Creer<TXiLiensCalcules>(X.T, nullptr));
    LReponses.push_back(TexteLiens(*LEntier, LEntier->NumerosLiens()) + "#" + TexteLiens(*LParesseux, LParesseux->NumerosLiens()));
  }
  test::ComparerAuModele("placement/caches/ModeleLiens_test.py", LEntrees, LReponses, 3);
}

}  // namespace
}  // namespace qv::essai_liens
