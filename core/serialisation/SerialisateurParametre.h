// Parameter serialisers: how one type of value lies in a call frame (size, alignment,
// managed or floating), how it is made, copied and cleared, and how it travels through a
// formatter. During a call each value lives in a container the serialiser creates.
// Values are held in their C++ form: strings as std::string, interfaces as one counted
// pointer, objects as TObjet*.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/Guid.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

// The value of one parameter during a call, with the containers of its parts (records,
// arrays) and those of the parameters it is coupled with. It owns neither.
class TConteneurParametre {
public:
  TConteneurParametre(std::string ANom, size_t ATaille, size_t AAlignement);
  virtual ~TConteneurParametre();
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  const std::string& Nom() const { return FNom; }
  void* AdresseValeur() const { return FAdresseValeur; }
  size_t NombreSousConteneurs() const { return FSousConteneurs.size(); }
  void SetNombreSousConteneurs(size_t ANombre) { FSousConteneurs.resize(ANombre); }
  TConteneurParametre* SousConteneur(size_t AIndice) const { return FSousConteneurs.at(AIndice); }
  void SetSousConteneur(size_t AIndice, TConteneurParametre* AConteneur) { FSousConteneurs.at(AIndice) = AConteneur; }
  size_t NombreConteneursCouples() const { return FConteneursCouples.size(); }
  TConteneurParametre* ConteneurCouple(size_t AIndice) const { return FConteneursCouples.at(AIndice); }
  void CouplerAvec(TConteneurParametre* AConteneur) { FConteneursCouples.push_back(AConteneur); }

private:
  std::string FNom;
  void* FStockage;
  void* FAdresseValeur;
  size_t FAlignement;
  std::vector<TConteneurParametre*> FSousConteneurs;
  std::vector<TConteneurParametre*> FConteneursCouples;
};

struct ISerialisateurParametre : IInterface {
  QV_INTERFACE("{BAC53061-D6D5-4963-857D-48129418906F}");
  virtual TConteneurParametre* CreerConteneur(const std::string& ANom) = 0;
  virtual void LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) = 0;
  virtual void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) = 0;
  virtual void RazValeur(void* AAdresse, bool AFinaliser) = 0;
  virtual void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool ASurPlace) = 0;
  virtual void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool ASurPlace) = 0;
  virtual int32_t GetTaille() = 0;
  virtual int32_t GetAlignement() = 0;
  virtual bool EstTypeGere() = 0;
  virtual bool EstFlottant() = 0;
  virtual int32_t NombreEmplacements() = 0;
  virtual bool EstCompatible(ISerialisateurParametre* AAutre) = 0;
  // Makes the zero value in raw storage of GetTaille bytes, and destroys it.
  virtual void ConstruireValeur(void* AAdresse) = 0;
  virtual void DetruireValeur(void* AAdresse) = 0;
};

struct ISerialisateurParametreInterface : IInterface {
  QV_INTERFACE("{19FC36D6-8795-4997-961C-42103E004649}");
  virtual TGUID GetGuid() = 0;
};

class TSerialisateurParametre
    : public TAvecInterfaces<TObjetSerialisable, ISerialisateurParametre, IFSPourTrace> {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametre, TObjetSerialisable)
  // Serialisers always free themselves with their last reference, however they are made.
  explicit TSerialisateurParametre(bool = true) : TAvecInterfaces(true) {}

  TConteneurParametre* CreerConteneur(const std::string& ANom) override;
  void LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) override;
  int32_t GetAlignement() override { return 8; }
  bool EstTypeGere() override { return false; }
  bool EstFlottant() override { return false; }
  int32_t NombreEmplacements() override { return 1; }
  bool EstCompatible(ISerialisateurParametre* AAutre) override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void*) override {}
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  void CopierValeur(const void*, void*, bool) override { Abstrait(); }
  void RazValeur(void*, bool) override { Abstrait(); }
  void EcrireValeur(TConteneurParametre&, IFormatter&, TypeClasseFormatSerialisation, bool) override { Abstrait(); }
  void LireValeur(TConteneurParametre&, IFormatter&, TypeClasseFormatSerialisation, bool) override { Abstrait(); }
  int32_t GetTaille() override { Abstrait(); }

protected:
  [[noreturn]] void Abstrait() const;
};

// Raw bytes: TailleUtile travel, Taille (rounded up) lie in the frame.
class TSerialisateurParametreRaw : public TAvecInterfaces<TSerialisateurParametre, IFSSerialisationGeneriqueV1> {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)
  explicit TSerialisateurParametreRaw(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  // An alignment of -1 means ATailleUtile.
  TSerialisateurParametreRaw(int32_t ATailleUtile, int32_t AAlignement);
  static int32_t ArrondiTaille(int32_t ATaille);

  int32_t TailleUtile() const { return FTailleUtile; }
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override { return FTaille; }
  int32_t GetAlignement() override { return FAlignement; }
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  int32_t FTailleUtile = 0;
  int32_t FTaille = 0;
  int32_t FAlignement = 0;
};

class TSerialisateurParametreFlottant : public TSerialisateurParametreRaw {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreFlottant, TSerialisateurParametreRaw)
  using TSerialisateurParametreRaw::TSerialisateurParametreRaw;
  bool EstFlottant() override { return true; }
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)
  using TSerialisateurParametre::TSerialisateurParametre;
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override { return sizeof(std::string); }
  bool EstTypeGere() override { return true; }
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
};

// An interface reference (TRef<I>: one counted pointer) for the interface Guid.
class TSerialisateurParametreInterface : public TAvecInterfaces<TSerialisateurParametre, ISerialisateurParametreInterface> {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)
  explicit TSerialisateurParametreInterface(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  explicit TSerialisateurParametreInterface(const TGUID& AGuid) : TAvecInterfaces(true), FGuid(AGuid) {}

  TGUID GetGuid() override { return FGuid; }
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override { return 8; }
  bool EstTypeGere() override { return true; }
  bool EstCompatible(ISerialisateurParametre* AAutre) override;
  void DetruireValeur(void* AAdresse) override { RazValeur(AAdresse, true); }
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  TGUID FGuid;
};

// An object (TObjet*); with ASurPlace only its content travels, into the receiver's instance.
class TSerialisateurParametreObject : public TSerialisateurParametre {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)
  using TSerialisateurParametre::TSerialisateurParametre;
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override { return 8; }
};

}  // namespace qv
