// The parameter sets of a base (time grid, password rules, archiving settings…): changed
// through the transactions of the base like its tables. Before a set first changes in a
// level, its values are written into that level, which reads them back on rollback; hooks
// may refuse a change; on a base that emits commands each change travels as a command.
// Their changes are published under "PARAMBASE".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/Publisher.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/ChiffreurBase.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/DictionnaireParametres.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/Parametre.h"
#include "model/records/TransactionBase.h"

namespace qv {

class TParametresBase;

// The name of a kind of change (0 "NotifGenerique" to 6 "ApresSuppression"), shared by the
// events of tables and of parameter sets.
const std::string& NomGenreOperation(uint8_t AGenre);

struct IFSPersistanceParametresBase : IFSElements {
  QV_INTERFACE("{E211CD26-B586-4000-8FB5-59DD884B73DD}");
  virtual void DeserialiserPersistance(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IFSRollbackTransaction : IFSElements {
  QV_INTERFACE("{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}");
  virtual void SerialiserRollback(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserRollback(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IHookModificationParametresBase : IInterface {
  QV_INTERFACE("{2BFAE353-5AAF-4FBA-AEE7-D0F07FBF18E1}");
  virtual std::string Nom() = 0;
  // Raises to refuse the change.
  virtual void AvantModification() = 0;
};

// The stored form of a parameter set, seen from the set.
struct IPersistanceParametresBase : IInterface {
  QV_INTERFACE("{6F0B8E2D-3A51-4C97-B6E4-1D29A7C05F83}");
  // Hands a change over to become a modification command.
  virtual void Transmettre(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres, bool AForcer) = 0;
  // False while the base emits commands: the change must then be transmitted.
  virtual bool ModificationAutorisee() = 0;
  // What the set may ask of its base: 0, empty and false without one.
  virtual int32_t ValeurBase() = 0;
  virtual std::string NomFichierBase() = 0;
  virtual bool BaseChargee() = 0;
};

// The stored form: written as the plain form, read through DeserialiserPersistance so
// that a set can read its older stored forms.
class TFSPersistanceParametresBase : public TFSElements {
public:
  static TypeClasseFormatSerialisation Instance() {
    static const TFSPersistanceParametresBase LForme;
    return &LForme;
  }
  void DeserialiserPour(IInterface* AObjet, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const override;
};

// The form of the rollback snapshots.
class TFSRollbackTransaction
    : public TFormeSerialisation<TFSRollbackTransaction, TFSElements, IFSRollbackTransaction,
                                 &IFSRollbackTransaction::SerialiserRollback, &IFSRollbackTransaction::DeserialiserRollback> {};

class TPublisherParametresBase : public TPublisherStd {
public:
  // Whether the base's current transaction is local.
  virtual bool EstEnTransactionLocale() = 0;
  // Also silence "PARAMBASE"; pairs nest.
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;
  // Notifies "PARAMBASE" / set class / operation (when not 0) / parameter (when, in
  // addition, not empty).
  virtual void NotifierParametreBase(TParametresBase* AParametreBase, uint8_t AOperation, const std::string& ANomParametre,
                                     void* AArg);
  // Subscribes (or unsubscribes) on that path: the subscriber chooses its depth.
  bool GestionAbonnementParametreBase(bool AAbonner, TypeCallbackNotification ACallback, TParametresBase* AParametreBase,
                                      const std::string& ANomParametre, uint8_t AOperation);
  static std::vector<std::string> CheminParametreBase(TParametresBase* AParametreBase, uint8_t AOperation,
                                                      const std::string& ANomParametre);
};

class TParametresBase
    : public TAvecInterfaces<TObjetInterfacable, IFSRollbackTransaction, IFSPersistanceParametresBase> {
  QV_CLASSE(TParametresBase, TObjetInterfacable)
  TParametresBase() : TAvecInterfaces(false) {}

  // The plain form of the values.
  virtual void Serialiser(IFormatter& AFormateur) = 0;
  virtual void Deserialiser(IFormatter& AFormateur) = 0;
  // The stored form; sets override it to read their older forms.
  virtual void DeserialiserPersistance(IFormatter& AFormateur) { Deserialiser(AFormateur); }
  virtual void SerialiserRollback(IFormatter& AFormateur) { Serialiser(AFormateur); }
  virtual void DeserialiserRollback(IFormatter& AFormateur) { Deserialiser(AFormateur); }
  // A change received as a modification command: the operation code names the setter,
  // the new value is among the named parameters.
  virtual void AppliquerModification(int32_t AOperation, const TDictionnaireParametres& AParametres) = 0;

  // Every hook may refuse (raising; nothing is changed); then the values before the change
  // are kept in every open level that has none yet.
  void NotifierModification();
  bool ModificationAutorisee();
  void TransmettreModification(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres, bool AForcer);
  // A hook of the name of a registered one replaces it in place.
  void AjouterHook(TRef<IHookModificationParametresBase> AHook);
  void RetirerHook(const std::string& ANom);
  size_t NombreHooks() const { return FHooks.size(); }
  const TRef<IHookModificationParametresBase>& Hook(size_t AIndex) const { return FHooks[AIndex]; }
  void AutoriserModificationEnModeExclusif() { FModifiableEnModeExclusif = true; }
  bool ModifiableEnModeExclusif() const { return FModifiableEnModeExclusif; }

  TRef<IChiffreur> Chiffreur() const;
  TypeChaineChiffree ChiffrerChaine(std::string_view AValeur) const;
  std::string DechiffrerChaine(const TypeChaineChiffree& AChaine) const;

  // Wiring by the base and by the stored form.
  void SetBaseTrans(IBaseTrans* ABaseTrans) { FBaseTrans = ABaseTrans; }
  IBaseTrans* BaseTrans() const { return FBaseTrans; }
  void SetExtensions(TDictionnaireExtensions* AExtensions) { FExtensions = AExtensions; }
  TDictionnaireExtensions* Extensions() const { return FExtensions; }
  void SetChiffreurBase(TRef<IChiffreurBase> AChiffreurBase) { FChiffreurBase = std::move(AChiffreurBase); }
  void SetPersistanceParametres(IPersistanceParametresBase* APersistance) { FPersistanceParametres = APersistance; }
  IPersistanceParametresBase* PersistanceParametres() const { return FPersistanceParametres; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
  TPublisherParametresBase* Publisher() const { return FPublisher; }

  // The interfaces of the serialisation forms.
  void SerialiserElements(IFormatter& AFormateur, TypeClasseFormatSerialisation) override { Serialiser(AFormateur); }
  void DeserialiserElements(IFormatter& AFormateur, TypeClasseFormatSerialisation) override { Deserialiser(AFormateur); }
  void DeserialiserPersistance(IFormatter& AFormateur, TypeClasseFormatSerialisation) override {
    DeserialiserPersistance(AFormateur);
  }
  void SerialiserRollback(IFormatter& AFormateur, TypeClasseFormatSerialisation) override { SerialiserRollback(AFormateur); }
  void DeserialiserRollback(IFormatter& AFormateur, TypeClasseFormatSerialisation) override {
    DeserialiserRollback(AFormateur);
  }

protected:
  // The pattern of every setter: nothing when the value is the same; hooks and snapshots;
  // the new value; the change transmitted when it may not stay local.
  // ACreerParametre(value) makes the named parameter that carries the new value.
  template <class T, class F>
  void Changer(T& AChamp, const T& AValeur, int32_t AOperation, F&& ACreerParametre, bool AForcer = false) {
    if (AChamp == AValeur) return;
    NotifierModification();
    AChamp = AValeur;
    if (ModificationAutorisee()) return;
    const TRef<ICustomParametre> LParametre[] = {TRef<ICustomParametre>(ACreerParametre(AValeur))};
    TransmettreModification(AOperation, LParametre, AForcer);
  }
  // IFSElements is reached through the IFSRollbackTransaction branch.
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;

private:
  void PrendreInstantanes();

  IBaseTrans* FBaseTrans = nullptr;  // not owned; set by the stored form
  TDictionnaireExtensions* FExtensions = nullptr;
  TRef<IChiffreurBase> FChiffreurBase;
  std::vector<TRef<IHookModificationParametresBase>> FHooks;
  bool FModifiableEnModeExclusif = false;
  IPersistanceParametresBase* FPersistanceParametres = nullptr;  // not owned; it clears itself
  TPublisherParametresBase* FPublisher = nullptr;
};

// The values of one set before its first change in one level.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
public:
  TInfosRollbackParametresBase(std::string ANom, TParametresBase* AParametres);
  void SerialiserParametres();
  void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

private:
  TParametresBase* FParametres;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FFormateur;
};

// The set answers its read interface as well as its write interface (which derives from it).
template <class TBase, class ILecture, class IEcriture>
class TAvecInterfacesParametres : public TBase, public IEcriture {
public:
  using TBase::TBase;
  int32_t QueryInterface(const TGUID& AIID, void** AObj) override { return TBase::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TBase::_AddRef(); }
  int32_t _Release() override { return TBase::_Release(); }

protected:
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override {
    if (AIID != ILecture::IID && AIID != IEcriture::IID) return TBase::ObtenirInterface(AIID, AObj);
    IEcriture* L = this;
    L->_AddRef();
    *AObj = AIID == IEcriture::IID ? static_cast<void*>(L) : static_cast<void*>(static_cast<ILecture*>(L));
    return true;
  }
};

}  // namespace qv
