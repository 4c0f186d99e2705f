// Annex data of calls: next to its parameters every call carries the caller's preferred
// languages, its login token and the state of its base; the server reads them back into a
// backend transaction that frames the call (begun before the method runs, ended after).
// Managers chain in a composite; they are serialisable so the server can describe them.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

// The journal of the calls a server runs for its peers.
struct IJournalInvocationsServices : IInterface {
  QV_INTERFACE("{7812A69C-CBA2-4EAC-B44F-EE8B3F307E04}");
  virtual void JournaliserInvocation(const std::string& ANomService, const std::string& ANomMethode) = 0;
  virtual void JournaliserException(const std::exception& E, const TGUID& AGuidService, int32_t AIndiceMethode,
                                    int32_t AAutorisations) = 0;
  virtual void JournaliserInformation(const std::string& AInformation) = 0;
};

struct ITransactionBackendServices : IInterface {
  QV_INTERFACE("{64581BE2-A6FB-4FC4-ADB0-9FC845844877}");
  virtual void Debuter(IJournalInvocationsServices* AJournal) = 0;
  virtual void Terminer(bool ASucces) = 0;
};

struct IGestionDonneesAnnexes : IInterface {
  QV_INTERFACE("{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}");
  virtual void EcrireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) = 0;
  virtual TRef<ITransactionBackendServices> LireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) = 0;
};

using TypeGestionsDonneesAnnexes = std::vector<TRef<IGestionDonneesAnnexes>>;
using TypeTransactionsBackendServices = std::vector<TRef<ITransactionBackendServices>>;

// Options of a call that the managers look at.
inline constexpr uint32_t KAutorisationNotification = 0x10;
inline constexpr uint32_t KAutorisationNotificationControlee = 0x20;
inline constexpr uint32_t KAutorisationPendantExclusifAutrui = 0x80;
inline constexpr uint32_t KAutorisationSansControleExclusif = 0x100;
inline constexpr uint32_t KAutorisationPendantExclusifPropre = 0x200;
inline constexpr uint32_t KAutorisationConsultation = 0x10000;
inline constexpr uint32_t KAutorisationSansDonneesBase = 0x100000;

// Nil entries dropped; none gives nil, one gives itself, several a composite.
TRef<IGestionDonneesAnnexes> CombinerGestionsDonneesAnnexes(const TypeGestionsDonneesAnnexes& AGestions);
TRef<ITransactionBackendServices> CombinerTransactionsBackendServices(const TypeTransactionsBackendServices& ATransactions);

class TGestionDonneesAnnexesComposee : public TAvecInterfaces<TObjetSerialisable, IGestionDonneesAnnexes> {
  QV_CLASSE_SERIALISABLE(TGestionDonneesAnnexesComposee, TObjetSerialisable)
  explicit TGestionDonneesAnnexesComposee(bool = true) : TAvecInterfaces(true) {}
  explicit TGestionDonneesAnnexesComposee(TypeGestionsDonneesAnnexes AGestions) : TAvecInterfaces(true), FGestions(std::move(AGestions)) {}

  void EcrireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
  TRef<ITransactionBackendServices> LireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  const TypeGestionsDonneesAnnexes& Gestions() const { return FGestions; }

private:
  TypeGestionsDonneesAnnexes FGestions;
};

class TTransactionBackendServicesComposee : public TAvecInterfaces<TObjetInterfacable, ITransactionBackendServices> {
public:
  explicit TTransactionBackendServicesComposee(TypeTransactionsBackendServices ATransactions)
      : TAvecInterfaces(true), FTransactions(std::move(ATransactions)) {}
  void Debuter(IJournalInvocationsServices* AJournal) override;
  void Terminer(bool ASucces) override;

private:
  TypeTransactionsBackendServices FTransactions;
};

