// The publishers that let the server react to sessions and bases without depending on the
// session manager: new, current and closed sessions; events that affect sessions (a base
// loaded, impersonation sections); messages of the server; and the note of each product
// base opened or saved in the list of recent bases.
#pragma once

#include <string>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/ObjetInterfacable.h"
#include "users/login/SessionUtilisateur.h"

namespace qv {

class TZurUriz;

QV_ENUMERATION(TypeEventImpactantSession, EIS_ChargementBase)

QV_INTERFACE_INVOCABLE(INotifSession, "{B735F2A3-1154-4141-B0E6-FF63AF2F78BD}",
                       (void, NouvelleSession, (TRef<ISessionUtilisateur>, ASession)),
                       (void, ChangementSessionCourante, (TRef<ISessionUtilisateur>, ASession)),
                       (void, FermetureSession, (TRef<ISessionUtilisateur>, ASession)));

QV_INTERFACE_INVOCABLE(INotifImpactSessionsUtilisateur, "{37417EDD-CA17-4BDB-8828-6AA4A11216F2}",
                       (void, SurEvenementImpactantSessions, (TypeEventImpactantSession, AEvenement)),
                       (void, EntrerSectionImpersonnalisationEnTantQueApp, (TypeContexteImpersonnalisation&, AContexte)),
                       (void, EntrerSectionImpersonnalisationEnTantQueClientLocale, (TypeContexteImpersonnalisation&, AContexte)),
                       (void, SortirSectionImpersonnalisation, (const TypeContexteImpersonnalisation&, AContexte)),
                       (void, BasculerSurLaSessionApplicative));

QV_INTERFACE_INVOCABLE(INotificationMessagesServeur, "{757DC463-0148-4955-9BF3-E6E829CC350D}",
                       (void, SurAjoutMessage, (const std::string&, AMessage), (const std::string&, ATitre), (bool, AFormatHTML)));

struct INotifieurChangementSession : IInterface {
  QV_INTERFACE("{7F00CF3C-C63D-4367-BB73-D198B3503666}");
  virtual TRef<IInvocateurMultiple<INotifSession>> Invocateur() = 0;
};

struct INotifieurEventImpactantSession : IInterface {
  QV_INTERFACE("{BD42DB71-76A4-49D6-A729-2EAE90E3CF8D}");
  virtual TRef<IInvocateurMultiple<INotifImpactSessionsUtilisateur>> Invocateur() = 0;
};

struct INotifieurMessagesServeur : IInterface {
  QV_INTERFACE("{ECE7903D-F2FB-4D53-A360-FBE5ED524F94}");
  virtual TRef<IInvocateurMultiple<INotificationMessagesServeur>> Invocateur() = 0;
};

// One publisher per notification interface: a subscriber that raises does not stop the
// others (geiPoursuivre), except for the server messages, where the first error stops.
template <class INotifieur, class INotification, TypeGestionExceptionInvocationMultiple KMode>
class TNotifieurSession : public TAvecInterfaces<TObjetInterfacable, INotifieur> {
public:
  TNotifieurSession()
      : TAvecInterfaces<TObjetInterfacable, INotifieur>(true), FInvocateur(TInvocateurMultiple::Creer<INotification>(KMode)) {}
  TRef<IInvocateurMultiple<INotification>> Invocateur() override { return FInvocateur; }

private:
  TRef<IInvocateurMultiple<INotification>> FInvocateur;
};

using TNotifieurChangementSession = TNotifieurSession<INotifieurChangementSession, INotifSession, geiPoursuivre>;
using TNotifieurEventImpactantSession =
    TNotifieurSession<INotifieurEventImpactantSession, INotifImpactSessionsUtilisateur, geiPoursuivre>;
using TNotifieurMessagesServeur = TNotifieurSession<INotifieurMessagesServeur, INotificationMessagesServeur, geiAbandonner>;

extern template class TNotifieurSession<INotifieurChangementSession, INotifSession, geiPoursuivre>;
extern template class TNotifieurSession<INotifieurEventImpactantSession, INotifImpactSessionsUtilisateur, geiPoursuivre>;
extern template class TNotifieurSession<INotifieurMessagesServeur, INotificationMessagesServeur, geiAbandonner>;

// The list of recently opened bases, as far as the sessions side uses it.
struct IGestionDernieresBasesOuvertes : IInterface {
  QV_INTERFACE("{3B41BAAA-565D-4993-88D8-17DA76E853AB}");
  // True puts the file first in the list, false removes it.
  virtual void NoterBaseOuverte(const std::string& AFichier, bool AOuverte) = 0;
};

// Notes a product base in the recent bases when it has been read or saved under a name.
// Registered on the base as an owned object: the base frees it.
class TNotifiantZurUrizPourGestionDernieresBasesOuvertes : public TObjet {
public:
  TNotifiantZurUrizPourGestionDernieresBasesOuvertes(TZurUriz* AZurUriz, TRef<IGestionDernieresBasesOuvertes> AGestion);
  ~TNotifiantZurUrizPourGestionDernieresBasesOuvertes() override;

  // The handler of the base's events.
  void SurEvenement(TZurUriz& AZurUriz, int32_t AEvenement);
  // Creates one and hands it to the base.
  static void Attacher(TZurUriz* AZurUriz, TRef<IGestionDernieresBasesOuvertes> AGestion);

private:
  TZurUriz* FZurUriz;
  TRef<IGestionDernieresBasesOuvertes> FGestionDernieresBasesOuvertes;
};

}  // namespace qv
