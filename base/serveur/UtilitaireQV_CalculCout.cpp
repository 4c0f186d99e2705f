#include "base/serveur/UtilitaireQV_CalculCout.h"

#include <algorithm>

#include "base/planning/BaseXiQV.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/serveur/MoteurPlacementBaseQV.h"
#include "base/tables/TableQV_CoutHoraire.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_RelationCours.h"

namespace qv {

namespace {

// The rate of a cost number, when that cost exists.
bool TauxDuCout(TBaseXiQV& ABaseXiQV, uint32_t ANumeroCout, double& ATaux) {
  const TypeCoutHoraire* L = ABaseXiQV.Table<TXiCoutHoraire>()->ArticleDeNumero(ANumeroCout, mlNil);
  if (L) ATaux = L->Valeur;
  return L != nullptr;
}

}  // namespace

double TUtilitaireQV_CalculCout::CoutDuProfesseurPourLeCours(TBaseXiQV& ABaseXiQV, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                             uint32_t ANumeroProfesseur, bool& ASansCoutHoraire,
                                                             const TypeOptionsArrondiDuree& AOptionsArrondi, bool& AAvecArrondi) {
  ASansCoutHoraire = true;
  const TXiRelationCours& LRelations = *ABaseXiQV.Table<TXiRelationCours>();
  const uint32_t LRelation = LRelations.RelationUniqueRessourceCours(ANumeroCours, ANumeroProfesseur);
  const TypeDomaine D = (LRelation != 0 ? LRelations.ChampDe(LRelation, &TypeRelationCours::DomaineRelation) * ADomaine : TypeDomaine()) *
                        ABaseXiQV.Table<TXiCours>()->DomaineEffectif(ANumeroCours);
  const TypeDuree H = MoteurPlacement(ABaseXiQV)->DureeProfesseurDansCours(ANumeroProfesseur, ANumeroCours, D, AOptionsArrondi,
                                                                            AAvecArrondi);
  const int32_t LNombreSemaines = D.NombreCycles();
  if (LNombreSemaines == 0) return 0;
  const double LHeuresParSemaine = H * 24 / LNombreSemaines;
  const TRequetesCours& LRequetesCours = *ABaseXiQV.Requete<TRequetesCours>();
  const TRequetesProfesseurs& LRequetesProfesseurs = *ABaseXiQV.Requete<TRequetesProfesseurs>();
  double LResultat = 0;
  for (int32_t W = KPremierCycle; W <= KDernierCycle; ++W) {
    if (!D.Contient(static_cast<uint8_t>(W))) continue;
    const std::vector<uint32_t> LPromotions =
        LRequetesCours.RessourcesDuCoursSurDomaine(ANumeroCours, TypeDomaine::De({W}), TypeListeGenreRessource{Classe, TD, Option});
    double LTaux = 0;
    for (uint32_t P : LPromotions) {
      double LTauxPromotion = 0;
      const bool LTrouve = TauxDuCout(ABaseXiQV, LRequetesProfesseurs.CoutHoraireDuProfesseur(ANumeroProfesseur, P), LTauxPromotion);
      if (LTrouve) LTaux = std::max(LTaux, LTauxPromotion);
      ASansCoutHoraire = ASansCoutHoraire && !LTrouve;
    }
    if (LPromotions.empty()) {
      const bool LTrouve = TauxDuCout(ABaseXiQV, LRequetesProfesseurs.CoutHoraireDuProfesseur(ANumeroProfesseur, 0), LTaux);
      ASansCoutHoraire = ASansCoutHoraire && !LTrouve;
    }
    LResultat += LTaux * LHeuresParSemaine;
  }
  return LResultat;
}

double TUtilitaireQV_CalculCout::CoutDeLEnseignantSurLeDomaine(TBaseXiQV& ABaseXiQV, uint32_t ANumeroProfesseur,
                                                               const TypeDomaine& ADomaine,
                                                               const TypeOptionsArrondiDuree& AOptionsArrondi, bool& AAvecArrondi,
                                                               bool& ASansCoutHoraire) {
  AAvecArrondi = false;
  ASansCoutHoraire = true;
  const std::vector<uint32_t> LCours = ABaseXiQV.Requete<TRequetesCours>()->CoursDeLaRessourceSurDomaine(
      ANumeroProfesseur, ADomaine,
      TypeEnsembleEtatCours{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::TjsPose, TypeEtatCours::Pose,
                            TypeEtatCours::APoser},
      TEnsembleDe<TypeParenteCours>{TypeParenteCours::CoursFils, TypeParenteCours::CoursSimple});
  double LSomme = 0;
  for (uint32_t C : LCours) {
    bool LSansCout = true;
    bool LAvecArrondi = false;
    LSomme += CoutDuProfesseurPourLeCours(ABaseXiQV, C, ADomaine, ANumeroProfesseur, LSansCout, AOptionsArrondi, LAvecArrondi);
    ASansCoutHoraire = ASansCoutHoraire && LSansCout;
    AAvecArrondi = AAvecArrondi || LAvecArrondi;
  }
  return LSomme;
}

}  // namespace qv
