// Service proxies: the object through which a service interface is reached by its GUID. On
// the server the generic proxy holds the implementation and runs incoming calls (security
// check, parameters read with their serialisers, the call, outputs written back); sent to a
// client (GUID, flags, description) it becomes there the service interface itself, whose
// calls are laid into bytes and handed to an invoker.
#pragma once

#include <cstdint>
#include <memory>

#include "core/serialisation/GestionDonneesAnnexes.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

// Transport bits of a call's word that the interlocutor and invokers set themselves: a call
// may differ from its declaration on these only.
inline constexpr uint32_t KMasqueAutorisationsTransport = 0x181090;
inline constexpr uint32_t AUT_Notification = 0x10;
inline constexpr uint32_t AUT_ChiffrementFixe = 0x100;
inline constexpr uint32_t AUT_RoutageSilencieux = 0x1000;
inline constexpr uint32_t AUT_SansDonneesAnnexes = 0x8000;
inline constexpr uint32_t AUT_SansReponse = 0x80000;
inline constexpr uint32_t AUT_Callback = 0x100000;

// The invoker that carries the calls of client-side proxies to their service.
struct IInvocateurService : IInterface {
  QV_INTERFACE("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
  // The client kind this invoker announces to the peer that hands out proxies.
  virtual int32_t GetTypeDeClient() = 0;
  // True for invokers that never wait for a reply (callbacks, notifications).
  virtual bool GetSansReponse() = 0;
  virtual TRef<IContexteSerialisation> GetContexteSerialisation() = 0;
  // AAsynchrone: the call is sent without waiting and AResultat stays empty; the proxies of
  // services whose methods have no output ask for it.
  virtual void Invoquer(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                        int32_t AOptions, bool AAsynchrone) = 0;
};

struct IProxyServiceInvocable : IInterface {
  QV_INTERFACE("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual TGUID GetGuidService() = 0;
  virtual TRef<IInterface> GetImplementation() = 0;
  virtual void SetImplementation(TRef<IInterface> AImplementation) = 0;
  virtual int32_t GetTypesDeClient() = 0;
  virtual bool GetAsynchronePossible() = 0;
  virtual TRef<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(TRef<IInvocateurService> AInvocateur) = 0;
  virtual void Invoquer(TypeOctets& AResultat, uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexteSerialisation,
                        const TypeOctets& AParametres, int32_t AAutorisations, IJournalInvocationsServices* AJournal) = 0;
};

// Client kinds of proxies that are never handed out.
inline constexpr int32_t KTypesDeClientJamais = static_cast<int32_t>(0x80000000u);

class TProxyServiceInvocable : public TAvecInterfaces<TObjetSerialisable, IProxyServiceInvocable, IFSPourTrace> {
  QV_CLASSE_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable)
  // The form read back from a stream: every client kind, nothing else yet.
  explicit TProxyServiceInvocable(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  TProxyServiceInvocable(const TGUID& AGuidService, int32_t ATypesDeClient, bool AAsynchronePossible);

  TGUID GetGuidService() override { return FGuidService; }
  TRef<IInterface> GetImplementation() override { return FImplementation; }
  void SetImplementation(TRef<IInterface> AImplementation) override { FImplementation = std::move(AImplementation); }
  int32_t GetTypesDeClient() override { return FTypesDeClient; }
  bool GetAsynchronePossible() override { return FAsynchronePossible; }
  TRef<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(TRef<IInvocateurService> AInvocateur) override { FInvocateur = std::move(AInvocateur); }

  // Binary form: the GUID's 16 bytes, then AsynchronePossible's byte.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  virtual bool ServiceAsynchronePossible() = 0;

protected:
  TGUID FGuidService;
  TRef<IInterface> FImplementation;
  int32_t FTypesDeClient = -1;
  bool FAsynchronePossible = false;
  TRef<IInvocateurService> FInvocateur;
};

class TProxyGeneriqueServiceInvocable : public TAvecInterfaces<TProxyServiceInvocable, IAvecInfoServiceInvocable> {
  QV_CLASSE_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
  explicit TProxyGeneriqueServiceInvocable(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  // Raises "Service non recensé %s" for an interface that the build does not know.
  // AFormat nil: TFSTout.
  TProxyGeneriqueServiceInvocable(TRef<IInfoServiceInvocable> AInfo, int32_t ATypesDeClient, bool AAsynchronePossible,
                                  TypeClasseFormatSerialisation AFormat = nullptr);
  ~TProxyGeneriqueServiceInvocable() override;

  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
  TypeClasseFormatSerialisation FormatSerialisation() const { return FFormat; }
  void DefinirInfoService(TRef<IInfoServiceInvocable> AInfo);

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Refuses a description that does not match the interface compiled for the GUID: the
  // client's calls lay their arguments by it.
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  bool ServiceAsynchronePossible() override;
  void Invoquer(TypeOctets& AResultat, uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexteSerialisation,
                const TypeOctets& AParametres, int32_t AAutorisations, IJournalInvocationsServices* AJournal) override;

protected:
  // Asked for the service GUID, the proxy answers its client-side stub.
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  TypeOctets EnvoyerAppel(int32_t AIndiceMethode, uint32_t AOptions, const TypeOctets& ARequete);

  TRef<IInfoServiceInvocable> FInfo;
  std::unique_ptr<TConcentrateurServiceInvocable, TLibererObjet> FConcentrateur;
  IInterface* FStub = nullptr;  // the concentrator as the service interface
  TypeClasseFormatSerialisation FFormat = TFSTout::Instance();
};

// A service found by GUID in a registry but never callable from a peer.
class TProxyServiceLocal : public TProxyServiceInvocable {
  QV_CLASSE_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)
  explicit TProxyServiceLocal(bool AAutoLiberation = true) : TProxyServiceInvocable(AAutoLiberation) {}
  explicit TProxyServiceLocal(const TGUID& AGuidService) : TProxyServiceInvocable(AGuidService, KTypesDeClientJamais, false) {}
  bool ServiceAsynchronePossible() override { return false; }
  void Invoquer(TypeOctets& AResultat, uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexteSerialisation,
                const TypeOctets& AParametres, int32_t AAutorisations, IJournalInvocationsServices* AJournal) override;
};

// The word a call of method AIndiceMethode must come with, outside the transport mask;
// raises the access-denied message when AAutorisations differs from it there.
void VerifierAutorisationsAppel(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, uint32_t AAutorisations);
// The word a served call goes on with: the caller's transport bits, except those that relax
// the server's checks (0x10, 0x80, 0x100000), which come from the declaration only.
uint32_t AutorisationsServies(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, uint32_t AAutorisations);
// Refuses (EReadError) a description read from a peer that does not lay its calls as the
// interface compiled for AGuid: calls are laid and read by the compiled forms.
void VerifierDescriptionRecue(const TGUID& AGuid, IInfoServiceInvocable& ARecue);
// The method AIndiceMethode of a description, refused ("Méthode %d inexistante") outside
// the service's own methods.
TInfoMethodeServiceInvocable& MethodeAppelee(IInfoServiceInvocable& AInfo, int64_t AIndiceMethode);

}  // namespace qv
