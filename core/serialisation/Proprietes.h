// TProprietes: a tree of named, typed values addressed by dotted paths ("a.b.c": each dot
// descends into a nested bag). Option sets and settings bind their variables to a bag with
// Lier, the same code serving for reading and writing, and a saver (TSauvegardeur) reads or
// writes the whole bag in some persistent form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {

QV_DECLARER_EXCEPTION(EExceptionPropriete, Exception);
QV_DECLARER_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete);
QV_DECLARER_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete);
QV_DECLARER_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete);
QV_DECLARER_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete);

class TProprietes {
public:
  enum TypeTypeProp : uint8_t { tvInteger, tvCardinal, tvInt64, tvDouble, tvString, tvBoolean, tvProprietes, tvSet, tvBlob, tvTDateTime };
  enum TypeSensLiaison : uint8_t { sLire, sEcrire };
  // The storage of any set value: 256 members.
  using TypeByteSet = std::array<uint8_t, 32>;

  // One value of any kind. A nested bag is shared by the copies of a value; a blob is copied.
  struct TypeValeurProp {
    TypeTypeProp TypeProp = tvInteger;
    std::string VString;
    int64_t VEntier = 0;  // tvInteger, tvCardinal, tvInt64, tvBoolean
    double VReel = 0;     // tvDouble, tvTDateTime
    TypeByteSet VSet{};
    std::shared_ptr<TProprietes> VProprietes;
    std::vector<uint8_t> VBuffer;

    TypeValeurProp() = default;
    TypeValeurProp(int32_t A) : TypeProp(tvInteger), VEntier(A) {}
    TypeValeurProp(uint32_t A) : TypeProp(tvCardinal), VEntier(A) {}
    TypeValeurProp(int64_t A) : TypeProp(tvInt64), VEntier(A) {}
    TypeValeurProp(double A) : TypeProp(tvDouble), VReel(A) {}
    TypeValeurProp(std::string A) : TypeProp(tvString), VString(std::move(A)) {}
    TypeValeurProp(const char* A) : TypeValeurProp(std::string(A)) {}
    TypeValeurProp(bool A) : TypeProp(tvBoolean), VEntier(A) {}
    TypeValeurProp(std::unique_ptr<TProprietes> A) : TypeProp(tvProprietes), VProprietes(std::move(A)) {}
    static TypeValeurProp DateTime(double A);
    static TypeValeurProp Set(const void* ASet, int32_t ATaille);
    static TypeValeurProp Blob(const void* ABuffer, int32_t ATaille);

    // Each accepts only its own kind, else EExceptionProprieteTypeMismatch.
    int32_t EnInteger() const { return static_cast<int32_t>(Verifier(tvInteger).VEntier); }
    uint32_t EnCardinal() const { return static_cast<uint32_t>(Verifier(tvCardinal).VEntier); }
    int64_t EnInt64() const { return Verifier(tvInt64).VEntier; }
    double EnDateTime() const { return Verifier(tvTDateTime).VReel; }
    const std::string& EnString() const { return Verifier(tvString).VString; }
    bool EnBoolean() const { return Verifier(tvBoolean).VEntier != 0; }
    TProprietes* EnProprietes() const { return Verifier(tvProprietes).VProprietes.get(); }
    int32_t VTaille() const { return static_cast<int32_t>(VBuffer.size()); }

  private:
    const TypeValeurProp& Verifier(TypeTypeProp AAttendu) const;
  };

  // A leaf of the tree with its full path.
  struct TypeCoupleEnumere {
    std::string PathProp;
    TypeValeurProp ValeurProp;
  };

  // Walks every leaf, depth first, in the order of the sorted levels.
  class TEnumerateurProprietes {
  public:
    explicit TEnumerateurProprietes(const TProprietes& AProps) { FPile.push_back({&AProps, -1, ""}); }
    bool MoveNext();
    TypeCoupleEnumere GetCurrent() const;

  private:
    struct TNiveau {
      const TProprietes* Props;
      int32_t Indice;
      std::string Prefixe;
    };
    std::vector<TNiveau> FPile;
  };

