// The network interlocutor and its intermediaries: whenever a TCP connection of the
// client/server object receives its identifier, the interlocutor gets an intermediary for it,
// through which its messages leave enciphered as network orders and the envelopes of that
// connection come back to it. Messages flagged 0x100 use the fixed cipher of the settings,
// the others the channel key agreed for the connection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comm/canal/TrameCanal.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/ReferenceIndirecte.h"
#include "comm/reseau/ConnecteurReseau.h"
#include "core/crypto/Chiffreur.h"

namespace qv {

class TInterlocuteurReseau;

class TIntermediaireReseau : public TAvecInterfaces<TObjetInterfacable, IIntermediaire, IIntermediaireCommunication> {
public:
  TIntermediaireReseau(TInterlocuteurReseau* AInterlocuteur, TRef<IConnecteurReseau> AConnecteur, int32_t AIdentConnexion,
                       std::string ADescription);
  ~TIntermediaireReseau() override;

  std::string GetDescription() override { return FDescription; }
  void RecevoirDonnees(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                       int32_t AAutorisations, const TypeOctets& ADonnees) override;
  void DefinirCleChiffrement(const TypeOctets& ACle) override { FChiffreurCanal = CreerChiffreurCanal(ACle); }
  void TerminerCommunication() override;

  // The envelope of a network order, when it is for this connection.
  void TraiterOrdreReseau(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AIdEchange,
                          int32_t AAutorisations, const TypeOctets& ADonnees, bool& ATraite);
  int32_t IdentConnexion() const { return FIdentConnexion; }
  bool Attache() const { return FIdentConnexion != 0; }
  void Detacher();

private:
  void SurDeconnexionServeur(const std::string& ANomCanal);
  TypeOctets Chiffrer(uint32_t AAutorisations, const TypeOctets& ADonnees);
  TypeOctets Dechiffrer(uint32_t AAutorisations, const TypeOctets& ADonnees);

  TInterlocuteurReseau* FInterlocuteur;  // not held: it detaches its intermediaries when it goes
  TRef<IConnecteurReseau> FConnecteur;
  int32_t FIdentConnexion;
  std::string FDescription;
  TRef<IChiffreur> FChiffreurCanal;
  TRef<IChiffreur> FChiffreurFixe;
  TRef<IIntermediaireReseau> FDelegue;
  TRef<IReferenceIndirecte<TIntermediaireReseau>> FReference;
};

class TInterlocuteurReseau : public TInterlocuteur {
public:
  // The parameters of TInterlocuteur, the connector standing for its own.
  TInterlocuteurReseau(int32_t AFonctions, TRef<IConnecteurReseau> AConnecteur, std::shared_ptr<const TDocumentXml> AInfoProtection,
                       bool AIsolation, const TGUID& AIdIsolation = {});
  ~TInterlocuteurReseau() override;

  const TRef<IConnecteurReseau>& Connecteur() const { return FConnecteurReseau; }
  // The intermediaries still attached, in creation order.
  const std::vector<TIntermediaireReseau*>& Intermediaires() const { return FIntermediaires; }

private:
  friend class TIntermediaireReseau;
  void SurIdentConnexionAttribuee(int32_t AIdentConnexion, const std::string& AInfoConnexion);

  TRef<IConnecteurReseau> FConnecteurReseau;
  std::vector<TIntermediaireReseau*> FIntermediaires;
};

}  // namespace qv
