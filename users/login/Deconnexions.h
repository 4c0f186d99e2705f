// The watch of interlocutors that the sessions and the login tokens rely on: a component
// asks the disconnection management to watch the interlocutor behind a client and is told
// when that client (or a whole server image) disappears. The transport implements it; what
// is declared here is only what the login side calls.
#pragma once

#include <string>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/Interlocuteur.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IAbonneDeconnexions, "{116812E6-6801-4EFB-9877-9D00C3BC14E9}",
                       (void, SurSuppressionIdentifiantImageClient, (const TGUID&, AIdInterlocuteur), (TRef<IInterlocuteur>, AInterlocuteur)),
                       (void, SurSuppressionIdentifiantImageServeur, (const TGUID&, AIdInterlocuteur)));

struct IGestionDeconnexions : IInterface {
  QV_INTERFACE("{8F10641A-F5DF-46BA-BAC2-35453C1256CB}");
  virtual void DemarrerSurveillanceClient(const TGUID& AIdClient, TRef<IInterlocuteur> AInterlocuteur, const std::string& AContexte) = 0;
  virtual void ArreterSurveillanceClient(const TGUID& AIdClient, const TGUID& AIdInterlocuteur, const std::string& AContexte) = 0;
  virtual void DemarrerSurveillanceServeur(TRef<IInterlocuteur> AInterlocuteur, const std::string& AContexte) = 0;
  virtual void ArreterSurveillanceServeur(TRef<IInterlocuteur> AInterlocuteur, const std::string& AContexte) = 0;
  virtual TRef<IInvocateurMultiple<IAbonneDeconnexions>> GetInvocateurAbonnes() = 0;
  virtual void Arreter() = 0;
};

}  // namespace qv
