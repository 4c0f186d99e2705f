#include "base/tables/TableQV_Responsable.h"

#include "core/base/Chaines.h"

#include "base/tables/TableQV_Civilite.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Profession.h"
#include "base/tables/TableQV_Province.h"
#include "base/tables/TableQV_Situation.h"
#include "core/base/Comparaisons.h"

QV_TABLE_QV_INSTANCE(qv::TypeResponsable)

namespace qv {

using T = TypeResponsable;

std::string SansBlancsAutour(std::string_view ATexte) {
  size_t LDebut = 0, LFin = ATexte.size();
  while (LDebut < LFin && static_cast<unsigned char>(ATexte[LDebut]) <= 32) ++LDebut;
  while (LFin > LDebut && static_cast<unsigned char>(ATexte[LFin - 1]) <= 32) --LFin;
  return std::string(ATexte.substr(LDebut, LFin - LDebut));
}

TXiResponsable_Base::TXiResponsable_Base(TXiCivilite* ACivilites, TXiLieu* ALieux, TXiPays* APays,
                                         TXiProfession* AProfessions, TXiProvince* AProvinces, TXiSituation* ASituations)
    : FCivilites(ACivilites),
      FLieux(ALieux),
      FPays(APays),
      FProfessions(AProfessions),
      FProvinces(AProvinces),
      FSituations(ASituations) {
  DeclarerIndex({IndexUnique<T>({"Nom", "Prenoms", "Adresse.Adresse1", "NumeroCivilite"}),
                 IndexNonUnique<T>({"Adresse.Ville"}), IndexNonUnique<T>({"Adresse.NumeroPays"}),
                 IndexNonUnique<T>({"Identifiant"}), IndexNonUnique<T>({"NumeroCivilite"}),
                 IndexNonUnique<T>({"NumeroProfession"}), IndexNonUnique<T>({"Adresse.NumeroProvince"}),
                 IndexNonUnique<T>({"NumeroSituation"})});
  DeclarerReferences({ReferenceParNumero("NumeroCivilite", ACivilites, true),
                      ReferenceParNumero("Adresse.Ville", ALieux, true),
                      ReferenceParNumero("Adresse.NumeroPays", APays, true),
                      ReferenceParNumero("NumeroProfession", AProfessions, true),
                      ReferenceParNumero("Adresse.NumeroProvince", AProvinces, true),
                      ReferenceParNumero("NumeroSituation", ASituations, true)});
}

uint32_t TXiResponsable_Base::ChercherResponsable(const std::string& ANom, const std::string& APrenoms,
                                                  const TypeChaineChiffree& AAdresse1, uint32_t ACivilite) const {
  T LCle{};
  LCle.Nom = ANom;
  LCle.Prenoms = APrenoms;
  LCle.Adresse.Adresse1 = AAdresse1;
  LCle.NumeroCivilite = ACivilite;
  return Index(1).NumeroDeCle(LCle, 0);
}

uint32_t TXiResponsable_Base::NumeroDeIdentifiant(const TypeChaineChiffree& AIdentifiant) const {
  if (AIdentifiant.IsEmpty()) return 0;
  return NumeroPar(4, 1, &T::Identifiant, AIdentifiant);
}

std::string TXiResponsable_Base::EMailEnClair(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L ? SansBlancsAutour(DechiffrerChaine(L->EMail)) : std::string();
}

bool TXiResponsable_Base::MemeAdresse(uint32_t ANumero1, uint32_t ANumero2) const {
  const T* A = ArticleDeNumero(ANumero1, mlNil);
  const T* B = ArticleDeNumero(ANumero2, mlNil);
  if (!A || !B) return false;
  // Lines are compared without their surrounding blanks, the postcode as it stands: " 69001"
  // is not "69001".
  const auto MemeTexte = [this](const TypeChaineChiffree& X, const TypeChaineChiffree& Y, bool ARogner) {
    const std::string LX = DechiffrerChaine(X), LY = DechiffrerChaine(Y);
    if (!ARogner) return ComparerSelonLocale(LX, LY, NORM_IGNORECASE) == 0;
    return ComparerSelonLocale(SansBlancsAutour(LX), SansBlancsAutour(LY), NORM_IGNORECASE) == 0;
  };
  for (TypeChaineChiffree TypeAdresse::*C : {&TypeAdresse::Adresse1, &TypeAdresse::Adresse2, &TypeAdresse::Adresse3,
                                             &TypeAdresse::Adresse4})
    if (!MemeTexte(A->Adresse.*C, B->Adresse.*C, true)) return false;
  if (!MemeTexte(A->Adresse.CodePostal, B->Adresse.CodePostal, false)) return false;
  return A->Adresse.Ville == B->Adresse.Ville && A->Adresse.NumeroPays == B->Adresse.NumeroPays;
}

}  // namespace qv
