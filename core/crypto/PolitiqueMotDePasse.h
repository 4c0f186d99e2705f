// The vocabulary of the password-entry policy (length, kinds of characters, lifetime) and
// TUtilitaireMotDePasse, which checks a chosen password against it and draws a random one
// that satisfies it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Ensemble.h"
#include "core/crypto/Codage.h"
#include "core/crypto/IdentifiantsChiffres.h"

namespace qv {

QV_ENUMERATION(TypeOptionGenerationMotDePasse, OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
               OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule,
               OGMDP_AvecControleIdentifiantDifferent)
using TypeOptionsGenerationMotDePasse = TEnsemble<TypeOptionGenerationMotDePasse, OGMDP_AvecControleIdentifiantDifferent>;
using TMethodesOptionsGenerationMotDePasse = TMethodesSetOf<TypeOptionsGenerationMotDePasse>;

QV_ENUMERATION(TypePolitiqueChangementMotDePassePerime, PCMPP_Aucune, PCMMP_SignalerSeulement, PCMMP_ForcerChangement)
QV_ENUMERATION(TypeRaisonPersonnalisationMotDePasse, RPMDP_MdpInitial, RPMDP_ForcerPersonnalisation, RPMDP_Expiration)

struct TypeParametresSaisieMotsDePasse {
  int32_t TailleMin = 0;
  TypeOptionsGenerationMotDePasse CaracteresObligatoires;
};

class TUtilitaireMotDePasse : public TClasseNonInstanciable {
public:
  static bool VerifContrainte(int32_t ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                              std::string_view AMotDePasse, const std::vector<std::string>& AChainesInterdites,
                              bool AInterdireMDPIdentique, bool AMotDePasseIdentique, TypesPwdChar& AErrTypesManquants,
                              bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines);
  static bool VerifContrainte(int32_t ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                              std::string_view AMotDePasse, const std::vector<std::string>& AChainesInterdites,
                              bool AInterdireMDPIdentique, bool AMotDePasseIdentique);
  // Exactly TailleMin characters (at least one per required class), none twice, drawn from
  // the secure generator. A policy asking for more distinct characters than its classes
  // hold raises EArgumentInvalide.
  static TypeMotDePasseChiffre GenererMotDePasseAleatoire(const TypeParametresSaisieMotsDePasse& AParametresMotsDePasse);
};

}  // namespace qv
