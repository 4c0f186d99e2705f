#include "base/tables/TableQV_NiveauAcquisition.h"

#include <algorithm>
#include <cmath>

#include "core/base/Comparaisons.h"

QV_TABLE_QV_INSTANCE(qv::TypeNiveauAcquisition)

namespace qv {

using T = TypeNiveauAcquisition;

namespace {

double MarqueVide() { return BitsEnDouble(KNoteManquante); }

// To the nearest, halves upwards; the small excess absorbs the error of midpoints such
// as 41.49999999.
double Arrondi(double X) { return std::floor(X + 0.5 + 1e-12); }

// Arithmetic on a mark keeps no numeric meaning; the result is then the empty mark.
double NumeriqueOuVide(double X) { return NoteEstNumerique(X) ? X : MarqueVide(); }

}  // namespace

TXiNiveauAcquisition_Base::TXiNiveauAcquisition_Base() { DeclarerIndex({IndexUnique<T>({"Ordre"})}); }

bool TXiNiveauAcquisition::NbPointsEstNumerique(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && NoteEstNumerique(L->NbPoints);
}

TypeNote TXiNiveauAcquisition::NbPointsNiveau(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L ? L->NbPoints : MarqueVide();
}

double TXiNiveauAcquisition::BorneSuperieureNiveau(uint32_t ANumero) const {
  const T& L = ArticleExistant(ANumero);
  if (L.Ordre == 1) return L.NbPoints;
  const uint32_t P = L.Ordre == INT32_MIN ? 0 : NumeroParOrdre(L.Ordre - 1);
  return NumeriqueOuVide(Arrondi((L.NbPoints + NbPointsNiveau(P)) / 2));
}

double TXiNiveauAcquisition::BorneInferieureNiveau(uint32_t ANumero) const {
  const T& L = ArticleExistant(ANumero);
  const uint32_t S = L.Ordre == INT32_MAX ? 0 : NumeroParOrdre(L.Ordre + 1);
  if (S == 0 || !NbPointsEstNumerique(S)) return 0.0;
  return NumeriqueOuVide(Arrondi((L.NbPoints + NbPointsNiveau(S)) / 2));
}

uint32_t TXiNiveauAcquisition::NiveauDeNbPoints(double AValeur) const {
  for (uint32_t N : Index(1).Numeros()) {
    const T& L = ArticleExistant(N);
    if (!NoteEstNumerique(L.NbPoints)) continue;
    const double LHaut = BorneSuperieureNiveau(N);
    const bool LSousLeHaut = L.Ordre == 1 ? LHaut >= AValeur : LHaut > AValeur;
    if (LSousLeHaut && BorneInferieureNiveau(N) <= AValeur) return N;
  }
  return 0;
}

void TXiNiveauAcquisition::BornesNbPoints(uint32_t ANumero, double& AMin, double& AMax) const {
  AMin = MarqueVide();
  AMax = MarqueVide();
  const std::vector<uint32_t> L = Index(1).Numeros();
  const auto LPosition = std::find(L.begin(), L.end(), ANumero);
  if (ANumero == 0 || LPosition == L.end()) return;
  const size_t P = static_cast<size_t>(LPosition - L.begin());
  // The last level has no neighbour below to keep apart from: no range, as for a lone level.
  if (P + 1 >= L.size()) return;
  if (P == 0) {
    AMax = 100.0;
    AMin = NumeriqueOuVide(NbPointsNiveau(L[1]) + 2);
  } else if (P + 2 == L.size()) {
    AMin = 0.0;
    AMax = NumeriqueOuVide(NbPointsNiveau(L[P - 1]) - 2);
  } else {
    AMin = NumeriqueOuVide(NbPointsNiveau(L[P + 1]) + 2);
    AMax = NumeriqueOuVide(NbPointsNiveau(L[P - 1]) - 2);
  }
}

bool TXiNiveauAcquisition::NbPointsAutorise(uint32_t ANumero, double AValeur) const {
  if (!NoteEstNumerique(AValeur)) return false;
  double LMin = 0, LMax = 0;
  BornesNbPoints(ANumero, LMin, LMax);
  return NoteEstNumerique(LMin) && NoteEstNumerique(LMax) && LMin <= AValeur && AValeur <= LMax;
}

namespace {
template <class C>
bool ExisteSansCasse(const TXiNiveauAcquisition& AXi, C T::*AChamp, const std::string& AValeur) {
  for (uint32_t N : AXi.Numeros())
    if (ComparerSelonLocale(AXi.ArticleExistant(N).*AChamp, AValeur, NORM_IGNORECASE) == 0) return true;
  return false;
}
}  // namespace

bool TXiNiveauAcquisition::ExisteCode(const std::string& ACode) const { return ExisteSansCasse(*this, &T::Code, ACode); }

bool TXiNiveauAcquisition::ExisteLibelle(const std::string& ALibelle) const {
  return ExisteSansCasse(*this, &T::Libelle, ALibelle);
}

}  // namespace qv
