#include "base/tables/TableQV_InformationBase.h"

#include "core/base/Horodatage.h"
#include "core/base/InformationApplication.h"
#include "core/serialisation/DictionnaireExtensions.h"

QV_TABLE_QV_INSTANCE(qv::TypeInformationBase)

namespace qv {

using T = TypeInformationBase;

TXiInformationBase_Base::TXiInformationBase_Base() { DeclarerIndex({IndexNonUnique<T>({"Date", "Ident"})}); }

TRef<IInformationApplication> TXiInformationBase::InformationApplication() const {
  TRef<IInformationApplication> L;
  if (auto* LExtensions = dynamic_cast<TDictionnaireExtensions*>(ObjetAssocie())) LExtensions->TryGet(L);
  return L;
}

void TXiInformationBase::InitialiserArticle(T& ARecord) const {
  TXiInformationBase_Base::InitialiserArticle(ARecord);
  ARecord.Date = Maintenant();
  ARecord.Operation = IBO_NonDefini;
  ARecord.ResultatOperation = IBR_Ok;
  ARecord.BaseInfo = {};
  ARecord.ApplicationInfo = {};
  if (const TRef<IInformationApplication> L = InformationApplication()) {
    ARecord.ApplicationInfo.Version = L->GetVersion();
    ARecord.ApplicationInfo.IDNomProduit = L->GetNomProduit();
    ARecord.ApplicationInfo.TypeAppli = L->GetGenre();
    ARecord.ApplicationInfo.PaysDistribution = L->GetPaysDistribution();
  }
}

std::string TXiInformationBase::LibelleOperation(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  std::string LAncienne, LNouvelle;
  if (const TRef<IInformationApplication> I = InformationApplication()) {
    LAncienne = I->NomAvecVersionDe(L->BaseInfo, 4, ONV_SansNom);
    LNouvelle = I->NomAvecVersionDe(L->ApplicationInfo.Version, 4, ONV_SansNom);
  }
  return LibelleOperationBase(L->Operation, LAncienne, LNouvelle);
}

}  // namespace qv
