// Outside bytes into the planning base's parameter sets, as a base file or a replayed
// command gives them, and into the results of base operations, as a peer sends them. The
// first byte picks the set (bits 0-1 and 3-7; 15 for the results) and the road (bit 2): the
// stored form read from the rest, or a command (an index, then named values: name, kind,
// value) applied by index. Either the set takes the values and its stored form reads back
// to itself, or the read or command is refused with an error and the set is unchanged. A
// result read from the rest is a base result whose own bytes read back to themselves.
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/parametres/ParametresEssai_test.h"
#include "base/parametres/ResultatBaseQV.h"
#include "base/planning/BaseXiQV.h"
#include "core/serialisation/BinaryFormatter.h"

namespace {

using namespace qv;
using namespace qv::essai_parametres;

class TLecteur {
public:
  TLecteur(const uint8_t* AData, size_t ATaille) : FData(AData), FReste(ATaille) {}
  bool Fini() const { return FReste == 0; }
  uint8_t Octet() { return FReste ? (--FReste, *FData++) : 0; }
  template <class T>
  T Valeur() {
    T L{};
    const size_t N = std::min(sizeof(T), FReste);
    std::memcpy(&L, FData, N);
    FData += N;
    FReste -= N;
    return L;
  }
  std::string Texte() {
    const size_t N = std::min<size_t>(Octet() % 24, FReste);
    std::string L(reinterpret_cast<const char*>(FData), N);
    FData += N;
    FReste -= N;
    return L;
  }

private:
  const uint8_t* FData;
  size_t FReste;
};

// Every name a command of the set may carry.
template <class TValeurs>
std::vector<std::string> NomsDe() {
  std::vector<std::string> L;
  std::apply(
      [&](const auto&... P) {
        (
            [&] {
              L.push_back("A" + std::string(P.Nom));
              for (std::string_view A : P.Arguments) L.push_back("A" + std::string(A) + std::string(P.Nom));
            }(),
            ...);
      },
      DescriptionParametres<TValeurs>);
  L.push_back("AInconnu");
  return L;
}

constexpr int KNombreEnsembles = 15;
constexpr int KResultats = 15;

using TBasePropre = std::unique_ptr<TBaseXiQV, TLibererObjet>;

// A planning base with its transaction object, whose sets take part in its transactions.
TBasePropre CreerBase() {
  TBasePropre L(Creer<TBaseXiQV>(0, nullptr, nullptr, TypeComposantsBaseQV{}));
  TSetupBaseXi::AffecterTransactionBase(*L, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(L.get())));
  for (int32_t I = 0; I < L->NombreParametres(); ++I) L->Parametres(I)->SetBaseTrans(L->TransactionBase().Get());
  return L;
}

int ChoixEnsemble(uint8_t AOctet) { return ((AOctet & 3) | ((AOctet >> 3) << 2)) % (KNombreEnsembles + 1); }

TParametresBase& Ensemble(TBaseXiQV& B, uint8_t AOctet, std::vector<std::string>& ANoms) {
  switch (ChoixEnsemble(AOctet)) {
    case 0: ANoms = NomsDe<TypeValeursConfiguration>(); return *B.FParametresConfiguration;
    case 1: ANoms = NomsDe<TypeValeursTemps>(); return *B.FParametresTemps;
    case 2: ANoms = NomsDe<TypeValeursLibelleHeure>(); return *B.FParametresLibelleHeure;
    case 4: ANoms = NomsDe<TypeValeursSite>(); return *B.FParametresSite;
    case 5: ANoms = NomsDe<TypeValeursDemiPension>(); return *B.FParametresDemiPension;
    case 6: ANoms = NomsDe<TypeValeursNotation>(); return *B.FParametresNotation;
    case 7: ANoms = NomsDe<TypeValeursProprietes>(); return *B.FParametresProprietes;
    case 8: ANoms = NomsDe<TypeValeursCompetences>(); return *B.FParametresCompetences;
    case 9: ANoms = NomsDe<TypeValeursModificationTraduction>(); return *B.FParametresModificationTraduction;
    case 10: ANoms = NomsDe<TypeValeursStatutProfesseur>(); return *B.FParametresStatutProfesseur;
    case 11: ANoms = NomsDe<TypeValeursIndispoParDefaut>(); return *B.FParametresIndispoParDefaut;
    case 12: ANoms = NomsDe<TypeValeursArchivage>(); return *B.FParametresArchivage;
    case 13: ANoms = NomsDe<TypeValeursSauvegarde>(); return *B.FParametresSauvegarde;
    case 14: ANoms = NomsDe<TypeValeursSauvegarde>(); return *B.FParametresSauvegardeMonoposte;
    default: ANoms = NomsDe<TypeValeursLibelleSequence>(); return *B.FParametresLibelleSequence;
  }
}

