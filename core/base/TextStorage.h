// Text sinks the loggers write into: nowhere, a memory buffer, the debugger output line by
// line, or the UTF-8 bytes of a stream or file. A logger appends words, blanks and line ends;
// the storage decides where they go.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/Flux.h"
#include "core/base/Objet.h"

namespace qv {

class TTextStorage : public TObjet {
public:
  virtual void clear() = 0;
  virtual void ad(std::string_view AStr) = 0;
  virtual void ad_() = 0;
  virtual void adln() = 0;
};

class TNilStorage : public TTextStorage {
public:
  void clear() override {}
  void ad(std::string_view) override {}
  void ad_() override {}
  void adln() override {}
};

class TStringStorage : public TTextStorage {
public:
  void clear() override { FBuffer.clear(); }
  void ad(std::string_view AStr) override { FBuffer.append(AStr); }
  void ad_() override { FBuffer.push_back(' '); }
  void adln() override { FBuffer.append("\r\n"); }
  const std::string& GetAsString() const { return FBuffer; }

protected:
  std::string FBuffer;
};

// Each completed line goes to flush; text still pending when the buffer is destroyed goes
// there too, so nothing written is lost. Subclasses that implement flush must call
// FlusherReste from their own destructor (flush is no longer theirs in ours).
class TStringBuffer : public TStringStorage {
public:
  void adln() override;

protected:
  virtual void flush(const std::string& AStr) = 0;
  void FlusherReste();
};

// Sends each line to the debugger output (the process's diagnostic stream here).
class TDebugStorage : public TStringBuffer {
public:
  ~TDebugStorage() override { FlusherReste(); }
  void ad(std::string_view AStr) override;

protected:
  void flush(const std::string& AStr) override;
};

class TUTF8StreamStorage : public TTextStorage {
public:
  explicit TUTF8StreamStorage(TFlux* AStream) : FStream(AStream) {}
  void clear() override;
  void ad(std::string_view AStr) override;
  void ad_() override { ad(" "); }
  void adln() override { ad("\r\n"); }

protected:
  TFlux* FStream;
};

// The file is created, or emptied when it exists; failure raises EFOpenError.
class TFileStorage : public TUTF8StreamStorage {
public:
  explicit TFileStorage(const std::string& AFileName);
  ~TFileStorage() override;

private:
  TFlux* FFileStream;
};

}  // namespace qv
