#include "comm/transport/SequenceurOperationsOverlapped.h"

#include <atomic>
#include <chrono>
#include <unordered_map>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>

#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"

namespace asio = boost::asio;

namespace qv {

namespace {

std::atomic<uint64_t> GDerniereCle = 0;

// The descriptors only watch the handles: their owners close them.
struct TLibererDescripteur {
  void operator()(asio::posix::stream_descriptor* ADescripteur) const {
    ADescripteur->release();
    delete ADescripteur;
  }
};
using TDescripteur = std::unique_ptr<asio::posix::stream_descriptor, TLibererDescripteur>;

}  // namespace

TParamOperationOverlapped::TParamOperationOverlapped() : FPtrOverlapped(++GDerniereCle) {}

struct TSequenceurOperationsOverlapped::TEtatPort {
  explicit TEtatPort(TypeContexteES& AContexte) : Garde(asio::make_work_guard(AContexte)) {}
  // The loop blocks on the port even when no wait is armed: posted packets still come.
  asio::executor_work_guard<TypeContexteES::executor_type> Garde;
  std::unordered_map<int, TDescripteur> Descripteurs;
};

TSequenceurOperationsOverlapped::TSequenceurOperationsOverlapped()
    : FPortTerminaison(std::make_unique<TypeContexteES>(1)), FEtat(std::make_unique<TEtatPort>(*FPortTerminaison)) {}

TSequenceurOperationsOverlapped::~TSequenceurOperationsOverlapped() {
  FEtat.reset();
  FPortTerminaison.reset();
  for (auto& [LCle, LParam] : FDicParamOperations) TObjet::Liberer(LParam);
}

void TSequenceurOperationsOverlapped::AttacherAPortTerminaison(int AHandle) {
  TDescripteur& L = FEtat->Descripteurs[AHandle];
  if (L) return;
  boost::system::error_code LErreur;
  TDescripteur LNouveau(new asio::posix::stream_descriptor(*FPortTerminaison));
  LNouveau->assign(AHandle, LErreur);
  if (LErreur) {
    FEtat->Descripteurs.erase(AHandle);
    LeverErreurSysteme("CreateIoCompletionPort", static_cast<uint32_t>(LErreur.value()));
  }
  L = std::move(LNouveau);
}

bool TSequenceurOperationsOverlapped::AnnulerOperationsHandle(int AHandle) { return FEtat->Descripteurs.erase(AHandle) > 0; }

void TSequenceurOperationsOverlapped::AttendreHandle(int AHandle, bool AEcriture, TParamOperationOverlapped& AParam) {
  AttacherAPortTerminaison(AHandle);
  AParam.FEnAttente = true;
  using D = asio::posix::stream_descriptor;
  FEtat->Descripteurs[AHandle]->async_wait(
      AEcriture ? D::wait_write : D::wait_read,
      [this, AHandle, AEcriture, LCle = AParam.FPtrOverlapped](const boost::system::error_code& AErreur) {
        const auto L = FDicParamOperations.find(LCle);
        if (L == FDicParamOperations.end()) return TraiterFinOperationInattendue(LCle, KOperationAbandonnee, 0);
        TParamOperationOverlapped* LParam = L->second;
        LParam->FEnAttente = false;
        if (AErreur || LParam->FOperationAnnulee) return TerminerOperation(LParam, KOperationAbandonnee, 0);
        uint32_t LCode = 0, LNbOctets = 0;
        if (!LParam->Poursuivre(LCode, LNbOctets)) return AttendreHandle(AHandle, AEcriture, *LParam);
        TerminerOperation(LParam, LCode, LNbOctets);
      });
}

void TSequenceurOperationsOverlapped::AjouterParamOperation(TParamOperationOverlapped* AParam) {
  if (!FDicParamOperations.emplace(AParam->FPtrOverlapped, AParam).second)
    throw Exception("Opération overlapped déjà enregistrée !!!");
}

void TSequenceurOperationsOverlapped::EnleverParamOperation(TParamOperationOverlapped* AParam) {
  FDicParamOperations.erase(AParam->FPtrOverlapped);
}

void TSequenceurOperationsOverlapped::SignalerPtrOverlapped(uint64_t APtrOverlapped) {
  asio::post(*FPortTerminaison, [this, APtrOverlapped] { TraiterCompletion(APtrOverlapped, 0, 0); });
}

void TSequenceurOperationsOverlapped::SignalerCommandes() {
  if (FParamCommandes) SignalerPtrOverlapped(FParamCommandes->FPtrOverlapped);
}

void TSequenceurOperationsOverlapped::DetruireParamCommandes() {
  TObjet::Liberer(FParamCommandes);
  FParamCommandes = nullptr;
}

void TSequenceurOperationsOverlapped::TraiterCompletion(uint64_t APtrOverlapped, uint32_t ACode, uint32_t ANbOctets) {
  const auto L = FDicParamOperations.find(APtrOverlapped);
  if (L != FDicParamOperations.end()) return TerminerOperation(L->second, ACode, ANbOctets);
  if (FParamCommandes && FParamCommandes->FPtrOverlapped == APtrOverlapped)
    return FParamCommandes->TraiterFinOperation(ACode, ANbOctets);
  TraiterFinOperationInattendue(APtrOverlapped, ACode, ANbOctets);
}

void TSequenceurOperationsOverlapped::TerminerOperation(TParamOperationOverlapped* AParam, uint32_t ACode, uint32_t ANbOctets) {
  const std::unique_ptr<TParamOperationOverlapped, TLibererObjet> LParam(AParam);
  EnleverParamOperation(AParam);
  if (!AParam->FOperationAnnulee) AParam->TraiterFinOperation(ACode, ANbOctets);
}

void TSequenceurOperationsOverlapped::Boucler() {
  while (!FDicParamOperations.empty()) {
    // An operation that ended at its start is handed its end once the port has nothing
    // more urgent, as a completion would be.
    TParamOperationOverlapped* LImmediate = nullptr;
    for (const auto& [LCle, LParam] : FDicParamOperations)
      if (LParam->FCodeDebut != KOperationEnCours) {
        LImmediate = LParam;
        break;
      }
    size_t LNombre;
    if (LImmediate)
      LNombre = FPortTerminaison->poll_one();
    else if (FAttenteMax > 0)
      LNombre = FPortTerminaison->run_one_for(std::chrono::milliseconds(FAttenteMax));
    else
      LNombre = FPortTerminaison->run_one();
    if (LNombre > 0) continue;
    if (FPortTerminaison->stopped()) LeverErreurSysteme("GetQueuedCompletionStatus", ESHUTDOWN);
    if (LImmediate)
      TerminerOperation(LImmediate, LImmediate->FCodeDebut, LImmediate->FNbOctetsDebut);
    else if (FParamCommandes)
      FParamCommandes->TraiterFinOperation(KAttenteDepassee, 0);
  }
}

}  // namespace qv
