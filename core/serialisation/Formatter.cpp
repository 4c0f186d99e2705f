#include "core/serialisation/Formatter.h"

#include <cstring>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {
namespace {

constexpr const char* KErreurEcriture = "Erreur d'écriture dans le flux";
constexpr const char* KErreurLecture = "Erreur de lecture du flux";

int64_t LireOrdinal(const void* AValeur, TypeStockageOrdinal AStockage) {
  switch (AStockage) {
    case otUByte: return *static_cast<const uint8_t*>(AValeur);
    case otUWord: return *static_cast<const uint16_t*>(AValeur);
    case otULong: return *static_cast<const uint32_t*>(AValeur);
    default: return 0;
  }
}

void StockerOrdinal(void* AValeur, TypeStockageOrdinal AStockage, int64_t AOrdinal) {
  switch (AStockage) {
    case otUByte: *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(AOrdinal); break;
    case otUWord: *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(AOrdinal); break;
    case otULong: *static_cast<uint32_t*>(AValeur) = static_cast<uint32_t>(AOrdinal); break;
    default: break;
  }
}

bool BitEnsemble(const void* AValeur, size_t ABit) {
  return (static_cast<const uint8_t*>(AValeur)[ABit / 8] >> (ABit % 8)) & 1;
}

}  // namespace

void LeverErreurLectureFlux() { throw EReadError(KErreurLecture); }

namespace {
thread_local int32_t GImbrication = 0;
// Far above the nesting of anything the system writes (a result tree, a serialiser of
// records of arrays), far below what exhausts a thread's stack.
constexpr int32_t KImbricationMax = 256;
}  // namespace

TGardeImbricationLecture::TGardeImbricationLecture() {
  if (GImbrication >= KImbricationMax) LeverErreurLectureFlux();
  ++GImbrication;
}
TGardeImbricationLecture::~TGardeImbricationLecture() { --GImbrication; }

void AbandonnerObjetLu(TRef<IInterface> AObjet) {
  if (!AObjet) return;
  if (IObjetNonCompte* LNonCompte = Interroger<IObjetNonCompte>(AObjet).Get()) {
    AObjet.Reset();
    LNonCompte->Detruire();
  } else if (auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(AObjet.Get())) {
    LInterfacable->LibererDesQuePossible();
  }
}

bool EnsembleAvecBitsParasites(const void* AValeur, const TInfoType& AType) {
  const int32_t LBase = AType.BaseEnsemble();
  const size_t LTaille = AType.TailleStockeeEnsemble();
  for (size_t B = 0; B < LTaille * 8; ++B) {
    const int64_t LOrdinal = LBase + static_cast<int64_t>(B);
    if ((LOrdinal < AType.Element->Minimum || LOrdinal > AType.Element->Maximum) && BitEnsemble(AValeur, B)) return true;
  }
  return false;
}

TCustomFormateur::TCustomFormateur(const TEncodage& AEncoding, TFlux* AFlux, bool AProprietaireFlux)
    : TAvecInterfaces(false),
      FMethodesParametrees(*this),
      FProprietaireFlux(AFlux ? AProprietaireFlux : true),
      FFlux(AFlux ? AFlux : Creer<TFluxMemoire>()),
      FEncoding(&AEncoding) {}

TCustomFormateur::~TCustomFormateur() {
  if (FProprietaireFlux) TObjet::Liberer(FFlux);
}

void TCustomFormateur::VerifierCompte(int64_t ACompte, int64_t AOctetsParElement) {
  if (ACompte < 0 || ACompte > FFlux->Restant() / std::max<int64_t>(AOctetsParElement, 1)) LeverErreurLectureFlux();
}

void TCustomFormateur::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  const std::string LTexte = AMetaInfo ? AMetaInfo->GetNom() : "NIL";
  EcrireDebutElement("NomMetaInfo");
  try {
    EcrireString(LTexte);
  } catch (...) {
    EcrireFinElement();
    throw;
  }
  EcrireFinElement();
}

