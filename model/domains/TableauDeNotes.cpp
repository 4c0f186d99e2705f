// Counts and student lookup of the marks of an average.
#include "model/domains/TableauDeNotes.h"

#include <algorithm>

namespace qv {

TypeNoteEx NoteExVide() {
  TypeNoteEx R;
  R.Note = NoteDepuisBits(KNoteManquante);
  R.NoteSurUn = R.Note;
  return R;
}

TypeNote NoteSurBareme(TypeNote ANote, TypeNote ABareme) {
  if (!NoteEstNumerique(ANote)) return ANote;
  const TypeNote R = ANote / ABareme;
  return NoteEstNumerique(R) ? R : NoteDepuisBits(KNoteManquante);
}

TypeTableauDeNotes TypeTableauDeNotes::Create(const TypeTableauDeNotes& ASource) {
  TypeTableauDeNotes R;
  R.Liste = ASource.Liste;
  R.FIndex = ASource.FIndex;
  R.FCroissant = ASource.FCroissant;
  R.FCachesInvalides = true;
  return R;
}

void TypeTableauDeNotes::InvaliderCaches() {
  FCachesInvalides = true;
  FIndex.reset();
  FCroissant = -1;
}

void TypeTableauDeNotes::AjouterNoteEx(const TypeNoteEx& ANoteEx) {
  const int32_t N = Liste.Count();
  const int8_t LCroissant = N == 0 ? 1 : FCroissant == 1 ? (Liste[N - 1].Numero <= ANoteEx.Numero ? 1 : 0) : FCroissant == 0 ? 0 : -1;
  Liste.Append(ANoteEx);
  InvaliderCaches();
  FCroissant = LCroissant;
}

bool TypeTableauDeNotes::ParNumerosCroissants() const {
  if (FCroissant < 0) {
    FCroissant = 1;
    for (int32_t I = 1; I < Liste.Count() && FCroissant; ++I)
      if (Liste[I].Numero < Liste[I - 1].Numero) FCroissant = 0;
  }
  return FCroissant == 1;
}

void TypeTableauDeNotes::AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient, bool AFacultatifCommeNote,
                                     bool AFacultatifCommeBonus, bool AUniquementSiSupA10, bool ARemplacerNotationComme0,
                                     TypeNote ABareme, bool ARamenerSurBaremeRef, TypeNote ABaremeReferent, uint32_t ANumero) {
  TypeNoteEx R;
  const uint64_t B = BitsNote(ANote);
  R.Note = ARemplacerNotationComme0 && (B == KNoteAbsentZero || B == KNoteNonRenduZero) ? 0.0 : ANote;
  R.Bareme = ABareme;
  R.NoteSurUn = NoteSurBareme(R.Note, ABareme);
  R.Coefficient = ACoefficient;
  R.FacultatifBonus = AFacultatifCommeBonus;
  R.FacultatifNote = AFacultatifCommeNote;
  R.SiSuperieureA10 = AUniquementSiSupA10;
  R.RamenerSurBaremeRef = ARamenerSurBaremeRef;
  R.BaremeReferent = ABaremeReferent;
  R.Numero = ANumero;
  R.AIgnorer = ACoefficient == 0.0 || (AUniquementSiSupA10 && NoteEstNumerique(R.NoteSurUn) && R.NoteSurUn <= 0.5);
  AjouterNoteEx(R);
}

int32_t TypeTableauDeNotes::IndiceDeNumero(uint32_t ANumero) const {
  const int32_t N = Liste.Count();
  if (N == 0) return -1;
  // The arrays of averages hold each student once in ascending order: one probe finds it.
  if (N < 8) {
    for (int32_t I = 0; I < N; ++I)
      if (Liste[I].Numero == ANumero) return I;
    return -1;
  }
  if (!FIndex) {
    auto LIndex = std::make_shared<TypeIndex>();
    LIndex->reserve(static_cast<size_t>(N));
    for (int32_t I = 0; I < N; ++I) LIndex->emplace_back(Liste[I].Numero, I);
    std::stable_sort(LIndex->begin(), LIndex->end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    LIndex->erase(std::unique(LIndex->begin(), LIndex->end(), [](const auto& A, const auto& B) { return A.first == B.first; }),
                  LIndex->end());
    FIndex = std::move(LIndex);
  }
  const auto P = std::lower_bound(FIndex->begin(), FIndex->end(), ANumero,
                                  [](const std::pair<uint32_t, int32_t>& E, uint32_t V) { return E.first < V; });
  return P != FIndex->end() && P->first == ANumero ? P->second : -1;
}

TypeNote TypeTableauDeNotes::NoteDeNumero(uint32_t ANumero) const {
  const int32_t I = IndiceDeNumero(ANumero);
  return I >= 0 ? Liste[I].Note : NoteDepuisBits(KNoteManquante);
}

TypeNoteEx TypeTableauDeNotes::NoteExDeNumero(uint32_t ANumero) const {
  const int32_t I = IndiceDeNumero(ANumero);
  return I >= 0 ? Liste[I] : NoteExVide();
}

void TypeTableauDeNotes::RafraichirCaches() const {
  if (!FCachesInvalides) return;
  const auto& M = *this;
  M.FCacheNombreNotes = M.FCacheNombreNotesFacultativesBonus = M.FCacheNombreNotesFacultativesNotes = 0;
  for (const TypeNoteEx& E : Liste) {
    if (E.AIgnorer || !NoteEstNumerique(E.Note)) continue;
    if (E.FacultatifBonus)
      ++M.FCacheNombreNotesFacultativesBonus;
    else if (E.FacultatifNote)
      ++M.FCacheNombreNotesFacultativesNotes;
    else
      ++M.FCacheNombreNotes;
  }
  M.FCachesInvalides = false;
}

int32_t TypeTableauDeNotes::NombreNotes() const {
  RafraichirCaches();
  return FCacheNombreNotes;
}
int32_t TypeTableauDeNotes::NombreNotesFacultativesBonus() const {
  RafraichirCaches();
  return FCacheNombreNotesFacultativesBonus;
}
int32_t TypeTableauDeNotes::NombreNotesFacultativesNotes() const {
  RafraichirCaches();
  return FCacheNombreNotesFacultativesNotes;
}
bool TypeTableauDeNotes::SansNoteComptee() const {
  RafraichirCaches();
  return FCacheNombreNotes == 0 && FCacheNombreNotesFacultativesNotes == 0;
}

}  // namespace qv
