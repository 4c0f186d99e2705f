#include "comm/transport/LancementADistance.h"

#include "core/base/LigneDeCommande.h"

namespace qv {

namespace {

TLancementADistance* GLancement = nullptr;

}  // namespace

TLancementADistance::TLancementADistance()
    : FEstInitialementLanceSurDisqueDistant(TLigneDeCommande::ParametrePresent("CopieLocale")) {
  TLigneDeCommande::ValeurParam("ExeOriginal", FExeOriginalDistant);
}

std::string TLancementADistance::LigneDeCommandeOriginale() const {
  std::string L = (FExeOriginalDistant.empty() ? FExeOriginalDistant : ArgumentLigneDeCommande(FExeOriginalDistant)) + " ";
  for (int I = 1, N = TLigneDeCommande::ParamCount(); I <= N; ++I) {
    if (TLigneDeCommande::IemeParametreEst(I, "CopieLocale")) continue;
    if (TLigneDeCommande::IemeParametreEst(I, "ExeOriginal") || TLigneDeCommande::IemeParametreEst(I, "Contexte")) {
      ++I;
      continue;
    }
    L += ArgumentLigneDeCommande(TLigneDeCommande::ParamStr(I)) + " ";
  }
  return L;
}

// The rules by which a command line is cut back into its arguments: 2n backslashes before a
// quote are n backslashes, 2n+1 are n and a literal quote.
std::string ArgumentLigneDeCommande(const std::string& AArgument) {
  if (!AArgument.empty() && AArgument.find_first_of(" \t\n\v\"") == std::string::npos) return AArgument;
  std::string L = "\"";
  size_t LBarres = 0;
  for (const char C : AArgument) {
    if (C == '\\') {
      ++LBarres;
      continue;
    }
    L.append(C == '"' ? 2 * LBarres + 1 : LBarres, '\\');
    LBarres = 0;
    L += C;
  }
  L.append(2 * LBarres, '\\');
  return L + "\"";
}

TLancementADistance& TSingletonLancementADistance::GetLancementADistance() {
  if (!GLancement) {
    GLancement = Creer<TLancementADistance>();
    EnregistrerClasseFinalisable<TSingletonLancementADistance>(cfFinalisationTardive);
  }
  return *GLancement;
}

void TSingletonLancementADistance::Finaliser() { TObjet::Liberer(std::exchange(GLancement, nullptr)); }

}  // namespace qv
