// An interlocutor over the channels of a communication service. The connector holds the
// endpoint and its service (an idle application service) with the channel protocol version;
// the interlocutor gives each channel that opens an intermediary, which turns the messages
// it is handed into channel frames (TrameCanal.h), enciphered with the fixed key of the
// settings (flag 0x100) or with the channel's key, and hands the frames it receives back to
// the interlocutor. Version 3 speaks to the older update service, which sends no GUIDs: the
// intermediary stands for it under a GUID of its own and answers the declaration itself.
#pragma once

#include <cstdint>
#include <string>

#include "comm/canal/TrameCanal.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/invocation/ReferenceIndirecte.h"
#include "comm/transport/ServiceCommunication.h"
#include "core/crypto/Chiffreur.h"

namespace qv {

inline constexpr char KMessageFermetureNegociee[] = "Fermeture négociée du canal de communication.";
inline constexpr char KMessageConnexionRejetee[] =
    "Le processus distant a rejeté la connexion (le canal de communication a été ouvert et fermé aussitôt).";

struct IConnecteurServiceCommunication : IConnecteurInterlocuteur {
  QV_INTERFACE("{C7FA10C7-99F9-4C77-AC67-0027280891DD}");
  virtual TRef<IPointDAttacheCanauxCommunication> GetPointDAttache() = 0;
  // Stops and drops the current service; a new endpoint gets a new one, registered, stopped.
  virtual void SetPointDAttache(TRef<IPointDAttacheCanauxCommunication> APointDAttache) = 0;
  virtual int32_t GetVersionProtocole() = 0;
  virtual TRef<IInvocateurMultiple<IAbonneServiceCommunication>> GetInvocateur() = 0;
  // Starts without waiting: errors reach the subscribers as events.
  virtual void Demarrer() = 0;
  virtual void DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets& ADonnees, int32_t AIdEchange) = 0;
  virtual void DemanderDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) = 0;
  virtual void DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) = 0;
};

// A message handed back through the communication thread, in order with the channel's events.
struct IPrmDiffusionServiceCommunication : IInterface {
  QV_INTERFACE("{8E234868-B3CB-4C34-B8C3-02F64E1F3291}");
  virtual TGUID GetIdSource() = 0;
  virtual TGUID GetIdCible() = 0;
  virtual int32_t GetIdEchange() = 0;
  virtual int32_t GetAutorisations() = 0;
  virtual TypeOctets GetDonnees() = 0;
  virtual void SetDonnees(TypeOctets ADonnees) = 0;
};

class TConnecteurServiceCommunication : public TAvecInterfaces<TObjetInterfacable, IConnecteurServiceCommunication> {
public:
  // AVersionProtocole: KVersionProtocoleCanal or KVersionProtocoleCanalV3.
  TConnecteurServiceCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache, TRef<IAttente> AAttente,
                                  TRef<IFabriqueInvocateursInterlocuteurs> AFabriqueInvocateurs, int32_t AVersionProtocole);
  ~TConnecteurServiceCommunication() override;

  bool EstActif() override { return FService && FService->GetActif(); }
  // Waits for the start (raising its errors) or the stop.
  void Activer(bool AValeur) override;
  TRef<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabriqueInvocateurs; }
  TRef<IPointDAttacheCanauxCommunication> GetPointDAttache() override { return FPointDAttache; }
  void SetPointDAttache(TRef<IPointDAttacheCanauxCommunication> APointDAttache) override;
  int32_t GetVersionProtocole() override { return FVersionProtocole; }
  TRef<IInvocateurMultiple<IAbonneServiceCommunication>> GetInvocateur() override;
  void Demarrer() override;
  void DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets& ADonnees, int32_t AIdEchange) override;
  void DemanderDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) override;
  void DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) override;

  const TRef<IServiceCommunication>& Service() const { return FService; }

protected:
  // The interlocutor asks for the parent interface.
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  IServiceCommunication& ServiceObligatoire();

  TRef<IPointDAttacheCanauxCommunication> FPointDAttache;
  TRef<IAttente> FAttente;
  TRef<IServiceCommunication> FService;
  TRef<IFabriqueInvocateursInterlocuteurs> FFabriqueInvocateurs;
  int32_t FVersionProtocole;
};

