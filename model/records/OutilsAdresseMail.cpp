#define PCRE2_CODE_UNIT_WIDTH 8
#include "model/records/OutilsAdresseMail.h"

#include <pcre2.h>

#include <memory>

namespace qv {

namespace {

constexpr std::string_view KMotifAdresse = R"(^([^\s@\.]+\.)*[^\s@\.]+@([^\s@\.]+\.)+[^\s@\.]+$)";

struct TLibererCode {
  void operator()(pcre2_code* ACode) const { pcre2_code_free(ACode); }
};
struct TLibererDonnees {
  void operator()(pcre2_match_data* ADonnees) const { pcre2_match_data_free(ADonnees); }
};

// DOLLAR_ENDONLY: "$" must not accept a final line feed, or "a@b.c\n" would pass and carry
// a line break into a mail header.
const pcre2_code* MotifAdresse() {
  static const std::unique_ptr<pcre2_code, TLibererCode> LCode = [] {
    int LErreur = 0;
    PCRE2_SIZE LPosition = 0;
    return std::unique_ptr<pcre2_code, TLibererCode>(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(KMotifAdresse.data()), KMotifAdresse.size(),
                      PCRE2_UTF | PCRE2_DOLLAR_ENDONLY, &LErreur, &LPosition, nullptr));
  }();
  return LCode.get();
}

}  // namespace

bool TOutilsAdresseMail::EstCorrectementFormee(std::string_view AAdresseMail) {
  const pcre2_code* LCode = MotifAdresse();
  if (!LCode) return false;
  std::unique_ptr<pcre2_match_data, TLibererDonnees> LDonnees(pcre2_match_data_create_from_pattern(LCode, nullptr));
  // Malformed UTF-8 is reported by pcre2_match as a negative code: not an address.
  const int R = pcre2_match(LCode, reinterpret_cast<PCRE2_SPTR>(AAdresseMail.data()), AAdresseMail.size(), 0,
                            PCRE2_NOTEMPTY, LDonnees.get(), nullptr);
  return R > 0;
}

bool TOutilsAdresseMail::EstUtilisable(std::string_view AAdresseMail) {
  return !AAdresseMail.empty() && EstCorrectementFormee(AAdresseMail);
}

}  // namespace qv
