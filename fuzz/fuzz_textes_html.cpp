// Colours and HTML fragments come from documents, mails and web input: reading a CSS colour
// never raises and leaves a colour, and the text of a fragment is always produced.
#include <cstdint>
#include <string>

#include "app/system/Couleurs.h"
#include "app/system/Html.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  qv::TColor LCouleur = 0x123456;
  if (qv::LireCouleurCss(LTexte, LCouleur, qv::clNone) && LCouleur > 0xFFFFFF) __builtin_trap();
  const std::string LMultiligne = qv::HtmlEnTexteMultiligne(LTexte);
  const std::string LUneLigne = qv::HtmlEnTexteSurUneLigne(LTexte);
  if (LMultiligne.size() > 4 * LTexte.size() + 8 || LUneLigne.size() > 4 * LTexte.size() + 8) __builtin_trap();
  // What escaping writes, decoding gives back.
  if (qv::DecoderEntitesHtml(qv::EchapperHtml(LTexte)) != LTexte) __builtin_trap();
  return 0;
}
