// Random strings for the secrets people type or clients hold (passwords under a policy,
// session tokens, cookies, six-digit codes) and the check of a chosen password against a
// policy. Generation avoids look-alike characters; every draw comes from the secure
// generator and is unbiased.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Ensemble.h"
#include "core/crypto/IdentifiantsChiffres.h"

namespace qv {

enum TypePwdChar : uint8_t { tcNum, tcLet, tcMin, tcMaj, tcSpe };
using TypesPwdChar = TEnsemble<TypePwdChar, tcSpe>;
// Per class; -1 means no limit.
using TypeOccurences = std::array<int32_t, 5>;
inline constexpr TypeOccurences KOccurencesSansLimite = {-1, -1, -1, -1, -1};

class TCustomCodage : public TClasseNonInstanciable {
public:
  // Without mandatory classes, characters are drawn from the possible classes' alphabets
  // together; with them, a class is drawn first, then a character of it, and the classes
  // still missing are forced at the end. The string is shorter than asked only when every
  // usable class is exhausted (by AOccurencesMax or, without repetition, its alphabet).
  static std::string GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                     TypesPwdChar AObligatoires, const TypeOccurences& AOccurencesMax);
  static std::string GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                     TypesPwdChar AObligatoires) {
    return GetRandomString(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires, KOccurencesSansLimite);
  }

  // How many different characters the generator can draw from the classes together.
  static int32_t NombreCaracteresDistincts(TypesPwdChar AClasses);

  // True when AString breaks none of the rules; each out value reports one kind of
  // failure. A class whose count exceeds a non-negative value of AOccurencesMin is also
  // reported in AErrTypesManquants.
  static bool VerifierString(std::string_view AString, int32_t ANbCaracteresMin, bool ASansRepetition,
                             TypesPwdChar AObligatoires, const std::vector<std::string>& AChainesInterdites,
                             const TypeOccurences& AOccurencesMin, TypesPwdChar& AErrTypesManquants,
                             bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines);
};

// The data server's own service login: a 15-character login and a 7-character password,
// each without repetition, every class possible and mandatory. The login subsystem turns
// the password record into the login's authentication secret.
void GenererIdentifiantsServiceLogin(TypeLoginChiffre& ALogin, TypeMotDePasseChiffre& AMotDePasse);

}  // namespace qv
