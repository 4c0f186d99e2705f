// The stored forms of the six reference tables of the users base (one layout each, present
// in files from 6.0.0.0 on) and of the two tables of identifier and connection sources.
#pragma once

#include <cstdint>
#include <string>

#include "core/crypto/ChaineChiffree.h"
#include "users/base/TableUTI_ReferencesBU.h"
#include "users/base/TableUTI_SourcesIdentifiant.h"
#include "users/base/ZudTableUTI.h"

namespace qv {

struct TypeZudFamilleBU {
  uint32_t Ident = 0;
  TGUID GUID{};
  std::string Nom;
  uint8_t GenresFamilles = 0;
};
QV_ENREGISTREMENT(TypeZudFamilleBU, Ident, GUID, Nom, GenresFamilles)

struct TypeZudSousFamilleBU {
  uint32_t Ident = 0;
  TGUID GUID{};
  std::string Nom;
  uint32_t IdentFamille = 0;
};
QV_ENREGISTREMENT(TypeZudSousFamilleBU, Ident, GUID, Nom, IdentFamille)

struct TypeZudRelationFamilleBU {
  uint32_t Ident = 0;
  uint8_t GenreElement = 0;
  uint32_t IdentElement = 0;
  uint32_t IdentFamille = 0;
  uint32_t IdentSousFamille = 0;
};
QV_ENREGISTREMENT(TypeZudRelationFamilleBU, Ident, GenreElement, IdentElement, IdentFamille, IdentSousFamille)

// Countries, regions and cities are stored as they are.
using TypeZudPaysBU = TypePaysBU;
using TypeZudRegionBU = TypeRegionBU;
using TypeZudVilleBU = TypeVilleBU;

struct TypeZudIdSourceIdentifiant {
  uint32_t Ident = 0;
  uint32_t IdentUtilisateur = 0;
  uint8_t SourceIdentifiant = 0;
  TypeLoginChiffre Identifiant;
};
QV_ENREGISTREMENT(TypeZudIdSourceIdentifiant, Ident, IdentUtilisateur, SourceIdentifiant, Identifiant)

struct TypeZudSourceConnexionConnue {
  uint32_t Ident = 0;
  uint32_t IdentUtilisateur = 0;
  uint8_t Genre = 0;
  TypeZudChaineChiffree IdentifiantSysteme;
  TypeZudChaineChiffree LibelleSysteme;
  TypeZudChaineChiffree LibelleSaisi;
  TDateTime DatePremiereConnexion = 0;
  TDateTime DateDerniereConnexion = 0;
};
QV_ENREGISTREMENT(TypeZudSourceConnexionConnue, Ident, IdentUtilisateur, Genre, IdentifiantSysteme, LibelleSysteme,
                  LibelleSaisi, DatePremiereConnexion, DateDerniereConnexion)

class TZudFamilleBU : public TZudXiBaseUtilisateursType<TypeFamilleBU, TypeZudFamilleBU> {
  QV_CLASSE(TZudFamilleBU, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudFamilleBU& AZud, TypeFamilleBU& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeFamilleBU& AArticle, TypeZudFamilleBU& AZud) override;
};

class TZudSousFamilleBU : public TZudXiBaseUtilisateursType<TypeSousFamilleBU, TypeZudSousFamilleBU> {
  QV_CLASSE(TZudSousFamilleBU, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudSousFamilleBU& AZud, TypeSousFamilleBU& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeSousFamilleBU& AArticle, TypeZudSousFamilleBU& AZud) override;
};

class TZudRelationFamilleBU : public TZudXiBaseUtilisateursType<TypeRelationFamilleBU, TypeZudRelationFamilleBU> {
  QV_CLASSE(TZudRelationFamilleBU, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudRelationFamilleBU& AZud,
                      TypeRelationFamilleBU& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeRelationFamilleBU& AArticle,
                      TypeZudRelationFamilleBU& AZud) override;
};

// A record stored as it is.
template <class T>
class TZudCopieBU : public TZudXiBaseUtilisateursType<T, T> {
public:
  using TZudXiBaseUtilisateursType<T, T>::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>&, const T& AZud, T& AArticle) override { AArticle = AZud; }
  void ArticleVersZud(TRef<IResultat>&, const T& AArticle, T& AZud) override { AZud = AArticle; }
};
class TZudPaysBU : public TZudCopieBU<TypePaysBU> {
  QV_CLASSE(TZudPaysBU, TZudXiBaseUtilisateurs)
  using TZudCopieBU::TZudCopieBU;
};
class TZudRegionBU : public TZudCopieBU<TypeRegionBU> {
  QV_CLASSE(TZudRegionBU, TZudXiBaseUtilisateurs)
  using TZudCopieBU::TZudCopieBU;
};
class TZudVilleBU : public TZudCopieBU<TypeVilleBU> {
  QV_CLASSE(TZudVilleBU, TZudXiBaseUtilisateurs)
  using TZudCopieBU::TZudCopieBU;
};

class TZudIdSourceIdentifiant : public TZudXiBaseUtilisateursType<TypeIdSourceIdentifiant, TypeZudIdSourceIdentifiant> {
  QV_CLASSE(TZudIdSourceIdentifiant, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudIdSourceIdentifiant& AZud,
                      TypeIdSourceIdentifiant& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeIdSourceIdentifiant& AArticle,
                      TypeZudIdSourceIdentifiant& AZud) override;
};

class TZudSourceConnexionConnue
    : public TZudXiBaseUtilisateursType<TypeSourceConnexionConnue, TypeZudSourceConnexionConnue> {
  QV_CLASSE(TZudSourceConnexionConnue, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudSourceConnexionConnue& AZud,
                      TypeSourceConnexionConnue& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeSourceConnexionConnue& AArticle,
                      TypeZudSourceConnexionConnue& AZud) override;
};

// The instanciers of these tables: one layout each.
QV_INSTANCIATEUR_UTI(FamilleBU)
QV_INSTANCIATEUR_UTI(SousFamilleBU)
QV_INSTANCIATEUR_UTI(RelationFamilleBU)
QV_INSTANCIATEUR_UTI(PaysBU)
QV_INSTANCIATEUR_UTI(RegionBU)
QV_INSTANCIATEUR_UTI(VilleBU)
QV_INSTANCIATEUR_UTI(IdSourceIdentifiant)
QV_INSTANCIATEUR_UTI(SourceConnexionConnue)

}  // namespace qv
