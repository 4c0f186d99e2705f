// Descriptions of invocable services: the service (GUID, name, options), its methods in
// slot order and each parameter with its serialiser and its place in the call frame, so
// that both ends of a remote call move parameters without code written per method. The
// layout numbers (TaillePile, offsets, MasqueSse) follow the x64 rules as data; the
// descriptions travel in three forms and have a trace form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/serialisation/SerialisateurParametre.h"

namespace qv {

QV_ENUMERATION(TypeModeParametre, mpEntrant, mpSortant, mpParReference, mpRegles32En64)
using TypeModesParametre = TEnsemble<TypeModeParametre, mpRegles32En64>;

class TInfoParametreServiceInvocable
    : public TAvecInterfaces<TObjetInterfacable, IFSTout, IFSSerialisationGeneriqueV1, IFSSerialisationGeneriqueV1SousParametre,
                             IFSPourTrace> {
  QV_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable)
  TInfoParametreServiceInvocable() : TAvecInterfaces(false) {}

  std::string Nom;
  int32_t Offset = 0;
  TypeModesParametre ModesAPriori;
  TypeModesParametre Modes;
  TRef<ISerialisateurParametre> Serialisateur;
  bool NePasLibererLaValeur = false;
  bool PlusieursParametres = false;

  // Refuses a replacement whose EstCompatible with the current one is False.
  void DefinirSerialisateur(TRef<ISerialisateurParametre> ASerialisateur);
  void* GetAdresseValeur(void* AFrame) const;
  void SetAdresseValeur(void* AFrame, void* AAdresse) const;
  bool EstEntreeSortieParValeur() const { return Modes == TypeModesParametre{mpEntrant, mpSortant}; }
  TConteneurParametre* CreerConteneur() const { return Serialisateur->CreerConteneur(Nom); }
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) const {
    Serialisateur->CopierValeur(ASource, ADestination, AFinaliser && !NePasLibererLaValeur);
  }
  void RazValeur(void* AAdresse, bool AFinaliser) const { Serialisateur->RazValeur(AAdresse, AFinaliser && !NePasLibererLaValeur); }
  void LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) const {
    Serialisateur->LibererConteneur(AConteneur, AFinaliser && !NePasLibererLaValeur);
  }
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, bool ASurPlace) const {
    Serialisateur->EcrireValeur(AConteneur, AFormateur, AFormat, ASurPlace);
  }
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, bool ASurPlace) const {
    Serialisateur->LireValeur(AConteneur, AFormateur, AFormat, ASurPlace);
  }
  int32_t GetTaille() const { return Serialisateur->GetTaille(); }
  int32_t GetAlignement() const { return Serialisateur->GetAlignement(); }
  bool EstTypeGere() const { return Serialisateur->EstTypeGere(); }
  int32_t NombreEmplacements() const { return Serialisateur->NombreEmplacements(); }
  bool EstFlottantParValeur() const { return !Modes.Contient(mpParReference) && Serialisateur->EstFlottant(); }
  int32_t TailleAlignee() const { return (GetTaille() + 7) / 8 * 8; }

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserSousParametre(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserSousParametre(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override { DeserialiserGeneriqueV1(AFormateur, AFormat); }
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  void EcrireV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, int32_t AOffset);
  void LireSerialisateurEtDrapeaux(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat);
};

using TypeCheminParametre = std::vector<int32_t>;

// The parameters of a method, or the fields or elements of a serialiser; owns its items.
class TypeListeInfoParametresServiceInvocable {
public:
  TypeListeInfoParametresServiceInvocable() = default;
  ~TypeListeInfoParametresServiceInvocable() { Vider(); }
  TypeListeInfoParametresServiceInvocable(const TypeListeInfoParametresServiceInvocable&) = delete;
  TypeListeInfoParametresServiceInvocable& operator=(const TypeListeInfoParametresServiceInvocable&) = delete;

  size_t Nombre() const { return FInfoParametres.size(); }
  TInfoParametreServiceInvocable& operator[](size_t AIndice) const { return *FInfoParametres.at(AIndice); }
  // Appends ANombre new descriptions; the index of the first.
  int32_t CreerInfoParametres(int32_t ANombre);
  void Vider();
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat);
  void SerialiserPourTrace(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;
  // "AListe.Elements.@Indice" -> index path; -1 for a name not found.
  TypeCheminParametre GetCheminParametre(const std::string& AStrChemin) const;
  std::vector<TInfoParametreServiceInvocable*> GetTabInfoParametresTraverses(const TypeCheminParametre& AChemin) const;

private:
  std::vector<TInfoParametreServiceInvocable*> FInfoParametres;
};

