// Who may do what on each data server: an assignment gives one user one group on one data
// server (at most one per server and user), a group of authorisation GA_Admin making the
// user an administrator there. The rows of the data-server models hold the same pairs for a
// model. The rules below answer from the tables at every question; nothing is cached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/RequetesXi.h"
#include "model/records/XiClientServeur.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"

namespace qv {

class TXiServeurDonnees;
class TXiModeleServeurDonnees;
class TXiUtilisateur;

struct TypeAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t NumeroServeurDonnees = 0;
  uint32_t NumeroGroupeUtilisateurs = 0;
  uint32_t NumeroUtilisateur = 0;
  bool Synchronise = false;
};
QV_ENREGISTREMENT(TypeAffectationUtilisateur, Ident, NumeroServeurDonnees, NumeroGroupeUtilisateurs, NumeroUtilisateur,
                  Synchronise)

struct TypeModeleAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t NumeroModeleServeurDonnees = 0;
  uint32_t NumeroGroupeUtilisateurs = 0;
  uint32_t NumeroUtilisateur = 0;
  bool Synchronise = false;
};
QV_ENREGISTREMENT(TypeModeleAffectationUtilisateur, Ident, NumeroModeleServeurDonnees, NumeroGroupeUtilisateurs,
                  NumeroUtilisateur, Synchronise)

extern template class TXiClientServeur<TypeAffectationUtilisateur>;
extern template class TXiClientServeur<TypeModeleAffectationUtilisateur>;

class TXiAffectationUtilisateur_Base : public TXiClientServeur<TypeAffectationUtilisateur> {
  QV_CLASSE(TXiAffectationUtilisateur_Base, TXiClientServeur_)
  TXiAffectationUtilisateur_Base(TXiGroupeUtilisateurs* ATableGroupes, TXiServeurDonnees* ATableServeursDonnees,
                                 TXiUtilisateur* ATableUtilisateurs);
  void DeclarerReferencements() override;
  TXiGroupeUtilisateurs* TableGroupes() const { return FGroupes; }
  TXiServeurDonnees* TableServeursDonnees() const { return FServeursDonnees; }
  TXiUtilisateur* TableUtilisateurs() const { return FUtilisateurs; }

protected:
  TXiGroupeUtilisateurs* FGroupes;
  TXiServeurDonnees* FServeursDonnees;
  TXiUtilisateur* FUtilisateurs;
  TIndexComparaison<TypeAffectationUtilisateur>* FIndexServeurUtilisateur;
  TIndexComparaison<TypeAffectationUtilisateur>* FIndexGroupe;
  TIndexComparaison<TypeAffectationUtilisateur>* FIndexUtilisateur;
};

class TXiAffectationUtilisateur : public TXiAffectationUtilisateur_Base {
  QV_CLASSE(TXiAffectationUtilisateur, TXiAffectationUtilisateur_Base)
  using TXiAffectationUtilisateur_Base::TXiAffectationUtilisateur_Base;
  void InitialiserArticle(TypeAffectationUtilisateur& ARecord) const override;

  // In the order of the user index.
  std::vector<uint32_t> AffectationsDeUtilisateur(uint32_t AUtilisateur) const;
  // 0 when none; ARecord receives the assignment when found.
  uint32_t ChercherAffectation(uint32_t AUtilisateur, uint32_t AServeur, TypeAffectationUtilisateur& ARecord) const;
  // The built-in administrator has the administration group on every server.
  uint32_t NumeroGroupeUtilisateurSurServeurDonnees(uint32_t AUtilisateur, uint32_t AServeur) const;
  // AGroupe is left empty when the number is 0.
  uint32_t GroupeUtilisateurSurServeurDonnees(uint32_t AUtilisateur, uint32_t AServeur,
                                              TypeGroupeUtilisateurs& AGroupe) const;
  TypeGenreAutorisation GenreAutorisationSurServeurDonnees(uint32_t AUtilisateur, uint32_t AServeur) const;
  // Ascending.
  std::vector<uint32_t> ServeursDonneesAdministresPar(uint32_t AUtilisateur) const;
  // In the order of the group index.
  std::vector<uint32_t> UtilisateursDuGroupeSurServeurDonnees(uint32_t AGroupe, uint32_t AServeur) const;
  // Whether the user administers the server: never the guest, always the built-in
  // administrator, else an assignment to a GA_Admin group.
  bool UtilisateurAffecteAuServeurDonnees(uint32_t AUtilisateur, uint32_t AServeur) const;
};

class TXiModeleAffectationUtilisateur_Base : public TXiClientServeur<TypeModeleAffectationUtilisateur> {
  QV_CLASSE(TXiModeleAffectationUtilisateur_Base, TXiClientServeur_)
  TXiModeleAffectationUtilisateur_Base(TXiGroupeUtilisateurs* ATableGroupes, TXiModeleServeurDonnees* ATableModeles,
                                       TXiUtilisateur* ATableUtilisateurs);
  void DeclarerReferencements() override;

protected:
  TXiGroupeUtilisateurs* FGroupes;
  TXiModeleServeurDonnees* FModeles;
  TXiUtilisateur* FUtilisateurs;
  TIndexComparaison<TypeModeleAffectationUtilisateur>* FIndexModeleUtilisateur;
  TIndexComparaison<TypeModeleAffectationUtilisateur>* FIndexGroupe;
  TIndexComparaison<TypeModeleAffectationUtilisateur>* FIndexUtilisateur;
};

class TXiModeleAffectationUtilisateur : public TXiModeleAffectationUtilisateur_Base {
  QV_CLASSE(TXiModeleAffectationUtilisateur, TXiModeleAffectationUtilisateur_Base)
  using TXiModeleAffectationUtilisateur_Base::TXiModeleAffectationUtilisateur_Base;
  std::vector<uint32_t> AffectationsDuModele(uint32_t AModele) const;
  // Ascending, without duplicates.
  std::vector<uint32_t> UtilisateursDuModeleEtGroupe(uint32_t AModele, uint32_t AGroupe) const;
};

// The questions about users that need their assignments.
class TRequetesUtilisateur : public TRequetesXi {
  QV_CLASSE(TRequetesUtilisateur, TRequetesXi)
  TRequetesUtilisateur(TXiUtilisateur* AUtilisateurs, TXiGroupeUtilisateurs* AGroupes,
                       TXiAffectationUtilisateur* AAffectations, TXiServeurDonnees* AServeursDonnees)
      : FUtilisateurs(AUtilisateurs), FGroupes(AGroupes), FAffectations(AAffectations), FServeursDonnees(AServeursDonnees) {}

  bool EstSuperUtilisateurExistant(uint32_t AUtilisateur) const;
  // Ascending; raises the missing-article exception when AGroupe names no group.
  std::vector<uint32_t> UtilisateursAffectables(uint32_t AServeur, uint32_t AGroupe) const;
  // The first address of a super user that is not blank, as stored; the last blank one
  // read when every address is blank.
  std::string EMailSuperUtilisateur() const;

private:
  TXiUtilisateur* FUtilisateurs;
  TXiGroupeUtilisateurs* FGroupes;
  TXiAffectationUtilisateur* FAffectations;
  TXiServeurDonnees* FServeursDonnees;
};

}  // namespace qv
