// The data server as the server runtime drives it: activation and deactivation with the
// questions asked of their subscribers first, the events around each change, the active
// flag, the listening port and address, and the host-information callback. This least form
// opens no socket; the TCP layer takes its place behind the same calls.
#pragma once

#include <cstdint>
#include <string>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/tcp/EvenementsBlacklistage.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/vocabulary/Administration.h"

namespace qv {

enum TypeGenreChangementActivation : uint8_t { ECA_Pre, ECA_Post };

// A connected client as the disconnection event names it.
struct TypeClientDeconnecte {
  uint32_t IdentConnexion = 0;
  uint32_t IdentConnexionServeur = 0;
};

// What the data server announces of the planning it serves.
struct TypeInfosHoteServeur {
  std::string NomFichier;
  std::string NomPlanning;
  std::string IdentifiantBase;
  bool EstUneBaseClient = false;
  uint32_t IdentServeurDonnees = 0;
};

// Subscribers refuse a change by raising.
struct TEvenementQueryDesactivation : TypeMethode<void(const TypeContexteDesactivation&)> {};
struct TEvenementChangementActivation : TypeMethode<void(TypeGenreChangementActivation, bool, bool)> {};
struct TEvenementChangementActivationTcp : TypeMethode<void(bool)> {};
struct TEvenementDesactivationImminente : TypeMethode<void(TypeModeDeconnexionApplicatif)> {};
struct TEvenementDeconnecteClient : TypeMethode<void(const TypeClientDeconnecte&, TypeModeDeconnexionApplicatif, uint32_t)> {};
using TCallbackInfosHote = TypeMethode<void(TypeInfosHoteServeur&)>;

struct IServeur : IInterface {
  QV_INTERFACE("{3B6F1C2E-8D47-4A95-B0E1-5C7A2D9F4E63}");
  virtual bool GetActif() = 0;
  virtual TGestionnaireInvocateursMultiples& Invocateurs() = 0;
  virtual void SetPortEcoute(uint16_t APort) = 0;
  virtual uint16_t GetPortEcoute() = 0;
  // Empty: every address of the machine.
  virtual void SetAdresseIPEcoute(const std::string& AAdresse) = 0;
  virtual std::string GetAdresseIPEcoute() = 0;
};

class TVxServeurDonnees : public TAvecInterfaces<TObjetInterfacable, IServeur> {
public:
  TVxServeurDonnees();

  bool GetActif() override { return FActif; }
  TGestionnaireInvocateursMultiples& Invocateurs() override { return FInvocateurs; }
  void SetPortEcoute(uint16_t APort) override { FPort = APort; }
  uint16_t GetPortEcoute() override { return FPort; }
  void SetAdresseIPEcoute(const std::string& AAdresse) override { FAdresse = AAdresse; }
  std::string GetAdresseIPEcoute() override { return FAdresse; }

  // Unless forced, the query subscribers are asked first and a refusal (their exception)
  // reaches the caller with nothing changed. Nothing happens when already in that state.
  void Activer(const TypeContexteActivation& AContexte, bool AForcer);
  void Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer);

  void SetCallbackInfosHote(TCallbackInfosHote ACallback) { FCallbackInfosHote = ACallback; }
  TCallbackInfosHote GetCallbackInfosHote() const { return FCallbackInfosHote; }
  // The second callback pair that the TCP layer installs; only cleared by its users.
  void SetCallbackSecondaire(TCallbackInfosHote ACallback) { FCallbackSecondaire = ACallback; }
  TCallbackInfosHote GetCallbackSecondaire() const { return FCallbackSecondaire; }
  // The host announcement as the callback fills it.
  TypeInfosHoteServeur InfosHote();
  // Tells the subscribers that a client went (the transport calls it).
  void SignalerDeconnexionClient(const TypeClientDeconnecte& AClient, TypeModeDeconnexionApplicatif AMode, uint32_t ADelaiMs);

private:
  void Changer(bool AActif);

  TGestionnaireInvocateursMultiples FInvocateurs;
  bool FActif = false;
  uint16_t FPort = 21201;
  std::string FAdresse;
  TCallbackInfosHote FCallbackInfosHote;
  TCallbackInfosHote FCallbackSecondaire;
};

}  // namespace qv
