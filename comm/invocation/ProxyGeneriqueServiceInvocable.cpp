#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"

#include <typeinfo>

#include "comm/invocation/SerialisateurParametreCallback.h"
#include "core/base/Formater.h"
#include "core/serialisation/SerialisateurParametreTableau.h"

namespace qv {

// The callback serialiser is declared here so that every program that reads proxies knows it.
QV_DECLARER_CLASSES_SERIALISABLES(TProxyGeneriqueServiceInvocable, TProxyServiceLocal, TSerialisateurParametreCallback);

namespace {

const char KAccesRefuse[] = "Accès refusé, les options de sécurité de communication n'ont pas les valeurs attendues.";
// Bits of the transport mask that relax the server's checks of a call.
constexpr uint32_t KAutorisationsAssouplissantes = 0x100090;

bool ParametresCompatibles(TInfoParametreServiceInvocable& R, TInfoParametreServiceInvocable& C);

// Whether a serialiser received from a peer lays and reads values exactly as the compiled
// one: the client's calls copy values between its own variables and the received one's.
bool SerialisateursCompatibles(ISerialisateurParametre* ARecu, ISerialisateurParametre* ACompile) {
  if (!ARecu || !ACompile) return false;
  if (ARecu->GetTaille() != ACompile->GetTaille() || ARecu->GetAlignement() != ACompile->GetAlignement() ||
      ARecu->EstTypeGere() != ACompile->EstTypeGere() || ARecu->EstFlottant() != ACompile->EstFlottant() ||
      ARecu->NombreEmplacements() != ACompile->NombreEmplacements())
    return false;
  const TRef<ISerialisateurAvecSousParametres> LSousRecu = Interroger<ISerialisateurAvecSousParametres>(ARecu);
  const TRef<ISerialisateurAvecSousParametres> LSousCompile = Interroger<ISerialisateurAvecSousParametres>(ACompile);
  if (static_cast<bool>(LSousRecu) != static_cast<bool>(LSousCompile)) return false;
  // Plain bytes of one size: any raw form reads them (a tick count in place of a raw value).
  if (!LSousRecu && !ACompile->EstTypeGere()) return true;
  // A callback is an interface reference that the service declares with its own serialiser.
  const bool LCallback = typeid(*ACompile) == typeid(TSerialisateurParametreInterface) && typeid(*ARecu) == typeid(TSerialisateurParametreCallback);
  if ((typeid(*ARecu) != typeid(*ACompile) && !LCallback) || !ACompile->EstCompatible(ARecu)) return false;
  if (!LSousRecu) return true;
  TypeListeInfoParametresServiceInvocable& R = LSousRecu->GetSousParametres();
  TypeListeInfoParametresServiceInvocable& C = LSousCompile->GetSousParametres();
  if (R.Nombre() != C.Nombre()) return false;
  for (size_t I = 0; I < R.Nombre(); ++I)
    if (!ParametresCompatibles(R[I], C[I])) return false;
  return true;
}

TSerialisateurParametreTableauDynamique* TableauDynamique(const TInfoParametreServiceInvocable& P) {
  ISerialisateurParametre* L = P.Serialisateur.Get();
  return L && typeid(*L) == typeid(TSerialisateurParametreTableauDynamique) ? static_cast<TSerialisateurParametreTableauDynamique*>(L)
                                                                            : nullptr;
}

bool ParametresCompatibles(TInfoParametreServiceInvocable& R, TInfoParametreServiceInvocable& C) {
  if (R.Offset != C.Offset || !(R.Modes == C.Modes)) return false;
  TSerialisateurParametreTableauDynamique* LTableauRecu = TableauDynamique(R);
  TSerialisateurParametreTableauDynamique* LTableauCompile = TableauDynamique(C);
  if (!LTableauRecu || !LTableauCompile) return SerialisateursCompatibles(R.Serialisateur.Get(), C.Serialisateur.Get());
  // A dynamic array read from a peer knows no C++ type to size, copy or free its values
  // with: once its elements match, the parameter takes the compiled array over the received
  // elements, which keep what the peer set on them (a tick count, for instance).
  if (!ParametresCompatibles(LTableauRecu->Elements(), LTableauCompile->Elements())) return false;
  LTableauCompile->DefinirSerialisateurElements(LTableauRecu->Elements().Serialisateur);
  R.Serialisateur = C.Serialisateur;
  return true;
}

bool MethodesCompatibles(TInfoMethodeServiceInvocable& R, TInfoMethodeServiceInvocable& C) {
  if (R.TaillePile != C.TaillePile || R.AvecValeurRetour != C.AvecValeurRetour || R.GetNombreParametres() != C.GetNombreParametres())
    return false;
  for (int32_t I = 0; I < R.GetNombreParametres(); ++I)
    if (!ParametresCompatibles(R.GetParametre(I), C.GetParametre(I))) return false;
  try {
    for (const TypeInfoCouplageParametresServiceInvocable& L : R.InfoCouplages) {
      R.GetInfoParametre(L.CheminParamUtilisateur);
      R.GetInfoParametre(L.CheminParamUtilise);
    }
  } catch (const Exception&) {
    return false;
  }
  return true;
}

}  // namespace

void VerifierDescriptionRecue(const TGUID& AGuid, IInfoServiceInvocable& ARecue) {
  const TRef<IInfoServiceInvocable> LCompilee = FormesCompileesObligatoires(AGuid).CreerInfo();
  bool LCompatible = ARecue.GetGuidService() == AGuid && ARecue.GetNombreMethodes() == LCompilee->GetNombreMethodes();
  for (int32_t I = 3; LCompatible && I < LCompilee->GetNombreMethodes(); ++I)
    LCompatible = MethodesCompatibles(ARecue.GetMethode(I), LCompilee->GetMethode(I));
  if (!LCompatible) throw EReadError(Formater("Description du service %s incompatible avec ce programme", {AGuid.EnChaine()}));
}

TInfoMethodeServiceInvocable& MethodeAppelee(IInfoServiceInvocable& AInfo, int64_t AIndiceMethode) {
  if (AIndiceMethode < 3 || AIndiceMethode >= AInfo.GetNombreMethodes())
    throw ERangeError(Formater("Méthode %d inexistante", {AIndiceMethode}));
  return AInfo.GetMethode(static_cast<int32_t>(AIndiceMethode));
}

void VerifierAutorisationsAppel(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, uint32_t AAutorisations) {
  const uint32_t LAttendues = AInfo.GetAutorisationsSpeciales() | AInfo.GetMethode(AIndiceMethode).AutorisationsSpeciales;
  if ((AAutorisations & ~KMasqueAutorisationsTransport) != (LAttendues & ~KMasqueAutorisationsTransport))
    throw Exception(KAccesRefuse);
}

uint32_t AutorisationsServies(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, uint32_t AAutorisations) {
  const uint32_t LAttendues = AInfo.GetAutorisationsSpeciales() | AInfo.GetMethode(AIndiceMethode).AutorisationsSpeciales;
  return (AAutorisations & ~KAutorisationsAssouplissantes) | (LAttendues & KAutorisationsAssouplissantes);
}

// ---- TProxyServiceInvocable

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AGuidService, int32_t ATypesDeClient, bool AAsynchronePossible)
    : TAvecInterfaces(true), FGuidService(AGuidService), FTypesDeClient(ATypesDeClient), FAsynchronePossible(AAsynchronePossible) {}

