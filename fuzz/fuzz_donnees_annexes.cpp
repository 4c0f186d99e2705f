// The annex data of a received call from outside: bytes read by the server's composed
// managers (the caller's languages, its login token, the state of its base) under the call
// options of the first byte, then the call begun and ended. Any input runs in a session or
// is refused with an error; the application session is current again after it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"
#include "users/login/GestionDonneesAnnexesJetonsLogin.h"
#include "users/login/SessionsEssai_test.h"

namespace {

using namespace qv;

// A base that is always free: its transactions do nothing.
struct TTransactionRien : TAvecInterfaces<TObjetInterfacable, ITransactionBaseAnnexe> {
  TTransactionRien() : TAvecInterfaces(true) {}
  void Abandonner() override {}
  void Valider() override {}
};
struct TBaseRien : TAvecInterfaces<TObjetInterfacable, IBaseDonneesAnnexes> {
  TBaseRien() : TAvecInterfaces(true) {}
  bool EtatTransactionBase() override { return false; }
  TRef<ITransactionBaseAnnexe> DebuterTransaction(bool) override { return TRef<ITransactionBaseAnnexe>(Creer<TTransactionRien>()); }
  bool ReserverEcriture() override { return true; }
  void ViderTamponsFichier() override {}
  TRef<IConsultationEtatModeExclusif> EtatModeExclusif() override { return nullptr; }
};

// The session whose token the seeds carry: {00000001-0000-0000-0000-000000000000}.
constexpr TGUID KJeton = TGUID::De("{00000001-0000-0000-0000-000000000000}");

struct TServeur {
  test::TSessionsEssai Sessions;
  TRef<IGestionDonneesAnnexes> Serveur, Base;
  TServeur() {
    Sessions.Gestion->CreerSessionApplicative();
    Sessions.Ouvrir(KJeton, TGUID::Nouveau(), 1, TypeStatutConnexion::AutoriseConsult);
    Serveur = CreerGestionDonneesAnnexesServeur(Sessions.Interface());
    Base = TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesComposee>(TypeGestionsDonneesAnnexes{
        TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>()),
        TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesJetonsLogin>(Sessions.Interface(), false)),
        TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesZurUriz>(TRef<IBaseDonneesAnnexes>(Creer<TBaseRien>()), nullptr))}));
  }
};

void Recevoir(IGestionDonneesAnnexes& AGestion, std::string_view AOctets, uint32_t AAutorisations) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<ITransactionBackendServices> T = AGestion.LireDonneesAnnexes(*F, AAutorisations);
  if (!T) return;
  T->Debuter(nullptr);
  T->Terminer(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  static TServeur* LServeur = new TServeur();
  if (ATaille == 0) return 0;
  // First byte: which managers, and the call options that matter to them.
  const uint8_t LChoix = AData[0];
  uint32_t LAutorisations = 0;
  if (LChoix & 1) LAutorisations |= KAutorisationNotification;
  if (LChoix & 2) LAutorisations |= KAutorisationNotificationControlee;
  if (LChoix & 4) LAutorisations |= KAutorisationSansJeton;
  if (LChoix & 8) LAutorisations |= KAutorisationSansControleSecurisationCompte;
  if (LChoix & 16) LAutorisations |= KAutorisationConsultation;
  const std::string_view LOctets(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  try {
    Recevoir(LChoix & 0x80 ? *LServeur->Base : *LServeur->Serveur, LOctets, LAutorisations);
  } catch (const std::exception&) {
    // Refused: that is an answer.
  }
  if (LServeur->Sessions.Accesseur()->SessionCourante()->Genre() != gsApplicative) std::abort();
  return 0;
}
