// The filter that a listening endpoint asks about each incoming peer, and the one that
// admits the peers of a list of address blocks. The blocks are replaced whole under a lock
// while accepting threads read them, so a check never sees half a list.
#pragma once

#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "comm/transport/AdressesIp.h"
#include "core/base/Interface.h"

namespace qv {

// A channel: a file descriptor handed out by an endpoint; all bits set is no channel.
using TypeCanal = uintptr_t;
inline constexpr TypeCanal KCanalInvalide = ~TypeCanal(0);

struct IFiltreSockets : IInterface {
  QV_INTERFACE("{385CE197-4D8D-4EEF-B7A3-85829DF83522}");
  // Raises when APair is not of the filter's family.
  virtual bool EstAutorisee(TypeCanal ACanal, const sockaddr_storage& APair) = 0;
};

struct IFiltreSocketsParAdresseIp : IFiltreSockets {
  QV_INTERFACE("{5FE02347-DBAE-4319-999B-138A7AD8C36D}");
  // Raises, keeping the old blocks, when one address is not of the filter's family.
  virtual void DefinirAdressesAutorisees(const std::vector<TypeAdresseIP>& AAdresses) = 0;
};

struct TypeBlocAdresseAutorise {
  sockaddr_storage Adresse = {};
  int32_t NombreBits = 0;
};

// Counted with an atomic count of its own: accepting threads hold it too.
class TFiltreSocketsParAdresseIp final : public IFiltreSocketsParAdresseIp {
public:
  explicit TFiltreSocketsParAdresseIp(int AFamilleSockets) : FFamilleSockets(AFamilleSockets) {}

  int32_t QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override { return ++FNbReferences; }
  int32_t _Release() override;

  bool EstAutorisee(TypeCanal ACanal, const sockaddr_storage& APair) override;
  void DefinirAdressesAutorisees(const std::vector<TypeAdresseIP>& AAdresses) override;

private:
  using TypeBlocs = std::vector<TypeBlocAdresseAutorise>;

  std::atomic<int32_t> FNbReferences = 0;
  int FFamilleSockets;
  std::mutex FSectionCritique;
  std::shared_ptr<const TypeBlocs> FBlocsAdressesAutorisees = std::make_shared<const TypeBlocs>();
};

}  // namespace qv
