// The journal of service invocations of a planning base: each call of a service method, each
// exception a service raised and the additional information of a call become lines of daily
// log files, written by their own thread.
#pragma once

#include <memory>
#include <string>

#include "core/base/LogStatistiques.h"
#include "core/serialisation/GestionDonneesAnnexes.h"

namespace qv {

// Where the server keeps this journal, under its data folder, how many daily files it keeps,
// and the log's name.
inline constexpr char KDossierJournalInvocationsServices[] = "Journaux/InvocationsServicesBase/";
inline constexpr int32_t KNombreFichiersJournalInvocationsServices = 30;
inline constexpr char KNomJournalInvocationsServices[] = "InvocationsServicesBase";

class TJournalInvocationsServices : public TAvecInterfaces<TObjetInterfacable, IJournalInvocationsServices> {
public:
  // Owns AEcrivain, which writes what is queued before it goes.
  explicit TJournalInvocationsServices(std::unique_ptr<TTraceurAsyncLogStatistiques, TLibererObjet> AEcrivain)
      : TAvecInterfaces(true), FEcrivain(std::move(AEcrivain)) {}

  void JournaliserInvocation(const std::string& ANomService, const std::string& ANomMethode) override;
  // "[class - {GUID}, method - word in 8 hexadecimal digits] message".
  void JournaliserException(const std::exception& E, const TGUID& AGuidService, int32_t AIndiceMethode, int32_t AAutorisations) override;
  void JournaliserInformation(const std::string& AInformation) override;

private:
  std::unique_ptr<TTraceurAsyncLogStatistiques, TLibererObjet> FEcrivain;
};

// The journal a server sets on the proxy list of a planning base: its writer in
// "<ADossierDonnees>Journaux/InvocationsServicesBase/", registered in AListe when given.
TRef<IJournalInvocationsServices> CreerJournalInvocationsServices(const std::string& ADossierDonnees,
                                                                  TRef<IListeFournisseurLogStatistiques> AListe);

}  // namespace qv
