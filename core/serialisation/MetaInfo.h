// The meta-information registry: one meta-information per serialisable class, per
// interface the serialisation machinery asks for and per elementary value type. Streams
// carry its name in place of a class; readers find it again by that name and create the
// object through the instanciator attached to it as an extension.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/ClasseFinalisable.h"
#include "core/serialisation/ObjetInterfacableExtensible.h"

namespace qv {

struct IMetaInfo : IInterfaceExtensible {
  QV_INTERFACE("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual std::string GetNom() = 0;
};

struct IMetaInfoClasse : IMetaInfo {
  QV_INTERFACE("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual TClasse GetClasse() = 0;
  virtual TRef<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

// Implemented by every object that can be written as an object.
struct IAvecMetaInfoClasse : IInterface {
  QV_INTERFACE("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : IInterface {
  QV_INTERFACE("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual int32_t GetTag() = 0;
  virtual void SetTag(int32_t ATag) = 0;
};

class TMetaInfo : public TAvecInterfaces<TObjetInterfacableExtensible, IMetaInfo, ICacheGuid, IAvecMetaInfoClasse> {
  QV_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
  TMetaInfo(const TGUID& AGuid, int32_t ATag, std::string ANom);

  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override {
    return TObjetInterfacableExtensible::AjouterExtension(AGuid, AExtension);
  }
  std::string GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  int32_t GetTag() override { return FTag; }
  void SetTag(int32_t ATag) override { FTag = ATag; }
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

private:
  TGUID FGuid;
  int32_t FTag;
  std::string FNom;
};

class TMetaInfoClasse : public TAvecInterfaces<TMetaInfo, IMetaInfoClasse> {
  QV_CLASSE(TMetaInfoClasse, TMetaInfo)
  TMetaInfoClasse(std::string ANom, TClasse AClasse, TRef<IMetaInfoClasse> AParent);

  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override {
    return TObjetInterfacableExtensible::AjouterExtension(AGuid, AExtension);
  }
  std::string GetNom() override { return TMetaInfo::GetNom(); }
  TClasse GetClasse() override { return FClasse; }
  TRef<IMetaInfoClasse> GetMetaInfoParent() override { return FParent; }

private:
  TClasse FClasse;
  TRef<IMetaInfoClasse> FParent;
};

class TListeMetaInfo : public TObjet {
public:
  // The meta-information declared under AGuid, created with its names on the first call.
  TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, std::string_view ANom, std::initializer_list<std::string_view> AAutresNoms = {});
  // The meta-information of a class, created with those of its ancestors when missing.
  TRef<IMetaInfoClasse> GetMetaInfoClasse(TClasse AClasse);
  // The one meta-information bearing ANom (any case); nil for none or several.
  TRef<IMetaInfo> GetMetaInfoParNom(std::string_view ANom);

private:
  std::vector<TRef<IMetaInfo>>& ObtenirListeParNom(const std::string& ANomMajuscules);

  std::unordered_map<TGUID, TRef<IMetaInfo>, HachageGuid> FAssocGuidInterface;
  std::unordered_map<std::string, std::vector<TRef<IMetaInfo>>> FAssocStringInterface;
};

// The process-wide registry and the lock that formatters take around its use.
class TSingletonMetaInfo : public TClasseFinalisable {
public:
  static TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, std::string_view ANom,
                                     std::initializer_list<std::string_view> AAutresNoms = {}) {
    return Liste().GetMetaInfo(AGuid, ANom, AAutresNoms);
  }
  static TRef<IMetaInfoClasse> GetMetaInfoClasse(TClasse AClasse) { return Liste().GetMetaInfoClasse(AClasse); }
  static TRef<IMetaInfo> GetMetaInfoParNom(std::string_view ANom) { return Liste().GetMetaInfoParNom(ANom); }
  static void EntrerSectionCritique() { Section().lock(); }
  static void SortirSectionCritique() { Section().unlock(); }
  static void Finaliser();

private:
  static TListeMetaInfo& Liste();
  // Re-entrant: an object created under the lock may declare meta-information in turn.
  static std::recursive_mutex& Section();
  static inline TListeMetaInfo* FListe = nullptr;
};

// Holds the registry's lock for a scope.
class TVerrouMetaInfo {
public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// Declares an interface's meta-information under its GUID and name, once, at start.
#define QV_DECLARER_META_INFO_INTERFACE(INTERFACE)                                                        \
  [[maybe_unused]] static const bool QV_CONCAT(GMetaInfo, __LINE__) =                                     \
      (::qv::TSingletonMetaInfo::GetMetaInfo(INTERFACE::IID, #INTERFACE), true)
#define QV_CONCAT_(A, B) A##B
#define QV_CONCAT(A, B) QV_CONCAT_(A, B)

}  // namespace qv
