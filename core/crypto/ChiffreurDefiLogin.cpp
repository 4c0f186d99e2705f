// The two keys of the login challenge and the cipher over them.
#include "core/crypto/ChiffreurDefiLogin.h"

#include "core/base/Chaines.h"
#include "core/crypto/ComparaisonTextes.h"
#include "core/crypto/Empreintes.h"

namespace qv {

namespace {

// The pass phrase's digest; the clear texts that made it are wiped.
TGUID CleDePhrase(TTexteSecret& APhrase) {
  const TGUID L = CalculerMd5Chaine(APhrase.Texte());
  APhrase.Effacer();
  return L;
}

std::string LoginNormalise(const TypeLoginChiffre& ALogin, TCompareOptions AMode) {
  const TTexteSecret LClair(ALogin.EnClair());
  return NormaliserPourComparaison(LClair.Texte(), DrapeauxComparaison(AMode), true);
}

}  // namespace

TChiffreurDefiLoginVexor::TChiffreurDefiLoginVexor(const TGUID& ACle) : FChiffreur(TChiffreurAES128::CreateDepuisCle(ACle, KModeCBC)) {}

TGUID TChiffreurDefiLoginVexor::GetCleAESAvecLogin(const TypeLoginChiffre& ALogin) {
  TTexteSecret LLogin(LoginNormalise(ALogin, KModeLoginIndex));
  TTexteSecret LPhrase(KSeparateurPhraseDefi + LLogin.Texte() + KSeparateurPhraseDefi);
  return CleDePhrase(LPhrase);
}

TGUID TChiffreurDefiLoginVexor::GetCleAESAvecLoginEtEmpreinte(const TypeLoginChiffre& ALogin, TCompareOptions AModeComparaisonLogin,
                                                             const TypeMotDePasseChiffre& AEmpreinte) {
  TTexteSecret LLogin(LoginNormalise(ALogin, AModeComparaisonLogin));
  TTexteSecret LEmpreinte(AEmpreinte.EnClair());
  TTexteSecret LPhrase(KSeparateurPhraseDefi + LLogin.Texte() + KSeparateurEmpreinteDefi + LEmpreinte.Texte() +
                       KSeparateurPhraseDefi);
  return CleDePhrase(LPhrase);
}

std::unique_ptr<TChiffreurDefiLoginVexor> TChiffreurDefiLoginVexor::CreateAvecLogin(const TypeLoginChiffre& ALogin) {
  TGUID LCle = GetCleAESAvecLogin(ALogin);
  std::unique_ptr<TChiffreurDefiLoginVexor> L(new TChiffreurDefiLoginVexor(LCle));
  EffacerMemoire(&LCle, sizeof(LCle));
  return L;
}

std::unique_ptr<TChiffreurDefiLoginVexor> TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(const TypeLoginChiffre& ALogin,
                                                                                               const TypeMotDePasseChiffre& AEmpreinte) {
  return CreateAvecLoginEtEmpreinte(ALogin, ALogin.FModeComparaison, AEmpreinte);
}

std::unique_ptr<TChiffreurDefiLoginVexor> TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(const TypeLoginChiffre& ALogin,
                                                                                               TCompareOptions AModeComparaisonLogin,
                                                                                               const TypeMotDePasseChiffre& AEmpreinte) {
  TGUID LCle = GetCleAESAvecLoginEtEmpreinte(ALogin, AModeComparaisonLogin, AEmpreinte);
  std::unique_ptr<TChiffreurDefiLoginVexor> L(new TChiffreurDefiLoginVexor(LCle));
  EffacerMemoire(&LCle, sizeof(LCle));
  return L;
}

bool TChiffreurDefiLoginVexor::TryDechiffrer(const TypeOctets& ATableau, TypeOctets& ADechiffre) {
  ADechiffre.clear();
  if (FChiffreur->TryDechiffrer(ATableau, ADechiffre)) return true;
  ADechiffre.clear();
  return false;
}

bool TChiffreurDefiLoginVexor::TryDechiffrementDefi(const TypeOctets& ADefi, const TypeOctets& AReponseDefi) {
  if (AReponseDefi.empty()) return false;
  TypeOctets LTampon(AReponseDefi.size());
  int32_t LTailleClaire = 0;
  if (!FChiffreur->TryDechiffrer(AReponseDefi.data(), LTampon.data(), static_cast<int32_t>(AReponseDefi.size()), LTailleClaire))
    return false;
  if (LTailleClaire < 0 || static_cast<size_t>(LTailleClaire) != ADefi.size()) return false;
  return ChainesEgalesTempsConstant(std::string_view(reinterpret_cast<const char*>(LTampon.data()), ADefi.size()),
                                    std::string_view(reinterpret_cast<const char*>(ADefi.data()), ADefi.size()));
}

}  // namespace qv
