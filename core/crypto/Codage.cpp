#include "core/crypto/Codage.h"

#include <algorithm>

#include "core/base/Utf16.h"
#include "core/crypto/ComparaisonTextes.h"
#include "core/crypto/Cryptographie.h"

namespace qv {

namespace {

constexpr int KNbClasses = 5;
constexpr TypePwdChar KClasses[KNbClasses] = {tcNum, tcLet, tcMin, tcMaj, tcSpe};

// Without 0, 1, i, l, o, I, L and O.
constexpr std::string_view KAlphabetsGeneration[KNbClasses] = {
    "23456789", "abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ", "abcdefghjkmnpqrstuvwxyz",
    "ABCDEFGHJKMNPQRSTUVWXYZ", "&$*%!?#@+="};

// The special class has none: a character in none of the four others is special.
constexpr std::string_view KAlphabetsVerification[KNbClasses - 1] = {
    "0123456789", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

char TirerDans(std::string& AAlphabet, bool ARetirer) {
  const size_t LPosition = TirerUniforme(static_cast<uint32_t>(AAlphabet.size()));
  const char LCar = AAlphabet[LPosition];
  if (ARetirer) AAlphabet.erase(LPosition, 1);
  return LCar;
}

std::string SansClasseObligatoire(int32_t ANombre, bool ASansRepetition, TypesPwdChar APossibles) {
  std::string LReserve;
  for (TypePwdChar C : KClasses)
    if (APossibles.Contient(C)) LReserve += KAlphabetsGeneration[C];
  std::string LResultat;
  for (int32_t I = 0; I < ANombre && !LReserve.empty(); ++I) LResultat.push_back(TirerDans(LReserve, ASansRepetition));
  return LResultat;
}

void Retirer(std::vector<TypePwdChar>& AListe, TypePwdChar AClasse) {
  AListe.erase(std::remove(AListe.begin(), AListe.end(), AClasse), AListe.end());
}

}  // namespace

std::string TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                           TypesPwdChar AObligatoires, const TypeOccurences& AOccurencesMax) {
  if (AObligatoires.EstVide()) return SansClasseObligatoire(ANombreCaracteres, ASansRepetition, APossibles);

  std::string LAlphabets[KNbClasses];
  TypeOccurences LRestantes = AOccurencesMax;
  std::vector<TypePwdChar> LObligatoires, LUtilisables;
  TypesPwdChar LNonRepresentees;
  for (TypePwdChar C : KClasses) {
    LAlphabets[C] = KAlphabetsGeneration[C];
    // A class allowed no occurrence at all is left out from the start.
    if (LRestantes[C] == 0) continue;
    if (AObligatoires.Contient(C)) {
      LObligatoires.push_back(C);
      LNonRepresentees.Inclure(C);
    }
    if (AObligatoires.Contient(C) || APossibles.Contient(C)) LUtilisables.push_back(C);
  }

  std::string LResultat;
  while (static_cast<int32_t>(LResultat.size()) < ANombreCaracteres && !LUtilisables.empty()) {
    const auto LManquantes = std::count_if(std::begin(KClasses), std::end(KClasses),
                                           [&](TypePwdChar C) { return LNonRepresentees.Contient(C); });
    if (LManquantes == ANombreCaracteres - static_cast<int32_t>(LResultat.size())) {
      for (TypePwdChar C : KClasses)
        if (LNonRepresentees.Contient(C)) LResultat.push_back(TirerDans(LAlphabets[C], false));
      break;
    }
    const TypePwdChar LClasse = LUtilisables[TirerUniforme(static_cast<uint32_t>(LUtilisables.size()))];
    LResultat.push_back(TirerDans(LAlphabets[LClasse], false));
    LNonRepresentees.Exclure(LClasse);

    bool LEpuisee = false;
    if (LRestantes[LClasse] != -1) LEpuisee = --LRestantes[LClasse] == 0;
    if (!LEpuisee && ASansRepetition) {
      LAlphabets[LClasse].erase(LAlphabets[LClasse].find(LResultat.back()), 1);
      LEpuisee = LAlphabets[LClasse].empty();
    }
    if (LEpuisee) {
      Retirer(LObligatoires, LClasse);
      Retirer(LUtilisables, LClasse);
    }
  }
  return LResultat;
}

int32_t TCustomCodage::NombreCaracteresDistincts(TypesPwdChar AClasses) {
  std::string LTous;
  for (TypePwdChar C : KClasses)
    if (AClasses.Contient(C)) LTous += KAlphabetsGeneration[C];
  std::sort(LTous.begin(), LTous.end());
  return static_cast<int32_t>(std::unique(LTous.begin(), LTous.end()) - LTous.begin());
}

bool TCustomCodage::VerifierString(std::string_view AString, int32_t ANbCaracteresMin, bool ASansRepetition,
                                   TypesPwdChar AObligatoires, const std::vector<std::string>& AChainesInterdites,
                                   const TypeOccurences& AOccurencesMin, TypesPwdChar& AErrTypesManquants,
                                   bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines) {
  AErrTypesManquants = {};
  AErrTropCourt = AErrRepetitions = AErrChaines = false;

  const std::u16string LCaracteres = EnUtf16(AString);

  if (ASansRepetition)
    for (size_t I = 0; I + 1 < LCaracteres.size() && !AErrRepetitions; ++I)
      AErrRepetitions = LCaracteres.find(LCaracteres[I], I + 1) != std::u16string::npos;

  AErrTropCourt = static_cast<int64_t>(LongueurUtf16(AString)) < ANbCaracteresMin;

  TypeOccurences LNombres = {0, 0, 0, 0, 0};
  for (char16_t LCar : LCaracteres) {
    bool LClasse = false;
    for (int C = 0; C < KNbClasses - 1; ++C)
      if (LCar < 0x80 && KAlphabetsVerification[C].find(static_cast<char>(LCar)) != std::string_view::npos) {
        ++LNombres[C];
        LClasse = true;
      }
    if (!LClasse) ++LNombres[tcSpe];
  }
  for (TypePwdChar C : KClasses) {
    if (AObligatoires.Contient(C) && LNombres[C] == 0) AErrTypesManquants.Inclure(C);
    if (AOccurencesMin[C] >= 0 && LNombres[C] > AOccurencesMin[C]) AErrTypesManquants.Inclure(C);
  }

  for (const std::string& LInterdite : AChainesInterdites)
    if (ComparerTextes(AString, LInterdite, coIgnoreCase) == 0) AErrChaines = true;

  return !AErrTropCourt && !AErrRepetitions && !AErrChaines && AErrTypesManquants.EstVide();
}

void GenererIdentifiantsServiceLogin(TypeLoginChiffre& ALogin, TypeMotDePasseChiffre& AMotDePasse) {
  const TypesPwdChar LToutes = TypesPwdChar::Tout();
  const TTexteSecret LLogin(TCustomCodage::GetRandomString(15, true, LToutes, LToutes));
  const TTexteSecret LMotDePasse(TCustomCodage::GetRandomString(7, true, LToutes, LToutes));
  ALogin.AffecterValeur(LLogin.Texte());
  AMotDePasse.AffecterValeur(LMotDePasse.Texte());
}

}  // namespace qv
