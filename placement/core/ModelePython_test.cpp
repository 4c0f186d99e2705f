// Compares the cumulations and the grid arithmetic with an independent model in Python,
// over seeded random cases. QV_GRAINE replays a seed; QV_CAS_ALEATOIRES sets the number of
// cases (10,000 by default) for longer runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/serialisation/OutilExterne_test.h"
#include "placement/core/Cumuls.h"
#include "placement/core/Grille.h"

namespace qv {
namespace {

using C = TypeCoordGrille;

class TGenerateur {
public:
  explicit TGenerateur(uint32_t AGraine) : FAlea(AGraine) {}
  int32_t Entre(int32_t ABas, int32_t AHaut) { return std::uniform_int_distribution<int32_t>(ABas, AHaut)(FAlea); }
  // Weeks mostly among a few, so that contributions meet; sometimes anywhere in 1..62.
  TypeDomaine Domaine() {
    TypeDomaine D;
    const bool LLarge = Entre(0, 4) == 0;
    for (int I = Entre(0, 4); I > 0; --I) D.AjouterCycle(static_cast<uint8_t>(LLarge ? Entre(1, 62) : Entre(1, 5)));
    return D;
  }
  int32_t Paire(int32_t ABas, int32_t AHaut) {
    return static_cast<int32_t>((static_cast<uint32_t>(Entre(ABas, AHaut)) << 16) | (static_cast<uint32_t>(Entre(ABas, AHaut)) & 0xFFFF));
  }
  int32_t Contribution(TypeAdditiviteContrib AMode) {
    switch (AMode) {
      case cAdditiviteInteger:
        return Entre(-5, 10);
      case cAdditiviteBitmask:
        return Entre(0, 15);
      case cAdditiviteDoubleSmall:
        // Now and then near the top of a half, so that it wraps.
        return Entre(0, 9) == 0 ? Paire(32000, 32767) : Paire(-3, 6);
    }
    return 0;
  }
  int32_t Seuil(TypeAdditiviteContrib AMode) {
    switch (AMode) {
      case cAdditiviteInteger:
        return Entre(-5, 20);
      case cAdditiviteBitmask:
        return Entre(0, 15);
      case cAdditiviteDoubleSmall:
        return Paire(-3, 8);
    }
    return 0;
  }
  C Coord(int32_t AJourMax, int32_t AHoraireMin, int32_t AHoraireMax) { return {Entre(-1, AJourMax), Entre(AHoraireMin, AHoraireMax)}; }
  TypeGrille Grille() {
    const C D{Entre(0, 2), Entre(0, 3)};
    return TypeGrille::Create(D, {D.Jour + Entre(0, 3), D.Horaire + Entre(0, 6)});
  }

private:
  std::mt19937 FAlea;
};

// One case in the model's input form, and our answer in its output form.
struct TypeCas {
  std::string Entree, Reponse;
};

void Ecrire(std::ostringstream& S, const C& X) { S << ' ' << X.Jour << ' ' << X.Horaire; }

TypeCas CasCumul(TGenerateur& G) {
  const auto LMode = static_cast<TypeAdditiviteContrib>(G.Entre(0, 2));
  const int32_t LSeuil = G.Seuil(LMode);
  const TypeDomaine LRequete = G.Entre(0, 3) == 0 ? G.Domaine() : TypeDomaine(~uint64_t{0} << 1 >> 2 << 1);
  const int32_t N = G.Entre(0, 6);
  std::ostringstream E, R;
  E << "C " << static_cast<int>(LMode) << ' ' << LSeuil << ' ' << LRequete.Valeur << ' ' << N;
  TCumul LCumul(LMode);
  for (int32_t I = 0; I < N; ++I) {
    const TypeDomaine D = G.Domaine();
    const int32_t V = G.Contribution(LMode);
    E << ' ' << D.Valeur << ' ' << V;
    LCumul.Additionner(D, V);
  }
  R << 'C';
  for (int Cycle = KPremierCycle; Cycle <= KDernierCycle; ++Cycle) R << ' ' << LCumul.Compteur(Cycle);
  R << ' ' << LCumul.CumulMax << ' ' << LCumul.Domaine.Valeur << ' ' << LCumul.NbElems << ' '
    << LCumul.DomaineDepassantSeuil(LSeuil, LRequete).Valeur;
  TypeIntegerParCycle LDepassements;
  LCumul.DepassementsSeuil(LSeuil, LRequete, LDepassements);
  for (int32_t X : LDepassements) R << ' ' << X;
  return {E.str(), R.str()};
}

TypeCas CasBornes(TGenerateur& G) {
  const TypeGrille LGrille = G.Grille();
  const C D = G.Coord(7, -2, 12), F = G.Coord(7, -2, 12);
  const TypeHoraire LDuree = G.Entre(1, 5);
  std::ostringstream E, R;
  E << 'B';
  Ecrire(E, LGrille.FCoordDebut);
  Ecrire(E, LGrille.FCoordFin);
  Ecrire(E, D);
  Ecrire(E, F);
  E << ' ' << LDuree;
  C LDebut, LFin;
  R << "B " << LGrille.BornesChronologiques(D, F, LDuree, LDebut, LFin);
  Ecrire(R, LDebut);
  Ecrire(R, LFin);
  return {E.str(), R.str()};
}

TypeCas CasPlage(TGenerateur& G) {
  const TypeGrille LGrille = G.Grille();
  const C LRef = G.Coord(7, -2, 12);
  const TypeHoraire LDureeRef = G.Entre(1, 6), LDureeEtudiee = G.Entre(1, 6);
  std::ostringstream E, R;
  E << 'P';
  Ecrire(E, LGrille.FCoordDebut);
  Ecrire(E, LGrille.FCoordFin);
  Ecrire(E, LRef);
  E << ' ' << LDureeRef << ' ' << LDureeEtudiee;
  const TypeGrille P = LGrille.PlageTouchee(LRef, LDureeRef, LDureeEtudiee);
  R << 'P';
  if (P.EstVide()) {
    R << " vide";
  } else {
    Ecrire(R, P.FCoordDebut);
    Ecrire(R, P.FCoordFin);
  }
  return {E.str(), R.str()};
}

TypeCas CasEmpietement(TGenerateur& G) {
  C X[4];
  for (C& Y : X) Y = {G.Entre(0, 4), G.Entre(0, 9)};
  std::ostringstream E, R;
  E << 'N';
  for (const C& Y : X) Ecrire(E, Y);
  R << "N " << TypeCoordGrille::NbPlacesEmpietees(X[0], X[1], X[2], X[3]);
  return {E.str(), R.str()};
}

uint32_t LireEntier(const char* ANom, uint32_t ADefaut) {
  const char* V = std::getenv(ANom);
  return V && *V ? static_cast<uint32_t>(std::strtoul(V, nullptr, 10)) : ADefaut;
}

TEST(ModelePython, CumulsEtGrilleCommeLeModeleIndependant) {
  const uint32_t LGraine = LireEntier("QV_GRAINE", std::random_device{}());
  const uint32_t LNombre = LireEntier("QV_CAS_ALEATOIRES", 10000);
  SCOPED_TRACE("graine " + std::to_string(LGraine) + " (QV_GRAINE=" + std::to_string(LGraine) + " pour rejouer)");
  TGenerateur G(LGraine);
  std::vector<TypeCas> LCas;
  std::string LEntree;
  for (uint32_t I = 0; I < LNombre; ++I) {
    switch (I % 4) {
      case 0:
        LCas.push_back(CasCumul(G));
        break;
      case 1:
        LCas.push_back(CasBornes(G));
        break;
      case 2:
        LCas.push_back(CasPlage(G));
        break;
      default:
        LCas.push_back(CasEmpietement(G));
        break;
    }
    LEntree += LCas.back().Entree + '\n';
  }
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/placement/core/ModeleCumuls_test.py";
  std::istringstream LSortie(test::ExecuterCommande("python3 " + LScript, LEntree));
  std::string LLigne;
  size_t I = 0;
  int LEcarts = 0;
  for (; std::getline(LSortie, LLigne) && I < LCas.size(); ++I) {
    if (LLigne == LCas[I].Reponse) continue;
    ADD_FAILURE() << "cas " << I << " : " << LCas[I].Entree << "\n  modèle : " << LLigne << "\n  nous   : " << LCas[I].Reponse;
    if (++LEcarts == 5) return;
  }
  EXPECT_EQ(I, LCas.size());
}

}  // namespace
}  // namespace qv
