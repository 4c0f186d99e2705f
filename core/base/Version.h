// TypeVersion: a version as a list of unsigned numbers, compared number by number, with its
// text, formatter, XML and compact byte forms; and the version of the running program,
// compiled in from the build's project version.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct IFormatter;
class TElementXml;

struct TypeVersion {
  std::vector<uint32_t> Numeros;

  static TypeVersion Create(std::initializer_list<uint32_t> ANumeros) { return TypeVersion{std::vector<uint32_t>(ANumeros)}; }
  static TypeVersion Create(std::vector<uint32_t> ANumeros) { return TypeVersion{std::move(ANumeros)}; }
  // A copy of AVersion cut or extended (with zeros) to ANombreNumeros numbers.
  static TypeVersion Create(const TypeVersion& AVersion, size_t ANombreNumeros) {
    TypeVersion L = AVersion;
    L.Numeros.resize(ANombreNumeros, 0);
    return L;
  }

  // The first number; 0 for the empty version.
  uint32_t VersionMajeure() const { return Numeros.empty() ? 0 : Numeros[0]; }
  // Four numbers and a fourth of 128 or more.
  bool EstVersionSpeciale() const { return Numeros.size() == 4 && Numeros[3] > 127; }

  // The numbers from ACommencerA on, in decimal, joined by ASeparateur; empty when
  // ACommencerA is not below the count.
  std::string EnChaine(std::string_view ASeparateur = ".", size_t ACommencerA = 0) const;
  // Every character but the ASCII digits separates; each run of digits is a number. False
  // (AVersion empty) when a run has 10 digits or more. A text without digits is the empty version.
  static bool TryDepuisChaine(std::string_view AChaine, TypeVersion& AVersion);

  // -1, 0 or 1; a proper prefix is smaller (1.2 < 1.2.0), numbers compare unsigned.
  static int32_t ComparerNumeros(std::span<const uint32_t> AGauche, std::span<const uint32_t> ADroite);
  static int32_t Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return ComparerNumeros(AGauche.Numeros, ADroite.Numeros);
  }
  friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) == 0; }
  friend std::strong_ordering operator<=>(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) <=> 0; }

  // Compact byte form exchanged with the update service: one byte per number when the first
  // is below 255 and the others at most 255, else 255 then each number on 4 bytes, big-endian.
  std::vector<uint8_t> EnOctets() const;
  // Raises Exception "Numéros de version invalides." when a long form is not whole numbers.
  static TypeVersion DepuisOctets(std::span<const uint8_t> AOctets);
  explicit operator std::vector<uint8_t>() const { return EnOctets(); }

  // Formatter form: the count as an Integer, then each number as a Cardinal, without names.
  // Reading refuses a negative count or one the bytes left cannot hold. (qv_core_serialisation)
  void Serialiser(IFormatter& AFormateur) const;
  void Deserialiser(IFormatter& AFormateur);
  // XML form: a child element "TypeVersion" of ANoeud (replacing an earlier one) holding one
  // "Numero" element per number. Reading sets the version only when every "Numero" converts,
  // and raises EConvertError otherwise. (qv_core_serialisation)
  TElementXml SerialiserDansXml(TElementXml ANoeud) const;
  void DeserialiserDepuisXml(TElementXml ANoeud);
};

// The fixed version information of a program file, laid out as the platform's 52-byte record.
struct TypeInfosVersionFichier {
  uint32_t Signature = 0xFEEF04BD;
  uint32_t VersionStructure = 0x00010000;
  uint32_t VersionFichierMS = 0;
  uint32_t VersionFichierLS = 0;
  uint32_t VersionProduitMS = 0;
  uint32_t VersionProduitLS = 0;
  uint32_t MasqueDrapeaux = 0;
  uint32_t Drapeaux = 0;
  uint32_t SystemeFichier = 0;
  uint32_t TypeFichier = 0;
  uint32_t SousTypeFichier = 0;
  uint32_t DateFichierMS = 0;
  uint32_t DateFichierLS = 0;
};
static_assert(sizeof(TypeInfosVersionFichier) == 52);

// ELF files carry no version resource: only the running program's own file has one, the
// version compiled in. Any other file raises "Impossible de lire les informations de version
// du fichier %s\r\n%s (%d)"; there is no false result.
bool LireInfosVersionFichier(const std::string& ANomFichier, TypeInfosVersionFichier& AInfos);
TypeVersion VersionFichier(const std::string& ANomFichier);
// AModule: the path of a loaded module's file (empty: the running program).
TypeVersion VersionModule(const std::string& AModule);

TypeVersion VersionApplication();
bool EstProgramme64Bits();
bool AccepteServiceMiseAJour64Bits();

}  // namespace qv
