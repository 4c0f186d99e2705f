// The stored forms of the assignments (and of their layout before 4, which named the old
// server profiles, translated while reading into the data servers made from them) and of
// the rows of the data-server models.
#pragma once

#include <cstdint>

#include "users/base/TableUTI_AffectationUtilisateur.h"
#include "users/base/ZudTableUTI.h"

namespace qv {

// The user is stored before the group.
struct TypeZudAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentGroupeUtilisateurs = 0;
};
QV_ENREGISTREMENT(TypeZudAffectationUtilisateur, Ident, IdentServeurDonnees, IdentUtilisateur, IdentGroupeUtilisateurs)
// IdentServeurDonnees is the ident of a server profile.
using TypeZudAffectationUtilisateurAvant_4_0_0 = TypeZudAffectationUtilisateur;

// The group is stored before the user.
struct TypeZudModeleAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentModeleServeurDonnees = 0;
  uint32_t IdentGroupeUtilisateurs = 0;
  uint32_t IdentUtilisateur = 0;
  bool Synchronise = false;
};
QV_ENREGISTREMENT(TypeZudModeleAffectationUtilisateur, Ident, IdentModeleServeurDonnees, IdentGroupeUtilisateurs,
                  IdentUtilisateur, Synchronise)

class TZudAffectationUtilisateur
    : public TZudXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeZudAffectationUtilisateur> {
  QV_CLASSE(TZudAffectationUtilisateur, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudAffectationUtilisateur& AZud,
                      TypeAffectationUtilisateur& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeAffectationUtilisateur& AArticle,
                      TypeZudAffectationUtilisateur& AZud) override;
};

// Without the translator of the server profiles, an assignment is dropped.
class TZudAffectationUtilisateurAvant_4_0_0
    : public TZudXiBaseUtilisateursTypeAncien<TypeAffectationUtilisateur, TypeZudAffectationUtilisateurAvant_4_0_0> {
  QV_CLASSE(TZudAffectationUtilisateurAvant_4_0_0, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursTypeAncien::TZudXiBaseUtilisateursTypeAncien;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudAffectationUtilisateurAvant_4_0_0& AZud,
                      TypeAffectationUtilisateur& AArticle) override;
};

class TZudModeleAffectationUtilisateur
    : public TZudXiBaseUtilisateursType<TypeModeleAffectationUtilisateur, TypeZudModeleAffectationUtilisateur> {
  QV_CLASSE(TZudModeleAffectationUtilisateur, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudModeleAffectationUtilisateur& AZud,
                      TypeModeleAffectationUtilisateur& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeModeleAffectationUtilisateur& AArticle,
                      TypeZudModeleAffectationUtilisateur& AZud) override;
};

QV_INSTANCIATEUR_UTI(AffectationUtilisateur)
QV_INSTANCIATEUR_UTI(ModeleAffectationUtilisateur)

}  // namespace qv
