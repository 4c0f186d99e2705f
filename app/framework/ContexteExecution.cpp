#include "app/framework/ContexteExecution.h"

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/LigneDeCommande.h"
#include "core/crypto/Empreintes.h"

namespace qv {

TRef<IContexteExecution> CreerContexteExecution(const std::string& ACommutateur, uint8_t AIndicateur,
                                                const std::string& AIdentifiant, bool AGenererSiAbsent,
                                                bool AFacultatif) {
  std::string LIdentifiant = AIdentifiant;
  if (LIdentifiant.empty() && !TLigneDeCommande::ValeurParam(ACommutateur, LIdentifiant)) {
    if (AGenererSiAbsent)
      LIdentifiant = IdentifiantContexteParDefaut();
    else if (AFacultatif)
      return nullptr;
    else
      throw Exception("ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");
  }
  return InterfaceDe<IContexteExecution>(Creer<TContexteExecution>(AIndicateur, LIdentifiant));
}

std::string IdentifiantContexteDeChemin(const std::string& ACheminExecutable) {
  return CalculerMd5Chaine(EnMajuscules(ACheminExecutable)).EnChaine();
}

std::string IdentifiantContexteParDefaut() { return IdentifiantContexteDeChemin(TLigneDeCommande::CheminExecutable()); }

TRef<IDroitsApi> CreerDroitsApi(TypeEnsemble<std::string> ADroits) {
  return InterfaceDe<IDroitsApi>(Creer<TDroitsApi>(std::move(ADroits)));
}

}  // namespace qv
