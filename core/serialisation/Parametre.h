// Typed parameters: a named value of one elementary type as a serialisable,
// reference-counted object. They travel as objects, fill the dictionaries of named
// parameters of modification commands and record which property of a parameter set changed.
// Each parameter class is linked, through its meta-information, to its value type's.
#pragma once

#include <string>

#include "core/serialisation/MethodesValeurs.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

struct ICustomParametre : IInterface {
  QV_INTERFACE("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
  virtual std::string GetNom() = 0;
  virtual void SetNom(const std::string& ANom) = 0;
  virtual bool GetLibererValeur() = 0;
  virtual void SetLibererValeur(bool AValeur) = 0;
  // Raises when ASource holds another type of value (after the name and flag are copied).
  virtual void Copier(ICustomParametre* ASource) = 0;
};

struct IAvecMetaInfoTypeDonnee : IInterface {
  QV_INTERFACE("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(TRef<IMetaInfo> AMetaInfo) = 0;
};

struct IAvecClasseParametre : IInterface {
  QV_INTERFACE("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
  // Told of another parameter class of the same type: the first one linked stays.
  virtual void AutreClasseParametre(TClasse AClasse) = 0;
};

class TCustomParametre : public TAvecInterfaces<TObjetSerialisable, IFSPourTrace, IFSElements, ICustomParametre> {
  QV_CLASSE_SERIALISABLE(TCustomParametre, TObjetSerialisable)
  // A parameter is always governed by its references, whatever the flag.
  explicit TCustomParametre(bool AAutoLiberation = true);

