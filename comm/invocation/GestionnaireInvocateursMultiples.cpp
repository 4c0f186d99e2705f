#include "comm/invocation/GestionnaireInvocateursMultiples.h"

namespace qv {

void TPileInvocationsMultiples::Traiter() {
  TObjetEmpilable* L = nullptr;
  while (TryDepiler(L)) {
    auto* LInvocation = static_cast<TInvocationMultiple*>(L);
    try {
      LInvocation->Traiter();
    } catch (...) {
      LInvocation->Recycler();
      throw;
    }
    LInvocation->Recycler();
  }
}

void TInvocationMultipleAbonne::Traiter() {
  if (FPtrException && *FPtrException) return;
  // Whatever a subscriber raises stays here: the queue must be drained before the call's
  // captured arguments go, so nothing may leave it early.
  try {
    Rejouer();
  } catch (...) {
    if (FPtrException) *FPtrException = std::current_exception();
  }
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(TRef<IInfoServiceInvocable> AInfo,
                                                                 const TFormesCompileesServiceInvocable& AFormes,
                                                                 TypeGestionExceptionInvocationMultiple AGestionException,
                                                                 TPileInvocationsMultiples* APile, bool APileDetenue)
    : TAvecInterfaces(true),
      FInfo(std::move(AInfo)),
      FFormes(AFormes),
      FGestionException(AGestionException),
      FPile(APile ? APile : Creer<TPileInvocationsMultiples>()),
      FPileDetenue(!APile || APileDetenue),
      FConcentrateur(AFormes.CreerMultiple()) {
  FConcentrateur->SetDiffuseur(this);
  // The multicast's references count this invoker: holding the value keeps the invoker.
  FConcentrateur->AttacherAControleur(EnInterface(), false);
  FInterface = AFormes.EnInterface(FConcentrateur.get());
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() {
  FAbonnes.clear();
  FConcentrateur->OublierControleurDetruit();
  FConcentrateur.reset();
  if (FPileDetenue) TObjet::Liberer(FPile);
}

bool TObjInvocateurMultipleInterface::AbonnerExact(IInterface* AAbonne, bool AEnTete) {
  if (!AAbonne) return false;
  for (const TRef<IInterface>& L : FAbonnes)
    if (L.Get() == AAbonne) return false;
  FAbonnes.insert(AEnTete ? FAbonnes.begin() : FAbonnes.end(), TRef<IInterface>(AAbonne));
  return true;
}

bool TObjInvocateurMultipleInterface::DesabonnerExact(IInterface* AAbonne) {
  return std::erase_if(FAbonnes, [AAbonne](const TRef<IInterface>& L) { return L.Get() == AAbonne; }) > 0;
}

namespace {
// The interface pointer of AObjet for the service, held by the returned reference.
TRef<IInterface> CommeService(IInterface* AObjet, const TGUID& AGuid) {
  void* L = nullptr;
  if (!AObjet || AObjet->QueryInterface(AGuid, &L) != S_OK) return nullptr;
  return TRef<IInterface>::Adopter(static_cast<IInterface*>(L));
}
}  // namespace

bool TObjInvocateurMultipleInterface::AbonnerInterface(IInterface* AAbonne, bool AEnTete) {
  const TRef<IInterface> L = CommeService(AAbonne, FInfo->GetGuidService());
  return L && AbonnerExact(L.Get(), AEnTete);
}

bool TObjInvocateurMultipleInterface::DesabonnerInterface(IInterface* AAbonne) {
  const TRef<IInterface> L = CommeService(AAbonne, FInfo->GetGuidService());
  return L && DesabonnerExact(L.Get());
}

void TObjInvocateurMultipleInterface::Diffuser(int32_t AIndiceMethode, TRejouer ARejouer, void* AArguments) {
  TRef<IInterface> LGarde(EnInterface());
  if (FSuspension != 0) return;
  std::exception_ptr LException;
  std::exception_ptr* LSlot = FGestionException == geiAbandonner ? &LException : nullptr;
  for (const TRef<IInterface>& L : FAbonnes) {
    TInvocationMultipleInterface* LInvocation = FReserve.Prendre();
    LInvocation->Preparer(L.Get(), ARejouer, AArguments, AIndiceMethode, LSlot);
    FPile->Empiler(LInvocation);
  }
  FPile->Traiter();
  if (LException) std::rethrow_exception(LException);
}

TRef<IInvocateurMultipleInterface> TInvocateurMultiple::CreerInvocateurMultipleInterface(
    TRef<IInfoServiceInvocable> AInfo, TypeGestionExceptionInvocationMultiple AGestionException, TPileInvocationsMultiples* APile,
    bool APileDetenue) {
  const TFormesCompileesServiceInvocable& F = FormesCompileesObligatoires(AInfo->GetGuidService());
  return TRef<IInvocateurMultipleInterface>(CreerSurFormes(std::move(AInfo), F, AGestionException, APile, APileDetenue));
}

TObjInvocateurMultipleInterface* TInvocateurMultiple::CreerSurFormes(TRef<IInfoServiceInvocable> AInfo,
                                                                     const TFormesCompileesServiceInvocable& AFormes,
                                                                     TypeGestionExceptionInvocationMultiple AGestionException,
                                                                     TPileInvocationsMultiples* APile, bool APileDetenue) {
  return ::qv::Creer<TObjInvocateurMultipleInterface>(std::move(AInfo), AFormes, AGestionException, APile, APileDetenue);
}

TGestionnaireInvocateursMultiples::~TGestionnaireInvocateursMultiples() {
  FDictParTypeInfo.clear();
  FDictParGuid.clear();
}

TRef<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiples::GetInvocateurDeService(const TRef<IInfoServiceInvocable>& AInfo) {
  return InvocateurParGuid(AInfo->GetGuidService(), [&AInfo] {
    return std::make_pair(AInfo, &FormesCompileesObligatoires(AInfo->GetGuidService()));
  });
}

}  // namespace qv