void TProxyServiceInvocable::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.EcrireGuid(FGuidService);
  AFormateur.EcrireBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  FGuidService = AFormateur.LireGuid();
  FAsynchronePossible = AFormateur.LireBoolean();
}

void TProxyServiceInvocable::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation) {
  AFormateur.EcrireDebutElement("Classe");
  AFormateur.EcrireString(ClassName());
  AFormateur.EcrireFinElement();
  AFormateur.EcrireDebutElement("Service");
  AFormateur.EcrireGuid(FGuidService);
  AFormateur.EcrireFinElement();
  AFormateur.EcrireDebutElement("AsynchronePossible");
  AFormateur.EcrireBoolean(FAsynchronePossible);
  AFormateur.EcrireFinElement();
}

// ---- TProxyGeneriqueServiceInvocable

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(TRef<IInfoServiceInvocable> AInfo, int32_t ATypesDeClient,
                                                                 bool AAsynchronePossible, TypeClasseFormatSerialisation AFormat)
    : TAvecInterfaces(true) {
  FGuidService = AInfo->GetGuidService();
  FTypesDeClient = ATypesDeClient;
  FAsynchronePossible = AAsynchronePossible;
  if (AFormat) FFormat = AFormat;
  DefinirInfoService(std::move(AInfo));
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
  if (FConcentrateur) FConcentrateur->OublierControleurDetruit();
}

