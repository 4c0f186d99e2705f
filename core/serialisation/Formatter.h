// IFormatter: how all values of the system are written and read, whatever the form
// (binary on the wire and in base files, indented text and XML for traces).
// TCustomFormateur implements everything that does not depend on the form: values from
// their type description, meta-information names, classes, objects and their framing;
// each form supplies the primitives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Encodage.h"
#include "core/base/Flux.h"
#include "core/base/Guid.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/InfoType.h"
#include "core/serialisation/MetaInfo.h"

namespace qv {

class TCustomFormatSerialisation;
// A serialisation form: which of an object's contents a write or read concerns.
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

using TypeOctets = std::vector<uint8_t>;

// Options of EcrireValeur / LireValeur.
inline constexpr uint8_t OF_AvecNoms = 1;   // enumerations and sets by name in the binary form
inline constexpr uint8_t OF_Tolerant = 2;   // unknown names and out-of-range values do not raise

class TMethodesParametreesFormateur;

struct IFormatter : IInterface {
  QV_INTERFACE("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  virtual TFlux& GetStream() = 0;
  virtual TMethodesParametreesFormateur& GetMethodesParametrees() = 0;
  virtual const TEncodage& GetEncoding() = 0;
  virtual void SetEncoding(const TEncodage& AEncoding) = 0;
  virtual TRef<IContexteSerialisation> GetContexte() = 0;
  virtual void SetContexte(TRef<IContexteSerialisation> AContexte) = 0;

  virtual void EcrireBoolean(bool AValeur) = 0;
  virtual bool LireBoolean() = 0;
  virtual void EcrireShortInt(int8_t AValeur) = 0;
  virtual int8_t LireShortInt() = 0;
  virtual void EcrireSmallInt(int16_t AValeur) = 0;
  virtual int16_t LireSmallInt() = 0;
  virtual void EcrireInteger(int32_t AValeur) = 0;
  virtual int32_t LireInteger() = 0;
  virtual void EcrireInt64(int64_t AValeur) = 0;
  virtual int64_t LireInt64() = 0;
  virtual void EcrireEntier(int32_t AValeur) = 0;
  virtual int32_t LireEntier() = 0;
  virtual void EcrireByte(uint8_t AValeur) = 0;
  virtual uint8_t LireByte() = 0;
  virtual void EcrireWord(uint16_t AValeur) = 0;
  virtual uint16_t LireWord() = 0;
  virtual void EcrireCardinal(uint32_t AValeur) = 0;
  virtual uint32_t LireCardinal() = 0;
  virtual void EcrireUInt64(uint64_t AValeur) = 0;
  virtual uint64_t LireUInt64() = 0;
  virtual void EcrireCardinalSansNom(uint32_t AValeur) = 0;
  virtual uint32_t LireCardinalSansNom() = 0;
  virtual void EcrireSingle(float AValeur) = 0;
  virtual float LireSingle() = 0;
  virtual void EcrireDouble(double AValeur) = 0;
  virtual double LireDouble() = 0;
  // Days since 30 December 1899, the time of day as the fraction.
  virtual void EcrireDateTime(double AValeur) = 0;
  virtual double LireDateTime() = 0;
  // One UTF-16 code unit.
  virtual void EcrireChar(char16_t AValeur) = 0;
  virtual char16_t LireChar() = 0;
  virtual void EcrireString(const std::string& AValeur) = 0;
  virtual std::string LireString() = 0;
  virtual void EcrireClasse(TClasse AClasse) = 0;
  virtual TClasse LireClasse() = 0;
  virtual void EcrireGuid(const TGUID& AValeur) = 0;
  virtual TGUID LireGuid() = 0;
  virtual void EcrireBytes(const TypeOctets& AValeur) = 0;
  virtual TypeOctets LireBytes() = 0;
  virtual void EcrireTableauEntiers(const std::vector<int32_t>& AValeur) = 0;
  virtual std::vector<int32_t> LireTableauEntiers() = 0;
  virtual void EcrireTableauCardinaux(const std::vector<uint32_t>& AValeur) = 0;
  virtual std::vector<uint32_t> LireTableauCardinaux() = 0;
  // Exactly ATaille raw bytes.
  virtual void EcrireBuffer(const void* AAdresse, int64_t ATaille) = 0;
  virtual void LireBuffer(void* AAdresse, int64_t ATaille) = 0;
  virtual void EcrireDebutElement(const std::string& ANom) = 0;
  virtual void LireDebutElement(const std::string& ANom) = 0;
  virtual void EcrireFinElement() = 0;
  virtual void LireFinElement() = 0;
  // Objects travel as the name of their class's meta-information, then their content in
  // the form asked for; nil travels as "NIL".
  virtual void EcrireInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // AClasseAttendue: the class the read site expects; a stream naming any other class is
  // refused before anything is created (nil: any class with an instanciator).
  virtual TRef<IInterface> LireInterface(TypeClasseFormatSerialisation AFormat, TClasse AClasseAttendue = nullptr) = 0;
  virtual void EcrireObjet(TObjet* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // The object read, owned by the caller.
  virtual TObjet* LireObjet(TypeClasseFormatSerialisation AFormat, TClasse AClasseAttendue = nullptr) = 0;
  virtual void ReserverCapacite(int64_t ATaille) = 0;

  virtual void EcrireValeur(const void* AValeur, uint8_t AOptions, const TInfoType& AType) = 0;
  virtual void LireValeur(void* AValeur, uint8_t AOptions, const TInfoType& AType) = 0;
  virtual void EcrireMetaInfo(IMetaInfo* AMetaInfo) = 0;
  virtual TRef<IMetaInfo> LireMetaInfo() = 0;
};

// Typed conveniences over EcrireValeur / LireValeur.
class TMethodesParametreesFormateur {
public:
  explicit TMethodesParametreesFormateur(IFormatter& AFormateur) : FFormateur(AFormateur) {}
  template <class T>
  void Ecrire(const T& AValeur, uint8_t AOptions = 0) {
    FFormateur.EcrireValeur(&AValeur, AOptions, InfoType<T>());
  }
  template <class T>
  T Lire(uint8_t AOptions = 0) {
    T LValeur{};
    FFormateur.LireValeur(&LValeur, AOptions, InfoType<T>());
    return LValeur;
  }

private:
  IFormatter& FFormateur;
};

class TCustomFormateur : public TAvecInterfaces<TObjetInterfacable, IFormatter> {
  QV_CLASSE(TCustomFormateur, TObjetInterfacable)
  // Without a stream, the formatter writes to an in-memory stream of its own.
  TCustomFormateur(const TEncodage& AEncoding, TFlux* AFlux, bool AProprietaireFlux);
  ~TCustomFormateur() override;

  TFlux& GetStream() override { return *FFlux; }
  TMethodesParametreesFormateur& GetMethodesParametrees() override { return FMethodesParametrees; }
  const TEncodage& GetEncoding() override { return *FEncoding; }
  void SetEncoding(const TEncodage& AEncoding) override { FEncoding = &AEncoding; }
  TRef<IContexteSerialisation> GetContexte() override { return FContexte; }
  void SetContexte(TRef<IContexteSerialisation> AContexte) override { FContexte = std::move(AContexte); }

  void EcrireEntier(int32_t AValeur) override { EcrireInteger(AValeur); }
  int32_t LireEntier() override { return LireInteger(); }
  void EcrireCardinalSansNom(uint32_t AValeur) override { EcrireCardinal(AValeur); }
  uint32_t LireCardinalSansNom() override { return LireCardinal(); }
  void EcrireClasse(TClasse AClasse) override;
  TClasse LireClasse() override;
  void EcrireTableauEntiers(const std::vector<int32_t>& AValeur) override;
  std::vector<int32_t> LireTableauEntiers() override;
  void EcrireTableauCardinaux(const std::vector<uint32_t>& AValeur) override;
  std::vector<uint32_t> LireTableauCardinaux() override;
  void EcrireInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) override;
  TRef<IInterface> LireInterface(TypeClasseFormatSerialisation AFormat, TClasse AClasseAttendue = nullptr) override;
  void EcrireObjet(TObjet* AObjet, TypeClasseFormatSerialisation AFormat) override;
  TObjet* LireObjet(TypeClasseFormatSerialisation AFormat, TClasse AClasseAttendue = nullptr) override;
  void ReserverCapacite(int64_t ATaille) override { FFlux->AjusterCapacite(FFlux->Position() + ATaille); }

  void EcrireValeur(const void* AValeur, uint8_t AOptions, const TInfoType& AType) override;
  void LireValeur(void* AValeur, uint8_t AOptions, const TInfoType& AType) override;
  void EcrireMetaInfo(IMetaInfo* AMetaInfo) override;
  TRef<IMetaInfo> LireMetaInfo() override;

protected:
  // Counts that a stream gives (arrays, lengths) must fit in what remains of it, at
  // AOctetsParElement bytes each at least, before anything is sized.
  void VerifierCompte(int64_t ACompte, int64_t AOctetsParElement);
  // Reads the name of an object's class, checks it is of the expected kind and creates
  // the object through the instanciator of its meta-information (nil for "NIL").
  TRef<IInterface> LireEtCreerObjet(TClasse AClasseAttendue);

private:
  TMethodesParametreesFormateur FMethodesParametrees;
  bool FProprietaireFlux;
  TFlux* FFlux;
  const TEncodage* FEncoding;
  TRef<IContexteSerialisation> FContexte;
};

// "Erreur de lecture du flux": the stream cannot deliver what was asked.
[[noreturn]] void LeverErreurLectureFlux();

// Everything read nests on the stack (results holding results, serialisers of records of
// arrays…): each nested read holds one of these, and a stream nesting deeper than any
// data the system writes is refused with "Erreur de lecture du flux" rather than allowed
// to exhaust the stack. One count per thread, whatever the formatter.
class TGardeImbricationLecture {
public:
  TGardeImbricationLecture();
  ~TGardeImbricationLecture();
  TGardeImbricationLecture(const TGardeImbricationLecture&) = delete;
  TGardeImbricationLecture& operator=(const TGardeImbricationLecture&) = delete;
};

// Lets go of an object read as an interface that its reader does not keep: one that no
// count owns is destroyed, one made without automatic release is freed with its last
// reference (now, when AObjet held it).
void AbandonnerObjetLu(TRef<IInterface> AObjet);
// A new object of the class that AMetaInfo describes, made by its instanciator; refused
// before anything is created when that class does not derive from AClasseAttendue (nil: any).
// Call it under the registry's lock.
TRef<IInterface> InstancierSelonMetaInfo(IMetaInfo& AMetaInfo, TClasse AClasseAttendue);
// True when a set value has bits outside its enumeration's range.
bool EnsembleAvecBitsParasites(const void* AValeur, const TInfoType& AType);

}  // namespace qv
