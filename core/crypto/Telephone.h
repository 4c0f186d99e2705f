// The least of a telephone number that enciphered phone fields need: the dialling code and
// the national number as digit strings, and the international (ITU E.164) form.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class TypeTelephone {
public:
  static TypeTelephone Create(std::string_view AInd, std::string_view ANum);
  // Splits a typed number ("+33 6 12…", "0033…", "(33) 06…") into code and number.
  static TypeTelephone DecoupeIndicatifEtNumero(std::string_view ATelephone, std::string_view AIndicatifParDefaut);
  // The international form sent to SMS gateways; the number unchanged when there is no
  // code or the number is not one.
  static std::string NumeroTelephoneFormatePourSMS(std::string_view ATelIndicatif, std::string_view ATelNumero);

  // Only digits are kept; the number keeps its last 12.
  void SetIndicatif(std::string_view A);
  void SetNumero(std::string_view A);
  const std::string& GetIndicatifChiffres() const { return FIndicatif; }
  const std::string& GetNumeroChiffres() const { return FNumero; }
  bool EstValidePourSMS() const;

  // "+", the code and the number; AIndicatifParDefaut stands in for a missing code.
  std::string ToITUE164(std::string_view AIndicatifParDefaut) const;

private:
  std::string FIndicatif;
  std::string FNumero;
};

}  // namespace qv
