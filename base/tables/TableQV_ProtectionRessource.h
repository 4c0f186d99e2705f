// The users and groups of users allowed on a resource whose access is protected: one
// article per (genre, resource, administrator).
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "model/domains/Administre.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiRessource;

struct TypeProtectionRessource {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  TypeAdministre Administre;
  friend bool operator==(const TypeProtectionRessource&, const TypeProtectionRessource&) = default;
};
QV_ENREGISTREMENT(TypeProtectionRessource, Ident, GenreRessource, NumeroRessource, Administre)
QV_TABLE_QV_EXTERNE(qv::TypeProtectionRessource)

class TXiProtectionRessource_Base : public TXiTableQV<TypeProtectionRessource> {
  QV_CLASSE(TXiProtectionRessource_Base, TXiClientServeur_)
  TXiProtectionRessource_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe, TXiCopieUtilisateur* ACopies,
                              TXiRessource* ARessources);

  uint32_t ChercherProtection(TypeGenreRessource AGenre, uint32_t ANumeroRessource, const TypeAdministre& AAdministre) const {
    return NumeroPar(1, 0, &TypeProtectionRessource::GenreRessource, AGenre, &TypeProtectionRessource::NumeroRessource,
                     ANumeroRessource, &TypeProtectionRessource::Administre, AAdministre);
  }
  // Whatever the genre.
  std::vector<uint32_t> ProtectionsDeLaRessource(uint32_t ANumeroRessource) const {
    return ListePar(5, 0, &TypeProtectionRessource::NumeroRessource, ANumeroRessource);
  }
  std::vector<uint32_t> ProtectionsParAdministre(const TypeAdministre& AAdministre) const {
    return ListePar(3, 0, &TypeProtectionRessource::Administre, AAdministre);
  }
  std::vector<uint32_t> ProtectionsDeLAdministre(uint32_t ANumeroAdministre, TypeGenreAdministre AGenre) const {
    return ListePar(4, 2, &TypeProtectionRessource::Administre, AdministreDe(AGenre, ANumeroAdministre));
  }
  // Each administrator once, in the order of the sorted set.
  TypeAdministreDynArray AdministresDeLaRessource(uint32_t ANumeroRessource) const;
};

class TXiProtectionRessource : public TXiProtectionRessource_Base {
  QV_CLASSE(TXiProtectionRessource, TXiProtectionRessource_Base)
  using TXiProtectionRessource_Base::TXiProtectionRessource_Base;
};

}  // namespace qv
