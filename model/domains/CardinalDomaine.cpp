// Number-to-domain containers.
#include "model/domains/CardinalDomaine.h"

#include <algorithm>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {

int ComparerCardinalDomaine(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) {
  if (A.Numero != B.Numero) return A.Numero < B.Numero ? -1 : 1;
  return TypeDomaine::Comparer(A.Domaine, B.Domaine);
}

namespace {
// Lists and sorted sets of pairs take this order from the start; a second replacement is
// refused by the containers.
[[maybe_unused]] const bool GComparateursCardinalDomaine = [] {
  TypeListe<TypeCardinalDomaine>::ReassignComparator(&ComparerCardinalDomaine);
  TypeEnsemble<TypeCardinalDomaine>::ReassignComparator(&ComparerCardinalDomaine);
  return true;
}();

QV_DECLARER_CLASSES_SERIALISABLES(TTableauIndices);
}  // namespace

int ComparerDomainesParCycles(const TypeDomaine& A, const TypeDomaine& B) {
  if (A == B) return 0;
  for (int I = KPremierCycle; I <= KDernierCycle; ++I) {
    const bool LA = A.Contient(static_cast<uint8_t>(I)), LB = B.Contient(static_cast<uint8_t>(I));
    if (LA != LB) return LA ? -1 : 1;
  }
  return A.Valeur < B.Valeur ? -1 : 1;  // they differ only outside 1..62
}

// ---- mapping

template <class T>
void TMappingCardinalDomaine::Detacher(std::shared_ptr<const std::vector<T>>& ATable, std::shared_ptr<std::vector<T>>& AModifiable) {
  // A table still shared with an iterator is copied before it is written.
  AModifiable = ATable.use_count() > 1 ? std::make_shared<std::vector<T>>(*ATable)
                                       : std::const_pointer_cast<std::vector<T>>(ATable);
  ATable = AModifiable;
}

void TMappingCardinalDomaine::Clear() {
  FAssocs = std::make_shared<std::vector<TypeSlot>>();
  FOrdreCles = std::make_shared<std::vector<int32_t>>();
  FOrdreValeurs = std::make_shared<std::vector<int32_t>>();
}

bool TMappingCardinalDomaine::Chercher(uint32_t ACle, int32_t& APlace) const {
  const auto& LOrdre = *FOrdreCles;
  int32_t LBas = 0, LHaut = static_cast<int32_t>(LOrdre.size()) - 1;
  while (LBas <= LHaut) {
    const int32_t M = (LBas + LHaut) / 2;
    const uint32_t C = (*FAssocs)[LOrdre[M]].Cle;
    if (C == ACle) {
      APlace = M;
      return true;
    }
    if (C < ACle) LBas = M + 1;
    else LHaut = M - 1;
  }
  APlace = LBas;
  return false;
}

void TMappingCardinalDomaine::SetValue(uint32_t ACle, const TypeDomaine& AValeur) {
  int32_t LPlace;
  std::shared_ptr<std::vector<TypeSlot>> LAssocs;
  Detacher(FAssocs, LAssocs);
  std::shared_ptr<std::vector<int32_t>> LValeurs;
  if (Chercher(ACle, LPlace)) {
    const int32_t LSlot = (*FOrdreCles)[LPlace];
    (*LAssocs)[LSlot].Valeur = AValeur;
    if (!FAvecLookupInverse) return;
    // Values of this mapping have no order of their own: the latest comes first.
    Detacher(FOrdreValeurs, LValeurs);
    LValeurs->erase(std::find(LValeurs->begin(), LValeurs->end(), LSlot));
    LValeurs->insert(LValeurs->begin(), LSlot);
    return;
  }
  const auto LSlot = static_cast<int32_t>(LAssocs->size());
  LAssocs->push_back({ACle, AValeur});
  std::shared_ptr<std::vector<int32_t>> LCles;
  Detacher(FOrdreCles, LCles);
  LCles->insert(LCles->begin() + LPlace, LSlot);
  if (!FAvecLookupInverse) return;
  Detacher(FOrdreValeurs, LValeurs);
  LValeurs->insert(LValeurs->begin(), LSlot);
}

