// Bit operations, text form and runs of TypeDomaine.
#include "model/domains/Domaine.h"

#include <bit>

#include "core/base/Chaines.h"
#include "model/domains/MethodesMathematique.h"

namespace qv {

TypeDomaine TypeDomaine::De(std::initializer_list<int> ACycles) {
  TypeDomaine LDomaine;
  for (int C : ACycles) LDomaine.AjouterCycle(static_cast<uint8_t>(C));
  return LDomaine;
}

int TypeDomaine::NombreCycles() const {
  uint8_t LOctets[8];
  DomaineEnOctets(*this, LOctets);
  return TMethodesMathematique::CompterElements(LOctets, sizeof LOctets);
}

int TypeDomaine::PremierCycle() const {
  const uint64_t LBits = Valeur & 0x7FFFFFFFFFFFFFFEull;
  return LBits == 0 ? 0 : std::countr_zero(LBits);
}

int TypeDomaine::DernierCycle() const {
  const uint64_t LBits = Valeur & 0x7FFFFFFFFFFFFFFEull;
  return LBits == 0 ? 0 : 63 - std::countl_zero(LBits);
}

int TypeDomaine::Comparer(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
  if (AGauche.Valeur == ADroite.Valeur) return 0;
  return AGauche.Valeur < ADroite.Valeur ? -1 : 1;
}

bool TypeDomaine::DomainesDifferents(const TypeDomaine& AGauche, const TypeDomaine& ADroite, int& AComparaison) {
  AComparaison = Comparer(AGauche, ADroite);
  return AComparaison != 0;
}

TypeNumerosCyclesDynArray TypeDomaine::TableauDepuisDomaines(std::span<const TypeDomaine> ADomaines) {
  TypeNumerosCyclesDynArray LResultat;
  LResultat.reserve(ADomaines.size());
  for (const TypeDomaine& D : ADomaines) LResultat.push_back(D);
  return LResultat;
}

std::string TypeDomaine::ToString() const {
  std::string LTexte;
  int N = 0;
  for (int J = 1; J <= 63; ++J) {
    if ((Valeur >> J) & 1) {
      ++N;
      continue;
    }
    if (N == 0) continue;
    if (!LTexte.empty()) LTexte += ',';
    if (N > 1) LTexte += std::to_string(J - N) + "..";
    LTexte += std::to_string(J - 1);
    N = 0;
  }
  // Bit 63 closes a run that reaches cycle 62; it is never shown itself.
  if (N > 0) {
    if (!LTexte.empty()) LTexte += ',';
    if (N > 1) LTexte += std::to_string(63 - N) + "..";
    LTexte += std::to_string(62);
  }
  return "[" + LTexte + "]";
}

namespace {
std::optional<uint8_t> LireCycle(std::string_view ATexte) {
  const auto LValeur = LireEntier(ATexte);
  if (!LValeur || *LValeur < KPremierCycle || *LValeur > KDernierCycle) return std::nullopt;
  return static_cast<uint8_t>(*LValeur);
}

bool LireMorceau(TypeDomaine& ADomaine, std::string_view AMorceau) {
  const size_t LPoints = AMorceau.find("..");
  if (LPoints == std::string_view::npos) {
    const auto LCycle = LireCycle(AMorceau);
    if (!LCycle) return false;
    ADomaine.AjouterCycle(*LCycle);
    return true;
  }
  const auto LDebut = LireCycle(AMorceau.substr(0, LPoints));
  const auto LFin = LireCycle(AMorceau.substr(LPoints + 2));
  if (!LDebut || !LFin) return false;
  ADomaine.AjouterIntervalle(*LDebut, *LFin);
  return true;
}
}  // namespace

bool TypeDomaine::FromString(std::string_view ATexte) {
  Vider();
  if (ATexte.size() < 2 || ATexte.front() != '[' || ATexte.back() != ']') return false;
  std::string_view LReste = ATexte.substr(1, ATexte.size() - 2);
  if (LReste.empty()) return true;
  while (true) {
    const size_t LVirgule = LReste.find(',');
    if (!LireMorceau(*this, LReste.substr(0, LVirgule))) return false;
    if (LVirgule == std::string_view::npos) return true;
    LReste.remove_prefix(LVirgule + 1);
  }
}

std::vector<int32_t> TypeDomaine::ToDynArray() const {
  std::vector<int32_t> LCycles;
  for (int I = 1; I <= 63; ++I)
    if ((Valeur >> I) & 1) LCycles.push_back(I);
  return LCycles;
}

void TypeDomaine::AjouterIntervalle(uint8_t ACycleDebut, uint8_t ACycleFin) {
  if (ACycleDebut > ACycleFin || ACycleDebut > 63) return;
  const int LFin = ACycleFin > 63 ? 63 : ACycleFin;
  for (int I = ACycleDebut; I <= LFin; ++I) Valeur |= uint64_t{1} << I;
}

void TypeDomaine::FromArray(std::span<const int32_t> ACycles) {
  Vider();
  for (int32_t C : ACycles) AjouterCycle(static_cast<uint8_t>(C));
}

void TypeDomaine::PremierIntervalle(const TypeDomaine& ADomaine, int& ADebut, int& AFin, bool& AEstIntervalle) {
  ADebut = AFin = 0;
  AEstIntervalle = false;
  const int LPremier = ADomaine.PremierCycle();
  if (LPremier == 0) return;
  int LFin = LPremier;
  while (LFin < KDernierCycle && ADomaine.Contient(static_cast<uint8_t>(LFin + 1))) ++LFin;
  ADebut = LPremier;
  AFin = LFin;
  TypeDomaine LIntervalle;
  LIntervalle.AjouterIntervalle(static_cast<uint8_t>(LPremier), static_cast<uint8_t>(LFin));
  AEstIntervalle = LIntervalle == ADomaine;
}

void TypeDomaine::PremierIntervalle(const TypeDomaine& ADomaine, int& ADebut, int& AFin) {
  bool LEstIntervalle;
  PremierIntervalle(ADomaine, ADebut, AFin, LEstIntervalle);
}

std::vector<TypeDomaine> TypeDomaine::DecouperEnIntervalles(const TypeDomaine& ADomaine) {
  std::vector<TypeDomaine> LRuns;
  // Only cycles 1..62 form runs: stray bits 0 and 63 would never be consumed.
  TypeDomaine LReste(ADomaine.Valeur & 0x7FFFFFFFFFFFFFFEull);
  while (!LReste.EstVide()) {
    int LDebut, LFin;
    PremierIntervalle(LReste, LDebut, LFin);
    TypeDomaine LRun;
    LRun.AjouterIntervalle(static_cast<uint8_t>(LDebut), static_cast<uint8_t>(LFin));
    LRuns.push_back(LRun);
    LReste.EnleverDomaine(LRun);
  }
  return LRuns;
}

void DomaineEnOctets(const TypeDomaine& ADomaine, uint8_t (&AOctets)[8]) {
  for (int I = 0; I < 8; ++I) AOctets[I] = static_cast<uint8_t>(ADomaine.Valeur >> (8 * I));
}

TypeDomaine DomaineDepuisOctets(const uint8_t (&AOctets)[8]) {
  uint64_t LValeur = 0;
  for (int I = 0; I < 8; ++I) LValeur |= uint64_t{AOctets[I]} << (8 * I);
  return TypeDomaine(LValeur);
}

int32_t TComparerDomaine::ComparerDomaines(const void* A, const void* B) {
  return TypeDomaine::Comparer(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
}

void TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur) {
  auto& LDomaine = *static_cast<TypeDomaine*>(AContenu);
  if (AMode == mSerialise)
    AFormateur.EcrireUInt64(LDomaine.Valeur);
  else if (AMode == mDeserialise)
    LDomaine.Valeur = AFormateur.LireUInt64();
}

}  // namespace qv
