#include "base/tables/TableQV_ModeleBanniere.h"

#include "comm/invocation/ConversionsRtti.h"
#include "core/base/Chaines.h"
#include "core/base/ProduitVexorSystemes.h"

namespace qv {

const uint32_t TXiModeleBanniere::KProduitsQV = ProduitsEnEnsembleCommun({PVX_QV});

void TXiModeleBanniere::InitialiserArticle(TypeModeleBanniereCP& ARecord) const {
  TXiModeleBanniereCP::InitialiserArticle(ARecord);
  ARecord.ProduitsUtilisateurs = KProduitsQV;
}

std::vector<uint32_t> TXiModeleBanniere::ModelesDOrigine(TypeOrigineCreationModeleBanniere AOrigine) const {
  return TXiModeleBanniereCP::ModelesDOrigine(KProduitsQV, EnumereEnEntier(AOrigine));
}

uint32_t TXiModeleBanniere::ModeleDeReference(const std::string& AReference, bool& AEnteteFige) const {
  AEnteteFige = false;
  const std::vector<std::string> LParties = DecouperChaine(AReference, "|");
  if (LParties.size() != 3) return 0;
  uint32_t LResultat = 0;
  if (const std::optional<int32_t> LOrigine = LireEntier(LParties[1]); LOrigine && *LOrigine != 0) {
    const auto LGenre = static_cast<TypeOrigineCreationModeleBanniere>(static_cast<uint8_t>(*LOrigine));
    if (const std::vector<uint32_t> LModeles = ModelesDOrigine(LGenre); !LModeles.empty()) LResultat = LModeles.front();
  }
  if (LResultat == 0 && !Rogner(LParties[2]).empty()) {
    std::string LLibelle = LParties[2];
    RemplacerCaracteres(LLibelle, "\u00A6", " ");
    LResultat = ModeleDeLibelle(LLibelle);
  }
  TypeModeleBanniereCP LModele;
  if (LResultat != 0 && LireArticle(LResultat, LModele)) AEnteteFige = LModele.Categorie == TCMB_EnteteFige;
  return LResultat;
}

uint32_t TXiModeleBanniere::ModeleEnteteParDefaut() const {
  const std::vector<uint32_t> L = ModelesDOrigine(OCMB_Entete);
  return L.empty() ? 0 : L.front();
}

}  // namespace qv
