// Serialisable objects and the serialisation forms. A form says which of an object's
// contents a write or read concerns (whole, readable description, generic description,
// elements); it asks the object for the interface of that form and falls back to its parent
// form, always handing the form asked for down to the object's parts.
//
// A serialisable class declares itself with QV_CLASSE_SERIALISABLE; its meta-information
// then carries the instanciators through which readers re-create it by name.
#pragma once

#include "core/base/Instanciateur.h"
#include "core/serialisation/Formatter.h"

namespace qv {

struct IFSTout : IInterface {
  QV_INTERFACE("{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IFSPourTrace : IInterface {
  QV_INTERFACE("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IFSSerialisationGeneriqueV1 : IInterface {
  QV_INTERFACE("{A6E66493-A0F3-40A1-B608-D3DE6A9E895D}");
  virtual void SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IFSSerialisationGeneriqueV1SousParametre : IInterface {
  QV_INTERFACE("{F18F7CF8-43DF-40B9-A7EB-CBDA817A9AE6}");
  virtual void SerialiserSousParametre(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserSousParametre(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IFSElements : IInterface {
  QV_INTERFACE("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  virtual void SerialiserElements(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElements(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IInstanciateurObjetSerialisable : IInterface {
  QV_INTERFACE("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  virtual TObjet* InstancierObjetSerialisable(bool AAutoLiberation) = 0;
};
// Objects that interface counts do not own (exceptions): whoever reads one frees it with this.
struct IObjetNonCompte : IInterface {
  QV_INTERFACE("{0B4C7E21-9A4D-4F3B-8C55-2E6D1F0A9B17}");
  virtual void Detruire() = 0;
};

class TCustomFormatSerialisation {
public:
  virtual ~TCustomFormatSerialisation() = default;
  void Serialiser(IInterface* AObjet, IFormatter& AFormateur) const { SerialiserPour(AObjet, AFormateur, this); }
  void Deserialiser(IInterface* AObjet, IFormatter& AFormateur) const { DeserialiserPour(AObjet, AFormateur, this); }
  // This form's rule applied on behalf of AFormat, the form that was asked for.
  virtual void SerialiserPour(IInterface* AObjet, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const = 0;
  virtual void DeserialiserPour(IInterface* AObjet, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const = 0;
};

// A form asking for interface I, falling back to TParent when the object lacks it.
template <class TSoi, class TParent, class I, auto Ecrire, auto Lire>
class TFormeSerialisation : public TParent {
public:
  static TypeClasseFormatSerialisation Instance() {
    static const TSoi LForme;
    return &LForme;
  }
  void SerialiserPour(IInterface* AObjet, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const override {
    if (TRef<I> L = Interroger<I>(AObjet))
      (L.Get()->*Ecrire)(AFormateur, AFormat);
    else
      TParent::SerialiserPour(AObjet, AFormateur, AFormat);
  }
  void DeserialiserPour(IInterface* AObjet, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const override {
    if (TRef<I> L = Interroger<I>(AObjet))
      (L.Get()->*Lire)(AFormateur, AFormat);
    else
      TParent::DeserialiserPour(AObjet, AFormateur, AFormat);
  }
};

// Root of the forms: an object without the interface of any form in the chain is neither
// written nor read.
class TFormeRacine : public TCustomFormatSerialisation {
public:
  void SerialiserPour(IInterface*, IFormatter&, TypeClasseFormatSerialisation) const override {}
  void DeserialiserPour(IInterface*, IFormatter&, TypeClasseFormatSerialisation) const override {}
};

class TFSTout : public TFormeSerialisation<TFSTout, TFormeRacine, IFSTout, &IFSTout::Serialiser, &IFSTout::Deserialiser> {};
class TFSPourTrace : public TFormeSerialisation<TFSPourTrace, TFSTout, IFSPourTrace, &IFSPourTrace::Decrire, &IFSPourTrace::Decrire> {
public:
  // A readable description is never read back.
  void DeserialiserPour(IInterface*, IFormatter&, TypeClasseFormatSerialisation) const override {}
};
class TFSSerialisationGeneriqueV1
    : public TFormeSerialisation<TFSSerialisationGeneriqueV1, TFSTout, IFSSerialisationGeneriqueV1,
                                 &IFSSerialisationGeneriqueV1::SerialiserGeneriqueV1,
                                 &IFSSerialisationGeneriqueV1::DeserialiserGeneriqueV1> {};
class TFSSerialisationGeneriqueV1SousParametre
    : public TFormeSerialisation<TFSSerialisationGeneriqueV1SousParametre, TFSSerialisationGeneriqueV1,
                                 IFSSerialisationGeneriqueV1SousParametre,
                                 &IFSSerialisationGeneriqueV1SousParametre::SerialiserSousParametre,
                                 &IFSSerialisationGeneriqueV1SousParametre::DeserialiserSousParametre> {};
class TFSElements : public TFormeSerialisation<TFSElements, TFSTout, IFSElements, &IFSElements::SerialiserElements,
                                                &IFSElements::DeserialiserElements> {};

// Adds a newly made self-freeing extension; one that is refused is freed at once.
void AjouterExtensionNeuve(IInterfaceExtensible& ACible, const TGUID& AGuid, TObjetInterfacable* AExtension);

// The meta-information of class T, its instanciators registered on first use.
template <class T>
TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
  TVerrouMetaInfo LVerrou;
  TRef<IMetaInfoClasse> LMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(ClasseDe<T>());
  if (!Interroger<IInstanciateur>(LMetaInfo)) T::template InitialiserMetaInfoClasse<T>(*LMetaInfo);
  T::template CompleterMetaInfoClasse<T>(*LMetaInfo);
  return LMetaInfo;
}

// Declares a serialisable class: its class reference, its class-level DeclarerMetaInfoClasse
// and the meta-information its objects answer. Place it first in the class body.
#define QV_CLASSE_SERIALISABLE(NOM, PARENT)                                                                \
  QV_CLASSE(NOM, PARENT)                                                                                   \
  static ::qv::TRef<::qv::IMetaInfoClasse> DeclarerMetaInfoClasse() { return ::qv::DeclarerMetaInfoClasseDe<NOM>(); } \
  ::qv::TRef<::qv::IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(); }

// Creates objects of T with its constructor taking the automatic-release flag: off for
// Instancier (the reader owns what it gets).
template <class T>
class TInstanciateurObjetSerialisable : public TAvecInterfaces<TCustomInstanciateur, IInstanciateurObjetSerialisable> {
public:
  TInstanciateurObjetSerialisable() : TAvecInterfaces(ClasseDe<T>()) {}
  TObjet* Instancier() override { return InstancierObjetSerialisable(false); }
  TObjet* InstancierObjetSerialisable(bool AAutoLiberation) override {
    if constexpr (std::is_abstract_v<T>)
      return nullptr;
    else
      return Creer<T>(AAutoLiberation);
  }
};

class TObjetSerialisable : public TAvecInterfaces<TObjetInterfacable, IFSTout, IAvecMetaInfoClasse> {
  QV_CLASSE_SERIALISABLE(TObjetSerialisable, TObjetInterfacable)
  explicit TObjetSerialisable(bool AAutoLiberation) : TAvecInterfaces(AAutoLiberation) {}

  void Serialiser(IFormatter&, TypeClasseFormatSerialisation) override {}
  void Deserialiser(IFormatter&, TypeClasseFormatSerialisation) override {}

  // Registers the two instanciators of T on its meta-information.
  template <class T>
  static void InitialiserMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
    AjouterExtensionNeuve(AMetaInfo, IInstanciateur::IID, Creer<TInstanciateurObjetSerialisable<T>>());
    AjouterExtensionNeuve(AMetaInfo, IInstanciateurObjetSerialisable::IID, Creer<TInstanciateurObjetSerialisable<T>>());
  }
  // Further extensions a class hangs on its meta-information each time it is declared.
  template <class T>
  static void CompleterMetaInfoClasse(IMetaInfoClasse&) {}
};

// Declares the meta-information of classes at start, so that readers find them by name.
#define QV_DECLARER_CLASSES_SERIALISABLES(...)                                       \
  [[maybe_unused]] static const bool QV_CONCAT(GClassesDeclarees, __LINE__) =        \
      ::qv::detail::DeclarerClasses<__VA_ARGS__>()
namespace detail {
template <class... T>
bool DeclarerClasses() {
  (T::DeclarerMetaInfoClasse(), ...);
  return true;
}
}  // namespace detail

}  // namespace qv
