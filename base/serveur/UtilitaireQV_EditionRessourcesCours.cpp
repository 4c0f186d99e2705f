#include "base/serveur/UtilitaireQV_EditionRessourcesCours.h"

#include "base/planning/BaseXiQV.h"
#include "base/serveur/EssaiTransaction.h"
#include "base/serveur/MoteurPlacementBaseQV.h"
#include "base/tables/TableQV_Cours.h"

namespace qv {

TypeDomaine TUtilitaireQVEditionRessourcesCours::DomaineLibertePourMatiereDansCours(
    TBaseXiQV& ABaseXi, uint32_t ANumeroMatiere, uint32_t ANumeroCours, const TypeDomaine& ADomaineDeRecherche,
    const TypeParametresDiagnostic& AParametresDiagnostic) {
  TXiCours& LCours = *ABaseXi.Table<TXiCours>();
  const TypeCours* C = LCours.ArticleDeNumero(ANumeroCours, mlNil);
  if (C && C->ParenteCours == TypeParenteCours::CoursPere) return {};
  TypeDomaine LResultat = ADomaineDeRecherche;
  if (LResultat.EstVide() || !C || !TXiCours::EtatEstPlace(C->Etat)) return LResultat;

  const TRef<IMoteurPlacementBase> LMoteur = MoteurPlacement(ABaseXi);
  std::vector<TypeElementDiagnosticCours> LDiagnostic;
  {
    TEssaiTransaction LEssai(ABaseXi, nullptr);
    TypeCours LModifie = *C;
    LModifie.NumeroMatiere = ANumeroMatiere;
    LCours.Modifier(ANumeroCours, LModifie);
    LDiagnostic = LMoteur->DiagnostiquerCours(ANumeroCours, ADomaineDeRecherche * LModifie.DomaineCours);
    LEssai.Annuler();
  }
  for (const TypeElementDiagnosticCours& E : LDiagnostic) {
    if (EstSymptomeInviolable(E.Symptome)) LResultat = LResultat - E.Domaine;
    if (!E.EstSymptomeCours() && LMoteur->EstSymptomeMatiere(E.Symptome) && !AParametresDiagnostic.Accepte(E.Symptome))
      LResultat = LResultat - E.Domaine;
  }
  return LResultat;
}

}  // namespace qv
