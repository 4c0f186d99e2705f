// The results of planning-base operations: every class re-created by its name with its
// message and kind, and the one that carries a value read back by an independent decoder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/parametres/ResultatBaseQV.h"
#include "core/crypto/OutilExterne_test.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/MetaInfo.h"

namespace qv {
namespace {

struct TypeCasResultat {
  const char* Classe;
  const char* Message;
  bool Annulation;
  bool ArticleParDefaut;
};

// In the order of registration.
const TypeCasResultat KResultats[] = {
    {"TResultatBaseArticleProtege", "Article protégé", false, false},
    {"TResultatBaseIdentifiantDejaAffecte", "Cet identifiant est déjà affecté à un autre élément", false, false},
    {"TResultatBaseCreationTDOuOptionSansPartition", "Impossible de créer un TD ou une option sans partition", false, false},
    {"TResultatBaseRessourceDansGroupe", "La ressource est déjà dans un groupe", false, false},
    {"TResultatBaseRessourceErronnee", "La ressource est érronée", false, false},
    {"TResultatBaseNombreSallesTropFaible", "Le nombre de salles est trop faible", false, false},
    {"TResultatBaseNombreSallesTropImportant", "Le groupe de salles a déjà toutes ses salles", false, false},
    {"TResultatBaseCapaciteSalleInsuffisante", "Cette salle a une capacité insuffisante pour appartenir au groupe.", false, false},
    {"TResultatBasePlusDUneSalleUtilisee", "Plus d'une salle est utilisée", false, false},
    {"TResultatBasePlusDUneSalleSimultanee", "Plus d'une salle simultanée", false, false},
    {"TResultatBaseGroupeDeSalleNonVide", "Le groupe de salles est non vide", false, false},
    {"TResultatBaseMatiereExisteDansCursus", "Le cursus contient déjà au moins une matière de ce module", false, false},
    {"TResultatBaseLibelleMatiereExisteDansCursus", "Le libellé existe déjà dans les cursus liés", false, false},
    {"TResultatBaseLiensPartieEntreClasseEtTDOption", "On ne peut pas créer de lien manuel entre une promotion et un de ses TD/options", false, false},
    {"TResultatBaseLiensPartieSansEtudiantsEnCommun", "On ne peut pas créer de lien manuel entre deux publics de classes différentes si ceux-ci n'ont pas d'étudiant en commun.", false, false},
    {"TResultatBaseIncompatibiliteAffiliationLiensPartie", "Incompatibilité d'affiliation", false, false},
    {"TResultatBaseIncompatibiliteKrtLiensPartie", "Les ressources ont un emploi du temps incompatible", false, false},
    {"TResultatBaseElementAffecteAAutreElement", "L'élement est déjà affecté", false, false},
    {"TResultatBaseAnnulationElementAffecteAAutreElement", "L'élement est déjà affecté", true, false},
    {"TResultatBaseModificationHorsDomaine", "La modification demandée est inefficace sur le domaine", false, false},
    {"TResultatBaseCompactageImpossible", "Les cours fils ne sont pas compactables", false, false},
    {"TResultatBaseFractionnementImpossible", "Le cours n'est pas fractionnable avec les paramètres passés", false, false},
    {"TResultatBaseDepassementNbMaxProfesseurs", "Le nombre maximal d'enseignants est déjà atteint.", true, false},
    {"TResultatBaseModifArticleParDefautFamilles", "Pour la famille CFA, \"Matière\" est obligatoire", false, true},
    {"TResultatBaseSMSimpossibleResponsableSansNoTelephone", "Seuls les parents ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", false, true},
    {"TResultatBaseSMSimpossibleProfSansNoTelephone", "Seuls les enseignants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", false, true},
    {"TResultatBaseSMSimpossiblePersonneSansNoTelephone", "Seuls les personnes ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", false, true},
    {"TResultatBaseSMSimpossibleEtudiantSansNoTelephone", "Seuls les étudiants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", false, true},
    {"TResultatBaseReceptionEmailimpossibleSansEmail", "Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails.", false, true},
    {"TResultatBaseAffectationSiteParDefaut", "Pour modifier le site par défaut, vous devez désigner le nouveau.", false, false},
    {"TResultatBaseNommerRegroupementImpossibleCauseDomaine", "Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active.", false, false},
    {"TResultatBaseNommerRegroupementImpossiblePasPublics", "Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active.", false, false},
    {"TResultatBaseNommerRegroupementImpossibleCausePasCree", "La création du regroupement a échoué.", false, false},
    {"TResultatBaseIdentifiantCASDejaAffecte", "Modification de l'identifiant CAS interdite car une valeur est déjà renseignée", false, false},
    {"TResultatBasePasAccesAuCours", "Vous n'avez pas accès au cours", false, false},
    {"TResultatBaseSuperpositionDeCours", "La modification entraînerait une superposition de certains cours", false, false},
    {"TResultatBaseNoteHorsLimite", "La note doit être comprise entre 0 et le bramème de notation.", false, false},
    {"TResultatBaseDroitsInsuffisantsQV", "Vos droits sont insuffisants.", false, false},
    {"TResultatBaseDoublonNumeroOrdre", "Ce numéro d'ordre est déjà utilisé pour un autre étudiant.", false, false},
    {"TResultatBaseDoublonHorsBaseUTI", "Ce nom est déjà utilisé.", false, false},
    {"TResultatBaseDoublonLibelle", "Ce libellé est déjà utilisé.", false, false},
    {"TResultatErreurVerificationBase", "Erreur lors de la verification de la base", false, false},
    {"TResultatErreurNombreArticleLimite", "Le nombre d'article est limité à 0", false, false},
    {"TResultatReferenceDejaUtilise", "La réference est déjà existante", false, false},
};

TRef<IResultat> InstancierParNom(const std::string& ANom) {
  TRef<IInstanciateurObjetSerialisable> L = Interroger<IInstanciateurObjetSerialisable>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
  if (!L) return nullptr;
  return InterfaceDe<IResultat>(dynamic_cast<TObjetSerialisable*>(L->InstancierObjetSerialisable(true)));
}

TEST(ResultatBaseQV, ChaqueClasseSeRecreeParSonNomAvecSonMessage) {
  DeclarerResultatsBaseQV();
  const std::vector<TClasse>& LClasses = ClassesResultatBaseQV();
  ASSERT_EQ(LClasses.size(), std::size(KResultats));
  for (size_t I = 0; I < LClasses.size(); ++I) {
    const TypeCasResultat& C = KResultats[I];
    EXPECT_EQ(LClasses[I]->Nom(), C.Classe);
    EXPECT_TRUE(LClasses[I]->HeriteDe(C.ArticleParDefaut ? TResultatBaseArticleParDefaut::ClasseStatique()
                                                          : TResultatBase::ClasseStatique()))
        << C.Classe;
    TRef<IResultat> R = InstancierParNom(C.Classe);
    ASSERT_TRUE(R) << C.Classe;
    EXPECT_EQ(R->GetMessage(), C.Message) << C.Classe;
    EXPECT_TRUE(R->EstUneErreur()) << C.Classe;
    EXPECT_EQ(R->EstUneAnnulation(), C.Annulation) << C.Classe;
  }
}

// The same message, two kinds of exception: only the cancellation drops the operation quietly.
TEST(ResultatBaseQV, LesAnnulationsLeventLExceptionDAnnulation) {
  const auto Exception_ = [](TRef<IResultat> R) { return std::unique_ptr<Exception>(R->CreerException()); };
  auto LAnnulation = Exception_(InterfaceDe<IResultat>(Creer<TResultatBaseDepassementNbMaxProfesseurs>()));
  EXPECT_NE(dynamic_cast<EResultatAnnulation*>(LAnnulation.get()), nullptr);
  EXPECT_EQ(LAnnulation->Message(), "Le nombre maximal d'enseignants est déjà atteint.");
  auto LErreur = Exception_(InterfaceDe<IResultat>(Creer<TResultatBaseElementAffecteAAutreElement>()));
  EXPECT_NE(dynamic_cast<EResultat*>(LErreur.get()), nullptr);
  EXPECT_EQ(dynamic_cast<EResultatAnnulation*>(LErreur.get()), nullptr);
  EXPECT_EQ(LErreur->Message(), "L'élement est déjà affecté");
}

TEST(ResultatBaseQV, LaLimiteDArticlesVoyageAvecLeResultat) {
  DeclarerResultatsBaseQV();
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  TRef<IResultat> LEnvoye = InterfaceDe<IResultat>(Creer<TResultatErreurNombreArticleLimite>(500u));
  F->EcrireInterface(LEnvoye.Get(), TFSTout::Instance());
  const std::string LOctets = static_cast<TFluxMemoire&>(F->GetStream()).EnChaine();

  // Read back as the caller does, expecting a base result.
  TFluxMemoire LFlux(LOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> G(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IResultat> LRecu = Interroger<IResultat>(G->LireInterface(TFSTout::Instance(), &TResultatBase::ClasseStatique()));
  ASSERT_TRUE(LRecu);
  EXPECT_EQ(LRecu->GetMessage(), "Le nombre d'article est limité à 500");
  EXPECT_FALSE(LRecu->EstUneAnnulation());

  // Python's struct sees the class, no sub-result, then the limit on 4 bytes.
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/core/serialisation/testdata/decodeur_binaire.py";
  const std::string LSortie =
      test::EnTexte(test::ExecuterOutil("python3 " + LScript + " --resultat I", TypeOctets(LOctets.begin(), LOctets.end())));
  EXPECT_EQ(LSortie, "TRESULTATERREURNOMBREARTICLELIMITE \n500\nfin\n");

  // Cut short, the limit is not invented: the read fails.
  TFluxMemoire LCourt(std::string_view(LOctets).substr(0, LOctets.size() - 2));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> H(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LCourt, false));
  EXPECT_ANY_THROW(H->LireInterface(TFSTout::Instance(), &TResultatBase::ClasseStatique()));
}

}  // namespace
}  // namespace qv
