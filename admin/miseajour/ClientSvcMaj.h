// The client of the machine's update service, as far as the self-update mode uses it: the
// link to the service's pipe (a Unix socket in the runtime folder), whether the service
// answers, and the launch of an update to a given version. The service's invocable link
// (identity, settings, downloads, scheduled updates) is not carried by this client yet:
// asked to launch an update over a link that is up, it raises that it cannot.
#pragma once

#include <string>

#include "core/base/Attente.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/Version.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"

namespace qv {

inline constexpr char KMessageServiceMajNonConnecte[] = "La connexion avec le service de mise à jour n'est pas établie.";

struct IClientBasNiveauSvcMaj : IInterface {
  QV_INTERFACE("{04ACE108-3DF2-4D02-9BFC-D3BAC006B3F0}");
  virtual TRef<IInformationApplication> GetInformationApplication() = 0;
  virtual bool GetPretAServir() = 0;
  virtual bool GetLanceParMaj() = 0;
  // Raises EAbort KMessageServiceMajNonConnecte when the service is not ready; answers
  // whether the service took the installation.
  virtual bool InstallerVersion(const TypeVersion& AVersion) = 0;
  virtual void Demarrer() = 0;
  // Opens the link when it is not up; raises nothing when the service does not answer.
  virtual void Connecter() = 0;
};

struct IClientSvcMaj : IInterface {
  QV_INTERFACE("{58DA1C67-183D-4814-A268-A8C518F3A919}");
  virtual bool GetPretAServir() = 0;
  virtual TRef<IInformationApplication> GetInformationApplication() = 0;
  virtual void Demarrer() = 0;
  virtual void Connecter() = 0;
  virtual TRef<IClientBasNiveauSvcMaj> GetClientBasNiveau() = 0;
};

struct IClientSvcMajSecondaire : IClientSvcMaj {
  QV_INTERFACE("{C082FC95-59FE-437C-8CD9-1DE78707117F}");
  virtual bool InstallerVersionSelonOptions(const TypeVersion& AVersion, bool ASiDejaTelechargee, bool AAutomatique) = 0;
};

class TClientBasNiveauSvcMajNonGraphiqueAvecBase : public TAvecInterfaces<TObjetInterfacable, IClientBasNiveauSvcMaj> {
public:
  // ADossierTubes: where the pipes of the machine's services are (the runtime folder when
  // empty).
  TClientBasNiveauSvcMajNonGraphiqueAvecBase(TRef<IInformationApplication> AInformationApplication, TRef<IAttente> AAttente,
                                             TRef<IPersistanceParametresApplicatif> APersistance, bool ADemarrerMaintenant,
                                             std::string ADossierTubes = {});
  ~TClientBasNiveauSvcMajNonGraphiqueAvecBase() override;

  TRef<IInformationApplication> GetInformationApplication() override { return FInformationApplication; }
  bool GetPretAServir() override { return FPretAServir; }
  bool GetLanceParMaj() override { return FLanceParMaj; }
  bool InstallerVersion(const TypeVersion& AVersion) override;
  void Demarrer() override { Connecter(); }
  void Connecter() override;

  // The socket path of the service's pipe.
  std::string CheminTube() const;

protected:
  // Opens the link to the service: true when it answers.
  virtual bool OuvrirLiaison();
  // Hands the installation of AVersion to the service: whether it took it.
  virtual bool LancerInstallation(const TypeVersion& AVersion);

private:
  TRef<IInformationApplication> FInformationApplication;
  TRef<IAttente> FAttente;
  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::string FDossierTubes;
  bool FLanceParMaj;
  bool FPretAServir = false;
  int FLiaison = -1;
};

// Answers IClientSvcMaj and IClientSvcMajSecondaire.
class TClientSvcMajNonGraphiqueSecondaire : public TAvecInterfaces<TObjetInterfacable, IClientSvcMajSecondaire> {
public:
  explicit TClientSvcMajNonGraphiqueSecondaire(TRef<IClientBasNiveauSvcMaj> AClientBasNiveau)
      : TAvecInterfaces(true), FClientBasNiveau(std::move(AClientBasNiveau)) {}

  bool GetPretAServir() override { return FClientBasNiveau->GetPretAServir(); }
  TRef<IInformationApplication> GetInformationApplication() override { return FClientBasNiveau->GetInformationApplication(); }
  void Demarrer() override { FClientBasNiveau->Demarrer(); }
  void Connecter() override { FClientBasNiveau->Connecter(); }
  TRef<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return FClientBasNiveau; }
  // The installation is handed to the service as it is asked.
  bool InstallerVersionSelonOptions(const TypeVersion& AVersion, bool, bool) override {
    return FClientBasNiveau->InstallerVersion(AVersion);
  }

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  TRef<IClientBasNiveauSvcMaj> FClientBasNiveau;
};

}  // namespace qv
