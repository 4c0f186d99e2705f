// Test helper: a caller of the users base known only by its article number (and a name),
// for the tests that need a users-base user without a users base.
#pragma once

#include <cstdint>
#include <string>

#include "users/login/QuiUTI.h"

namespace qv {

class TQuiUTIEssai : public TAvecInterfaces<TQui, IQuiUtilisateurUTI> {
  QV_CLASSE(TQuiUTIEssai, TQui)
  explicit TQuiUTIEssai(uint32_t ANumeroUtilisateur, std::string ANom = {})
      : FNumeroUtilisateur(ANumeroUtilisateur), FNom(std::move(ANom)) {}

  uint32_t Ident() override { return FNumeroUtilisateur; }
  uint32_t Numero() override { return FNumeroUtilisateur; }
  uint8_t GenreIndividu() override { return 0; }
  std::string Nom(TypeModeNomEtPrenom) override { return FNom; }
  TypeLoginChiffre Login() override { return TypeLoginChiffre::Create(""); }
  TypeMotDePasseChiffre MotDePasse() override { return TypeMotDePasseChiffre::Create(""); }
  uint32_t NumeroUtilisateurUTI() override { return FNumeroUtilisateur; }
  uint32_t IdentUtilisateurUTI() override { return FNumeroUtilisateur; }
  std::string LoginEnClair() override { return {}; }

private:
  uint32_t FNumeroUtilisateur;
  std::string FNom;
};

}  // namespace qv
