#include "core/serialisation/BinaryFormatter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {
namespace {

constexpr const char* KErreurEcriture = "Erreur d'écriture dans le flux";
constexpr const char* KErreurLecture = "Erreur de lecture du flux";
constexpr int64_t KBlocCopie = 1'048'576;
constexpr int64_t KMaxTaille32 = 0x7FFFFFFF;

[[noreturn]] void LeverTropGrand(int AGo) {
  throw Exception(Formater("Les éléments de plus de %d Go ne sont pas gérés.", {AGo}));
}

}  // namespace

TBinaryFormatter::TBinaryFormatter(const TEncodage& AEncoding, TFlux* AFlux, bool AProprietaireFlux)
    : TAvecInterfaces(AEncoding, AFlux, AProprietaireFlux), FMemoire(dynamic_cast<TFluxMemoire*>(&GetStream())) {}

void TBinaryFormatter::LeverEcriture() { throw EWriteError(KErreurEcriture); }

void TBinaryFormatter::LeverLecture() { throw EReadError(KErreurLecture); }

void TBinaryFormatter::EcrireBuffer(const void* AAdresse, int64_t ATaille) { EcrireOctets(AAdresse, ATaille); }

void TBinaryFormatter::LireBuffer(void* AAdresse, int64_t ATaille) { LireOctets(AAdresse, ATaille); }

void TBinaryFormatter::EcrireOctetsAvecLongueur(const void* AOctets, size_t ATaille) {
  if (ATaille > static_cast<size_t>(KMaxTaille32)) LeverTropGrand(2);
  EcrireBrut(static_cast<int32_t>(ATaille));
  EcrireOctets(AOctets, static_cast<int64_t>(ATaille));
}

std::string TBinaryFormatter::LireOctetsAvecLongueur() {
  const int32_t LTaille = LireBrut<int32_t>();
  // Checked against what the stream holds before anything is sized.
  VerifierCompte(LTaille, 1);
  std::string LOctets(static_cast<size_t>(LTaille), '\0');
  LireOctets(LOctets.data(), LTaille);
  return LOctets;
}

// UTF-8, the form of our strings in memory, needs no conversion: the text goes out as it is
// and comes in once checked, without a copy each way. Bytes that are not UTF-8 would be
// written only to be refused by every reader: they are refused here, before anything is written.
void TBinaryFormatter::EcrireString(const std::string& AValeur) {
  if (!EstUtf8Valide(AValeur)) throw EWriteError("Texte hors UTF-8 : il ne peut pas être écrit dans le flux");
  if (&GetEncoding() == &TEncodage::UTF8()) return EcrireOctetsAvecLongueur(AValeur.data(), AValeur.size());
  const std::string LOctets = GetEncoding().VersOctets(AValeur);
  EcrireOctetsAvecLongueur(LOctets.data(), LOctets.size());
}

std::string TBinaryFormatter::LireString() {
  std::string LOctets = LireOctetsAvecLongueur();
  if (&GetEncoding() == &TEncodage::UTF8() && EstUtf8Valide(LOctets)) return LOctets;
  // Other encodings convert; bad UTF-8 gets the encoding's own refusal.
  return GetEncoding().DepuisOctets(LOctets);
}

TGUID TBinaryFormatter::LireGuid() {
  TGUID LGuid;
  LireBuffer(&LGuid, sizeof(LGuid));
  return LGuid;
}

void TBinaryFormatter::EcrireBytes(const TypeOctets& AValeur) { EcrireOctetsAvecLongueur(AValeur.data(), AValeur.size()); }

TypeOctets TBinaryFormatter::LireBytes() {
  const std::string L = LireOctetsAvecLongueur();
  return TypeOctets(L.begin(), L.end());
}

void TBinaryFormatter::EcrireValeur(const void* AValeur, uint8_t AOptions, const TInfoType& AType) {
  const bool LParNoms = AOptions & OF_AvecNoms;
  if (AType.Genre == tkEnumeration && !LParNoms) {
    int64_t LOrdinal = 0;
    if (AType.Stockage == otUByte) LOrdinal = *static_cast<const uint8_t*>(AValeur);
    if (AType.Stockage == otUWord) LOrdinal = *static_cast<const uint16_t*>(AValeur);
    if (AType.Stockage == otULong) LOrdinal = *static_cast<const uint32_t*>(AValeur);
    if (LOrdinal < AType.Minimum || LOrdinal > AType.Maximum) throw ERangeError(KErreurEcriture);
    return EcrireEntier(static_cast<int32_t>(LOrdinal));
  }
  if (AType.Genre == tkSet && !LParNoms) {
    if (EnsembleAvecBitsParasites(AValeur, AType)) throw ERangeError(KErreurEcriture);
    return EcrireBuffer(AValeur, static_cast<int64_t>(AType.TailleStockeeEnsemble()));
  }
  if (AType.Genre == tkDynArray) {
    if (!AType.Element)
      throw Exception(Formater("Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution", {AType.Nom}));
    const size_t N = AType.NbElements(AValeur);
    if (N > static_cast<size_t>(KMaxTaille32)) LeverTropGrand(2);
    EcrireEntier(static_cast<int32_t>(N));
    for (size_t I = 0; I < N; ++I) EcrireValeur(AType.AdresseElement(const_cast<void*>(AValeur), I), AOptions, *AType.Element);
    return;
  }
  TCustomFormateur::EcrireValeur(AValeur, AOptions, AType);
}