void TProxyGeneriqueServiceInvocable::DefinirInfoService(TRef<IInfoServiceInvocable> AInfo) {
  const TFormesCompileesServiceInvocable& F = FormesCompileesObligatoires(AInfo->GetGuidService());
  std::unique_ptr<TConcentrateurServiceInvocable, TLibererObjet> L(F.CreerConcentrateur());
  L->ConfierAuDetenteur();
  L->Initialiser(
      AInfo, [this](int32_t AIndice, uint32_t AOptions, const TypeOctets& ARequete) { return EnvoyerAppel(AIndice, AOptions, ARequete); },
      FFormat, [this]() -> TRef<IContexteSerialisation> { return FInvocateur ? FInvocateur->GetContexteSerialisation() : nullptr; });
  // The stub's references count this proxy: a caller holding the stub holds the proxy.
  L->AttacherAControleur(EnInterface(), false);
  if (FConcentrateur) FConcentrateur->OublierControleurDetruit();
  FConcentrateur = std::move(L);
  FInfo = std::move(AInfo);
}

bool TProxyGeneriqueServiceInvocable::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (TAvecInterfaces::ObtenirInterface(AIID, AObj)) return true;
  return FConcentrateur && AIID == FGuidService && FConcentrateur->QueryInterface(AIID, AObj) == S_OK;
}

TypeOctets TProxyGeneriqueServiceInvocable::EnvoyerAppel(int32_t AIndiceMethode, uint32_t AOptions, const TypeOctets& ARequete) {
  if (!FInvocateur) throw Exception(Formater("Service %s sans invocateur !!!", {FInfo->GetNomService()}));
  TypeOctets LReponse;
  FInvocateur->Invoquer(LReponse, FGuidService, static_cast<uint32_t>(AIndiceMethode), ARequete, static_cast<int32_t>(AOptions),
                        FAsynchronePossible);
  return LReponse;
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
  AFormat->Serialiser(static_cast<IInfoServiceInvocable*>(FInfo.Get()), AFormateur);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
  auto* L = Creer<TInfoServiceInvocable>();
  TRef<IInfoServiceInvocable> LInfo(L);
  AFormat->Deserialiser(static_cast<IInfoServiceInvocable*>(L), AFormateur);
  VerifierDescriptionRecue(FGuidService, *LInfo);
  FFormat = AFormat;
  DefinirInfoService(std::move(LInfo));
}

void TProxyGeneriqueServiceInvocable::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TProxyServiceInvocable::Decrire(AFormateur, AFormat);
  if (TRef<IFSPourTrace> L = Interroger<IFSPourTrace>(FInfo)) L->Decrire(AFormateur, AFormat);
}

bool TProxyGeneriqueServiceInvocable::ServiceAsynchronePossible() { return FInfo && FInfo->SansParametreSortant(true); }

void TProxyGeneriqueServiceInvocable::Invoquer(TypeOctets& AResultat, uint32_t AIndiceMethode,
                                               TRef<IContexteSerialisation> AContexteSerialisation, const TypeOctets& AParametres,
                                               int32_t AAutorisations, IJournalInvocationsServices* AJournal) {
  const TFormesCompileesServiceInvocable& F = FormesCompileesObligatoires(FGuidService);
  void* LService = nullptr;
  if (!FImplementation || FImplementation->QueryInterface(FGuidService, &LService) != S_OK)
    throw Exception(Formater("Le service %s n'a pas d'implémentation !!!", {FInfo->GetNomService()}));
  const TRef<IInterface> LGarde = TRef<IInterface>::Adopter(static_cast<IInterface*>(LService));
  TInfoMethodeServiceInvocable& M = MethodeAppelee(*FInfo, AIndiceMethode);
  const int32_t N = static_cast<int32_t>(AIndiceMethode);
  if (AJournal) AJournal->JournaliserInvocation(FInfo->GetNomService(), M.Nom);
  VerifierAutorisationsAppel(*FInfo, N, static_cast<uint32_t>(AAutorisations));
  AResultat = ServirDepuisOctets(
      *FInfo, N, AParametres, [&](void* AFrame) { return F.Appeler(LService, N, AFrame, M); }, FFormat, std::move(AContexteSerialisation));
}

// ---- TProxyServiceLocal

void TProxyServiceLocal::Invoquer(TypeOctets&, uint32_t, TRef<IContexteSerialisation>, const TypeOctets&, int32_t,
                                  IJournalInvocationsServices*) {
  throw Exception("L'invocation à distance n'est pas autorisée pour ce type de service");
}

}  // namespace qv
