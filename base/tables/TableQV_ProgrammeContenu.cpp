#include "base/tables/TableQV_ProgrammeContenu.h"

#include "base/tables/TableQV_Programme.h"
#include "model/domains/UtilitairesValeurs.h"

QV_TABLE_QV_INSTANCE(qv::TypeProgrammeContenu)

namespace qv {

using T = TypeProgrammeContenu;

TXiProgrammeContenu_Base::TXiProgrammeContenu_Base(TXiProgramme* AProgrammes) : FProgrammes(AProgrammes) {
  DeclarerIndex({IndexNonUnique<T>({"NoProgramme", "Nom"}), IndexNonUnique<T>({"NoProgramme", "NoOrdre"})});
  DeclarerReferences({ReferenceParNumero("NoProgramme", AProgrammes, false)});
}

uint32_t TXiProgrammeContenu::RangDuContenu(uint32_t ANumero) const {
  const int32_t LOrdre = NoOrdreContenu(ANumero);
  uint32_t LRang = 1;
  for (uint32_t N : ListeParProgramme(ProgrammeDeContenu(ANumero)))
    if (NoOrdreContenu(N) < LOrdre) ++LRang;
  return LRang;
}

std::string TXiProgrammeContenu::Joindre(std::span<const uint32_t> ANumeros, std::string T::*AChamp) const {
  std::string L;
  for (uint32_t N : ANumeros) AjouterAvecSeparateur(L, ChampDe(N, AChamp), ", ");
  return L;
}

}  // namespace qv
