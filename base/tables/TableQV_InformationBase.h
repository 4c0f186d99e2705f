// The history of the operations that changed a base as a whole (creation, conversions,
// grid changes, imports from older bases), in chronological order, each with its sentence.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "base/tables/Type_InformationBase.h"
#include "core/base/Fichiers.h"

namespace qv {

struct IInformationApplication;

struct TypeInformationBase {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  TypeIBOperation Operation = IBO_NonDefini;
  TypeIBResultatOperation ResultatOperation = IBR_Ok;
  TypeIBApplication ApplicationInfo;
  TypeVersion BaseInfo;
  friend bool operator==(const TypeInformationBase&, const TypeInformationBase&) = default;
};
QV_ENREGISTREMENT(TypeInformationBase, Ident, Date, Operation, ResultatOperation, ApplicationInfo, BaseInfo)
QV_TABLE_QV_EXTERNE(qv::TypeInformationBase)

class TXiInformationBase_Base : public TXiTableQV<TypeInformationBase> {
  QV_CLASSE(TXiInformationBase_Base, TXiClientServeur_)
  TXiInformationBase_Base();
};

class TXiInformationBase : public TXiInformationBase_Base {
  QV_CLASSE(TXiInformationBase, TXiInformationBase_Base)
  using TXiInformationBase_Base::TXiInformationBase_Base;
  // Now, by the application that runs, when its identity is registered with the base.
  void InitialiserArticle(TypeInformationBase& ARecord) const override;
  // Empty for a number that does not exist.
  std::string LibelleOperation(uint32_t ANumero) const;

private:
  TRef<IInformationApplication> InformationApplication() const;
};

}  // namespace qv
