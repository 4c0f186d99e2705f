// The interlocutors a process publishes, each under the functionality bits it offers, so
// that components ask for "the interlocutor that offers X" rather than hold one. Until the
// interlocutor carries its own bits, they are given beside it when it is published.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "comm/invocation/Interlocuteur.h"
#include "core/base/Exceptions.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IGestionnaireInterlocuteurs : IInterface {
  QV_INTERFACE("{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
  // Refuses an interlocutor that shares a bit with one already published.
  virtual void Publier(TRef<IInterlocuteurDonnees> AInterlocuteur, int32_t AFonctions) = 0;
  // The first published, in publication order, sharing a bit with AFonctions; nil when none.
  virtual TRef<IInterlocuteurDonnees> InterlocuteurPublie(int32_t AFonctions) = 0;
  virtual void Vider() = 0;
};

class TGestionnaireInterlocuteurs : public TAvecInterfaces<TObjetInterfacable, IGestionnaireInterlocuteurs> {
public:
  TGestionnaireInterlocuteurs() : TAvecInterfaces(true) {}
  ~TGestionnaireInterlocuteurs() override { Vider(); }

  void Publier(TRef<IInterlocuteurDonnees> AInterlocuteur, int32_t AFonctions) override {
    for (const auto& [LInterlocuteur, LFonctions] : FPublies)
      if ((LFonctions & AFonctions) != 0) throw Exception("Fonctionnalité d'interlocuteur déjà publiée");
    FPublies.emplace_back(std::move(AInterlocuteur), AFonctions);
  }
  TRef<IInterlocuteurDonnees> InterlocuteurPublie(int32_t AFonctions) override {
    for (const auto& [LInterlocuteur, LFonctions] : FPublies)
      if ((LFonctions & AFonctions) != 0) return LInterlocuteur;
    return nullptr;
  }
  void Vider() override { FPublies.clear(); }

private:
  std::vector<std::pair<TRef<IInterlocuteurDonnees>, int32_t>> FPublies;
};

}  // namespace qv
