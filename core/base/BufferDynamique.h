// The byte buffer of a TCP connection: what the socket receives is appended as one block per
// receive (appending never copies what is there), the frame reader takes bytes out and can go
// back to a saved position while a frame is incomplete, and the sender sends what is queued in
// pieces of at most 1,024 bytes, keeping the rest when the socket takes less.
#pragma once

#include <cstdint>

namespace qv {

// The three operations of a non-blocking socket that the buffer uses.
struct ISocketBufferDynamique {
  virtual ~ISocketBufferDynamique() = default;
  // Bytes ready to be received; 0 or negative when none or on failure.
  virtual int32_t ReceiveLength() = 0;
  // The count received, negative on failure.
  virtual int32_t ReceiveBuf(void* ABuf, int32_t ACount) = 0;
  // The count accepted, zero or negative when nothing could be sent.
  virtual int32_t SendBuf(const void* ABuf, int32_t ACount) = 0;
};

// A connected socket descriptor, used without blocking; it stays owned by the caller.
class TSocketDescripteur final : public ISocketBufferDynamique {
public:
  explicit TSocketDescripteur(int ADescripteur) : FDescripteur(ADescripteur) {}
  int32_t ReceiveLength() override;
  int32_t ReceiveBuf(void* ABuf, int32_t ACount) override;
  // Never raises SIGPIPE: a peer that closed makes the send fail instead.
  int32_t SendBuf(const void* ABuf, int32_t ACount) override;

private:
  int FDescripteur;
};

class TBufferDynamique {
public:
  static constexpr uint32_t KTaillePieceEnvoi = 1024;

  // The size is not used: blocks are as large as each append.
  explicit TBufferDynamique(uint32_t ATailleBuffer = 512);
  ~TBufferDynamique();
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  // Created with one reference; the last ReleaseRef destroys the buffer (it must come from new).
  void AddRef() { ++FRefCount; }
  bool ReleaseRef();

  bool Put(const void* ABuf, uint32_t ACount);
  // False when nothing was available; a failed receive appends nothing but answers true.
  bool LireSocket(ISocketBufferDynamique& ASocket);
  // False, and nothing read, when fewer than ACount bytes are unread.
  bool Get(void* ABuf, uint32_t ACount);
  int32_t GetSize() const { return static_cast<int32_t>(FNonLu); }
  bool EstVide() const { return FPremier == nullptr; }

  void Sauver();
  void Restaurer();
  void ReInitSauvegarde();
  void Clear();
  // Sends until the socket takes less than offered; the rest waits for the next write event.
  bool EcrireSocket(ISocketBufferDynamique& ASocket);

private:
  struct TypeBufferAvecEntete;

  void Ajouter(TypeBufferAvecEntete* ABloc);
  void LibererAvantPremier();

  TypeBufferAvecEntete* FSauvePremier = nullptr;
  TypeBufferAvecEntete* FPremier = nullptr;
  TypeBufferAvecEntete* FDernier = nullptr;
  uint32_t FSrc = 0;
  int64_t FSauveSrc = -1;
  // Unread bytes, and bytes read since the saved position, so that sizes need no walk.
  uint64_t FNonLu = 0;
  uint64_t FLuDepuisSauvegarde = 0;
  int32_t FRefCount = 1;
};

}  // namespace qv
