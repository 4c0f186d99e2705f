#include "core/base/ServicesApplication.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace qv {

namespace {

using TListeServices = std::vector<TRef<IServiceVexor>>;
using TListes = std::array<std::array<TListeServices, 3>, 2>;

TListes*& ListesServices() {
  static TListes* LListes = nullptr;
  return LListes;
}

TListes& Listes() {
  TListes*& L = ListesServices();
  if (!L) {
    L = new TListes;
    EnregistrerClasseFinalisable<TServicesApplication>(cfFinalisationPrecoce);
  }
  return *L;
}

bool Retirer(TListeServices& AListe, IServiceVexor* AService) {
  const auto LTrouve = std::find_if(AListe.begin(), AListe.end(), [&](const auto& S) { return S.Get() == AService; });
  if (LTrouve == AListe.end()) return false;
  AListe.erase(LTrouve);
  return true;
}

}  // namespace

bool TServicesApplication::Ajouter(IServiceVexor* AServiceVexor, TypeDeclenchementServiceVexor ADeclenchement,
                                   TypePrioriteServiceVexor APriorite, bool AActiverService) {
  const TRef<IServiceVexor> LService(AServiceVexor);
  const bool LNouveau = !Enlever(AServiceVexor);
  Listes()[ADeclenchement][APriorite].push_back(LService);
  if (AActiverService) AServiceVexor->SetActif(true);
  return LNouveau;
}

bool TServicesApplication::Enlever(IServiceVexor* AServiceVexor) {
  if (!ListesServices()) return false;
  bool LEnleve = false;
  for (auto& LParPriorite : *ListesServices())
    for (TListeServices& LListe : LParPriorite)
      if (Retirer(LListe, AServiceVexor)) {
        LEnleve = true;
        break;
      }
  return LEnleve;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceVexor ADeclenchement) {
  bool LResultat = true;
  for (size_t P = 0; P < 3; ++P) {
    const TListeServices LCopie = Listes()[ADeclenchement][P];
    for (const TRef<IServiceVexor>& S : LCopie) {
      if (!S->GetActif() || !S->Entrer()) continue;
      struct TSortie {
        IServiceVexor* S;
        ~TSortie() { S->Sortir(); }
      } LSortie{S.Get()};
      try {
        LResultat = S->Executer() && LResultat;
      } catch (const std::exception&) {
        // One failing service must not keep the others from their turn.
      }
    }
  }
  return LResultat;
}

void TServicesApplication::Arreter() {
  if (!ListesServices()) return;
  for (auto& LParPriorite : *ListesServices())
    for (TListeServices& LListe : LParPriorite) {
      for (const TRef<IServiceVexor>& S : LListe) S->SetActif(false);
      LListe.clear();
    }
}

void TServicesApplication::Finaliser() { delete std::exchange(ListesServices(), nullptr); }

}  // namespace qv
