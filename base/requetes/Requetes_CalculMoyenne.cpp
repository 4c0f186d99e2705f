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

static bool ParNumerosCroissants(const TypeTableauDeNotes& ATableau) {
  for (int32_t I = 1; I < ATableau.Count(); ++I)
    if (ATableau.Liste[I].Numero < ATableau.Liste[I - 1].Numero) return false;
  return true;
}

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
  std::vector<uint32_t> LEleves, LNumeros, LUnion;
  for (const TypeTableauDeNotes& T : AListe) {
    if (ParNumerosCroissants(T)) {
      LNumeros.clear();
      for (const TypeNoteEx& E : T.Liste)
        if (LNumeros.empty() || LNumeros.back() != E.Numero) LNumeros.push_back(E.Numero);
    } else {
      LNumeros = NumerosEleves(T);
    }
    LUnion.clear();
    std::set_union(LEleves.begin(), LEleves.end(), LNumeros.begin(), LNumeros.end(), std::back_inserter(LUnion));
    LEleves.swap(LUnion);
  }
  const double LBaremeGeneral = BaremeNotation();
  R.Liste.Grow(static_cast<int32_t>(LEleves.size()));
  // Arrays kept in ascending student order (those built here are) are walked alongside the
  // students; any other array is searched through its index. Either way a student's first
  // record is the one taken.
  struct TypeParcours {
    const TypeNoteEx* Notes;
    size_t Nombre;
    size_t Curseur;
    bool Croissant;
  };
  std::vector<TypeParcours> LParcours;
  LParcours.reserve(AListe.size());
  for (const TypeTableauDeNotes& T : AListe)
    LParcours.push_back({T.Count() ? &T.Liste[0] : nullptr, static_cast<size_t>(T.Count()), 0, ParNumerosCroissants(T)});
  const TypeNoteEx LVide = NoteExVide();
  // One array of records reused for every student: its storage is taken once.
  std::vector<TypeNoteEx> Q(AListe.size());
  for (const uint32_t S : LEleves) {
    for (size_t I = 0; I < AListe.size(); ++I) {
      TypeParcours& L = LParcours[I];
      if (!L.Croissant) {
        Q[I] = AListe[I].NoteExDeNumero(S);
        continue;
      }
      while (L.Curseur < L.Nombre && L.Notes[L.Curseur].Numero < S) ++L.Curseur;
      Q[I] = L.Curseur < L.Nombre && L.Notes[L.Curseur].Numero == S ? L.Notes[L.Curseur] : LVide;
    }
    ResoudreNotes(Q);
    const TypeNote M = CalculerMoyenneDeResolues(Q, true, ACoefNoteHaute, ACoefNoteBasse, AArrondi, ABareme);
    R.AjouterNote(M, ACoefficient, false, ACommeBonus, false, true, ABareme, true, LBaremeGeneral, S);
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
