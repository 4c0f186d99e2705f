// The weighted average of a score array. Marks are told apart by their bit patterns and
// every arithmetic step is taken on finite values only, in the order written here, so
// that results are the same to the bit on every machine.
#include "base/requetes/RequetesCP_CalculMoyenne.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/base/Comparaisons.h"
#include "model/domains/MethodesMathematique.h"

namespace qv {

namespace {

const TypeNote KVide = NoteDepuisBits(KNoteManquante);
const TypeNote KFelicitations = NoteDepuisBits(KNoteFelicitations);

bool EstFelicitations(TypeNote ANote) { return BitsNote(ANote) == KNoteFelicitations; }
bool EstCodeCommeZero(TypeNote ANote) {
  const uint64_t B = BitsNote(ANote);
  return B == KNoteAbsentZero || B == KNoteNonRenduZero;
}
// A finite result, or the empty mark where a division by a zero scale or weight left none.
TypeNote Fini(TypeNote ANote) { return NoteEstNumerique(ANote) ? ANote : KVide; }

double Poids(const TypeNoteEx& E) { return (E.RamenerSurBaremeRef ? E.BaremeReferent : E.Bareme) * E.Coefficient; }


// Above half its scale, as the above-half rule and the bonus marks require.
bool SurUnAuDessusDeLaMoitie(const TypeNoteEx& E) { return NoteEstNumerique(E.NoteSurUn) && E.NoteSurUn > 0.5; }

int32_t GroupeFacultatives(const TypeNoteEx& E) { return E.FacultatifBonus ? 1 : E.FacultatifNote ? 2 : 0; }

int32_t ComparerSurUn(const TypeNoteEx& A, const TypeNoteEx& B) {
  int32_t R;
  ComparerNotes(A.NoteSurUn, B.NoteSurUn, R);
  return R;
}

struct TypeComptes {
  int32_t Ordinaires = 0, Bonus = 0, Facultatives = 0;
  bool SeulementBonus() const { return Ordinaires == 0 && Facultatives == 0; }
  int32_t Total() const { return Ordinaires + Bonus + Facultatives; }
};

void TrierStable(TypeTableauDeNotes& ATableau, bool (*AAvant)(const TypeNoteEx&, const TypeNoteEx&)) {
  std::vector<TypeNoteEx> L = ATableau.Liste.Items();
  std::stable_sort(L.begin(), L.end(), AAvant);
  ATableau.Liste.Assign(std::move(L));
  ATableau.InvaliderCaches();
}

// Optional marks last, bonus marks before them, each group from the best ratio down.
bool AvantPourFacultatives(const TypeNoteEx& A, const TypeNoteEx& B) {
  const int32_t GA = GroupeFacultatives(A), GB = GroupeFacultatives(B);
  if (GA != GB) return GA < GB;
  return ComparerSurUn(A, B) > 0;
}

using TypeVue = std::span<const TypeNoteEx>;

TypeVue Vue(const TypeTableauDeNotes& ATableau) {
  return ATableau.Count() == 0 ? TypeVue{} : TypeVue(&ATableau.Liste[0], static_cast<size_t>(ATableau.Count()));
}

// The filtered arrays of the general case hold the addresses of the resolved records; the
// few records whose weight an extreme factor changes are copied aside first.
using TypeFiltrees = std::vector<const TypeNoteEx*>;

inline const TypeNoteEx& Rec(const TypeNoteEx& E) { return E; }
inline const TypeNoteEx& Rec(const TypeNoteEx* E) { return *E; }

// The ordinary marks that count, as TypeTableauDeNotes::NombreNotes counts them.
template <class TPlage>
int32_t NombreOrdinaires(const TPlage& ANotes) {
  int32_t N = 0;
  for (const auto& X : ANotes)
    if (const TypeNoteEx& E = Rec(X); !E.AIgnorer && NoteEstNumerique(E.Note) && !E.FacultatifBonus && !E.FacultatifNote) ++N;
  return N;
}

// Whether a record passes the filter of the general case of the weighted average.
bool Choisie(const TypeNoteEx& E, bool ATout, bool AOrdinaires, bool AFacultatives, bool ABonusSuperieursAMoitie,
             bool ARegleSuperieureAMoitie) {
  bool LChoisie = ATout || (AOrdinaires && !E.FacultatifBonus && !E.FacultatifNote) || (AFacultatives && E.FacultatifNote) ||
                  (ABonusSuperieursAMoitie && E.FacultatifBonus && SurUnAuDessusDeLaMoitie(E));
  if (LChoisie && ARegleSuperieureAMoitie && E.SiSuperieureA10) LChoisie = SurUnAuDessusDeLaMoitie(E);
  return LChoisie;
}

void Filtrer(TypeVue ASource, TypeFiltrees& ADestination, bool ATout, bool AOrdinaires, bool AFacultatives,
             bool ABonusSuperieursAMoitie, bool ARegleSuperieureAMoitie) {
  for (const TypeNoteEx& E : ASource)
    if (Choisie(E, ATout, AOrdinaires, AFacultatives, ABonusSuperieursAMoitie, ARegleSuperieureAMoitie)) ADestination.push_back(&E);
}

// The working arrays of the general case, kept from one average to the next so that the
// per-student loop of a cohort allocates nothing once they have grown.
struct TypeBrouillon {
  std::vector<TypeNoteEx> Resolues, Facultatives;
  TypeFiltrees Filtrees;
  // Room for the records changed by the extreme factors: two per application, two
  // applications per average; reserved so that the addresses handed out stay valid.
  std::vector<TypeNoteEx> Modifiees;
  TypeBrouillon() { Modifiees.reserve(8); }
};

TypeBrouillon& Brouillon() {
  thread_local TypeBrouillon B;
  return B;
}

}  // namespace

TypeNote TRequetesCPCalculMoyenne::NoteAvecFelicitations(TypeNote ANote, TypeNote ABareme) const {
  if (NotePlusActivee() && NoteEstNumerique(ANote) && NoteEstNumerique(ABareme) && ANote > ABareme) return KFelicitations;
  return ANote;
}

TypeNote TRequetesCPCalculMoyenne::ArrondirNote(TypeNote ANote) const {
  const int32_t N = InvPrecisionNotation();
  // Without a precision, marks stay as computed.
  if (!NoteEstNumerique(ANote) || N <= 0) return ANote;
  return TMethodesMathematique::DoubleEnEntier(ANote * N, maPlusProche) / static_cast<double>(N);
}

TypeNote TRequetesCPCalculMoyenne::ResoudreNoteEx(TypeNoteEx& ANoteEx) const {
  if (EstCodeCommeZero(ANoteEx.Note)) {
    ANoteEx.Note = 0.0;
  } else if (EstFelicitations(ANoteEx.Note)) {
    ANoteEx.Note = ANoteEx.Bareme;
    if (NotePlusActivee()) {
      // The surplus is given on the general scale: brought to this record's scale.
      const double LBaremeGeneral = BaremeNotation();
      const double LAjout = DoublesEgaux(ANoteEx.Bareme, LBaremeGeneral) ? SurplusBareme()
                                                                         : SurplusBareme() * ANoteEx.Bareme / LBaremeGeneral;
      ANoteEx.Note = NoteEstNumerique(LAjout) && NoteEstNumerique(ANoteEx.Bareme) ? Fini(ANoteEx.Bareme + LAjout) : KVide;
    }
  }
  ANoteEx.NoteSurUn = NoteSurBareme(ANoteEx.Note, ANoteEx.Bareme);
  return ANoteEx.NoteSurUn;
}

void TRequetesCPCalculMoyenne::ResoudreTableau(TypeTableauDeNotes& ATableau) const {
  for (int32_t I = 0; I < ATableau.Liste.Count(); ++I) {
    TypeNoteEx E = ATableau.Liste[I];
    ResoudreNoteEx(E);
    ATableau.Liste.SetValue(I, E);
  }
  ATableau.InvaliderCaches();
}

void TRequetesCPCalculMoyenne::ResoudreNotes(std::span<TypeNoteEx> ANotes) const {
  for (TypeNoteEx& E : ANotes) {
    // A plain mark is only divided by its scale; codes go the whole way.
    if (NoteEstNumerique(E.Note))
      E.NoteSurUn = Fini(E.Note / E.Bareme);
    else
      ResoudreNoteEx(E);
  }
}

TypeNoteEx TRequetesCPCalculMoyenne::Resolue(const TypeNoteEx& ANoteEx) const {
  TypeNoteEx R = ANoteEx;
  ResoudreNoteEx(R);
  return R;
}

// The counts of the array once resolved (the codes that count as zero are marks then),
// taken without copying it.
template <class TPlage>
static TypeComptes ComptesResolus(const TRequetesCPCalculMoyenne& Q, const TPlage& ANotes) {
  TypeComptes C;
  for (const auto& X : ANotes) {
    const TypeNoteEx& E = Rec(X);
    if (E.AIgnorer) continue;
    if (!NoteEstNumerique(E.Note) && !EstCodeCommeZero(E.Note) && !(EstFelicitations(E.Note) && NoteEstNumerique(Q.Resolue(E).Note)))
      continue;
    if (E.FacultatifBonus)
      ++C.Bonus;
    else if (E.FacultatifNote)
      ++C.Facultatives;
    else
      ++C.Ordinaires;
  }
  return C;
}

template <class TPlage>
static void ChercherExtremes(const TRequetesCPCalculMoyenne& Q, const TPlage& ANotes, bool AAvecEgalites, int32_t& AIndiceBasse,
                             int32_t& AIndiceHaute) {
  const TypeComptes C = ComptesResolus(Q, ANotes);
  const bool LSeulementBonus = C.SeulementBonus();
  const bool LAvecOrdinaires = C.Ordinaires > 0;
  AIndiceBasse = AIndiceHaute = KIndiceAucuneNote;
  double LHaute = 0, LBasse = 0, LPoidsHaute = 0, LPoidsBasse = 0;
  for (int32_t I = 0; I < static_cast<int32_t>(ANotes.size()); ++I) {
    const TypeNoteEx E = Q.Resolue(Rec(ANotes[static_cast<size_t>(I)]));
    if (E.AIgnorer || !NoteEstNumerique(E.NoteSurUn)) continue;
    if (!LSeulementBonus && (LAvecOrdinaires ? (E.FacultatifBonus || E.FacultatifNote) : E.FacultatifBonus)) continue;
    const double W = Poids(E);
    if (AIndiceHaute == KIndiceAucuneNote) {
      AIndiceBasse = AIndiceHaute = I;
      LHaute = LBasse = E.NoteSurUn;
      LPoidsHaute = LPoidsBasse = W;
      continue;
    }
    if (E.NoteSurUn > LHaute || (AAvecEgalites && E.NoteSurUn == LHaute && W >= LPoidsHaute)) {
      AIndiceHaute = I;
      LHaute = E.NoteSurUn;
      LPoidsHaute = W;
    }
    if (E.NoteSurUn < LBasse || (AAvecEgalites && E.NoteSurUn == LBasse && W >= LPoidsBasse)) {
      AIndiceBasse = I;
      LBasse = E.NoteSurUn;
      LPoidsBasse = W;
    }
  }
}

// The highest mark's weight, then the lowest one's, changed by their factors. AModifier
// gives the record that may be written at a position.
template <class TPlage, class FModifier>
static void CoefficientsExtremes(const TRequetesCPCalculMoyenne& Q, const TPlage& ANotes, TypeCoefficient ACoefNoteHaute,
                                 TypeCoefficient ACoefNoteBasse, FModifier AModifier) {
  if ((DoublesEgaux(ACoefNoteHaute, 1.0) && DoublesEgaux(ACoefNoteBasse, 1.0)) || NombreOrdinaires(ANotes) < 2) return;
  const auto Appliquer = [&](int32_t AIndice, TypeCoefficient AFacteur) {
    if (AIndice < 0 || AIndice >= static_cast<int32_t>(ANotes.size())) return;
    TypeNoteEx& E = AModifier(static_cast<size_t>(AIndice));
    E.Coefficient = E.Coefficient * AFacteur;
    if (E.Coefficient == 0.0) E.AIgnorer = true;
  };
  int32_t B, H;
  if (!DoublesEgaux(ACoefNoteHaute, 1.0)) {
    ChercherExtremes(Q, ANotes, true, B, H);
    Appliquer(H, ACoefNoteHaute);
  }
  if (!DoublesEgaux(ACoefNoteBasse, 1.0)) {
    ChercherExtremes(Q, ANotes, true, B, H);
    Appliquer(B, ACoefNoteBasse);
  }
}

struct TypeSommes {
  double Points = 0.0, Baremes = 0.0;
};

// The points and the weights of an array, each summed in the array's order. Entries already
// resolved (AResolues) are read as they stand: resolving them again changes nothing.
template <bool AResolues, class TPlage>
static TypeSommes Sommes(const TRequetesCPCalculMoyenne& Q, const TPlage& ANotes, bool AAvecParametres) {
  const auto Lire = [&Q](const TypeNoteEx& E) -> TypeNoteEx {
    if constexpr (AResolues)
      return E;
    else
      return Q.Resolue(E);
  };
  TypeSommes S;
  if (!AAvecParametres) {
    for (const auto& X : ANotes)
      if (const TypeNoteEx E = Lire(Rec(X)); NoteEstNumerique(E.Note)) {
        S.Points += E.Note;
        S.Baremes += E.Bareme;
      }
    return S;
  }
  // One walk sums for both readings of the bonus marks: as bonus (above half their scale,
  // without weight) and, when only bonus marks count, as ordinary marks. Each sum receives
  // its terms in the array's order either way.
  TypeSommes LAvecBonus, LSeulementBonus;
  TypeComptes C;
  for (const auto& X : ANotes) {
    const TypeNoteEx& LNote = Rec(X);
    if (LNote.AIgnorer) continue;
    const TypeNoteEx E = Lire(LNote);
    if (!NoteEstNumerique(E.Note)) continue;
    double V = E.Note * E.Coefficient;
    if (E.RamenerSurBaremeRef) V = V * E.BaremeReferent / E.Bareme;
    LSeulementBonus.Points += V;
    LSeulementBonus.Baremes += Poids(E);
    if (E.FacultatifBonus) {
      ++C.Bonus;
      const double H = E.Bareme * 0.5;
      if (!(E.Note > H)) continue;
      double W = (E.Note - H) * E.Coefficient;
      if (E.RamenerSurBaremeRef) W = W * E.BaremeReferent / E.Bareme;
      LAvecBonus.Points += W;
    } else {
      if (E.FacultatifNote)
        ++C.Facultatives;
      else
        ++C.Ordinaires;
      LAvecBonus.Points += V;
      LAvecBonus.Baremes += Poids(E);
    }
  }
  return C.SeulementBonus() ? LSeulementBonus : LAvecBonus;
}

template <bool AResolues, class TPlage>
static TypeNote MoyenneDesSommes(const TRequetesCPCalculMoyenne& Q, const TPlage& ANotes, bool AAvecParametres) {
  const TypeSommes S = Sommes<AResolues>(Q, ANotes, AAvecParametres);
  if (S.Points == 0.0) return 0.0;
  // Points without weight have no average: the empty mark, not a NaN read as a code.
  return Fini(S.Points / S.Baremes);
}

void TRequetesCPCalculMoyenne::ChercherNotesExtremes(const TypeTableauDeNotes& ATableau, bool AAvecEgalites,
                                                     int32_t& AIndiceBasse, int32_t& AIndiceHaute) const {
  ChercherExtremes(*this, Vue(ATableau), AAvecEgalites, AIndiceBasse, AIndiceHaute);
}

int32_t TRequetesCPCalculMoyenne::IndiceNoteHaute(const TypeTableauDeNotes& ATableau) const {
  int32_t B, H;
  ChercherNotesExtremes(ATableau, true, B, H);
  return H;
}

int32_t TRequetesCPCalculMoyenne::IndiceNoteBasse(const TypeTableauDeNotes& ATableau) const {
  int32_t B, H;
  ChercherNotesExtremes(ATableau, true, B, H);
  return B;
}

void TRequetesCPCalculMoyenne::AppliquerCoefficientsExtremes(TypeTableauDeNotes& ATableau, TypeCoefficient ACoefNoteHaute,
                                                             TypeCoefficient ACoefNoteBasse) const {
  std::vector<TypeNoteEx> L = ATableau.Liste.Items();
  CoefficientsExtremes(*this, L, ACoefNoteHaute, ACoefNoteBasse, [&L](size_t I) -> TypeNoteEx& { return L[I]; });
  for (int32_t I = 0; I < static_cast<int32_t>(L.size()); ++I) {
    const TypeNoteEx& E = L[static_cast<size_t>(I)];
    if (E.AIgnorer != ATableau.Liste[I].AIgnorer || !DoublesEgaux(E.Coefficient, ATableau.Liste[I].Coefficient))
      ATableau.Liste.SetValue(I, E);
  }
  ATableau.InvaliderCaches();
}

double TRequetesCPCalculMoyenne::SommePoints(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const {
  return Sommes<false>(*this, Vue(ATableau), AAvecParametres).Points;
}

double TRequetesCPCalculMoyenne::SommeBaremes(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const {
  return Sommes<false>(*this, Vue(ATableau), AAvecParametres).Baremes;
}

TypeNote TRequetesCPCalculMoyenne::MoyenneSurUn(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const {
  return MoyenneDesSommes<false>(*this, Vue(ATableau), AAvecParametres);
}

void TRequetesCPCalculMoyenne::FiltrerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination, bool ATout,
                                            bool AOrdinaires, bool AFacultatives, bool ABonusSuperieursAMoitie,
                                            bool ARegleSuperieureAMoitie) {
  if (ATout && ADestination.Count() == 0) {
    ADestination = TypeTableauDeNotes::Create(ASource);
    return;
  }
  if (ADestination.Count() == 0) {
    ADestination.Liste.Clear();
    ADestination.InvaliderCaches();
  }
  for (const TypeNoteEx& E : ASource.Liste)
    if (Choisie(E, ATout, AOrdinaires, AFacultatives, ABonusSuperieursAMoitie, ARegleSuperieureAMoitie))
      ADestination.AjouterNoteEx(E);
}

void TRequetesCPCalculMoyenne::TrierPourFacultatives(TypeTableauDeNotes& ATableau) { TrierStable(ATableau, AvantPourFacultatives); }

// Ordinary marks only, no above-half rule and no extreme factor: the filtered array of the
// general case is the array itself, entries and order alike.
static bool SansFiltre(TypeVue ANotes, const TypeComptes& AComptes, TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse) {
  if (AComptes.Bonus != 0 || AComptes.Facultatives != 0 || !DoublesEgaux(ACoefNoteHaute, 1.0) || !DoublesEgaux(ACoefNoteBasse, 1.0))
    return false;
  for (const TypeNoteEx& E : ANotes)
    if (E.SiSuperieureA10 || E.FacultatifBonus || E.FacultatifNote) return false;
  return true;
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenneSurUn(const TypeTableauDeNotes& ATableau, bool AAvecParametres,
                                                        TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse) const {
  return CalculerMoyenneSurUn(Vue(ATableau), AAvecParametres, ACoefNoteHaute, ACoefNoteBasse);
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenneSurUn(std::span<const TypeNoteEx> ANotes, bool AAvecParametres,
                                                        TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse) const {
  // Every step reads the records resolved, and resolving twice changes nothing: they are
  // resolved once, in a working copy.
  std::vector<TypeNoteEx>& R = Brouillon().Resolues;
  R.assign(ANotes.begin(), ANotes.end());
  ResoudreNotes(R);
  return CalculerMoyenneSurUnDeResolues(R, AAvecParametres, ACoefNoteHaute, ACoefNoteBasse);
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenneSurUnDeResolues(std::span<const TypeNoteEx> R, bool AAvecParametres,
                                                                  TypeCoefficient ACoefNoteHaute,
                                                                  TypeCoefficient ACoefNoteBasse) const {
  const size_t N = R.size();
  TypeNote LResultat = KVide;
  if (N == 0) return KVide;
  const TypeComptes C = ComptesResolus(*this, R);
  if (N == 1) {
    LResultat = AAvecParametres && R[0].AIgnorer ? KVide : R[0].NoteSurUn;
  } else if (C.Total() == 0) {
    // Codes only: one code shared by every entry is the average, different codes none.
    bool LPremier = true;
    for (const TypeNoteEx& E : R) {
      if (AAvecParametres && E.AIgnorer) continue;
      if (BitsNote(E.NoteSurUn) == KNoteManquante || NotesIdentiques(E.NoteSurUn, LResultat)) continue;
      if (LPremier) {
        LResultat = E.NoteSurUn;
        LPremier = false;
      } else if (NoteEstRenseignee(E.NoteSurUn)) {
        LResultat = KVide;
        break;
      }
    }
  } else if (!AAvecParametres || C.SeulementBonus() || SansFiltre(R, C, ACoefNoteHaute, ACoefNoteBasse)) {
    // Filtering would keep every entry in its order: the average of the array itself.
    LResultat = MoyenneDesSommes<true>(*this, R, AAvecParametres);
  } else {
    TypeBrouillon& LBrouillon = Brouillon();
    TypeFiltrees& P = LBrouillon.Filtrees;
    P.clear();
    LBrouillon.Modifiees.clear();
    const auto Moyenne = [&] { return MoyenneDesSommes<true>(*this, P, true); };
    const auto Extremes = [&] {
      CoefficientsExtremes(*this, P, ACoefNoteHaute, ACoefNoteBasse, [&](size_t I) -> TypeNoteEx& {
        std::vector<TypeNoteEx>& M = LBrouillon.Modifiees;
        if (P[I] < M.data() || P[I] >= M.data() + M.size()) {
          if (M.size() == M.capacity()) throw std::logic_error("CoefficientsExtremes");
          M.push_back(*P[I]);
          P[I] = &M.back();
        }
        return const_cast<TypeNoteEx&>(*P[I]);
      });
    };
    const bool LAvecOrdinaires = C.Ordinaires > 0;
    const bool LAvecFacultatives = C.Facultatives > 0;
    const bool LAvecBonus = C.Bonus > 0;
    const bool LAvecFacteurs = !DoublesEgaux(ACoefNoteHaute, 1.0) || !DoublesEgaux(ACoefNoteBasse, 1.0);
    if (!LAvecOrdinaires && !LAvecFacultatives) {
      Filtrer(R, P, true, false, false, false, false);
      Extremes();
      LResultat = Moyenne();
    } else if (!LAvecOrdinaires) {
      Filtrer(R, P, false, false, true, false, true);
      Extremes();
      Filtrer(R, P, false, false, false, true, true);
      LResultat = Moyenne();
    } else {
      Filtrer(R, P, false, true, false, false, true);
      Extremes();
      if (LAvecBonus) Filtrer(R, P, false, false, false, true, true);
      LResultat = Moyenne();
      if (LAvecFacultatives) {
        // The same filters again on the records as they came, unless no factor changed them.
        if (LAvecFacteurs) {
          P.clear();
          Filtrer(R, P, false, true, false, false, true);
          if (LAvecBonus) Filtrer(R, P, false, false, false, true, true);
        }
        // The optional marks that may count, best first; a stable insertion sort keeps
        // equal ones in their order, as the sort of the whole array would.
        std::vector<TypeNoteEx>& F = LBrouillon.Facultatives;
        F.clear();
        for (const TypeNoteEx& E : R)
          if (!E.AIgnorer && E.FacultatifNote && !(E.SiSuperieureA10 && !SurUnAuDessusDeLaMoitie(E))) F.push_back(E);
        for (size_t I = 1; I < F.size(); ++I)
          for (size_t J = I; J > 0 && AvantPourFacultatives(F[J], F[J - 1]); --J) std::swap(F[J], F[J - 1]);
        // Whether P changed since LResultat was computed from it.
        bool LModifiee = false;
        for (const TypeNoteEx& E : F) {
          if (!NoteEstNumerique(LResultat)) {
            P.push_back(&E);
            LModifiee = true;
          } else if (NoteEstNumerique(E.NoteSurUn) && E.NoteSurUn > LResultat) {
            P.push_back(&E);
            LResultat = Moyenne();
            LModifiee = false;
          }
        }
        Extremes();
        if (LModifiee || LAvecFacteurs) LResultat = Moyenne();
      }
    }
  }
  return NoteAvecFelicitations(LResultat, 1.0);
}

void TRequetesCPCalculMoyenne::AppliquerArrondi(TypeNote& ANote, TypeArrondi AArrondi) const {
  if (!NoteEstNumerique(ANote)) return;
  const int D = DiviseurArrondi(AArrondi);
  if (D != 0)
    ANote = TMethodesMathematique::DoubleEnEntier(ANote * D, ModeArrondi(AArrondi) == daSuperieur ? maSuperieur : maPlusProche) /
            static_cast<double>(D);
  ANote = ArrondirNote(ANote);
}

bool TRequetesCPCalculMoyenne::BornerAuBareme(TypeNote& ANote, TypeNote ABareme) {
  if (!NoteEstNumerique(ANote)) return false;
  if (ANote > ABareme) ANote = ABareme;
  return true;
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecParametres,
                                                   TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse,
                                                   TypeArrondi AArrondi, TypeNote ABareme) const {
  return CalculerMoyenne(Vue(ATableau), AAvecParametres, ACoefNoteHaute, ACoefNoteBasse, AArrondi, ABareme);
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenne(std::span<const TypeNoteEx> ANotes, bool AAvecParametres,
                                                   TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse,
                                                   TypeArrondi AArrondi, TypeNote ABareme) const {
  return AjusterMoyenne(CalculerMoyenneSurUn(ANotes, AAvecParametres, ACoefNoteHaute, ACoefNoteBasse), AArrondi, ABareme);
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenneDeResolues(std::span<const TypeNoteEx> ANotes, bool AAvecParametres,
                                                             TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse,
                                                             TypeArrondi AArrondi, TypeNote ABareme) const {
  return AjusterMoyenne(CalculerMoyenneSurUnDeResolues(ANotes, AAvecParametres, ACoefNoteHaute, ACoefNoteBasse), AArrondi,
                        ABareme);
}

// The average over one brought to the scale, rounded and bounded by it.
TypeNote TRequetesCPCalculMoyenne::AjusterMoyenne(TypeNote R, TypeArrondi AArrondi, TypeNote ABareme) const {
  if (!NoteEstNumerique(R)) return R;
  // An average on a scale of 0 means nothing.
  if (ABareme == 0.0 || !NoteEstNumerique(ABareme)) return KVide;
  if (!DoublesEgaux(ABareme, 1.0)) R = R * ABareme;
  AppliquerArrondi(R, AArrondi);
  BornerAuBareme(R, ABareme);
  return R;
}

void TRequetesCPCalculMoyenne::NotesExtremes(const TypeTableauDeNotes& ATableau, TypeNote ABareme, TypeNote& ANoteBasse,
                                             TypeNote& ANoteHaute) const {
  int32_t B, H;
  ChercherNotesExtremes(ATableau, false, B, H);
  if (B >= ATableau.Count() || H >= ATableau.Count()) {
    ANoteBasse = ANoteHaute = KVide;
    return;
  }
  const auto Lire = [&](int32_t I) {
    const TypeNoteEx& E = ATableau.Liste[I];
    TypeNote V = E.Note;
    if (NoteEstNumerique(V) && !DoublesEgaux(E.Bareme, ABareme)) V = Fini(V * ABareme / E.Bareme);
    V = ArrondirNote(V);
    return NotePlusActivee() ? NoteAvecFelicitations(V, ABareme) : V;
  };
  ANoteBasse = Lire(B);
  ANoteHaute = Lire(H);
}

TypeNote TRequetesCPCalculMoyenne::NoteLaPlusHaute(const TypeTableauDeNotes& ATableau, TypeNote ABareme) const {
  TypeNote B, H;
  NotesExtremes(ATableau, ABareme, B, H);
  return H;
}

TypeNote TRequetesCPCalculMoyenne::NoteLaPlusBasse(const TypeTableauDeNotes& ATableau, TypeNote ABareme) const {
  TypeNote B, H;
  NotesExtremes(ATableau, ABareme, B, H);
  return B;
}

TypeStatistiquesNotes TRequetesCPCalculMoyenne::StatistiquesNotes(TypeTableauDeNotes& ATableau) const {
  TypeTableauDeNotes L;
  for (int32_t I = 0; I < ATableau.Liste.Count(); ++I) {
    TypeNoteEx E = ATableau.Liste[I];
    bool LRetenue = false;
    if (!E.AIgnorer) {
      if (EstFelicitations(E.Note)) E.Note = BaremeNotation() + SurplusBareme();
      LRetenue = NoteEstNumerique(E.Note);
    }
    ResoudreNoteEx(E);
    ATableau.Liste.SetValue(I, E);
    if (LRetenue) L.AjouterNoteEx(E);
  }
  ATableau.InvaliderCaches();
  if (L.Count() == 0) return {KVide, KVide, KVide};
  TrierStable(L, [](const TypeNoteEx& A, const TypeNoteEx& B) { return ComparerSurUn(A, B) < 0; });
  const int32_t M = L.Count() / 2;
  TypeNoteEx LMediane = L.Liste[M];
  if (L.Count() % 2 == 0)
    LMediane.Note = ArrondirNote((L.Liste[M - 1].NoteSurUn + L.Liste[M].NoteSurUn) * 0.5 * L.Liste[M].Bareme);
  const TypeNoteEx& LMin = L.Liste[0];
  const TypeNoteEx& LMax = L.Liste[L.Count() - 1];
  return {NoteAvecFelicitations(LMediane.Note, LMediane.Bareme), NoteAvecFelicitations(LMin.Note, LMin.Bareme),
          NoteAvecFelicitations(LMax.Note, LMax.Bareme)};
}

}  // namespace qv
