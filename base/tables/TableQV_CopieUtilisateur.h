// The planning base's copies of the users of the users base: the owner or author that other
// tables record, the copy of the session's user (the default owner of new articles) and the
// name shown for a copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Http.h"
#include "users/login/BaseXiAvecSession.h"

namespace qv {

class TXiUtilisateur;

struct TypeCopieUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentOriginal = 0;
  uint32_t NoOriginal = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t NoCopieGroupe = 0;
  TypeEspacePointWeb EspacePWeb = AccesEspaceZud;
  friend bool operator==(const TypeCopieUtilisateur&, const TypeCopieUtilisateur&) = default;
};
QV_ENREGISTREMENT(TypeCopieUtilisateur, Ident, IdentOriginal, NoOriginal, Nom, Prenom, NoCopieGroupe, EspacePWeb)
QV_TABLE_QV_EXTERNE(qv::TypeCopieUtilisateur)

class TXiCopieUtilisateur_Base : public TXiTableQV<TypeCopieUtilisateur> {
  QV_CLASSE(TXiCopieUtilisateur_Base, TXiClientServeur_)
  TXiCopieUtilisateur_Base();
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  QV_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)
  // Without a session owner the table knows no connected user.
  explicit TXiCopieUtilisateur(TRef<IAccesseurLectureSessionCourante> AProprietaireSession = nullptr);

  void InitialiserArticle(TypeCopieUtilisateur& ARecord) const override;

  // The users table of the users base; raises "Base utilisateurs non assignée" without one.
  TXiUtilisateur& TableUtilisateurs() const;
  uint32_t ChercherParNoOriginal(uint32_t ANoOriginal) const;
  uint32_t NumeroParIdentOriginal(uint32_t AIdentOriginal) const;
  std::vector<uint32_t> ListeParNomPrenom(const std::string& ANom, const std::string& APrenom) const;
  // Prefers a copy linked to an original.
  uint32_t NumeroParNomPrenom(const std::string& ANom, const std::string& APrenom) const;
  std::vector<uint32_t> ListeParCopieGroupe(uint32_t ANoCopieGroupe) const;
  uint32_t CopieGroupe(uint32_t ANumero) const { return ChampDe(ANumero, &TypeCopieUtilisateur::NoCopieGroupe); }
  // Asked again at every call: nothing of the session is kept.
  uint32_t CopieUtilisateurConnecte() const;
  uint32_t CopieGroupeUtilisateurConnecte() const { return CopieGroupe(CopieUtilisateurConnecte()); }
  TypeModifiant ModifiantConnecte() const { return TypeModifiant::Create(dmUtilisateur, CopieUtilisateurConnecte()); }
  // "Civilité Nom Prénom"; empty for a copy without surname.
  std::string NomAffiche(uint32_t ANumero) const;

private:
  TRef<IAccesseurLectureSessionCourante> FProprietaireSession;
};

// The copy of the connected user, or 0 when the table is not given.
inline uint32_t CopieConnecteeOuAucune(const TXiCopieUtilisateur* ACopies) {
  return ACopies ? ACopies->CopieUtilisateurConnecte() : 0;
}

}  // namespace qv
