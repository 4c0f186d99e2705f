// Small helpers over the operating system: the process's private memory, the date
// separator, information on the volume holding a path, and the routing of console
// signals (interrupt, quit, hang-up, termination) to one handler.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Interface.h"

namespace qv {

class TMemory : public TClasseNonInstanciable {
public:
  // Private bytes of the process (resident and swapped); a failure raises the system error.
  static uint64_t ProcessMemory();
};

class TVXFormatSettings : public TClasseNonInstanciable {
public:
  // The format settings now follow the list of languages (False at start).
  static void ParametresDeduitsDeListeLangues();
  static bool SontDeduitsDeListeLangues();
};

// With settings derived from the languages, the character whose code is the resource
// text "47"; else the date separator of the format settings ("/").
char16_t SeparateurDate();

class TVXPartition : public TClasseNonInstanciable {
public:
  // The serial number of the local volume holding APartionName; 0 for an empty name, a
  // remote or removable volume, or a failure.
  static uint32_t GetVolumeInformation(std::string_view APartionName);
  // APartionName is not on a local fixed volume (network, optical, unknown); False for
  // an empty name.
  static bool EstDisqueDistant(std::string_view APartionName);
};

// Codes of the console signals as the handler receives them.
inline constexpr uint32_t CTRL_C_EVENT = 0;         // SIGINT
inline constexpr uint32_t CTRL_BREAK_EVENT = 1;     // SIGQUIT
inline constexpr uint32_t CTRL_CLOSE_EVENT = 2;     // SIGHUP
inline constexpr uint32_t CTRL_SHUTDOWN_EVENT = 6;  // SIGTERM

struct IGestionnaireSignauxConsole : IInterface {
  QV_INTERFACE("{8D2F6C14-7A3B-4E95-B1C8-5F0E9A2D4B67}");
  // Called on a thread of its own; True when the signal is handled, else the signal
  // takes its default course (the process ends).
  virtual bool TraiterSignalConsole(uint32_t ACode) = 0;
};

// Installs AGestionnaire for the console signals, or removes the routing when nil.
void DefinirGestionnaireSignauxConsole(TRef<IGestionnaireSignauxConsole> AGestionnaire);

}  // namespace qv
