// The six small reference tables of the users base: families and sub-families under which
// users and groups are classified, the relations that put an element in a sub-family, and
// the countries, regions and cities that the users' addresses name. They start empty.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/base/Guid.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

QV_ENUMERATION(TypeGenreFamilleBU, GFBU_Utilisateur, GFBU_GroupeUtilisateurs)
using TypeGenresFamillesBU = TEnsemble<TypeGenreFamilleBU, GFBU_GroupeUtilisateurs>;

struct TypeFamilleBU {
  uint32_t Ident = 0;
  TGUID GUID{};
  std::string Nom;
  TypeGenresFamillesBU GenresFamilles;
};
QV_ENREGISTREMENT(TypeFamilleBU, Ident, GUID, Nom, GenresFamilles)

struct TypeSousFamilleBU {
  uint32_t Ident = 0;
  TGUID GUID{};
  std::string Nom;
  uint32_t NumeroFamille = 0;
};
QV_ENREGISTREMENT(TypeSousFamilleBU, Ident, GUID, Nom, NumeroFamille)

struct TypeRelationFamilleBU {
  uint32_t Ident = 0;
  TypeGenreFamilleBU GenreElement = GFBU_Utilisateur;
  uint32_t NumeroElement = 0;
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
};
QV_ENREGISTREMENT(TypeRelationFamilleBU, Ident, GenreElement, NumeroElement, NumeroFamille, NumeroSousFamille)

struct TypePaysBU {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  std::string Nationalite;
};
QV_ENREGISTREMENT(TypePaysBU, Ident, Code, Nom, Nationalite)

struct TypeRegionBU {
  uint32_t Ident = 0;
  std::string Nom;
};
QV_ENREGISTREMENT(TypeRegionBU, Ident, Nom)

struct TypeVilleBU {
  uint32_t Ident = 0;
  std::string Nom;
};
QV_ENREGISTREMENT(TypeVilleBU, Ident, Nom)

extern template class TXiClientServeur<TypeFamilleBU>;
extern template class TXiClientServeur<TypeSousFamilleBU>;
extern template class TXiClientServeur<TypeRelationFamilleBU>;
extern template class TXiClientServeur<TypePaysBU>;
extern template class TXiClientServeur<TypeRegionBU>;
extern template class TXiClientServeur<TypeVilleBU>;

class TXiFamilleBU_Base : public TXiClientServeur<TypeFamilleBU> {
  QV_CLASSE(TXiFamilleBU_Base, TXiClientServeur_)
  TXiFamilleBU_Base();

protected:
  TIndexComparaison<TypeFamilleBU>* FIndexGUID;
  TIndexComparaison<TypeFamilleBU>* FIndexNom;
};

class TXiFamilleBU : public TXiFamilleBU_Base {
  QV_CLASSE(TXiFamilleBU, TXiFamilleBU_Base)
  TXiFamilleBU() = default;
  uint32_t NumeroFamilleDeGUID(const TGUID& AGUID) const;
  uint32_t NumeroParNom(const std::string& ANom) const;
};

class TXiSousFamilleBU_Base : public TXiClientServeur<TypeSousFamilleBU> {
  QV_CLASSE(TXiSousFamilleBU_Base, TXiClientServeur_)
  explicit TXiSousFamilleBU_Base(TXiFamilleBU* ATableFamilles);
  void DeclarerReferencements() override;
  TXiFamilleBU* TableFamilles() const { return FFamilles; }

protected:
  TXiFamilleBU* FFamilles;
  TIndexComparaison<TypeSousFamilleBU>* FIndexFamilleNom;
  TIndexComparaison<TypeSousFamilleBU>* FIndexGUID;
};

class TXiSousFamilleBU : public TXiSousFamilleBU_Base {
  QV_CLASSE(TXiSousFamilleBU, TXiSousFamilleBU_Base)
  explicit TXiSousFamilleBU(TXiFamilleBU* ATableFamilles) : TXiSousFamilleBU_Base(ATableFamilles) {}
  uint32_t NumeroSousFamilleDeGUID(const TGUID& AGUID) const;
};

class TXiGroupeUtilisateurs;
class TXiUtilisateur;

class TXiRelationFamilleBU_Base : public TXiClientServeur<TypeRelationFamilleBU> {
  QV_CLASSE(TXiRelationFamilleBU_Base, TXiClientServeur_)
  TXiRelationFamilleBU_Base(TXiFamilleBU* ATableFamilles, TXiGroupeUtilisateurs* ATableGroupes,
                            TXiSousFamilleBU* ATableSousFamilles, TXiUtilisateur* ATableUtilisateurs);
  // The element's table follows GenreElement through the base's association of genres.
  void DeclarerReferencements() override;
  TXiFamilleBU* TableFamilles() const { return FFamilles; }
  TXiSousFamilleBU* TableSousFamilles() const { return FSousFamilles; }

protected:
  TXiFamilleBU* FFamilles;
  TXiGroupeUtilisateurs* FGroupes;
  TXiSousFamilleBU* FSousFamilles;
  TXiUtilisateur* FUtilisateurs;
  TIndexComparaison<TypeRelationFamilleBU>* FIndexRelation;
  TIndexComparaison<TypeRelationFamilleBU>* FIndexFamilleGenre;
  TIndexComparaison<TypeRelationFamilleBU>* FIndexSousFamille;
};

class TXiRelationFamilleBU : public TXiRelationFamilleBU_Base {
  QV_CLASSE(TXiRelationFamilleBU, TXiRelationFamilleBU_Base)
  using TXiRelationFamilleBU_Base::TXiRelationFamilleBU_Base;
  uint32_t NumeroRelation(TypeGenreFamilleBU AGenre, uint32_t AElement, uint32_t AFamille, uint32_t ASousFamille) const;
};

class TXiPaysBU_Base : public TXiClientServeur<TypePaysBU> {
  QV_CLASSE(TXiPaysBU_Base, TXiClientServeur_)
  TXiPaysBU_Base();

protected:
  TIndexComparaison<TypePaysBU>* FIndexNom;
  TIndexComparaison<TypePaysBU>* FIndexNationalite;
};

class TXiPaysBU : public TXiPaysBU_Base {
  QV_CLASSE(TXiPaysBU, TXiPaysBU_Base)
  TXiPaysBU() = default;
  uint32_t NumeroParNom(const std::string& ANom) const;
};

// A table of names, unique: regions and cities.
template <class T>
class TXiNomUniqueBU : public TXiClientServeur<T> {
public:
  TXiNomUniqueBU() : FIndexNom(this->CreerIndex(true, {"Nom"})) {}
  uint32_t NumeroParNom(const std::string& ANom) const {
    T L{};
    L.Nom = ANom;
    return FIndexNom->NumeroDeCle(L);
  }

protected:
  TIndexComparaison<T>* FIndexNom;
};

class TXiRegionBU_Base : public TXiNomUniqueBU<TypeRegionBU> {
  QV_CLASSE(TXiRegionBU_Base, TXiClientServeur_)
};
class TXiRegionBU : public TXiRegionBU_Base {
  QV_CLASSE(TXiRegionBU, TXiRegionBU_Base)
};

class TXiVilleBU_Base : public TXiNomUniqueBU<TypeVilleBU> {
  QV_CLASSE(TXiVilleBU_Base, TXiClientServeur_)
};
class TXiVilleBU : public TXiVilleBU_Base {
  QV_CLASSE(TXiVilleBU, TXiVilleBU_Base)
};

}  // namespace qv
