// Test helper: the application's extensions registered at a moment of its life, by short
// names and in registration order, so that a test states a whole registry in one line.
#pragma once

#include <string>
#include <utility>

#include "app/framework/JournalEvenements.h"
#include "comm/invocation/GestionGlobaleEvenements.h"
#include "comm/invocation/GestionnaireInterlocuteurs.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/base/Attente.h"
#include "core/base/DossierSpecial.h"
#include "core/base/GestionIcu.h"
#include "core/base/InformationApplication.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"

namespace qv::test {

inline TDictionnaireExtensions& Registre() { return TSingletonDictionnaireExtensions::GetDictionnaireExtensions(); }

inline std::string ExtensionsPresentes() {
  const std::pair<const char*, TGUID> LNoms[] = {
      {"information", IInformationApplication::IID}, {"contexte", IContexteExecution::IID},
      {"surcharges", ISurchargeRepertoiresWindows::IID}, {"dossiers", IDossierSpecial::IID},
      {"icu", IGestionIcu::IID}, {"evenements", IGestionGlobaleEvenements::IID},
      {"parametres", IListePersistanceParametresApplicatif::IID}, {"attente", IAttente::IID},
      {"interlocuteurs", IGestionnaireInterlocuteurs::IID}, {"administration", IAdminJournalEvenement::IID},
      {"journal", IJournalEvenements::IID}};
  std::string L;
  for (const TGUID& G : Registre().OrdreEnregistrement()) {
    std::string N = G.EnChaine();
    for (const auto& [LNom, LGuid] : LNoms)
      if (LGuid == G) N = LNom;
    L += (L.empty() ? "" : " ") + N;
  }
  return L;
}

}  // namespace qv::test
