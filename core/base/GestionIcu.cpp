#include "core/base/GestionIcu.h"

#include <unicode/ucol.h>
#include <unicode/uclean.h>
#include <unicode/uloc.h>

#include <memory>

#include "core/base/Chaines.h"
#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"
#include "core/base/OptionsLibrairies.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

[[noreturn]] void LeverErreurIcu(std::string_view APointEntree, UErrorCode AStatut) {
  throw Exception(Formater("Erreur dans le composant ICU (%1:s, code %0:d)", {static_cast<int32_t>(AStatut), APointEntree}));
}

int32_t Signe(int64_t A) { return (A > 0) - (A < 0); }

// Strength 0 ignores accents and case, 1 case only, any other strength nothing.
uint32_t OptionsNatives(int32_t AForce) {
  if (AForce == KForcePrimaire) return NORM_IGNORENONSPACE | NORM_IGNORECASE;
  if (AForce == KForceSecondaire) return NORM_IGNORECASE;
  return 0;
}

// The system's comparison (the one used when no hook is installed).
class TComparateurChainesNatif : public TAvecInterfaces<TObjetInterfacable, IComparateurChaines> {
public:
  TComparateurChainesNatif(std::string ALocale, int32_t AForce)
      : TAvecInterfaces(true), FLocale(std::move(ALocale)), FOptions(OptionsNatives(AForce)) {}
  int32_t Compare(std::string_view A, std::string_view B) override { return ComparerTampons(A, B); }
  int32_t ComparerTampons(std::string_view A, std::string_view B) override {
    return ComparerSelonLocaleSansIntercepteur(A, B, FOptions);
  }

private:
  std::string FLocale;
  uint32_t FOptions;
};

struct TFermerCollationneur {
  void operator()(UCollator* C) const { ucol_close(C); }
};
using TCollationneur = std::unique_ptr<UCollator, TFermerCollationneur>;

TCollationneur OuvrirCollationneur(int32_t AForce, const std::string& ALocale) {
  UErrorCode LStatut = U_ZERO_ERROR;
  TCollationneur LCollationneur(ucol_open(ALocale.c_str(), &LStatut));
  if (U_FAILURE(LStatut)) LeverErreurIcu("ucol_open", LStatut);
  ucol_setAttribute(LCollationneur.get(), UCOL_STRENGTH, static_cast<UColAttributeValue>(AForce), &LStatut);
  if (U_FAILURE(LStatut)) LeverErreurIcu("ucol_setAttribute", LStatut);
  return LCollationneur;
}

class TComparateurChainesIcu : public TAvecInterfaces<TObjetInterfacable, IComparateurChaines> {
public:
  TComparateurChainesIcu(int32_t AForce, const std::string& ALocale)
      : TAvecInterfaces(true), FCollationneur(OuvrirCollationneur(AForce, ALocale)) {
    if (AForce != KForceIdentique) FComparateurNatif = Creer<TComparateurChainesNatif>(ALocale, AForce);
  }
  int32_t Compare(std::string_view A, std::string_view B) override { return ComparerTampons(A, B); }

  int32_t ComparerTampons(std::string_view A, std::string_view B) override {
    if (A.empty() || B.empty() || A.data() == B.data()) return Signe(static_cast<int64_t>(A.size()) - static_cast<int64_t>(B.size()));
    UErrorCode LStatut = U_ZERO_ERROR;
    const UCollationResult R = ucol_strcollUTF8(FCollationneur.get(), A.data(), static_cast<int32_t>(A.size()), B.data(),
                                                static_cast<int32_t>(B.size()), &LStatut);
    // Malformed UTF-8 is compared by ICU with replacement characters; a failure status
    // leaves the order to the bytes rather than calling two different texts equal.
    if (U_FAILURE(LStatut)) return Signe(A.compare(B));
    if (R != UCOL_EQUAL) return R;
    if (FComparateurNatif && LongueurUtf16(A) != LongueurUtf16(B)) return FComparateurNatif->ComparerTampons(A, B);
    return 0;
  }

private:
  TCollationneur FCollationneur;
  TRef<IComparateurChaines> FComparateurNatif;
};

// The comparers of one locale at the three strengths.
class TJeuComparateursChaines {
public:
  explicit TJeuComparateursChaines(const std::string& ALocale)
      : FComparateurPrimaire(Creer<TComparateurChainesIcu>(KForcePrimaire, ALocale)),
        FComparateurSecondaire(Creer<TComparateurChainesIcu>(KForceSecondaire, ALocale)),
        FComparateurIdentique(Creer<TComparateurChainesIcu>(KForceIdentique, ALocale)) {}

