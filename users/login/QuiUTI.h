// The caller identities of the users base as far as the sessions side needs them until the
// users-base identities exist: a user of the users base by its article number, and the tests
// of whether a caller is the application or such a user.
#pragma once

#include <cstdint>
#include <string>

#include "users/login/SessionUtilisateur.h"

namespace qv {

class TQuiUTI : public TQui {
  QV_CLASSE(TQuiUTI, TQui)
  explicit TQuiUTI(uint32_t ANumeroUtilisateur, std::string ANom = {}) : FNumeroUtilisateur(ANumeroUtilisateur), FNom(std::move(ANom)) {}
  uint32_t NumeroUtilisateur() const { return FNumeroUtilisateur; }

  uint32_t Ident() override { return FNumeroUtilisateur; }
  uint32_t Numero() override { return FNumeroUtilisateur; }
  uint8_t GenreIndividu() override { return 0; }
  std::string Nom(TypeModeNomEtPrenom) override { return FNom; }
  TypeLoginChiffre Login() override { return TypeLoginChiffre::Create(""); }
  TypeMotDePasseChiffre MotDePasse() override { return TypeMotDePasseChiffre::Create(""); }

private:
  uint32_t FNumeroUtilisateur;
  std::string FNom;
};

inline bool EstQuiApplication(const TQui* AQui) { return AQui && AQui->Classe().HeriteDe(TQuiApplication::ClasseStatique()); }

// True only for a TQuiUTI itself, not for the identities derived from it.
inline bool EstQuiUTI(const TQui* AQui, uint32_t& ANumeroUtilisateur) {
  ANumeroUtilisateur = 0;
  if (!AQui || &AQui->Classe() != &TQuiUTI::ClasseStatique()) return false;
  ANumeroUtilisateur = static_cast<const TQuiUTI*>(AQui)->NumeroUtilisateur();
  return true;
}

}  // namespace qv
