#include "core/serialisation/MetaInfo.h"

#include <utility>

namespace qv {
namespace {

// Names are identifiers: their upper case is the invariant one.
std::string Majuscules(std::string_view ANom) {
  std::string L(ANom);
  for (char& C : L)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return L;
}

}  // namespace

TMetaInfo::TMetaInfo(const TGUID& AGuid, int32_t ATag, std::string ANom)
    : TAvecInterfaces(true), FGuid(AGuid), FTag(ATag), FNom(std::move(ANom)) {}

TRef<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(&Classe()); }

TMetaInfoClasse::TMetaInfoClasse(std::string ANom, TClasse AClasse, TRef<IMetaInfoClasse> AParent)
    : TAvecInterfaces(TGUID{}, 0, std::move(ANom)), FClasse(AClasse), FParent(std::move(AParent)) {}

std::vector<TRef<IMetaInfo>>& TListeMetaInfo::ObtenirListeParNom(const std::string& ANomMajuscules) {
  return FAssocStringInterface[ANomMajuscules];
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, std::string_view ANom,
                                             std::initializer_list<std::string_view> AAutresNoms) {
  if (auto L = FAssocGuidInterface.find(AGuid); L != FAssocGuidInterface.end()) return L->second;
  TRef<IMetaInfo> LMetaInfo(Creer<TMetaInfo>(AGuid, 1, std::string(ANom)));
  FAssocGuidInterface.emplace(AGuid, LMetaInfo);
  ObtenirListeParNom(Majuscules(ANom)).push_back(LMetaInfo);
  for (std::string_view LAutre : AAutresNoms) ObtenirListeParNom(Majuscules(LAutre)).push_back(LMetaInfo);
  return LMetaInfo;
}

TRef<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClasse AClasse) {
  if (!AClasse) return nullptr;
  const std::string LNom = Majuscules(AClasse->Nom());
  for (const TRef<IMetaInfo>& LMetaInfo : ObtenirListeParNom(LNom))
    if (TRef<IMetaInfoClasse> LClasse = Interroger<IMetaInfoClasse>(LMetaInfo); LClasse && LClasse->GetClasse() == AClasse)
      return LClasse;
  TRef<IMetaInfoClasse> LParent = GetMetaInfoClasse(AClasse->Parent());
  TRef<IMetaInfoClasse> LMetaInfo(Creer<TMetaInfoClasse>(LNom, AClasse, std::move(LParent)));
  // The parent's creation may have added to the lists: look the list up again.
  ObtenirListeParNom(LNom).push_back(TRef<IMetaInfo>(LMetaInfo));
  return LMetaInfo;
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(std::string_view ANom) {
  auto L = FAssocStringInterface.find(Majuscules(ANom));
  if (L == FAssocStringInterface.end() || L->second.size() != 1) return nullptr;
  return L->second.front();
}

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!FListe) {
    Section();
    FListe = Creer<TListeMetaInfo>();
    EnregistrerClasseFinalisable<TSingletonMetaInfo>(cfFinalisationPrecoce);
  }
  return *FListe;
}

std::recursive_mutex& TSingletonMetaInfo::Section() {
  static std::recursive_mutex LSection;
  return LSection;
}

void TSingletonMetaInfo::Finaliser() { TObjet::Liberer(std::exchange(FListe, nullptr)); }

}  // namespace qv
