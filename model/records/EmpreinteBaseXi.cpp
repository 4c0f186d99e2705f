#include "model/records/EmpreinteBaseXi.h"

#include "core/base/Formater.h"
#include "core/crypto/Empreintes.h"

namespace qv {

std::string CalculerEmpreinteBaseXiMinimale(const std::vector<TXiClientServeur_*>& ATables) {
  std::string LOctets;
  for (TXiClientServeur_* T : ATables) {
    if (!T) continue;
    if (T->NombreArticles() > 0) {
      for (uint32_t LIdent : T->IdentsDeNumeros(T->NumerosParIdent())) {
        if (EstIdentReserve(LIdent)) continue;
        for (int32_t I = 0; I < 4; ++I) LOctets += static_cast<char>((LIdent >> (8 * I)) & 0xFF);
      }
    }
    LOctets += "STBX";
  }
  return EmpreinteSha256EnChaine(CalculerSha256Chaine(LOctets));
}

std::string ContenuIdentsBaseXi(const std::vector<TXiClientServeur_*>& ATables) {
  static const std::string KEtoiles(24, '*');
  std::string L;
  const auto Ligne = [&L](const std::string& S) { L += S + "\r\n"; };
  for (TXiClientServeur_* T : ATables) {
    if (!T) continue;
    const std::string LNom = T->NomTable();
    Ligne(LNom);
    if (T->NombreArticles() > 0) {
      for (uint32_t N : T->NumerosParIdent()) {
        const uint32_t LIdent = T->IdentDeNumero(N);
        Ligne(std::to_string(LIdent));
        if (LIdent != 0) continue;
        Ligne(KEtoiles);
        Ligne(T->DebugNumeroEnIdent(N));
        Ligne(KEtoiles);
      }
    }
    Ligne(Formater("Fin de %s", {LNom}) + LNom);
  }
  return L;
}

}  // namespace qv
