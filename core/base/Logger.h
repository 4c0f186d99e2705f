// Named text loggers for diagnostic output. A logger writes words and lines, each line
// preceded by the shared prefixes, to a text storage; a process-wide registry maps names to
// loggers so that code deep inside an operation writes to "the logger called X" only when
// someone registered one.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Formater.h"
#include "core/base/TextStorage.h"

namespace qv {

class TLogger : public TObjet {
public:
  explicit TLogger(TTextStorage* AStorage) : FStorage(AStorage) {}

  TLogger& ad(std::string_view AStr);
  TLogger& adln();
  TLogger& adln(std::string_view AStr) { return ad(AStr).adln(); }
  TLogger& adfln(std::string_view AFormatString, std::initializer_list<TValeurFormat> AArgs) {
    return adln(Formater(AFormatString, AArgs));
  }
  virtual TLogger& Clear();

  static void PushPrefixe(const std::string& APrefixe);
  static void PopPrefixe();

  // AOwned: the registry frees the logger when it is replaced, unregistered or at exit.
  // A nil logger only unregisters the name.
  static void SetLogger(const std::string& ANom, TLogger* ALogger, bool AOwned);
  static void UnsetLogger(const std::string& ANom);
  static TLogger* GetLogger(const std::string& ANom);
  static bool HasLogger(const std::string& ANom) { return GetLogger(ANom) != nullptr; }
  // The string is written as is: it is a format only when arguments are given.
  static void Log(const std::string& ANom, std::string_view AString);
  static void Log(const std::string& ANom, std::string_view AString, std::initializer_list<TValeurFormat> AFmtArgs);

private:
  void EcrirePrefixes();

  bool FPrefixWritten = false;
  std::unique_ptr<TTextStorage, TLibererObjet> FStorage;
};

// Creates the file (emptying an existing one); UTF-8 without byte-order mark, CRLF lines.
class TFileLogger : public TLogger {
public:
  explicit TFileLogger(const std::string& AFileName) : TLogger(Creer<TFileStorage>(AFileName)) {}
};

// One debug-output call per complete line; pending text goes out when the logger is freed.
class TDebugLogger : public TLogger {
public:
  TDebugLogger() : TLogger(Creer<TDebugStorage>()) {}
};

// The one silent logger of the process: Instance() is its only way in and freeing it does
// nothing, so every holder may treat it as its own.
class TNilLogger : public TLogger {
public:
  static TNilLogger* Instance();

protected:
  void LibererInstance() override {}

private:
  TNilLogger() : TLogger(Creer<TNilStorage>()) {}
  template <class T, class... A>
  friend T* Creer(A&&... AArguments);
};

}  // namespace qv
