// Callback parameters: an interface the caller keeps and through which the service calls
// it back. On the wire it is one Int32, the number under which the caller registered the
// callback in the response manager of the interlocutor that sends the call (0 for none);
// the service receives a proxy of the callback interface whose calls travel back to the
// caller under that number, and whose release ends the registration.
#pragma once

#include <cstdint>
#include <string>

#include "comm/invocation/DeclProxyNotification.h"
#include "comm/invocation/GestionnaireReponsesServicesInvocables.h"
#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/serialisation/SerialisateurParametre.h"

namespace qv {

// What a callback object may implement to learn that its registration ended: AAbandon with
// the reason when the caller's channel closed, (False, '') when the service released it.
struct ICallbackServiceAsynchrone : IInterface {
  QV_INTERFACE("{76E94CC4-7B56-4BDF-B658-983786818A35}");
  virtual void SurFinCallback(bool AAbandon, const std::string& AMessage) = 0;
};

inline constexpr char KMessageInterlocuteurHorsContexte[] = "Paramètre de rappel sans interlocuteur dans le contexte de sérialisation";
inline constexpr char KMessageCallbackSansFabrique[] = "Paramètre de rappel sans fabrique d'invocateurs";

class TSerialisateurParametreCallback : public TSerialisateurParametreInterface {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreCallback, TSerialisateurParametreInterface)
  // The form read back from a stream.
  explicit TSerialisateurParametreCallback(bool AAutoLiberation = true) : TSerialisateurParametreInterface(AAutoLiberation) {}
  // AInfoService: the callback interface's description; AFabrique makes the callee's invoker.
  TSerialisateurParametreCallback(TRef<IInfoServiceInvocable> AInfoService, TRef<IFabriqueInvocateursInterlocuteurs> AFabrique);

  TRef<IInfoServiceInvocable> InfoService() const { return FInfoService; }
  TRef<IFabriqueInvocateursInterlocuteurs> FabriqueInvocateurs() const { return FFabriqueInvocateurs; }

  // Nothing on the output pass of an in-out parameter: a callback crosses once.
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  // The interface GUID, then the callback interface's description; a description read from
  // a peer must match the interface this program was built with.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  TRef<IInfoServiceInvocable> FInfoService;
  TRef<IFabriqueInvocateursInterlocuteurs> FFabriqueInvocateurs;
};

// Gives the callback parameter AParametre of AMethode a serialiser that reaches the caller's
// object back through its connection; AAutorisationsCallback: the special authorisations of
// the callback's own description.
template <Interface ICallback>
void DefinirParametreCallback(IInfoServiceInvocable& AInfo, const char* AMethode, const char* AParametre,
                              TRef<IFabriqueInvocateursInterlocuteurs> AFabrique, uint32_t AAutorisationsCallback = 0) {
  TRef<IInfoServiceInvocable> LCallback = TInfoServiceInvocableAuto::CreerDepuisInterface<ICallback>();
  LCallback->SetAutorisationsSpeciales(AAutorisationsCallback);
  TInfoMethodeServiceInvocable* M = AInfo.ChercherMethode(AMethode);
  M->DefinirSerialisateurParametre(M->Parametres.GetCheminParametre(AParametre),
                                   TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(LCallback, std::move(AFabrique))));
}

// The caller's side of a registration: the calls of the callback run on the caller's object
// through a server-side proxy, whose end tells the object and lets it go.
class TAbonneReponseCallback : public TAvecInterfaces<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
  explicit TAbonneReponseCallback(TRef<IProxyServiceInvocable> AProxy) : TAvecInterfaces(true), FProxy(std::move(AProxy)) {}
  // A callback answers nothing: the result is dropped; a failure of the object goes to the
  // interlocutor, which answers no callback call.
  void SurReponse(uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexte, const TypeOctets& AParametres,
                  int32_t AOptions) override;
  void SurException(std::exception_ptr) override {}
  void SurFin(bool AAbandon, const std::string& AMessage) override;

private:
  TRef<IProxyServiceInvocable> FProxy;
};

}  // namespace qv
