#include "placement/product/EvalRess.h"

#include <algorithm>
#include <string>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresTemps.h"
#include "core/base/Chaines.h"
#include "core/base/Conteneurs.h"
#include "core/base/vocabulary/OptionsDebug.h"

namespace qv {
namespace {

// Calls AFonction(w) for every week w (0..63) of ADomaine.
template <class F>
void PourChaqueSemaine(uint64_t ADomaine, F&& AFonction) {
  for (uint64_t B = ADomaine; B; B &= B - 1) AFonction(__builtin_ctzll(B));
}

int32_t Borner(int64_t V) {
  if (V > 32767) return 32766;
  if (V < -32767) return -32766;
  return static_cast<int32_t>(V);
}

std::string Entier(int64_t V) { return std::to_string(V); }

}  // namespace

TypeSemaineEvalRess TypeSemaineEvalRess::DepuisParametres(TParametresTemps& ATemps, TParametresDemiPension& ADemiPension) {
  return {ATemps.GetPlacesParJour(), ATemps.NombrePlacesSemaine(), ADemiPension.GetDebut(), ADemiPension.GetFin()};
}

TEvalRess::TEvalRess(const TypeSemaineEvalRess& ASemaine) : FNombre(ASemaine.NombrePlaces), FPlacesParJour(ASemaine.PlacesParJour) {
  if (FPlacesParJour < 0 || FPlacesParJour > KMaxPlacesParJour || FNombre < 0 ||
      int64_t{FNombre} > int64_t{FPlacesParJour} * 7 || (FPlacesParJour > 0 && FNombre % FPlacesParJour != 0))
    throw EArgumentException("Grille horaire invalide pour l'évaluation des ressources !!!");
  FTable.assign(static_cast<size_t>(FNombre), TypeCaseEvalRess{});
  // The breaks of a day: its start, the lunch break's start and (when it has a length)
  // its end, and the day's end; each kept only after the previous one, and inside the day.
  std::vector<uint32_t> L = {0};
  const auto Garder = [&](int32_t ABreak) {
    if (ABreak > static_cast<int32_t>(L.back()) && ABreak < FPlacesParJour) L.push_back(static_cast<uint32_t>(ABreak));
  };
  Garder(ASemaine.DebutPause);
  Garder(ASemaine.FinPause);
  if (FPlacesParJour > static_cast<int32_t>(L.back())) L.push_back(static_cast<uint32_t>(FPlacesParJour));
  for (size_t I = 1; I < L.size(); ++I) FMaxTrou = std::max(FMaxTrou, static_cast<int32_t>(L[I] - L[I - 1]));
  std::copy(L.begin(), L.end(), FBreaks.begin());
  for (const std::string& X : DecouperChaine(OptionsDebug().DebugPlacesDontTracerValeurs, ",")) {
    const std::optional<int32_t> N = LireEntier(X);
    if (!N) continue;
    if (*N >= 0)
      FPlacesATracer.insert(*N);
    else if (*N >= -63)
      FSemainesATracer.AjouterCycle(static_cast<uint8_t>(-*N));
  }
}

void TEvalRess::Initialiser(TypeGenreRessource AGenreRessource) {
  FGenreRessource = AGenreRessource;
  FCache.Valide = false;
  if (FPlacesParJour == 0) return;
  size_t B = 0;
  for (int32_t J = 0; J < FPlacesParJour; ++J) {
    while (B + 2 < FBreaks.size() && FBreaks[B + 1] != 0 && static_cast<int32_t>(FBreaks[B + 1]) <= J) ++B;
    TypeCaseEvalRess& X = FTable[static_cast<size_t>(J)];
    X = TypeCaseEvalRess{};
    std::fill(std::begin(X.LibreAvant), std::end(X.LibreAvant), static_cast<uint16_t>(J - static_cast<int32_t>(FBreaks[B])));
    std::fill(std::begin(X.LibreApres), std::end(X.LibreApres),
              static_cast<uint16_t>(static_cast<int32_t>(FBreaks[B + 1]) - 1 - J));
  }
  for (int32_t P = FPlacesParJour; P < FNombre; ++P)
    FTable[static_cast<size_t>(P)] = FTable[static_cast<size_t>(P % FPlacesParJour)];
}

void TEvalRess::AjouterIndisponibilite(int32_t APlaceDebut, int32_t APlaceFin, const TypeDomaine& ADomaineAjout) {
  MarquerOccupation(APlaceDebut, APlaceFin, ADomaineAjout, false);
}

void TEvalRess::AjouterCousin(int32_t APlaceDebut, int32_t ADuree, const TypeDomaine& ADomaineAjout) {
  MarquerOccupation(APlaceDebut, APlaceDebut + ADuree - 1, ADomaineAjout, true);
}

void TEvalRess::MarquerOccupation(int32_t ADebut, int32_t AFin, const TypeDomaine& ADomaine, bool ACours) {
  const int32_t L = FPlacesParJour;
  const int32_t S = std::max(ADebut, 0);
  const int32_t E = std::min(AFin, FNombre - 1);
  if (L == 0 || ADomaine.EstVide() || S > E) return;
  const uint64_t D = ADomaine.Valeur;
  const auto Case = [this](int32_t P) -> TypeCaseEvalRess& { return FTable[static_cast<size_t>(P)]; };

  // Before the occupation, back to the start of its first day.
  const int32_t LDebutJour = S - S % L;
  const auto LLongueurDebut = static_cast<uint16_t>(std::min(E, LDebutJour + L - 1) - S + 1);
  uint64_t LLibre = D, LEcart = D, LCours = ACours ? D : 0;
  for (int32_t P = S - 1; P >= LDebutJour && (LLibre | LEcart | LCours); --P) {
    TypeCaseEvalRess& X = Case(P);
    const auto LDistance = static_cast<uint16_t>(S - P - 1);
    PourChaqueSemaine(LLibre, [&](int W) {
      if (X.LibreApres[W] != 0)
        X.LibreApres[W] = LDistance;
      else
        LLibre &= ~(uint64_t{1} << W);
    });
    LEcart &= ~X.DomaineAvant.Valeur;
    PourChaqueSemaine(LEcart, [&](int W) {
      X.Ecart[W] = ACours ? LDistance : X.Ecart[W] > LLongueurDebut ? static_cast<uint16_t>(X.Ecart[W] - LLongueurDebut) : 0;
    });
    LCours &= ~X.DomaineApres.Valeur;
    X.DomaineApres.Valeur |= LCours;
  }
  // The occupied places.
  for (int32_t P = S; P <= E; ++P) {
    TypeCaseEvalRess& X = Case(P);
    PourChaqueSemaine(D, [&](int W) { X.LibreAvant[W] = X.LibreApres[W] = 0; });
    if (ACours) {
      X.DomaineAvant.Valeur |= D;
      X.DomaineApres.Valeur |= D;
    }
  }
  // After it, up to the end of its last day.
  const int32_t LDebutDernierJour = E - E % L;
  const int32_t LFinJour = std::min(LDebutDernierJour + L - 1, FNombre - 1);
  const auto LLongueurFin = static_cast<uint16_t>(E - std::max(S, LDebutDernierJour) + 1);
  LLibre = D;
  LEcart = D;
  LCours = ACours ? D : 0;
  for (int32_t P = E + 1; P <= LFinJour && (LLibre | LEcart | LCours); ++P) {
    TypeCaseEvalRess& X = Case(P);
    const auto LDistance = static_cast<uint16_t>(P - E - 1);
    PourChaqueSemaine(LLibre, [&](int W) {
      if (X.LibreAvant[W] != 0)
        X.LibreAvant[W] = LDistance;
      else
        LLibre &= ~(uint64_t{1} << W);
    });
    LEcart &= ~X.DomaineApres.Valeur;
    PourChaqueSemaine(LEcart, [&](int W) {
      X.Ecart[W] = ACours ? LDistance : X.Ecart[W] > LLongueurFin ? static_cast<uint16_t>(X.Ecart[W] - LLongueurFin) : 0;
    });
    LCours &= ~X.DomaineAvant.Valeur;
    X.DomaineAvant.Valeur |= LCours;
  }
}

int32_t TEvalRess::ValeurDeLaPlace(int32_t APlace, int32_t ASemaine, int32_t ADuree,
                                   const TypePonderationsCalculateur& APonderationsCalculateur) {
  if (ADuree < 1 || APlace < 0 || int64_t{APlace} + ADuree > FNombre || ASemaine < 0 || ASemaine > 63)
    throw EArgumentOutOfRangeException("Place, semaine ou durée hors de la semaine !!!");
  const TypePonderationsCalculateur& P = APonderationsCalculateur;
  const TypeCaseEvalRess& E = FTable[static_cast<size_t>(APlace)];
  const TypeCaseEvalRess& F = FTable[static_cast<size_t>(APlace + ADuree - 1)];
  const int W = ASemaine;
  const int32_t T = FGenreRessource == Professeur ? P[static_cast<size_t>(TypeGenrePonderationCalculateur::TrouProf)]
                                                  : P[static_cast<size_t>(TypeGenrePonderationCalculateur::TrouClasse)];
  const int32_t G = P[static_cast<size_t>(TypeGenrePonderationCalculateur::Regroupement)];
  const int32_t LDemiHeure = P[static_cast<size_t>(TypeGenrePonderationCalculateur::DemiHeureStupide)];
  const bool LAvant = E.DomaineAvant.Contient(static_cast<uint8_t>(W));
  const bool LApres = E.DomaineApres.Contient(static_cast<uint8_t>(W));
  const bool LTracer = FSemainesATracer.Contient(static_cast<uint8_t>(W)) && FPlacesATracer.count(APlace) != 0;

  // The weights are part of the key: a call with other weights is computed again.
  TypeCache K;
  K.Valide = true;
  K.Place = APlace;
  K.Duree = ADuree;
  K.Trou = T;
  K.Regroupement = G;
  K.DemiHeure = LDemiHeure;
  K.Avant = LAvant;
  K.Apres = LApres;
  K.Ecart = E.Ecart[W];
  K.LibreAvant = E.LibreAvant[W];
  K.LibreApres = E.LibreApres[W];
  K.LibreAvantFin = F.LibreAvant[W];
  K.LibreApresFin = F.LibreApres[W];
  if (!LTracer && FCache.Valide && FCache.Place == K.Place && FCache.Duree == K.Duree && FCache.Trou == K.Trou &&
      FCache.Regroupement == K.Regroupement && FCache.DemiHeure == K.DemiHeure && FCache.Avant == K.Avant &&
      FCache.Apres == K.Apres && FCache.Ecart == K.Ecart && FCache.LibreAvant == K.LibreAvant &&
      FCache.LibreApres == K.LibreApres && FCache.LibreAvantFin == K.LibreAvantFin && FCache.LibreApresFin == K.LibreApresFin)
    return FCache.Resultat;

  const int64_t LL = FPlacesParJour;
  int64_t V = (APlace % LL) % 2 == 1 && ADuree % 2 == 0 ? int64_t{LDemiHeure} * 100 : 0;
  if (LTracer) {
    TraceDebugTexte("Place " + Entier(APlace) + " semaine " + Entier(W) + " :");
    TraceDebugTexte("    demi-heure stupide = " + Entier(V));
  }
  if (LAvant && LApres) {
    V -= int64_t{ADuree} * T * 100;
    if (LTracer) {
      TraceDebugTexte("    semaine avant et après, + " + Entier(V));
      TraceDebugTexte("         - durée " + Entier(ADuree) + ", coef trou " + Entier(T) + " * 100");
    }
  } else {
    const int64_t R = E.Ecart[W];
    const int64_t Y = E.LibreAvant[W];
    int64_t Z = int64_t{E.LibreApres[W]} - ADuree + 1;
    int64_t KK = 0;
    if (Z < 0) {
      // The course crosses a break: the run it ends in counts.
      if (LTracer) TraceDebugTexte("        \"à cheval sur un break\", old y " + Entier(Z) + " w 0");
      Z = F.LibreApres[W];
      KK = int64_t{F.LibreAvant[W]} + F.LibreApres[W] + 1;
    }
    const int64_t LRun = Y + E.LibreApres[W] + 1;
    if (LAvant) {
      V += R * T * 100 + (Z * Z - LRun * LRun - KK * KK) * G;
      if (LTracer) {
        TraceDebugTexte("    semaine seulement avant + " + Entier(V));
        TraceDebugTexte("        r " + Entier(R) + ", coef trou " + Entier(T) + " * 100");
        TraceDebugTexte("        y " + Entier(Z) + "² - z " + Entier(LRun) + "² - w" + Entier(KK) + "², coef regr " + Entier(G));
      }
    } else if (LApres) {
      V += (R - ADuree + 1) * T * 100 + (Y * Y - LRun * LRun - KK * KK) * G;
      if (LTracer) {
        TraceDebugTexte("    semaine seulement après + " + Entier(V));
        TraceDebugTexte("    (détail r " + Entier(R) + " - durée " + Entier(ADuree) + " + 1, coef trou " + Entier(T) + " * 100");
        TraceDebugTexte("    (détail x " + Entier(Y) + "² - z " + Entier(LRun) + "² - w" + Entier(KK) + "², coef regr " + Entier(G));
      }
    } else {
      V += (Y * Y + Z * Z - LRun * LRun - KK * KK - 100) * G;
      if (LTracer) {
        TraceDebugTexte("    semaine ni avant ni après + " + Entier(V));
        TraceDebugTexte("    (détail x " + Entier(Y) + "² + y " + Entier(Z) + "² - z " + Entier(LRun) + "² - w" + Entier(KK) +
                        "² - 100, coef regr " + Entier(G));
      }
    }
  }
  K.Resultat = Borner(V);
  FCache = K;
  return K.Resultat;
}

}  // namespace qv
