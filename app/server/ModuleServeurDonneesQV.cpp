#include "app/server/ModuleServeurDonneesQV.h"

#include "app/server/GestionEtatModeExclusif.h"
#include <algorithm>
#include <filesystem>
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

template <class TEvenement, auto Methode>
TEvenement TModuleServeurDonneesQV::Gestionnaire() {
  return TEvenement{TEvenement::template De<Methode>(this)};
}

TModuleServeurDonneesQV::TModuleServeurDonneesQV(TypeCollaborateursModuleServeurDonnees ACollaborateurs) : C(std::move(ACollaborateurs)) {
  using T = TModuleServeurDonneesQV;
  C.ServeurDonnees->FOnCompleterInfosHostServeur = [this](int32_t, TEnvoiHostServeur& AHost) { SurInfosHote(AHost); };
  auto& G = C.ServeurDonnees->GetGestionnaireEvenements();
  G.GetInvocateur<TEvenementQueryActivation>()->Abonner(Gestionnaire<TEvenementQueryActivation, &T::SurQueryActivation>());
  G.GetInvocateur<TEvenementQueryDesactivation>()->Abonner(Gestionnaire<TEvenementQueryDesactivation, &T::SurQueryDesactivation>());
  G.GetInvocateur<TEvenementChangementActivation>()->Abonner(Gestionnaire<TEvenementChangementActivation, &T::SurChangementActivation>());
  G.GetInvocateur<TEvenementDesactivationImminente>()->Abonner(
      Gestionnaire<TEvenementDesactivationImminente, &T::SurDesactivationImminente>());
  G.GetInvocateur<TEvenementDeconnecteClient>()->Abonner(Gestionnaire<TEvenementDeconnecteClient, &T::SurDeconnecteClient>());
  FAbonneurBases.reset(Creer<TAbonneurEvenementListeZurUriz>(C.ListeZurUrizs, -1,
                                                             [this](TZurUriz& B, TypeEvenementZurUriz E) { SurEvenementBase(B, E); }));
}

TModuleServeurDonneesQV::~TModuleServeurDonneesQV() {
  using T = TModuleServeurDonneesQV;
  FAbonneurBases.reset();
  if (!C.ServeurDonnees) return;
  C.ServeurDonnees->FOnCompleterInfosHostServeur = nullptr;
  auto& G = C.ServeurDonnees->GetGestionnaireEvenements();
  G.GetInvocateur<TEvenementQueryActivation>()->Desabonner(Gestionnaire<TEvenementQueryActivation, &T::SurQueryActivation>());
  G.GetInvocateur<TEvenementQueryDesactivation>()->Desabonner(Gestionnaire<TEvenementQueryDesactivation, &T::SurQueryDesactivation>());
  G.GetInvocateur<TEvenementChangementActivation>()->Desabonner(
      Gestionnaire<TEvenementChangementActivation, &T::SurChangementActivation>());
  G.GetInvocateur<TEvenementDesactivationImminente>()->Desabonner(
      Gestionnaire<TEvenementDesactivationImminente, &T::SurDesactivationImminente>());
  G.GetInvocateur<TEvenementDeconnecteClient>()->Desabonner(Gestionnaire<TEvenementDeconnecteClient, &T::SurDeconnecteClient>());
}

bool TModuleServeurDonneesQV::LireServeurDonnees(TypeServeurDonnees& AServeur) {
  const uint32_t N = C.InfosServeurDonneesEnCours ? C.InfosServeurDonneesEnCours->NumeroServeurDonnees() : 0;
  return N != 0 && C.Utilisateurs->LireServeurDonnees(N, AServeur);
}

void TModuleServeurDonneesQV::Enregistrer() {
  if (C.BaseAffichee) C.BaseAffichee->Enregistrer();
}

void TModuleServeurDonneesQV::SurQueryActivation(const TypeContexteActivation&) {
  if (!FZurUriz || !FZurUriz->EstChargee())
    throw EErreurMiseEnServiceBaseNonChargee("Vous devez charger une base avant d'activer le planning.", std::string());
  if (FZurUriz->SessionModifiee() ||
      TypeVersion::Create(FZurUriz->VersionBase(), 3) != TypeVersion::Create(FZurUriz->VersionBaseLue(), 3))
    throw EErreurMiseEnServiceBaseNonSauvee("Vous devez enregistrer la base avant de la mettre en service.", std::string());
  if (!FZurUriz->VerifierValiditeFichiersOuverts(true))
    throw EErreurMiseEnServiceFichierInaccessible("Impossible d'accéder au fichier de la base ouverte", std::string());
  TypeServeurDonnees LServeur;
  if (!LireServeurDonnees(LServeur)) return;
  if (LServeur.NomPublie.empty())
    throw EErreurMiseEnServiceServeurDonneesSansNomPublie("Vous devez d'abord renseigner le nom de publication de la base associée.",
                                                          "Mise en service impossible !");
  const TypeParametresPublication& P = LServeur.ParametresPublication;
  C.ServeurDonnees->SetPort(P.PortTcpEcoute != 0 ? P.PortTcpEcoute : C.PortParDefaut);
  const bool LAdresseLocale = !P.AdresseIPEcoute.empty() && C.Poste && EstAdresseDuPoste(*C.Poste, P.AdresseIPEcoute, true);
  C.ServeurDonnees->SetAdresseLocale(LAdresseLocale ? P.AdresseIPEcoute : std::string());
}

