#include "comm/invocation/AbonneurInterlocuteur.h"

#include <algorithm>

#include "comm/invocation/GestionnaireInterlocuteurs.h"

namespace qv {

void TAbonneNotifCS::SurChangementConnexion(bool AConnecte, IInterlocuteur* AInterlocuteur) {
  const TRef<IInterface> LGarde(EnInterface());
  if (AConnecte) {
    TraiterChangementConnexion(true, AInterlocuteur);
    FInterlocuteur = TRef<IInterlocuteur>(AInterlocuteur);
    return;
  }
  const TRef<IInterlocuteur> LParti = AInterlocuteur ? TRef<IInterlocuteur>(AInterlocuteur) : FInterlocuteur;
  if (!LParti) return;
  TraiterChangementConnexion(false, LParti.Get());
  FInterlocuteur = nullptr;
}

// The follower's own subscriber on the observed interlocutor; it reaches the follower only
// while subscribed, and the follower unsubscribes it before it goes.
class TAbonneInterlocuteurPourAbonneur : public TAbonneInterlocuteurVide {
public:
  explicit TAbonneInterlocuteurPourAbonneur(TAbonneurInterlocuteur* AAbonneur) : FAbonneur(AAbonneur) {}
  void SurConnexion(IInterlocuteur* AInterlocuteur) override { FAbonneur->Diffuser(true, AInterlocuteur); }
  void SurDeconnexion(IInterlocuteur* AInterlocuteur) override { FAbonneur->Diffuser(false, AInterlocuteur); }

private:
  TAbonneurInterlocuteur* FAbonneur;  // not counted
};

TAbonneurInterlocuteur::TAbonneurInterlocuteur(TRef<IInterlocuteur> AInterlocuteur)
    : TAvecInterfaces(true), FInterlocuteur(std::move(AInterlocuteur)), FAbonne(Creer<TAbonneInterlocuteurPourAbonneur>(this)) {
  if (FInterlocuteur) FInterlocuteur->Abonner(FAbonne);
}

TAbonneurInterlocuteur::~TAbonneurInterlocuteur() {
  if (FInterlocuteur) {
    try {
      Arreter();
    } catch (const std::exception&) {
      // A subscriber that fails while the follower goes changes nothing to its going.
    }
  }
}

void TAbonneurInterlocuteur::Diffuser(bool AConnecte, IInterlocuteur* AInterlocuteur) {
  if (!AInterlocuteur) return;
  const TRef<IInterlocuteur> LGarde(AInterlocuteur);
  const int32_t LFonctions = AInterlocuteur->GetFonctions();
  const std::vector<TypeAbonnesParFonction> LEntrees = FEntrees;
  for (const TypeAbonnesParFonction& E : LEntrees) {
    if ((E.FonctionServeur & LFonctions) != E.FonctionServeur) continue;
    for (const TRef<IAbonneNotifCS>& A : E.Abonnes) A->SurChangementConnexion(AConnecte, AInterlocuteur);
  }
}

void TAbonneurInterlocuteur::Abonner(int32_t AFonctionServeur, int32_t AFonctionAlternative, TRef<IAbonneNotifCS> AAbonne) {
  if (!AAbonne) return;
  const auto It = std::find_if(FEntrees.begin(), FEntrees.end(),
                               [AFonctionServeur](const TypeAbonnesParFonction& E) { return E.FonctionServeur == AFonctionServeur; });
  if (It != FEntrees.end())
    It->Abonnes.push_back(AAbonne);
  else
    FEntrees.push_back({AFonctionServeur, {AAbonne}});
  if (const TRef<IInterlocuteur> L = InterlocuteurPublicOuAccessible(AFonctionServeur, AFonctionAlternative))
    AAbonne->SurChangementConnexion(true, L.Get());
}

void TAbonneurInterlocuteur::Desabonner(int32_t AFonctionServeur, IAbonneNotifCS* AAbonne) {
  for (TypeAbonnesParFonction& E : FEntrees) {
    if (E.FonctionServeur != AFonctionServeur) continue;
    const auto It = std::find_if(E.Abonnes.begin(), E.Abonnes.end(), [AAbonne](const TRef<IAbonneNotifCS>& L) { return L.Get() == AAbonne; });
    if (It == E.Abonnes.end()) continue;
    E.Abonnes.erase(It);
    return;
  }
}

void TAbonneurInterlocuteur::Arreter() {
  const TRef<IInterface> LGarde(EnInterface());
  if (FInterlocuteur) FInterlocuteur->Desabonner(FAbonne.Get());
  FInterlocuteur = nullptr;
  const std::vector<TypeAbonnesParFonction> LEntrees = std::move(FEntrees);
  FEntrees.clear();
  for (const TypeAbonnesParFonction& E : LEntrees)
    for (const TRef<IAbonneNotifCS>& A : E.Abonnes) A->SurChangementConnexion(false, nullptr);
}

// ---- Proxies of the bases

void TChargementProxiesBase::Charger(const TRef<IInvocateurMultiple<IAbonneChargementProxies>>& AAbonnes) {
  const TRef<IInterlocuteur> I = InterlocuteurPublicOuAccessible(FFonction, FFonctionAlternative);
  if (!I) {
    if (FObligatoire) throw Exception(KMessageInterlocuteurNonTrouve);
    return;
  }
  if (I->ProxiesCharges()) return;
  try {
    AvantChargement(I.Get());
    I->ChargerProxies(nullptr);
    ApresChargement(I.Get());
    if (AAbonnes) AAbonnes->Invocateur()->SurChargementProxies(I);
  } catch (const Exception& E) {
    if (PropagerException(E)) throw;
  }
}

void TChargementProxiesBases::AjouterProxiesBaseProduit() {
  AjouterProxiesACharger(
      TRef<IChargementProxiesBase>(Creer<TChargementProxiesBase>(KFonctionBaseProduit, KFonctionAlternativeBaseProduit, true)));
}

void TChargementProxiesBases::AjouterProxiesBaseUti() {
  AjouterProxiesACharger(TRef<IChargementProxiesBase>(Creer<TChargementProxiesBase>(KFonctionBaseUti, KFonctionAlternativeBaseUti, true)));
}

void TChargementProxiesBases::ChargerProxiesBasesEx() {
  TRef<IInvocateurMultiple<IAbonneChargementProxies>> LAbonnes;
  if (FGestionGlobaleEvenements) LAbonnes = FGestionGlobaleEvenements->GetGestionnaire().GetInvocateur<IAbonneChargementProxies>();
  const std::vector<TRef<IChargementProxiesBase>> LChargements = FProxiesBasesACharger;
  for (const TRef<IChargementProxiesBase>& L : LChargements) {
    try {
      L->Charger(LAbonnes);
    } catch (const Exception& E) {
      if (FJournalException) FJournalException->JournaliserException(E, "TryChargerProxiesBases");
      throw;
    }
  }
}

}  // namespace qv
