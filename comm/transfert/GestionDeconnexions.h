// Disconnection watches: components that keep state per remote client (login tokens,
// transfers of streams) ask TGestionDeconnexions to watch an interlocutor for them, for one
// client identifier (a client watch) or as a whole (a server watch), and hear through the
// IAbonneDeconnexions multicast when an identifier behind a watched interlocutor goes.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/base/TraceSimple.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IAbonneDeconnexions, "{116812E6-6801-4EFB-9877-9D00C3BC14E9}",
                       (void, SurSuppressionIdentifiantImageClient, (const TGUID&, AIdInterlocuteur),
                        (const TRef<IInterlocuteur>&, AInterlocuteur)),
                       (void, SurSuppressionIdentifiantImageServeur, (const TGUID&, AIdInterlocuteur)));

struct IGestionDeconnexions : IInterface {
  QV_INTERFACE("{8F10641A-F5DF-46BA-BAC2-35453C1256CB}");
  virtual void DemarrerSurveillanceClient(const TGUID& AIdClient, const TRef<IInterlocuteur>& AInterlocuteur,
                                          const std::string& AContexte) = 0;
  virtual void ArreterSurveillanceClient(const TGUID& AIdClient, const TGUID& AIdInterlocuteur, const std::string& AContexte) = 0;
  // Counted: the interlocutor stays watched until as many stops as starts were made.
  virtual void DemarrerSurveillanceServeur(const TRef<IInterlocuteur>& AInterlocuteur, const std::string& AContexte) = 0;
  virtual void ArreterSurveillanceServeur(const TRef<IInterlocuteur>& AInterlocuteur, const std::string& AContexte) = 0;
  virtual TRef<IInvocateurMultiple<IAbonneDeconnexions>> GetInvocateurAbonnes() = 0;
  // Ends every watch; the watch operations must not be called afterwards.
  virtual void Arreter() = 0;
};

inline constexpr char KNomTraceDeconnexions[] = "DebugDeconnexions";

class TGestionDeconnexions : public TAvecInterfaces<TObjetInterfacable, IGestionDeconnexions> {
public:
  // ADossierDonnees: the data folder, whose "Debug" folder holds the trace file
  // "Deconnexions.traces" (written only while the trace "DebugDeconnexions" is active).
  explicit TGestionDeconnexions(const std::string& ADossierDonnees = {});
  ~TGestionDeconnexions() override;

  void DemarrerSurveillanceClient(const TGUID& AIdClient, const TRef<IInterlocuteur>& AInterlocuteur,
                                  const std::string& AContexte) override;
  void ArreterSurveillanceClient(const TGUID& AIdClient, const TGUID& AIdInterlocuteur, const std::string& AContexte) override;
  void DemarrerSurveillanceServeur(const TRef<IInterlocuteur>& AInterlocuteur, const std::string& AContexte) override;
  void ArreterSurveillanceServeur(const TRef<IInterlocuteur>& AInterlocuteur, const std::string& AContexte) override;
  TRef<IInvocateurMultiple<IAbonneDeconnexions>> GetInvocateurAbonnes() override { return FInvocateur; }
  void Arreter() override;

  class TAbonneInterlocuteurs;
  class TAbonneInterlocuteurClient;
  class TAbonneInterlocuteurServeur;

  // One watched interlocutor: one source per watch started and not yet stopped, in start
  // order, duplicates kept (the empty GUID for server watches).
  struct TypeInfosSurveillance {
    TRef<IInterlocuteur> Interlocuteur;
    std::vector<TGUID> ListeIdsInterlocuteursSource;
  };

  // What the watchers hold, for the checks of the tests and the journals.
  std::vector<std::pair<TGUID, TypeInfosSurveillance>> SurveillancesClient() const;
  std::vector<std::pair<TGUID, TypeInfosSurveillance>> SurveillancesServeur() const;

private:
  struct TLibererAbonne {
    void operator()(TAbonneInterlocuteurs* A) const noexcept;
  };

  TRef<IInvocateurMultiple<IAbonneDeconnexions>> FInvocateur;
  std::unique_ptr<TAbonneInterlocuteurs, TLibererAbonne> FAbonneClient;
  std::unique_ptr<TAbonneInterlocuteurs, TLibererAbonne> FAbonneServeur;
  std::unique_ptr<TTraceSimple, TLibererObjet> FTrace;
};

}  // namespace qv
