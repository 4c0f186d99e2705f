#include "base/tables/TableQV_Entreprise.h"

#include "base/tables/TableQV_ActiviteEntreprise.h"
#include "base/tables/TableQV_Assurance.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Province.h"

QV_TABLE_QV_INSTANCE(qv::TypeEntreprise)

namespace qv {

using T = TypeEntreprise;

TXiEntreprise_Base::TXiEntreprise_Base(TXiActiviteEntreprise* AActivites, TXiAssurance* AAssurances,
                                       TXiCopieUtilisateur* ACopiesUtilisateur, TXiLieu* ALieux, TXiPays* APays,
                                       TXiProvince* AProvinces)
    : FActivites(AActivites),
      FAssurances(AAssurances),
      FCopiesUtilisateur(ACopiesUtilisateur),
      FLieux(ALieux),
      FPays(APays),
      FProvinces(AProvinces) {
  DeclarerIndex({IndexNonUnique<T>({"Nom"}), IndexNonUnique<T>({"Identifiant"}),
                 IndexSelonMode<T>({"SIRET"}, [this](const T& A) { return ModeIndexSIRET(A); }),
                 IndexNonUnique<T>({"EstUnSiegeSocial"}), IndexNonUnique<T>({"NumeroActiviteEntreprise"}),
                 IndexNonUnique<T>({"NumeroAssurance"}), IndexNonUnique<T>({"Proprietaire"}),
                 IndexNonUnique<T>({"Adresse.Ville"}), IndexNonUnique<T>({"Adresse.NumeroPays"}),
                 IndexNonUnique<T>({"Adresse.NumeroProvince"})});
  DeclarerReferences({ReferenceParNumero("NumeroActiviteEntreprise", AActivites, true),
                      ReferenceParNumero("NumeroAssurance", AAssurances, true),
                      ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true),
                      ReferenceParNumero("Adresse.Ville", ALieux, true), ReferenceParNumero("Adresse.NumeroPays", APays, true),
                      ReferenceParNumero("Adresse.NumeroProvince", AProvinces, true)});
}

void TXiEntreprise::InitialiserArticle(T& ARecord) const {
  TXiEntreprise_Base::InitialiserArticle(ARecord);
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
}

uint32_t TXiEntreprise::NumeroParSIRET(const std::string& ASIRET) const {
  const T LCle = Cle(&T::SIRET, ASIRET);
  if (ModeIndexSIRET(LCle) != modeUnique) return 0;
  return Index(3).NumeroDeCle(LCle, 0);
}

std::string TXiEntreprise::EffectifEntreprise(uint32_t ANumero) const {
  const int32_t L = ChampDe(ANumero, &T::Effectif);
  return L > 0 ? std::to_string(L) : std::string();
}

}  // namespace qv
