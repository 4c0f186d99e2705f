#include "base/tables/TableQV_Appariteur.h"

#include "base/tables/TableQV_Civilite.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Province.h"

QV_TABLE_QV_INSTANCE(qv::TypeAppariteur)

namespace qv {

using T = TypeAppariteur;

TXiAppariteur_Base::TXiAppariteur_Base(TXiCivilite* ACivilites, TXiLieu* ALieux, TXiPays* APays, TXiProvince* AProvinces)
    : FCivilites(ACivilites), FLieux(ALieux), FPays(APays), FProvinces(AProvinces) {
  DeclarerIndex({IndexSelonMode<T>({"Nom", "Prenoms"}, [this](const T& A) { return ModeIndexNom(A); }),
                 IndexNonUnique<T>({"NumeroCivilite"}), IndexNonUnique<T>({"Adresse.Ville"}),
                 IndexNonUnique<T>({"Adresse.NumeroPays"}), IndexNonUnique<T>({"Adresse.NumeroProvince"})});
  DeclarerReferences({ReferenceParNumero("NumeroCivilite", ACivilites, true), ReferenceParNumero("Adresse.Ville", ALieux, true),
                      ReferenceParNumero("Adresse.NumeroPays", APays, true),
                      ReferenceParNumero("Adresse.NumeroProvince", AProvinces, true)});
}

uint32_t TXiAppariteur::NumeroParNomPrenoms(const std::string& ANom, const std::string& APrenoms) const {
  const T LCle = Cle(&T::Nom, ANom, &T::Prenoms, APrenoms);
  if (ModeIndexNom(LCle) != modeUnique) return 0;
  return Index(1).NumeroDeCle(LCle, 0);
}

std::string TXiAppariteur::EmailAppariteur(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L ? DechiffrerChaine(L->Email) : std::string();
}

}  // namespace qv
