// The serialisation context: named objects and interfaces that a formatter hands to the
// objects it reads (the base, the tables, the interlocutor), chained to a parent context.
#pragma once

#include <string>
#include <unordered_map>

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IContexteSerialisation : IInterface {
  QV_INTERFACE("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  // Raise "Elément introuvable" for a name absent here and in the parents.
  virtual TObjet* GetObjet(const std::string& ANom) = 0;
  virtual void SetObjet(const std::string& ANom, TObjet* AObjet) = 0;
  virtual TRef<IInterface> GetInterfaceContexte(const std::string& ANom) = 0;
  virtual void SetInterfaceContexte(const std::string& ANom, TRef<IInterface> AInterface) = 0;
  virtual bool TryGetObjet(const std::string& ANom, TObjet*& AObjet) = 0;
  virtual bool TryGetInterfaceContexte(const std::string& ANom, TRef<IInterface>& AInterface) = 0;
};

class TContexteSerialisation : public TAvecInterfaces<TObjetInterfacable, IContexteSerialisation> {
public:
  explicit TContexteSerialisation(TRef<IContexteSerialisation> AParent = nullptr);

  TObjet* GetObjet(const std::string& ANom) override;
  // A nil object or interface removes the name.
  void SetObjet(const std::string& ANom, TObjet* AObjet) override;
  TRef<IInterface> GetInterfaceContexte(const std::string& ANom) override;
  void SetInterfaceContexte(const std::string& ANom, TRef<IInterface> AInterface) override;
  bool TryGetObjet(const std::string& ANom, TObjet*& AObjet) override;
  bool TryGetInterfaceContexte(const std::string& ANom, TRef<IInterface>& AInterface) override;

private:
  std::unordered_map<std::string, TObjet*> FObjets;  // not owned
  std::unordered_map<std::string, TRef<IInterface>> FInterfaces;
  TRef<IContexteSerialisation> FParent;
};

}  // namespace qv
