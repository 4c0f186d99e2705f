// The users and groups of users allowed on a course whose access is protected: one article
// per (course, administrator) pair. The course queries grant access to a protected course to
// the administrators listed here, and every access while the protection is switched off.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "model/domains/Administre.h"

namespace qv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;

struct TypeProtectionCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeAdministre Administre;
  friend bool operator==(const TypeProtectionCours&, const TypeProtectionCours&) = default;
};
QV_ENREGISTREMENT(TypeProtectionCours, Ident, NumeroCours, Administre)
QV_TABLE_QV_EXTERNE(qv::TypeProtectionCours)

class TXiProtectionCours_Base : public TXiTableQV<TypeProtectionCours> {
  QV_CLASSE(TXiProtectionCours_Base, TXiClientServeur_)
  TXiProtectionCours_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies, TXiCours* ACours);

  uint32_t ChercherProtection(uint32_t ANumeroCours, const TypeAdministre& AAdministre) const {
    return NumeroPar(1, 0, &TypeProtectionCours::NumeroCours, ANumeroCours, &TypeProtectionCours::Administre, AAdministre);
  }
  std::vector<uint32_t> ProtectionsDuCours(uint32_t ANumeroCours) const {
    return ListePar(4, 1, &TypeProtectionCours::NumeroCours, ANumeroCours);
  }
  std::vector<uint32_t> ProtectionsDuCoursParGenre(uint32_t ANumeroCours, TypeGenreAdministre AGenre) const;
  std::vector<uint32_t> ProtectionsParAdministre(const TypeAdministre& AAdministre) const {
    return ListePar(3, 0, &TypeProtectionCours::Administre, AAdministre);
  }
  std::vector<uint32_t> ProtectionsDeLAdministre(uint32_t ANumeroAdministre, TypeGenreAdministre AGenre) const {
    return ListePar(5, 2, &TypeProtectionCours::Administre, AdministreDe(AGenre, ANumeroAdministre));
  }
  // The users, then the groups, of the course's protections, in index order (a list).
  std::vector<uint32_t> UtilisateursDuCours(uint32_t ANumeroCours) const;
  std::vector<uint32_t> GroupesDuCours(uint32_t ANumeroCours) const;
  // Each administrator once, in the order of the sorted set.
  TypeAdministreDynArray AdministresDuCours(uint32_t ANumeroCours) const;

private:
  std::vector<uint32_t> AdministresDuCoursDeGenre(uint32_t ANumeroCours, TypeGenreAdministre AGenre) const;
};

class TXiProtectionCours : public TXiProtectionCours_Base {
  QV_CLASSE(TXiProtectionCours, TXiProtectionCours_Base)
  using TXiProtectionCours_Base::TXiProtectionCours_Base;
  // While false, the course queries grant every access.
  bool FProtectionActive = true;
};

}  // namespace qv
