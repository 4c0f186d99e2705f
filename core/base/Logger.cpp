#include "core/base/Logger.h"

#include <fstream>
#include <map>
#include <vector>

namespace qv {

namespace {

struct TEntreeLogger {
  TLogger* Logger;
  bool Owned;
};

void LibererSiPossede(const TEntreeLogger& AEntree) {
  if (AEntree.Owned) TObjet::Liberer(AEntree.Logger);
}

// A debugger is attached when the kernel reports a tracer for the process.
bool DebogueurPresent() {
  std::ifstream LStatus("/proc/self/status");
  std::string LLigne;
  while (std::getline(LStatus, LLigne))
    if (LLigne.rfind("TracerPid:", 0) == 0) return std::stol(LLigne.substr(10)) != 0;
  return false;
}

}  // namespace

struct TEtatLoggers {
  std::vector<std::string> Prefixes;
  std::map<std::string, TEntreeLogger> Registre;
  std::unique_ptr<TNilLogger> Nil{Creer<TNilLogger>()};

  TEtatLoggers() {
    if (DebogueurPresent()) Registre["debug"] = {Creer<TDebugLogger>(), true};
  }
  ~TEtatLoggers() {
    for (const auto& [LNom, LEntree] : Registre)
      if (LEntree.Logger != Nil.get()) LibererSiPossede(LEntree);
  }
};

namespace {
TEtatLoggers& Etat() {
  static TEtatLoggers LEtat;
  return LEtat;
}
}  // namespace

TNilLogger* TNilLogger::Instance() { return Etat().Nil.get(); }

void TLogger::EcrirePrefixes() {
  if (FPrefixWritten) return;
  for (const std::string& LPrefixe : Etat().Prefixes) FStorage->ad(LPrefixe);
  FPrefixWritten = true;
}

TLogger& TLogger::ad(std::string_view AStr) {
  EcrirePrefixes();
  FStorage->ad(AStr);
  return *this;
}

TLogger& TLogger::adln() {
  EcrirePrefixes();
  FStorage->adln();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::Clear() {
  FStorage->clear();
  FPrefixWritten = false;
  return *this;
}

void TLogger::PushPrefixe(const std::string& APrefixe) { Etat().Prefixes.push_back(APrefixe); }

void TLogger::PopPrefixe() {
  if (!Etat().Prefixes.empty()) Etat().Prefixes.pop_back();
}

void TLogger::SetLogger(const std::string& ANom, TLogger* ALogger, bool AOwned) {
  if (!ALogger) return UnsetLogger(ANom);
  auto& LRegistre = Etat().Registre;
  const auto LTrouve = LRegistre.find(ANom);
  if (LTrouve == LRegistre.end()) {
    LRegistre.emplace(ANom, TEntreeLogger{ALogger, AOwned});
    return;
  }
  const TEntreeLogger LAncien = LTrouve->second;
  LTrouve->second = {ALogger, AOwned};
  if (LAncien.Logger != ALogger) LibererSiPossede(LAncien);
}

void TLogger::UnsetLogger(const std::string& ANom) {
  auto& LRegistre = Etat().Registre;
  const auto LTrouve = LRegistre.find(ANom);
  if (LTrouve == LRegistre.end()) return;
  const TEntreeLogger LAncien = LTrouve->second;
  LRegistre.erase(LTrouve);
  LibererSiPossede(LAncien);
}

TLogger* TLogger::GetLogger(const std::string& ANom) {
  const auto& LRegistre = Etat().Registre;
  const auto LTrouve = LRegistre.find(ANom);
  return LTrouve == LRegistre.end() ? nullptr : LTrouve->second.Logger;
}

void TLogger::Log(const std::string& ANom, std::string_view AString) {
  if (TLogger* LLogger = GetLogger(ANom)) LLogger->adln(AString);
}

void TLogger::Log(const std::string& ANom, std::string_view AString, std::initializer_list<TValeurFormat> AFmtArgs) {
  if (TLogger* LLogger = GetLogger(ANom)) LLogger->adln(Formater(AString, AFmtArgs));
}

}  // namespace qv