  std::string GetNom() override { return FNom; }
  void SetNom(const std::string& ANom) override { FNom = ANom; }
  bool GetLibererValeur() override { return FLibererValeur; }
  void SetLibererValeur(bool AValeur) override { FLibererValeur = AValeur; }
  void Copier(ICustomParametre* ASource) override;

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserElements(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override {
    SerialiserValeur(AFormateur, AFormat);
  }
  void DeserialiserElements(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override {
    DeserialiserValeur(AFormateur, AFormat);
  }

  virtual void SerialiserValeur(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;

  // Links the class's meta-information and its value type's, each way, once.
  template <class T>
  static void CompleterMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
    if constexpr (requires { typename T::Methodes; }) LierAuTypeDonnee(AMetaInfo, T::Methodes::DeclarerMetaInfo());
  }

protected:
  // The value copied from a source of the same class.
  virtual void CopierValeur(ICustomParametre* ASource) = 0;

private:
  static void LierAuTypeDonnee(IMetaInfoClasse& AMetaInfo, TRef<IMetaInfo> ATypeDonnee);

  std::string FNom;
  bool FLibererValeur = false;
};

// The parameter of one value type: its interface I adds GetValeur / SetValeur.
template <class TSoi, class M, class I>
class TParametre : public TAvecInterfaces<TCustomParametre, I> {
public:
  using Methodes = M;
  using T = typename M::Type;
  using TAvecInterfaces<TCustomParametre, I>::TAvecInterfaces;
  ~TParametre() override { M::Vider(FValeur, this->GetLibererValeur()); }

  T GetValeur() override { return FValeur; }
  void SetValeur(const T& AValeur) override {
    M::Vider(FValeur, this->GetLibererValeur());
    FValeur = AValeur;
  }
  void SerialiserValeur(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override {
    M::Serialiser(FValeur, AFormateur, AFormat);
  }
  void DeserialiserValeur(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override {
    FValeur = M::Deserialiser(AFormateur, AFormat);
  }

  // The ICustomParametre branch of I is the base's.
  std::string GetNom() override { return TCustomParametre::GetNom(); }
  void SetNom(const std::string& ANom) override { TCustomParametre::SetNom(ANom); }
  bool GetLibererValeur() override { return TCustomParametre::GetLibererValeur(); }
  void SetLibererValeur(bool AValeur) override { TCustomParametre::SetLibererValeur(AValeur); }
  void Copier(ICustomParametre* ASource) override { TCustomParametre::Copier(ASource); }

protected:
  void CopierValeur(ICustomParametre* ASource) override;

private:
  T FValeur{};
};

void LeverConversionInterface();

template <class TSoi, class M, class I>
void TParametre<TSoi, M, I>::CopierValeur(ICustomParametre* ASource) {
  TRef<I> LSource = Interroger<I>(ASource);
  if (!LSource) LeverConversionInterface();
  const T LValeur = LSource->GetValeur();
  if constexpr (std::is_same_v<T, TObjet*>) {
    // One object between two parameters: only one of them may own it.
    if (LValeur == FValeur) return;
    M::Vider(FValeur, this->GetLibererValeur());
    FValeur = LValeur;
    if (this->GetLibererValeur()) LSource->SetLibererValeur(false);
  } else {
    SetValeur(LValeur);
  }
}

#define QV_PARAMETRE(NOM, INTERFACE, GUID, METHODES)                                         \
  struct INTERFACE : ICustomParametre {                                                       \
    QV_INTERFACE(GUID);                                                                       \
    virtual METHODES::Type GetValeur() = 0;                                                   \
    virtual void SetValeur(const METHODES::Type& AValeur) = 0;                                \
  };                                                                                          \
  class NOM : public TParametre<NOM, METHODES, INTERFACE> {                                   \
    QV_CLASSE_SERIALISABLE(NOM, TCustomParametre)                                             \
    using TParametre::TParametre;                                                             \
  }

QV_PARAMETRE(TParametreBooleen, IParametreBooleen, "{BB724B66-4DB2-412F-97E0-C83D40888493}", TMethodesBooleen);
QV_PARAMETRE(TParametreByte, IParametreByte, "{E4119604-CC4E-43F0-B233-9416EAFD138F}", TMethodesByte);
QV_PARAMETRE(TParametreBytes, IParametreBytes, "{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}", TMethodesBytes);
QV_PARAMETRE(TParametreCardinal, IParametreCardinal, "{3876637E-0BD0-4A5F-89D1-E4C5525CB419}", TMethodesCardinal);
QV_PARAMETRE(TParametreDateTime, IParametreDateTime, "{4BE75FF8-C12C-42F6-83D8-71A45509477F}", TMethodesDateTime);
QV_PARAMETRE(TParametreDouble, IParametreDouble, "{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}", TMethodesDouble);
QV_PARAMETRE(TParametreInt64, IParametreInt64, "{5B2A8738-BB69-4192-A5CF-2179D99F5F71}", TMethodesInt64);
QV_PARAMETRE(TParametreInteger, IParametreInteger, "{F90C7656-A512-40A2-928E-3ECD57D22DBF}", TMethodesInteger);
QV_PARAMETRE(TParametreIntegerDynArray, IParametreIntegerDynArray, "{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}",
             TMethodesIntegerDynArray);
QV_PARAMETRE(TParametreObject, IParametreObject, "{0EFE5CD3-C97E-4E1B-B966-5FC10B683F84}", TMethodesObject);
QV_PARAMETRE(TParametreString, IParametreString, "{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}", TMethodesString);
#undef QV_PARAMETRE

// New self-freeing parameters with their value and name; they do not own their value.
TRef<IParametreBooleen> CreerParametreBooleen(bool AValeur, const std::string& ANom);
TRef<IParametreBytes> CreerParametreBytes(const TypeOctets& AValeur, const std::string& ANom);
TRef<IParametreCardinal> CreerParametreCardinal(uint32_t AValeur, const std::string& ANom);
TRef<IParametreDateTime> CreerParametreDateTime(double AValeur, const std::string& ANom);
TRef<IParametreDouble> CreerParametreDouble(double AValeur, const std::string& ANom);
TRef<IParametreInt64> CreerParametreInt64(int64_t AValeur, const std::string& ANom);
TRef<IParametreInteger> CreerParametreInteger(int32_t AValeur, const std::string& ANom);
TRef<IParametreIntegerDynArray> CreerParametreIntegerDynArray(const std::vector<int32_t>& AValeur, const std::string& ANom);
TRef<IParametreString> CreerParametreString(const std::string& AValeur, const std::string& ANom);

}  // namespace qv