TRef<IMetaInfo> TCustomFormateur::LireMetaInfo() {
  LireDebutElement("NomMetaInfo");
  const std::string LTexte = LireString();
  LireFinElement();
  if (LTexte == "NIL") return nullptr;
  TRef<IMetaInfo> LMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(LTexte);
  if (!LMetaInfo)
    throw Exception(Formater("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.", {LTexte}));
  return LMetaInfo;
}

void TCustomFormateur::EcrireClasse(TClasse AClasse) {
  TVerrouMetaInfo LVerrou;
  EcrireMetaInfo(TSingletonMetaInfo::GetMetaInfoClasse(AClasse).Get());
}

TClasse TCustomFormateur::LireClasse() {
  TVerrouMetaInfo LVerrou;
  TRef<IMetaInfo> LMetaInfo = LireMetaInfo();
  if (!LMetaInfo) return nullptr;
  TRef<IMetaInfoClasse> LClasse = Interroger<IMetaInfoClasse>(LMetaInfo);
  if (!LClasse) throw Exception(Formater("Le type %s n'est pas une classe", {LMetaInfo->GetNom()}));
  return LClasse->GetClasse();
}

void TCustomFormateur::EcrireTableauEntiers(const std::vector<int32_t>& AValeur) {
  EcrireEntier(static_cast<int32_t>(AValeur.size()));
  for (int32_t V : AValeur) EcrireEntier(V);
}

std::vector<int32_t> TCustomFormateur::LireTableauEntiers() {
  const int32_t N = LireEntier();
  VerifierCompte(N, 0);
  std::vector<int32_t> L;
  for (int32_t I = 0; I < N; ++I) L.push_back(LireEntier());
  return L;
}

void TCustomFormateur::EcrireTableauCardinaux(const std::vector<uint32_t>& AValeur) {
  EcrireEntier(static_cast<int32_t>(AValeur.size()));
  for (uint32_t V : AValeur) EcrireCardinal(V);
}

std::vector<uint32_t> TCustomFormateur::LireTableauCardinaux() {
  const int32_t N = LireEntier();
  VerifierCompte(N, 0);
  std::vector<uint32_t> L;
  for (int32_t I = 0; I < N; ++I) L.push_back(LireCardinal());
  return L;
}

void TCustomFormateur::EcrireInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
  EcrireDebutElement("Objet");
  try {
    if (!AObjet) {
      EcrireMetaInfo(nullptr);
    } else {
      TRef<IAvecMetaInfoClasse> LAvecMetaInfo = Interroger<IAvecMetaInfoClasse>(AObjet);
      if (!LAvecMetaInfo) throw Exception("L'interface ne supporte pas IAvecMetaInfoClasse");
      {
        TVerrouMetaInfo LVerrou;
        EcrireMetaInfo(LAvecMetaInfo->GetMetaInfoClasse().Get());
      }
      AFormat->Serialiser(AObjet, *this);
    }
  } catch (...) {
    EcrireFinElement();
    throw;
  }
  EcrireFinElement();
}

void TCustomFormateur::EcrireObjet(TObjet* AObjet, TypeClasseFormatSerialisation AFormat) {
  if (!AObjet) return EcrireInterface(nullptr, AFormat);
  auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(AObjet);
  if (!LInterfacable) throw Exception(Formater("La classe %s n'implémente pas IInterface", {AObjet->ClassName()}));
  EcrireInterface(LInterfacable->EnInterface(), AFormat);
}

TRef<IInterface> TCustomFormateur::LireEtCreerObjet(TClasse AClasseAttendue) {
  TVerrouMetaInfo LVerrou;
  TRef<IMetaInfo> LMetaInfo = LireMetaInfo();
  if (!LMetaInfo) return nullptr;
  return InstancierSelonMetaInfo(*LMetaInfo, AClasseAttendue);
}

