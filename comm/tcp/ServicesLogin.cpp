// The answer of the authentication step, read and written.
#include "comm/tcp/ServicesLogin.h"

#include <cstring>

namespace qv {

bool TypeReponseAuthentificationUtilisateur::TryLire(const TypeOctets& AOctets, TypeReponseAuthentificationUtilisateur& AReponse) {
  if (AOctets.size() < 5) return false;
  AReponse.GenreUtilisateur = AOctets[0];
  AReponse.IdentUtilisateur = static_cast<uint32_t>(AOctets[1]) | static_cast<uint32_t>(AOctets[2]) << 8 |
                              static_cast<uint32_t>(AOctets[3]) << 16 | static_cast<uint32_t>(AOctets[4]) << 24;
  AReponse.SecretChiffrement.assign(AOctets.begin() + 5, AOctets.end());
  return true;
}

TypeOctets TypeReponseAuthentificationUtilisateur::Ecrire() const {
  TypeOctets L{GenreUtilisateur, static_cast<uint8_t>(IdentUtilisateur), static_cast<uint8_t>(IdentUtilisateur >> 8),
               static_cast<uint8_t>(IdentUtilisateur >> 16), static_cast<uint8_t>(IdentUtilisateur >> 24)};
  L.insert(L.end(), SecretChiffrement.begin(), SecretChiffrement.end());
  return L;
}

void TypeReponseAuthentificationUtilisateur::Effacer() {
  EffacerMemoire(SecretChiffrement.data(), SecretChiffrement.size());
  SecretChiffrement.clear();
}


}  // namespace qv
