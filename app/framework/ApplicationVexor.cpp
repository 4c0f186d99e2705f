#include "app/framework/ApplicationVexor.h"

#include "core/base/ClasseFinalisable.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {
namespace {

class TInformationApplication : public TAvecInterfaces<TObjetInterfacable, IInformationApplication> {
public:
  explicit TInformationApplication(const TypeInformationsApplication& AInformations)
      : TAvecInterfaces(true), FInformations(AInformations) {}
  std::string GetNomProduit() override { return FInformations.NomProduit; }
  TypePaysDistribution GetPaysDistribution() override { return FInformations.Pays; }
  std::string GetMillesime() override { return FInformations.Millesime; }
  TypeProduitVexorSystemes GetProduit() override { return FInformations.Produit; }
  std::string TexteVersion(const TypeVersion& AVersion) override { return AVersion.EnChaine("."); }

private:
  const TypeInformationsApplication FInformations;
};

}  // namespace

TApplicationVexor::TApplicationVexor(const TypeInformationsApplication& AInformations)
    : FExtensions(TSingletonDictionnaireExtensions::GetDictionnaireExtensions()) {
  FExtensions.AjouterExtension(IInformationApplication::IID, EnInterface(Creer<TInformationApplication>(AInformations)));
  FExtensionsPropres.push_back(IInformationApplication::IID);
}

TApplicationVexor::~TApplicationVexor() {
  for (auto L = FExtensionsPropres.rbegin(); L != FExtensionsPropres.rend(); ++L) FExtensions.SupprimerExtension(*L);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}

}  // namespace qv
