// Communication endpoints: the objects that create, connect, describe and close the
// channels (file descriptors) that a sequencer then reads and writes on the main loop's
// io_context. Named pipes are Unix-domain sockets at their path (message pipes keep message
// boundaries with SOCK_SEQPACKET); the TCP endpoints listen or connect. Operations never
// raise: they return 0 or an errno value, KOuvertureEnCours when the opening completes later
// through the callback. Each opened channel is described by a one-line JSON text.
#pragma once

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "comm/transport/DroitsWindows.h"
#include "comm/transport/FiltreSockets.h"
#include "core/base/ObjetInterfacable.h"

namespace boost::asio {
class io_context;
}

namespace qv {

using TypeContexteES = boost::asio::io_context;
// The end of an opening that was pending: 0 or an errno value. Not called once the channel
// was closed by FermerCanal.
using TFinOuvertureCanal = std::function<void(uint32_t ACode)>;
inline constexpr uint32_t KOuvertureEnCours = EINPROGRESS;

// The flags of the pipe endpoints that keep their meaning here.
inline constexpr uint32_t KPipeTypeMessage = 4;
inline constexpr uint32_t KPipeReadModeMessage = 2;
inline constexpr uint32_t KFileFlagFirstPipeInstance = 0x00080000;

struct IPointDAttacheCanauxCommunication : IInterface {
  QV_INTERFACE("{6633ba11-4591-4c5f-b57f-59551e666192}");
  virtual bool GetVerrouille() = 0;
  virtual void SetVerrouille(bool AValeur) = 0;
  virtual uint32_t Activer(TypeContexteES& AContexte) = 0;
  virtual uint32_t Desactiver() = 0;
  // ACanal, KCanalInvalide on entry, receives the channel as soon as there is one.
  virtual uint32_t OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) = 0;
  // False: refuse the channel (the caller closes it).
  virtual bool DecrireCanal(TypeCanal ACanal, std::string& ADescription) = 0;
  virtual uint32_t FermerCanal(TypeCanal ACanal) = 0;
  virtual bool EstModeMessage() = 0;
};

class TAttentesOuverture;

// What every endpoint shares: the lock flag and the openings still pending.
class TPointDAttacheBase : public TAvecInterfaces<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
public:
  TPointDAttacheBase();
  ~TPointDAttacheBase() override;
  bool GetVerrouille() override { return FVerrouille; }
  void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }

protected:
  // Forgets a pending opening of ACanal (its callback will not run).
  void AbandonnerOuverture(TypeCanal ACanal);
  std::shared_ptr<TAttentesOuverture> FAttentes;

private:
  bool FVerrouille = false;
};

class TPointDAttacheServeurTubesNommes : public TPointDAttacheBase {
public:
  // ANom is the socket's path; ASddl empty leaves the socket to its owner (mode 0600).
  TPointDAttacheServeurTubesNommes(std::string ANom, uint32_t AModeOuverture, uint32_t AModeDonnees, uint32_t ANbInstancesMax,
                                   uint32_t ATailleTamponSortie, uint32_t ATailleTamponEntree, uint32_t ATimeoutParDefaut,
                                   const std::string& ASddl);
  ~TPointDAttacheServeurTubesNommes() override;

  uint32_t Activer(TypeContexteES&) override { return 0; }
  uint32_t Desactiver() override;
  uint32_t OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) override;
  bool DecrireCanal(TypeCanal ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(TypeCanal ACanal) override;
  bool EstModeMessage() override { return FModeDonnees & KPipeTypeMessage; }

private:
  uint32_t CreerSocketEcoute();
  void FermerSocketEcoute();

  std::string FNom;
  uint32_t FModeOuverture;
  uint32_t FModeDonnees;
  uint32_t FNbInstancesMax;
  uint32_t FTailleTamponSortie;
  uint32_t FTailleTamponEntree;
  uint32_t FTimeoutParDefaut;
  TRef<IDroitsWindows> FDroits;
  platform::TypeDroitsSocket FDroitsSocket;
  gid_t FGroupeSocket = 0;
  ino_t FInodeSocket = 0;
  int FSocketEcoute = -1;
  TypeContexteES* FContexte = nullptr;
  // Channels handed out and not yet closed, pending or connected: at most FNbInstancesMax.
  std::set<TypeCanal> FCanaux;
};

class TPointDAttacheClientTubeNomme : public TPointDAttacheBase {
public:
  TPointDAttacheClientTubeNomme(std::string ANom, uint32_t AAccesDesire, uint32_t AMode);

  uint32_t Activer(TypeContexteES&) override {
    FCanalOuvert = false;
    return 0;
  }
  uint32_t Desactiver() override { return 0; }
  uint32_t OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) override;
  bool DecrireCanal(TypeCanal ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(TypeCanal ACanal) override;
  bool EstModeMessage() override { return FMode & KPipeReadModeMessage; }

private:
  std::string FNom;
  uint32_t FAccesDesire;
  uint32_t FMode;
  bool FCanalOuvert = false;
};

class TPointDAttacheServeurSockets : public TPointDAttacheBase {
public:
  TPointDAttacheServeurSockets(const sockaddr_storage& AAdresse, TRef<IFiltreSockets> AFiltre, int32_t ANbMaxConnexionsEnAttente);
  ~TPointDAttacheServeurSockets() override;

  uint32_t Activer(TypeContexteES& AContexte) override;
  uint32_t Desactiver() override;
  uint32_t OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) override;
  bool DecrireCanal(TypeCanal ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(TypeCanal ACanal) override;
  bool EstModeMessage() override { return false; }

  // The address actually bound (its port when 0 was asked), for callers and tests.
  sockaddr_storage AdresseEcoute() const;

private:
  sockaddr_storage FAdresse;
  TRef<IFiltreSockets> FFiltre;
  int32_t FNbMaxConnexionsEnAttente;
  int FSocketServeur = -1;
  TypeContexteES* FContexte = nullptr;
};

class TPointDAttacheClientSocket : public TPointDAttacheBase {
public:
  explicit TPointDAttacheClientSocket(const sockaddr_storage& AAdresse);

  void SetAdresseLocale(const sockaddr_storage& AAdresse) { FAdresseLocale = AAdresse; }
  uint32_t Activer(TypeContexteES&) override {
    FCanalOuvert = false;
    return 0;
  }
  uint32_t Desactiver() override { return 0; }
  uint32_t OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) override;
  bool DecrireCanal(TypeCanal ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(TypeCanal ACanal) override;
  bool EstModeMessage() override { return false; }

private:
  sockaddr_storage FAdresse;
  sockaddr_storage FAdresseLocale = {};
  bool FCanalOuvert = false;
};

// A text as a JSON string's content (quotes, backslashes and control characters escaped).
std::string EchapperJson(std::string_view ATexte);

}  // namespace qv