void TBinaryFormatter::LireValeur(void* AValeur, uint8_t AOptions, const TInfoType& AType) {
  const bool LParNoms = AOptions & OF_AvecNoms;
  const bool LTolerant = AOptions & OF_Tolerant;
  if (AType.Genre == tkEnumeration && !LParNoms) {
    int32_t LOrdinal = LireEntier();
    if (LOrdinal < AType.Minimum || LOrdinal > AType.Maximum) {
      if (!LTolerant) throw ERangeError(KErreurLecture);
      LOrdinal = AType.Minimum;
    }
    if (AType.Stockage == otUByte) *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(LOrdinal);
    if (AType.Stockage == otUWord) *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(LOrdinal);
    if (AType.Stockage == otULong) *static_cast<uint32_t*>(AValeur) = static_cast<uint32_t>(LOrdinal);
    return;
  }
  if (AType.Genre == tkSet && !LParNoms) {
    const size_t LTaille = AType.TailleStockeeEnsemble();
    std::vector<uint8_t> LOctets(std::max(LTaille, AType.TailleMemoire), 0);
    LireBuffer(LOctets.data(), static_cast<int64_t>(LTaille));
    if (EnsembleAvecBitsParasites(LOctets.data(), AType)) {
      if (!LTolerant) throw ERangeError(KErreurLecture);
      const int32_t LBase = AType.BaseEnsemble();
      for (size_t B = 0; B < LTaille * 8; ++B) {
        const int64_t LOrdinal = LBase + static_cast<int64_t>(B);
        if (LOrdinal < AType.Element->Minimum || LOrdinal > AType.Element->Maximum)
          LOctets[B / 8] &= static_cast<uint8_t>(~(1u << (B % 8)));
      }
    }
    std::memcpy(AValeur, LOctets.data(), AType.TailleMemoire);
    return;
  }
  if (AType.Genre == tkDynArray) {
    if (!AType.Element)
      throw Exception(Formater("Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution", {AType.Nom}));
    const int32_t N = LireEntier();
    // Every element takes a byte at least: a count beyond what remains sizes nothing.
    VerifierCompte(N, 1);
    AType.Redimensionner(AValeur, static_cast<size_t>(N));
    for (int32_t I = 0; I < N; ++I) LireValeur(AType.AdresseElement(AValeur, static_cast<size_t>(I)), AOptions, *AType.Element);
    return;
  }
  TCustomFormateur::LireValeur(AValeur, AOptions, AType);
}

void TBinaryFormatter::EcrireFlux(TFlux& AFlux) {
  const int64_t LTaille = AFlux.Taille();
  if (LTaille > 0xFFFFFFFFll) LeverTropGrand(4);
  EcrireBrut(static_cast<uint32_t>(LTaille));
  AFlux.SetPosition(0);
  std::vector<uint8_t> LBloc(static_cast<size_t>(std::min(LTaille, KBlocCopie)));
  for (int64_t LReste = LTaille; LReste > 0;) {
    const int64_t N = AFlux.Lire(LBloc.data(), std::min(LReste, KBlocCopie));
    if (N <= 0) throw EWriteError(KErreurEcriture);
    EcrireBuffer(LBloc.data(), N);
    LReste -= N;
  }
}

void TBinaryFormatter::LireFlux(TFlux& AFlux) {
  const uint32_t LTaille = LireBrut<uint32_t>();
  if (static_cast<int64_t>(LTaille) > GetStream().Restant()) throw EReadError(KErreurLecture);
  std::vector<uint8_t> LBloc(std::min<size_t>(LTaille, KBlocCopie));
  for (int64_t LReste = LTaille; LReste > 0;) {
    const int64_t N = std::min(LReste, KBlocCopie);
    LireBuffer(LBloc.data(), N);
    if (AFlux.Ecrire(LBloc.data(), N) != N) throw EWriteError(KErreurEcriture);
    LReste -= N;
  }
}

bool TBinaryFormatter::TesterBytes(std::string_view ABytes) {
  TFlux& F = GetStream();
  const int64_t LDebut = F.Position();
  int32_t LTaille = 0;
  bool LEgal = F.Lire(&LTaille, 4) == 4 && LTaille == static_cast<int64_t>(ABytes.size());
  if (LEgal && !ABytes.empty()) {
    std::string LLus(ABytes.size(), '\0');
    LEgal = F.Lire(LLus.data(), static_cast<int64_t>(LLus.size())) == static_cast<int64_t>(LLus.size()) && LLus == ABytes;
  }
  if (!LEgal) F.SetPosition(LDebut);
  return LEgal;
}

bool TBinaryFormatter::TesterString(std::string_view ATexte) { return TesterBytes(GetEncoding().VersOctets(ATexte)); }

bool TBinaryFormatter::TesterInteger(int32_t AValeur) {
  TFlux& F = GetStream();
  const int64_t LDebut = F.Position();
  int32_t LLu = 0;
  const bool LEgal = F.Lire(&LLu, 4) == 4 && LLu == AValeur;
  if (!LEgal) F.SetPosition(LDebut);
  return LEgal;
}

}  // namespace qv
