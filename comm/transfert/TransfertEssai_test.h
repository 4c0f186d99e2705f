// Test support of the transfers: an interlocutor whose routes a test sets and removes (its
// subscribers hear the identifiers come and go), the carrier those routes go through, and a
// flow manager that produces a given source and keeps what it is handed.
#pragma once

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comm/invocation/Interlocuteur.h"
#include "core/base/Flux.h"
#include "model/basefiles/GestionFlux.h"

namespace qv::test {

class TInterlocuteurRoutable : public TInterlocuteur {
public:
  TInterlocuteurRoutable() : TInterlocuteur(0x1000, nullptr, nullptr, false) {}
  using TInterlocuteur::AjouterRoute;
  using TInterlocuteur::RetirerRoute;
};

class TIntermediaireMuet : public TAvecInterfaces<TObjetInterfacable, IIntermediaire> {
public:
  TIntermediaireMuet() : TAvecInterfaces(true) {}
  std::string GetDescription() override { return "muet"; }
  void RecevoirDonnees(IIntermediaire*, const TGUID&, const TGUID&, uint32_t, int32_t, const TypeOctets&) override {}
};

// Routes AId through a carrier of its own: the interlocutor now reaches a peer under AId.
inline void AjouterPair(TInterlocuteurRoutable& AInterlocuteur, const TGUID& AId) {
  AInterlocuteur.AjouterRoute(AId, {nullptr, {}, TRef<IIntermediaire>(Creer<TIntermediaireMuet>()), false, {}});
}

// Produces Source (read through the stream it is given) for production infos, and reads a
// received flow whole into Recu; a threshold from which flows go to a file (0: memory).
class TGestionFluxEssai : public TAvecInterfaces<TGestionFlux, IStatistiquesFlux> {
public:
  explicit TGestionFluxEssai(int32_t ASeuilFichier = 0) : TAvecInterfaces(ASeuilFichier, ".flux") {}
  std::string NomGestionnaire() override { return "TGestionFluxEssai"; }
  bool EstConcernePar(TInfosFlux&, TypeTraitementFlux) override { return true; }
  void Produire(TInfosFlux&, TFlux& AStream, TInfosFlux*& AProduit) override {
    if (Echouer) throw Exception("production impossible");
    if (ProduireSource) {
      ProduireSource(AStream);
    } else {
      AStream.Ecrire(Source.data(), static_cast<int64_t>(Source.size()));
    }
    AProduit = Creer<TInfosFlux>(false);
    ++Productions;
  }
  TInfosFlux* Exploiter(TInfosFlux&, TFlux& AStream) override {
    Recu.clear();
    uint8_t L[65536];
    for (int64_t N; (N = AStream.Lire(L, sizeof(L))) > 0;) Recu.insert(Recu.end(), L, L + N);
    auto* LResultat = Creer<TInfosFlux>(false);
    LResultat->FFluxBrut = true;
    return LResultat;
  }
  void FinTransfert(const TGUID&, TInfosFlux*, TInfosFlux*, TInfosFlux*, int64_t, int64_t ANbOctets) override {
    ++Fins;
    Octets += ANbOctets;
  }
  void EcrireStatistiques(TElementXml ANoeud) override { ANoeud.SetAttribut("Transferts", std::to_string(Fins)); }
  void SauverStatistiques(TElementXml ANoeud) override { ANoeud.SetAttribut("Octets", std::to_string(Octets)); }
  void ChargerStatistiques(TElementXml ANoeud) override { Octets = std::stoll(ANoeud.GetAttribut("Octets")); }

  std::vector<uint8_t> Source;
  std::function<void(TFlux&)> ProduireSource;
  std::vector<uint8_t> Recu;
  bool Echouer = false;
  int Productions = 0;
  int Fins = 0;
  int64_t Octets = 0;
};

// The files of a folder, by name.
inline std::vector<std::string> FichiersDe(const std::filesystem::path& ADossier) {
  std::vector<std::string> L;
  for (const auto& E : std::filesystem::directory_iterator(ADossier)) L.push_back(E.path().filename().string());
  return L;
}

}  // namespace qv::test
