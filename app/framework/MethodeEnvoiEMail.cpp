#include "app/framework/MethodeEnvoiEMail.h"

namespace qv {

namespace {

[[noreturn]] void LeverAbstrait() { throw EAbstractError("Erreur abstraite"); }

}  // namespace

TRef<IResultat> TMethodeEnvoiEMail::EnvoyerCourriers(const TypeCourriersSmtp&, bool) { LeverAbstrait(); }
TypeNomEtAdresseEMail TMethodeEnvoiEMail::GetExpediteurImpose() { LeverAbstrait(); }
bool TMethodeEnvoiEMail::ParametresComplets() { LeverAbstrait(); }
void TMethodeEnvoiEMail::DemanderInterruption(const std::string&) { LeverAbstrait(); }
void TMethodeEnvoiEMail::SetProgression(TRef<IProgression>) { LeverAbstrait(); }
void TMethodeEnvoiEMail::SetTraceur(TCustomTraceur*) { LeverAbstrait(); }
void TMethodeEnvoiEMail::SetIdentifiantAppel(const TGUID&) { LeverAbstrait(); }

}  // namespace qv
