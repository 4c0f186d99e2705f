// Small text readers of the domain types.
#include "model/domains/LireEntier.h"

namespace qv {

namespace {
bool EstBlanc(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

int ValeurChiffre(char C, int ABase) {
  int V = -1;
  if (C >= '0' && C <= '9') V = C - '0';
  else if (C >= 'a' && C <= 'f') V = C - 'a' + 10;
  else if (C >= 'A' && C <= 'F') V = C - 'A' + 10;
  return V < ABase ? V : -1;
}
}  // namespace

std::string_view SansBlancs(std::string_view ATexte) {
  while (!ATexte.empty() && EstBlanc(ATexte.front())) ATexte.remove_prefix(1);
  while (!ATexte.empty() && EstBlanc(ATexte.back())) ATexte.remove_suffix(1);
  return ATexte;
}

std::optional<int32_t> LireEntier(std::string_view ATexte) {
  while (!ATexte.empty() && EstBlanc(ATexte.front())) ATexte.remove_prefix(1);
  bool LNegatif = false;
  if (!ATexte.empty() && (ATexte.front() == '-' || ATexte.front() == '+')) {
    LNegatif = ATexte.front() == '-';
    ATexte.remove_prefix(1);
  }
  int LBase = 10;
  if (!ATexte.empty() && ATexte.front() == '$') {
    LBase = 16;
    ATexte.remove_prefix(1);
  } else if (ATexte.size() > 1 && ATexte[0] == '0' && (ATexte[1] == 'x' || ATexte[1] == 'X')) {
    LBase = 16;
    ATexte.remove_prefix(2);
  }
  if (ATexte.empty()) return std::nullopt;
  int64_t LValeur = 0;
  for (char C : ATexte) {
    const int V = ValeurChiffre(C, LBase);
    if (V < 0) return std::nullopt;
    LValeur = LValeur * LBase + V;
    if (LValeur > int64_t{1} << 32) return std::nullopt;
  }
  if (LNegatif) LValeur = -LValeur;
  if (LBase == 16 && LValeur >= 0 && LValeur <= 0xFFFFFFFF) return static_cast<int32_t>(static_cast<uint32_t>(LValeur));
  if (LValeur < INT32_MIN || LValeur > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(LValeur);
}

}  // namespace qv