TypeDomaine TMappingCardinalDomaine::GetValue(uint32_t ACle) const {
  int32_t LPlace;
  return Chercher(ACle, LPlace) ? (*FAssocs)[(*FOrdreCles)[LPlace]].Valeur : TypeDomaine();
}

bool TMappingCardinalDomaine::HasKey(uint32_t ACle) const {
  int32_t LPlace;
  return Chercher(ACle, LPlace);
}

TMappingCardinalDomaine::TIterateurMappingClef TMappingCardinalDomaine::Keys(bool ATriParValeur, bool AReverse) const {
  TIterateurMappingClef I;
  I.FAssocs = FAssocs;
  I.FOrdre = ATriParValeur && FAvecLookupInverse ? FOrdreValeurs : FOrdreCles;
  I.FInverse = AReverse;
  I.FPosition = AReverse ? static_cast<int32_t>(I.FOrdre->size()) : -1;
  return I;
}

bool TMappingCardinalDomaine::TIterateurMappingClef::MoveNext() {
  FPosition += FInverse ? -1 : 1;
  return FPosition >= 0 && FPosition < static_cast<int32_t>(FOrdre->size());
}

// ---- association

TAssociationCardinalDomaine_BASE::TAssociationCardinalDomaine_BASE(bool AUnique, bool AOwner, bool AInverse, const TypeDomaine& ADefaut)
    : TObjetInterfacable(true), FUnique(AUnique), FOwner(AOwner), FInverse(AInverse), FDefaut(ADefaut) {}

TAssociationCardinalDomaine_BASE::~TAssociationCardinalDomaine_BASE() {
  // Values are not released from here: a derived class is already gone.
  FOwner = false;
  Vider();
}

void TAssociationCardinalDomaine_BASE::Vider() {
  if (FOwner) {
    if (FInverse) {
      const TypeDomaine* LPrecedente = nullptr;
      for (int32_t S : FOrdreValeurs) {
        const TypeDomaine& V = FSlots[S].Domaine;
        if (V != FDefaut && (!LPrecedente || *LPrecedente != V)) LibererValeur(V);
        LPrecedente = &V;
      }
    } else {
      for (int32_t S : FOrdreCles)
        if (FSlots[S].Domaine != FDefaut) LibererValeur(FSlots[S].Domaine);
    }
  }
  FSlots.clear();
  FEnAttente.clear();
  FSlotsLibres.clear();
  FOrdreCles.clear();
  FOrdreValeurs.clear();
  FCurseurCles = FCurseurValeurs = -1;
}

bool TAssociationCardinalDomaine_BASE::Chercher(uint32_t ACle, int32_t& APlace) const {
  int32_t LBas = 0, LHaut = static_cast<int32_t>(FOrdreCles.size()) - 1;
  bool LTrouve = false;
  while (LBas <= LHaut) {
    const int32_t M = (LBas + LHaut) / 2;
    const uint32_t C = FSlots[FOrdreCles[M]].Numero;
    if (C < ACle) {
      LBas = M + 1;
    } else {
      if (C == ACle) LTrouve = true;
      LHaut = M - 1;
    }
  }
  APlace = LBas;
  return LTrouve;
}

void TAssociationCardinalDomaine_BASE::PlacerValeur(int32_t ASlot) {
  if (!FInverse) return;
  const auto LAvant = [this](int32_t A, int32_t B) {
    const int C = ComparerDomainesParCycles(FSlots[A].Domaine, FSlots[B].Domaine);
    return C != 0 ? C < 0 : FSlots[A].Numero < FSlots[B].Numero;
  };
  FOrdreValeurs.insert(std::upper_bound(FOrdreValeurs.begin(), FOrdreValeurs.end(), ASlot, LAvant), ASlot);
}

void TAssociationCardinalDomaine_BASE::RetirerValeur(int32_t ASlot) {
  if (FInverse) FOrdreValeurs.erase(std::find(FOrdreValeurs.begin(), FOrdreValeurs.end(), ASlot));
}

