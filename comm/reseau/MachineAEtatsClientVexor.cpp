// The client connection states and the machine of the product's TCP clients.
#include "comm/reseau/MachineAEtatsClientVexor.h"

#include "core/base/Attente.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {

void TEtatConnecte::SurErreurEntree(const std::exception& E) {
  JournaliserException(E, "TEtatConnecte.SurArrive");
  TRef<IMachineAEtatsClientVexor> LMachine;
  if (TSingletonDictionnaireExtensions::TryGet(LMachine)) LMachine->DemanderDeconnexion();
}

TMachineAEtatsClientVexor::TMachineAEtatsClientVexor(TRef<IGestionnaireLoginClient> AGestionnaireLogin, TRef<IInterface> AInterface)
    : TAvecInterfaces(false), FGestionnaireLogin(std::move(AGestionnaireLogin)), FInterface(std::move(AInterface)) {}

TVxClient* TMachineAEtatsClientVexor::Client() const {
  if (!FGestionClient) throw Exception("Machine à états non démarrée !!");
  return FGestionClient->GetClient();
}

bool TMachineAEtatsClientVexor::PeutAvancer() {
  TRef<IAttente> LAttente;
  return !TSingletonDictionnaireExtensions::TryGet(LAttente) || !LAttente->EnAttente();
}

void TMachineAEtatsClientVexor::Demarrer(TRef<IGestionClient> AGestionClient) {
  FValeurConnexion = -1;
  FGestionClient = std::move(AGestionClient);
  TMachineAEtatsClient::Demarrer(Etat<TEtatDeconnecte>());
}

void TMachineAEtatsClientVexor::Arreter() {
  FGestionClient = nullptr;
  TMachineAEtatsClient::Arreter();
}

void TMachineAEtatsClientVexor::ConnecterSiNecessaire() {
  if (DoitConnecter()) DemanderConnexion();
}

void TMachineAEtatsClientVexor::TerminerDeconnexion() {
  if (TEtatConnexionClientVexor* L = Courant(); L && L->PeutPasserADeconnecte()) PasserADeconnecte();
}

void TMachineAEtatsClientVexor::PasserADeconnecte() { PasserA(Etat<TEtatDeconnecte>()); }

void TMachineAEtatsClientVexor::DemanderConnexion() {
  if (TEtatConnexionClientVexor* L = Courant(); L && L->PeutConnecter()) LancerConnexion();
}

void TMachineAEtatsClientVexor::DemanderDeconnexion() {
  if (TEtatConnexionClientVexor* L = Courant(); L && L->PeutDeconnecter()) LancerDeconnexion();
}

void TMachineAEtatsClientVexor::DemanderLogin(TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemandeJeton) {
  if (TEtatConnexionClientVexor* L = Courant(); L && L->PeutLoguer()) LancerLogin(AStatutDemande, ADemandeJeton);
}

void TMachineAEtatsClientVexor::DemanderLoginDepuisInformations() {
  const TRef<IInformationsMachineAEtats> LInfos = TSingletonDictionnaireExtensions::Get<IInformationsMachineAEtats>();
  LInfos->SetLoginDepuisInformations(1);
  LInfos->CopierLoginPropose();
  const uint8_t LStatut = LInfos->GetStatutDemandeLogin();
  // A byte outside the enumeration asks for nothing.
  DemanderLogin(LStatut <= static_cast<uint8_t>(TypeStatutConnexion::DemandeAutomatique) ? static_cast<TypeStatutConnexion>(LStatut)
                                                                                        : TypeStatutConnexion::NonAutorise,
                DJ_Non);
}

void TMachineAEtatsClientVexor::DemanderChargementBase() {
  if (TEtatConnexionClientVexor* L = Courant(); L && L->PeutChargerBase()) LancerChargementBase();
}

void TMachineAEtatsClientVexor::DemanderActivation() {
  if (TEtatConnexionClientVexor* L = Courant(); L && L->PeutActiver()) LancerActivation();
}

void TMachineAEtatsClientVexor::DemanderDesactivation() {
  if (TEtatConnexionClientVexor* L = Courant(); L && L->PeutDesactiver()) LancerDesactivation();
}

void TMachineAEtatsClientVexor::LancerConnexion() {
  PasserA(Etat<TEtatEnCoursDeConnexion>());
  const TRef<IInformationsMachineAEtats> LInfos = TSingletonDictionnaireExtensions::Get<IInformationsMachineAEtats>();
  const std::string LAdresse = LInfos->GetAdresseServeur();
  const uint16_t LPort = LInfos->GetPortServeur();
  const int32_t LValeur = LInfos->GetValeurConnexion();
  PasserA(Etat<TEtatEnCoursDeConnexion>());
  Client()->Connecter(LAdresse, LPort);
  FValeurConnexion = LValeur;
}

void TMachineAEtatsClientVexor::LancerDeconnexion() {
  TVxClient* LClient = Client();
  if (LClient->GetActif())
    LClient->Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, true), false);
  else
    PasserA(Etat<TEtatEnCoursDeDeconnexion>());
}

void TMachineAEtatsClientVexor::LancerLogin(TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemandeJeton) {
  const TRef<IInfosLoginVexor> LInfosLogin = TSingletonDictionnaireExtensions::Get<IInformationsMachineAEtats>()->GetInfosLogin();
  if (!LInfosLogin || !FGestionnaireLogin) return;
  LInfosLogin->SetStatutDemande(AStatutDemande);
  LInfosLogin->SetDemandeJeton(ADemandeJeton);
  FGestionnaireLogin->Authentifier(LInfosLogin);
}

std::string TMachineAEtatsClientVexor::GetDescription() {
  const char* LMarche = !EnMarche() ? "Arrêtée" : Suspendue() ? "Suspendue" : "Démarrée";
  return Formater("%s - %s", {std::string(LMarche), EtatCourant() ? EtatCourant()->ClassName() : std::string()});
}

}  // namespace qv
