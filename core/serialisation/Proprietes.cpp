#include "core/serialisation/Proprietes.h"

#include <algorithm>
#include <cstring>

#include "core/base/Comparaisons.h"
#include "core/base/Conteneurs.h"
#include "core/base/Formater.h"

namespace qv {
namespace {

// Splits at the first dot; a dot first is refused.
void Decouper(const std::string& APath, std::string& ATete, std::string& AQueue) {
  const size_t P = APath.find('.');
  if (P == 0) throw EExceptionProprietePathInvalide(Formater("Séparateur \"%s\" mal placé dans \"%s\"", {".", APath}));
  if (P == std::string::npos) {
    ATete = APath;
    AQueue.clear();
    return;
  }
  ATete = APath.substr(0, P);
  AQueue = APath.substr(P + 1);
}

int32_t ComparerNoms(const std::string& A, const std::string& B) {
  int32_t R;
  ComparerChainesSansCasse(A, B, R);
  return R;
}

}  // namespace

TProprietes::TypeValeurProp TProprietes::TypeValeurProp::DateTime(double A) {
  TypeValeurProp L(A);
  L.TypeProp = tvTDateTime;
  return L;
}

TProprietes::TypeValeurProp TProprietes::TypeValeurProp::Set(const void* ASet, int32_t ATaille) {
  TypeValeurProp L;
  L.TypeProp = tvSet;
  std::memcpy(L.VSet.data(), ASet, static_cast<size_t>(std::clamp<int32_t>(ATaille, 0, 32)));
  return L;
}

TProprietes::TypeValeurProp TProprietes::TypeValeurProp::Blob(const void* ABuffer, int32_t ATaille) {
  TypeValeurProp L;
  L.TypeProp = tvBlob;
  if (ATaille > 0) L.VBuffer.assign(static_cast<const uint8_t*>(ABuffer), static_cast<const uint8_t*>(ABuffer) + ATaille);
  return L;
}

const TProprietes::TypeValeurProp& TProprietes::TypeValeurProp::Verifier(TypeTypeProp AAttendu) const {
  if (TypeProp != AAttendu)
    throw EExceptionProprieteTypeMismatch(Formater("Type mismatch : %d attendu %d trouvé", {int(AAttendu), int(TypeProp)}));
  return *this;
}

size_t TProprietes::Position(const std::string& ANom, bool& ATrouve) const {
  size_t LBas = 0, LHaut = FProps.size();
  while (LBas < LHaut) {
    const size_t M = (LBas + LHaut) / 2;
    if (ComparerNoms(FProps[M].first, ANom) < 0)
      LBas = M + 1;
    else
      LHaut = M;
  }
  ATrouve = LBas < FProps.size() && ComparerNoms(FProps[LBas].first, ANom) == 0;
  return LBas;
}

const TProprietes::TypeValeurProp* TProprietes::Trouver(const std::string& APathProp, bool ALever) const {
  std::string LTete, LQueue;
  Decouper(APathProp, LTete, LQueue);
  bool LTrouve;
  const size_t P = Position(LTete, LTrouve);
  if (!LTrouve) return nullptr;
  const TypeValeurProp& V = FProps[P].second;
  if (LQueue.empty()) return &V;
  if (V.TypeProp != tvProprietes) {
    if (!ALever) return nullptr;
    throw EExceptionProprietePathInvalide(
        Formater("Path invalide : sous-propriété de type %d et non %d (tvProprietes)", {int(V.TypeProp), int(tvProprietes)}));
  }
  return V.VProprietes->Trouver(LQueue, ALever);
}

void TProprietes::SetValeur(const std::string& APathProp, TypeValeurProp AValeur, bool AModifiable) {
  std::string LTete, LQueue;
  Decouper(APathProp, LTete, LQueue);
  bool LTrouve;
  const size_t P = Position(LTete, LTrouve);
  if (LQueue.empty()) {
    if (LTrouve && !AModifiable) throw EListError("La liste de chaînes n'autorise pas les doublons");
    if (LTrouve)
      FProps[P].second = std::move(AValeur);
    else
      FProps.insert(FProps.begin() + static_cast<std::ptrdiff_t>(P), {LTete, std::move(AValeur)});
    return;
  }
  if (LTrouve) {
    const TypeValeurProp& V = FProps[P].second;
    if (V.TypeProp != tvProprietes)
      throw EExceptionProprietePathInvalide(
          Formater("Path invalide : sous-propriete de type %d et non %d (tvProprietes)", {int(V.TypeProp), int(tvProprietes)}));
    V.VProprietes->SetValeur(LQueue, std::move(AValeur), AModifiable);
    return;
  }
  // The new nested bag goes in only with its value: a failure leaves the bag as it was.
  auto LFils = std::make_unique<TProprietes>();
  LFils->SetValeur(LQueue, std::move(AValeur), AModifiable);
  FProps.insert(FProps.begin() + static_cast<std::ptrdiff_t>(P), {LTete, TypeValeurProp(std::move(LFils))});
}

TProprietes::TypeValeurProp TProprietes::GetAvecException(const std::string& APathProp) const {
  const TypeValeurProp* V = Trouver(APathProp);
  if (!V) throw EExceptionProprieteInexistante(Formater("Propriété non trouvée : %s", {APathProp}));
  return *V;
}

int32_t TProprietes::Get(const std::string& APathProp, int32_t ADefault) const {
  const TypeValeurProp* V = Trouver(APathProp);
  return V ? V->EnInteger() : ADefault;
}

std::string TProprietes::Get(const std::string& APathProp, const std::string& ADefault) const {
  const TypeValeurProp* V = Trouver(APathProp);
  return V ? V->EnString() : ADefault;
}

bool TProprietes::Get(const std::string& APathProp, bool ADefault) const {
  const TypeValeurProp* V = Trouver(APathProp);
  return V ? V->EnBoolean() : ADefault;
}

bool TProprietes::GetSet(const std::string& APathProp, void* ASet, int32_t ATaille) const {
  const TypeValeurProp* V = Trouver(APathProp);
  if (!V) return false;
  std::memcpy(ASet, V->VSet.data(), static_cast<size_t>(std::clamp<int32_t>(ATaille, 0, 32)));
  return true;
}

std::vector<uint8_t> TProprietes::GetBlob(const std::string& APathProp) const {
  const TypeValeurProp* V = Trouver(APathProp);
  return V ? V->VBuffer : std::vector<uint8_t>();
}

bool TProprietes::ProprieteExiste(const std::string& APathProp) const { return Trouver(APathProp, false) != nullptr; }

bool TProprietes::Supprimer(const std::string& APathProp, bool ASupprimerPropsVide) {
  std::string LTete, LQueue;
  Decouper(APathProp, LTete, LQueue);
  bool LTrouve;
  const size_t P = Position(LTete, LTrouve);
  if (!LTrouve) return false;
  if (LQueue.empty()) {
    FProps.erase(FProps.begin() + static_cast<std::ptrdiff_t>(P));
    return true;
  }
  TypeValeurProp& V = FProps[P].second;
  if (V.TypeProp != tvProprietes || !V.VProprietes->Supprimer(LQueue, ASupprimerPropsVide)) return false;
  if (ASupprimerPropsVide && V.VProprietes->NbProprietes() == 0) FProps.erase(FProps.begin() + static_cast<std::ptrdiff_t>(P));
  return true;
}

void TProprietes::GetPropNumero(int32_t ANumero, std::string& ANom, TypeValeurProp& AValeur) const {
  if (ANumero < 0 || ANumero >= NbProprietes())
    throw EExceptionProprieteInexistante(Formater("Index propriété hors limites (%d)", {ANumero}));
  ANom = FProps[static_cast<size_t>(ANumero)].first;
  AValeur = FProps[static_cast<size_t>(ANumero)].second;
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
  auto L = std::make_unique<TProprietes>();
  L->FProps.reserve(FProps.size());
  for (const auto& [LNom, LValeur] : FProps) {
    TypeValeurProp LCopie = LValeur;
    if (LValeur.TypeProp == tvProprietes) LCopie.VProprietes = LValeur.VProprietes->CreerCopie();
    L->FProps.emplace_back(LNom, std::move(LCopie));
  }
  return L;
}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  while (!FPile.empty()) {
    TNiveau& N = FPile.back();
    if (N.Indice + 1 >= N.Props->NbProprietes()) {
      FPile.pop_back();
      continue;
    }
    ++N.Indice;
    const TEntree& E = N.Props->FProps[static_cast<size_t>(N.Indice)];
    if (E.second.TypeProp != tvProprietes) return true;
    const std::string LPrefixe = N.Prefixe.empty() ? E.first : N.Prefixe + "." + E.first;
    FPile.push_back({E.second.VProprietes.get(), -1, LPrefixe});
  }
  return false;
}

TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::GetCurrent() const {
  const TNiveau& N = FPile.back();
  const TEntree& E = N.Props->FProps[static_cast<size_t>(N.Indice)];
  return {N.Prefixe.empty() ? E.first : N.Prefixe + "." + E.first, E.second};
}

void TProprietes::Lier(const std::string& APathProp, int32_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return Ajouter(APathProp, AVal);
  if (const TypeValeurProp* V = Trouver(APathProp)) AVal = V->EnInteger();
}

void TProprietes::Lier(const std::string& APathProp, uint32_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return Ajouter(APathProp, AVal);
  if (const TypeValeurProp* V = Trouver(APathProp)) AVal = V->EnCardinal();
}

void TProprietes::Lier(const std::string& APathProp, int64_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return Ajouter(APathProp, AVal);
  if (const TypeValeurProp* V = Trouver(APathProp)) AVal = V->EnInt64();
}

void TProprietes::Lier(const std::string& APathProp, double& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return Ajouter(APathProp, TypeValeurProp::DateTime(AVal));
  if (const TypeValeurProp* V = Trouver(APathProp)) AVal = V->EnDateTime();
}

void TProprietes::Lier(const std::string& APathProp, std::string& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return Ajouter(APathProp, AVal);
  if (const TypeValeurProp* V = Trouver(APathProp)) AVal = V->EnString();
}

void TProprietes::Lier(const std::string& APathProp, bool& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return Ajouter(APathProp, AVal);
  if (const TypeValeurProp* V = Trouver(APathProp)) AVal = V->EnBoolean();
}

void TProprietes::LierOrdinal(const std::string& APathProp, uint8_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return Ajouter(APathProp, static_cast<int32_t>(AVal));
  if (const TypeValeurProp* V = Trouver(APathProp)) AVal = static_cast<uint8_t>(V->VEntier);
}

void TProprietes::LierSet(const std::string& APathProp, void* ASet, int32_t ATaille, TypeSensLiaison AMode) {
  if (AMode == sEcrire) return AjouterSet(APathProp, ASet, ATaille);
  GetSet(APathProp, ASet, ATaille);
}

}  // namespace qv
