// Socket buffer sizes an administrator may set for the TCP protocol, in the file
// ConfigReseau.ini of the data folder: section [sockets], keys rcvbuf and sndbuf in kilobytes.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

struct TypeTaillesBuffersSocket {
  int32_t Reception = 0;  // bytes; 0 leaves the system's size
  int32_t Emission = 0;
};

// A missing or unreadable file, or a value that is not a whole number of kilobytes that fits,
// gives 0 for that size.
TypeTaillesBuffersSocket LireTaillesBuffersConfig(const std::string& ADossierDonnees);

}  // namespace qv
