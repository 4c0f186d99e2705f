// The XML form of objects: an object writes its content into an element of a document and
// reads it back from one; the element's attribute "metainfo" names the object's class so
// that a reader re-creates the object by that name.
#pragma once

#include "core/serialisation/DocumentXml.h"
#include "core/serialisation/MetaInfo.h"

namespace qv {

struct IFSSerialisableXml : IAvecMetaInfoClasse {
  QV_INTERFACE("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}");
  virtual void EcrireDansXml(TElementXml& ANoeud) = 0;
  virtual void LireDepuisXml(TElementXml& ANoeud) = 0;
};

class TFSSerialisationXml {
public:
  TFSSerialisationXml() = delete;
  // Nil writes nothing.
  static void SerialiserDansXml(TElementXml ANoeudPere, IInterface* AInterface);
  // Nil when the element names no class. AClasseAttendue: the class the read site expects;
  // an element naming any other class is refused before anything is created.
  static TRef<IInterface> DeserialiserDepuisXml(TElementXml ANoeudPere, TClasse AClasseAttendue = nullptr);
};

}  // namespace qv