TRef<IInterface> InstancierSelonMetaInfo(IMetaInfo& AMetaInfo, TClasse AClasseAttendue) {
  if (AClasseAttendue) {
    TRef<IMetaInfoClasse> LClasse = Interroger<IMetaInfoClasse>(&AMetaInfo);
    if (!LClasse || !LClasse->GetClasse()->HeriteDe(*AClasseAttendue))
      throw EReadError(Formater("Le type %s n'est pas du genre attendu (%s)", {AMetaInfo.GetNom(), AClasseAttendue->Nom()}));
  }
  TRef<IInstanciateur> LInstanciateur = Interroger<IInstanciateur>(&AMetaInfo);
  if (!LInstanciateur)
    throw Exception(Formater("Pas d'instanciateur pour les méta-informations de nom %s", {AMetaInfo.GetNom()}));
  TRef<IInterface> LObjet = LInstanciateur->InstancierInterface();
  if (!LObjet) throw Exception("On ne sait desérialiser que des objets interfaçables");
  return LObjet;
}

TRef<IInterface> TCustomFormateur::LireInterface(TypeClasseFormatSerialisation AFormat, TClasse AClasseAttendue) {
  TGardeImbricationLecture LGarde;
  LireDebutElement("Objet");
  TRef<IInterface> LInterface = LireEtCreerObjet(AClasseAttendue);
  if (LInterface) {
    try {
      AFormat->Deserialiser(LInterface.Get(), *this);
    } catch (...) {
      AbandonnerObjetLu(std::move(LInterface));
      throw;
    }
  }
  LireFinElement();
  return LInterface;
}

TObjet* TCustomFormateur::LireObjet(TypeClasseFormatSerialisation AFormat, TClasse AClasseAttendue) {
  TRef<IInterface> LInterface = LireInterface(AFormat, AClasseAttendue);
  if (!LInterface) return nullptr;
  auto* LObjet = dynamic_cast<TObjetInterfacable*>(LInterface.Get());
  if (!LObjet) {
    AbandonnerObjetLu(std::move(LInterface));
    throw Exception("On ne sait desérialiser que des objets interfaçables");
  }
  // The caller owns the object and frees it once: a class that frees itself with its last
  // reference would otherwise go with the one taken while reading, or with the first one
  // its holder takes and drops.
  LObjet->ConfierAuDetenteur();
  return LObjet;
}

void TCustomFormateur::EcrireValeur(const void* AValeur, uint8_t AOptions, const TInfoType& AType) {
  switch (AType.Genre) {
    case tkInteger:
      switch (AType.Stockage) {
        case otSByte: return EcrireShortInt(*static_cast<const int8_t*>(AValeur));
        case otUByte: return EcrireByte(*static_cast<const uint8_t*>(AValeur));
        case otSWord: return EcrireSmallInt(*static_cast<const int16_t*>(AValeur));
        case otUWord: return EcrireWord(*static_cast<const uint16_t*>(AValeur));
        case otSLong: return EcrireInteger(*static_cast<const int32_t*>(AValeur));
        case otULong: return EcrireCardinal(*static_cast<const uint32_t*>(AValeur));
      }
      return;
    case tkEnumeration: {
      const int64_t LOrdinal = LireOrdinal(AValeur, AType.Stockage);
      if (LOrdinal < AType.Minimum || LOrdinal > AType.Maximum) throw ERangeError(KErreurEcriture);
      return EcrireString(AType.Noms[static_cast<size_t>(LOrdinal - AType.Minimum)]);
    }
    case tkFloat:
      if (AType.Flottant == ftSingle) return EcrireSingle(*static_cast<const float*>(AValeur));
      if (AType.Flottant == ftDouble) return EcrireDouble(*static_cast<const double*>(AValeur));
      return;
    case tkSet: {
      if (EnsembleAvecBitsParasites(AValeur, AType)) throw ERangeError(KErreurEcriture);
      const TInfoType& E = *AType.Element;
      const int32_t LBase = AType.BaseEnsemble();
      std::vector<std::string> LNoms;
      for (int32_t V = E.Minimum; V <= E.Maximum && V - LBase < 256; ++V)
        if (BitEnsemble(AValeur, static_cast<size_t>(V - LBase))) LNoms.push_back(E.Noms[static_cast<size_t>(V - E.Minimum)]);
      EcrireEntier(static_cast<int32_t>(LNoms.size()));
      for (const std::string& N : LNoms) EcrireString(N);
      return;
    }
    case tkClass: return EcrireClasse(*static_cast<const TClasse*>(AValeur));
    case tkInt64:
      if (AType.Minimum64 != 0) return EcrireInt64(*static_cast<const int64_t*>(AValeur));
      return EcrireUInt64(*static_cast<const uint64_t*>(AValeur));
    case tkUString: return EcrireString(*static_cast<const std::string*>(AValeur));
    default:
      (void)AOptions;
      throw Exception(Formater("%s.Write () ne sait pas écrire une donnée de type %s", {ClassName(), NomGenreType(AType.Genre)}));
  }
}

