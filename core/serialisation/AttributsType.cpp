#include "core/serialisation/AttributsType.h"

#include <cstring>
#include <string>

#include "core/base/Comparaisons.h"
#include "core/base/Guid.h"

namespace qv {
namespace {

template <class T>
int32_t Ordre(const void* A, const void* B) {
  const T& X = *static_cast<const T*>(A);
  const T& Y = *static_cast<const T*>(B);
  return (X > Y) - (X < Y);
}

int32_t Octets(const void* A, const void* B, size_t ATaille) {
  const int R = ATaille ? std::memcmp(A, B, ATaille) : 0;
  return (R > 0) - (R < 0);
}

template <class T, class TLire, class TEcrire>
void Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur, TLire ALire, TEcrire AEcrire) {
  T& V = *static_cast<T*>(AContenu);
  if (AMode == mSerialise)
    AEcrire(AFormateur, V);
  else
    V = ALire(AFormateur);
}

}  // namespace

TRef<IComparateurNonType> ComparateurDeFonction(TypeFoncComparaisonNonType AFonction) {
  return TRef<IComparateurNonType>(Creer<TComparateurNonTypeFoncComparaison>(AFonction));
}

int32_t TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return Ordre<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerBoolean(const void* A, const void* B) { return Ordre<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerByte(const void* A, const void* B) { return Ordre<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerWord(const void* A, const void* B) { return Ordre<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerChar(const void* A, const void* B) { return Ordre<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerCardinal(const void* A, const void* B) { return Ordre<uint32_t>(A, B); }
int32_t TBaseComparer::ComparerInteger(const void* A, const void* B) { return Ordre<int32_t>(A, B); }
int32_t TBaseComparer::ComparerInt64(const void* A, const void* B) { return Ordre<int64_t>(A, B); }
int32_t TBaseComparer::ComparerDate(const void* A, const void* B) { return Ordre<double>(A, B); }
int32_t TBaseComparer::ComparerDouble(const void* A, const void* B) {
  return ComparerDoublesOrdreTotal(*static_cast<const uint64_t*>(A), *static_cast<const uint64_t*>(B));
}
int32_t TBaseComparer::ComparerTexte(const void* A, const void* B) {
  return ComparerSelonLocale(*static_cast<const std::string*>(A), *static_cast<const std::string*>(B), NORM_IGNORECASE);
}
int32_t TBaseComparer::ComparerTObject(const void* A, const void* B) { return Ordre<const TObjet*>(A, B); }
int32_t TBaseComparer::ComparerTGUID(const void* A, const void* B) { return Octets(A, B, sizeof(TGUID)); }
int32_t TBaseComparer::ComparerBlob(const void* A, const void* B) {
  const auto& X = *static_cast<const TypeOctets*>(A);
  const auto& Y = *static_cast<const TypeOctets*>(B);
  if (X.size() != Y.size()) return X.size() < Y.size() ? -1 : 1;
  return Octets(X.data(), Y.data(), X.size());
}
int32_t TBaseComparer::ComparerEnsembleDeuxOctets(const void* A, const void* B) { return Octets(A, B, 2); }
int32_t TBaseComparer::ComparerEnsembleQuatreOctets(const void* A, const void* B) { return Octets(A, B, 4); }
int32_t TBaseComparer::ComparerEnsembleCinqOctets(const void* A, const void* B) { return Octets(A, B, 5); }
int32_t TBaseComparer::ComparerEnsembleSixOctets(const void* A, const void* B) { return Octets(A, B, 6); }
int32_t TBaseComparer::ComparerEnsembleSeptOctets(const void* A, const void* B) { return Octets(A, B, 7); }
int32_t TBaseComparer::ComparerEnsembleHuitOctets(const void* A, const void* B) { return Octets(A, B, 8); }
int32_t TBaseComparer::ComparerEnsembleNeufOctets(const void* A, const void* B) { return Octets(A, B, 9); }

void TBaseSerialiseur::SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<bool>(AMode, AContenu, F, [](IFormatter& X) { return X.LireBoolean(); }, [](IFormatter& X, bool V) { X.EcrireBoolean(V); });
}
void TBaseSerialiseur::SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<char16_t>(AMode, AContenu, F, [](IFormatter& X) { return X.LireChar(); }, [](IFormatter& X, char16_t V) { X.EcrireChar(V); });
}
void TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<int32_t>(AMode, AContenu, F, [](IFormatter& X) { return X.LireEntier(); }, [](IFormatter& X, int32_t V) { X.EcrireEntier(V); });
}
void TBaseSerialiseur::SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<uint16_t>(AMode, AContenu, F, [](IFormatter& X) { return X.LireWord(); }, [](IFormatter& X, uint16_t V) { X.EcrireWord(V); });
}
void TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<uint32_t>(AMode, AContenu, F, [](IFormatter& X) { return X.LireCardinalSansNom(); },
                       [](IFormatter& X, uint32_t V) { X.EcrireCardinalSansNom(V); });
}
void TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<double>(AMode, AContenu, F, [](IFormatter& X) { return X.LireDouble(); }, [](IFormatter& X, double V) { X.EcrireDouble(V); });
}
void TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<double>(AMode, AContenu, F, [](IFormatter& X) { return X.LireDateTime(); }, [](IFormatter& X, double V) { X.EcrireDateTime(V); });
}
void TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatter& F) {
  Serialiser<std::string>(AMode, AContenu, F, [](IFormatter& X) { return X.LireString(); },
                          [](IFormatter& X, const std::string& V) { X.EcrireString(V); });
}

}  // namespace qv