class TGestionDonneesAnnexesPreferencesLinguistiques : public TAvecInterfaces<TObjetSerialisable, IGestionDonneesAnnexes> {
  QV_CLASSE_SERIALISABLE(TGestionDonneesAnnexesPreferencesLinguistiques, TObjetSerialisable)
  explicit TGestionDonneesAnnexesPreferencesLinguistiques(bool = true) : TAvecInterfaces(true) {}
  void EcrireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
  TRef<ITransactionBackendServices> LireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
};

class TTransactionBackendServicesPreferencesLinguistiques : public TAvecInterfaces<TObjetInterfacable, ITransactionBackendServices> {
public:
  explicit TTransactionBackendServicesPreferencesLinguistiques(std::vector<uint16_t> ALangues)
      : TAvecInterfaces(true), FLangues(std::move(ALangues)) {}
  void Debuter(IJournalInvocationsServices* AJournal) override;
  void Terminer(bool ASucces) override;

private:
  std::vector<uint16_t> FLangues;
  std::vector<uint16_t> FLanguesPrecedentes;
};

// What the base manager needs of the base it serves (the base files engine and the record
// model implement it) and of the exclusive use and sessions of the server.
struct ITransactionBaseAnnexe : IInterface {
  QV_INTERFACE("{C3A1E5D7-9B2F-4C68-8E40-1F7A6B5D3C29}");
  virtual void Abandonner() = 0;
  virtual void Valider() = 0;
};
struct IBaseDonneesAnnexes : IInterface {
  QV_INTERFACE("{2F6B8D1A-4C3E-4F75-A09B-6E5D7C8B9A14}");
  virtual bool EtatTransactionBase() = 0;
  virtual TRef<ITransactionBaseAnnexe> DebuterTransaction(bool AGenre) = 0;
  virtual bool ReserverEcriture() = 0;
  virtual void ViderTamponsFichier() = 0;
  // The base's exclusive-use extension; nil when it has none.
  virtual TRef<IConsultationEtatModeExclusif> EtatModeExclusif() = 0;
};
struct ISessionCourante : IInterface {
  QV_INTERFACE("{8B4D2F6E-1A3C-4E59-97D0-C5B3A1E7F248}");
  // True for a consultation (read-only) session of the call being served.
  virtual bool EstSessionConsultation() = 0;
};

class TGestionDonneesAnnexesZurUriz : public TAvecInterfaces<TObjetSerialisable, IGestionDonneesAnnexes> {
  QV_CLASSE_SERIALISABLE(TGestionDonneesAnnexesZurUriz, TObjetSerialisable)
  explicit TGestionDonneesAnnexesZurUriz(bool = true) : TAvecInterfaces(true) {}
  TGestionDonneesAnnexesZurUriz(TRef<IBaseDonneesAnnexes> AZurUriz, TRef<ISessionCourante> ASessionCourante);

  void EcrireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
  TRef<ITransactionBackendServices> LireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  bool ControlesActifs(uint32_t AAutorisations) const;
  bool SessionConsultation() const { return FSessionCourante && FSessionCourante->EstSessionConsultation(); }

private:
  TRef<IBaseDonneesAnnexes> FZurUriz;
  TRef<ISessionCourante> FSessionCourante;
  TRef<IConsultationEtatModeExclusif> FEtatModeExclusif;
};

class TTransactionBackendServicesZurUriz : public TAvecInterfaces<TObjetInterfacable, ITransactionBackendServices> {
public:
  TTransactionBackendServicesZurUriz(TGestionDonneesAnnexesZurUriz* AGestion, TRef<IBaseDonneesAnnexes> AZurUriz, bool AEtatTransaction,
                                     uint32_t AAutorisations, bool AControles);
  void Debuter(IJournalInvocationsServices* AJournal) override;
  void Terminer(bool ASucces) override;

private:
  TGestionDonneesAnnexesZurUriz* FGestion;  // not counted: it outlives its calls
  TRef<IBaseDonneesAnnexes> FZurUriz;
  bool FEtatTransaction;
  uint32_t FAutorisations;
  bool FControles;
  TRef<ITransactionBaseAnnexe> FTransaction;
};

}  // namespace qv