void TCustomFormateur::LireValeur(void* AValeur, uint8_t AOptions, const TInfoType& AType) {
  switch (AType.Genre) {
    case tkInteger:
      switch (AType.Stockage) {
        case otSByte: *static_cast<int8_t*>(AValeur) = LireShortInt(); return;
        case otUByte: *static_cast<uint8_t*>(AValeur) = LireByte(); return;
        case otSWord: *static_cast<int16_t*>(AValeur) = LireSmallInt(); return;
        case otUWord: *static_cast<uint16_t*>(AValeur) = LireWord(); return;
        case otSLong: *static_cast<int32_t*>(AValeur) = LireInteger(); return;
        case otULong: *static_cast<uint32_t*>(AValeur) = LireCardinal(); return;
      }
      return;
    case tkEnumeration: {
      int32_t LOrdinal = AType.OrdinalDeNom(LireString());
      if (LOrdinal < 0) {
        if (!(AOptions & OF_Tolerant)) throw ERangeError(KErreurLecture);
        LOrdinal = AType.Minimum;
      }
      return StockerOrdinal(AValeur, AType.Stockage, LOrdinal);
    }
    case tkFloat:
      if (AType.Flottant == ftSingle) *static_cast<float*>(AValeur) = LireSingle();
      if (AType.Flottant == ftDouble) *static_cast<double*>(AValeur) = LireDouble();
      return;
    case tkSet: {
      const int32_t N = LireEntier();
      VerifierCompte(N, 4);
      std::memset(AValeur, 0, AType.TailleMemoire);
      const int32_t LBase = AType.BaseEnsemble();
      for (int32_t I = 0; I < N; ++I) {
        const int32_t LOrdinal = AType.Element->OrdinalDeNom(LireString());
        if (LOrdinal < 0) {
          if (AOptions & OF_Tolerant) continue;
          throw ERangeError(KErreurLecture);
        }
        const int32_t LBit = LOrdinal - LBase;
        if (LBit < 256 && static_cast<size_t>(LBit / 8) < AType.TailleMemoire)
          static_cast<uint8_t*>(AValeur)[LBit / 8] |= static_cast<uint8_t>(1u << (LBit % 8));
      }
      return;
    }
    case tkClass: *static_cast<TClasse*>(AValeur) = LireClasse(); return;
    case tkInt64:
      if (AType.Minimum64 != 0)
        *static_cast<int64_t*>(AValeur) = LireInt64();
      else
        *static_cast<uint64_t*>(AValeur) = LireUInt64();
      return;
    case tkUString: *static_cast<std::string*>(AValeur) = LireString(); return;
    default:
      throw Exception(Formater("%s.Read () ne sait pas lire une donnée de type %s", {ClassName(), NomGenreType(AType.Genre)}));
  }
}

}  // namespace qv
