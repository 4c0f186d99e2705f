#include "base/parametres/ResultatBaseQV.h"

#include "core/base/Formater.h"

namespace qv {

void TResultatErreurNombreArticleLimite::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBase::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireCardinal(NombreMaximum);
}

void TResultatErreurNombreArticleLimite::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBase::Deserialiser(AFormateur, AFormat);
  NombreMaximum = AFormateur.LireCardinal();
}

std::string TResultatErreurNombreArticleLimite::GetMessage() {
  return Formater("Le nombre d'article est limité à %d", {NombreMaximum});
}

namespace {

template <class... T>
struct TListeResultats {
  static std::vector<TClasse> Classes() { return {&T::ClasseStatique()...}; }
  static void Declarer() { (T::DeclarerMetaInfoClasse(), ...); }
};

using TResultatsBaseQV = TListeResultats<
    TResultatBaseArticleProtege,
    TResultatBaseIdentifiantDejaAffecte,
    TResultatBaseCreationTDOuOptionSansPartition,
    TResultatBaseRessourceDansGroupe,
    TResultatBaseRessourceErronnee,
    TResultatBaseNombreSallesTropFaible,
    TResultatBaseNombreSallesTropImportant,
    TResultatBaseCapaciteSalleInsuffisante,
    TResultatBasePlusDUneSalleUtilisee,
    TResultatBasePlusDUneSalleSimultanee,
    TResultatBaseGroupeDeSalleNonVide,
    TResultatBaseMatiereExisteDansCursus,
    TResultatBaseLibelleMatiereExisteDansCursus,
    TResultatBaseLiensPartieEntreClasseEtTDOption,
    TResultatBaseLiensPartieSansEtudiantsEnCommun,
    TResultatBaseIncompatibiliteAffiliationLiensPartie,
    TResultatBaseIncompatibiliteKrtLiensPartie,
    TResultatBaseElementAffecteAAutreElement,
    TResultatBaseAnnulationElementAffecteAAutreElement,
    TResultatBaseModificationHorsDomaine,
    TResultatBaseCompactageImpossible,
    TResultatBaseFractionnementImpossible,
    TResultatBaseDepassementNbMaxProfesseurs,
    TResultatBaseModifArticleParDefautFamilles,
    TResultatBaseSMSimpossibleResponsableSansNoTelephone,
    TResultatBaseSMSimpossibleProfSansNoTelephone,
    TResultatBaseSMSimpossiblePersonneSansNoTelephone,
    TResultatBaseSMSimpossibleEtudiantSansNoTelephone,
    TResultatBaseReceptionEmailimpossibleSansEmail,
    TResultatBaseAffectationSiteParDefaut,
    TResultatBaseNommerRegroupementImpossibleCauseDomaine,
    TResultatBaseNommerRegroupementImpossiblePasPublics,
    TResultatBaseNommerRegroupementImpossibleCausePasCree,
    TResultatBaseIdentifiantCASDejaAffecte,
    TResultatBasePasAccesAuCours,
    TResultatBaseSuperpositionDeCours,
    TResultatBaseNoteHorsLimite,
    TResultatBaseDroitsInsuffisantsQV,
    TResultatBaseDoublonNumeroOrdre,
    TResultatBaseDoublonHorsBaseUTI,
    TResultatBaseDoublonLibelle,
    TResultatErreurVerificationBase,
    TResultatErreurNombreArticleLimite,
    TResultatReferenceDejaUtilise>;

// The unit's own initialisation, for programs that link it.
[[maybe_unused]] const bool GResultatsDeclares = (DeclarerResultatsBaseQV(), true);

}  // namespace

const std::vector<TClasse>& ClassesResultatBaseQV() {
  static const std::vector<TClasse> L = TResultatsBaseQV::Classes();
  return L;
}

void DeclarerResultatsBaseQV() {
  static const bool LDeclares = (TResultatsBaseQV::Declarer(), true);
  (void)LDeclares;
}

}  // namespace qv
