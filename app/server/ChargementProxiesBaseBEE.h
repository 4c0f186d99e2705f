// The loader of the service proxies of the mailbox-account base: before the proxies are
// loaded it gives the interlocutor that serves that base a serialisation context carrying the
// remembered login token of the mailbox accounts, under "MemoJetonLoginBEE".
#pragma once

#include <cstdint>

#include "comm/invocation/AbonneurInterlocuteur.h"
#include "users/login/GestionJetonsLogin.h"

namespace qv {

inline constexpr char KNomMemoJetonLoginBEE[] = "MemoJetonLoginBEE";
// The functions of the interlocutor serving the mailbox base, and of the one through which
// it may be reached.
inline constexpr int32_t KFonctionBaseBEE = 1 << 20;
inline constexpr int32_t KFonctionAlternativeBaseBEE = 1 << 22;

class TContexteSerialisationBEE : public TContexteSerialisation {
public:
  // AMemoJeton may be nil: the context then carries nothing.
  explicit TContexteSerialisationBEE(TRef<IMemorisationJetonLogin> AMemoJeton);
};

class TChargementProxiesBaseBEE : public TChargementProxiesBase {
public:
  explicit TChargementProxiesBaseBEE(TRef<IMemorisationJetonLogin> AMemoJeton)
      : TChargementProxiesBase(KFonctionBaseBEE, KFonctionAlternativeBaseBEE, true), FMemoJeton(std::move(AMemoJeton)) {}

protected:
  void AvantChargement(IInterlocuteur* AInterlocuteur) override;

private:
  TRef<IMemorisationJetonLogin> FMemoJeton;
};

}  // namespace qv