void TAssociationCardinalDomaine_BASE::Inserer(int32_t APlace, uint32_t ACle, const TypeDomaine& AValeur) {
  int32_t LSlot;
  if (!FSlotsLibres.empty()) {
    LSlot = FSlotsLibres.back();
    FSlotsLibres.pop_back();
    FSlots[LSlot] = {ACle, AValeur};
  } else {
    LSlot = static_cast<int32_t>(FSlots.size());
    FSlots.push_back({ACle, AValeur});
  }
  FOrdreCles.insert(FOrdreCles.begin() + APlace, LSlot);
  PlacerValeur(LSlot);
}

bool TAssociationCardinalDomaine_BASE::ValeurTenueAilleurs(const TypeDomaine& AValeur) const {
  return std::any_of(FOrdreCles.begin(), FOrdreCles.end(), [&](int32_t S) { return FSlots[S].Domaine == AValeur; });
}

void TAssociationCardinalDomaine_BASE::SupprimerA(int32_t APlace) {
  const int32_t LSlot = FOrdreCles[APlace];
  FOrdreCles.erase(FOrdreCles.begin() + APlace);
  RetirerValeur(LSlot);
  const TypeDomaine LAncienne = FSlots[LSlot].Domaine;
  FSlots[LSlot].Domaine = FDefaut;
  FSlotsLibres.push_back(LSlot);
  if (FOwner && LAncienne != FDefaut && (!FInverse || !ValeurTenueAilleurs(LAncienne))) LibererValeur(LAncienne);
}

void TAssociationCardinalDomaine_BASE::SetValeur(uint32_t ACle, const TypeDomaine& AValeur) {
  if (AValeur == FDefaut) {
    SupprimerCle(ACle);
    return;
  }
  int32_t LPlace;
  if (!Chercher(ACle, LPlace)) {
    Inserer(LPlace, ACle, AValeur);
    return;
  }
  const int32_t LSlot = FOrdreCles[LPlace];
  if (FSlots[LSlot].Domaine == AValeur) return;
  RetirerValeur(LSlot);
  const TypeDomaine LAncienne = FSlots[LSlot].Domaine;
  FSlots[LSlot].Domaine = AValeur;
  PlacerValeur(LSlot);
  if (FOwner && (!FInverse || !ValeurTenueAilleurs(LAncienne))) LibererValeur(LAncienne);
}

TypeDomaine TAssociationCardinalDomaine_BASE::GetValeur(uint32_t ACle) const {
  int32_t LPlace;
  return Chercher(ACle, LPlace) ? FSlots[FOrdreCles[LPlace]].Domaine : FDefaut;
}

TypeDomaine TAssociationCardinalDomaine_BASE::AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  const TypeDomaine LNouvelle = GetValeur(ACle) + ADomaine;
  SetValeur(ACle, LNouvelle);
  return LNouvelle;
}

int32_t TAssociationCardinalDomaine_BASE::EnleverDomaine(const TypeDomaine& ADomaine) {
  FEnAttente.clear();
  for (int32_t S : std::vector<int32_t>(FOrdreCles)) {
    RetirerValeur(S);
    FSlots[S].Domaine.EnleverDomaine(ADomaine);
    PlacerValeur(S);
    if (FSlots[S].Domaine.EstVide()) FEnAttente.push_back(FSlots[S].Numero);
  }
  int32_t N = 0;
  for (uint32_t LCle : FEnAttente) N += SupprimerCle(LCle);
  FEnAttente.clear();
  return N;
}

int32_t TAssociationCardinalDomaine_BASE::SupprimerCle(uint32_t ACle) {
  int32_t LPlace, N = 0;
  while (Chercher(ACle, LPlace)) {
    SupprimerA(LPlace);
    ++N;
    if (FUnique) break;
  }
  return N;
}

int32_t TAssociationCardinalDomaine_BASE::NombreCles() const {
  if (FUnique) return static_cast<int32_t>(FOrdreCles.size());
  int32_t N = 0;
  for (size_t I = 0; I < FOrdreCles.size(); ++I)
    if (I == 0 || FSlots[FOrdreCles[I]].Numero != FSlots[FOrdreCles[I - 1]].Numero) ++N;
  return N;
}

