#include "users/base/ServiceUTI_ServeurDonnees.h"

#include "model/records/BaseXi.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/GestionBaseUtilisateurs.h"

namespace qv {

namespace {

// The service of the manager's users base handed to AAppel; False on any failure, which is
// not reported further.
template <class F>
bool Appeler(IGestionBaseUtilisateurs* AGestion, F AAppel) {
  try {
    TBaseXi* LBase = AGestion ? AGestion->GetBase() : nullptr;
    if (!LBase) return false;
    TRef<IInterface> LService;
    if (!LBase->TryGetService(IServiceServeurDonnees::IID, LService)) return false;
    TRef<IServiceServeurDonnees> L = Interroger<IServiceServeurDonnees>(LService);
    if (!L) return false;
    AAppel(*L);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool TAppelsServiceServeurDonnees::ModifierNomSysteme(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                      const std::string& ANom) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierNomSysteme(ANumero, ANom); });
}

bool TAppelsServiceServeurDonnees::ModifierNomPublie(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                     const std::string& ANom) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierNomPublie(ANumero, ANom); });
}

bool TAppelsServiceServeurDonnees::ModifierAdresseIpEcoute(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                           const std::string& AAdresse) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierAdresseIpEcoute(ANumero, AAdresse); });
}

bool TAppelsServiceServeurDonnees::ModifierPortTcpEcoute(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                         uint16_t APort) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierPortTcpEcoute(ANumero, APort); });
}

bool TAppelsServiceServeurDonnees::ModifierAdresseIpEcouteAdmin(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                                const std::string& AAdresse) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierAdresseIpEcouteAdmin(ANumero, AAdresse); });
}

bool TAppelsServiceServeurDonnees::ModifierPortTcpEcouteAdmin(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                              uint16_t APort) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierPortTcpEcouteAdmin(ANumero, APort); });
}

bool TAppelsServiceServeurDonnees::ModifierAdressePublique(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                           const std::string& AAdresse) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierAdressePublique(ANumero, AAdresse); });
}

bool TAppelsServiceServeurDonnees::ModifierPortTcpPublic(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                                         uint16_t APort) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.ModifierPortTcpPublic(ANumero, APort); });
}

bool TAppelsServiceServeurDonnees::SupprimerAssociationPosteHote(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero) {
  return Appeler(AGestion, [&](IServiceServeurDonnees& S) { S.SupprimerAssociationPosteHote(ANumero); });
}

}  // namespace qv
