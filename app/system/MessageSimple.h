// Simple messages: code that must tell the user something hands the message to the stack of
// handlers registered among the process's extensions and gets an answer back; the handler
// on top answers (the server's writes to its journal). Only the main thread reaches them:
// elsewhere, or with no stack registered, the answer is 6.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {

// The answer when no handler can be reached.
inline constexpr int32_t KReponseSansGestionnaire = 6;

struct IGestionMessageSimple : IInterface {
  QV_INTERFACE("{E2B64F17-8D39-4A05-B1C7-59A0D3E86F24}");
  virtual int32_t AfficherMessage(int32_t AModalite, const std::string& AMessage, const std::string& ATitre,
                                  uint8_t AGenre, uint16_t ABoutons, void* AAide, bool AOption1, bool AOption2,
                                  bool AOption3, uint8_t AOption) = 0;
  virtual int32_t AfficherMessageCourt(const std::string& AMessage, const std::string& ATitre, int32_t AModalite,
                                       uint8_t AGenre, uint16_t ABoutons, bool AOption1, bool AOption2,
                                       uint8_t AOption) = 0;
  virtual int32_t ValeurParDefaut() = 0;
};

struct IPileGestionMessageSimple : IGestionMessageSimple {
  QV_INTERFACE("{5F1D8A26-C473-4E9B-8A02-B6E39C7D1F58}");
  virtual void Empiler(TRef<IGestionMessageSimple> AGestionnaire) = 0;
  virtual void Depiler() = 0;
};

class TPileGestionMessageSimple : public TAvecInterfaces<TObjetInterfacable, IPileGestionMessageSimple> {
public:
  explicit TPileGestionMessageSimple(TRef<IGestionMessageSimple> APremier = nullptr);
  int32_t AfficherMessage(int32_t AModalite, const std::string& AMessage, const std::string& ATitre, uint8_t AGenre,
                          uint16_t ABoutons, void* AAide, bool AOption1, bool AOption2, bool AOption3,
                          uint8_t AOption) override;
  int32_t AfficherMessageCourt(const std::string& AMessage, const std::string& ATitre, int32_t AModalite,
                               uint8_t AGenre, uint16_t ABoutons, bool AOption1, bool AOption2,
                               uint8_t AOption) override;
  int32_t ValeurParDefaut() override { return 0; }
  void Empiler(TRef<IGestionMessageSimple> AGestionnaire) override;
  void Depiler() override;

private:
  std::vector<TRef<IGestionMessageSimple>> FPile;
};

using TFonctionMessageSimple = std::function<int32_t(int32_t AModalite, const std::string& AMessage,
                                                     const std::string& ATitre, uint8_t AGenre, uint16_t ABoutons,
                                                     void* AAide, bool AOption1, bool AOption2, bool AOption3,
                                                     uint8_t AOption)>;
using TProcedureMessageSimple = std::function<void(const std::string& AMessage, const std::string& ATitre,
                                                   int32_t AModalite, uint8_t AGenre, uint16_t ABoutons,
                                                   bool AOption1, bool AOption2, uint8_t AOption)>;

class TGestionMessageSimpleCallback : public TAvecInterfaces<TObjetInterfacable, IGestionMessageSimple> {
public:
  TGestionMessageSimpleCallback(TFonctionMessageSimple AFonctionMessage, TProcedureMessageSimple AProcedureMessage,
                                int32_t AValeurParDefaut)
      : TAvecInterfaces(true),
        FFonction(std::move(AFonctionMessage)),
        FProcedure(std::move(AProcedureMessage)),
        FValeurParDefaut(AValeurParDefaut) {}
  int32_t AfficherMessage(int32_t AModalite, const std::string& AMessage, const std::string& ATitre, uint8_t AGenre,
                          uint16_t ABoutons, void* AAide, bool AOption1, bool AOption2, bool AOption3,
                          uint8_t AOption) override;
  int32_t AfficherMessageCourt(const std::string& AMessage, const std::string& ATitre, int32_t AModalite,
                               uint8_t AGenre, uint16_t ABoutons, bool AOption1, bool AOption2,
                               uint8_t AOption) override;
  int32_t ValeurParDefaut() override { return FValeurParDefaut; }

private:
  TFonctionMessageSimple FFonction;
  TProcedureMessageSimple FProcedure;
  int32_t FValeurParDefaut;
};

// The registered stack; none when absent or when called off the main thread.
TRef<IPileGestionMessageSimple> GestionMessageSimple();
int32_t AfficherMessage(int32_t AModalite, const std::string& AMessage, const std::string& ATitre, uint8_t AGenre,
                        uint16_t ABoutons, void* AAide, bool AOption1, bool AOption2, bool AOption3, uint8_t AOption);
int32_t AfficherMessageCourt(const std::string& AMessage, const std::string& ATitre, int32_t AModalite,
                             uint8_t AGenre, uint16_t ABoutons, bool AOption1, bool AOption2, uint8_t AOption);
int32_t AfficherMessageGenre1(const std::string& AMessage, const std::string& ATitre, uint8_t AOption = 0);
int32_t AfficherMessageErreur(const std::string& AMessage, const std::string& ATitre, uint8_t AOption = 0);
int32_t AfficherMessageGenre3SansTitre(const std::string& AMessage, uint8_t AOption = 0);
int32_t AfficherMessageGenre3(const std::string& AMessage, const std::string& ATitre, uint8_t AOption = 0);

}  // namespace qv