bool TAssociationCardinalDomaine_BASE::CleAuCurseur(uint32_t& ACle) {
  if (FCurseurCles < 0 || FCurseurCles >= static_cast<int32_t>(FOrdreCles.size())) {
    FCurseurCles = -1;
    return false;
  }
  ACle = FSlots[FOrdreCles[FCurseurCles]].Numero;
  return true;
}

bool TAssociationCardinalDomaine_BASE::PremiereCle(uint32_t& ACle) {
  FCurseurCles = 0;
  return CleAuCurseur(ACle);
}

bool TAssociationCardinalDomaine_BASE::CleSuivante(uint32_t& ACle) {
  if (FCurseurCles < 0) return false;
  const uint32_t LPrecedente = FSlots[FOrdreCles[FCurseurCles]].Numero;
  ++FCurseurCles;
  if (!FUnique)
    while (FCurseurCles < static_cast<int32_t>(FOrdreCles.size()) && FSlots[FOrdreCles[FCurseurCles]].Numero == LPrecedente) ++FCurseurCles;
  return CleAuCurseur(ACle);
}

bool TAssociationCardinalDomaine_BASE::PremiereValeur(TypeDomaine& AValeur) {
  FCurseurValeurs = 0;
  if (FOrdreValeurs.empty()) {
    FCurseurValeurs = -1;
    return false;
  }
  AValeur = FSlots[FOrdreValeurs[0]].Domaine;
  return true;
}

bool TAssociationCardinalDomaine_BASE::ValeurSuivante(TypeDomaine& AValeur) {
  if (FCurseurValeurs < 0) return false;
  const TypeDomaine LPrecedente = FSlots[FOrdreValeurs[FCurseurValeurs]].Domaine;
  while (++FCurseurValeurs < static_cast<int32_t>(FOrdreValeurs.size()))
    if (FSlots[FOrdreValeurs[FCurseurValeurs]].Domaine != LPrecedente) {
      AValeur = FSlots[FOrdreValeurs[FCurseurValeurs]].Domaine;
      return true;
    }
  FCurseurValeurs = -1;
  return false;
}

bool TAssociationCardinalDomaine_BASE::PremierCouple(uint32_t& ACle, TypeDomaine& AValeur) {
  FCurseurCles = 0;
  if (!CleAuCurseur(ACle)) return false;
  AValeur = FSlots[FOrdreCles[FCurseurCles]].Domaine;
  return true;
}

bool TAssociationCardinalDomaine_BASE::CoupleSuivant(uint32_t& ACle, TypeDomaine& AValeur) {
  if (FCurseurCles < 0) return false;
  ++FCurseurCles;
  if (!CleAuCurseur(ACle)) return false;
  AValeur = FSlots[FOrdreCles[FCurseurCles]].Domaine;
  return true;
}

std::vector<TypeCardinalDomaine> TAssociationCardinalDomaine_BASE::VersTableau() const {
  std::vector<TypeCardinalDomaine> LPaires;
  LPaires.reserve(FOrdreCles.size());
  for (int32_t S : FOrdreCles) LPaires.push_back(FSlots[S]);
  return LPaires;
}

// ---- per-cycle vector

void TVecteurCycleCardinal::Vider() {
  for (uint32_t& V : FTab) V = 0;
}

uint32_t TVecteurCycleCardinal::GetValeur(int ACycle) const {
  return ACycle >= KPremierCycle && ACycle <= KDernierCycle ? FTab[ACycle - 1] : 0;
}

void TVecteurCycleCardinal::SetValeurs(const TypeDomaine& ADomaine, uint32_t AValeur) {
  for (int C = KPremierCycle; C <= KDernierCycle; ++C)
    if (ADomaine.Contient(static_cast<uint8_t>(C))) FTab[C - 1] = AValeur;
}

bool TVecteurCycleCardinal::ValeurHomogene(const TypeDomaine& ADomaine, uint32_t& AValeur) const {
  if (ADomaine.EstVide()) {
    AValeur = 0;
    return true;
  }
  bool LVu = false;
  for (int C = KPremierCycle; C <= KDernierCycle; ++C) {
    if (!ADomaine.Contient(static_cast<uint8_t>(C))) continue;
    if (LVu && FTab[C - 1] != AValeur) return false;
    AValeur = FTab[C - 1];
    LVu = true;
  }
  return LVu;
}

