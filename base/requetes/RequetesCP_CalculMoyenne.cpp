// The weighted average of a score array. Marks are told apart by their bit patterns and
// every arithmetic step is taken on finite values only, in the order written here, so
// that results are the same to the bit on every machine.
#include "base/requetes/RequetesCP_CalculMoyenne.h"

#include <algorithm>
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

TypeNoteEx TRequetesCPCalculMoyenne::Resolue(const TypeNoteEx& ANoteEx) const {
  TypeNoteEx R = ANoteEx;
  ResoudreNoteEx(R);
  return R;
}

// The counts of the array once resolved (the codes that count as zero are marks then),
// taken without copying it.
static TypeComptes ComptesResolus(const TRequetesCPCalculMoyenne& Q, const TypeTableauDeNotes& ATableau) {
  TypeComptes C;
  for (const TypeNoteEx& E : ATableau.Liste) {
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

TypeTableauDeNotes TRequetesCPCalculMoyenne::CopieResolue(const TypeTableauDeNotes& ATableau) const {
  TypeTableauDeNotes R = TypeTableauDeNotes::Create(ATableau);
  ResoudreTableau(R);
  return R;
}

void TRequetesCPCalculMoyenne::ChercherNotesExtremes(const TypeTableauDeNotes& ATableau, bool AAvecEgalites,
                                                     int32_t& AIndiceBasse, int32_t& AIndiceHaute) const {
  const TypeComptes C = ComptesResolus(*this, ATableau);
  const bool LSeulementBonus = C.SeulementBonus();
  const bool LAvecOrdinaires = C.Ordinaires > 0;
  AIndiceBasse = AIndiceHaute = KIndiceAucuneNote;
  double LHaute = 0, LBasse = 0, LPoidsHaute = 0, LPoidsBasse = 0;
  for (int32_t I = 0; I < ATableau.Liste.Count(); ++I) {
    const TypeNoteEx E = Resolue(ATableau.Liste[I]);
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
  if (ATableau.NombreNotes() < 2) return;
  const auto Appliquer = [&](int32_t AIndice, TypeCoefficient AFacteur) {
    if (AIndice < 0 || AIndice >= ATableau.Liste.Count()) return;
    TypeNoteEx E = ATableau.Liste[AIndice];
    E.Coefficient = E.Coefficient * AFacteur;
    if (E.Coefficient == 0.0) E.AIgnorer = true;
    ATableau.Liste.SetValue(AIndice, E);
    ATableau.InvaliderCaches();
  };
  if (!DoublesEgaux(ACoefNoteHaute, 1.0)) Appliquer(IndiceNoteHaute(ATableau), ACoefNoteHaute);
  if (!DoublesEgaux(ACoefNoteBasse, 1.0)) Appliquer(IndiceNoteBasse(ATableau), ACoefNoteBasse);
}

double TRequetesCPCalculMoyenne::SommePoints(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const {
  double S = 0.0;
  if (!AAvecParametres) {
    for (const TypeNoteEx& LNote : ATableau.Liste)
      if (const TypeNoteEx E = Resolue(LNote); NoteEstNumerique(E.Note)) S += E.Note;
    return S;
  }
  const bool LSeulementBonus = ComptesResolus(*this, ATableau).SeulementBonus();
  for (const TypeNoteEx& LNote : ATableau.Liste) {
    if (LNote.AIgnorer) continue;
    const TypeNoteEx E = Resolue(LNote);
    if (!NoteEstNumerique(E.Note)) continue;
    double V = E.Note;
    if (!LSeulementBonus && E.FacultatifBonus) {
      const double H = E.Bareme * 0.5;
      if (!(V > H)) continue;
      V = V - H;
    }
    V = V * E.Coefficient;
    if (E.RamenerSurBaremeRef) V = V * E.BaremeReferent / E.Bareme;
    S += V;
  }
  return S;
}

double TRequetesCPCalculMoyenne::SommeBaremes(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const {
  double S = 0.0;
  if (!AAvecParametres) {
    for (const TypeNoteEx& LNote : ATableau.Liste)
      if (const TypeNoteEx E = Resolue(LNote); NoteEstNumerique(E.Note)) S += E.Bareme;
    return S;
  }
  const bool LSeulementBonus = ComptesResolus(*this, ATableau).SeulementBonus();
  for (const TypeNoteEx& LNote : ATableau.Liste) {
    if (LNote.AIgnorer || !(LSeulementBonus || !LNote.FacultatifBonus)) continue;
    if (const TypeNoteEx E = Resolue(LNote); NoteEstNumerique(E.Note)) S += Poids(E);
  }
  return S;
}

TypeNote TRequetesCPCalculMoyenne::MoyenneSurUn(const TypeTableauDeNotes& ATableau, bool AAvecParametres) const {
  const double LPoints = SommePoints(ATableau, AAvecParametres);
  if (LPoints == 0.0) return 0.0;
  // Points without weight have no average: the empty mark, not a NaN read as a code.
  return Fini(LPoints / SommeBaremes(ATableau, AAvecParametres));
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
  for (const TypeNoteEx& E : ASource.Liste) {
    bool LChoisie = ATout || (AOrdinaires && !E.FacultatifBonus && !E.FacultatifNote) || (AFacultatives && E.FacultatifNote) ||
                    (ABonusSuperieursAMoitie && E.FacultatifBonus && SurUnAuDessusDeLaMoitie(E));
    if (LChoisie && ARegleSuperieureAMoitie && E.SiSuperieureA10) LChoisie = SurUnAuDessusDeLaMoitie(E);
    if (LChoisie) ADestination.AjouterNoteEx(E);
  }
}

void TRequetesCPCalculMoyenne::TrierPourFacultatives(TypeTableauDeNotes& ATableau) {
  TrierStable(ATableau, [](const TypeNoteEx& A, const TypeNoteEx& B) {
    const int32_t GA = GroupeFacultatives(A), GB = GroupeFacultatives(B);
    if (GA != GB) return GA < GB;
    return ComparerSurUn(A, B) > 0;
  });
}

// Ordinary marks only, no above-half rule and no extreme factor: the filtered array of the
// general case is the array itself, entries and order alike.
static bool SansFiltre(const TypeTableauDeNotes& ATableau, const TypeComptes& AComptes, TypeCoefficient ACoefNoteHaute,
                       TypeCoefficient ACoefNoteBasse) {
  if (AComptes.Bonus != 0 || AComptes.Facultatives != 0 || !DoublesEgaux(ACoefNoteHaute, 1.0) || !DoublesEgaux(ACoefNoteBasse, 1.0))
    return false;
  for (const TypeNoteEx& E : ATableau.Liste)
    if (E.SiSuperieureA10 || E.FacultatifBonus || E.FacultatifNote) return false;
  return true;
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenneSurUn(const TypeTableauDeNotes& ATableau, bool AAvecParametres,
                                                        TypeCoefficient ACoefNoteHaute, TypeCoefficient ACoefNoteBasse) const {
  const int32_t N = ATableau.Count();
  TypeNote LResultat = KVide;
  if (N == 0) return KVide;
  const TypeComptes C = ComptesResolus(*this, ATableau);
  if (N == 1) {
    LResultat = AAvecParametres && ATableau.Liste[0].AIgnorer ? KVide : Resolue(ATableau.Liste[0]).NoteSurUn;
  } else if (C.Total() == 0) {
    // Codes only: one code shared by every entry is the average, different codes none.
    bool LPremier = true;
    for (const TypeNoteEx& LNote : ATableau.Liste) {
      if (AAvecParametres && LNote.AIgnorer) continue;
      const TypeNoteEx E = Resolue(LNote);
      if (BitsNote(E.NoteSurUn) == KNoteManquante || NotesIdentiques(E.NoteSurUn, LResultat)) continue;
      if (LPremier) {
        LResultat = E.NoteSurUn;
        LPremier = false;
      } else if (NoteEstRenseignee(E.NoteSurUn)) {
        LResultat = KVide;
        break;
      }
    }
  } else if (!AAvecParametres || C.SeulementBonus() || SansFiltre(ATableau, C, ACoefNoteHaute, ACoefNoteBasse)) {
    // Filtering would keep every entry in its order: the average of the array itself.
    LResultat = MoyenneSurUn(ATableau, AAvecParametres);
  } else {
    TypeTableauDeNotes R = CopieResolue(ATableau);
    const bool LAvecOrdinaires = C.Ordinaires > 0;
    const bool LAvecFacultatives = C.Facultatives > 0;
    const bool LAvecBonus = C.Bonus > 0;
    TypeTableauDeNotes P;
    P.Liste.Grow(R.Count());
    if (!LAvecOrdinaires && !LAvecFacultatives) {
      FiltrerNotes(R, P, true, false, false, false, false);
      AppliquerCoefficientsExtremes(P, ACoefNoteHaute, ACoefNoteBasse);
      LResultat = MoyenneSurUn(P, true);
    } else if (!LAvecOrdinaires) {
      FiltrerNotes(R, P, false, false, true, false, true);
      AppliquerCoefficientsExtremes(P, ACoefNoteHaute, ACoefNoteBasse);
      FiltrerNotes(R, P, false, false, false, true, true);
      LResultat = MoyenneSurUn(P, true);
    } else {
      FiltrerNotes(R, P, false, true, false, false, true);
      AppliquerCoefficientsExtremes(P, ACoefNoteHaute, ACoefNoteBasse);
      if (LAvecBonus) FiltrerNotes(R, P, false, false, false, true, true);
      LResultat = MoyenneSurUn(P, true);
      if (LAvecFacultatives) {
        P.Liste.Clear();
        P.InvaliderCaches();
        FiltrerNotes(R, P, false, true, false, false, true);
        if (LAvecBonus) FiltrerNotes(R, P, false, false, false, true, true);
        TrierPourFacultatives(R);
        for (const TypeNoteEx& E : R.Liste) {
          if (E.AIgnorer || !E.FacultatifNote || (E.SiSuperieureA10 && !SurUnAuDessusDeLaMoitie(E))) continue;
          if (!NoteEstNumerique(LResultat)) {
            P.AjouterNoteEx(E);
          } else if (NoteEstNumerique(E.NoteSurUn) && E.NoteSurUn > LResultat) {
            P.AjouterNoteEx(E);
            LResultat = MoyenneSurUn(P, true);
          }
        }
        AppliquerCoefficientsExtremes(P, ACoefNoteHaute, ACoefNoteBasse);
        LResultat = MoyenneSurUn(P, true);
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
  TypeNote R = CalculerMoyenneSurUn(ATableau, AAvecParametres, ACoefNoteHaute, ACoefNoteBasse);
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