  TProprietes() = default;
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider() { FProps.clear(); }
  // Adds a new value; an existing last segment is refused (the value stays).
  void Ajouter(const std::string& APathProp, TypeValeurProp AVal) { SetValeur(APathProp, std::move(AVal), false); }
  // Adds, or replaces the value of an existing last segment.
  void Affecter(const std::string& APathProp, TypeValeurProp AVal) { SetValeur(APathProp, std::move(AVal), true); }
  void AjouterSet(const std::string& APathProp, const void* ASet, int32_t ATaille) {
    Ajouter(APathProp, TypeValeurProp::Set(ASet, ATaille));
  }
  void AffecterSet(const std::string& APathProp, const void* ASet, int32_t ATaille) {
    Affecter(APathProp, TypeValeurProp::Set(ASet, ATaille));
  }
  void AjouterBlob(const std::string& APathProp, const void* ABuffer, int32_t ATaille) {
    Ajouter(APathProp, TypeValeurProp::Blob(ABuffer, ATaille));
  }

  TypeValeurProp GetAvecException(const std::string& APathProp) const;
  int32_t Get(const std::string& APathProp, int32_t ADefault) const;
  std::string Get(const std::string& APathProp, const std::string& ADefault) const;
  std::string Get(const std::string& APathProp, const char* ADefault) const { return Get(APathProp, std::string(ADefault)); }
  bool Get(const std::string& APathProp, bool ADefault) const;
  // Copies the first ATaille bytes of the stored set (any kind is taken as a set).
  bool GetSet(const std::string& APathProp, void* ASet, int32_t ATaille) const;
  std::vector<uint8_t> GetBlob(const std::string& APathProp) const;
  bool ProprieteExiste(const std::string& APathProp) const;
  // With ASupprimerPropsVide, nested bags emptied by the removal go too, level by level.
  bool Supprimer(const std::string& APathProp, bool ASupprimerPropsVide);
  int32_t NbProprietes() const { return static_cast<int32_t>(FProps.size()); }
  void GetPropNumero(int32_t ANumero, std::string& ANom, TypeValeurProp& AValeur) const;
  std::unique_ptr<TProprietes> CreerCopie() const;
  TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(*this); }

  // Reading leaves a variable unchanged when the path is absent; writing adds the value.
  // A double is bound as a date-time.
  void Lier(const std::string& APathProp, int32_t& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, uint32_t& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, int64_t& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, double& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, std::string& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, bool& AVal, TypeSensLiaison AMode);
  // A one-byte enumeration, stored as its ordinal.
  template <class E>
    requires(sizeof(E) == 1)
  void LierEnum(const std::string& APathProp, E& AVal, TypeSensLiaison AMode) {
    uint8_t LOrdinal = static_cast<uint8_t>(AVal);
    LierOrdinal(APathProp, LOrdinal, AMode);
    AVal = static_cast<E>(LOrdinal);
  }
  void LierSet(const std::string& APathProp, void* ASet, int32_t ATaille, TypeSensLiaison AMode);

private:
  using TEntree = std::pair<std::string, TypeValeurProp>;
  void SetValeur(const std::string& APathProp, TypeValeurProp AValeur, bool AModifiable);
  // The value at APathProp, nil when a segment is missing; an intermediate segment that is no
  // bag raises, or gives nil when ALever is false.
  const TypeValeurProp* Trouver(const std::string& APathProp, bool ALever = true) const;
  // Position of ANom in the level, or where it would go.
  size_t Position(const std::string& ANom, bool& ATrouve) const;
  void LierOrdinal(const std::string& APathProp, uint8_t& AVal, TypeSensLiaison AMode);

  std::vector<TEntree> FProps;
};

// Reads or writes a whole bag in some persistent form.
class TSauvegardeur {
public:
  virtual ~TSauvegardeur() = default;
  virtual int32_t Lire(TProprietes& AProps) = 0;
  virtual void Ecrire(TProprietes& AProps) = 0;
  // Back to the start of the saved form.
  virtual void Rewind() = 0;
};

}  // namespace qv
