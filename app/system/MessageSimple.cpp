#include "app/system/MessageSimple.h"

#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

TPileGestionMessageSimple::TPileGestionMessageSimple(TRef<IGestionMessageSimple> APremier) : TAvecInterfaces(true) {
  if (APremier) FPile.push_back(std::move(APremier));
}

int32_t TPileGestionMessageSimple::AfficherMessage(int32_t AModalite, const std::string& AMessage,
                                                   const std::string& ATitre, uint8_t AGenre, uint16_t ABoutons,
                                                   void* AAide, bool AOption1, bool AOption2, bool AOption3,
                                                   uint8_t AOption) {
  if (FPile.empty()) return KReponseSansGestionnaire;
  // Held for the call: the handler may pop itself while it answers.
  const TRef<IGestionMessageSimple> L = FPile.back();
  return L->AfficherMessage(AModalite, AMessage, ATitre, AGenre, ABoutons, AAide, AOption1, AOption2, AOption3, AOption);
}

int32_t TPileGestionMessageSimple::AfficherMessageCourt(const std::string& AMessage, const std::string& ATitre,
                                                        int32_t AModalite, uint8_t AGenre, uint16_t ABoutons,
                                                        bool AOption1, bool AOption2, uint8_t AOption) {
  if (FPile.empty()) return 0;
  const TRef<IGestionMessageSimple> L = FPile.back();
  return L->AfficherMessageCourt(AMessage, ATitre, AModalite, AGenre, ABoutons, AOption1, AOption2, AOption);
}

void TPileGestionMessageSimple::Empiler(TRef<IGestionMessageSimple> AGestionnaire) {
  if (AGestionnaire) FPile.push_back(std::move(AGestionnaire));
}

void TPileGestionMessageSimple::Depiler() {
  if (!FPile.empty()) FPile.pop_back();
}

int32_t TGestionMessageSimpleCallback::AfficherMessage(int32_t AModalite, const std::string& AMessage,
                                                       const std::string& ATitre, uint8_t AGenre, uint16_t ABoutons,
                                                       void* AAide, bool AOption1, bool AOption2, bool AOption3,
                                                       uint8_t AOption) {
  if (!FFonction) return KReponseSansGestionnaire;
  return FFonction(AModalite, AMessage, ATitre, AGenre, ABoutons, AAide, AOption1, AOption2, AOption3, AOption);
}

int32_t TGestionMessageSimpleCallback::AfficherMessageCourt(const std::string& AMessage, const std::string& ATitre,
                                                            int32_t AModalite, uint8_t AGenre, uint16_t ABoutons,
                                                            bool AOption1, bool AOption2, uint8_t AOption) {
  if (FProcedure) FProcedure(AMessage, ATitre, AModalite, AGenre, ABoutons, AOption1, AOption2, AOption);
  return 0;
}

TRef<IPileGestionMessageSimple> GestionMessageSimple() {
  TRef<IPileGestionMessageSimple> L;
  try {
    TSingletonDictionnaireExtensions::TryGet(L);
  } catch (const Exception&) {
    // The registry belongs to the main thread: other threads get no handler.
    return nullptr;
  }
  return L;
}

int32_t AfficherMessage(int32_t AModalite, const std::string& AMessage, const std::string& ATitre, uint8_t AGenre,
                        uint16_t ABoutons, void* AAide, bool AOption1, bool AOption2, bool AOption3, uint8_t AOption) {
  const TRef<IPileGestionMessageSimple> L = GestionMessageSimple();
  if (!L) return KReponseSansGestionnaire;
  return L->AfficherMessage(AModalite, AMessage, ATitre, AGenre, ABoutons, AAide, AOption1, AOption2, AOption3, AOption);
}

int32_t AfficherMessageCourt(const std::string& AMessage, const std::string& ATitre, int32_t AModalite,
                             uint8_t AGenre, uint16_t ABoutons, bool AOption1, bool AOption2, uint8_t AOption) {
  const TRef<IPileGestionMessageSimple> L = GestionMessageSimple();
  if (!L) return KReponseSansGestionnaire;
  return L->AfficherMessageCourt(AMessage, ATitre, AModalite, AGenre, ABoutons, AOption1, AOption2, AOption);
}

namespace {

int32_t Raccourci(const std::string& AMessage, const std::string& ATitre, uint8_t AGenre, uint16_t ABoutons,
                  uint8_t AOption) {
  return AfficherMessage(1, AMessage, ATitre, AGenre, ABoutons, nullptr, false, true, false, AOption);
}

}  // namespace

int32_t AfficherMessageGenre1(const std::string& AMessage, const std::string& ATitre, uint8_t AOption) {
  return Raccourci(AMessage, ATitre, 1, 3, AOption);
}
int32_t AfficherMessageErreur(const std::string& AMessage, const std::string& ATitre, uint8_t AOption) {
  return Raccourci(AMessage, ATitre, 0, 8, AOption);
}
int32_t AfficherMessageGenre3SansTitre(const std::string& AMessage, uint8_t AOption) {
  return Raccourci(AMessage, "", 3, 8, AOption);
}
int32_t AfficherMessageGenre3(const std::string& AMessage, const std::string& ATitre, uint8_t AOption) {
  return Raccourci(AMessage, ATitre, 3, 8, AOption);
}

}  // namespace qv