TypeDomaine TVecteurCycleCardinal::OuEstPlusGrand(uint32_t ASeuil) const {
  TypeDomaine LDomaine;
  for (int C = KPremierCycle; C <= KDernierCycle; ++C)
    if (FTab[C - 1] > ASeuil) LDomaine.AjouterCycle(static_cast<uint8_t>(C));
  return LDomaine;
}

// ---- array of numbers

void TTableauIndices::Vider() {
  FElements.clear();
  FElements.shrink_to_fit();
  FCapacite = 0;
}

uint32_t TTableauIndices::Element(int32_t APosition) const {
  if (APosition < 1 || APosition > Nombre()) throw ERangeError("Erreur de vérification d'étendue");
  return FElements[static_cast<size_t>(APosition - 1)];
}

bool TTableauIndices::Chercher(uint32_t AValeur, int32_t& APosition) const {
  int32_t LBas = 0, LHaut = Nombre() + 1;
  while (LBas + 1 < LHaut) {
    const int32_t M = (LBas + LHaut) / 2;
    const uint32_t E = FElements[static_cast<size_t>(M - 1)];
    if (E >= AValeur) LHaut = M;
    if (AValeur >= E) LBas = M;
  }
  APosition = LHaut;
  return LHaut <= Nombre() && FElements[static_cast<size_t>(LHaut - 1)] == AValeur;
}

bool TTableauIndices::ChercherLineaire(uint32_t AValeur, int32_t& APosition) const {
  const auto I = std::find(FElements.begin(), FElements.end(), AValeur);
  if (I == FElements.end()) return false;
  APosition = static_cast<int32_t>(I - FElements.begin()) + 1;
  return true;
}

void TTableauIndices::Grandir() {
  if (Nombre() < FCapacite) return;
  FCapacite += FPas;
  FElements.reserve(static_cast<size_t>(FCapacite));
}

bool TTableauIndices::AjouterTrie(uint32_t AValeur) {
  int32_t LPosition;
  if (Chercher(AValeur, LPosition)) return false;
  Grandir();
  FElements.insert(FElements.begin() + (LPosition - 1), AValeur);
  return true;
}

bool TTableauIndices::Ajouter(uint32_t AValeur) {
  Grandir();
  FElements.push_back(AValeur);
  return true;
}

void TTableauIndices::AjouterTableau(const TTableauIndices& AAutre) {
  if (FCapacite == 0) {
    Assigner(AAutre);
    return;
  }
  for (uint32_t V : AAutre.FElements) Ajouter(V);
}

void TTableauIndices::Assigner(const TTableauIndices& AAutre) {
  FElements = AAutre.FElements;
  FCapacite = AAutre.FCapacite;
}

void TTableauIndices::SupprimerDoublons() {
  std::vector<uint32_t> LVus, LGardes;
  for (uint32_t V : FElements) {
    const auto I = std::lower_bound(LVus.begin(), LVus.end(), V);
    if (I != LVus.end() && *I == V) continue;
    LVus.insert(I, V);
    LGardes.push_back(V);
  }
  FElements = std::move(LGardes);
}

namespace {
// More numbers than any base holds articles: a larger count is a damaged stream.
constexpr int64_t KNombreMaximal = 1 << 26;
}  // namespace

void TTableauIndices::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.EcrireEntier(Nombre());
  for (uint32_t V : FElements) AFormateur.EcrireCardinalSansNom(V);
}

void TTableauIndices::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  Vider();
  if (FPas == 0) FPas = 16;
  const int32_t LNombre = AFormateur.LireEntier();
  if (LNombre < 0 || LNombre > KNombreMaximal || static_cast<int64_t>(LNombre) * 4 > AFormateur.GetStream().Restant())
    throw EReadError(Formater("Nombre d'éléments incorrect (%d)", {LNombre}));
  FCapacite = (LNombre + FPas - 1) / FPas * FPas;
  FElements.reserve(static_cast<size_t>(FCapacite));
  for (int32_t I = 0; I < LNombre; ++I) FElements.push_back(AFormateur.LireCardinalSansNom());
}

}  // namespace qv
