// Pictures users store in documents and mails arrive as outside bytes: decoding either gives
// a picture within the caps or nothing, never a crash.
#include <cstdint>
#include <span>

#include "app/system/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::unique_ptr<qv::TImage> LImage = qv::ChargerImageDepuisOctets(std::span<const uint8_t>(AData, ATaille));
  if (!LImage) return 0;
  if (!qv::TailleImageAdmise(LImage->Largeur(), LImage->Hauteur())) __builtin_trap();
  if (!LImage->Vide() && LImage->Largeur() * LImage->Hauteur() <= 4096) {
    // A small picture is also resized and written again.
    qv::RedimensionnerImageWic(LImage.get(), 7, 5, qv::iiCubique);
    if (qv::EncoderPng(*LImage).empty()) __builtin_trap();
  }
  return 0;
}