// Serialisers of records and arrays have parameters of their own (fields, elements).
struct ISerialisateurAvecSousParametres : IInterface {
  QV_INTERFACE("{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}");
  virtual TypeListeInfoParametresServiceInvocable& GetSousParametres() = 0;
};

struct TypeInfoCouplageParametresServiceInvocable {
  TypeCheminParametre CheminParamUtilisateur;
  TypeCheminParametre CheminParamUtilise;

  void SerialiserTout(IFormatter& AFormateur) const;
  void DeserialiserTout(IFormatter& AFormateur);
  void SerialiserPourTrace(IFormatter& AFormateur) const;
  // AConteneurs: one per parameter of the call, in parameter order.
  void CouplerConteneurs(const std::vector<TConteneurParametre*>& AConteneurs) const;
};
using TypeInfoCouplagesParametresServiceInvocable = std::vector<TypeInfoCouplageParametresServiceInvocable>;

class TInfoMethodeServiceInvocable : public TAvecInterfaces<TObjetInterfacable, IFSTout, IFSSerialisationGeneriqueV1, IFSPourTrace> {
  QV_CLASSE(TInfoMethodeServiceInvocable, TObjetInterfacable)
  TInfoMethodeServiceInvocable() : TAvecInterfaces(false) {}

  std::string Nom;
  int32_t TaillePile = 0;
  bool AvecValeurRetour = false;
  uint32_t AutorisationsSpeciales = 0;
  int32_t OffsetInterface = 0;
  uint8_t MasqueSse = 0;
  TypeListeInfoParametresServiceInvocable Parametres;
  TypeInfoCouplagesParametresServiceInvocable InfoCouplages;

  int32_t GetNombreParametres() const { return static_cast<int32_t>(Parametres.Nombre()); }
  TInfoParametreServiceInvocable& GetParametre(int32_t AIndice) const { return Parametres[static_cast<size_t>(AIndice)]; }
  bool ResultatParRegistre() const;
  void CalculerDisposition();
  TInfoParametreServiceInvocable& GetInfoParametre(const TypeCheminParametre& AChemin) const;
  void DefinirSerialisateurParametre(const TypeCheminParametre& AChemin, TRef<ISerialisateurParametre> ASerialisateur);
  void CouplerParametres(const std::string& ACheminUtilisateur, const std::string& ACheminUtilise);

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

struct IInfoServiceInvocable : IInterface {
  QV_INTERFACE("{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
  virtual TGUID GetGuidService() = 0;
  virtual TInfoMethodeServiceInvocable& GetMethode(int32_t AIndice) = 0;
  virtual TInfoMethodeServiceInvocable* ChercherMethode(const std::string& ANom) = 0;
  virtual int32_t GetNombreMethodes() = 0;
  virtual std::string GetNomService() = 0;
  virtual uint32_t GetAutorisationsSpeciales() = 0;
  virtual void SetAutorisationsSpeciales(uint32_t AValeur) = 0;
  virtual bool SansParametreSortant(bool AStrict) = 0;
};

struct IAvecInfoServiceInvocable : IInterface {
  QV_INTERFACE("{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}");
  virtual TRef<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

class TInfoServiceInvocable
    : public TAvecInterfaces<TObjetInterfacable, IInfoServiceInvocable, IFSTout, IFSSerialisationGeneriqueV1, IFSPourTrace> {
  QV_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
  TInfoServiceInvocable() : TAvecInterfaces(true) {}
  ~TInfoServiceInvocable() override { SetNombreMethodes(0); }

  TGUID GuidService;
  std::string NomService;
  uint32_t AutorisationsSpeciales = 0;

  void SetNombreMethodes(int32_t ANombre);
  TGUID GetGuidService() override { return GuidService; }
  TInfoMethodeServiceInvocable& GetMethode(int32_t AIndice) override { return *FMethodes[static_cast<size_t>(AIndice)]; }
  TInfoMethodeServiceInvocable* ChercherMethode(const std::string& ANom) override;
  int32_t GetNombreMethodes() override { return static_cast<int32_t>(FMethodes.size()); }
  std::string GetNomService() override { return NomService; }
  uint32_t GetAutorisationsSpeciales() override { return AutorisationsSpeciales; }
  void SetAutorisationsSpeciales(uint32_t AValeur) override { AutorisationsSpeciales = AValeur; }
  bool SansParametreSortant(bool AStrict) override;

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  void LireMethodes(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat);
  std::vector<TInfoMethodeServiceInvocable*> FMethodes;
};

// The options a call of method AIndiceMethode is served with. Outside the mask 0x181090 the
// caller's options must equal the service's or-ed with the method's; the bits that relax
// checks (0x10, 0x80, 0x100000) must equal the description's too: they are never taken
// from the caller. The other bits of the mask are the caller's message flags.
uint32_t OptionsAppelServi(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, uint32_t AOptionsAppel);

}  // namespace qv
