#include "users/login/NotifieursSession.h"

#include <typeindex>

#include "model/basefiles/ZurUriz.h"
#include "model/records/BaseXi.h"

namespace qv {

template class TNotifieurSession<INotifieurChangementSession, INotifSession, geiPoursuivre>;
template class TNotifieurSession<INotifieurEventImpactantSession, INotifImpactSessionsUtilisateur, geiPoursuivre>;
template class TNotifieurSession<INotifieurMessagesServeur, INotificationMessagesServeur, geiAbandonner>;

TNotifiantZurUrizPourGestionDernieresBasesOuvertes::TNotifiantZurUrizPourGestionDernieresBasesOuvertes(
    TZurUriz* AZurUriz, TRef<IGestionDernieresBasesOuvertes> AGestion)
    : FZurUriz(AZurUriz), FGestionDernieresBasesOuvertes(std::move(AGestion)) {
  FZurUriz->Abonner(this, [this](TZurUriz& Z, TypeEvenementZurUriz E) { SurEvenement(Z, static_cast<int32_t>(E)); });
}

TNotifiantZurUrizPourGestionDernieresBasesOuvertes::~TNotifiantZurUrizPourGestionDernieresBasesOuvertes() {
  if (FZurUriz) FZurUriz->Desabonner(this);
}

void TNotifiantZurUrizPourGestionDernieresBasesOuvertes::Attacher(TZurUriz* AZurUriz, TRef<IGestionDernieresBasesOuvertes> AGestion) {
  auto* L = Creer<TNotifiantZurUrizPourGestionDernieresBasesOuvertes>(AZurUriz, std::move(AGestion));
  AZurUriz->BaseXi()->EnregistrerObjet(std::type_index(typeid(TNotifiantZurUrizPourGestionDernieresBasesOuvertes)), L, true);
}

void TNotifiantZurUrizPourGestionDernieresBasesOuvertes::SurEvenement(TZurUriz& AZurUriz, int32_t AEvenement) {
  switch (static_cast<TypeEvenementZurUriz>(AEvenement)) {
    case evt_FinLectureBase:
    case evt_FinEnregistrerSous: {
      const std::string LFichier = AZurUriz.GetNomFichier();
      if (!LFichier.empty() && FGestionDernieresBasesOuvertes) FGestionDernieresBasesOuvertes->NoterBaseOuverte(LFichier, true);
      break;
    }
    case evt_DestructionBase:
      // Unsubscribing from inside the base's own dispatch: the base tolerates it.
      if (FZurUriz) FZurUriz->Desabonner(this);
      FZurUriz = nullptr;
      break;
    default:
      break;
  }
}

}  // namespace qv
