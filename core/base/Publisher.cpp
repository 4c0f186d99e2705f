#include "core/base/Publisher.h"

#include <algorithm>

namespace qv {

TNoeudEvenement::TNoeudEvenement(std::string AContenu, TNoeudEvenement* AParent)
    : FContenu(std::move(AContenu)),
      FParent(AParent),
      FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(Hacher(FContenu)) {}

int32_t TNoeudEvenement::Hacher(const std::string& AContenu) {
  // Length in the high byte and the last three characters below: cheap, and enough to
  // tell apart the few children of a node before the strings are compared.
  const auto L = static_cast<uint32_t>(AContenu.size());
  auto Car = [&](uint32_t ADepuisFin) { return static_cast<uint32_t>(static_cast<unsigned char>(AContenu[L - ADepuisFin])); };
  uint32_t H = L << 24;
  if (L >= 1) H += Car(1);
  if (L >= 2) H += Car(2) << 8;
  if (L >= 3) H += Car(3) << 16;
  return static_cast<int32_t>(H);
}

TNoeudEvenement* TNoeudEvenement::Enfant(const std::string& AComposant) const {
  const int32_t H = Hacher(AComposant);
  for (const auto& LEnfant : FSuffixes)
    if (LEnfant->FHashContenu == H && LEnfant->FContenu == AComposant) return LEnfant.get();
  return nullptr;
}

TNoeudEvenement* TNoeudEvenement::EnfantOuNouveau(const std::string& AComposant) {
  if (TNoeudEvenement* LEnfant = Enfant(AComposant)) return LEnfant;
  FSuffixes.push_back(std::make_unique<TNoeudEvenement>(AComposant, this));
  return FSuffixes.back().get();
}

bool TNoeudEvenement::EstInutile() const {
  return FParent && FNbDesactivations == 0 && FCallbacks.empty() && FCallbacksUneFois.empty() && FSuffixes.empty();
}

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(std::string(), nullptr)) {}

TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Trouver(TypeCheminEvenement AEvenement, bool AAvecDesactivation) const {
  TNoeudEvenement* LNoeud = FRacine.get();
  for (;;) {
    if (AAvecDesactivation && LNoeud->FNbDesactivations > 0) return nullptr;
    if (static_cast<size_t>(LNoeud->FNiveau) == AEvenement.size()) return LNoeud;
    TNoeudEvenement* LEnfant = LNoeud->Enfant(AEvenement[LNoeud->FNiveau]);
    if (!LEnfant) return LNoeud;
    LNoeud = LEnfant;
  }
}

TNoeudEvenement* TPublisher::TrouverOuCreer(TypeCheminEvenement AEvenement) {
  TNoeudEvenement* LNoeud = FRacine.get();
  for (const std::string& LComposant : AEvenement) LNoeud = LNoeud->EnfantOuNouveau(LComposant);
  return LNoeud;
}

bool TPublisher::Abonner(TypeCallbackNotification ACallback, TypeCheminEvenement AEvenement) {
  auto& LCallbacks = TrouverOuCreer(AEvenement)->FCallbacks;
  if (std::find(LCallbacks.begin(), LCallbacks.end(), ACallback) != LCallbacks.end()) return false;
  LCallbacks.push_back(ACallback);
  return true;
}

bool TPublisher::AbonnerATout(TypeCallbackNotification ACallback) { return Abonner(ACallback, TypeCheminEvenement()); }

bool TPublisher::AbonnerUneFois(TypeCallbackNotification ACallback, TypeCheminEvenement AEvenement) {
  auto& LCallbacks = TrouverOuCreer(AEvenement)->FCallbacksUneFois;
  if (std::find(LCallbacks.begin(), LCallbacks.end(), ACallback) != LCallbacks.end()) return false;
  LCallbacks.push_back(ACallback);
  return true;
}

bool TPublisher::Desabonner(TypeCallbackNotification ACallback, TypeCheminEvenement AEvenement) {
  TNoeudEvenement* LNoeud = Trouver(AEvenement, false);
  const size_t LRetires = std::erase(LNoeud->FCallbacks, ACallback) + std::erase(LNoeud->FCallbacksUneFois, ACallback);
  if (LRetires == 0) return false;
  Ranger(LNoeud);
  return true;
}

void TPublisher::ActivationEvenement(TypeCheminEvenement AEvenement, bool AVal) {
  TNoeudEvenement* LNoeud = TrouverOuCreer(AEvenement);
  LNoeud->FNbDesactivations += AVal ? -1 : 1;
  Ranger(LNoeud);
}

void TPublisher::Notifier(TypeCheminEvenement AEvenement, void* AArg) {
  TNoeudEvenement* LNoeud = Trouver(AEvenement, true);
  if (!LNoeud) return;
  std::vector<TNoeudEvenement*> LChaine;
  LChaine.reserve(8);
  for (; LNoeud; LNoeud = LNoeud->FParent) LChaine.push_back(LNoeud);

  ++FNotificationsEnCours;
  struct TFin {
    TPublisher& P;
    ~TFin() {
      if (--P.FNotificationsEnCours == 0 && P.FRangementDiffere) {
        P.FRangementDiffere = false;
        P.RangerArbre(P.FRacine.get());
      }
    }
  } LFin{*this};

  for (TNoeudEvenement* N : LChaine) {
    const TypeCheminEvenement LReste = AEvenement.subspan(static_cast<size_t>(N->FNiveau));
    const std::vector<TypeCallbackNotification> LCallbacks = N->FCallbacks;
    for (const auto& C : LCallbacks) C(*this, LReste, AArg);
    const std::vector<TypeCallbackNotification> LUneFois = std::move(N->FCallbacksUneFois);
    N->FCallbacksUneFois.clear();
    for (const auto& C : LUneFois) C(*this, LReste, AArg);
  }
}

void TPublisher::Ranger(TNoeudEvenement* ANoeud) {
  if (FNotificationsEnCours > 0) {
    FRangementDiffere = true;
    return;
  }
  while (ANoeud && ANoeud->EstInutile()) {
    TNoeudEvenement* LParent = ANoeud->FParent;
    std::erase_if(LParent->FSuffixes, [&](const auto& E) { return E.get() == ANoeud; });
    ANoeud = LParent;
  }
}

void TPublisher::RangerArbre(TNoeudEvenement* ANoeud) {
  for (const auto& E : ANoeud->FSuffixes) RangerArbre(E.get());
  std::erase_if(ANoeud->FSuffixes, [](const auto& E) { return E->EstInutile(); });
}

int32_t TPublisher::NbNoeuds() const {
  int32_t N = 0;
  std::vector<const TNoeudEvenement*> LAVoir{FRacine.get()};
  while (!LAVoir.empty()) {
    const TNoeudEvenement* LNoeud = LAVoir.back();
    LAVoir.pop_back();
    ++N;
    for (const auto& E : LNoeud->FSuffixes) LAVoir.push_back(E.get());
  }
  return N;
}

void TPublisherStd::InhiberEvenementsBase() { ActivationEvenement({"API"}, false); }
void TPublisherStd::DesinhiberEvenementsBase() { ActivationEvenement({"API"}, true); }

}  // namespace qv