  IComparateurChaines& GetComparateur(uint32_t AOptions) const {
    if (AOptions & NORM_IGNORENONSPACE) return *FComparateurPrimaire;
    if (AOptions & NORM_IGNORECASE) return *FComparateurSecondaire;
    return *FComparateurIdentique;
  }

private:
  TRef<IComparateurChaines> FComparateurPrimaire;
  TRef<IComparateurChaines> FComparateurSecondaire;
  TRef<IComparateurChaines> FComparateurIdentique;
};

class TIntercepteurCompareStringIcu : public TAvecInterfaces<TObjetInterfacable, IIntercepteurCompareString> {
public:
  TIntercepteurCompareStringIcu()
      : TAvecInterfaces(true),
        FLocaleUtilisateur(uloc_getDefault()),
        FJeuComparateursUtilisateur(FLocaleUtilisateur),
        FJeuComparateursInvariant("") {}

  int32_t ComparerParLCID(uint32_t ALcid, uint32_t AFlags, std::string_view A, std::string_view B) override {
    return Comparer(ALcid == LOCALE_INVARIANT ? FJeuComparateursInvariant : FJeuComparateursUtilisateur, AFlags, A, B);
  }
  int32_t ComparerParNomLocale(std::string_view ALocale, uint32_t AFlags, std::string_view A, std::string_view B) override {
    return Comparer(ALocale.empty() ? FJeuComparateursInvariant : FJeuComparateursUtilisateur, AFlags, A, B);
  }

private:
  static int32_t Comparer(const TJeuComparateursChaines& AJeu, uint32_t AFlags, std::string_view A, std::string_view B) {
    if (A.empty() || B.empty() || A.data() == B.data())
      return Signe(static_cast<int64_t>(A.size()) - static_cast<int64_t>(B.size())) + 2;
    return Signe(AJeu.GetComparateur(AFlags).ComparerTampons(A, B)) + 2;
  }

  std::string FLocaleUtilisateur;
  TJeuComparateursChaines FJeuComparateursUtilisateur;
  TJeuComparateursChaines FJeuComparateursInvariant;
};

std::string LocaleDeLCID(uint32_t ALcid) {
  if (ALcid == LOCALE_USER_DEFAULT || ALcid == 0) return uloc_getDefault();
  if (ALcid == LOCALE_INVARIANT) return {};
  char LNom[85] = {};
  UErrorCode LStatut = U_ZERO_ERROR;
  uloc_getLocaleForLCID(ALcid, LNom, sizeof LNom, &LStatut);
  if (U_FAILURE(LStatut) || LStatut == U_STRING_NOT_TERMINATED_WARNING)
    throw Exception(FormaterMessageErreurSysteme(KFormatErreurSysteme, static_cast<uint32_t>(LStatut), "LCIDToLocaleName"));
  return LNom;
}

}  // namespace

void ExigerIcuChargee(IGestionIcu* AGestionIcu) {
  if (!AGestionIcu || !AGestionIcu->EstChargee()) throw Exception(std::string(KMessageIcuNonChargee));
}

TGestionIcu::TGestionIcu() : TAvecInterfaces(true) {
  if (!GOptionsLibrairies.ComparaisonsParIcu) return;
  UErrorCode LStatut = U_ZERO_ERROR;
  u_init(&LStatut);
  if (U_FAILURE(LStatut)) LeverErreurIcu("u_init", LStatut);
  try {
    FIntercepteur = Creer<TIntercepteurCompareStringIcu>();
  } catch (const Exception&) {
    return;  // no collator for these locales: ICU stays unloaded
  }
  FChargee = true;
  InstallerIntercepteurCompareString(FIntercepteur);
}

TGestionIcu::~TGestionIcu() {
  if (FChargee && IntercepteurCompareString().Get() == FIntercepteur.Get()) InstallerIntercepteurCompareString(nullptr);
}

TRef<IComparateurChaines> TGestionIcu::CreerComparateur(int32_t AOptions, const std::string& ALocale) {
  if (FChargee) return TRef<IComparateurChaines>(Creer<TComparateurChainesIcu>(AOptions, ALocale));
  return TRef<IComparateurChaines>(Creer<TComparateurChainesNatif>(ALocale, AOptions));
}

TRef<IComparateurChaines> TGestionIcu::CreerComparateurLCID(int32_t AOptions, uint32_t ALcid) {
  return CreerComparateur(AOptions, LocaleDeLCID(ALcid));
}

}  // namespace qv
