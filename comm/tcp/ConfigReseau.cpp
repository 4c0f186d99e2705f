#include "comm/tcp/ConfigReseau.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <utility>

#include "core/base/Chaines.h"

namespace qv {

namespace {

// Keys and section names compare without case, as in the ini files of the platform.
int32_t Kilooctets(const std::string& AValeur) {
  int32_t L = 0;
  const auto [LFin, LErreur] = std::from_chars(AValeur.data(), AValeur.data() + AValeur.size(), L);
  if (LErreur != std::errc() || LFin != AValeur.data() + AValeur.size()) return 0;
  if (L <= 0 || L > std::numeric_limits<int32_t>::max() / 1024) return 0;
  return L * 1024;
}

}  // namespace

TypeTaillesBuffersSocket LireTaillesBuffersConfig(const std::string& ADossierDonnees) {
  TypeTaillesBuffersSocket L;
  std::string LDossier = ADossierDonnees;
  if (!LDossier.empty() && LDossier.back() != '/') LDossier += '/';
  std::ifstream LFichier(LDossier + "ConfigReseau.ini");
  std::string LLigne;
  bool LSection = false;
  bool LReceptionLue = false;
  bool LEmissionLue = false;
  // A settings file is a few lines: a longer one is not read further.
  for (int LNumero = 0; LNumero < 10'000 && std::getline(LFichier, LLigne); ++LNumero) {
    const std::string LTexte = Rogner(LLigne);
    if (LTexte.empty() || LTexte[0] == ';') continue;
    if (LTexte.front() == '[') {
      LSection = LTexte.back() == ']' && EnMinuscules(Rogner(LTexte.substr(1, LTexte.size() - 2))) == "sockets";
      continue;
    }
    const auto LEgal = LTexte.find('=');
    if (!LSection || LEgal == std::string::npos) continue;
    const std::string LCle = EnMinuscules(Rogner(LTexte.substr(0, LEgal)));
    const std::string LValeur = Rogner(LTexte.substr(LEgal + 1));
    // The first occurrence of a key counts, as the platform's ini reader does.
    if (LCle == "rcvbuf" && !std::exchange(LReceptionLue, true)) L.Reception = Kilooctets(LValeur);
    if (LCle == "sndbuf" && !std::exchange(LEmissionLue, true)) L.Emission = Kilooctets(LValeur);
  }
  return L;
}

}  // namespace qv
