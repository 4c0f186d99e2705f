#include "admin/miseajour/ClientSvcMaj.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "comm/canal/TubesServiceMiseAJour.h"
#include "core/base/Exceptions.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Version.h"
#include "platform/VerrouInstance.h"

namespace qv {

TClientBasNiveauSvcMajNonGraphiqueAvecBase::TClientBasNiveauSvcMajNonGraphiqueAvecBase(
    TRef<IInformationApplication> AInformationApplication, TRef<IAttente> AAttente, TRef<IPersistanceParametresApplicatif> APersistance,
    bool ADemarrerMaintenant, std::string ADossierTubes)
    : TAvecInterfaces(true),
      FInformationApplication(std::move(AInformationApplication)),
      FAttente(std::move(AAttente)),
      FPersistance(std::move(APersistance)),
      FDossierTubes(std::move(ADossierTubes)),
      FLanceParMaj(TLigneDeCommande::ParametrePresent("maj")) {
  if (ADemarrerMaintenant) Demarrer();
}

TClientBasNiveauSvcMajNonGraphiqueAvecBase::~TClientBasNiveauSvcMajNonGraphiqueAvecBase() {
  if (FLiaison >= 0) ::close(FLiaison);
}

std::string TClientBasNiveauSvcMajNonGraphiqueAvecBase::CheminTube() const {
  return CheminTubeNomme(AccepteServiceMiseAJour64Bits() ? KNomTubeServiceMiseAJour : KNomTubeServiceMiseAJourV3,
                         FDossierTubes.empty() ? platform::DossierExecution() : FDossierTubes);
}

void TClientBasNiveauSvcMajNonGraphiqueAvecBase::Connecter() {
  if (!FPretAServir) FPretAServir = OuvrirLiaison();
}

bool TClientBasNiveauSvcMajNonGraphiqueAvecBase::OuvrirLiaison() {
  sockaddr_un LAdresse{};
  LAdresse.sun_family = AF_UNIX;
  const std::string LChemin = CheminTube();
  if (LChemin.size() >= sizeof(LAdresse.sun_path)) return false;
  std::memcpy(LAdresse.sun_path, LChemin.c_str(), LChemin.size() + 1);
  // The current pipe is a byte stream; the older one keeps the messages' boundaries.
  const int D = ::socket(AF_UNIX, (AccepteServiceMiseAJour64Bits() ? SOCK_STREAM : SOCK_SEQPACKET) | SOCK_CLOEXEC, 0);
  if (D < 0) return false;
  if (::connect(D, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0) {
    ::close(D);
    return false;
  }
  if (FLiaison >= 0) ::close(FLiaison);
  FLiaison = D;
  return true;
}

bool TClientBasNiveauSvcMajNonGraphiqueAvecBase::InstallerVersion(const TypeVersion& AVersion) {
  if (!FPretAServir) throw EAbort(KMessageServiceMajNonConnecte);
  return LancerInstallation(AVersion);
}

bool TClientBasNiveauSvcMajNonGraphiqueAvecBase::LancerInstallation(const TypeVersion& AVersion) {
  throw Exception("Le service de mise à jour ne peut pas encore installer la version " + AVersion.EnChaine() + " sur ce système.");
}

bool TClientSvcMajNonGraphiqueSecondaire::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IClientSvcMaj::IID) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  IClientSvcMaj* L = static_cast<IClientSvcMajSecondaire*>(this);
  L->_AddRef();
  *AObj = L;
  return true;
}

}  // namespace qv
