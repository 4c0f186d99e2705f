#include "core/serialisation/SerialisateurParametre.h"

#include <cstdlib>
#include <cstring>

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TSerialisateurParametre, TSerialisateurParametreRaw, TSerialisateurParametreFlottant,
                                  TSerialisateurParametreString, TSerialisateurParametreInterface,
                                  TSerialisateurParametreObject);

TConteneurParametre::TConteneurParametre(std::string ANom, size_t ATaille, size_t AAlignement)
    : FNom(std::move(ANom)), FAlignement(AAlignement < 8 ? 8 : AAlignement) {
  const size_t LTaille = (ATaille + FAlignement - 1) / FAlignement * FAlignement;
  FStockage = std::aligned_alloc(FAlignement, LTaille ? LTaille : FAlignement);
  if (!FStockage) throw std::bad_alloc();
  std::memset(FStockage, 0, LTaille ? LTaille : FAlignement);
  FAdresseValeur = FStockage;
}

TConteneurParametre::~TConteneurParametre() { std::free(FStockage); }

void TSerialisateurParametre::Abstrait() const { throw Exception(Formater("Méthode abstraite appelée sur %s", {ClassName()})); }

TConteneurParametre* TSerialisateurParametre::CreerConteneur(const std::string& ANom) {
  auto L = std::make_unique<TConteneurParametre>(ANom, static_cast<size_t>(GetTaille()), static_cast<size_t>(GetAlignement()));
  ConstruireValeur(L->AdresseValeur());
  return L.release();
}

void TSerialisateurParametre::LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) {
  if (!AConteneur) return;
  RazValeur(AConteneur->AdresseValeur(), AFinaliser);
  DetruireValeur(AConteneur->AdresseValeur());
  delete AConteneur;
}

bool TSerialisateurParametre::EstCompatible(ISerialisateurParametre* AAutre) {
  return AAutre && AAutre->GetTaille() == GetTaille() && AAutre->GetAlignement() == GetAlignement();
}

void TSerialisateurParametre::ConstruireValeur(void* AAdresse) { std::memset(AAdresse, 0, static_cast<size_t>(GetTaille())); }

void TSerialisateurParametre::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.EcrireDebutElement("Classe");
  AFormateur.EcrireString(ClassName());
  AFormateur.EcrireFinElement();
}

namespace {
void ElementEntier(IFormatter& AFormateur, const char* ANom, int32_t AValeur) {
  AFormateur.EcrireDebutElement(ANom);
  AFormateur.EcrireEntier(AValeur);
  AFormateur.EcrireFinElement();
}
}  // namespace

// ---- Raw

TSerialisateurParametreRaw::TSerialisateurParametreRaw(int32_t ATailleUtile, int32_t AAlignement)
    : TAvecInterfaces(true), FTailleUtile(ATailleUtile), FTaille(ArrondiTaille(ATailleUtile)), FAlignement(AAlignement == -1 ? ATailleUtile : AAlignement) {}

int32_t TSerialisateurParametreRaw::ArrondiTaille(int32_t ATaille) {
  if (ATaille >= 8) return ATaille;
  int32_t L = 1;
  while (L < ATaille) L *= 2;
  return L;
}

void TSerialisateurParametreRaw::CopierValeur(const void* ASource, void* ADestination, bool) {
  std::memmove(ADestination, ASource, static_cast<size_t>(FTaille));
}
void TSerialisateurParametreRaw::RazValeur(void* AAdresse, bool) { std::memset(AAdresse, 0, static_cast<size_t>(FTaille)); }
void TSerialisateurParametreRaw::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation,
                                              bool) {
  AFormateur.EcrireBuffer(AConteneur.AdresseValeur(), FTailleUtile);
}
void TSerialisateurParametreRaw::LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation,
                                            bool) {
  auto* L = static_cast<uint8_t*>(AConteneur.AdresseValeur());
  AFormateur.LireBuffer(L, FTailleUtile);
  std::memset(L + FTailleUtile, 0, static_cast<size_t>(FTaille - FTailleUtile));
}

namespace {
// A size read from outside: a raw value is never larger than this.
constexpr int32_t KTailleRawMax = 1 << 20;
int32_t TailleLue(int32_t ATaille) {
  if (ATaille < 0 || ATaille > KTailleRawMax) throw EReadError("Erreur de lecture du flux");
  return ATaille;
}
}  // namespace

void TSerialisateurParametreRaw::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.EcrireEntier(FTailleUtile);
  AFormateur.EcrireEntier(FAlignement);
}
void TSerialisateurParametreRaw::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  FTailleUtile = TailleLue(AFormateur.LireEntier());
  FAlignement = TailleLue(AFormateur.LireEntier());
  FTaille = ArrondiTaille(FTailleUtile);
}
void TSerialisateurParametreRaw::SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.EcrireEntier(FTailleUtile);
}
void TSerialisateurParametreRaw::DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  FTailleUtile = TailleLue(AFormateur.LireEntier());
  FTaille = FAlignement = ArrondiTaille(FTailleUtile);
}
void TSerialisateurParametreRaw::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::Decrire(AFormateur, AFormat);
  ElementEntier(AFormateur, "TailleUtile", FTailleUtile);
  ElementEntier(AFormateur, "Taille", FTaille);
  ElementEntier(AFormateur, "Alignement", FAlignement);
}

// ---- String

