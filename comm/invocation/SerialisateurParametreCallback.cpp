#include "comm/invocation/SerialisateurParametreCallback.h"

#include "comm/invocation/Interlocuteur.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

IInterface*& Pointeur(void* AAdresse) { return *static_cast<IInterface**>(AAdresse); }

// The interlocutor that sends or runs the call: it puts itself in the context it gives to
// the formatters of its calls.
TRef<IInterlocuteur> InterlocuteurDuContexte(IFormatter& AFormateur) {
  const TRef<IContexteSerialisation> LContexte = AFormateur.GetContexte();
  TRef<IInterface> L;
  if (!LContexte || !LContexte->TryGetInterfaceContexte("Interlocuteur", L)) return nullptr;
  return Interroger<IInterlocuteur>(L);
}

TRef<IInterlocuteur> InterlocuteurDuContexteObligatoire(IFormatter& AFormateur) {
  TRef<IInterlocuteur> L = InterlocuteurDuContexte(AFormateur);
  if (!L) throw Exception(KMessageInterlocuteurHorsContexte);
  return L;
}

}  // namespace

TSerialisateurParametreCallback::TSerialisateurParametreCallback(TRef<IInfoServiceInvocable> AInfoService,
                                                                 TRef<IFabriqueInvocateursInterlocuteurs> AFabrique)
    : TSerialisateurParametreInterface(AInfoService->GetGuidService()),
      FInfoService(std::move(AInfoService)),
      FFabriqueInvocateurs(std::move(AFabrique)) {}

void TSerialisateurParametreCallback::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                   TypeClasseFormatSerialisation, bool ASurPlace) {
  if (ASurPlace) return;
  IInterface* C = Pointeur(AConteneur.AdresseValeur());
  if (!C) {
    AFormateur.EcrireInteger(0);
    return;
  }
  const TRef<IInterlocuteur> I = InterlocuteurDuContexteObligatoire(AFormateur);
  const TRef<IProxyServiceInvocable> P(Creer<TProxyGeneriqueServiceInvocable>(FInfoService, KTypesDeClientJamais, true));
  P->SetImplementation(TRef<IInterface>(C));
  const int32_t N =
      I->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(Creer<TAbonneReponseCallback>(P)));
  AFormateur.EcrireInteger(N);
}

void TSerialisateurParametreCallback::LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur,
                                                 TypeClasseFormatSerialisation, bool ASurPlace) {
  if (ASurPlace) return;
  const int32_t N = AFormateur.LireInteger();
  void* LAdresse = AConteneur.AdresseValeur();
  RazValeur(LAdresse, true);
  if (N == 0) return;
  const TRef<IInterlocuteur> I = InterlocuteurDuContexteObligatoire(AFormateur);
  if (!FFabriqueInvocateurs) throw Exception(KMessageCallbackSansFabrique);
  auto* P = Creer<TProxyGeneriqueServiceInvocable>(FInfoService, KTypesDeClientJamais, true);
  const TRef<IProxyServiceInvocable> LGarde(P);
  const uint32_t LOptions = FInfoService->GetAutorisationsSpeciales() | AUT_Callback;
  TRef<IInvocateurService> V;
  FFabriqueInvocateurs->Creer(V, I.Get(), I->GetIdSourceCourante(), N, static_cast<int32_t>(LOptions));
  if (!V) throw Exception(KMessageCallbackSansFabrique);
  P->SetInvocateur(std::move(V));
  // The slot holds the callback interface itself: the proxy's stub, which counts the proxy.
  void* LInterface = nullptr;
  if (P->QueryInterface(GetGuid(), &LInterface) != S_OK) LeverProxyNonRecense(GetGuid());
  Pointeur(LAdresse) = static_cast<IInterface*>(LInterface);
}

void TSerialisateurParametreCallback::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreInterface::Serialiser(AFormateur, AFormat);
  AFormat->Serialiser(static_cast<IInfoServiceInvocable*>(FInfoService.Get()), AFormateur);
}

void TSerialisateurParametreCallback::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreInterface::Deserialiser(AFormateur, AFormat);
  auto* L = Creer<TInfoServiceInvocable>();
  TRef<IInfoServiceInvocable> LInfo(L);
  AFormat->Deserialiser(static_cast<IInfoServiceInvocable*>(L), AFormateur);
  // The caller's object is called through the compiled forms of the GUID, laid by this
  // description: it must be the compiled interface's, and the one the parameter names.
  VerifierDescriptionRecue(GetGuid(), *LInfo);
  FInfoService = std::move(LInfo);
  const TRef<IInterlocuteur> I = InterlocuteurDuContexte(AFormateur);
  FFabriqueInvocateurs = I ? I->GetFabriqueInvocateurs() : nullptr;
}

void TSerialisateurParametreCallback::Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreInterface::Decrire(AFormateur, AFormat);
  AFormateur.EcrireDebutElement("InfoService");
  if (const TRef<IFSPourTrace> L = Interroger<IFSPourTrace>(FInfoService)) L->Decrire(AFormateur, AFormat);
  AFormateur.EcrireFinElement();
}

void TAbonneReponseCallback::SurReponse(uint32_t AIndiceMethode, TRef<IContexteSerialisation> AContexte, const TypeOctets& AParametres,
                                        int32_t AOptions) {
  if (!FProxy) return;
  const TRef<IProxyServiceInvocable> P = FProxy;
  TypeOctets LResultat;
  P->Invoquer(LResultat, AIndiceMethode, std::move(AContexte), AParametres, AOptions, nullptr);
}

void TAbonneReponseCallback::SurFin(bool AAbandon, const std::string& AMessage) {
  if (!FProxy) return;
  const TRef<IProxyServiceInvocable> P = std::move(FProxy);
  FProxy = nullptr;
  if (const TRef<ICallbackServiceAsynchrone> L = Interroger<ICallbackServiceAsynchrone>(P->GetImplementation()))
    L->SurFinCallback(AAbandon, AMessage);
  P->SetImplementation(nullptr);
}

}  // namespace qv
