// The product's averages query over the base's grading settings.
#include "base/requetes/Requetes_CalculMoyenne.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/parametres/ParametresNotation.h"
#include "core/base/Comparaisons.h"
#include "core/base/EnsembleTrie.h"

namespace qv {

double TRequetesCalculMoyenne::BaremeNotation() const { return FParametresNotation->GetBaremeNotation(); }
int32_t TRequetesCalculMoyenne::InvPrecisionNotation() const { return FParametresNotation->GetInvPrecisionNotation(); }
bool TRequetesCalculMoyenne::NotePlusActivee() const { return FParametresNotation->GetNotePlusActivee(); }
double TRequetesCalculMoyenne::SurplusBareme() const { return FParametresNotation->GetSurplusBareme(); }
double TRequetesCalculMoyenne::SeuilNotation() const { return FParametresNotation->GetSeuilNotation(); }

bool TRequetesCalculMoyenne::NotePriseEnCompte(TypeNote ANote, TypeNote ABareme, TypeGenreDevoirFacultatif AGenre) const {
  if (!NoteEstRenseignee(ANote)) return true;
  const bool LNumerique = NoteEstNumerique(ANote);
  if (AGenre == GDF_Bonus) {
    if (LNumerique && ABareme * 0.5 < ANote) return true;
  } else if (AGenre == GDF_Seuil) {
    const double LBaremeGeneral = BaremeNotation();
    double LSeuil = SeuilNotation();
    if (!DoublesEgaux(ABareme, LBaremeGeneral)) LSeuil = LSeuil * ABareme / LBaremeGeneral;
    if (LNumerique && LSeuil <= ANote) return true;
  } else {
    return true;
  }
  const uint64_t B = BitsNote(ANote);
  return !LNumerique && B != KNoteAbsentZero && B != KNoteNonRenduZero;
}

namespace {

// How many records ahead of the one read an array's walk asks for.
constexpr size_t KAvanceLecture = 8;

// One array of the per-student averages, walked alongside the students.
struct TypeParcours {
  const TypeNoteEx* Notes;
  size_t Nombre;
  size_t Curseur;
  std::vector<uint32_t> Eleves;  // the sorted students of an array in any other order
  // The first student after the cursor, when the array holds one.
  bool Suivant(uint32_t& AEleve) const {
    if (Notes) {
      if (Curseur >= Nombre) return false;
      AEleve = Notes[Curseur].Numero;
    } else {
      if (Curseur >= Eleves.size()) return false;
      AEleve = Eleves[Curseur];
    }
    return true;
  }
  void Passer(uint32_t AEleve) {
    if (Notes) {
      while (Curseur < Nombre && Notes[Curseur].Numero <= AEleve) ++Curseur;
      // A cohort walks tens of arrays side by side, more streams than the processor
      // follows by itself: the records of the students to come are asked for ahead.
      if (Curseur + KAvanceLecture < Nombre) __builtin_prefetch(&Notes[Curseur + KAvanceLecture]);
    } else {
      while (Curseur < Eleves.size() && Eleves[Curseur] <= AEleve) ++Curseur;
    }
  }
};

}  // namespace

std::vector<uint32_t> TRequetesCalculMoyenne::NumerosEleves(const TypeTableauDeNotes& ATableau) {
  std::vector<uint32_t> L;
  L.reserve(static_cast<size_t>(ATableau.Count()));
  for (const TypeNoteEx& E : ATableau.Liste) L.push_back(E.Numero);
  return TypeEnsemble<uint32_t>(L).Items();
}

TypeTableauDeNotes TRequetesCalculMoyenne::MoyennesParEleve(std::span<const TypeTableauDeNotes> AListe, TypeNote ABareme,
                                                            TypeArrondi AArrondi, TypeCoefficient ACoefficient, bool ACommeBonus,
                                                            TypeCoefficient ACoefNoteHaute,
                                                            TypeCoefficient ACoefNoteBasse) const {
  TypeTableauDeNotes R;
  // Arrays in ascending student order (those built here are) are walked alongside the
  // students; any other one walks its sorted list of students and is searched through its
  // index. Either way a student's first record is the one taken, and the next student is
  // the smallest one that some array holds after the current one.
  std::vector<TypeParcours> LParcours(AListe.size());
  size_t LPlusLong = 0;
  for (size_t I = 0; I < AListe.size(); ++I) {
    const TypeTableauDeNotes& T = AListe[I];
    TypeParcours& L = LParcours[I];
    L.Nombre = static_cast<size_t>(T.Count());
    L.Notes = L.Nombre && T.ParNumerosCroissants() ? &T.Liste[0] : nullptr;
    L.Curseur = 0;
    if (!L.Notes && L.Nombre) L.Eleves = NumerosEleves(T);
    LPlusLong = std::max(LPlusLong, L.Nombre);
  }
  const double LBaremeGeneral = BaremeNotation();
  R.Liste.Grow(static_cast<int32_t>(LPlusLong));
  const TypeNoteEx LVide = NoteExVide();
  // One array of records reused for every student: its storage is taken once.
  std::vector<TypeNoteEx> Q(AListe.size());
  const auto Premier = [&LParcours](uint32_t& AEleve) {
    bool LTrouve = false;
    for (const TypeParcours& L : LParcours)
      if (uint32_t N; L.Suivant(N) && (!LTrouve || N < AEleve)) {
        AEleve = N;
        LTrouve = true;
      }
    return LTrouve;
  };
  for (uint32_t S; Premier(S);) {
    for (size_t I = 0; I < AListe.size(); ++I) {
      const TypeParcours& L = LParcours[I];
      if (L.Notes)
        Q[I] = L.Curseur < L.Nombre && L.Notes[L.Curseur].Numero == S ? L.Notes[L.Curseur] : LVide;
      else
        Q[I] = AListe[I].NoteExDeNumero(S);
    }
    ResoudreNotes(Q);
    const TypeNote M = CalculerMoyenneDeResolues(Q, true, ACoefNoteHaute, ACoefNoteBasse, AArrondi, ABareme);
    R.AjouterNote(M, ACoefficient, false, ACommeBonus, false, true, ABareme, true, LBaremeGeneral, S);
    for (TypeParcours& L : LParcours) L.Passer(S);
  }
  return R;
}

double TRequetesCalculMoyenne::CalculerMalus(double ADuree, double ADureeTotale, int32_t APas, double AMalusParPas) {
  if (ADureeTotale <= 1.1574074074074076e-12 || APas <= 0) return 0.0;
  const double P = std::trunc(ADuree * 100 / ADureeTotale);
  // The percentage is an integer in the settings' range; out of it the malus is bounded.
  const int64_t LPourcentage = std::isfinite(P) && std::fabs(P) < 9.0e15 ? static_cast<int64_t>(P) : 0;
  const int64_t K = LPourcentage / APas;
  return -static_cast<double>(K) * AMalusParPas;
}

}  // namespace qv
