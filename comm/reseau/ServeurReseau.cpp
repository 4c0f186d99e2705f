#include "comm/reseau/ServeurReseau.h"

namespace qv {

TServeurReseau::~TServeurReseau() {
  if (Serveur) {
    try {
      Serveur->Desactiver(TypeContexteDesactivation::Create(MDA_ArretFonctionServeur, false), true);
    } catch (const std::exception&) {
    }
  }
  if (Interlocuteur) Interlocuteur->SetConnecte(false);
  if (Gestionnaire) Gestionnaire->Vider();
}

std::unique_ptr<TServeurReseau> CreerServeurReseau(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AIdentite,
                                                   TRef<IAttente> AAttente, const std::string& AAdresse, uint16_t APort,
                                                   TRef<IGestionnaireInterlocuteurs> AGestionnaire) {
  auto L = std::make_unique<TServeurReseau>();
  L->Serveur = TRef<TVxServeurDonnees>(
      Creer<TVxServeurDonnees>(ABoucle, std::move(AIdentite), APort, TypeProduitsVexorSystemes{}, nullptr, nullptr));
  L->Serveur->SetAdresseLocale(AAdresse);
  const TRef<IGestionAttenteMaxInterlocuteur> LTimeout(Creer<TTimeoutInterlocuteur>());
  L->Connecteur = InterfaceDe<IConnecteurReseau>(Creer<TConnecteurReseau>(
      InterfaceDe<ICommuniquantReseau>(L->Serveur.Get()),
      InterfaceDe<IFabriqueInvocateursInterlocuteurs>(
          Creer<TFabriqueInvocateursInterlocuteurs>(KTypeClientServeurReseau, std::move(AAttente), LTimeout))));
  L->Interlocuteur = TRef<TInterlocuteurReseau>(Creer<TInterlocuteurReseau>(KFonctionsInterlocuteurServeurDonnees, L->Connecteur, nullptr, true));
  if (AGestionnaire) {
    AGestionnaire->Publier(TRef<IInterlocuteur>(L->Interlocuteur.Get()));
    L->Gestionnaire = std::move(AGestionnaire);
  }
  return L;
}

std::unique_ptr<TServeurReseau> InstallerServeurReseau(platform::TBouclePrincipale& ABoucle, TRef<IInformationApplication> AIdentite,
                                                       TRef<IAttente> AAttente, const std::string& AAdresse, uint16_t APort,
                                                       TRef<IGestionnaireInterlocuteurs> AGestionnaire) {
  auto L = CreerServeurReseau(ABoucle, std::move(AIdentite), std::move(AAttente), AAdresse, APort, std::move(AGestionnaire));
  L->Serveur->Activer(TypeContexteActivation{}, false);
  return L;
}

}  // namespace qv
