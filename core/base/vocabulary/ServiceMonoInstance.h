// The identifier of a single-instance service: two small numbers and the class of the site
// the machine belongs to, known from the digest of its DNS domain name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// A OR (B << 8) OR (site class << 28).
uint32_t IdentifiantServiceMonoInstance(uint32_t A, uint32_t B);
uint32_t IdentifiantServiceMonoInstance(uint32_t A, uint32_t B, std::string_view ADomaineDns);
// 1 to 4, from the MD5 digest of the domain name compared with the known networks.
uint32_t ClasseSite(std::string_view ADomaineDns);
// The DNS domain of this machine (empty when it has none); raises when the host name
// cannot be read.
std::string DomaineDnsMachine();

}  // namespace qv
