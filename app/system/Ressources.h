// Resources of the program: files of app/system/ressources/<TYPE>/ embedded at build time
// (the PNG pictures, among them "logoQVBandeauNotif"), found by type and name; a program or a
// test may add its own at run time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The bytes of a resource; empty when there is none of that type and name.
std::span<const uint8_t> Ressource(std::string_view AType, std::string_view ANom);
// Adds or replaces a resource for the rest of the run.
void EnregistrerRessource(std::string_view AType, std::string_view ANom, std::vector<uint8_t> AOctets);
void SupprimerRessource(std::string_view AType, std::string_view ANom);

}  // namespace qv
