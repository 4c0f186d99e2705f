#include "core/crypto/PolitiqueMotDePasse.h"

#include <algorithm>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

TypesPwdChar ClassesRequises(TypeOptionsGenerationMotDePasse AOptions) {
  TypesPwdChar LClasses;
  if (AOptions.Contient(OGMDP_AvecAuMoinsUneLettre)) LClasses.Inclure(tcLet);
  if (AOptions.Contient(OGMDP_AvecAuMoinsUnChiffre)) LClasses.Inclure(tcNum);
  if (AOptions.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial)) LClasses.Inclure(tcSpe);
  if (AOptions.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
    LClasses.Inclure(tcMin);
    LClasses.Inclure(tcMaj);
  }
  return LClasses;
}

int32_t NombreDeClasses(TypesPwdChar AClasses) {
  int32_t N = 0;
  for (TypePwdChar C : {tcNum, tcLet, tcMin, tcMaj, tcSpe}) N += AClasses.Contient(C) ? 1 : 0;
  return N;
}

}  // namespace

bool TUtilitaireMotDePasse::VerifContrainte(int32_t ATailleMinMotDePasse,
                                            TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                            std::string_view AMotDePasse, const std::vector<std::string>& AChainesInterdites,
                                            bool AInterdireMDPIdentique, bool AMotDePasseIdentique,
                                            TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt, bool& AErrRepetitions,
                                            bool& AErrChaines) {
  std::vector<std::string> LInterdites = AChainesInterdites;
  std::sort(LInterdites.begin(), LInterdites.end());
  LInterdites.erase(std::unique(LInterdites.begin(), LInterdites.end()), LInterdites.end());
  const bool LVerifiee = TCustomCodage::VerifierString(AMotDePasse, ATailleMinMotDePasse, false,
                                                       ClassesRequises(AOptionsGenerationMotDePasse), LInterdites,
                                                       KOccurencesSansLimite, AErrTypesManquants, AErrTropCourt,
                                                       AErrRepetitions, AErrChaines);
  return LVerifiee && !(AInterdireMDPIdentique && AMotDePasseIdentique);
}

bool TUtilitaireMotDePasse::VerifContrainte(int32_t ATailleMinMotDePasse,
                                            TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                            std::string_view AMotDePasse, const std::vector<std::string>& AChainesInterdites,
                                            bool AInterdireMDPIdentique, bool AMotDePasseIdentique) {
  TypesPwdChar LManquants;
  bool LTropCourt, LRepetitions, LChaines;
  return VerifContrainte(ATailleMinMotDePasse, AOptionsGenerationMotDePasse, AMotDePasse, AChainesInterdites,
                         AInterdireMDPIdentique, AMotDePasseIdentique, LManquants, LTropCourt, LRepetitions, LChaines);
}

TypeMotDePasseChiffre TUtilitaireMotDePasse::GenererMotDePasseAleatoire(
    const TypeParametresSaisieMotsDePasse& AParametresMotsDePasse) {
  TypesPwdChar LRequises = ClassesRequises(AParametresMotsDePasse.CaracteresObligatoires);
  if (LRequises.Contient(tcMin)) LRequises.Exclure(tcLet);
  const TypesPwdChar LPossibles = LRequises.Contient(tcLet) ? TypesPwdChar{tcNum} : TypesPwdChar{tcNum, tcMin};
  const int32_t LTaille = AParametresMotsDePasse.TailleMin;
  const int32_t LDisponibles = TCustomCodage::NombreCaracteresDistincts(LRequises + LPossibles);
  if (LTaille < NombreDeClasses(LRequises) || LTaille > LDisponibles)
    throw EArgumentInvalide(Formater("Impossible de générer un mot de passe de %d caractères distincts avec ces contraintes",
                                     {LTaille}));
  const TTexteSecret LTexte(TCustomCodage::GetRandomString(LTaille, true, LPossibles, LRequises));
  return TypeMotDePasseChiffre::Create(LTexte.Texte());
}

}  // namespace qv
