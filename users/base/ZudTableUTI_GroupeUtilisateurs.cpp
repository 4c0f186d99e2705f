#include "users/base/ZudTableUTI_GroupeUtilisateurs.h"

#include "users/base/BaseXiUTI.h"

namespace qv {

namespace {

// The planning products of the maker's enumeration.
bool EstProduitPlanning(TypeProduitVexorSystemes AProduit) { return AProduit == PVX_KRT || AProduit == PVX_QV; }

}  // namespace

TRef<IResultat> TActionModificationOrigineCreationGroupeAdministration::Executer(uint32_t ANumeroArticle) {
  TypeGroupeUtilisateurs L;
  if (!FTable.LireArticle(ANumeroArticle, L) || L.OrigineCreation != OCGU_Admin) return nullptr;
  L.OrigineCreation = OCGU_Utilisateur;
  FTable.Modifier(ANumeroArticle, L);
  return nullptr;
}

template <class TZud>
void TZudGroupeUtilisateurs_<TZud>::LireCommun(TRef<IResultat>& AErreurs, uint32_t AIdent, const std::string& ANom,
                                               uint32_t AAutorisations, uint8_t ADeconnexionAuto, uint32_t ADelai,
                                               TypeGroupeUtilisateurs& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.Nom = ANom;
  AArticle.Autorisations = this->OrdinalLu(AErreurs, AAutorisations, GA_Modif, "Autorisations");
  AArticle.DeconnexionAuto = ADeconnexionAuto != 0;
  AArticle.DelaiDeconnexion = ADelai;
  AArticle.Synchronise = true;
}

template <class TZud>
void TZudGroupeUtilisateurs_<TZud>::RepartirDroits(const TypeOctets& ADroits, const TypeOctets* ADroitsKRT,
                                                   TypeGroupeUtilisateurs& AArticle) {
  const TypeProduitVexorSystemes LProduit = this->Base().ProduitLu();
  if (ADroitsKRT) {
    if (LProduit == PVX_QV) {
      AArticle.Droits[GCM_KRT] = ADroits;
    } else {
      AArticle.Droits[GCM_DODODEZUZID] = ADroits;
      AArticle.Droits[GCM_KRT] = *ADroitsKRT;
    }
  }
  if (AArticle.Autorisations == GA_Admin) {
    AArticle.ConnexionAutorisee[GCM_KRT] = true;
    AArticle.ConnexionAutorisee[GCM_DODODEZUZID] = true;
  } else {
    const TypeGenreClientMetier LClient = EstProduitPlanning(LProduit) ? GCM_KRT : GCM_DODODEZUZID;
    if (!ADroitsKRT) AArticle.Droits[LClient] = ADroits;
    AArticle.ConnexionAutorisee[LClient] = true;
  }
  AArticle.OrigineCreation = AArticle.Autorisations == GA_Admin ? OCGU_Admin : OCGU_Utilisateur;
}

void TZudGroupeUtilisateurs::ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudGroupeUtilisateurs& AZud,
                                            TypeGroupeUtilisateurs& AArticle) {
  LireCommun(AErreurs, AZud.Ident, AZud.Nom, AZud.Autorisations, AZud.DeconnexionAuto, AZud.DelaiDeconnexion, AArticle);
  for (TypeGenreClientMetier C : {GCM_KRT, GCM_DODODEZUZID}) {
    AArticle.ConnexionAutorisee[C] = AZud.ConnexionAutorisee[C] != 0;
    AArticle.Droits[C] = AZud.Droits[C];
  }
  AArticle.OrigineCreation = OrdinalLu(AErreurs, AZud.OrigineCreation, OCGU_Utilisateur, "OrigineCreation");
  Activer();
}

void TZudGroupeUtilisateurs::ArticleVersZud(TRef<IResultat>&, const TypeGroupeUtilisateurs& AArticle,
                                            TypeZudGroupeUtilisateurs& AZud) {
  AZud.Ident = AArticle.Ident;
  AZud.Nom = AArticle.Nom;
  AZud.Autorisations = AArticle.Autorisations;
  for (TypeGenreClientMetier C : {GCM_KRT, GCM_DODODEZUZID}) {
    AZud.ConnexionAutorisee[C] = AArticle.ConnexionAutorisee[C] ? 1 : 0;
    AZud.Droits[C] = AArticle.Droits[C];
  }
  AZud.DeconnexionAuto = AArticle.DeconnexionAuto ? 1 : 0;
  AZud.DelaiDeconnexion = AArticle.DelaiDeconnexion;
  AZud.OrigineCreation = AArticle.OrigineCreation;
}

