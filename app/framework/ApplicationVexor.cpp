#include "app/framework/ApplicationVexor.h"

#include "core/base/ClasseFinalisable.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {

TApplicationVexor::TApplicationVexor(TRef<IInformationApplication> AInformation)
    : FExtensions(TSingletonDictionnaireExtensions::GetDictionnaireExtensions()) {
  FExtensions.AjouterExtension(IInformationApplication::IID, TRef<IInterface>(AInformation));
  FExtensionsPropres.push_back(IInformationApplication::IID);
}

TApplicationVexor::~TApplicationVexor() {
  for (auto L = FExtensionsPropres.rbegin(); L != FExtensionsPropres.rend(); ++L) FExtensions.SupprimerExtension(*L);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}

}  // namespace qv
