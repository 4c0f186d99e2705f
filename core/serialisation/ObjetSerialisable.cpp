#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

void AjouterExtensionNeuve(IInterfaceExtensible& ACible, const TGUID& AGuid, TObjetInterfacable* AExtension) {
  if (!ACible.AjouterExtension(AGuid, AExtension)) AExtension->LibererDesQuePossible();
}

// The interfaces the serialisation machinery asks objects for.
QV_DECLARER_META_INFO_INTERFACE(IFSTout);
QV_DECLARER_META_INFO_INTERFACE(IFSPourTrace);
QV_DECLARER_META_INFO_INTERFACE(IFSSerialisationGeneriqueV1);
QV_DECLARER_META_INFO_INTERFACE(IFSSerialisationGeneriqueV1SousParametre);
QV_DECLARER_META_INFO_INTERFACE(IInstanciateurObjetSerialisable);
QV_DECLARER_META_INFO_INTERFACE(IFSElements);

}  // namespace qv