void TModuleServeurDonneesQV::SurQueryDesactivation(const TypeContexteDesactivation&) {
  TRef<IConsultationEtatModeExclusif> L;
  if (TSingletonDictionnaireExtensions::TryGet(L) && L->GetModeExclusifServeur())
    throw EErreurArretMiseEnServiceClientEnModeExclusif(
        "Un utilisateur est en mode \"Usage exclusif\". Il est impossible d'arrêter la mise en service.", std::string());
}

void TModuleServeurDonneesQV::SurChangementActivation(TypeGenreEvenementChangementActivation AGenre, bool AActifAvant, bool AActifApres) {
  if (AGenre == ECA_Pre) {
    if (AActifAvant || !AActifApres || !FZurUriz || !FZurUriz->EstChargee()) return;
    if (FZurUriz->SessionModifiee() || FZurUriz->VersionBase() != FZurUriz->VersionBaseLue() || FZurUriz->EnEtat(KEtatAReecrire))
      Enregistrer();
    return;
  }
  const bool LActif = C.ServeurDonnees->GetActif();
  if (FZurUriz && FBaseXi) FBaseXi->SetModeBase(LActif ? 1 : 0);
  if (FBaseXi) {
    TRef<ITachesAutoBase> LTaches;
    if (FBaseXi->Extensions().TryGet(LTaches)) LTaches->SetPlanningEnService(LActif);
  }
  if (!LActif && FZurUriz) Enregistrer();
}

void TModuleServeurDonneesQV::SurDesactivationImminente(TypeModeDeconnexionApplicatif AMode) {
  if (C.NotifDeconnexion) C.NotifDeconnexion->SurDeconnexionImminente(AMode);
}

void TModuleServeurDonneesQV::SurDeconnecteClient(const TypeClientIP& AClient, TypeModeDeconnexionApplicatif AMode, int32_t ADelaiMs) {
  if (C.NotifDeconnexion)
    C.NotifDeconnexion->SurDeconnecteClient(static_cast<uint32_t>(AClient.IdentConnexion), static_cast<uint32_t>(AClient.IdentConnexionServeur),
                                            AMode, static_cast<uint32_t>(std::max(ADelaiMs, 0)));
}

void TModuleServeurDonneesQV::SurInfosHote(TEnvoiHostServeur& AHost) {
  if (FZurUriz) {
    AHost.FNomFichier = std::filesystem::path(FZurUriz->GetNomFichier()).filename().string();
    AHost.FIdentifiantBase = FZurUriz->GetIdentifiantBase();
  }
  TypeServeurDonnees LServeur;
  AHost.FNomPlanning = LireServeurDonnees(LServeur) ? LServeur.NomPublie : std::string();
  AHost.FEstUneBaseClient = FBaseXi && C.EstUneBaseClient;
  AHost.FIdentServeurDonnees = C.InfosServeurDonneesEnCours ? C.InfosServeurDonneesEnCours->IdentServeurDonnees() : 0;
}

void TModuleServeurDonneesQV::SurEvenementBase(TZurUriz& ABase, TypeEvenementZurUriz AEvenement) {
  if (AEvenement == evt_NomBaseChange && !ABase.GetNomFichier().empty()) {
    const uint32_t N = C.InfosServeurDonneesEnCours ? C.InfosServeurDonneesEnCours->NumeroServeurDonnees() : 0;
    TypeServeurDonnees LServeur;
    if (N != 0 && C.Utilisateurs->LireServeurDonnees(N, LServeur)) C.Utilisateurs->ModifierNomBaseAssociee(N, ABase.GetNomFichier());
  } else if (AEvenement == evt_ChargementBaseChange) {
    FZurUriz = ABase.EstChargee() ? &ABase : nullptr;
    FBaseXi = FZurUriz ? ABase.BaseXi() : nullptr;
  } else if (AEvenement == evt_DestructionBase && FZurUriz == &ABase) {
    FZurUriz = nullptr;
    FBaseXi = nullptr;
  }
}

}  // namespace qv
