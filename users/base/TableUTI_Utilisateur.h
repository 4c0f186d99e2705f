// The users of the users base, as far as the planning bases read them: their names and
// civility, and the user the table keeps as its current one (the application's own
// identity acts as that user). The full users base grows around it.
#pragma once

#include <cstdint>
#include <string>

#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

struct TypeUtilisateur {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  std::string Civilite;
};
QV_ENREGISTREMENT(TypeUtilisateur, Ident, Nom, Prenom, Civilite)

extern template class TXiClientServeur<TypeUtilisateur>;

class TXiUtilisateur : public TXiClientServeur<TypeUtilisateur> {
  QV_CLASSE(TXiUtilisateur, TXiClientServeur_)
  TXiUtilisateur();

  // The current user's number; 0 when none. Saved with the table's state when a transaction
  // level opens on an article write, and restored by that level's rollback.
  uint32_t UtilisateurCourant() const { return FUtilisateurCourant; }
  void SetUtilisateurCourant(uint32_t ANumero) { FUtilisateurCourant = ANumero; }
  void Vider() override;

protected:
  TEtatXi* CreerEtat() const override;
  void CopierEtat(TEtatXi& ADestination) const override;
  void RestaurerEtat(const TEtatXi& ASource) override;

private:
  uint32_t FUtilisateurCourant = 0;
};

}  // namespace qv