void TSerialisateurParametreString::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<std::string*>(ADestination) = *static_cast<const std::string*>(ASource);
}
void TSerialisateurParametreString::RazValeur(void* AAdresse, bool) { static_cast<std::string*>(AAdresse)->clear(); }
void TSerialisateurParametreString::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                 TypeClasseFormatSerialisation, bool) {
  AFormateur.EcrireString(*static_cast<const std::string*>(AConteneur.AdresseValeur()));
}
void TSerialisateurParametreString::LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation,
                                               bool) {
  *static_cast<std::string*>(AConteneur.AdresseValeur()) = AFormateur.LireString();
}
void TSerialisateurParametreString::ConstruireValeur(void* AAdresse) { new (AAdresse) std::string(); }
void TSerialisateurParametreString::DetruireValeur(void* AAdresse) {
  using std::string;
  static_cast<string*>(AAdresse)->~string();
}

// ---- Interface: the slot holds one counted IInterface-compatible pointer.

namespace {
IInterface*& Pointeur(void* AAdresse) { return *static_cast<IInterface**>(AAdresse); }
}  // namespace

void TSerialisateurParametreInterface::CopierValeur(const void* ASource, void* ADestination, bool) {
  IInterface* LSource = *static_cast<IInterface* const*>(ASource);
  if (LSource) LSource->_AddRef();
  IInterface* LAncien = std::exchange(Pointeur(ADestination), LSource);
  if (LAncien) LAncien->_Release();
}
void TSerialisateurParametreInterface::RazValeur(void* AAdresse, bool) {
  if (IInterface* LAncien = std::exchange(Pointeur(AAdresse), nullptr)) LAncien->_Release();
}
void TSerialisateurParametreInterface::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                    TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  IInterface* L = Pointeur(AConteneur.AdresseValeur());
  if (!ASurPlace) return AFormateur.EcrireInterface(L, AFormat);
  if (L) AFormat->Serialiser(L, AFormateur);
}
void TSerialisateurParametreInterface::LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                  TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  void* LAdresse = AConteneur.AdresseValeur();
  if (ASurPlace) {
    if (IInterface* L = Pointeur(LAdresse)) AFormat->Deserialiser(L, AFormateur);
    return;
  }
  TRef<IInterface> LObjet = AFormateur.LireInterface(AFormat);
  void* LInterface = nullptr;
  // An object that no count owns cannot be held by a reference: as one without the interface.
  const bool LCompte = LObjet && !Interroger<IObjetNonCompte>(LObjet);
  if (LCompte && LObjet->QueryInterface(FGuid, &LInterface) != S_OK) LInterface = nullptr;
  RazValeur(LAdresse, true);
  Pointeur(LAdresse) = static_cast<IInterface*>(LInterface);
  // From here the parameter's reference alone keeps the object, whatever its class's rule.
  AbandonnerObjetLu(std::move(LObjet));
}
bool TSerialisateurParametreInterface::EstCompatible(ISerialisateurParametre* AAutre) {
  if (!TSerialisateurParametre::EstCompatible(AAutre)) return false;
  TRef<ISerialisateurParametreInterface> L = Interroger<ISerialisateurParametreInterface>(AAutre);
  return L && L->GetGuid() == FGuid;
}
void TSerialisateurParametreInterface::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) { AFormateur.EcrireGuid(FGuid); }
void TSerialisateurParametreInterface::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) { FGuid = AFormateur.LireGuid(); }
void TSerialisateurParametreInterface::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::Decrire(AFormateur, AFormat);
  AFormateur.EcrireDebutElement("Guid");
  AFormateur.EcrireGuid(FGuid);
  AFormateur.EcrireFinElement();
}

// ---- Object

namespace {
TObjet*& Objet(void* AAdresse) { return *static_cast<TObjet**>(AAdresse); }

// The end of a call frees its objects from a destructor, where refusing is not an option:
// one that the service still references goes with its last reference.
void LibererObjetParametre(TObjet* AObjet) {
  if (auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(AObjet))
    LInterfacable->LibererDesQuePossible();
  else
    TObjet::Liberer(AObjet);
}
}  // namespace

void TSerialisateurParametreObject::CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) {
  TObjet* LSource = *static_cast<TObjet* const*>(ASource);
  if (LSource == Objet(ADestination)) return;
  if (AFinaliser) LibererObjetParametre(Objet(ADestination));
  Objet(ADestination) = LSource;
}
void TSerialisateurParametreObject::RazValeur(void* AAdresse, bool AFinaliser) {
  if (AFinaliser) LibererObjetParametre(Objet(AAdresse));
  Objet(AAdresse) = nullptr;
}
void TSerialisateurParametreObject::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                 TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  TObjet* L = Objet(AConteneur.AdresseValeur());
  if (!ASurPlace) return AFormateur.EcrireObjet(L, AFormat);
  if (auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(L)) AFormat->Serialiser(LInterfacable->EnInterface(), AFormateur);
}
void TSerialisateurParametreObject::LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                               TypeClasseFormatSerialisation AFormat, bool ASurPlace) {
  TObjet*& L = Objet(AConteneur.AdresseValeur());
  if (ASurPlace) {
    if (auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(L)) AFormat->Deserialiser(LInterfacable->EnInterface(), AFormateur);
    return;
  }
  L = AFormateur.LireObjet(AFormat);
}

}  // namespace qv
