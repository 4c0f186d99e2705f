#include "placement/caches/LiensCalcules.h"

#include <algorithm>
#include <utility>

#include "base/planning/BaseXiQV.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_Ressource.h"

namespace qv {

namespace {

constexpr const char* KTexteCalcul = "Calcul en cours...";
constexpr int32_t KModeProgression = 2;

TypeLienCalcule Cle(uint32_t ARess1, uint32_t ARess2, bool AAuto) {
  return {std::min(ARess1, ARess2), std::max(ARess1, ARess2), {}, AAuto};
}

TIntervalDatetimeDynArray IntervalleIllimite() { return TXiRelationRessourceEleve_Base::DatesTouteLAnnee(); }

// Started at creation, ended whatever the computation's outcome.
class TProgressionCalcul {
public:
  explicit TProgressionCalcul(const TRef<IInstanciateurProgression>& AInstanciateur) {
    if (!AInstanciateur) return;
    FProgression = AInstanciateur->CreerProgression(KTexteCalcul, KModeProgression);
    if (FProgression) FProgression->Demarrer();
  }
  ~TProgressionCalcul() {
    if (FProgression) FProgression->Terminer();
  }
  TProgressionCalcul(const TProgressionCalcul&) = delete;
  TProgressionCalcul& operator=(const TProgressionCalcul&) = delete;

private:
  TRef<IProgression> FProgression;
};

}  // namespace

TXiLiensCalcules::TXiLiensCalcules(TBaseXiQV& ABaseXi, TRef<IInstanciateurProgression> AInstanciateurProgression)
    : FBaseXi(ABaseXi),
      FInstanciateurProgression(std::move(AInstanciateurProgression)),
      FClePaire(Creer<TIndexComparaison<TypeLienCalcule>>(
          this, ComparateurChamps({"NumeroRessource1", "NumeroRessource2", "EstLienAuto"}), ProcModeIndex(true))),
      FCleRessource1(Creer<TIndexComparaison<TypeLienCalcule>>(this, ComparateurChamps({"NumeroRessource1", "EstLienAuto"}),
                                                               ProcModeIndex(false))),
      FCleRessource2(Creer<TIndexComparaison<TypeLienCalcule>>(this, ComparateurChamps({"NumeroRessource2", "EstLienAuto"}),
                                                               ProcModeIndex(false))),
      FCleGenreLien(Creer<TIndexComparaison<TypeLienCalcule>>(this, ComparateurChamps({"EstLienAuto"}), ProcModeIndex(false))),
      FRessources(ABaseXi.Table<TXiRessource>()),
      FLiensPartie(ABaseXi.Table<TXiLiensPartie>()),
      FMembres(ABaseXi.Table<TXiRelationRessourceEleve>()),
      FRequetesClasses(ABaseXi.Requete<TRequetesClasses>()),
      FRequetesEleves(ABaseXi.Requete<TRequetesEleves>()),
      FRequetesRessources(ABaseXi.Requete<TRequetesRessources>()) {}

// Configuration and resources ----------------------------------------------------------------

bool TXiLiensCalcules::GestionParEleves() const { return FBaseXi.FParametresConfiguration->GetGestionParEleves(); }

bool TXiLiensCalcules::LienSelonElevesAutresClasses() const {
  return FBaseXi.FParametresConfiguration->GetLienSelonElevesAutresClasses();
}

bool TXiLiensCalcules::EstEligible(uint32_t ANumeroRessource) const {
  const TypeGenreRessource L = FRessources->GenreRessource(ANumeroRessource);
  return L == qv::Classe || L == TD || L == Option;
}

uint32_t TXiLiensCalcules::Principale(uint32_t ANumeroRessource) const {
  return FRequetesRessources->NumeroRessourcePrincipale(ANumeroRessource);
}

std::vector<uint32_t> TXiLiensCalcules::RessourcesEligibles() const {
  return FRessources->EnsembleParGenres({qv::Classe, TD, Option});
}

TypeEnsemble<uint32_t> TXiLiensCalcules::ClassesEtTDDesEleves(uint32_t ANumeroRessource) const {
  TypeEnsemble<uint32_t> L;
  TypeEnsemble<uint32_t> LEleves;
  for (uint32_t R : FMembres->RelationsDeLaRessource(ANumeroRessource)) {
    const TypeRelationRessourceEleve* M = FMembres->ArticleDeNumero(R, mlNil);
    if (M && LEleves.Add(M->NumeroEleve)) L.Add(FMembres->RessourcesDeLEleveParGenres(M->NumeroEleve, {qv::Classe, TD}));
  }
  return L;
}

bool TXiLiensCalcules::LienAutoPermis(uint32_t R, uint32_t S) const {
  const uint32_t B = Principale(R);
  if (B == S) return false;
  const uint32_t C = Principale(S);
  if (C == R) return false;
  if (B != C) return LienSelonElevesAutresClasses();
  // Inside one class, only when the class links its parts by their students.
  const TypeRessource* LClasse = FRessources->ArticleDeNumero(B, mlNil);
  return LClasse && LClasse->LiensSelonEleves;
}

// Writing --------------------------------------------------------------------------------------

uint32_t TXiLiensCalcules::AjouterLien(uint32_t ARess1, uint32_t ARess2, TIntervalDatetimeDynArray AIntervalles, bool AAuto) {
  TypeLienCalcule L = Cle(ARess1, ARess2, AAuto);
  L.IntervallesDates = std::move(AIntervalles);
  return TXi::Ajouter(L);
}

void TXiLiensCalcules::Supprimer(const TypeEnsemble<uint32_t>& ALiens) {
  if (ALiens.IsEmpty()) return;
  const std::vector<uint32_t> L = ALiens.Items();
  SupprimerArticles(L);
}

void TXiLiensCalcules::Actualiser(bool APartiel) {
  TProgressionCalcul LProgression(FInstanciateurProgression);
  if (!APartiel) return ActualiserTout();
  for (uint32_t R : RessourcesEligibles()) AssurerRessource(R);
}

void TXiLiensCalcules::ActualiserTout() {
  DesactiverUnicite(*FClePaire);
  try {
    Vider();
    FRessourcesAJour = TypeEnsemble<uint32_t>(RessourcesEligibles());
    for (uint32_t N : *FLiensPartie)
      if (const TypeLiensPartie* L = FLiensPartie->ArticleDeNumero(N, mlNil)) AjouterLienManuel(*L, true);
    CalculerTousLiensAutos();
  } catch (...) {
    try {
      ActiverUnicite(*FClePaire, nullptr);
    } catch (const Exception&) {
      // The first failure is the one the caller must see.
    }
    throw;
  }
  ActiverUnicite(*FClePaire, nullptr);
}

void TXiLiensCalcules::CalculerTousLiensAutos() {
  if (!GestionParEleves()) return;
  for (uint32_t R : FRessources->EnsembleParGenres({qv::Classe, TD}))
    for (uint32_t S : ClassesEtTDDesEleves(R))
      if (S > R && LienAutoPermis(R, S) && FRequetesEleves->ElevesEnCommun(R, S))
        AjouterLien(R, S, FRequetesEleves->IntervallesElevesEnCommun(R, S), true);
}

void TXiLiensCalcules::AssurerRessource(uint32_t ANumeroRessource) {
  if (FRessourcesAJour.Contains(ANumeroRessource) || !EstEligible(ANumeroRessource)) return;
  FRessourcesAJour.Add(ANumeroRessource);
  RecalculerLiensManuels(ANumeroRessource);
  RecalculerLiensAutos(ANumeroRessource);
}

void TXiLiensCalcules::InvaliderRessource(uint32_t ANumeroRessource, bool ASupprimerLiens) {
  FRessourcesAJour.Remove(ANumeroRessource);
  const std::vector<uint32_t> LLiens = LiensDeRessource(ANumeroRessource);
  for (uint32_t N : LLiens) {
    const TypeLienCalcule& L = Contenu(N);
    FRessourcesAJour.Remove(L.NumeroRessource1);
    FRessourcesAJour.Remove(L.NumeroRessource2);
  }
  if (ASupprimerLiens && !LLiens.empty()) SupprimerArticles(LLiens);
}

void TXiLiensCalcules::AjouterLienManuel(const TypeLiensPartie& ALienPartie, bool /*AForcer*/) {
  const uint32_t R1 = ALienPartie.NumeroRessource1, R2 = ALienPartie.NumeroRessource2;
  if (!GestionParEleves() && Principale(R1) != Principale(R2)) return;
  if (NumeroLien(R1, R2, false) != 0) return;
  AjouterLien(R1, R2, IntervalleIllimite(), false);
}

void TXiLiensCalcules::RecalculerLiensManuels(uint32_t ANumeroRessource) {
  TypeEnsemble<uint32_t> LAnciens(LiensDeRessourceSelonGenre(ANumeroRessource, false));
  const bool LGestionParEleves = GestionParEleves();
  for (uint32_t N : FLiensPartie->LiensDeLaRessource(ANumeroRessource)) {
    const TypeLiensPartie* L = FLiensPartie->ArticleDeNumero(N, mlNil);
    if (!L || (!LGestionParEleves && Principale(L->NumeroRessource1) != Principale(L->NumeroRessource2))) continue;
    if (const uint32_t LExistant = NumeroLien(L->NumeroRessource1, L->NumeroRessource2, false))
      LAnciens.Remove(LExistant);
    else
      AjouterLien(L->NumeroRessource1, L->NumeroRessource2, FBaseXi.FParametresTemps->IntervallesAnnee(), false);
  }
  Supprimer(LAnciens);
}

void TXiLiensCalcules::RecalculerLiensAutos(uint32_t A) {
  if (!GestionParEleves() || FRessources->GenreRessource(A) == Option) return;
  TypeEnsemble<uint32_t> LAnciens(LiensDeRessourceSelonGenre(A, true));
  for (uint32_t E : ClassesEtTDDesEleves(A)) {
    if (E == A || !LienAutoPermis(A, E) || !FRequetesEleves->ElevesEnCommun(A, E)) continue;
    TypeLienCalcule L = Cle(A, E, true);
    L.IntervallesDates = FRequetesEleves->IntervallesElevesEnCommun(A, E);
    if (const uint32_t LExistant = NumeroLien(A, E, true)) {
      Modifier(LExistant, L);
      LAnciens.Remove(LExistant);
    } else {
      TXi::Ajouter(L);
    }
  }
  Supprimer(LAnciens);
}

// Lookups --------------------------------------------------------------------------------------

uint32_t TXiLiensCalcules::NumeroLien(uint32_t ARess1, uint32_t ARess2, bool AAuto) const {
  return FClePaire->NumeroDeCle(Cle(ARess1, ARess2, AAuto), 0);
}

uint32_t TXiLiensCalcules::NumeroLienQuelconque(uint32_t ARess1, uint32_t ARess2) const {
  return FClePaire->NumeroDeCle(Cle(ARess1, ARess2, false), 2);
}

std::vector<uint32_t> TXiLiensCalcules::LiensDeRessource(uint32_t ANumeroRessource) const {
  TypeLienCalcule LCle1, LCle2;
  LCle1.NumeroRessource1 = LCle2.NumeroRessource2 = ANumeroRessource;
  TypeEnsemble<uint32_t> L(FCleRessource1->NumerosDeCle(LCle1, 1));
  L.Add(FCleRessource2->NumerosDeCle(LCle2, 1));
  return L.Items();
}

std::vector<uint32_t> TXiLiensCalcules::LiensDeRessourceSelonGenre(uint32_t ANumeroRessource, bool AAuto) const {
  TypeLienCalcule LCle1, LCle2;
  LCle1.NumeroRessource1 = LCle2.NumeroRessource2 = ANumeroRessource;
  LCle1.EstLienAuto = LCle2.EstLienAuto = AAuto;
  TypeEnsemble<uint32_t> L(FCleRessource1->NumerosDeCle(LCle1, 2));
  L.Add(FCleRessource2->NumerosDeCle(LCle2, 2));
  return L.Items();
}

bool TXiLiensCalcules::LireLien(uint32_t ANumero, TypeLienCalcule& ALien) const {
  const TArticleXi_* L = ArticleDeNumero(ANumero, mlNil);
  ALien = L ? *static_cast<const TypeLienCalcule*>(ContenuArticle(L)) : TypeLienCalcule{};
  return L != nullptr;
}

// Questions ------------------------------------------------------------------------------------

bool TXiLiensCalcules::ExisteLienAuto(uint32_t R1, uint32_t R2) {
  AssurerRessource(R1);
  AssurerRessource(R2);
  return NumeroLien(R1, R2, true) != 0;
}

bool TXiLiensCalcules::ExisteLienManuel(uint32_t R1, uint32_t R2) {
  AssurerRessource(R1);
  AssurerRessource(R2);
  return NumeroLien(R1, R2, false) != 0;
}

bool TXiLiensCalcules::ExisteLien(uint32_t R1, uint32_t R2) {
  AssurerRessource(R1);
  AssurerRessource(R2);
  return NumeroLienQuelconque(R1, R2) != 0;
}

TIntervalDatetimeDynArray TXiLiensCalcules::IntervallesLienAuto(uint32_t R1, uint32_t R2) {
  AssurerRessource(R1);
  AssurerRessource(R2);
  const uint32_t N = NumeroLien(R1, R2, true);
  return N ? Contenu(N).IntervallesDates : TIntervalDatetimeDynArray();
}

TIntervalDatetimeDynArray TXiLiensCalcules::IntervallesLien(uint32_t R1, uint32_t R2) {
  AssurerRessource(R1);
  AssurerRessource(R2);
  const uint32_t N = NumeroLienQuelconque(R1, R2);
  return N ? Contenu(N).IntervallesDates : TIntervalDatetimeDynArray();
}

template <class F>
void TXiLiensCalcules::PourLiensFiltres(uint32_t R, bool AMemePrincipale, bool AAutrePrincipale, F AVisiteur) {
  AssurerRessource(R);
  const uint32_t LPrincipale = Principale(R);
  for (uint32_t N : LiensDeRessource(R)) {
    const TypeLienCalcule& L = Contenu(N);
    const uint32_t E = L.NumeroRessource1 == R ? L.NumeroRessource2 : L.NumeroRessource1;
    if (AMemePrincipale || AAutrePrincipale) {
      const bool LMeme = Principale(E) == LPrincipale;
      if ((AMemePrincipale && !LMeme) || (AAutrePrincipale && LMeme)) continue;
    }
    AVisiteur(E, L);
  }
}

std::vector<uint32_t> TXiLiensCalcules::RessourcesLieesDansIntervalles(uint32_t R, TIntervalles AIntervalles,
                                                                       bool AMemePrincipale, bool AAutrePrincipale) {
  TypeEnsemble<uint32_t> L;
  PourLiensFiltres(R, AMemePrincipale, AAutrePrincipale, [&](uint32_t E, const TypeLienCalcule& ALien) {
    if (IntervallesSeChevauchent(ALien.IntervallesDates, AIntervalles)) L.Add(E);
  });
  return L.Items();
}

std::vector<uint32_t> TXiLiensCalcules::RessourcesLieesDansAnnee(uint32_t R, bool AMemePrincipale, bool AAutrePrincipale) {
  return RessourcesLieesDansIntervalles(R, FBaseXi.FParametresTemps->IntervallesAnnee(), AMemePrincipale, AAutrePrincipale);
}

TypeCardinalArrayOfTIntervalDynArray TXiLiensCalcules::RessourcesEtIntervallesLies(uint32_t R, TIntervalles AIntervalles,
                                                                                   bool AMemePrincipale,
                                                                                   bool AAutrePrincipale) {
  TypeCardinalArrayOfTIntervalDynArray L;
  PourLiensFiltres(R, AMemePrincipale, AAutrePrincipale, [&](uint32_t E, const TypeLienCalcule& ALien) {
    TIntervalDatetimeDynArray P = IntersectionsIntervalles(ALien.IntervallesDates, AIntervalles);
    if (!P.empty()) L.push_back({E, std::move(P)});
  });
  return L;
}

std::vector<uint32_t> TXiLiensCalcules::NumerosLiensAutos() {
  for (uint32_t R : FRessources->EnsembleParGenres({qv::Classe, TD})) AssurerRessource(R);
  TypeLienCalcule LCle;
  LCle.EstLienAuto = true;
  TypeEnsemble<uint32_t> L(FCleGenreLien->NumerosDeCle(LCle, 1));
  return L.Items();
}

std::vector<uint32_t> TXiLiensCalcules::NumerosLiens() {
  for (uint32_t R : RessourcesEligibles()) AssurerRessource(R);
  return Numeros();
}

std::vector<uint32_t> TXiLiensCalcules::NumerosLiensDeRessources(std::span<const uint32_t> ARessources, bool AAutosSeulement) {
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : ARessources) {
    AssurerRessource(R);
    L.Add(LiensDeRessourceSelonGenre(R, true));
    if (!AAutosSeulement) L.Add(LiensDeRessourceSelonGenre(R, false));
  }
  return L.Items();
}

}  // namespace qv
