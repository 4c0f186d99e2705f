// TApplicationVexor: the application object of each program. It works over the
// process-wide registry of extensions, registers the application's identity in it, and on
// destruction removes what it registered and runs the early finalisation pass.
#pragma once

#include <string>
#include <vector>

#include "core/base/InformationApplication.h"
#include "core/base/Objet.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

class TApplicationVexor : public TObjet {
public:
  explicit TApplicationVexor(TRef<IInformationApplication> AInformation);
  ~TApplicationVexor() override;

  TDictionnaireExtensions& Extensions() { return FExtensions; }

private:
  TDictionnaireExtensions& FExtensions;
  std::vector<TGUID> FExtensionsPropres;
};

}  // namespace qv
