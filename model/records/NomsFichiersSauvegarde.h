// How a backup or archive file is recognised by its name (its storage mode: plain, zip or
// enciphered), and the "_dupl" mark that makes a refused duplicate name unique and that can
// be taken off again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Position from 1, in UTF-16 units, of the last "." of the whole text (folders included);
// 0 when there is none.
int32_t PositionDernierPoint(std::string_view S);
// The extension of the last path element, its "." included; empty when it has none.
std::string ExtensionNomFichier(std::string_view ANom);
// The suffix goes before the last ".", so that the extension stays last.
void AjouterSuffixeDupl(std::string& S);
// True when a "_dupl" (exact case) stood before the last "." (or at the end, without ".").
bool RetirerSuffixeDupl(std::string& S);

// The enciphered forms of backups and archives.
bool EstExtensionArchiveSecurisee(std::string_view AExtension);
// Containers in zip form that are not enciphered.
bool EstExtensionArchiveZip(std::string_view AExtension);

inline constexpr int32_t KModeArchiveSimple = 0;
inline constexpr int32_t KModeArchiveZip = 1;
inline constexpr int32_t KModeArchiveChiffree = 2;
// The storage mode told by the end of the name, letter case ignored.
int32_t ModeArchiveDeFichier(std::string_view ANomFichier);

}  // namespace qv