// The bytes of a result as the remote-invocation layer writes it.
std::string OctetsResultat(IResultat* AResultat) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireInterface(AResultat, TFSTout::Instance());
  return static_cast<TFluxMemoire&>(F->GetStream()).EnChaine();
}

TRef<IResultat> LireResultat(std::string_view AOctets) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  return Interroger<IResultat>(F->LireInterface(TFSTout::Instance(), &TResultatBase::ClasseStatique()));
}

// A result read from outside bytes: nothing, a refusal, or a base result that says its
// message and whose own bytes read back to themselves.
void LireResultatExterieur(std::string_view AOctets) {
  DeclarerResultatsBaseQV();
  TRef<IResultat> R;
  try {
    R = LireResultat(AOctets);
  } catch (const Exception&) {
    return;
  }
  if (!R) return;
  (void)R->GetMessage();
  (void)R->EstUneAnnulation();
  const std::string LOctets = OctetsResultat(R.Get());
  if (OctetsResultat(LireResultat(LOctets).Get()) != LOctets) std::abort();
}

TDictionnaireParametres Commande(TLecteur& ALecteur, const std::vector<std::string>& ANoms) {
  TDictionnaireParametres L;
  while (!ALecteur.Fini()) {
    const std::string N = ANoms[ALecteur.Octet() % ANoms.size()];
    TRef<ICustomParametre> P;
    switch (ALecteur.Octet() % 7) {
      case 0: P = TRef<ICustomParametre>(CreerParametreBooleen(ALecteur.Octet() & 1, N)); break;
      case 1: P = TRef<ICustomParametre>(CreerParametreInteger(ALecteur.Valeur<int32_t>(), N)); break;
      case 2: P = TRef<ICustomParametre>(CreerParametreCardinal(ALecteur.Valeur<uint32_t>(), N)); break;
      case 3: P = TRef<ICustomParametre>(CreerParametreString(ALecteur.Texte(), N)); break;
      case 4: P = TRef<ICustomParametre>(CreerParametreDouble(ALecteur.Valeur<double>(), N)); break;
      case 5: P = TRef<ICustomParametre>(CreerParametreDateTime(ALecteur.Valeur<double>(), N)); break;
      default: P = TRef<ICustomParametre>(CreerParametreInt64(ALecteur.Valeur<int64_t>(), N)); break;
    }
    L.AddOrSetValue(N, P);
  }
  return L;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  TLecteur LLecteur(AData, ATaille);
  const uint8_t LChoix = LLecteur.Octet();
  if (ChoixEnsemble(LChoix) == KResultats) {
    LireResultatExterieur(std::string_view(reinterpret_cast<const char*>(AData), ATaille).substr(std::min<size_t>(1, ATaille)));
    return 0;
  }
  auto LBase = CreerBase();
  std::vector<std::string> LNoms;
  TParametresBase& S = Ensemble(*LBase, LChoix, LNoms);
  const std::vector<uint8_t> LAvant = Octets(S, true);
  try {
    if (LChoix & 4) {
      const int32_t LIndex = static_cast<int8_t>(LLecteur.Octet());
      S.AppliquerModification(LIndex, Commande(LLecteur, LNoms));
    } else {
      Lire(S, std::vector<uint8_t>(AData + std::min<size_t>(1, ATaille), AData + ATaille));
    }
  } catch (const Exception&) {
    if (Octets(S, true) != LAvant) std::abort();
    return 0;
  }
  // What the set holds reads back to itself.
  auto LAutre = CreerBase();
  TParametresBase& C = Ensemble(*LAutre, LChoix, LNoms);
  Lire(C, Octets(S));
  if (Octets(C) != Octets(S)) std::abort();
  return 0;
}
