// What a subscriber to an interlocutor is told: interlocutors that become reachable or stop
// being so, the keys under which peers represent it appearing and going, the transport's
// traces and errors, a check of the application constraints, and each notification about to
// be sent, which the subscriber may hold back. TAbonneInterlocuteurVide answers nothing, so
// that a subscriber overrides only what it follows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IInterlocuteur;

struct IAbonneInterlocuteur : IInterface {
  QV_INTERFACE("{B4E1C9A2-5D37-4F60-8A1B-3E9C7D0F2465}");
  virtual void SurConnexion(IInterlocuteur* AInterlocuteur) = 0;
  virtual void SurDeconnexion(IInterlocuteur* AInterlocuteur) = 0;
  virtual void SurVerificationContraintesApplicatives(const TGUID& AIdInterlocuteurImage) = 0;
  virtual void SurAjoutIdentifiantImage(const TGUID& AIdentifiant) = 0;
  virtual void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) = 0;
  virtual void SurTrace(const std::string& AMessage) = 0;
  virtual void SurErreur(IInterlocuteur* AInterlocuteur, const std::string& AMessage) = 0;
  // AAutoriserEnvoi comes in True; setting it False keeps the notification from AIdCible.
  virtual void SurEnvoiNotification(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible, int32_t AAutorisations,
                                    bool& AAutoriserEnvoi) = 0;
};

class TAbonneInterlocuteurVide : public TAvecInterfaces<TObjetInterfacable, IAbonneInterlocuteur> {
public:
  TAbonneInterlocuteurVide() : TAvecInterfaces(true) {}
  void SurConnexion(IInterlocuteur*) override {}
  void SurDeconnexion(IInterlocuteur*) override {}
  void SurVerificationContraintesApplicatives(const TGUID&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(IInterlocuteur*, const std::string&) override {}
  void SurEnvoiNotification(IInterlocuteur*, const TGUID&, int32_t, bool&) override {}
};

using TypeAbonnesInterlocuteur = std::vector<TRef<IAbonneInterlocuteur>>;

// A subscriber is held until it unsubscribes; subscribing twice changes nothing.
inline void AjouterAbonne(TypeAbonnesInterlocuteur& AAbonnes, TRef<IAbonneInterlocuteur> AAbonne, bool AEnTete = false) {
  if (!AAbonne) return;
  for (const TRef<IAbonneInterlocuteur>& L : AAbonnes)
    if (L.Get() == AAbonne.Get()) return;
  AAbonnes.insert(AEnTete ? AAbonnes.begin() : AAbonnes.end(), std::move(AAbonne));
}

inline void RetirerAbonne(TypeAbonnesInterlocuteur& AAbonnes, IAbonneInterlocuteur* AAbonne) {
  std::erase_if(AAbonnes, [AAbonne](const TRef<IAbonneInterlocuteur>& L) { return L.Get() == AAbonne; });
}

}  // namespace qv