void TZudGroupeUtilisateursAvant_3_0_1::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                       const TypeZudGroupeUtilisateursAvant_3_0_1& AZud,
                                                       TypeGroupeUtilisateurs& AArticle) {
  LireCommun(AErreurs, AZud.Ident, AZud.Nom, AZud.Autorisations, AZud.DeconnexionAuto, AZud.DelaiDeconnexion, AArticle);
  RepartirDroits(AZud.Droits, nullptr, AArticle);
  Activer();
}

void TZudGroupeUtilisateursAvant_3_0_2::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                       const TypeZudGroupeUtilisateursAvant_3_0_2& AZud,
                                                       TypeGroupeUtilisateurs& AArticle) {
  LireCommun(AErreurs, AZud.Ident, AZud.Nom, AZud.Autorisations, AZud.DeconnexionAuto, AZud.DelaiDeconnexion, AArticle);
  RepartirDroits(AZud.Droits, nullptr, AArticle);
  Activer();
}

void TZudGroupeUtilisateursAvant_4_0_0::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                       const TypeZudGroupeUtilisateursAvant_4_0_0& AZud,
                                                       TypeGroupeUtilisateurs& AArticle) {
  LireCommun(AErreurs, AZud.Ident, AZud.Nom, AZud.Autorisations, AZud.DeconnexionAuto, AZud.DelaiDeconnexion, AArticle);
  RepartirDroits(AZud.Droits, &AZud.DroitsKRT, AArticle);
  Activer();
}

void TZudGroupeUtilisateursAvant_4_0_2::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                       const TypeZudGroupeUtilisateursAvant_4_0_2& AZud,
                                                       TypeGroupeUtilisateurs& AArticle) {
  LireCommun(AErreurs, AZud.Ident, AZud.Nom, AZud.Autorisations, AZud.DeconnexionAuto, AZud.DelaiDeconnexion, AArticle);
  for (TypeGenreClientMetier C : {GCM_KRT, GCM_DODODEZUZID}) {
    AArticle.ConnexionAutorisee[C] = AZud.ConnexionAutorisee[C] != 0;
    AArticle.Droits[C] = AZud.Droits[C];
  }
  AArticle.OrigineCreation = AArticle.Autorisations == GA_Admin ? OCGU_Admin : OCGU_Utilisateur;
  Activer();
}

void TZudGroupeUtilisateursAvant_8_0_4::ZudVersArticle(TRef<IResultat>& AErreurs,
                                                       const TypeZudGroupeUtilisateursAvant_8_0_4& AZud,
                                                       TypeGroupeUtilisateurs& AArticle) {
  LireCommun(AErreurs, AZud.Ident, AZud.Nom, AZud.Autorisations, AZud.DeconnexionAuto, AZud.DelaiDeconnexion, AArticle);
  for (TypeGenreClientMetier C : {GCM_KRT, GCM_DODODEZUZID}) {
    AArticle.ConnexionAutorisee[C] = AZud.ConnexionAutorisee[C] != 0;
    AArticle.Droits[C] = AZud.Droits[C];
  }
  AArticle.OrigineCreation = OrdinalLu(AErreurs, AZud.OrigineCreation, OCGU_Utilisateur, "OrigineCreation");
  Activer();
}

TZudXi* TInstanciateurGroupeUtilisateurs::Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne,
                                                     bool ACacheServeurOptimise) {
  TZudXi* L = InstancierTableUTI(AZurUriz,
                                 {{TypeVersion::Create({3, 0, 1}), ClasseZudXi<TZudGroupeUtilisateursAvant_3_0_1>()},
                                  {TypeVersion::Create({3, 0, 2}), ClasseZudXi<TZudGroupeUtilisateursAvant_3_0_2>()},
                                  {TypeVersion::Create({4, 0, 0}), ClasseZudXi<TZudGroupeUtilisateursAvant_4_0_0>()},
                                  {TypeVersion::Create({4, 0, 2}), ClasseZudXi<TZudGroupeUtilisateursAvant_4_0_2>()},
                                  {TypeVersion::Create({8, 0, 4}), ClasseZudXi<TZudGroupeUtilisateursAvant_8_0_4>()}},
                                 ClasseZudXi<TZudGroupeUtilisateurs>(), &TXiGroupeUtilisateurs::ClasseStatique(),
                                 "GroupeUtilisateurs", {}, ATailleMoyenne, ACacheServeurOptimise);
  auto* LBase = dynamic_cast<TBaseXiUTI*>(AZurUriz.BaseXi());
  if (!L || !LBase || AZurUriz.VersionBase() >= TypeVersion::Create({5, 0, 1})) return L;
  TXiGroupeUtilisateurs* LGroupes = LBase->Groupes();
  if (LGroupes->OptionsContexte() & KOptionGroupeAdministrationFixe) return L;
  static_cast<TZudXiBaseUtilisateurs*>(L)->AttacherActionPostLecture(
      Creer<TActionModificationOrigineCreationGroupeAdministration>(*LGroupes));
  return L;
}

}  // namespace qv
