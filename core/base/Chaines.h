// The string routines every part of the system uses: characters and substrings (positions
// from 1 in UTF-16 units, 0 for not found), separated lists, line breaks and wrapping,
// accents, case and ligature folding, and safe file names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Formater.h"

namespace qv {

// Characters and substrings. A "character" is one UTF-16 unit.
int32_t DernierePositionCaractere(char16_t ACar, std::string_view AChaine, int32_t ADebut = 0);
int32_t DernierePositionChaine(std::string_view ASousChaine, std::string_view AChaine, int32_t ADebut = 0);
std::string CompleterADroite(std::string_view AChaine, int32_t ALongueur);
void SupprimerCaracteres(std::string& AChaine, std::string_view ACaracteres);
void RemplacerCaracteres(std::string& AChaine, std::string_view ACaracteres, std::string_view ARemplacement);
void GarderChiffres(std::string& AChaine);
inline bool EstChiffre(char16_t ACar) { return ACar >= u'0' && ACar <= u'9'; }
bool CaractereDans(char16_t ACar, std::string_view AChaine);
int32_t NombreOccurrences(char16_t ACar, std::string_view AChaine);
std::string ExtraireJusquA(std::string& AChaine, char16_t ACar);
std::string ExtraireJusquAChaine(std::string& AChaine, std::string_view ASeparateur);
std::string PremiereMajuscule(std::string_view AChaine);
std::string RemplacerSuites(std::string_view AChaine, std::string_view ACaracteres, char16_t ARemplacement);
bool ContientNonAscii(std::string_view AChaine);
// Spaces and control characters removed at both ends.
std::string Rogner(std::string_view AChaine);

// Separated lists.
std::vector<std::string> DecouperChaine(std::string_view AChaine, std::string_view ASeparateur, int32_t ANombreMax = -1,
                                        bool ASupprimerEspaces = false);
std::string JoindreChaines(std::string_view ASeparateur, const std::vector<std::string>& AChaines);
std::string EncoderListe(const std::vector<std::string>& AChaines, char16_t ASeparateur, char16_t AEchappement);
// Raises Exception "Chaîne de caractères tronquée" on a text cut inside an element.
std::vector<std::string> DecoderListe(std::string_view AChaine, char16_t ASeparateur, char16_t AEchappement);

// Line breaks and wrapping; widths count UTF-16 units.
enum TypeStyleSautDeLigne : uint8_t { tlbsLF, tlbsCRLF };
std::string_view SautDeLigne(TypeStyleSautDeLigne AStyle);
std::string AjusterSautsDeLigne(std::string_view AChaine, TypeStyleSautDeLigne AStyle);
std::string NormaliserSautsDeLigne(std::string_view AChaine);
std::string CouperLignes(std::string_view AChaine, int32_t ALargeur, std::string_view ASeparateur);
std::string CouperLignesStyle(std::string_view AChaine, int32_t ALargeur, TypeStyleSautDeLigne AStyle);
std::string CouperLignesStd(std::string_view AChaine, int32_t ALargeur);
bool RepartirEnLignes(std::string_view AChaine, int32_t ALargeur, std::string_view ASeparateurs, std::vector<std::string>* AListe);

// Folding, with the mapping flags of the system's FoldString.
inline constexpr uint32_t MAP_FOLDCZONE = 0x10;
inline constexpr uint32_t MAP_PRECOMPOSED = 0x20;
inline constexpr uint32_t MAP_COMPOSITE = 0x40;
inline constexpr uint32_t MAP_FOLDDIGITS = 0x80;
inline constexpr uint32_t MAP_EXPAND_LIGATURES = 0x2000;
// Comparison options of NormaliserPourComparaison and of the locale comparisons.
inline constexpr uint32_t NORM_IGNORECASE = 0x1;
inline constexpr uint32_t NORM_IGNORENONSPACE = 0x2;

std::string ReplierChaine(std::string_view AChaine, uint32_t AOptions);
std::string SupprimerAccents(std::string_view AChaine);
std::string DevelopperLigatures(std::string_view AChaine);
std::string RemplacerITurcs(std::string_view AChaine);
std::string EnMinuscules(std::string_view AChaine);
std::string EnMajuscules(std::string_view AChaine);
std::string NormaliserPourComparaison(std::string_view AChaine, uint32_t AOptions, bool ATurc);
std::string NomFichierSur(std::string_view AChaine);

// One character per byte (codes 0 to 255), and one byte per UTF-16 unit (its low 8 bits).
std::string OctetsEnChaine(std::string_view AOctets);
std::string ChaineEnOctets(std::string_view AChaine);

// Text for the debugging channel (the process's standard error).
void TraceDebugTexte(std::string_view ATexte);
inline void TraceDebug(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments) {
  TraceDebugTexte(Formater(AFormat, AArguments));
}

// Marks a value, or a routine that must stay linked, as used.
template <class T>
inline void IgnorerParametre(const T&) {}

// Storage of a set type whose elements have the ordinals AMin to AMax: the bytes spanned,
// or with AArrondir the storage size (sizes below 8 rounded up to 1, 2, 4 or 8).
int32_t ArrondiTaille(int32_t ATaille);
int32_t TailleOctetsEnsemble(int32_t AMin, int32_t AMax, bool AArrondir);

// The value when the whole text (after leading blanks) is one integer that fits 32 bits:
// an optional sign, then decimal digits or a "$"/"0x" hexadecimal number (hexadecimal up
// to 0xFFFFFFFF, taken as its 32 bits). Nothing otherwise.
std::optional<int32_t> LireEntier(std::string_view ATexte);

// Code points of a UTF-8 text (U+FFFD for a malformed byte, as EnUtf16) and back, for the
// readers that go through a text character by character.
std::u32string EnUtf32(std::string_view ATexte);
std::string EnUtf8(std::u32string_view ATexte);

}  // namespace qv
