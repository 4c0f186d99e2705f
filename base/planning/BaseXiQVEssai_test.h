// Test support for the planning base: the components it registers and a base built with them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/planning/BaseXiQV.h"
#include "core/base/Horodatage.h"
#include "core/base/InformationApplicationEssai_test.h"

namespace qv::essai_base_qv {

struct TDroitsEssai : TAvecInterfaces<TObjetInterfacable, IGestionDroitsFonctionnelsBase> {
  TDroitsEssai() : TAvecInterfaces(true) {}
};
struct TBaseUtilisateursEssai : TAvecInterfaces<TObjetInterfacable, IGestionBaseUtilisateurs> {
  TBaseUtilisateursEssai() : TAvecInterfaces(true) {}
  TRef<IInformationApplication> GetInformationApplication() override { return nullptr; }
  TBaseXiUTI* GetBase() override { return nullptr; }
  bool GetBaseSecondaireCreee() override { return false; }
  bool GetOptionCreation() override { return false; }
};
struct TServeurEssai : TAvecInterfaces<TObjetInterfacable, IInfosServeurDonneesEnCours> {
  TServeurEssai() : TAvecInterfaces(true) {}
  uint32_t NumeroServeurDonnees() override { return 0; }
  uint32_t IdentServeurDonnees() override { return 0; }
};
// The notifier of events that affect sessions, with one subscriber that writes them down.
struct TNotifieurEssai : TAvecInterfaces<TObjetInterfacable, INotifieurEventImpactantSession> {
  struct TEnregistreur : TAvecInterfaces<TObjetInterfacable, INotifImpactSessionsUtilisateur> {
    explicit TEnregistreur(std::vector<TypeEventImpactantSession>* ARecus) : TAvecInterfaces(true), FRecus(ARecus) {}
    void SurEvenementImpactantSessions(TypeEventImpactantSession AEvenement) override { FRecus->push_back(AEvenement); }
    void EntrerSectionImpersonnalisationEnTantQueApp(TypeContexteImpersonnalisation&) override {}
    void EntrerSectionImpersonnalisationEnTantQueClientLocale(TypeContexteImpersonnalisation&) override {}
    void SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation&) override {}
    void BasculerSurLaSessionApplicative() override {}
    std::vector<TypeEventImpactantSession>* FRecus;
  };
  TNotifieurEssai() : TAvecInterfaces(true) {
    FInvocateur->Abonner(InterfaceDe<INotifImpactSessionsUtilisateur>(Creer<TEnregistreur>(&FRecus)));
  }
  TRef<IInvocateurMultiple<INotifImpactSessionsUtilisateur>> Invocateur() override { return FInvocateur; }
  std::vector<TypeEventImpactantSession> FRecus;
  TRef<IInvocateurMultiple<INotifImpactSessionsUtilisateur>> FInvocateur =
      TInvocateurMultiple::Creer<INotifImpactSessionsUtilisateur>(geiPoursuivre);
};

struct TComposantsEssai {
  TRef<test::TInformationApplicationEssai<>> Information;
  TRef<TDroitsEssai> Droits{Creer<TDroitsEssai>()};
  TRef<TBaseUtilisateursEssai> Utilisateurs{Creer<TBaseUtilisateursEssai>()};
  TRef<TServeurEssai> Serveur{Creer<TServeurEssai>()};
  explicit TComposantsEssai(TypePaysDistribution APays = FRANCE)
      : Information(Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV, APays)) {}
  TypeComposantsBaseQV Composants() const {
    return {InterfaceDe<IInformationApplication>(Information.Get()), InterfaceDe<IGestionDroitsFonctionnelsBase>(Droits.Get()),
            InterfaceDe<IGestionBaseUtilisateurs>(Utilisateurs.Get()),
            InterfaceDe<IInfosServeurDonneesEnCours>(Serveur.Get())};
  }
};

using TBasePropre = std::unique_ptr<TBaseXiQV, TLibererObjet>;

inline TBasePropre CreerBase(const TComposantsEssai& AComposants, TypeCallbackExtensionsBaseQV ACallback = {},
                      TRef<INotifieurEventImpactantSession> ANotifieur = nullptr) {
  return TBasePropre(Creer<TBaseXiQV>(0, nullptr, std::move(ANotifieur), AComposants.Composants(), ACallback));
}

// The clock is fixed for the test's duration and given back after it.
struct TMaintenantFixe {
  explicit TMaintenantFixe(TDateTime A) { FixerMaintenant(A); }
  ~TMaintenantFixe() { FixerMaintenant(std::nullopt); }
};

}  // namespace qv::essai_base_qv
