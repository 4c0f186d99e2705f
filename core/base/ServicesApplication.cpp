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
    EnregistrerClasseFinalisable<TServicesApplication>(cfFinalisationTardive);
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
  for (auto& LParPriorite : *ListesServices())
    for (TListeServices& LListe : LParPriorite)
      if (Retirer(LListe, AServiceVexor)) return true;
  return false;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceVexor ADeclenchement) {
  if (!ListesServices()) return true;
  bool LResultat = true;
  for (size_t P = 0; P < 3; ++P) {
    const TListeServices LCopie = (*ListesServices())[ADeclenchement][P];
    for (const TRef<IServiceVexor>& S : LCopie) {
      if (!S->GetActif() || !S->DebuterExecution()) continue;
      try {
        LResultat = S->Executer() && LResultat;
      } catch (const std::exception&) {
      }
      S->TerminerExecution();
    }
  }
  return LResultat;
}

void TServicesApplication::Finaliser() { delete std::exchange(ListesServices(), nullptr); }

}  // namespace qv
