// The requests of an interlocutor that await their replies: each subscriber gets a request
// id (1 to 2147483647, then 1 again) and receives the messages, the exception and the end
// of its request. An entry is removed before its subscriber is told, so that a subscriber
// may start a new request from its handler.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <unordered_map>

#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Formatter.h"

namespace qv {

struct IAbonneReponseServiceInvocable : IInterface {
  QV_INTERFACE("{5B2E7C14-8A93-4F06-B1D5-3C9E0A7F6D28}");
  virtual void SurReponse(uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexte, const TypeOctets& AParametres,
                          int32_t AOptions) = 0;
  // AException: what the request raised; the subscriber owns it from then on.
  virtual void SurException(std::exception_ptr AException) = 0;
  virtual void SurFin(bool AAbandon, const std::string& AMessage) = 0;
};

struct IGestionnaireReponsesServicesInvocables : IInterface {
  QV_INTERFACE("{E41C8B07-2F6A-4D93-A5B8-0C7D1E9F3A62}");
  virtual int32_t Abonner(TRef<IAbonneReponseServiceInvocable> AAbonne) = 0;
  virtual void RecevoirReponse(int32_t AIdRequete, uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexte,
                               const TypeOctets& AParametres, int32_t AOptions) = 0;
  // Nobody waiting for AIdRequete: the exception is dropped.
  virtual void RecevoirException(int32_t AIdRequete, std::exception_ptr AException) = 0;
  // AIdRequete 0: every request.
  virtual void Terminer(int32_t AIdRequete, bool AAbandon, const std::string& AMessage) = 0;
  virtual bool EstVide() = 0;
};

// The method number of the reply of the request itself (the others are callbacks).
inline constexpr uint32_t KIndiceMethodeReponse = 0xFFFFFFFFu;

class TGestionnaireReponsesServicesInvocables : public TAvecInterfaces<TObjetInterfacable, IGestionnaireReponsesServicesInvocables> {
public:
  // ADernierId: the id given last (tests start near the wrap).
  explicit TGestionnaireReponsesServicesInvocables(int32_t ADernierId = 0) : TAvecInterfaces(true), FDernierId(ADernierId) {}
  int32_t Abonner(TRef<IAbonneReponseServiceInvocable> AAbonne) override;
  void RecevoirReponse(int32_t AIdRequete, uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexte, const TypeOctets& AParametres,
                       int32_t AOptions) override;
  void RecevoirException(int32_t AIdRequete, std::exception_ptr AException) override;
  void Terminer(int32_t AIdRequete, bool AAbandon, const std::string& AMessage) override;
  bool EstVide() override { return FAbonnes.empty(); }
  int32_t DernierIdRequete() const { return FDernierId; }

private:
  std::unordered_map<int32_t, TRef<IAbonneReponseServiceInvocable>> FAbonnes;
  int32_t FDernierId;
};

}  // namespace qv
