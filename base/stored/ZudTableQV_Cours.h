// The stored form of the courses ("COURS"): the layout of 35 fields from 2021.0.0 on, the
// one of 34 fields (without ReferenceExterne) for older bases, read only. The failure
// reason of a course lives in memory only: its stored field is always 0.
#pragma once

#include <cstdint>
#include <string>

#include "base/stored/ReglesZudQV.h"
#include "base/stored/ZudFormeQV.h"
#include "base/tables/TableQV_Cours.h"
#include "core/base/vocabulary/ImportExport.h"

namespace qv {

#define QV_CHAMPS_ZUD_COURS_AVANT_2021                                                                           \
  uint32_t Ident = 0;                                                                                            \
  TypeParenteCours ParenteCours{};                                                                               \
  TypeEtatCours Etat{};                                                                                          \
  TypeNumerosCycles DomaineCours;                                                                                \
  TypeNumerosCycles DomainePotentiel;                                                                            \
  bool CoursMobile = false;                                                                                      \
  TypeEnsembleCompactabilite Compactabilite;                                                                     \
  TypeGenreFractionnement Fractionnement{};                                                                      \
  int32_t Place = 0;                                                                                             \
  int32_t Duree = 0;                                                                                             \
  int32_t NombreSemaines = 0;                                                                                    \
  uint32_t IdentMatiere = 0;                                                                                     \
  uint32_t IdentPonderationAvantApport = 0;                                                                      \
  uint32_t IdentPonderationApresApport = 0;                                                                      \
  uint32_t IdentPonderationT2 = 0;                                                                               \
  uint32_t IdentTypologie = 0;                                                                                   \
  TypeRaisonEchec RaisonEchec{};                                                                                 \
  TypeProtectionAcces Protection{};                                                                              \
  uint32_t IdentProprietaire = 0;                                                                                \
  uint32_t IdentMemo = 0;                                                                                        \
  uint32_t EffectifCours = 0;                                                                                    \
  TypeGenreModifiant GenreCreateur{};                                                                            \
  uint32_t IdentCreateur = 0;                                                                                    \
  TypeGenreModifiant GenreDernierModifiant{};                                                                    \
  uint32_t IdentDernierModifiant = 0;                                                                            \
  double DateModif = 0;                                                                                          \
  uint32_t DerniereModif = 0;                                                                                    \
  uint32_t IdentSite = 0;                                                                                        \
  TypeStatusExportationTorVeld StatusExportationTorVeld{};                                                       \
  bool RespecterPauses = false;                                                                                  \
  bool AppelOblig = false;                                                                                       \
  std::string Memo;                                                                                              \
  std::string Reference;                                                                                         \
  bool CoEnseignement = false;
#define QV_NOMS_ZUD_COURS_AVANT_2021                                                                             \
  Ident, ParenteCours, Etat, DomaineCours, DomainePotentiel, CoursMobile, Compactabilite, Fractionnement, Place, \
      Duree, NombreSemaines, IdentMatiere, IdentPonderationAvantApport, IdentPonderationApresApport,             \
      IdentPonderationT2, IdentTypologie, RaisonEchec, Protection, IdentProprietaire, IdentMemo, EffectifCours,  \
      GenreCreateur, IdentCreateur, GenreDernierModifiant, IdentDernierModifiant, DateModif, DerniereModif,      \
      IdentSite, StatusExportationTorVeld, RespecterPauses, AppelOblig, Memo, Reference, CoEnseignement

struct TypeZudCoursAvant2021_0_0 {
  QV_CHAMPS_ZUD_COURS_AVANT_2021
};
QV_ENREGISTREMENT(TypeZudCoursAvant2021_0_0, QV_NOMS_ZUD_COURS_AVANT_2021)

struct TypeZudCours {
  QV_CHAMPS_ZUD_COURS_AVANT_2021
  std::string ReferenceExterne;
};
QV_ENREGISTREMENT(TypeZudCours, QV_NOMS_ZUD_COURS_AVANT_2021, ReferenceExterne)

template <class TZud>
class TZudCours_Base : public TZudXiQVRegles<TypeCours, TZud> {
public:
  using TZudXiQVRegles<TypeCours, TZud>::TZudXiQVRegles;
  void ZudVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, TypeCours& AArticle) override;
  // A course kept locally is never written: "Cours local".
  void ArticleVersZud(TRef<IResultat>& AResultat, const TypeCours& AArticle, TZud& AStocke) override;
};

class TZudCours : public TZudCours_Base<TypeZudCours> {
  QV_CLASSE(TZudCours, TZudXiTrans)
  using TZudCours_Base::TZudCours_Base;
};

class TZudCoursAvant2021_0_0 : public TZudCours_Base<TypeZudCoursAvant2021_0_0> {
  QV_CLASSE(TZudCoursAvant2021_0_0, TZudXiTrans)
  using TZudCours_Base::TZudCours_Base;
  void ArticleVersZud(TRef<IResultat>& AResultat, const TypeCours& AArticle, TypeZudCoursAvant2021_0_0& AStocke) override;
};

}  // namespace qv

QV_INSTANCIATEUR_ZUD_QV(TInstanciateurCours)
