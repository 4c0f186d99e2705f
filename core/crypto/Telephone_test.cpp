#include "core/crypto/Telephone.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Telephone, InternationalForms) {
  const struct {
    std::string_view Indicatif, Numero, Attendu;
  } LCas[] = {
      {"33", "0612345678", "+33612345678"},
      {"", "003361234567", "+3361234567"},
      {"", "0612345678", "0612345678"},
      {"+262", "06 92 12 34 56", "+262692123456"},
      {"225", "0123456789", "+2250123456789"},
      {"1", "212 555 0100", "+12125550100"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TypeTelephone::Create(C.Indicatif, C.Numero).ToITUE164(""), C.Attendu) << C.Numero;
  EXPECT_EQ(TypeTelephone::Create("", "123456789012345").GetNumeroChiffres(), "456789012345");
  const TypeTelephone LDecoupe = TypeTelephone::DecoupeIndicatifEtNumero("+999 123456", "");
  EXPECT_EQ(LDecoupe.GetIndicatifChiffres(), "");
  EXPECT_EQ(LDecoupe.GetNumeroChiffres(), "999123456");
  EXPECT_EQ(TypeTelephone::DecoupeIndicatifEtNumero("(33) 06 12 34 56 78", "").GetNumeroChiffres(), "0612345678");
}

}  // namespace
}  // namespace qv
