#include "core/serialisation/SerialisationXml.h"

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/Parametre.h"

namespace qv {

void TFSSerialisationXml::SerialiserDansXml(TElementXml ANoeudPere, IInterface* AInterface) {
  if (!AInterface) return;
  {
    TVerrouMetaInfo LVerrou;
    TRef<IAvecMetaInfoClasse> LAvecMetaInfo = Interroger<IAvecMetaInfoClasse>(AInterface);
    if (!LAvecMetaInfo) LeverConversionInterface();
    ANoeudPere.SetAttribut("metainfo", LAvecMetaInfo->GetMetaInfoClasse()->GetNom());
  }
  TRef<IFSSerialisableXml> LSerialisable = Interroger<IFSSerialisableXml>(AInterface);
  if (!LSerialisable) LeverConversionInterface();
  LSerialisable->EcrireDansXml(ANoeudPere);
}

TRef<IInterface> TFSSerialisationXml::DeserialiserDepuisXml(TElementXml ANoeudPere, TClasse AClasseAttendue) {
  TGardeImbricationLecture LGarde;
  const std::string LNom = ANoeudPere.GetAttribut("metainfo");
  if (LNom.empty()) return nullptr;
  TRef<IInterface> LObjet;
  {
    TVerrouMetaInfo LVerrou;
    TRef<IMetaInfo> LMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(LNom);
    if (!LMetaInfo)
      throw Exception(Formater("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.", {LNom}));
    LObjet = InstancierSelonMetaInfo(*LMetaInfo, AClasseAttendue);
  }
  try {
    TRef<IFSSerialisableXml> LSerialisable = Interroger<IFSSerialisableXml>(LObjet);
    if (!LSerialisable) LeverConversionInterface();
    LSerialisable->LireDepuisXml(ANoeudPere);
  } catch (...) {
    // The object read is the reader's: on failure nobody else would free it.
    AbandonnerObjetLu(std::move(LObjet));
    throw;
  }
  return LObjet;
}

}  // namespace qv
