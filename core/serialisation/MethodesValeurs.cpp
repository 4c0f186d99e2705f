#include "core/serialisation/MethodesValeurs.h"

#include "core/base/Comparaisons.h"

namespace qv {

TRef<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{D5381AE6-CC50-4DE4-A078-91796D74706F}"), "BOOLEAN");
}
// Its own name: under the Integer type's names, lookups of "INTEGER" would find two.
TRef<IMetaInfo> TMethodesByte::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{40AAC242-CA51-4E20-A92A-2B46AC8CCF5E}"), "BYTE");
}
TRef<IMetaInfo> TMethodesBytes::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}"), "TBYTES", {"TBYTEDYNARRAY"});
}
TRef<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{D4B4E294-DF27-413D-9616-D75D69765B60}"), "CARDINAL",
                                         {"LONGWORD", "LONGCARD", "UINT32"});
}
TRef<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"), "TDateTime");
}
TRef<IMetaInfo> TMethodesDouble::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{D7216D02-09B3-4B38-9C83-F7435A77B025}"), "DOUBLE", {"REAL"});
}
TRef<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"), "INT64");
}
TRef<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"), "INTEGER", {"LONGINT"});
}
TRef<IMetaInfo> TMethodesIntegerDynArray::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}"), "TINTEGERDYNARRAY");
}
TRef<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::De("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), "STRING");
}
TRef<IMetaInfo> TMethodesObject::DeclarerMetaInfo() { return TSingletonMetaInfo::GetMetaInfoClasse(&TObjet::ClasseStatique()); }

int32_t TMethodesString::Comparer(const std::string& A, const std::string& B, int32_t AMode, IInterface*) {
  return OrdreSelonMode(ComparerSelonLocale(A, B, NORM_IGNORECASE), AMode);
}

void TMethodesObject::Vider(TObjet*& AValeur, bool ALiberer) {
  if (ALiberer) TObjet::Liberer(AValeur);
  AValeur = nullptr;
}

}  // namespace qv