class TIntermediaireServiceCommunication : public TAvecInterfaces<TObjetInterfacable, IIntermediaire, IIntermediaireCommunication> {
public:
  TIntermediaireServiceCommunication(TRef<IInterlocuteur> AInterlocuteur, TRef<IConnecteurServiceCommunication> AConnecteur,
                                     TypeCanal ACanal, std::string ANomCanal);
  ~TIntermediaireServiceCommunication() override;

  std::string GetDescription() override { return FNomCanal; }
  // Sends the message as a frame of the connector's version.
  void RecevoirDonnees(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                       int32_t AAutorisations, const TypeOctets& ADonnees) override;
  // 16 bytes are the AES key as they are, other lengths go through MD5; empty: no key.
  void DefinirCleChiffrement(const TypeOctets& ACle) override { FChiffreurCanal = CreerChiffreurCanal(ACle); }
  void TerminerCommunication() override {}

  // The service's events, for this intermediary's channel only.
  void TraiterFermetureCanal(TypeCanal ACanal);
  void TraiterReceptionDonnees(TypeCanal ACanal, TypeOctets& ADonnees);
  void TraiterEnvoiDonnees(TypeCanal ACanal, int32_t AIdEchange);
  void TraiterDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre);
  void TraiterErreur(TypeCanal ACanal, const std::string& AErreur);

  bool Attache() const { return FCanal != KCanalInvalide; }
  TypeCanal Canal() const { return FCanal; }
  bool ChiffrementDefini() const { return static_cast<bool>(FChiffreurCanal); }

private:
  void Envoyer(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, uint32_t AAutorisations, const TypeOctets& ADonnees);
  void Recevoir(TypeOctets&& AOctets);
  // The peer's declaration of version 3, made here: the older service declares nothing.
  void RepondreDeclarationV3(const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations);
  TypeOctets Chiffrer(uint32_t AAutorisations, const TypeOctets& AClair);
  TypeOctets Dechiffrer(uint32_t AAutorisations, const TypeOctets& AChiffre);
  void SignalerErreur(const std::string& AMessage);
  // Stops carrying: unsubscribes, drops the routes through this channel.
  void Detacher(bool AEnDestruction = false);

  bool FEnAttentePremiereReception = true;
  TRef<IInterlocuteur> FInterlocuteur;
  TRef<IConnecteurServiceCommunication> FConnecteur;
  TypeCanal FCanal;
  std::string FNomCanal;
  TRef<IAbonneServiceCommunication> FAbonne;
  TRef<IReferenceIndirecte<TIntermediaireServiceCommunication>> FReference;
  TRef<IChiffreur> FChiffreurCanal;
  TRef<IChiffreur> FChiffreurFixe;
  TGUID FIdInterlocuteurLocal;
  TGUID FIdSourceDerniereRequete;
  TGUID FIdDistantV3;
  int32_t FVersion;
};

class TInterlocuteurServiceCommunication : public TInterlocuteur {
public:
  // The parameters of TInterlocuteur up to the serialisation format, the connector standing
  // for its own; neither an image nor the image of another.
  TInterlocuteurServiceCommunication(int32_t AFonctions, TRef<IConnecteurServiceCommunication> AConnecteur,
                                     std::shared_ptr<const TDocumentXml> AInfoProtection, bool AIsolation, const TGUID& AIdIsolation = {},
                                     TypeClasseFormatSerialisation AFormatSerialisation = nullptr);
  ~TInterlocuteurServiceCommunication() override;

  const TRef<IConnecteurServiceCommunication>& Connecteur() const { return FConnecteur; }
  // A channel has opened: it gets its intermediary, and the declaration goes through it.
  void TraiterOuvertureCanal(TypeCanal ACanal, const std::string& ANomCanal);

private:
  TRef<IConnecteurServiceCommunication> FConnecteur;
  TRef<IAbonneServiceCommunication> FAbonne;
  TRef<IReferenceIndirecte<TInterlocuteurServiceCommunication>> FReference;
};

}  // namespace qv
