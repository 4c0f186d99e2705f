#include "core/serialisation/Parametre.h"

#include "core/base/Exceptions.h"

namespace qv {
namespace {

// Hung on a parameter class's meta-information: the meta-information of its value type.
class TAvecMetaInfoTypeDonnee : public TAvecInterfaces<TObjetInterfacable, IAvecMetaInfoTypeDonnee> {
public:
  explicit TAvecMetaInfoTypeDonnee(TRef<IMetaInfo> ATypeDonnee) : TAvecInterfaces(true), FTypeDonnee(std::move(ATypeDonnee)) {}
  ~TAvecMetaInfoTypeDonnee() override;
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() override { return FTypeDonnee; }
  void SetMetaInfoTypeDonnee(TRef<IMetaInfo> AMetaInfo) override { FTypeDonnee = std::move(AMetaInfo); }

private:
  TRef<IMetaInfo> FTypeDonnee;
};

// Hung on a value type's meta-information: the first parameter class of that type. The
// reference holds no count (the class's meta-information holds the type's).
class TAvecClasseParametre : public TAvecInterfaces<TObjetInterfacable, IAvecClasseParametre> {
public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AClasse) : TAvecInterfaces(true), FClasse(AClasse) {}
  ~TAvecClasseParametre() override { FClasse = nullptr; }
  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FClasse; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) override { FClasse = AMetaInfo; }
  void AutreClasseParametre(TClasse) override {}

private:
  IMetaInfoClasse* FClasse;
};

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  // The class meta-information that owned this extension goes: its type must not keep
  // pointing to it.
  TRef<IAvecClasseParametre> LLien = Interroger<IAvecClasseParametre>(FTypeDonnee);
  const TRef<IInterface> LProprietaire = GetControleur();
  if (LLien && LLien->GetMetaInfoClasseParametre() &&
      Interroger<IInterface>(LLien->GetMetaInfoClasseParametre()) == LProprietaire)
    LLien->SetMetaInfoClasseParametre(nullptr);
}

}  // namespace

void LeverConversionInterface() { throw Exception("Interface non supportée"); }

TCustomParametre::TCustomParametre(bool) : TAvecInterfaces(true) {}

void TCustomParametre::LierAuTypeDonnee(IMetaInfoClasse& AMetaInfo, TRef<IMetaInfo> ATypeDonnee) {
  if (Interroger<IAvecMetaInfoTypeDonnee>(&AMetaInfo)) return;
  AjouterExtensionNeuve(AMetaInfo, IAvecMetaInfoTypeDonnee::IID, Creer<TAvecMetaInfoTypeDonnee>(ATypeDonnee));
  if (TRef<IAvecClasseParametre> LLien = Interroger<IAvecClasseParametre>(ATypeDonnee))
    LLien->AutreClasseParametre(AMetaInfo.GetClasse());
  else
    AjouterExtensionNeuve(*ATypeDonnee, IAvecClasseParametre::IID, Creer<TAvecClasseParametre>(&AMetaInfo));
}

void TCustomParametre::Copier(ICustomParametre* ASource) {
  SetNom(ASource->GetNom());
  SetLibererValeur(ASource->GetLibererValeur());
  CopierValeur(ASource);
}

void TCustomParametre::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur.EcrireString(FNom);
  AFormateur.EcrireBoolean(FLibererValeur);
  SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  FNom = AFormateur.LireString();
  FLibererValeur = AFormateur.LireBoolean();
  DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur.EcrireDebutElement("Nom");
  AFormateur.EcrireString(FNom);
  AFormateur.EcrireFinElement();
  AFormateur.EcrireDebutElement("LibererValeur");
  AFormateur.EcrireBoolean(FLibererValeur);
  AFormateur.EcrireFinElement();
  AFormateur.EcrireDebutElement("Valeur");
  SerialiserValeur(AFormateur, AFormat);
  AFormateur.EcrireFinElement();
}

namespace {
template <class TParam, class I>
TRef<I> Nouveau(const typename TParam::T& AValeur, const std::string& ANom) {
  TRef<I> L = InterfaceDe<I>(Creer<TParam>());
  L->SetValeur(AValeur);
  L->SetNom(ANom);
  return L;
}
}  // namespace

TRef<IParametreBooleen> CreerParametreBooleen(bool AValeur, const std::string& ANom) {
  return Nouveau<TParametreBooleen, IParametreBooleen>(AValeur, ANom);
}
TRef<IParametreBytes> CreerParametreBytes(const TypeOctets& AValeur, const std::string& ANom) {
  return Nouveau<TParametreBytes, IParametreBytes>(AValeur, ANom);
}
TRef<IParametreCardinal> CreerParametreCardinal(uint32_t AValeur, const std::string& ANom) {
  return Nouveau<TParametreCardinal, IParametreCardinal>(AValeur, ANom);
}
TRef<IParametreDateTime> CreerParametreDateTime(double AValeur, const std::string& ANom) {
  return Nouveau<TParametreDateTime, IParametreDateTime>(AValeur, ANom);
}
TRef<IParametreDouble> CreerParametreDouble(double AValeur, const std::string& ANom) {
  return Nouveau<TParametreDouble, IParametreDouble>(AValeur, ANom);
}
TRef<IParametreInt64> CreerParametreInt64(int64_t AValeur, const std::string& ANom) {
  return Nouveau<TParametreInt64, IParametreInt64>(AValeur, ANom);
}
TRef<IParametreInteger> CreerParametreInteger(int32_t AValeur, const std::string& ANom) {
  return Nouveau<TParametreInteger, IParametreInteger>(AValeur, ANom);
}
TRef<IParametreIntegerDynArray> CreerParametreIntegerDynArray(const std::vector<int32_t>& AValeur, const std::string& ANom) {
  return Nouveau<TParametreIntegerDynArray, IParametreIntegerDynArray>(AValeur, ANom);
}
TRef<IParametreString> CreerParametreString(const std::string& AValeur, const std::string& ANom) {
  return Nouveau<TParametreString, IParametreString>(AValeur, ANom);
}

// At start: each parameter class with its link to its type, then the interfaces.
QV_DECLARER_CLASSES_SERIALISABLES(TParametreBooleen, TParametreByte, TParametreBytes, TParametreCardinal,
                                  TParametreDateTime, TParametreDouble, TParametreInt64, TParametreInteger,
                                  TParametreIntegerDynArray, TParametreObject, TParametreString);
QV_DECLARER_META_INFO_INTERFACE(IAvecMetaInfoTypeDonnee);
QV_DECLARER_META_INFO_INTERFACE(IAvecClasseParametre);
QV_DECLARER_META_INFO_INTERFACE(IParametreBooleen);
QV_DECLARER_META_INFO_INTERFACE(IParametreByte);
QV_DECLARER_META_INFO_INTERFACE(IParametreBytes);
QV_DECLARER_META_INFO_INTERFACE(IParametreCardinal);
QV_DECLARER_META_INFO_INTERFACE(IParametreDateTime);
QV_DECLARER_META_INFO_INTERFACE(IParametreDouble);
QV_DECLARER_META_INFO_INTERFACE(IParametreInt64);
QV_DECLARER_META_INFO_INTERFACE(IParametreInteger);
QV_DECLARER_META_INFO_INTERFACE(IParametreIntegerDynArray);
QV_DECLARER_META_INFO_INTERFACE(IParametreObject);
QV_DECLARER_META_INFO_INTERFACE(IParametreString);

}  // namespace qv
